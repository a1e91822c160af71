/* Bids, purchase requests and price surveys, contracts and public works.

   Kept by the suite's purchasing and accounting modules; the SICOM files read them.
   Codes the users type with a slash (bid process "000012/15", contract "0007/15", amendment
   term "00001/15", price survey "00012/15") are text: the files cut them with SUBSTRING.
   Entity (EMPRESA), supplier (CODIF), budget line (FICHA), bid (NUMLIC) and work (SEQUENCIAL)
   keys are integers; the generation queries also compare them with quoted values, which
   Firebird converts. */

/* ---------------------------------------------------------------- bids */

/* Purchasing parameters of the installation (one row, ID 1). AGRUPACAO '1' or empty: bid
   items are numbered by their grouped item; '2': by the proposal's item. */
CREATE TABLE PARAMCOPRAS (
    ID INTEGER NOT NULL,
    AGRUPACAO VARCHAR(2),
    CONSTRAINT PK_PARAMCOPRAS PRIMARY KEY (ID)
);

/* Bid (licitação) of the purchasing module. COMP is its situation: '0' iniciada, '1' aberta,
   '2' classificada, '3' encerrada, '4' anulada, '5' deserta, '6' fracassada, '7' revogada. */
CREATE TABLE CADLIC (
    NUMLIC INTEGER NOT NULL,
    LICIT VARCHAR(40),              /* modality name: 'PREGÃO PRESENCIAL', 'DISPENSA', ... */
    NUMPRO INTEGER,                 /* number of the bid within its modality */
    DATAE DATE,                     /* opening */
    DTREAL DATE,                    /* judgement (session held) */
    DTHOM DATE,                     /* homologation */
    DTPUB DATE,
    DTENC DATE,                     /* closing */
    COMP CHAR(1),
    EMPRESA INTEGER,
    REGISTROPRECO CHAR(1) DEFAULT 'N', /* 'S' price registration */
    ESPECIETCE VARCHAR(1),          /* nature of the object for the court */
    DISCR VARCHAR(2000),            /* object */
    DISCR7 VARCHAR(500),            /* discount text ('Desconto ...') */
    DISCR9 VARCHAR(500),            /* payment terms */
    PRAZOEX INTEGER,                /* execution term */
    PRAZOEXTP CHAR(1),              /* its unit: 'D' days, 'M' months */
    DETALHE VARCHAR(2000),          /* justification of a hiring without bidding */
    CHAMADAPUB CHAR(1) DEFAULT 'N', /* 'S' accreditation by public call */
    PROCESSO VARCHAR(20),           /* administrative process */
    PROCLIC VARCHAR(9),             /* bid process "999999/99" */
    CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);

/* Bid process register (integrated with a CADLIC bid, or a stand-alone process).
   PROCLIC: characters 1-6 the process number, 8-9 the two-digit year. MODLIC is the modality
   code: DI01, CCO2, TOM3, CON4, DI02, CCO5, TOM6, CON7, IN01, LEIL, CS01, PP01, PE01. */
CREATE TABLE CADLICITACAO (
    NUMLIC INTEGER NOT NULL,
    PROCLIC VARCHAR(9),
    NLICITACAO INTEGER,
    EMPRESA INTEGER,
    MODLIC VARCHAR(4),
    LICITACAO VARCHAR(10),          /* number within the modality */
    OBS VARCHAR(2000),              /* object */
    CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NUMLIC)
);

/* Products and services of the purchasing catalogue. UNID1 is CADUNIMEDIDA.SIGLA. */
CREATE TABLE CADEST (
    CADPRO VARCHAR(20) NOT NULL,
    DISC1 VARCHAR(1000),
    UNID1 VARCHAR(10),
    CONSTRAINT PK_CADEST PRIMARY KEY (CADPRO)
);

/* Items of a bid: ITEM_AG is the grouped item number, ITEMP the item within its lot, ITEMORC
   the item of the price survey. VAMED1 is the surveyed average unit price. */
CREATE TABLE CADPROLIC (
    NUMLIC INTEGER NOT NULL,
    ITEM INTEGER NOT NULL,
    ITEM_AG INTEGER,
    ITEMP INTEGER,
    CADPRO VARCHAR(20),
    QUAN1 NUMERIC(18,4),
    VAMED1 NUMERIC(18,4),
    ITEMORC INTEGER,
    CONSTRAINT PK_CADPROLIC PRIMARY KEY (NUMLIC, ITEM)
);

/* Bidders of a bid; OBS is the reason for choosing the supplier of a direct hiring. */
CREATE TABLE PROLIC (
    NUMLIC INTEGER NOT NULL,
    CODIF INTEGER NOT NULL,
    OBS VARCHAR(1000),
    DTCREDENCIAMENTO DATE,          /* accreditation of a bidder by public call */
    CONSTRAINT PK_PROLIC PRIMARY KEY (NUMLIC, CODIF)
);

/* Sessions of a bid (a bid may be judged again in a later session). */
CREATE TABLE CADLIC_SESSAO (
    NUMLIC INTEGER NOT NULL,
    SESSAO INTEGER NOT NULL,
    DTSESSAO DATE,
    CONSTRAINT PK_CADLIC_SESSAO PRIMARY KEY (NUMLIC, SESSAO)
);

/* Bidders present in each session. */
CREATE TABLE PROLICS (
    NUMLIC INTEGER NOT NULL,
    SESSAO INTEGER NOT NULL,
    CODIF INTEGER NOT NULL,
    CONSTRAINT PK_PROLICS PRIMARY KEY (NUMLIC, SESSAO, CODIF)
);

/* Proposal of a bidder for an item in a session. LOTELIC: characters 5-8 are the lot number
   ('LOTE0001'). VAUN1 and VATO1 are the offered unit and total values. */
CREATE TABLE CADPRO_PROPOSTA (
    NUMLIC INTEGER NOT NULL,
    SESSAO INTEGER NOT NULL,
    CODIF INTEGER NOT NULL,
    ITEMP INTEGER NOT NULL,
    ITEM INTEGER,
    LOTELIC VARCHAR(10),
    VAUN1 NUMERIC(18,4),
    VATO1 NUMERIC(18,2),
    CONSTRAINT PK_CADPRO_PROPOSTA PRIMARY KEY (NUMLIC, SESSAO, CODIF, ITEMP)
);

/* Final price of each bidder per item after the last session; SUBEM '1' marks the winner. */
CREATE TABLE CADPRO_FINAL (
    NUMLIC INTEGER NOT NULL,
    ULT_SESSAO INTEGER,
    CODIF INTEGER NOT NULL,
    ITEMP INTEGER NOT NULL,
    SUBEM CHAR(1) DEFAULT '0',
    VAUNF NUMERIC(18,4),
    VATOF NUMERIC(18,2),
    CONSTRAINT PK_CADPRO_FINAL PRIMARY KEY (NUMLIC, ITEMP, CODIF)
);

/* Documents of a price registration (ata); ULTIMA 'S' marks the one in force. */
CREATE TABLE REGPRECODOC (
    ID INTEGER NOT NULL,
    NUMLIC INTEGER,
    DTPRAZO DATE,                   /* validity */
    ULTIMA CHAR(1) DEFAULT 'N',
    CONSTRAINT PK_REGPRECODOC PRIMARY KEY (ID)
);

/* Bidding committees and auctioneer teams; TIPO 'E' special, 'P' permanent. */
CREATE TABLE COMISSAO (
    CODCOMISS INTEGER NOT NULL,
    TIPO CHAR(1),
    PORTARIA VARCHAR(20),           /* act of appointment */
    DATA DATE,                      /* date of the act */
    CONSTRAINT PK_COMISSAO PRIMARY KEY (CODCOMISS)
);

/* Members of a committee. CARGO: 'Leiloeiro', 'Membro', 'Presidente', 'Secretario',
   'Servidor Designado', 'Pregoeiro'. */
CREATE TABLE MEMBROS (
    CODCOMISS INTEGER NOT NULL,
    CPF VARCHAR(14) NOT NULL,
    CARGO VARCHAR(30),
    NOME VARCHAR(80),
    CONSTRAINT PK_MEMBROS PRIMARY KEY (CODCOMISS, CPF)
);

/* Committees that judged a bid. */
CREATE TABLE LICITCOMISS (
    NUMLIC INTEGER NOT NULL,
    CODCOMISS INTEGER NOT NULL,
    CONSTRAINT PK_LICITCOMISS PRIMARY KEY (NUMLIC, CODCOMISS)
);

/* Opinions on a bid: PARECER 'T' technical, 'E' edital, 'J' legal, other; the author's
   document PARECERRESPDOC is a CPF when PARECERRESPTPDOC is 'C'. */
CREATE TABLE PARECERLIC (
    ID INTEGER NOT NULL,
    NUMLIC INTEGER,
    PARECER CHAR(1),
    PARECERDT DATE,
    PARECERRESP VARCHAR(100),
    PARECERRESPDOC VARCHAR(18),
    PARECERRESPTPDOC CHAR(1),
    CONSTRAINT PK_PARECERLIC PRIMARY KEY (ID)
);

/* Publications of a bid; CODPUBL numbers them within the bid (the register takes the highest
   plus one). */
CREATE TABLE PUBLICLIC (
    NUMLIC INTEGER NOT NULL,
    CODPUBL INTEGER NOT NULL,
    NROPUBL VARCHAR(10) NOT NULL,
    DTPUB TIMESTAMP NOT NULL,
    HORPUB VARCHAR(5),
    TIPOPUBL VARCHAR(50) NOT NULL,  /* 'Diário Oficial do Município', 'Jornal Regional', ... */
    NOMPUBL VARCHAR(255),
    CODIF INTEGER,                  /* publishing supplier */
    EDITAL CHAR(1) DEFAULT 'N',
    USUARIO VARCHAR(31),
    DTAINSERE TIMESTAMP,
    USUALT VARCHAR(31),
    DTAALT TIMESTAMP,
    CONSTRAINT PK_PUBLICLIC PRIMARY KEY (NUMLIC, CODPUBL)
);

/* ------------------------------------------------ price surveys (orçamentos) */

/* Price survey of a purchase; NUMORC "99999/99", characters 2-5 the process number. */
CREATE TABLE CADORC (
    NUMORC VARCHAR(10) NOT NULL,
    NUMLIC INTEGER,
    DTORC DATE,
    CONSTRAINT PK_CADORC PRIMARY KEY (NUMORC)
);

/* Items of a price survey. */
CREATE TABLE ICADORC (
    NUMORC VARCHAR(10) NOT NULL,
    ITEM INTEGER NOT NULL,
    QTD NUMERIC(18,4),
    CONSTRAINT PK_ICADORC PRIMARY KEY (NUMORC, ITEM)
);

/* Quotations of each supplier per survey item; GANHOU is the supplier who won the item and
   VLRGANHOU its unit price. */
CREATE TABLE VCADORC (
    NUMORC VARCHAR(10) NOT NULL,
    ITEM INTEGER NOT NULL,
    CODIF INTEGER NOT NULL,
    VLRUNI NUMERIC(18,4),
    GANHOU INTEGER,
    VLRGANHOU NUMERIC(18,4),
    CONSTRAINT PK_VCADORC PRIMARY KEY (NUMORC, ITEM, CODIF)
);

/* Budget lines (fichas) reserved for each survey item, with the quantity and value. */
CREATE TABLE ICADORC_FIC (
    NUMORC VARCHAR(10) NOT NULL,
    ITEM INTEGER NOT NULL,
    FICHA INTEGER NOT NULL,
    VALOR NUMERIC(18,2),
    QTD NUMERIC(18,4),
    CONSTRAINT PK_ICADORC_FIC PRIMARY KEY (NUMORC, ITEM, FICHA)
);

/* ---------------------------------------------------------------- works */

/* Public works of an entity. SEQUENCIAL is the work code (DESPES.CODOBRA); NUMERO the work's
   number, equal to the code unless given; CODLO the executing unit (characters 3-4 the unit);
   LAT_INICIAL and LONG_INICIAL as GGMMSSSS; UNIDADE the court's unit-of-measure code. */
CREATE TABLE CADOBRA (
    SEQUENCIAL INTEGER NOT NULL,
    NUMERO INTEGER,
    ANO INTEGER,
    DESCRICAO VARCHAR(255),
    UNIDADE VARCHAR(5),
    QUANT NUMERIC(18,4),
    LAT_INICIAL VARCHAR(20),
    LONG_INICIAL VARCHAR(20),
    LOCALIZACAO VARCHAR(255),
    BAIRRO VARCHAR(60),
    EMPRESA INTEGER,
    SITUACAO VARCHAR(20),
    CODLO VARCHAR(10),
    PRAZO INTEGER,                  /* execution term, in days */
    CONSTRAINT PK_CADOBRA PRIMARY KEY (SEQUENCIAL)
);

/* Inspectors of public works. */
CREATE TABLE CADFISCAL (
    CODIGO INTEGER NOT NULL,
    NOME VARCHAR(80),
    CPF VARCHAR(14),
    CONSTRAINT PK_CADFISCAL PRIMARY KEY (CODIGO)
);

/* Inspectors assigned to each work. */
CREATE TABLE CADOBRAFISCAL (
    NUMOBRA INTEGER NOT NULL,
    NUMFISCAL INTEGER NOT NULL,
    CONSTRAINT PK_CADOBRAFISCAL PRIMARY KEY (NUMOBRA, NUMFISCAL)
);

/* ------------------------------------------------------------ contracts */

/* Amendments (termos aditivos) of a contract. TERMO "99999/99": from the second character on,
   its number. VALOR is positive for a value increase, negative for a decrease, zero for a
   term extension; DATAENCERRAMENTO the contract's new end when the term changes. */
CREATE TABLE CONTRATOSADITAMENTO (
    CONTRATO VARCHAR(15) NOT NULL,
    TERMO VARCHAR(10) NOT NULL,
    DTLAN DATE,
    VALOR NUMERIC(18,2) DEFAULT 0,
    DATAENCERRAMENTO DATE,
    DTPUBL DATE,
    MOTIVO VARCHAR(500),
    CONSTRAINT PK_CONTRATOSADITAMENTO PRIMARY KEY (CONTRATO, TERMO)
);

/* Contracts of the entities. CODIGO "9999/99" (its first four characters the contract
   number); ANO the contract year as typed (four digits expected); PROCLIC the bid process
   "999999/99"; TIPOCO the court's subject code and TIPOCOOBRA the works sub-subject;
   MODALIDADE_LIC the court's modality code ('10' dispensa, '11' inexigibilidade, ...) and
   MODALI the modality name; TIPO_CONTRATO 'P' expense, 'R' revenue, '' undefined.
   The follow-up figures are computed from the amendments, the commitments (DESPES.CONTRATO,
   their reinforcements and annulments through PKEMPA) and their liquidations (VIEWLIQ),
   split by the fiscal year of CADCLI; revenue received is kept by the revenue module. */
CREATE TABLE CONTRATOS (
    CODIGO VARCHAR(15) NOT NULL,
    ANO VARCHAR(4),
    CONTRATONUM VARCHAR(30),        /* detailed number */
    EMPRESA INTEGER,
    CODIF INTEGER,
    TIPO_CONTRATO VARCHAR(1) DEFAULT '',
    TIPOCO VARCHAR(2),
    OBJETO VARCHAR(1000),
    DTASSI DATE,
    DTPUBL DATE,
    VIGENI DATE,
    VIGENF DATE,
    VALCON NUMERIC(18,2) DEFAULT 0,
    NPROLI VARCHAR(20),             /* administrative process */
    PROCLIC VARCHAR(9),
    NUMLIC INTEGER,
    NUMLICMOD VARCHAR(7),           /* number within the modality "9999/99" */
    MODALI VARCHAR(40),
    MODALIDADE_LIC VARCHAR(2),
    FUNDAMENTACAOLEGAL VARCHAR(2),
    JUSTIFICATIVA VARCHAR(500),
    RAZAOESCOLHA VARCHAR(500),
    NUM_INSTRCONTRATO VARCHAR(10),
    TIPOCOOBRA VARCHAR(2),
    NUMOBRA INTEGER,
    DTANULA DATE,                   /* rescission */
    SALDOARRECADADOANT NUMERIC(18,2) DEFAULT 0,
    SALDOARRECADADO NUMERIC(18,2) DEFAULT 0,
    ADITADO NUMERIC(18,2) COMPUTED BY ((
        SELECT COALESCE(SUM(J.VALOR), 0) FROM CONTRATOSADITAMENTO J
        WHERE J.CONTRATO = CONTRATOS.CODIGO)),
    /* commitments of earlier years (carried over), with what was added to or annulled from
       them at any time */
    EMPENHADOANT NUMERIC(18,2) COMPUTED BY ((
        SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E LEFT JOIN DESPES O ON O.PKEMP = E.PKEMPA
        WHERE E.CONTRATO = CONTRATOS.CODIGO
          AND EXTRACT(YEAR FROM COALESCE(O.DATAE, E.DATAE)) < (SELECT MEXER FROM CADCLI))
      + (SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES O INNER JOIN DESPES E ON E.PKEMPA = O.PKEMP
        WHERE O.CONTRATO = CONTRATOS.CODIGO AND E.CONTRATO IS NULL AND E.PKEMP <> O.PKEMP
          AND EXTRACT(YEAR FROM O.DATAE) < (SELECT MEXER FROM CADCLI))),
    /* commitments of the fiscal year, net of reinforcements and annulments */
    EMPENHADO NUMERIC(18,2) COMPUTED BY ((
        SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES E LEFT JOIN DESPES O ON O.PKEMP = E.PKEMPA
        WHERE E.CONTRATO = CONTRATOS.CODIGO
          AND EXTRACT(YEAR FROM COALESCE(O.DATAE, E.DATAE)) = (SELECT MEXER FROM CADCLI))
      + (SELECT COALESCE(SUM(E.VADEM), 0) FROM DESPES O INNER JOIN DESPES E ON E.PKEMPA = O.PKEMP
        WHERE O.CONTRATO = CONTRATOS.CODIGO AND E.CONTRATO IS NULL AND E.PKEMP <> O.PKEMP
          AND EXTRACT(YEAR FROM O.DATAE) = (SELECT MEXER FROM CADCLI))),
    LIQUIDADOANT NUMERIC(18,2) COMPUTED BY ((
        SELECT COALESCE(SUM(L.VADEM), 0) FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
        WHERE E.CONTRATO = CONTRATOS.CODIGO
          AND EXTRACT(YEAR FROM L.DATAE) < (SELECT MEXER FROM CADCLI))),
    LIQUIDADO NUMERIC(18,2) COMPUTED BY ((
        SELECT COALESCE(SUM(L.VADEM), 0) FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
        WHERE E.CONTRATO = CONTRATOS.CODIGO
          AND EXTRACT(YEAR FROM L.DATAE) = (SELECT MEXER FROM CADCLI))),
    SALDOEMPENHAR NUMERIC(18,2) COMPUTED BY (
        COALESCE(VALCON, 0) + ADITADO - EMPENHADOANT - EMPENHADO),
    SALDOLIQUIDAR NUMERIC(18,2) COMPUTED BY (
        EMPENHADOANT + EMPENHADO - LIQUIDADOANT - LIQUIDADO),
    SALDOARRECADAR NUMERIC(18,2) COMPUTED BY (
        COALESCE(VALCON, 0) + ADITADO - COALESCE(SALDOARRECADADOANT, 0)
        - COALESCE(SALDOARRECADADO, 0)),
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

/* ------------------------------------------------------ keys and audit */

CREATE SEQUENCE GEN_REGPRECODOC_ID;
CREATE SEQUENCE GEN_PARECERLIC_ID;

SET TERM ^ ;

/* A price-registration document sent without key gets the next number. */
CREATE TRIGGER TI_B_REGPRECODOC_ID FOR REGPRECODOC
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = NEXT VALUE FOR GEN_REGPRECODOC_ID;
END^

/* A bid opinion sent without key gets the next number. */
CREATE TRIGGER TI_B_PARECERLIC_ID FOR PARECERLIC
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = NEXT VALUE FOR GEN_PARECERLIC_ID;
END^

/* Who registered a publication and when; who changed it last and when. */
CREATE TRIGGER TI_B_PUBLICLIC_AUDITORIA FOR PUBLICLIC
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    NEW.USUARIO = COALESCE(NEW.USUARIO, CURRENT_USER);
    NEW.DTAINSERE = COALESCE(NEW.DTAINSERE, CURRENT_TIMESTAMP);
    NEW.EDITAL = COALESCE(NEW.EDITAL, 'N');
END^

CREATE TRIGGER TU_B_PUBLICLIC_AUDITORIA FOR PUBLICLIC
ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
    NEW.USUALT = CURRENT_USER;
    NEW.DTAALT = CURRENT_TIMESTAMP;
END^

/* A work registered without its own number takes its code as number. */
CREATE TRIGGER TI_B_CADOBRA_NUMERO FOR CADOBRA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.NUMERO IS NULL) THEN
        NEW.NUMERO = NEW.SEQUENCIAL;
END^

SET TERM ; ^
