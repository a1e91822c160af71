/* Budget execution computed from the revenue and expense tables: revenue by level of the
   revenue code, expense per item, the situation and the payables of each commitment, and the
   constitutional applications in health, education and FUNDEB.
   Conventions of these procedures:
   - a commitment is followed together with the rows that change it (reinforcements,
     annulments and returned advances point at it through DESPES.PKEMPA): its committed
     amount is its own VADEM plus theirs, and their liquidations and payments are its own;
   - liquidated amounts come from VIEWLIQ (annulments negative), paid amounts from VIEWVAPAG;
   - a period runs from the first to the last date given, both included. */

SET TERM ^ ;

/* Name of a level of the revenue classification: the name of the suite revenue code that
   keeps the first DIGITOS digits of CODRE and has zeros in place of the others, in CODRE's own
   layout ('1112.02.00.01' with 4 digits -> '1112.00.00.00'). */
CREATE FUNCTION NOME_NIVEL_RECEITA (CODRE VARCHAR(13), DIGITOS INTEGER)
RETURNS VARCHAR(60)
AS
DECLARE VARIABLE CODIGO VARCHAR(13) = '';
DECLARE VARIABLE LETRA CHAR(1);
DECLARE VARIABLE POSICAO INTEGER = 1;
DECLARE VARIABLE CONTADOS INTEGER = 0;
DECLARE VARIABLE NOME VARCHAR(60);
BEGIN
    IF (CODRE IS NULL OR DIGITOS IS NULL OR DIGITOS < 1) THEN
        RETURN NULL;
    WHILE (POSICAO <= CHAR_LENGTH(CODRE)) DO
    BEGIN
        LETRA = SUBSTRING(CODRE FROM POSICAO FOR 1);
        IF (LETRA BETWEEN '0' AND '9') THEN
        BEGIN
            CONTADOS = CONTADOS + 1;
            IF (CONTADOS > DIGITOS) THEN
                LETRA = '0';
        END
        CODIGO = CODIGO || LETRA;
        POSICAO = POSICAO + 1;
    END
    SELECT R.NOMRE FROM RECTAB R WHERE R.CODRE = :CODIGO INTO :NOME;
    RETURN NOME;
END^

/* Budget revenue items (EXTRA 'N') with their forecast and what they collected, and the
   levels of their revenue code: N1 category ('1'), N2 origin ('11'), N3 species ('111'),
   N4 rubric ('1112'), N5 paragraph ('1112.02'), N6 sub-paragraph ('1112.02.00'), N7 the code
   itself, each with its name. ORCADA is the forecast of the budget law and ORCADA_ATUAL the
   updated forecast (the same, no forecast revision being kept apart); ANTERIOR is what was
   collected (receipts net of annulments, by entry date) from 1 January of DATA_INI's year to
   the day before DATA_INI, MES within the period, ATUAL from 1 January to DATA_FIM. */
CREATE PROCEDURE RECEITA_NIVEL (DATA_INI DATE, DATA_FIM DATE)
RETURNS (
    FICHA INTEGER,
    EMPRESA INTEGER,
    CODRE VARCHAR(13),
    ORCADA NUMERIC(18,2),
    ORCADA_ATUAL NUMERIC(18,2),
    ANTERIOR NUMERIC(18,2),
    MES NUMERIC(18,2),
    ATUAL NUMERIC(18,2),
    N1 VARCHAR(13), NOME1 VARCHAR(60),
    N2 VARCHAR(13), NOME2 VARCHAR(60),
    N3 VARCHAR(13), NOME3 VARCHAR(60),
    N4 VARCHAR(13), NOME4 VARCHAR(60),
    N5 VARCHAR(13), NOME5 VARCHAR(60),
    N6 VARCHAR(13), NOME6 VARCHAR(60),
    N7 VARCHAR(13), NOME7 VARCHAR(60)
)
AS
DECLARE VARIABLE INICIO_ANO DATE;
DECLARE VARIABLE PONTO1 INTEGER;
DECLARE VARIABLE PONTO2 INTEGER;
BEGIN
    INICIO_ANO = CAST('01.01.' || EXTRACT(YEAR FROM DATA_INI) AS DATE);
    FOR SELECT D.FICHA, D.EMPRESA, TRIM(D.CODRE)
        FROM RECDIS D
        WHERE COALESCE(D.EXTRA, 'N') = 'N'
        ORDER BY D.FICHA
        INTO :FICHA, :EMPRESA, :CODRE
    DO
    BEGIN
        SELECT COALESCE(SUM(O.TOTOR), 0) FROM RECORC O WHERE O.FICHA = :FICHA INTO :ORCADA;
        ORCADA_ATUAL = ORCADA;
        SELECT
            COALESCE(SUM(CASE WHEN R.DTLAN < :DATA_INI THEN R.VAREC ELSE 0 END), 0),
            COALESCE(SUM(CASE WHEN R.DTLAN >= :DATA_INI THEN R.VAREC ELSE 0 END), 0)
        FROM RECEIT R
        WHERE R.FICHA = :FICHA AND R.DTLAN >= :INICIO_ANO AND R.DTLAN <= :DATA_FIM
        INTO :ANTERIOR, :MES;
        ATUAL = ANTERIOR + MES;

        N1 = NULL; N2 = NULL; N3 = NULL; N4 = NULL; N5 = NULL; N6 = NULL; N7 = CODRE;
        IF (CODRE IS NOT NULL AND CODRE <> '') THEN
        BEGIN
            PONTO1 = POSITION('.', CODRE);
            IF (PONTO1 > 0) THEN
            BEGIN
                PONTO2 = POSITION('.', CODRE, PONTO1 + 1);
                IF (PONTO2 = 0) THEN
                    PONTO2 = CHAR_LENGTH(CODRE) + 1;
                N5 = SUBSTRING(CODRE FROM 1 FOR PONTO2 - 1);
                PONTO1 = POSITION('.', CODRE, PONTO2 + 1);
                IF (PONTO1 = 0) THEN
                    PONTO1 = CHAR_LENGTH(CODRE) + 1;
                N6 = SUBSTRING(CODRE FROM 1 FOR PONTO1 - 1);
            END
            ELSE
            BEGIN
                N5 = SUBSTRING(CODRE FROM 1 FOR 6);
                N6 = SUBSTRING(CODRE FROM 1 FOR 8);
            END
            N1 = SUBSTRING(CODRE FROM 1 FOR 1);
            N2 = SUBSTRING(CODRE FROM 1 FOR 2);
            N3 = SUBSTRING(CODRE FROM 1 FOR 3);
            N4 = SUBSTRING(CODRE FROM 1 FOR 4);
        END
        NOME1 = NOME_NIVEL_RECEITA(CODRE, CHAR_LENGTH(REPLACE(N1, '.', '')));
        NOME2 = NOME_NIVEL_RECEITA(CODRE, CHAR_LENGTH(REPLACE(N2, '.', '')));
        NOME3 = NOME_NIVEL_RECEITA(CODRE, CHAR_LENGTH(REPLACE(N3, '.', '')));
        NOME4 = NOME_NIVEL_RECEITA(CODRE, CHAR_LENGTH(REPLACE(N4, '.', '')));
        NOME5 = NOME_NIVEL_RECEITA(CODRE, CHAR_LENGTH(REPLACE(N5, '.', '')));
        NOME6 = NOME_NIVEL_RECEITA(CODRE, CHAR_LENGTH(REPLACE(N6, '.', '')));
        NOME7 = NULL;
        SELECT T.NOMRE FROM RECTAB T WHERE T.CODRE = :CODRE INTO :NOME7;
        SUSPEND;
    END
END^

/* Budget expense items (EXTRA 'N') with their updated appropriation (DOTAC plus the budget
   changes up to DATA_FIM) and what was committed (EMPMES), liquidated (LIQMES) and paid
   (PAGOMES) on them within the period. */
CREATE PROCEDURE DESPESA_NIVEL (DATA_INI DATE, DATA_FIM DATE)
RETURNS (
    FICHA INTEGER,
    EMPRESA INTEGER,
    DOTACAO NUMERIC(18,2),
    EMPMES NUMERIC(18,2),
    LIQMES NUMERIC(18,2),
    PAGOMES NUMERIC(18,2)
)
AS
BEGIN
    /* the budget changes up to the end and the movements of the period, summed per item */
    FOR SELECT D.FICHA, D.EMPRESA, COALESCE(D.DOTAC, 0) + COALESCE(A.VALOR, 0),
               COALESCE(E.VALOR, 0), COALESCE(L.VALOR, 0), COALESCE(P.VALOR, 0)
        FROM DESDIS D
        LEFT JOIN (SELECT FICHA, SUM(VALOR) AS VALOR FROM DESALD
                   WHERE DTLAN <= :DATA_FIM GROUP BY FICHA) A ON A.FICHA = D.FICHA
        LEFT JOIN (SELECT FICHA, SUM(VADEM) AS VALOR FROM DESPES
                   WHERE DATAE BETWEEN :DATA_INI AND :DATA_FIM GROUP BY FICHA) E
               ON E.FICHA = D.FICHA
        LEFT JOIN (SELECT C.FICHA, SUM(Q.VADEM) AS VALOR FROM VIEWLIQ Q
                   INNER JOIN DESPES C ON C.PKEMP = Q.PKEMP
                   WHERE Q.DATAE BETWEEN :DATA_INI AND :DATA_FIM GROUP BY C.FICHA) L
               ON L.FICHA = D.FICHA
        LEFT JOIN (SELECT FICHA, SUM(VAPAG) AS VALOR FROM VIEWVAPAG
                   WHERE DTPAG BETWEEN :DATA_INI AND :DATA_FIM GROUP BY FICHA) P
               ON P.FICHA = D.FICHA
        WHERE COALESCE(D.EXTRA, 'N') = 'N'
        ORDER BY D.FICHA
        INTO :FICHA, :EMPRESA, :DOTACAO, :EMPMES, :LIQMES, :PAGOMES
    DO
        SUSPEND;
END^

/* Situation of every commitment dated up to DATA: committed (VADEM, with the rows that
   change it dated up to DATA), liquidated (VALIQ) and paid (VAPAG) up to DATA. The item's
   classification and fund source come along (for carried-over payables, items of ledger
   '3211…', the fund source stored on the commitment); RESERVA is the reservation the
   commitment consumed. */
CREATE PROCEDURE CALCULA_SITUACAO (DATA DATE)
RETURNS (
    FICHA INTEGER,
    EMPRESA INTEGER,
    PKEMP INTEGER,
    NEMPG INTEGER,
    TPEM VARCHAR(2),
    DATAE DATE,
    RESERVA INTEGER,
    CATEGORIA VARCHAR(1),
    GRUPO VARCHAR(1),
    MODALIDADE VARCHAR(2),
    ELEMENTO VARCHAR(2),
    CATEC VARCHAR(20),
    FONGRUPO VARCHAR(2),
    FONCODIGO VARCHAR(2),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    VADEM NUMERIC(18,2),
    VALIQ NUMERIC(18,2),
    VAPAG NUMERIC(18,2)
)
AS
DECLARE VARIABLE MEMBRO INTEGER;
DECLARE VARIABLE VALOR_MEMBRO NUMERIC(18,2);
DECLARE VARIABLE DATA_MEMBRO DATE;
BEGIN
    FOR SELECT E.FICHA, D.EMPRESA, E.PKEMP, E.NEMPG, E.TPEM, E.DATAE, E.RESERVA,
               D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO, COALESCE(D.CATEC, E.CATEC),
               CASE WHEN D.BALCO LIKE '3211%' THEN COALESCE(E.FRG, D.FONGRUPO)
                    ELSE D.FONGRUPO END,
               CASE WHEN D.BALCO LIKE '3211%' THEN COALESCE(E.FRC, D.FONCODIGO)
                    ELSE D.FONCODIGO END,
               CASE WHEN D.BALCO LIKE '3211%' THEN COALESCE(E.VINGRUPO, D.VINGRUPO)
                    ELSE D.VINGRUPO END,
               CASE WHEN D.BALCO LIKE '3211%' THEN COALESCE(E.VINCODIGO, D.VINCODIGO)
                    ELSE D.VINCODIGO END
        FROM DESPES E
        LEFT JOIN DESDIS D ON D.FICHA = E.FICHA
        WHERE E.DATAE <= :DATA
          AND (E.PKEMPA IS NULL OR E.PKEMPA = E.PKEMP
               OR NOT EXISTS (SELECT 1 FROM DESPES O WHERE O.PKEMP = E.PKEMPA))
        ORDER BY E.FICHA, E.PKEMP
        INTO :FICHA, :EMPRESA, :PKEMP, :NEMPG, :TPEM, :DATAE, :RESERVA,
             :CATEGORIA, :GRUPO, :MODALIDADE, :ELEMENTO, :CATEC,
             :FONGRUPO, :FONCODIGO, :VINGRUPO, :VINCODIGO
    DO
    BEGIN
        VADEM = 0; VALIQ = 0; VAPAG = 0;
        FOR SELECT C.PKEMP, C.VADEM, C.DATAE FROM DESPES C
            WHERE C.PKEMP = :PKEMP OR C.PKEMPA = :PKEMP
            INTO :MEMBRO, :VALOR_MEMBRO, :DATA_MEMBRO
        DO
        BEGIN
            IF (MEMBRO = PKEMP OR DATA_MEMBRO <= DATA) THEN
                VADEM = VADEM + COALESCE(VALOR_MEMBRO, 0);
            VALIQ = VALIQ + (SELECT COALESCE(SUM(L.VADEM), 0) FROM VIEWLIQ L
                             WHERE L.PKEMP = :MEMBRO AND L.DATAE <= :DATA);
            VAPAG = VAPAG + (SELECT COALESCE(SUM(P.VAPAG), 0) FROM VIEWVAPAG P
                             WHERE P.PKEMP = :MEMBRO AND P.DTPAG <= :DATA);
        END
        SUSPEND;
    END
END^

/* Payables (restos a pagar) at DATA, one row per commitment with something left to pay:
   PROCESSADO the liquidated part not paid (VALIQ - VAPAG), NAO_PROCESSADO the committed part
   not liquidated (VADEM - VALIQ), A_PAGAR their sum (VADEM - VAPAG). MES is the month of the
   commitment. */
CREATE PROCEDURE CALCULA_APAGAR (DATA DATE)
RETURNS (
    FICHA INTEGER,
    EMPRESA INTEGER,
    PKEMP INTEGER,
    NEMPG INTEGER,
    TPEM VARCHAR(2),
    DATAE DATE,
    MES SMALLINT,
    CATEGORIA VARCHAR(1),
    GRUPO VARCHAR(1),
    MODALIDADE VARCHAR(2),
    ELEMENTO VARCHAR(2),
    CATEC VARCHAR(20),
    VINGRUPO VARCHAR(3),
    VINCODIGO VARCHAR(3),
    VADEM NUMERIC(18,2),
    VALIQ NUMERIC(18,2),
    VAPAG NUMERIC(18,2),
    PROCESSADO NUMERIC(18,2),
    NAO_PROCESSADO NUMERIC(18,2),
    A_PAGAR NUMERIC(18,2)
)
AS
BEGIN
    FOR SELECT S.FICHA, S.EMPRESA, S.PKEMP, S.NEMPG, S.TPEM, S.DATAE,
               S.CATEGORIA, S.GRUPO, S.MODALIDADE, S.ELEMENTO, S.CATEC,
               S.VINGRUPO, S.VINCODIGO, S.VADEM, S.VALIQ, S.VAPAG
        FROM CALCULA_SITUACAO(:DATA) S
        INTO :FICHA, :EMPRESA, :PKEMP, :NEMPG, :TPEM, :DATAE,
             :CATEGORIA, :GRUPO, :MODALIDADE, :ELEMENTO, :CATEC,
             :VINGRUPO, :VINCODIGO, :VADEM, :VALIQ, :VAPAG
    DO
    BEGIN
        A_PAGAR = VADEM - VAPAG;
        IF (A_PAGAR <> 0) THEN
        BEGIN
            MES = EXTRACT(MONTH FROM DATAE);
            PROCESSADO = VALIQ - VAPAG;
            NAO_PROCESSADO = VADEM - VALIQ;
            SUSPEND;
        END
    END
END^

/* Revenue collected in the period (receipts net of annulments, budget items only) whose
   revenue code's digits begin with PREFIXO ('111' for taxes, '17210102' for the FPM share). */
CREATE FUNCTION RECEITA_ARRECADADA (INICIO DATE, FIM DATE, PREFIXO VARCHAR(13))
RETURNS NUMERIC(18,2)
AS
DECLARE VARIABLE VALOR NUMERIC(18,2);
BEGIN
    SELECT COALESCE(SUM(R.VAREC), 0)
    FROM RECEIT R
    INNER JOIN RECDIS D ON D.FICHA = R.FICHA
    WHERE COALESCE(D.EXTRA, 'N') = 'N'
      AND R.DTLAN BETWEEN :INICIO AND :FIM
      AND REPLACE(D.CODRE, '.', '') LIKE :PREFIXO || '%'
    INTO :VALOR;
    RETURN VALOR;
END^

/* Budget expense of an area in the period: the items of function FUNCAO whose area marks
   (DESDIS.TIPO) contain MARCA1 or MARCA2; EMPENHADO committed (net of annulments), LIQUIDADO
   liquidated (net of annulments) within the period. */
CREATE PROCEDURE DESPESA_AREA (INICIO DATE, FIM DATE, FUNCAO VARCHAR(2),
                               MARCA1 VARCHAR(2), MARCA2 VARCHAR(2))
RETURNS (EMPENHADO NUMERIC(18,2), LIQUIDADO NUMERIC(18,2))
AS
BEGIN
    SELECT COALESCE(SUM(E.VADEM), 0)
    FROM DESPES E
    INNER JOIN DESDIS D ON D.FICHA = E.FICHA
    WHERE COALESCE(D.EXTRA, 'N') = 'N' AND D.FUNCAO = :FUNCAO
      AND (COALESCE(D.TIPO, '') CONTAINING :MARCA1
           OR (:MARCA2 IS NOT NULL AND COALESCE(D.TIPO, '') CONTAINING :MARCA2))
      AND E.DATAE BETWEEN :INICIO AND :FIM
    INTO :EMPENHADO;
    SELECT COALESCE(SUM(L.VADEM), 0)
    FROM VIEWLIQ L
    INNER JOIN DESPES E ON E.PKEMP = L.PKEMP
    INNER JOIN DESDIS D ON D.FICHA = E.FICHA
    WHERE COALESCE(D.EXTRA, 'N') = 'N' AND D.FUNCAO = :FUNCAO
      AND (COALESCE(D.TIPO, '') CONTAINING :MARCA1
           OR (:MARCA2 IS NOT NULL AND COALESCE(D.TIPO, '') CONTAINING :MARCA2))
      AND L.DATAE BETWEEN :INICIO AND :FIM
    INTO :LIQUIDADO;
    SUSPEND;
END^

/* Tax revenue and constitutional transfers collected in the period, the base of the minimum
   applications in health and education: one row per kind and a total row (ORDEM 9). */
CREATE PROCEDURE RECEITA_IMPOSTOS_MS (INICIO DATE, FIM DATE)
RETURNS (ORDEM SMALLINT, DESCRICAO VARCHAR(120), VALOR NUMERIC(18,2))
AS
DECLARE VARIABLE TOTAL NUMERIC(18,2) = 0;
BEGIN
    ORDEM = 1; DESCRICAO = 'Impostos municipais (IPTU, IRRF, ITBI, ISS)';
    VALOR = RECEITA_ARRECADADA(INICIO, FIM, '111'); TOTAL = TOTAL + VALOR; SUSPEND;
    ORDEM = 2; DESCRICAO = 'Cota-parte do FPM';
    VALOR = RECEITA_ARRECADADA(INICIO, FIM, '17210102'); TOTAL = TOTAL + VALOR; SUSPEND;
    ORDEM = 3; DESCRICAO = 'Cota-parte do ITR';
    VALOR = RECEITA_ARRECADADA(INICIO, FIM, '17210105'); TOTAL = TOTAL + VALOR; SUSPEND;
    ORDEM = 4; DESCRICAO = 'Transferências da LC 87/96';
    VALOR = RECEITA_ARRECADADA(INICIO, FIM, '172136'); TOTAL = TOTAL + VALOR; SUSPEND;
    ORDEM = 5; DESCRICAO = 'Cota-parte do ICMS';
    VALOR = RECEITA_ARRECADADA(INICIO, FIM, '17220101'); TOTAL = TOTAL + VALOR; SUSPEND;
    ORDEM = 6; DESCRICAO = 'Cota-parte do IPVA';
    VALOR = RECEITA_ARRECADADA(INICIO, FIM, '17220102'); TOTAL = TOTAL + VALOR; SUSPEND;
    ORDEM = 7; DESCRICAO = 'Cota-parte do IPI-Exportação';
    VALOR = RECEITA_ARRECADADA(INICIO, FIM, '17220104'); TOTAL = TOTAL + VALOR; SUSPEND;
    ORDEM = 9; DESCRICAO = 'Total da receita de impostos e transferências';
    VALOR = TOTAL; SUSPEND;
END^

/* Application of a minimum share of the tax revenue in one area: the revenue base (GRUPO
   '1 - RECEITAS'), the area's expense of the period (items of the function marked with one of
   the two kinds; GRUPO '2 - DESPESAS') and the application (GRUPO '3 - APLICAÇÃO': the minimum
   and what was applied). VALOR is the amount (committed, for expense), LIQUIDADA the liquidated
   expense, PERCENTUAL the liquidated expense over the revenue base (NULL without revenue). */
CREATE PROCEDURE APLICACAO_MINIMA_MS (INICIO DATE, FIM DATE, FUNCAO VARCHAR(2),
                                      TIPO1 VARCHAR(2), TIPO2 VARCHAR(2), MINIMO SMALLINT,
                                      DESCR_DESPESA VARCHAR(120), DESCR_APLICADO VARCHAR(120))
RETURNS (GRUPO VARCHAR(40), ORDEM SMALLINT, DESCRICAO VARCHAR(120),
         VALOR NUMERIC(18,2), LIQUIDADA NUMERIC(18,2), PERCENTUAL NUMERIC(9,2))
AS
DECLARE VARIABLE BASE NUMERIC(18,2) = 0;
DECLARE VARIABLE EMPENHADO NUMERIC(18,2);
DECLARE VARIABLE LIQUIDADO NUMERIC(18,2);
BEGIN
    GRUPO = '1 - RECEITAS'; LIQUIDADA = NULL; PERCENTUAL = NULL;
    FOR SELECT ORDEM, DESCRICAO, VALOR FROM RECEITA_IMPOSTOS_MS(:INICIO, :FIM)
        INTO :ORDEM, :DESCRICAO, :VALOR
    DO
    BEGIN
        IF (ORDEM = 9) THEN
            BASE = VALOR;
        SUSPEND;
    END
    EXECUTE PROCEDURE DESPESA_AREA(INICIO, FIM, FUNCAO, TIPO1, TIPO2)
        RETURNING_VALUES :EMPENHADO, :LIQUIDADO;
    GRUPO = '2 - DESPESAS'; ORDEM = 1; DESCRICAO = DESCR_DESPESA;
    VALOR = EMPENHADO; LIQUIDADA = LIQUIDADO;
    PERCENTUAL = IIF(BASE = 0, NULL, LIQUIDADO * 100 / BASE);
    SUSPEND;
    GRUPO = '3 - APLICAÇÃO'; ORDEM = 1;
    DESCRICAO = 'Mínimo a aplicar (' || MINIMO || '%)';
    VALOR = BASE * MINIMO / 100; LIQUIDADA = NULL; PERCENTUAL = MINIMO;
    SUSPEND;
    ORDEM = 2; DESCRICAO = DESCR_APLICADO;
    VALOR = EMPENHADO; LIQUIDADA = LIQUIDADO;
    PERCENTUAL = IIF(BASE = 0, NULL, LIQUIDADO * 100 / BASE);
    SUSPEND;
END^

/* Application in health (E.C. 29 / LC 141, at least 15% of the tax revenue): function 10,
   items marked 'SD'. */
CREATE PROCEDURE SAUDE_MS (INICIO DATE, FIM DATE)
RETURNS (GRUPO VARCHAR(40), ORDEM SMALLINT, DESCRICAO VARCHAR(120),
         VALOR NUMERIC(18,2), LIQUIDADA NUMERIC(18,2), PERCENTUAL NUMERIC(9,2))
AS
BEGIN
    FOR SELECT GRUPO, ORDEM, DESCRICAO, VALOR, LIQUIDADA, PERCENTUAL
        FROM APLICACAO_MINIMA_MS(:INICIO, :FIM, '10', 'SD', NULL, 15,
            'Despesas com ações e serviços públicos de saúde',
            'Aplicado em ações e serviços públicos de saúde')
        INTO :GRUPO, :ORDEM, :DESCRICAO, :VALOR, :LIQUIDADA, :PERCENTUAL
    DO
        SUSPEND;
END^

/* Application in education (art. 212 of the Constitution, at least 25% of the tax revenue):
   function 12, items marked 'EI' (early education) or 'EF' (primary education). */
CREATE PROCEDURE ENSINO_MS (INICIO DATE, FIM DATE)
RETURNS (GRUPO VARCHAR(40), ORDEM SMALLINT, DESCRICAO VARCHAR(120),
         VALOR NUMERIC(18,2), LIQUIDADA NUMERIC(18,2), PERCENTUAL NUMERIC(9,2))
AS
BEGIN
    FOR SELECT GRUPO, ORDEM, DESCRICAO, VALOR, LIQUIDADA, PERCENTUAL
        FROM APLICACAO_MINIMA_MS(:INICIO, :FIM, '12', 'EI', 'EF', 25,
            'Despesas com manutenção e desenvolvimento do ensino',
            'Aplicado na manutenção e desenvolvimento do ensino')
        INTO :GRUPO, :ORDEM, :DESCRICAO, :VALOR, :LIQUIDADA, :PERCENTUAL
    DO
        SUSPEND;
END^

/* Application of the FUNDEB (Law 11.494, at least 60% on teachers' pay): the FUNDEB
   transfers received in the period (revenue codes 1724…; GRUPO '1 - RECEITAS'), the expense
   of items of function 12 marked 'FM' (GRUPO '2 - DESPESAS') and the application (GRUPO
   '3 - APLICAÇÃO'), with the columns of SAUDE_MS. */
CREATE PROCEDURE FUNDEF_MS (INICIO DATE, FIM DATE)
RETURNS (GRUPO VARCHAR(40), ORDEM SMALLINT, DESCRICAO VARCHAR(120),
         VALOR NUMERIC(18,2), LIQUIDADA NUMERIC(18,2), PERCENTUAL NUMERIC(9,2))
AS
DECLARE VARIABLE BASE NUMERIC(18,2);
DECLARE VARIABLE EMPENHADO NUMERIC(18,2);
DECLARE VARIABLE LIQUIDADO NUMERIC(18,2);
BEGIN
    BASE = RECEITA_ARRECADADA(INICIO, FIM, '1724');
    GRUPO = '1 - RECEITAS'; ORDEM = 1; DESCRICAO = 'Transferências do FUNDEB';
    VALOR = BASE; LIQUIDADA = NULL; PERCENTUAL = NULL;
    SUSPEND;
    EXECUTE PROCEDURE DESPESA_AREA(INICIO, FIM, '12', 'FM', NULL)
        RETURNING_VALUES :EMPENHADO, :LIQUIDADO;
    GRUPO = '2 - DESPESAS'; ORDEM = 1;
    DESCRICAO = 'Remuneração dos profissionais do magistério';
    VALOR = EMPENHADO; LIQUIDADA = LIQUIDADO;
    PERCENTUAL = IIF(BASE = 0, NULL, LIQUIDADO * 100 / BASE);
    SUSPEND;
    GRUPO = '3 - APLICAÇÃO'; ORDEM = 1; DESCRICAO = 'Mínimo a aplicar (60%)';
    VALOR = BASE * 60 / 100; LIQUIDADA = NULL; PERCENTUAL = 60;
    SUSPEND;
    ORDEM = 2; DESCRICAO = 'Aplicado na remuneração do magistério';
    VALOR = EMPENHADO; LIQUIDADA = LIQUIDADO;
    PERCENTUAL = IIF(BASE = 0, NULL, LIQUIDADO * 100 / BASE);
    SUSPEND;
END^

SET TERM ; ^
