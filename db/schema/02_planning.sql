/* Planning: multi-year plan (PPA), budget-guidelines law (LDO), budget-law parameters and the
   budget classification tables.
   Classification codes (programme, function, sub-function, project/activity, category, group,
   modality, element, power, organ, unit) are kept as zero-padded text, the way they are typed
   and compared in the budget ("04", "122", "0001", "2001"); numeric comparisons still work
   because Firebird converts the text implicitly. Entities (EMPRESA) are integers. */

/* Laws of the multi-year plan and of the budget-guidelines law, and the laws that amend the
   plan. MODULO: 'PPA' plan law, 'LDO' guidelines law, 'ALT' amending law. TIPO_LANC: 'NV' new
   law, 'IN' inclusion, 'AL' amendment. DTINIALT is the date from which an amending law's
   inclusions and amendments take effect; VIGINI the start of the law's validity. */
CREATE TABLE PPA_CADASTRO (
    CODLEI INTEGER NOT NULL,
    MODULO VARCHAR(3),
    TIPO_LANC CHAR(2),
    LEI VARCHAR(20),
    DTLEI DATE,
    VEICPUBL VARCHAR(300),
    DTPUBL DATE,
    ANOINI SMALLINT,
    ANOFIM SMALLINT,
    VIGINI DATE,
    VIGFIM DATE,
    DTINIALT DATE,
    EMENTA VARCHAR(500),
    CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (CODLEI)
);

/* Actions of the multi-year plan, one row per launch: 'NV' an action of the plan as enacted,
   'IN' an action included by the amending law CODLEI, 'AL' new values of an existing action
   given by the amending law CODLEI. An amendment points at the action it changes through
   ACAO_ORIGEM (the ID of the 'NV' or 'IN' row); without it, it changes the action of the same
   entity, programme and project/activity. Columns an amendment leaves NULL keep their value.
   META1..META4 are the physical targets and ANO1..ANO4 the resources of plan years 1 to 4
   (year 1 is PPA_CADASTRO.ANOINI of the plan). */
CREATE TABLE PPA_ACOES (
    ID INTEGER NOT NULL,
    CODLEI INTEGER,
    TIPO_LANC CHAR(2),
    ACAO_ORIGEM INTEGER,
    EMPRESA INTEGER,
    PROGRAMA VARCHAR(4),
    FUNCAO VARCHAR(2),
    SUBFUNCAO VARCHAR(3),
    PROJATIV VARCHAR(4),
    META1 NUMERIC(18,4),
    META2 NUMERIC(18,4),
    META3 NUMERIC(18,4),
    META4 NUMERIC(18,4),
    ANO1 NUMERIC(18,2),
    ANO2 NUMERIC(18,2),
    ANO3 NUMERIC(18,2),
    ANO4 NUMERIC(18,2),
    CONSTRAINT PK_PPA_ACOES PRIMARY KEY (ID)
);

CREATE INDEX IDX_PPA_ACOES_CODLEI ON PPA_ACOES (CODLEI);
CREATE INDEX IDX_PPA_ACOES_ORIGEM ON PPA_ACOES (ACAO_ORIGEM);

CREATE SEQUENCE GEN_PPA_ACOES_ID;

SET TERM ^ ;
CREATE TRIGGER PPA_ACOES_BI FOR PPA_ACOES
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = NEXT VALUE FOR GEN_PPA_ACOES_ID;
END^
SET TERM ; ^

/* Programmes of the plan and the budget, with their objective. */
CREATE TABLE TABPROGRAMA (
    PROGRAMA VARCHAR(4) NOT NULL,
    NOME VARCHAR(200),
    OBJETIVO VARCHAR(2000),
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

/* Projects and activities (first digit: nature of the action; next three: its number), with
   the short description (INDICADOR) and the product's unit of measure (CADUNIMEDIDA.SIGLA). */
CREATE TABLE TABPROJATIV (
    PROJATIV VARCHAR(4) NOT NULL,
    NOME VARCHAR(200),
    INDICADOR VARCHAR(500),
    UNIDADE VARCHAR(10),
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

/* Sub-actions of a project or activity, used by the budget lines (DESDIS.ACAO). */
CREATE TABLE TABACAO (
    PROJATIV VARCHAR(4) NOT NULL,
    ACAO VARCHAR(4) NOT NULL,
    NOME VARCHAR(200),
    CONSTRAINT PK_TABACAO PRIMARY KEY (PROJATIV, ACAO)
);

/* Fiscal targets of the budget-guidelines law, one row per line of the targets annex
   (ESP: 'Receita Total', 'Despesa Total', 'Resultado Primário ( I - II )', 'Resultado Nominal',
   'Dívida Consolidada Líquida', ...); VCRRA is the value for the year of reference. ID keeps
   the order of entry. */
CREATE TABLE LDO_META (
    ID INTEGER NOT NULL,
    ESP VARCHAR(100),
    VCRRA NUMERIC(18,2),
    VCRRA1 NUMERIC(18,2),
    VCRRA2 NUMERIC(18,2),
    CONSTRAINT PK_LDO_META PRIMARY KEY (ID)
);

CREATE SEQUENCE GEN_LDO_META_ID;

SET TERM ^ ;
CREATE TRIGGER LDO_META_BI FOR LDO_META
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = NEXT VALUE FOR GEN_LDO_META_ID;
END^
SET TERM ; ^

/* Bimonthly revenue-collection targets of the budget-guidelines law, per year. */
CREATE TABLE LDO_METASBIM (
    ANO SMALLINT,
    BIM01 NUMERIC(18,2) DEFAULT 0,
    BIM02 NUMERIC(18,2) DEFAULT 0,
    BIM03 NUMERIC(18,2) DEFAULT 0,
    BIM04 NUMERIC(18,2) DEFAULT 0,
    BIM05 NUMERIC(18,2) DEFAULT 0,
    BIM06 NUMERIC(18,2) DEFAULT 0
);

/* Parameters of the budget module: the budget law, its publication, the percentage of
   supplementary credits it authorises and the number of digits of the organ code. The table
   holds a single row (ID is always 1), which other queries read as a one-value sub-select. */
CREATE TABLE PARAMORC (
    ID SMALLINT DEFAULT 1 NOT NULL,
    LEI VARCHAR(20),
    DTLEI DATE,
    LOCAL_PUBLICACAO VARCHAR(300),
    DTPUBLICACAO DATE,
    PERCE NUMERIC(9,2) DEFAULT 0,
    TAMORGAO SMALLINT DEFAULT 2,
    CONSTRAINT PK_PARAMORC PRIMARY KEY (ID),
    CONSTRAINT CK_PARAMORC_UMA_LINHA CHECK (ID = 1)
);

/* Government functions. */
CREATE TABLE TABFUNCAO (
    FUNCAO VARCHAR(2) NOT NULL,
    NOME VARCHAR(100),
    CONSTRAINT PK_TABFUNCAO PRIMARY KEY (FUNCAO)
);

/* Government sub-functions. */
CREATE TABLE TABSUBFUNCAO (
    SUBFUNCAO VARCHAR(3) NOT NULL,
    NOME VARCHAR(100),
    CONSTRAINT PK_TABSUBFUNCAO PRIMARY KEY (SUBFUNCAO)
);

/* Powers (executive, legislature) of the budget. */
CREATE TABLE TABPODER (
    PODER VARCHAR(2) NOT NULL,
    NOME VARCHAR(100),
    CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

/* Organs of the budget, within their power. */
CREATE TABLE TABORGAO (
    PODER VARCHAR(2) NOT NULL,
    ORGAO VARCHAR(3) NOT NULL,
    NOME VARCHAR(100),
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

/* Budget units: CODLO is the unit's full code (power, organ and unit digits) used by the
   budget lines (DESDIS.CODLO); PODER, ORGAO and UNIDADE are its parts. */
CREATE TABLE TABUNIDADE (
    CODLO VARCHAR(7) NOT NULL,
    PODER VARCHAR(2),
    ORGAO VARCHAR(3),
    UNIDADE VARCHAR(3),
    NOME VARCHAR(100),
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (CODLO)
);

CREATE INDEX IDX_TABUNIDADE_POU ON TABUNIDADE (PODER, ORGAO, UNIDADE);

/* Economic categories of expense: the full dotted expense nature ("3.3.90.30.00") and its
   name, as used by the budget lines (DESDIS.CATEC). */
CREATE TABLE TABCATEC (
    CATEC VARCHAR(20) NOT NULL,
    NOME VARCHAR(150),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

/* First digit of the expense nature: economic category (3 current, 4 capital, 9 reserve). */
CREATE TABLE TABCATEGORIA (
    CATEGORIA VARCHAR(1) NOT NULL,
    NOME VARCHAR(100),
    CONSTRAINT PK_TABCATEGORIA PRIMARY KEY (CATEGORIA)
);

/* Second digit of the expense nature: group of expense. */
CREATE TABLE TABGRUPO (
    GRUPO VARCHAR(1) NOT NULL,
    NOME VARCHAR(100),
    CONSTRAINT PK_TABGRUPO PRIMARY KEY (GRUPO)
);

/* Third and fourth digits of the expense nature: modality of application. */
CREATE TABLE TABMODALIDADE (
    MODALIDADE VARCHAR(2) NOT NULL,
    NOME VARCHAR(100),
    CONSTRAINT PK_TABMODALIDADE PRIMARY KEY (MODALIDADE)
);

/* Fifth and sixth digits of the expense nature: element of expense. */
CREATE TABLE TABELEMENTO (
    ELEMENTO VARCHAR(2) NOT NULL,
    NOME VARCHAR(100),
    CONSTRAINT PK_TABELEMENTO PRIMARY KEY (ELEMENTO)
);
