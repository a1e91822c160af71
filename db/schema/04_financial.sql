/* Financial movement: payment orders and their allocation to commitments, bank and cash
   accounts with their fund-source sub-accounts, the bank and cash book, transfers, the
   extra-budgetary accounts and the accounting journals with the court's chart of accounts.
   Conventions of this file:
   - entities (EMPRESA, UG), commitment keys (PKEMP), instalments (NUMSUB), payment orders
     (ORDPG) and fund-source sub-accounts (CONTAD) are integers; quoted values such as
     CONTAD = '12' still compare because Firebird converts the text implicitly;
   - a bank account's key DESCON.CONTA is text: for a bank account it is also the account
     number with its check digit as last character ("12345-6");
   - fund-source parts are zero-padded text, so that FONGRUPO || FONCODIGO || VINGRUPO gives
     the six-digit code ("1" || "00" || "000");
   - ledger account codes (BALCO) are digit text;
   - amounts that queries add or subtract row by row default to 0, so that a missing value
     does not turn a whole sum into NULL. */

/* Bank and cash accounts of the entities. CLASSPI is the account's classification for the
   court: '1' bank account, '2', '4' and '5' tied-fund accounts, '3' cash. The *_XML columns
   hold the branch, account number and check digit in the court's form; BALCO is the ledger
   account of the account (3111 cash, 3112 movement, 3113 special, 3114 investments, 3115
   other, 312 tied); BALCO_TCE the account number reported for classifications 4 and 5.
   SALDOINICIAL is the balance brought into the year, SALDO the balance at the year's end.
   CONTAC is the account key under the name some queries give it. */
CREATE TABLE DESCON (
    CONTA VARCHAR(20) NOT NULL,
    CONTAC COMPUTED BY (CONTA),
    EMPRESA INTEGER,
    NOME VARCHAR(60),
    BANCO VARCHAR(5),
    AGENCIA VARCHAR(10),
    AGENCIA_XML VARCHAR(10),
    DVAGENCIA_XML VARCHAR(2),
    CONTA_XML VARCHAR(20),
    DV_CONTA_XML VARCHAR(2),
    CLASSPI VARCHAR(1),
    BALCO VARCHAR(21),
    BALCO_TCE VARCHAR(21),
    FONGRUPO VARCHAR(2),
    FONCODIGO VARCHAR(2),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    DATA_ENCERRA DATE,
    SALDOINICIAL NUMERIC(18,2) DEFAULT 0,
    SALDO NUMERIC(18,2) DEFAULT 0,
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

CREATE INDEX IDX_DESCON_EMPRESA ON DESCON (EMPRESA);

/* Fund-source sub-accounts of a bank account: every movement of money is booked on one of
   them (CONTAD), which gives the fund source of the money. */
CREATE TABLE DESCON_DETALHE (
    CONTAD INTEGER NOT NULL,
    CONTA VARCHAR(20),
    FONGRUPO VARCHAR(2),
    FONCODIGO VARCHAR(2),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    CONSTRAINT PK_DESCON_DETALHE PRIMARY KEY (CONTAD)
);

CREATE INDEX IDX_DESCON_DETALHE_CONTA ON DESCON_DETALHE (CONTA);

/* Payment orders. PRODU is the order's history, DTPAG the payment date, COMP 'S' when the
   order was paid (compensated), ORDPGSEQ the order's number as shown to the user. */
CREATE TABLE ORDPAG (
    ORDPG INTEGER NOT NULL,
    ORDPGSEQ INTEGER,
    EMPRESA INTEGER,
    PRODU VARCHAR(2000),
    DTPAG DATE,
    VALOR NUMERIC(18,2) DEFAULT 0,
    COMP CHAR(1),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

CREATE INDEX IDX_ORDPAG_DTPAG ON ORDPAG (DTPAG);

/* Commitment instalments paid by a payment order. */
CREATE TABLE SUBORD (
    ORDPG INTEGER NOT NULL,
    PKEMP INTEGER NOT NULL,
    NUMSUB INTEGER NOT NULL,
    VALOR NUMERIC(18,2) DEFAULT 0,
    CONSTRAINT PK_SUBORD PRIMARY KEY (ORDPG, PKEMP, NUMSUB)
);

CREATE INDEX IDX_SUBORD_EMPENHO ON SUBORD (PKEMP, NUMSUB);

/* Cheque lines of a payment order, one per cheque or document (CHEQORD numbers the lines of
   the order). CHEQN 'DESCON' marks the line of the discounts withheld on the order: the
   allocations' 'DESCONTO' cut to this column's six characters, one mark, no money moved. */
CREATE TABLE CHEQORD (
    ORDPG INTEGER NOT NULL,
    CHEQORD INTEGER NOT NULL,
    CONTA VARCHAR(20),
    CONTAD INTEGER,
    CHEQN VARCHAR(6),
    VALOR NUMERIC(18,2) DEFAULT 0,
    CONSTRAINT PK_CHEQORD PRIMARY KEY (ORDPG, CHEQORD)
);

/* Credit lines of a payment order: the revenue booked from the discounts withheld on it
   (NOME beginning 'Receita Desc.'), with the account that received it. */
CREATE TABLE ORDCRE (
    ORDPG INTEGER,
    CONTA VARCHAR(20),
    CONTAD INTEGER,
    NOME VARCHAR(60),
    FICHA INTEGER,
    VALOR NUMERIC(18,2) DEFAULT 0
);

CREATE INDEX IDX_ORDCRE_ORDPG ON ORDCRE (ORDPG);

/* Allocation of payments to commitments by bank account and fund-source sub-account: one
   row per commitment instalment, account and document of a payment. VALOR is the amount
   paid (below zero for a reversal), DESCO the discount withheld; CHEQN the document number
   ('DESCONTO' for the part settled by the order's discounts, which moved no money: the mark
   the cheque lines and the book carry cut to six characters, 'DESCON'); TIPODOCFINAN the kind
   of document ('1' to '6'); ITEM '99999' marks allocations that are not payments of an instalment. */
CREATE TABLE RATEIO_PAGAMENTO (
    ID INTEGER NOT NULL,
    ORDPG INTEGER,
    ORDPGSEQ INTEGER,
    PKEMP INTEGER,
    NEMPG INTEGER,
    NUMSUB INTEGER,
    ITEM INTEGER,
    EMPRESA INTEGER,
    DTLAN DATE,
    VALOR NUMERIC(18,2) DEFAULT 0,
    DESCO NUMERIC(18,2) DEFAULT 0,
    CONTA VARCHAR(20),
    CONTAD INTEGER,
    CHEQN VARCHAR(8),
    TIPODOCFINAN VARCHAR(1),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);

CREATE INDEX IDX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX IDX_RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP, NUMSUB);
CREATE INDEX IDX_RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);

CREATE SEQUENCE GEN_RATEIO_PAGAMENTO_ID;

SET TERM ^ ;
CREATE TRIGGER TBI_RATEIO_PAGAMENTO FOR RATEIO_PAGAMENTO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = NEXT VALUE FOR GEN_RATEIO_PAGAMENTO_ID;
END^
SET TERM ; ^

/* Transfers of money between fund-source sub-accounts, of the same bank account or of two
   accounts (NTRANSF is the transfer's number, also written on its two cash-book lines). */
CREATE TABLE TRANSFERENCIA (
    NTRANSF INTEGER NOT NULL,
    DTLAN DATE,
    CONTADORIGEM INTEGER,
    CONTADDESTINO INTEGER,
    VALOR NUMERIC(18,2) DEFAULT 0,
    HISTO VARCHAR(255),
    CONSTRAINT PK_TRANSFERENCIA PRIMARY KEY (NTRANSF)
);

CREATE INDEX IDX_TRANSFERENCIA_DTLAN ON TRANSFERENCIA (DTLAN);

CREATE SEQUENCE GEN_TRANSFERENCIA_NTRANSF;

SET TERM ^ ;
CREATE TRIGGER TBI_TRANSFERENCIA FOR TRANSFERENCIA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.NTRANSF IS NULL OR NEW.NTRANSF = 0) THEN
        NEW.NTRANSF = NEXT VALUE FOR GEN_TRANSFERENCIA_NTRANSF;
END^
SET TERM ; ^

/* Bank and cash book: every movement of money on an account and fund-source sub-account.
   CREDI is money in, DEBIT money out (a negative value reverses). NTRANSF is the transfer
   a line belongs to (NULL when it is not a transfer); CHEQN 'DESCON' ('DESCONTO' cut to six
   characters, the discount mark of the order's cheque lines and allocations) and NOME 'Receita
   Desc.%' mark the lines of discounts withheld on payment orders. Bank reconciliation:
   COMPENSADO 'N' while the bank has not yet cleared the line, DTCOMPENSACAO the date it
   cleared when that is later than DTLAN. */
CREATE TABLE ORDCAI (
    ID INTEGER NOT NULL,
    CONTA VARCHAR(20),
    CONTAD INTEGER,
    DTLAN DATE,
    CREDI NUMERIC(18,2) DEFAULT 0,
    DEBIT NUMERIC(18,2) DEFAULT 0,
    NOME VARCHAR(60),
    CHEQN VARCHAR(6),
    ORDPG INTEGER,
    NTRANSF INTEGER,
    COMPENSADO CHAR(1) DEFAULT 'S',
    DTCOMPENSACAO DATE,
    CONSTRAINT PK_ORDCAI PRIMARY KEY (ID)
);

CREATE INDEX IDX_ORDCAI_CONTA ON ORDCAI (CONTA, DTLAN);
CREATE INDEX IDX_ORDCAI_CONTAD ON ORDCAI (CONTAD);
CREATE INDEX IDX_ORDCAI_DTLAN ON ORDCAI (DTLAN);

CREATE SEQUENCE GEN_ORDCAI_ID;

SET TERM ^ ;
CREATE TRIGGER TBI_ORDCAI FOR ORDCAI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = NEXT VALUE FOR GEN_ORDCAI_ID;
END^
SET TERM ; ^

/* Transfers between entities (the twelfth sent to the legislature, transfers to funds) and
   their returns (VALOR below zero). For a return, IDEXTRAANULADO_MS is the ID of the
   extra-budgetary payment (RATEIO_PAGAMENTO) by which the original transfer left and
   IDEXTRAANULADO_MS2 the NLANC of the extra-budgetary receipt (RECEIT) by which it arrived.
   FICHADESPESA and FICHARECEITA are the budget lines of the two sides. Changes to a transfer
   dated within a closed period are refused by TU_TRANSFENTIDADE. */
CREATE TABLE TRANSFENTIDADE (
    TRANSFENTIDADE INTEGER NOT NULL,
    ENTIDADEORIGEM INTEGER,
    CONTAORIGEM VARCHAR(20),
    ENTIDADEDESTINO INTEGER,
    CONTADESTINO VARCHAR(20),
    HISTO VARCHAR(255),
    DTLAN DATE,
    FICHADESPESA INTEGER,
    FICHARECEITA INTEGER,
    VALOR NUMERIC(18,2) DEFAULT 0,
    IDEXTRAANULADO_MS INTEGER,
    IDEXTRAANULADO_MS2 INTEGER,
    CONSTRAINT PK_TRANSFENTIDADE PRIMARY KEY (TRANSFENTIDADE)
);

CREATE SEQUENCE GEN_TRANSFENTIDADE;

SET TERM ^ ;
CREATE TRIGGER TBI_TRANSFENTIDADE FOR TRANSFENTIDADE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.TRANSFENTIDADE IS NULL OR NEW.TRANSFENTIDADE = 0) THEN
        NEW.TRANSFENTIDADE = NEXT VALUE FOR GEN_TRANSFENTIDADE;
END^
SET TERM ; ^

/* Extra-budgetary accounts ("fichas extras"): deposits, withholdings and transfers that pass
   through the entity's accounts. EXTRA is the account number, unique across the entities
   (revenue and expense lines point at it through FICHA_EXTRA); BALCO the ledger account
   ('3211' payables of earlier years, '3237' transfers between entities). COD_TIPOEXTRA is
   the court classification (TIPO_EXTRA.CODIGO); TIPO_TCE and SUBTIPO_TCE an older direct
   type and sub-type, emptied once they become a classification. SALDOINICIAL is the balance
   brought into the year. */
CREATE TABLE EXTRA (
    EXTRA INTEGER NOT NULL,
    EMPRESA INTEGER,
    BALCO VARCHAR(6),
    DESCRICAO VARCHAR(80),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    COD_TIPOEXTRA INTEGER,
    TIPO_TCE INTEGER,
    SUBTIPO_TCE INTEGER,
    SALDOINICIAL NUMERIC(18,2) DEFAULT 0,
    CONSTRAINT PK_EXTRA PRIMARY KEY (EXTRA)
);

CREATE INDEX IDX_EXTRA_EMPRESA ON EXTRA (EMPRESA);
CREATE INDEX IDX_EXTRA_BALCO ON EXTRA (BALCO);

/* Chart of accounts in the court's terms. BALCO is the account code (nine digits for a full
   code), N1..N7 its ancestors by level (an account equal to Nk is of level k); D_C its
   nature ('D' debit, 'C' credit); TIPO 'S' synthetic or 'A' analytic; FUNCAO what the
   account records; ESCRITURACAO 'S' when entries may be posted to it. Court columns:
   CODIGO_TCE the court (PCASP) account it maps to, CODIGO_TCE_SUP that account's superior,
   ENVIADO_TCE the two-digit month from which it is reported ('N' never);
   IDENTIFICADOR_SUP_FINAN 'F' financial or 'P' permanent; GRUPO 'O' for a budget-system
   account. USUARIO marks rows created by a tool ('T'). */
CREATE TABLE CONPLA_TCE (
    BALCO VARCHAR(21) NOT NULL,
    TITCO VARCHAR(90),
    D_C VARCHAR(1),
    TIPO VARCHAR(1),
    FUNCAO VARCHAR(2000),
    N1 VARCHAR(21),
    N2 VARCHAR(21),
    N3 VARCHAR(21),
    N4 VARCHAR(21),
    N5 VARCHAR(21),
    N6 VARCHAR(21),
    N7 VARCHAR(21),
    ESCRITURACAO VARCHAR(1),
    CODIGO_TCE VARCHAR(21),
    CODIGO_TCE_SUP VARCHAR(21),
    ENVIADO_TCE VARCHAR(2),
    IDENTIFICADOR_SUP_FINAN VARCHAR(1),
    GRUPO VARCHAR(2),
    USUARIO VARCHAR(20),
    CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (BALCO)
);

CREATE INDEX IDX_CONPLA_TCE_N5 ON CONPLA_TCE (N5);

/* Accounting journal in the court's chart of accounts, one row per account line of an entry.
   UG is the entity; IE the kind of entry (0, 1 and 2 the opening entries of the year, 30
   and above closing computations); CHAVE and EVENTO identify the entry and its accounting
   event (both NULL on the opening lines), CODIGO_PAT replaces CHAVE for event '5.R.006'.
   RECEIT, DESALD, PKEMP, ORDPGSEQ, BANCO, EXTRA and CONTA point at the document that gave
   rise to the line. SEQUENCIA numbers the lines. */
CREATE TABLE CONDIA_TCE (
    SEQUENCIA INTEGER NOT NULL,
    UG INTEGER,
    DATAE DATE,
    BALCO VARCHAR(21),
    TITCO VARCHAR(90),
    DEBIT NUMERIC(18,2) DEFAULT 0,
    CREDI NUMERIC(18,2) DEFAULT 0,
    SALDO NUMERIC(18,2) DEFAULT 0,
    IE SMALLINT,
    CHAVE VARCHAR(30),
    EVENTO VARCHAR(10),
    CODIGO_PAT VARCHAR(30),
    HISTO VARCHAR(255),
    DISCRI VARCHAR(4000),
    RECEIT INTEGER,
    DESALD INTEGER,
    PKEMP INTEGER,
    ORDPGSEQ INTEGER,
    BANCO VARCHAR(20),
    EXTRA INTEGER,
    CONTA VARCHAR(20),
    IMP VARCHAR(1),
    SEQ INTEGER,
    TIPO VARCHAR(1),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    AUTOMA VARCHAR(1),
    CONSTRAINT PK_CONDIA_TCE PRIMARY KEY (SEQUENCIA)
);

CREATE INDEX IDX_CONDIA_TCE_UG_DATAE ON CONDIA_TCE (UG, DATAE);
CREATE INDEX IDX_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO);
CREATE INDEX IDX_CONDIA_TCE_CHAVE ON CONDIA_TCE (CHAVE, EVENTO);

CREATE SEQUENCE GEN_CONDIA_TCE_SEQUENCIA;

SET TERM ^ ;
CREATE TRIGGER TBI_CONDIA_TCE FOR CONDIA_TCE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.SEQUENCIA IS NULL OR NEW.SEQUENCIA = 0) THEN
        NEW.SEQUENCIA = NEXT VALUE FOR GEN_CONDIA_TCE_SEQUENCIA;
END^
SET TERM ; ^

/* Accounting journal in the suite's own chart of accounts, one row per account line of an
   entry; IE is the kind of entry (35 the year's closing entry). */
CREATE TABLE CONDIA (
    SEQUENCIA INTEGER NOT NULL,
    UG INTEGER,
    DATAE DATE,
    BALCO VARCHAR(21),
    TITCO VARCHAR(90),
    DEBIT NUMERIC(18,2) DEFAULT 0,
    CREDI NUMERIC(18,2) DEFAULT 0,
    IE SMALLINT,
    HISTO VARCHAR(255),
    DISCRI VARCHAR(4000),
    CONSTRAINT PK_CONDIA PRIMARY KEY (SEQUENCIA)
);

CREATE INDEX IDX_CONDIA_UG_DATAE ON CONDIA (UG, DATAE);
CREATE INDEX IDX_CONDIA_BALCO ON CONDIA (BALCO);

CREATE SEQUENCE GEN_CONDIA_SEQUENCIA;

SET TERM ^ ;
CREATE TRIGGER TBI_CONDIA FOR CONDIA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.SEQUENCIA IS NULL OR NEW.SEQUENCIA = 0) THEN
        NEW.SEQUENCIA = NEXT VALUE FOR GEN_CONDIA_SEQUENCIA;
END^
SET TERM ; ^
