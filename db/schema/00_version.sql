/* Schema number of the suite's database; the module refuses databases below 7350. */
CREATE TABLE VERSAO (
    NROSCRIPT INTEGER NOT NULL
);
INSERT INTO VERSAO (NROSCRIPT) VALUES (7350);
