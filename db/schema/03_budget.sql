/* Budget and its execution: revenue rubrics, revenue items with their forecast and receipts,
   expense items with their appropriation and changes, commitments (empenhos) with their
   instalments, liquidations, invoices and payments, creditors, and the fund-source tables.
   Conventions of this file:
   - budget-line numbers (FICHA), commitment keys (PKEMP), commitment numbers (NEMPG),
     instalments and liquidations (NUMSUB), creditors (CODIF) and entry numbers (NLANC) are
     integers; quoted values such as FICHA = '12' still compare because Firebird converts the
     text implicitly;
   - classification codes are zero-padded digit text, so that they concatenate into the
     court's codes: PROGRAMA '0001', FUNCAO '04', SUBFUNCAO '122', PROJATIV '2001' (nature
     and number), CATEGORIA '3', GRUPO '3', MODALIDADE '90', ELEMENTO '39', DESDOBRO '00';
   - fund-source parts are zero-padded text: FONGRUPO '1', FONCODIGO '00', VINGRUPO '000',
     VINCODIGO '001', so that FONGRUPO || FONCODIGO || VINGRUPO gives the six-digit code;
   - suite revenue codes (CODRE) are dotted digit text ('1112.02.00.00'); the court rubric
     (RECDIS.COD_MS) is digits only;
   - amounts are NUMERIC(18,2); those that queries compare or add row by row default to 0;
   - a negative amount is an annulment (revenue VAREC, commitment and liquidation VADEM) or a
     reduction (budget change VALOR). */

/* ------------------------------------------------------------- fund sources */

/* Fund-source groups (first digit of the fund-source code): 1 current year, 2 earlier years. */
CREATE TABLE FONGRUPO (
    FONGRUPO VARCHAR(2) NOT NULL,
    FONGRUPODESC VARCHAR(100),
    CONSTRAINT PK_FONGRUPO PRIMARY KEY (FONGRUPO)
);

/* Fund-source "especificações" (the two digits after the group). */
CREATE TABLE FONCODIGO (
    FONCODIGO VARCHAR(2) NOT NULL,
    FONCODIGODESC VARCHAR(250),
    CONSTRAINT PK_FONCODIGO PRIMARY KEY (FONCODIGO)
);

/* Fund-source details ("vínculos", three digits closing the fund-source code). */
CREATE TABLE VINGRUPO (
    VINGRUPO VARCHAR(3) NOT NULL,
    VINGRUPONOME VARCHAR(50),
    CONSTRAINT PK_VINGRUPO PRIMARY KEY (VINGRUPO)
);

/* Sub-details of a fund-source detail. TIPO: 'R' own resources, 'U' funds, 'O' other links;
   CLASSE: 'D' direct, 'A' indirect administration ('E' for the built-in 001/001);
   VINCODIGO_TCE the court's code of the sub-detail. */
CREATE TABLE VINCODIGO (
    VINGRUPO VARCHAR(3) NOT NULL,
    VINCODIGO VARCHAR(3) NOT NULL,
    VINCODIGONOME VARCHAR(40),
    TIPO CHAR(1),
    CLASSE CHAR(1),
    DETALHAMENTO VARCHAR(255),
    EMPRESA INTEGER,
    VINCODIGO_TCE VARCHAR(4),
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);

/* ------------------------------------------------------------------ revenue */

/* Suite revenue codes (rubricas), synthetic ('S') and analytic ('A'). */
CREATE TABLE RECTAB (
    CODRE VARCHAR(13) NOT NULL,
    TIPO CHAR(1) DEFAULT 'A',
    NOMRE VARCHAR(60),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

/* Revenue items (fichas de receita) of the ledger, one per entity and revenue code.
   EXTRA 'S' marks an extra-budgetary item, whose FICHA_EXTRA points at its extra account
   (EXTRA.EXTRA); COD_MS is the court's rubric (digits only, a leading '9' for deductions);
   TIPO_TCE the court's organ type of the entity the item reports for (NULL: the entity's). */
CREATE TABLE RECDIS (
    FICHA INTEGER NOT NULL,
    EMPRESA INTEGER,
    CODRE VARCHAR(13),
    COD_MS VARCHAR(10),
    TIPO_TCE INTEGER,
    EXTRA CHAR(1) DEFAULT 'N',
    FICHA_EXTRA INTEGER,
    FONGRUPO VARCHAR(2),
    FONCODIGO VARCHAR(2),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);

CREATE INDEX IDX_RECDIS_EMPRESA ON RECDIS (EMPRESA);
CREATE INDEX IDX_RECDIS_CODRE ON RECDIS (CODRE);

/* Revenue budget: the forecast (TOTOR) of each revenue item, as the budget law set it. */
CREATE TABLE RECORC (
    FICHA INTEGER NOT NULL,
    EMPRESA INTEGER,
    CODRE VARCHAR(13),
    TOTOR NUMERIC(18,2) DEFAULT 0,
    FONGRUPO VARCHAR(2),
    FONCODIGO VARCHAR(2),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    CONSTRAINT PK_RECORC PRIMARY KEY (FICHA)
);

/* Revenue entries: receipts (VAREC > 0) and their annulments (VAREC < 0) of a revenue item,
   received on a bank account (CONTA) and fund-source sub-account (CONTAD). DTLAN is the
   entry date, DTREC the date of the receipt; HISTO 'Receita Desc.…' marks revenue booked from
   discounts withheld on payments; PKEMP the commitment that withheld it; NLANC_ANULA the entry
   an annulment reverses; FICHADEDUZ the deduction item of a deduction entry. */
CREATE TABLE RECEIT (
    NLANC INTEGER NOT NULL,
    FICHA INTEGER,
    VAREC NUMERIC(18,2) DEFAULT 0,
    DTLAN DATE,
    DTREC DATE,
    HISTO VARCHAR(250),
    CONTA VARCHAR(20),
    CONTAD INTEGER,
    PKEMP INTEGER,
    NLANC_ANULA INTEGER,
    TRANSFENTIDADE INTEGER,
    FICHADEDUZ INTEGER,
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC)
);

CREATE INDEX IDX_RECEIT_FICHA ON RECEIT (FICHA);
CREATE INDEX IDX_RECEIT_DTLAN ON RECEIT (DTLAN);
CREATE INDEX IDX_RECEIT_PKEMP ON RECEIT (PKEMP);

/* ------------------------------------------------------------------ expense */

/* Expense items (fichas de despesa) of the ledger: the budget allotment with its full
   classification, appropriation DOTAC and fund source. EXTRA 'S' marks an extra-budgetary
   item (FICHA_EXTRA its extra account); BALCO is the ledger account ('3211…' carried-over
   payables); CREDITO the kind of credit of a line opened during the year ('RE', 'ES', 'DEC',
   'EX'); PODER/ORGAO/UNIDADE and CODLO the budget unit; CATEC the economic category; CFPRO the
   functional classification; TIPO the area marks ('SD' health, 'EI'/'EF' education, 'FM'
   FUNDEB); RPROC 'S' processed payables. TOTAL_ALTERADO (sum of the budget changes) and
   SALDO_DISPONIVEL (appropriation plus changes minus reservations) are kept by triggers. */
CREATE TABLE DESDIS (
    FICHA INTEGER NOT NULL,
    EMPRESA INTEGER,
    PODER VARCHAR(2),
    ORGAO VARCHAR(3),
    UNIDADE VARCHAR(3),
    CODLO VARCHAR(7),
    UNIDADE_TCE VARCHAR(2),
    PROGRAMA VARCHAR(4),
    FUNCAO VARCHAR(2),
    SUBFUNCAO VARCHAR(3),
    PROJATIV VARCHAR(4),
    ACAO VARCHAR(4),
    CFPRO VARCHAR(30),
    CATEC VARCHAR(20),
    CATEGORIA VARCHAR(1),
    GRUPO VARCHAR(1),
    MODALIDADE VARCHAR(2),
    ELEMENTO VARCHAR(2),
    DESDOBRO VARCHAR(2),
    FONINDUSO VARCHAR(1),
    FONGRUPO VARCHAR(2),
    FONCODIGO VARCHAR(2),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    EXTRA CHAR(1) DEFAULT 'N',
    FICHA_EXTRA INTEGER,
    BALCO VARCHAR(21),
    BALCO_TCE VARCHAR(9),
    DOTAC NUMERIC(18,2) DEFAULT 0,
    CREDITO VARCHAR(3),
    TIPO VARCHAR(10),
    RPROC CHAR(1),
    TOTAL_ALTERADO NUMERIC(18,2) DEFAULT 0,
    SALDO_DISPONIVEL NUMERIC(18,2),
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

CREATE INDEX IDX_DESDIS_EMPRESA ON DESDIS (EMPRESA);
CREATE INDEX IDX_DESDIS_BALCO ON DESDIS (BALCO);

/* Expense budget: the appropriation of each expense line as the budget law set it (same
   FICHA as the ledger's expense item). FONINDUSO is the fund-source usage indicator. */
CREATE TABLE DESORC (
    FICHA INTEGER NOT NULL,
    EMPRESA INTEGER,
    PROGRAMA VARCHAR(4),
    FUNCAO VARCHAR(2),
    SUBFUNCAO VARCHAR(3),
    PROJATIV VARCHAR(4),
    CATEGORIA VARCHAR(1),
    GRUPO VARCHAR(1),
    MODALIDADE VARCHAR(2),
    ELEMENTO VARCHAR(2),
    DOTAC NUMERIC(18,2) DEFAULT 0,
    FONINDUSO VARCHAR(1),
    FONGRUPO VARCHAR(2),
    FONCODIGO VARCHAR(2),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    CONSTRAINT PK_DESORC PRIMARY KEY (FICHA)
);

/* Decrees that open additional credits, with the law (LEI, DTLEI) that authorised them;
   DTLAN is the date the decree was entered. */
CREATE TABLE CADDECRETO (
    DECRETO VARCHAR(20) NOT NULL,
    DTDECRETO DATE,
    LEI VARCHAR(20),
    DTLEI DATE,
    DTLAN DATE,
    DESCRICAO VARCHAR(250),
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

/* Budget changes (alterações orçamentárias): increases (VALOR > 0) and reductions of an
   expense item by a decree. IE is the origin of the resources (1 annulment of appropriations,
   2 excess revenue, 3 financial surplus, 4 credit operation, 8 or more other annulments);
   TIPO_MS the court's change type (its first two characters are the code); the *_UG columns
   tie an entry to its counterpart in another entity; EMPRESA_UG defaults to the entity of
   the item. */
CREATE TABLE DESALD (
    NLANC INTEGER NOT NULL,
    FICHA INTEGER,
    DTLAN DATE,
    VALOR NUMERIC(18,2) DEFAULT 0,
    DECRETO VARCHAR(20),
    DECRETO_ORIG VARCHAR(20),
    IE INTEGER,
    CREDITO VARCHAR(3),
    TIPO_MS VARCHAR(60),
    DESALD_INCORPA INTEGER,
    EXCECAO CHAR(1),
    EXCECAO_JUST VARCHAR(250),
    TIPOANULA CHAR(1),
    REAB_SALDO CHAR(1),
    EMPRESA_UG INTEGER,
    NLANC_UG INTEGER,
    FICHA_UG INTEGER,
    CONSTRAINT PK_DESALD PRIMARY KEY (NLANC)
);

CREATE INDEX IDX_DESALD_FICHA ON DESALD (FICHA);
CREATE INDEX IDX_DESALD_DECRETO ON DESALD (DECRETO);
CREATE INDEX IDX_DESALD_DTLAN ON DESALD (DTLAN);

/* Expense authoriser (ordenador de despesa) of each budget unit. */
CREATE TABLE TABAUTORIZADOR (
    PODER VARCHAR(2) NOT NULL,
    ORGAO VARCHAR(3) NOT NULL,
    UNIDADE VARCHAR(3) NOT NULL,
    CPF VARCHAR(14),
    NOME VARCHAR(100),
    CONSTRAINT PK_TABAUTORIZADOR PRIMARY KEY (PODER, ORGAO, UNIDADE)
);

/* Reservations of appropriation (reservas de dotação) of an expense item, made before the
   commitment that will consume them (DESPES.RESERVA). */
CREATE TABLE RESERVA (
    RESERVA INTEGER NOT NULL,
    FICHA INTEGER,
    DTLAN DATE,
    VALOR NUMERIC(18,2) DEFAULT 0,
    HISTO VARCHAR(250),
    CONSTRAINT PK_RESERVA PRIMARY KEY (RESERVA)
);

CREATE INDEX IDX_RESERVA_FICHA ON RESERVA (FICHA);

/* Creditors and suppliers. CODTIP '01' company (INSMF a CNPJ), '02' person (a CPF). */
CREATE TABLE DESFOR (
    CODIF INTEGER NOT NULL,
    NOME VARCHAR(100),
    INSMF VARCHAR(20),
    CODTIP VARCHAR(2),
    INEST VARCHAR(20),
    NIM VARCHAR(20),
    ENDERECO VARCHAR(100),
    CIDADE VARCHAR(60),
    CEP VARCHAR(10),
    UF VARCHAR(2),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

/* Certificates of a supplier. TIPOCERT_TCE: '01' INSS, '02' FGTS, '03' labour debts (CNDT),
   '04' CVM registration, '05' trade registration. */
CREATE TABLE DESFORCRC (
    CODIF INTEGER NOT NULL,
    TIPOCERT_TCE VARCHAR(2) NOT NULL,
    DOCNUMCRC VARCHAR(60) NOT NULL,
    DATAEMICRC DATE,
    DATAFIM DATE,
    CONSTRAINT PK_DESFORCRC PRIMARY KEY (CODIF, TIPOCERT_TCE, DOCNUMCRC)
);

/* Commitments (empenhos) of an expense item, with the rows that change them: a reinforcement
   is a further row with REFORCO 'S', an annulment a row with a negative VADEM, a returned
   advance a row of kind 'DA', each pointing at the commitment it changes through PKEMPA.
   TPEM is the kind ('OR' ordinary, 'AD' advance, 'DA' returned advance, 'RD' reservation,
   'EX' extra-budgetary, …); CATEGORIA||GRUPO the court's commitment kind ('01' ordinary,
   '02' estimate, '03' global). Carried-over payables keep their classification of origin
   (CFPRO_ANT, CATEC_ANT, CATEC_ANT2, CODLO_ANT, FRG/FRC/VINGRUPO, ANO_RESTO, TPEM_RESTO,
   VAORIGINAL). A commitment with SUBEM 0 is paid directly (VAPAG, DTPAG); the others are paid
   by instalments (DESSUB). ANULA is the amount annulled from it so far. */
CREATE TABLE DESPES (
    PKEMP INTEGER NOT NULL,
    NEMPG INTEGER,
    FICHA INTEGER,
    DATAE DATE,
    TPEM VARCHAR(2),
    CATEGORIA VARCHAR(1),
    GRUPO VARCHAR(1),
    VADEM NUMERIC(18,2) DEFAULT 0,
    ANULA NUMERIC(18,2) DEFAULT 0,
    REFORCO CHAR(1),
    PKEMPA INTEGER,
    PKEMPR INTEGER,
    CODIF INTEGER,
    PRODU VARCHAR(2000),
    PROC VARCHAR(20),
    CONTRATO VARCHAR(15),
    CODOBRA INTEGER,
    NUMLIC INTEGER,
    PROCLIC VARCHAR(9),
    NUMLICMOD VARCHAR(7),
    LICIT VARCHAR(40),
    FUNDLEGAL VARCHAR(50),
    RESERVA INTEGER,
    CATEC VARCHAR(20),
    CFPRO_ANT VARCHAR(30),
    CATEC_ANT VARCHAR(20),
    CATEC_ANT2 VARCHAR(20),
    CODLO_ANT VARCHAR(10),
    CODUNI_MS VARCHAR(2),
    ANO_RESTO VARCHAR(4),
    TPEM_RESTO VARCHAR(2),
    VAORIGINAL NUMERIC(18,2),
    FRG VARCHAR(2),
    FRC VARCHAR(2),
    FONRO VARCHAR(10),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    TRANSFENTIDADE INTEGER,
    SUBEM INTEGER DEFAULT 0,
    VAPAG NUMERIC(18,2) DEFAULT 0,
    DTPAG DATE,
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);

CREATE INDEX IDX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IDX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IDX_DESPES_DATAE ON DESPES (DATAE);
CREATE INDEX IDX_DESPES_NEMPG ON DESPES (NEMPG);
CREATE INDEX IDX_DESPES_CONTRATO ON DESPES (CONTRATO);

/* Instalments (sub-empenhos) of a commitment and their payment: NUMLIQ is the liquidation
   (VIEWLIQ.NUMSUB) the instalment pays, NUMSUBA the instalment an annulment reverses. */
CREATE TABLE DESSUB (
    PKEMP INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    NUMSUBA INTEGER,
    NUMLIQ INTEGER,
    DATAE DATE,
    VADEM NUMERIC(18,2) DEFAULT 0,
    VAPAG NUMERIC(18,2) DEFAULT 0,
    DTPAG DATE,
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);

CREATE INDEX IDX_DESSUB_DTPAG ON DESSUB (DTPAG);

/* Discounts withheld on an instalment, each booked as revenue of a revenue item (FICHA of
   RECDIS) on a bank account; COMP 'S' when compensated with the payment. */
CREATE TABLE DESCSUB (
    PKEMP INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    FICHA INTEGER NOT NULL,
    VALOR NUMERIC(18,2) DEFAULT 0,
    COMP CHAR(1),
    CONTA VARCHAR(20),
    CONTAD INTEGER,
    CONSTRAINT PK_DESCSUB PRIMARY KEY (PKEMP, NUMSUB, FICHA)
);

/* Liquidations of a commitment (VADEM > 0) and their annulments (VADEM < 0, NUMSUBA the
   liquidation annulled). DOC is the kind of supporting document ('NOTA FISCAL', 'RECIBO',
   'FOLHA DE PAGAMEN', 'DIÁRIA', 'CONTRATO', 'BILHETE PASSAGEM', 'OUTROS'), NUMERODOC and
   SERIEDOC its number and series; ANULA the amount annulled from a liquidation, which may
   never exceed it; VAPAG the amount of it paid. */
CREATE TABLE VIEWLIQ (
    PKEMP INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    NUMSUBA INTEGER,
    DATAE DATE,
    VADEM NUMERIC(18,2) DEFAULT 0,
    ANULA NUMERIC(18,2),
    VAPAG NUMERIC(18,2) DEFAULT 0,
    PRODU VARCHAR(2000),
    DOC VARCHAR(20),
    NUMERODOC BIGINT,
    SERIEDOC CHAR(8),
    CONSTRAINT PK_VIEWLIQ PRIMARY KEY (PKEMP, NUMSUB),
    CONSTRAINT VALOR__MENOR_ANULADO
        CHECK (CAST(VADEM AS NUMERIC(14,2))-CAST(ANULA AS NUMERIC(14,2))>=0)
);

CREATE INDEX IDX_VIEWLIQ_DATAE ON VIEWLIQ (DATAE);

/* Invoices (notas fiscais) of a liquidation. NUMERODOC_TCE and SERIEDOC_TCE are the number
   and series reported to the court for an annulled invoice in place of NOTA and SERIE. */
CREATE TABLE NOTA (
    PKEMP INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    NOTA VARCHAR(12) NOT NULL,
    SERIE VARCHAR(10),
    DTLAN DATE,
    VALOR NUMERIC(18,2) DEFAULT 0,
    NFE_CHAVE_ACESSO VARCHAR(60),
    NUMERODOC_TCE BIGINT,
    SERIEDOC_TCE CHAR(8),
    CONSTRAINT PK_NOTA PRIMARY KEY (PKEMP, NUMSUB, NOTA)
);

/* Payments of commitments, one row per payment: commitments paid directly (SUBEM 0) and
   instalments. A returned advance (negative commitment) counts as a negative payment. */
CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, FICHA, NEMPG, TPEM, VAPAG, DTPAG) AS
SELECT D.PKEMP, CAST(0 AS INTEGER), D.FICHA, D.NEMPG, D.TPEM,
       CASE WHEN D.VADEM < 0 THEN -ABS(D.VAPAG) ELSE D.VAPAG END, D.DTPAG
FROM DESPES D
WHERE COALESCE(D.SUBEM, 0) = 0 AND COALESCE(D.VAPAG, 0) <> 0
UNION ALL
SELECT S.PKEMP, S.NUMSUB, D.FICHA, D.NEMPG, D.TPEM, S.VAPAG, S.DTPAG
FROM DESSUB S
INNER JOIN DESPES D ON D.PKEMP = S.PKEMP
WHERE COALESCE(S.VAPAG, 0) <> 0;

/* --------------------------------------------------------- closed periods */

CREATE EXCEPTION E_PERIODO_ENCERRADO 'Lançamento em período encerrado.';

SET TERM ^ ;

/* Entries dated on or before the installation's lock date (CADCLI.TRAVA) can no longer be
   removed; the item's balance loses the removed change. */
CREATE TRIGGER TD_DESALD FOR DESALD
ACTIVE AFTER DELETE POSITION 0
AS
DECLARE VARIABLE TRAVA DATE;
BEGIN
    SELECT FIRST 1 TRAVA FROM CADCLI INTO :TRAVA;
    IF (TRAVA IS NOT NULL AND OLD.DTLAN <= TRAVA) THEN
        EXCEPTION E_PERIODO_ENCERRADO
            'Alteração orçamentária ' || OLD.NLANC || ' não pode ser excluída: lançamentos '
            || 'encerrados até ' || LPAD(EXTRACT(DAY FROM TRAVA), 2, '0') || '/'
            || LPAD(EXTRACT(MONTH FROM TRAVA), 2, '0') || '/' || EXTRACT(YEAR FROM TRAVA)
            || '.';
    UPDATE DESDIS SET TOTAL_ALTERADO = COALESCE(TOTAL_ALTERADO, 0) - COALESCE(OLD.VALOR, 0)
    WHERE FICHA = OLD.FICHA;
END^

/* The amount, date or item of an entry dated on or before the installation's lock date can
   no longer change (its court type TIPO_MS still can); the items' balances follow a change. */
CREATE TRIGGER TU_DESALD FOR DESALD
ACTIVE AFTER UPDATE POSITION 0
AS
DECLARE VARIABLE TRAVA DATE;
BEGIN
    IF (NEW.VALOR IS DISTINCT FROM OLD.VALOR OR NEW.FICHA IS DISTINCT FROM OLD.FICHA
        OR NEW.DTLAN IS DISTINCT FROM OLD.DTLAN) THEN
    BEGIN
        SELECT FIRST 1 TRAVA FROM CADCLI INTO :TRAVA;
        IF (TRAVA IS NOT NULL AND (OLD.DTLAN <= TRAVA OR NEW.DTLAN <= TRAVA)) THEN
            EXCEPTION E_PERIODO_ENCERRADO
                'Alteração orçamentária ' || OLD.NLANC || ' não pode ser alterada: lançamentos '
                || 'encerrados até ' || LPAD(EXTRACT(DAY FROM TRAVA), 2, '0') || '/'
                || LPAD(EXTRACT(MONTH FROM TRAVA), 2, '0') || '/' || EXTRACT(YEAR FROM TRAVA)
                || '.';
        UPDATE DESDIS SET TOTAL_ALTERADO = COALESCE(TOTAL_ALTERADO, 0) - COALESCE(OLD.VALOR, 0)
        WHERE FICHA = OLD.FICHA;
        UPDATE DESDIS SET TOTAL_ALTERADO = COALESCE(TOTAL_ALTERADO, 0) + COALESCE(NEW.VALOR, 0)
        WHERE FICHA = NEW.FICHA;
    END
END^

/* A new budget change adds to the item's balance. */
CREATE TRIGGER TI_DESALD_SALDOFICHA FOR DESALD
ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
    UPDATE DESDIS SET TOTAL_ALTERADO = COALESCE(TOTAL_ALTERADO, 0) + COALESCE(NEW.VALOR, 0)
    WHERE FICHA = NEW.FICHA;
END^

/* A new budget change belongs to the entity of its expense item unless it says otherwise. */
CREATE TRIGGER TI_B_DESALD_ENTIDADE FOR DESALD
ACTIVE BEFORE INSERT POSITION 1
AS
BEGIN
    IF (NEW.EMPRESA_UG IS NULL) THEN
        SELECT FIRST 1 EMPRESA FROM DESDIS WHERE FICHA = NEW.FICHA INTO NEW.EMPRESA_UG;
END^

/* Entries dated on or before the date up to which the entity's diary is closed
   (TABEMPRESA.TRAVA) can no longer be removed. */
CREATE TRIGGER TD_DESALD_BLOQUEIO_ENTIDADE FOR DESALD
ACTIVE BEFORE DELETE POSITION 1
AS
DECLARE VARIABLE TRAVA DATE;
BEGIN
    SELECT FIRST 1 E.TRAVA FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA
    WHERE D.FICHA = OLD.FICHA INTO :TRAVA;
    IF (TRAVA IS NOT NULL AND OLD.DTLAN <= TRAVA) THEN
        EXCEPTION E_PERIODO_ENCERRADO
            'Alteração orçamentária ' || OLD.NLANC || ' não pode ser excluída: o diário da '
            || 'entidade está encerrado até ' || LPAD(EXTRACT(DAY FROM TRAVA), 2, '0') || '/'
            || LPAD(EXTRACT(MONTH FROM TRAVA), 2, '0') || '/' || EXTRACT(YEAR FROM TRAVA)
            || '.';
END^

/* Nor can their amount, date, item, decree or origin change (their court type still can). */
CREATE TRIGGER TU_DESALD_BLOQUEIO_ENTIDADE FOR DESALD
ACTIVE BEFORE UPDATE POSITION 1
AS
DECLARE VARIABLE TRAVA_ANTIGA DATE;
DECLARE VARIABLE TRAVA_NOVA DATE;
BEGIN
    IF (NEW.VALOR IS DISTINCT FROM OLD.VALOR OR NEW.FICHA IS DISTINCT FROM OLD.FICHA
        OR NEW.DTLAN IS DISTINCT FROM OLD.DTLAN OR NEW.DECRETO IS DISTINCT FROM OLD.DECRETO
        OR NEW.IE IS DISTINCT FROM OLD.IE) THEN
    BEGIN
        SELECT FIRST 1 E.TRAVA FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA
        WHERE D.FICHA = OLD.FICHA INTO :TRAVA_ANTIGA;
        SELECT FIRST 1 E.TRAVA FROM DESDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA
        WHERE D.FICHA = NEW.FICHA INTO :TRAVA_NOVA;
        IF ((TRAVA_ANTIGA IS NOT NULL AND OLD.DTLAN <= TRAVA_ANTIGA)
            OR (TRAVA_NOVA IS NOT NULL AND NEW.DTLAN <= TRAVA_NOVA)) THEN
            EXCEPTION E_PERIODO_ENCERRADO
                'Alteração orçamentária ' || OLD.NLANC || ' não pode ser alterada: o diário da '
                || 'entidade está encerrado nessa data.';
    END
END^

/* The item's available balance: appropriation plus changes minus reservations, recomputed
   whenever the item is written (a budget change writes it). */
CREATE TRIGGER TU_DESDIS_SALDOFICHARESERVA FOR DESDIS
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE VARIABLE RESERVADO NUMERIC(18,2);
BEGIN
    SELECT COALESCE(SUM(R.VALOR), 0) FROM RESERVA R WHERE R.FICHA = NEW.FICHA
    INTO :RESERVADO;
    NEW.SALDO_DISPONIVEL = COALESCE(NEW.DOTAC, 0) + COALESCE(NEW.TOTAL_ALTERADO, 0)
                           - RESERVADO;
END^

/* Revenue entries dated on or before the date up to which the entity's diary is closed can
   no longer be changed or removed. */
CREATE TRIGGER TB_RECEIT_BLOQUEIO_ENTIDADE FOR RECEIT
ACTIVE BEFORE UPDATE OR DELETE POSITION 0
AS
DECLARE VARIABLE TRAVA DATE;
BEGIN
    SELECT FIRST 1 E.TRAVA FROM RECDIS D INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA
    WHERE D.FICHA = OLD.FICHA INTO :TRAVA;
    IF (TRAVA IS NOT NULL AND OLD.DTLAN <= TRAVA) THEN
        EXCEPTION E_PERIODO_ENCERRADO
            'Lançamento de receita ' || OLD.NLANC || ' não pode ser modificado: o diário da '
            || 'entidade está encerrado até ' || LPAD(EXTRACT(DAY FROM TRAVA), 2, '0') || '/'
            || LPAD(EXTRACT(MONTH FROM TRAVA), 2, '0') || '/' || EXTRACT(YEAR FROM TRAVA)
            || '.';
END^

SET TERM ; ^
