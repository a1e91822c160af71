/* Financial procedures of the accounting database: digits of a document number, the ledger of
   extra-budgetary accounts, the bank reconciliation, and the lock on transfers between
   entities dated within a closed period. */

SET TERM ^ ;

/* The digits of a text, in their order ('' when it has none, also for NULL): 'CH-00123'
   gives '00123'. Usable inside an expression, e.g. WHERE PEGA_NUMERO(A.CHEQN) = ''. */
CREATE FUNCTION PEGA_NUMERO (TEXTO VARCHAR(1000))
RETURNS VARCHAR(1000)
AS
DECLARE VARIABLE I INTEGER = 1;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE C CHAR(1);
DECLARE VARIABLE DIGITOS VARCHAR(1000) = '';
BEGIN
    N = COALESCE(CHAR_LENGTH(TEXTO), 0);
    WHILE (I <= N) DO
    BEGIN
        C = SUBSTRING(TEXTO FROM I FOR 1);
        IF (POSITION(C IN '0123456789') > 0) THEN
            DIGITOS = DIGITOS || C;
        I = I + 1;
    END
    RETURN DIGITOS;
END^

/* The same as a selectable procedure: SELECT NUMERO FROM PEGA_NUMERO('CH-00123'). */
CREATE PROCEDURE PEGA_NUMERO (TEXTO VARCHAR(1000))
RETURNS (NUMERO VARCHAR(1000))
AS
BEGIN
    NUMERO = PEGA_NUMERO(TEXTO);
    SUSPEND;
END^

/* Ledger of the extra-budgetary accounts whose ledger account (EXTRA.BALCO) matches MASCARA
   (a LIKE pattern; a plain prefix such as '323' is taken as '323%'), for the period from
   DATA_INICIAL to DATA_FINAL. One row per account with a balance or movement:
   - CREDITO: the withholdings and deposits received (receipts on revenue lines pointing at
     the account, by receipt date; reversals subtract);
   - DEBITO: the amounts paid out of it (payments of commitments on expense lines pointing at
     the account, discount included, by payment date; reversals subtract);
   - SALDO_ANTERIOR: the balance brought into the year plus credits minus debits dated
     before DATA_INICIAL; SALDO_ATUAL = SALDO_ANTERIOR + CREDITO - DEBITO. */
CREATE PROCEDURE RAZAO_EXTRA (MASCARA VARCHAR(21), DATA_INICIAL DATE, DATA_FINAL DATE)
RETURNS (
    EMPRESA INTEGER,
    EXTRA INTEGER,
    BALCO VARCHAR(6),
    DESCRICAO VARCHAR(80),
    SALDO_ANTERIOR NUMERIC(18,2),
    DEBITO NUMERIC(18,2),
    CREDITO NUMERIC(18,2),
    SALDO_ATUAL NUMERIC(18,2)
)
AS
DECLARE VARIABLE FILTRO VARCHAR(22);
DECLARE VARIABLE SALDO_INICIAL NUMERIC(18,2);
DECLARE VARIABLE CREDITO_ANTERIOR NUMERIC(18,2);
DECLARE VARIABLE DEBITO_ANTERIOR NUMERIC(18,2);
BEGIN
    FILTRO = TRIM(COALESCE(MASCARA, ''));
    IF (POSITION('%' IN FILTRO) = 0 AND POSITION('_' IN FILTRO) = 0) THEN
        FILTRO = FILTRO || '%';

    FOR SELECT C.EMPRESA, C.EXTRA, C.BALCO, C.DESCRICAO, COALESCE(C.SALDOINICIAL, 0)
        FROM EXTRA C
        WHERE C.BALCO LIKE :FILTRO
        ORDER BY C.EMPRESA, C.EXTRA
        INTO :EMPRESA, :EXTRA, :BALCO, :DESCRICAO, :SALDO_INICIAL
    DO
    BEGIN
        SELECT
            COALESCE(SUM(CASE WHEN COALESCE(REC.DTREC, REC.DTLAN) < :DATA_INICIAL
                              THEN REC.VAREC ELSE 0 END), 0),
            COALESCE(SUM(CASE WHEN COALESCE(REC.DTREC, REC.DTLAN) >= :DATA_INICIAL
                              THEN REC.VAREC ELSE 0 END), 0)
        FROM RECEIT REC
        INNER JOIN RECDIS RD ON RD.FICHA = REC.FICHA
        WHERE RD.EXTRA = 'S'
          AND RD.FICHA_EXTRA = :EXTRA
          AND COALESCE(REC.DTREC, REC.DTLAN) <= :DATA_FINAL
        INTO :CREDITO_ANTERIOR, :CREDITO;

        SELECT
            COALESCE(SUM(CASE WHEN RP.DTLAN < :DATA_INICIAL
                              THEN COALESCE(RP.VALOR, 0) + COALESCE(RP.DESCO, 0)
                              ELSE 0 END), 0),
            COALESCE(SUM(CASE WHEN RP.DTLAN >= :DATA_INICIAL
                              THEN COALESCE(RP.VALOR, 0) + COALESCE(RP.DESCO, 0)
                              ELSE 0 END), 0)
        FROM RATEIO_PAGAMENTO RP
        INNER JOIN DESPES DP ON DP.PKEMP = RP.PKEMP
        INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA
        WHERE DD.EXTRA = 'S'
          AND DD.FICHA_EXTRA = :EXTRA
          AND RP.DTLAN <= :DATA_FINAL
        INTO :DEBITO_ANTERIOR, :DEBITO;

        SALDO_ANTERIOR = SALDO_INICIAL + CREDITO_ANTERIOR - DEBITO_ANTERIOR;
        SALDO_ATUAL = SALDO_ANTERIOR + CREDITO - DEBITO;
        IF (SALDO_ANTERIOR <> 0 OR DEBITO <> 0 OR CREDITO <> 0) THEN
            SUSPEND;
    END
END^

/* Bank reconciliation at DATA of the accounts of a group, one row per account:
   GRUPO 1 to 4 the accounts of ledger 3111 (cash) to 3114 (investments), 5 every bank
   account (all but cash), any other value every account. SALDO_CONTABIL is the book balance
   (credits minus debits of the bank and cash book up to DATA); DEBITOS_PENDENTES and
   CREDITOS_PENDENTES are the book lines up to DATA that the bank had not cleared by then
   (COMPENSADO 'N', or cleared after DATA); SALDO_CONCILIADO is the balance the bank shows:
   the book balance plus the pending debits minus the pending credits. Accounts closed
   before DATA are listed only while they still show an amount. */
CREATE PROCEDURE CONCILIA (DATA DATE, GRUPO INTEGER)
RETURNS (
    EMPRESA INTEGER,
    CONTA VARCHAR(20),
    NOME VARCHAR(60),
    BALCO VARCHAR(21),
    CLASSPI VARCHAR(1),
    BANCO VARCHAR(5),
    AGENCIA VARCHAR(10),
    SALDO_CONTABIL NUMERIC(18,2),
    DEBITOS_PENDENTES NUMERIC(18,2),
    CREDITOS_PENDENTES NUMERIC(18,2),
    SALDO_CONCILIADO NUMERIC(18,2)
)
AS
DECLARE VARIABLE ENCERRAMENTO DATE;
BEGIN
    FOR SELECT H.EMPRESA, H.CONTA, H.NOME, H.BALCO, H.CLASSPI, H.BANCO, H.AGENCIA,
               H.DATA_ENCERRA
        FROM DESCON H
        WHERE (:GRUPO = 1 AND (H.BALCO LIKE '3111%' OR H.CLASSPI = '3'))
           OR (:GRUPO BETWEEN 2 AND 4 AND H.BALCO LIKE '311' || :GRUPO || '%')
           OR (:GRUPO = 5 AND COALESCE(H.CLASSPI, '') <> '3'
                          AND COALESCE(H.BALCO, '') NOT LIKE '3111%')
           OR (:GRUPO IS NULL OR :GRUPO NOT BETWEEN 1 AND 5)
        ORDER BY H.EMPRESA, H.BALCO, H.CONTA
        INTO :EMPRESA, :CONTA, :NOME, :BALCO, :CLASSPI, :BANCO, :AGENCIA, :ENCERRAMENTO
    DO
    BEGIN
        SELECT
            COALESCE(SUM(COALESCE(CAI.CREDI, 0) - COALESCE(CAI.DEBIT, 0)), 0),
            COALESCE(SUM(CASE WHEN CAI.COMPENSADO = 'N' OR CAI.DTCOMPENSACAO > :DATA
                              THEN COALESCE(CAI.DEBIT, 0) ELSE 0 END), 0),
            COALESCE(SUM(CASE WHEN CAI.COMPENSADO = 'N' OR CAI.DTCOMPENSACAO > :DATA
                              THEN COALESCE(CAI.CREDI, 0) ELSE 0 END), 0)
        FROM ORDCAI CAI
        WHERE CAI.CONTA = :CONTA
          AND CAI.DTLAN <= :DATA
        INTO :SALDO_CONTABIL, :DEBITOS_PENDENTES, :CREDITOS_PENDENTES;

        SALDO_CONCILIADO = SALDO_CONTABIL + DEBITOS_PENDENTES - CREDITOS_PENDENTES;
        IF (ENCERRAMENTO IS NULL OR ENCERRAMENTO >= DATA OR SALDO_CONTABIL <> 0
            OR DEBITOS_PENDENTES <> 0 OR CREDITOS_PENDENTES <> 0) THEN
            SUSPEND;
    END
END^

SET TERM ; ^

CREATE EXCEPTION EX_TRANSFENTIDADE_BLOQUEADA
    'Transferência entre entidades em período bloqueado: alteração não permitida.';

SET TERM ^ ;

/* A transfer between entities dated on or before the installation's lock date (CADCLI.TRAVA)
   or the lock date of either entity (TABEMPRESA.TRAVA) belongs to a closed period and cannot
   be changed; the tools that must complete such transfers switch this trigger off. */
CREATE TRIGGER TU_TRANSFENTIDADE FOR TRANSFENTIDADE
ACTIVE BEFORE UPDATE POSITION 0
AS
DECLARE VARIABLE TRAVA DATE;
BEGIN
    SELECT MAX(C.TRAVA) FROM CADCLI C INTO :TRAVA;
    IF (TRAVA IS NOT NULL AND (OLD.DTLAN <= TRAVA OR NEW.DTLAN <= TRAVA)) THEN
        EXCEPTION EX_TRANSFENTIDADE_BLOQUEADA
            'A transferência ' || OLD.TRANSFENTIDADE || ' está em período bloqueado (até '
            || LPAD(EXTRACT(DAY FROM TRAVA), 2, '0') || '/'
            || LPAD(EXTRACT(MONTH FROM TRAVA), 2, '0') || '/' || EXTRACT(YEAR FROM TRAVA)
            || '): alteração não permitida.';

    TRAVA = NULL;
    SELECT MAX(E.TRAVA) FROM TABEMPRESA E
    WHERE E.EMPRESA IN (OLD.ENTIDADEORIGEM, OLD.ENTIDADEDESTINO,
                        NEW.ENTIDADEORIGEM, NEW.ENTIDADEDESTINO)
    INTO :TRAVA;
    IF (TRAVA IS NOT NULL AND (OLD.DTLAN <= TRAVA OR NEW.DTLAN <= TRAVA)) THEN
        EXCEPTION EX_TRANSFENTIDADE_BLOQUEADA
            'A transferência ' || OLD.TRANSFENTIDADE || ' está em período bloqueado da '
            || 'entidade (até ' || LPAD(EXTRACT(DAY FROM TRAVA), 2, '0') || '/'
            || LPAD(EXTRACT(MONTH FROM TRAVA), 2, '0') || '/' || EXTRACT(YEAR FROM TRAVA)
            || '): alteração não permitida.';
END^

SET TERM ; ^
