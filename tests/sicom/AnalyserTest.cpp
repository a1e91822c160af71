// The pre-generation analyser: each section's findings on small hand-made data (rows that must
// be reported beside rows of another entity, another month or in order that must not), the
// report's layout, the unit-of-measure fill and the analyser's stop on the command line.

#include "CliRunner.h"
#include "PreCheckTestSupport.h"
#include "TestDatabase.h"

#include "data/Sql.h"
#include "sicom/Analyser.h"
#include "sicom/AnalyserMessages.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Two entities, each with a diary entry (a month was closed), two expense lines of works
// (element 51) and one of services, with their budget lines; a carried-over payables line; a
// bank account each; a revenue item of the executive.
const char *const BaseSql = R"SQL(
INSERT INTO CADCLI (MEXER, COD_MUNIC, CONTATCE, EST, CLNT1)
VALUES (2015, 34, 'N', 'MS', 'PREFEITURA MUNICIPAL DE TESTE');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA MUNICIPAL', 1);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CAMARA MUNICIPAL', 2);
INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, IE) VALUES (1, 1, '01.01.2015', 0);
INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, IE) VALUES (2, 2, '01.01.2015', 0);

INSERT INTO DESDIS (FICHA, EMPRESA, ELEMENTO, CODLO, BALCO, FONINDUSO, FONGRUPO, FONCODIGO)
VALUES (10, 1, '51', '0201001', '331905100', '0', '1', '00');
INSERT INTO DESDIS (FICHA, EMPRESA, ELEMENTO, CODLO, BALCO, FONINDUSO, FONGRUPO, FONCODIGO)
VALUES (11, 1, '39', '0201001', '331903900', '0', '1', '00');
INSERT INTO DESDIS (FICHA, EMPRESA, ELEMENTO, CODLO, BALCO, FONINDUSO, FONGRUPO, FONCODIGO)
VALUES (20, 2, '51', '0101001', '331905100', '0', '1', '00');
INSERT INTO DESDIS (FICHA, EMPRESA, ELEMENTO, CODLO, BALCO) VALUES (30, 1, '39', '0201001', '321110000');
INSERT INTO DESORC (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (10, 1, '0', '1', '00');
INSERT INTO DESORC (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (11, 1, '0', '1', '00');
INSERT INTO DESORC (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (20, 2, '0', '1', '00');

INSERT INTO DESCON (CONTA, EMPRESA, NOME, CLASSPI) VALUES ('B1', 1, 'BANCO DA PREFEITURA', '1');
INSERT INTO DESCON (CONTA, EMPRESA, NOME, CLASSPI) VALUES ('B2', 2, 'BANCO DA CAMARA', '1');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (1, 1, '1112020000');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE) VALUES (2, 2, '1112020000');
)SQL";

// The lines of one section of the report; empty when the section found nothing.
QStringList sectionLines(const Analyser::Report &report, const QString &header)
{
    // The first section whose header equals the text wins. Headers are compared to AnalyserMsg
    // text, so tests do not depend on a section's position.
    for (const Analyser::Section &section : report.sections)
        if (section.header == header)
            return section.lines;
    return {};
}

// Headers in report order; tests use them both to see whether a section appears and to check the
// order sections come in.
QStringList headers(const Analyser::Report &report)
{
    QStringList list;
    for (const Analyser::Section &section : report.sections)
        list << section.header;
    return list;
}

// Each test builds a fresh database from BaseSql plus its own rows, then analyses one entity and
// month.
class AnalyserTest : public ::testing::Test
{
protected:
    // The test's SQL runs after BaseSql, so it can add base rows or DELETE them, as the closing
    // tests do with CONDIA_TCE. A second call replaces the previous database.
    void build(const QString &sql) { db = std::make_unique<TestDatabase>(QLatin1String(BaseSql) + sql); }
    // The defaults are entity 1 and month 3, March of the fixtures' 2015 data. Default Options
    // report the supplier-document and contract-supplier sections, as SupplierDocuments and
    // Contracts show by switching them off.
    Analyser::Report analyse(qint64 entidade = 1, int mes = 3, Analyser::Options options = {})
    {
        return Analyser::ANALISAR(db->connection(), entidade, mes, options);
    }

    // Created by build; every test calls build before analyse.
    std::unique_ptr<TestDatabase> db;
};

} // namespace

// The base data and a month whose movements agree: nothing is reported.
TEST_F(AnalyserTest, ACleanMonthHasNoFinding)
{
    // Each kind of movement agrees. Supplier 7's CNPJ passes. Work 5 is complete and its CODLO
    // equals ficha 10's. Contract C1's dates are in order and it was published in 2015. Order 1
    // has a history. The payment of 100 on 02.03 meets debits of 100, and the revenue of 50 on
    // 03.03 meets a credit of 50.
    build(QStringLiteral(R"SQL(
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (7, 'CONSTRUTORA', '11.222.333/0001-81', '01');
INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, ANO, DESCRICAO, UNIDADE, QUANT, LAT_INICIAL, LONG_INICIAL,
                     LOCALIZACAO, EMPRESA, SITUACAO, CODLO)
VALUES (1, 5, 2015, 'PRACA', 'M2', 100, '20271234', '54123456', 'CENTRO', 1, '1', '0201001');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL)
VALUES ('C1', 1, 7, '01.01.2015', '31.12.2015', '05.01.2015');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, CODOBRA, CONTRATO, SUBEM,
                    VAPAG, DTPAG)
VALUES (1, 15, 10, '02.03.2015', 'OR', 100, 7, 5, 'C1', 0, 100, '02.03.2015');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, PRODU, DTPAG) VALUES (1, 1, 1, 'PAGAMENTO', '02.03.2015');
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, EMPRESA, DTLAN, VALOR) VALUES (1, 1, 1, '02.03.2015', 100);
INSERT INTO ORDCAI (CONTA, DTLAN, DEBIT, ORDPG) VALUES ('B1', '02.03.2015', 100, 1);
INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (1, 1, 50, '03.03.2015');
INSERT INTO ORDCAI (CONTA, DTLAN, CREDI) VALUES ('B1', '03.03.2015', 50);
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('UN', 'UNIDADE', '01');
)SQL"));
    const Analyser::Report report = analyse();
    // The report's text is printed on failure to show which section fired.
    EXPECT_FALSE(report.found()) << report.text().toStdString();
    EXPECT_TRUE(report.text().isEmpty());
}

// Each finding adds its section: a line with one blank, the header, a line with one blank, the
// lines and a line with one blank; the sections keep their fixed order.
TEST_F(AnalyserTest, ReportLayoutAndSectionOrder)
{
    // Three findings at once: supplier 7's document "123", a works commitment (ficha 10, element
    // 51) with no CODOBRA, and no diary entry left for entity 1.
    build(QStringLiteral(R"SQL(
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (7, 'CONSTRUTORA', '123', '01');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF)
VALUES (1, 15, 10, '02.03.2015', 'OR', 100, 7);
DELETE FROM CONDIA_TCE WHERE UG = 1;
)SQL"));
    const Analyser::Report report = analyse();
    ASSERT_TRUE(report.found());
    // These are sections 1, 2 and 14 in the numbering used by the tests below.
    EXPECT_EQ(headers(report),
              QStringList({AnalyserMsg::headerCpfCnpj(), AnalyserMsg::headerObrasEmpenho(),
                           AnalyserMsg::headerFechamento()}));
    // The blank line is a single space, not an empty string.
    const QString blank = QStringLiteral(" ");
    // Each section adds a blank, the header, a blank, its lines and a blank, so two blanks stand
    // between one section's last line and the next header.
    EXPECT_EQ(report.textLines(),
              QStringList({blank, AnalyserMsg::headerCpfCnpj(), blank,
                           QStringLiteral("Fornecedor: 000007 - CONSTRUTORA com o CNPJ inválido"),
                           blank, blank, AnalyserMsg::headerObrasEmpenho(), blank,
                           QStringLiteral("Empenho: 000015/OR com o campo \"Obra\" não informado"),
                           blank, blank, AnalyserMsg::headerFechamento(), blank,
                           QStringLiteral("Atenção! Não foi realizado nenhum fechamento mensal "
                                          "nesta Entidade. Acione em Contas > Diário / Razão"),
                           blank}));
    // text() ends every line with a newline, the final blank line included.
    EXPECT_TRUE(report.text().endsWith(QStringLiteral("Razão\n \n")));
}

// Section 1: the document by supplier type, only suppliers of the entity's commitments of the
// month, and only when the option is ticked.
TEST_F(AnalyserTest, SupplierDocuments)
{
    // Only suppliers of entity 1's March commitments count. Supplier 8's commitment is dated 28
    // February and supplier 9's is on the chamber's ficha 20, so both stay out although their
    // document "1" fails. Type '01' is checked as a CNPJ and '02' as a CPF, so a CNPJ on type 02
    // fails, as does an empty document. Type 03 accepts a valid CPF but reports a NULL document as
    // CPF/CNPJ. Supplier 2 differs from supplier 1 only in the last check digit.
    build(QStringLiteral(R"SQL(
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (1, 'EMPRESA VALIDA', '11.222.333/0001-81', '01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (2, 'EMPRESA INVALIDA', '11.222.333/0001-82', '01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (3, 'PESSOA COM CNPJ', '11222333000181', '02');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (4, 'PESSOA VALIDA', '529.982.247-25', '02');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (5, 'OUTRO TIPO VALIDO', '52998224725', '03');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (6, 'OUTRO TIPO SEM DOCUMENTO', NULL, '03');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (8, 'INVALIDO DE FEVEREIRO', '1', '01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (9, 'INVALIDO DA CAMARA', '1', '01');
INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (123456, 'PESSOA SEM CPF', '', '02');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, CODOBRA) VALUES (1, 1, 11, '02.03.2015', 'OR', 1, 1, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (2, 2, 11, '03.03.2015', 'OR', 1, 2);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (3, 3, 11, '04.03.2015', 'OR', 1, 3);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (4, 4, 11, '05.03.2015', 'OR', 1, 4);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (5, 5, 11, '06.03.2015', 'OR', 1, 5);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (6, 6, 11, '09.03.2015', 'OR', 1, 6);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (7, 7, 11, '28.02.2015', 'OR', 1, 8);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (8, 8, 20, '10.03.2015', 'OR', 1, 9);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (9, 9, 11, '11.03.2015', 'OR', 1, 123456);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF) VALUES (10, 10, 11, '12.03.2015', 'OR', 5, 2);
)SQL"));
    // Supplier 2 has two March commitments yet gives one line. Codes are padded to six digits, so
    // 2 reads 000002, while 123456 already fills all six.
    EXPECT_EQ(sectionLines(analyse(), AnalyserMsg::headerCpfCnpj()),
              QStringList({
                  QStringLiteral("Fornecedor: 000002 - EMPRESA INVALIDA com o CNPJ inválido"),
                  QStringLiteral("Fornecedor: 000003 - PESSOA COM CNPJ com o CPF inválido"),
                  QStringLiteral(
                      "Fornecedor: 000006 - OUTRO TIPO SEM DOCUMENTO com o CPF/CNPJ inválido"),
                  QStringLiteral("Fornecedor: 123456 - PESSOA SEM CPF com o CPF inválido"),
              }));
    // Turning the option off removes the whole section, header included.
    Analyser::Options off;
    off.validarCnpjCpf = false;
    EXPECT_FALSE(headers(analyse(1, 3, off)).contains(AnalyserMsg::headerCpfCnpj()));
}

// Sections 2 and 4: commitments of works (element 51) of the month without a work, and those
// whose work is executed by another unit than the expense line's.
TEST_F(AnalyserTest, CommitmentsOfWorks)
{
    // CODOBRA is matched to CADOBRA.NUMERO: 5 finds the work at 0201001, which is ficha 10's unit,
    // and 6 finds the one at 0202001, which differs. Commitment 15 has two March rows, the second
    // of -4, and gives one line. Ficha 11 (element 39), February, the chamber's ficha 20 and March
    // 2014 stay out.
    build(QStringLiteral(R"SQL(
INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO) VALUES (1, 5, 2015, 1, '0201001');
INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO) VALUES (2, 6, 2015, 1, '0202001');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODOBRA) VALUES (1, 15, 10, '02.03.2015', 'OR', 10, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODOBRA) VALUES (2, 15, 10, '20.03.2015', 'OR', -4, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODOBRA) VALUES (3, 16, 10, '03.03.2015', 'GL', 10, 5);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODOBRA) VALUES (4, 1234567, 10, '04.03.2015', 'ES', 10, 6);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODOBRA) VALUES (5, 18, 11, '05.03.2015', 'OR', 10, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODOBRA) VALUES (6, 19, 10, '27.02.2015', 'OR', 10, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODOBRA) VALUES (7, 20, 20, '06.03.2015', 'OR', 10, NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODOBRA) VALUES (8, 21, 10, '06.03.2014', 'OR', 10, NULL);
)SQL"));
    const Analyser::Report report = analyse();
    // Commitment numbers are padded to six digits, so 15 reads 000015, while 1234567 keeps its
    // seven; the type follows the slash.
    EXPECT_EQ(sectionLines(report, AnalyserMsg::headerObrasEmpenho()),
              QStringList({QStringLiteral("Empenho: 000015/OR com o campo \"Obra\" não informado")}));
    EXPECT_EQ(sectionLines(report, AnalyserMsg::headerUnidadeObra()),
              QStringList({QStringLiteral(
                  "Empenho: 1234567/ES - Unid.Executora da Obra (0202001) diferente da "
                  "Unid.Executora do Empenho (0201001)")}));
}

// Section 3: reinforcements of the month with an amount, listed after the two fixed lines.
TEST_F(AnalyserTest, ReinforcementCommitments)
{
    // An amount of 0, February, REFORCO 'N' and the chamber's ficha 20 stay out, while a negative
    // ES amount is kept.
    build(QStringLiteral(R"SQL(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, REFORCO) VALUES (1, 30, 11, '10.03.2015', 'OR', 1234.5, 'S');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, REFORCO) VALUES (2, 31, 11, '12.03.2015', 'ES', -20, 'S');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, REFORCO) VALUES (3, 32, 11, '12.03.2015', 'OR', 0, 'S');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, REFORCO) VALUES (4, 33, 11, '12.02.2015', 'OR', 10, 'S');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, REFORCO) VALUES (5, 34, 11, '12.03.2015', 'OR', 10, 'N');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, REFORCO) VALUES (6, 35, 20, '12.03.2015', 'OR', 10, 'S');
)SQL"));
    // The two fixed lines come before the commitments. Amounts print with a dot for thousands and
    // a comma for decimals, so 1234.5 reads 1.234,50.
    EXPECT_EQ(sectionLines(analyse(), AnalyserMsg::headerReforco()),
              QStringList({AnalyserMsg::reforcoAviso(), AnalyserMsg::reforcoSolucao(),
                           QStringLiteral("Empenho: 000030/OR   Data: 10/03/2015   Ficha: 11   "
                                          "Valor: 1.234,50"),
                           QStringLiteral("Empenho: 000031/ES   Data: 12/03/2015   Ficha: 11   "
                                          "Valor: -20,00")}));
}

// Section 5: every empty field of the entity's works in the fixed order; coordinates need the
// eight digits of GGMMSSSS whatever signs they are written with.
TEST_F(AnalyserTest, WorksRegister)
{
    // Work 1 passes with a latitude of 20°27'12.34", which has eight digits once the symbols are
    // ignored. Work 2, from 2014, is still checked and lacks every field. Work 3's CODLO '02'
    // counts as not informed and its quantity 0 is not reported; its latitude has six digits and
    // its longitude seven. Work 4 belongs to the chamber. The doubled quote is SQL's escape for
    // one quote.
    build(QStringLiteral(R"SQL(
INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, ANO, DESCRICAO, UNIDADE, QUANT, LAT_INICIAL, LONG_INICIAL,
                     LOCALIZACAO, EMPRESA, SITUACAO, CODLO)
VALUES (1, 5, 2015, 'PRACA', 'M2', 100, '20°27''12.34"', '54123456', 'CENTRO', 1, '1', '0201001');
INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, ANO, EMPRESA) VALUES (2, 6, 2014, 1);
INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, ANO, DESCRICAO, UNIDADE, QUANT, LAT_INICIAL, LONG_INICIAL,
                     LOCALIZACAO, EMPRESA, SITUACAO, CODLO)
VALUES (3, 7, 2015, 'ESCOLA', 'M2', 0, '20°27''12"', '54-12-345', 'BAIRRO', 1, '2', '02');
INSERT INTO CADOBRA (SEQUENCIAL, NUMERO, ANO, EMPRESA) VALUES (4, 8, 2015, 2);
)SQL"));
    const auto missing = [](const char *obra, const char *campo) {
        return QStringLiteral("Obra: %1 com o campo \"%2\" não informado")
            .arg(QLatin1String(obra), QString::fromUtf8(campo));
    };
    const auto invalid = [](const char *campo) {
        return QStringLiteral("Obra: 000003/2015 com o campo \"%1\" inválido, efetue a correção "
                              "de acordo com o Layout do SICOM GGMMSSSS(Campo Numérico - GG: "
                              "Graus, MM: Minutos, SSSS: Segundos)")
            .arg(QLatin1String(campo));
    };
    // Works are named by SEQUENCIAL padded to six digits plus ANO, so the work with NUMERO 6 reads
    // 000002/2014. The fields come in the fixed order from Situação to Quantidade.
    EXPECT_EQ(sectionLines(analyse(), AnalyserMsg::headerCadastroObras()),
              QStringList({missing("000002/2014", "Situação"),
                           missing("000002/2014", "Unidade Executora"),
                           missing("000002/2014", "Descrição da Obra"),
                           missing("000002/2014", "Localização da Obra"),
                           missing("000002/2014", "Latitude Inicial"),
                           missing("000002/2014", "Longitude Inicial"),
                           missing("000002/2014", "Unidade de Medida"),
                           missing("000002/2014", "Quantidade"),
                           missing("000003/2015", "Unidade Executora"),
                           invalid("Latitude Inicial"), invalid("Longitude Inicial")}));
}

TEST(AnalyserRules, CoordinatesNeedEightDigits)
{
    // Only the digits count. "20°27'12.34\"" and "-20.271234" have eight and pass, and "202712345"
    // has nine and passes; "20°27'12\"" and "S 20 27 12" have six and "2027123" has seven, so they
    // fail.
    const QList<std::pair<const char *, bool>> cases{
        {"20271234", true},         {"20°27'12.34\"", true}, {"-20.271234", true},
        {"202712345", true},        {"20°27'12\"", false},   {"2027123", false},
        {"S 20 27 12", false},
    };
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(Analyser::coordenadaValida(QString::fromUtf8(text)), valid) << text;
}

// Sections 6, 7 and 8: the contract's supplier (option), inverted validity and a publication in
// a later year for contracts used in the month.
TEST_F(AnalyserTest, Contracts)
{
    // C1 is used in March by commitment 40, with its own supplier 7, and by 41, with supplier 9.
    // C2 starts after it ends, is published in 2016 and is used by 42. C3 has the same faults but
    // belongs to the chamber, and C4, published in 2016, is used only in February, so neither is
    // reported.
    build(QStringLiteral(R"SQL(
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL)
VALUES ('C1', 1, 7, '01.01.2015', '31.12.2015', '05.01.2015');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL)
VALUES ('C2', 1, 8, '01.06.2015', '01.01.2015', '10.01.2016');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL)
VALUES ('C3', 2, 8, '01.06.2015', '01.01.2015', '10.01.2016');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, VIGENI, VIGENF, DTPUBL)
VALUES ('C4', 1, 8, '01.01.2015', '31.12.2015', '10.01.2016');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, CONTRATO) VALUES (1, 40, 11, '02.03.2015', 'OR', 1, 7, 'C1');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, CONTRATO) VALUES (2, 41, 11, '03.03.2015', 'OR', 1, 9, 'C1');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, CONTRATO) VALUES (3, 42, 11, '04.03.2015', 'OR', 1, 8, 'C2');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, CONTRATO) VALUES (4, 43, 11, '04.02.2015', 'OR', 1, 8, 'C4');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, CONTRATO) VALUES (5, 44, 20, '04.03.2015', 'OR', 1, 5, 'C3');
)SQL"));
    const Analyser::Report report = analyse();
    // This section names the commitment unpadded, "41", unlike the six-digit numbers of other
    // sections.
    EXPECT_EQ(sectionLines(report, AnalyserMsg::headerFornecedorContrato()),
              QStringList({QStringLiteral("Empenho: 41 - Contrato: C1 fornecedor do empenho (9) "
                                          "diferente do fornecedor do contrato (7).")}));
    EXPECT_EQ(sectionLines(report, AnalyserMsg::headerVigencia()),
              QStringList({QStringLiteral(
                  "Contrato: C2 com a Data Inicial maior que a Data Final da Vigência.")}));
    EXPECT_EQ(sectionLines(report, AnalyserMsg::headerPublicacao()),
              QStringList({QStringLiteral("Contrato: C2 com a Data de Publicação (10/01/2016) "
                                          "maior que o exercício atual.")}));
    Analyser::Options off;
    off.validarFornecedorContrato = false;
    EXPECT_FALSE(headers(analyse(1, 3, off)).contains(AnalyserMsg::headerFornecedorContrato()));
}

// Sections 9 and 10: orders of the month without history that paid the entity's commitments
// (by instalment or allocation); carried-over commitments with a short classification of origin.
TEST_F(AnalyserTest, PaymentOrdersAndCarriedOverCommitments)
{
    // Orders are found through SUBORD or, for order 4, only through RATEIO_PAGAMENTO. A history of
    // blanks counts as empty, just like NULL. Order 2 has text, order 3 was paid in February and
    // order 5 belongs to the chamber. Commitment 60, from 2013, has full-length codes. Commitment
    // 61 has a unit code of four characters once trimmed, a function code one character shorter
    // than 60's and no economic category.
    build(QStringLiteral(R"SQL(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (1, 50, 11, '02.03.2015', 'OR', 10);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (2, 51, 20, '02.03.2015', 'OR', 10);
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, PRODU, DTPAG) VALUES (1, 501, 1, '   ', '05.03.2015');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, PRODU, DTPAG) VALUES (2, 502, 1, 'PAGAMENTO', '05.03.2015');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, PRODU, DTPAG) VALUES (3, 503, 1, NULL, '05.02.2015');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, PRODU, DTPAG) VALUES (4, 504, 1, NULL, '06.03.2015');
INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, PRODU, DTPAG) VALUES (5, 505, 2, NULL, '06.03.2015');
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (1, 1, 1);
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (2, 1, 2);
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (3, 1, 3);
INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, EMPRESA, VALOR) VALUES (4, 1, 4, 1, 1);
INSERT INTO SUBORD (ORDPG, PKEMP, NUMSUB) VALUES (5, 2, 1);

INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ANO_RESTO, CODLO_ANT, CFPRO_ANT, CATEC_ANT)
VALUES (10, 60, 30, '31.12.2013', 'OR', 10, '2013', '020100', '041220001200100000000', '339039000000');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ANO_RESTO, CODLO_ANT, CFPRO_ANT, CATEC_ANT)
VALUES (11, 61, 30, '31.12.2014', 'OR', 10, '2014', ' 0201 ', '04122000120010000000', NULL);
)SQL"));
    const Analyser::Report report = analyse();
    // Orders are named by ORDPGSEQ (501 and 504), not by ORDPG.
    EXPECT_EQ(sectionLines(report, AnalyserMsg::headerHistoricoOp()),
              QStringList({QStringLiteral("Ordem de Pagamento: 501 com o campo Histórico vazio."),
                           QStringLiteral("Ordem de Pagamento: 504 com o campo Histórico vazio.")}));
    // Each bad field gets its own line, named as NEMPG/ANO_RESTO, and the correction text follows
    // the lines instead of preceding them.
    EXPECT_EQ(sectionLines(report, AnalyserMsg::headerRestos()),
              QStringList({QStringLiteral("Empenho: 61/2014 com Unidade Executora inválida."),
                           QStringLiteral("Empenho: 61/2014 com Funcional inválida."),
                           QStringLiteral("Empenho: 61/2014 com Categoria Econômica inválida."),
                           AnalyserMsg::restoCorrecao()}));
}

// Section 11: each date's bank debits, credits and transfers against payments, revenue and
// returned advances; 1 January is never reported.
TEST_F(AnalyserTest, DailyCashReconciliation)
{
    // Per date for entity 1 in March: 02.03 pays 100 against debits of 60 and 40; 03.03 has
    // revenue and a credit of 50.25; 04.03 has an instalment paid 70 against a debit of 80;
    // transfer 1 on 05.03 has both sides; transfer 2 on 06.03 has only a debit; 09.03 has a DA
    // return of -40 against a credit of 40; 10.03 has revenue of 25 with no credit; 11.03 has an
    // instalment paid 15 with no debit. The 999 movements belong to the chamber's bank and revenue
    // item, and 12.02 falls in February.
    build(QStringLiteral(R"SQL(
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, SUBEM, VAPAG, DTPAG)
VALUES (1, 70, 11, '02.03.2015', 'OR', 100, 0, 100, '02.03.2015');
INSERT INTO ORDCAI (CONTA, DTLAN, DEBIT) VALUES ('B1', '02.03.2015', 60);
INSERT INTO ORDCAI (CONTA, DTLAN, DEBIT) VALUES ('B1', '02.03.2015', 40);
INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (1, 1, 50.25, '03.03.2015');
INSERT INTO ORDCAI (CONTA, DTLAN, CREDI) VALUES ('B1', '03.03.2015', 50.25);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, SUBEM) VALUES (2, 71, 11, '02.03.2015', 'OR', 300, 1);
INSERT INTO DESSUB (PKEMP, NUMSUB, VADEM, VAPAG, DTPAG) VALUES (2, 1, 100, 70, '04.03.2015');
INSERT INTO ORDCAI (CONTA, DTLAN, DEBIT) VALUES ('B1', '04.03.2015', 80);
INSERT INTO ORDCAI (CONTA, DTLAN, DEBIT, NTRANSF) VALUES ('B1', '05.03.2015', 30, 1);
INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, NTRANSF) VALUES ('B1', '05.03.2015', 30, 1);
INSERT INTO ORDCAI (CONTA, DTLAN, DEBIT, NTRANSF) VALUES ('B1', '06.03.2015', 30, 2);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, SUBEM, VAPAG, DTPAG)
VALUES (3, 72, 11, '09.03.2015', 'DA', -40, 0, -40, '09.03.2015');
INSERT INTO ORDCAI (CONTA, DTLAN, CREDI) VALUES ('B1', '09.03.2015', 40);
INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (2, 1, 25, '10.03.2015');
INSERT INTO DESSUB (PKEMP, NUMSUB, VADEM, VAPAG, DTPAG) VALUES (2, 2, 100, 15, '11.03.2015');
INSERT INTO ORDCAI (CONTA, DTLAN, DEBIT) VALUES ('B2', '12.03.2015', 999);
INSERT INTO RECEIT (NLANC, FICHA, VAREC, DTLAN) VALUES (3, 2, 999, '13.03.2015');
INSERT INTO ORDCAI (CONTA, DTLAN, DEBIT) VALUES ('B1', '12.02.2015', 5);

INSERT INTO ORDCAI (CONTA, DTLAN, CREDI) VALUES ('B1', '01.01.2015', 1000);
INSERT INTO ORDCAI (CONTA, DTLAN, CREDI) VALUES ('B1', '02.01.2015', 1000);
)SQL"));
    const auto line = [](const char *date) {
        return AnalyserMsg::saldoContaCorrente(QLatin1String(date));
    };
    // Only the four unbalanced dates are listed, in date order.
    EXPECT_EQ(sectionLines(analyse(), AnalyserMsg::headerSaldoContas()),
              QStringList({line("04/03/2015"), line("06/03/2015"), line("10/03/2015"),
                           line("11/03/2015")}));
    EXPECT_EQ(line("04/03/2015"),
              QStringLiteral("Erro de Saldo de Conta Corrente na Data: \"04/03/2015\". Entre no "
                             "Contas > Relatórios > Boletim de Caixa > e faça uma Analise de "
                             "Inconsistências do periodo gerado."));
    // In January the unmatched credit of 1000 on 01.01 is ignored, while the same credit on 02.01
    // is listed.
    EXPECT_EQ(sectionLines(analyse(1, 1), AnalyserMsg::headerSaldoContas()),
              QStringList({line("02/01/2015")}));
    // Nothing is listed for the chamber in February, so entity 1's February debit of 5 on B1 is
    // not counted for it.
    EXPECT_TRUE(sectionLines(analyse(2, 2), AnalyserMsg::headerSaldoContas()).isEmpty());
}

// Section 12: units without a court code get it from their description or abbreviation; those
// that match no rule stay empty and are listed.
TEST_F(AnalyserTest, UnitsOfMeasureAreFilledThenListed)
{
    // Codes that are NULL or empty are filled, and a code already set, such as L's 07, is kept.
    // The abbreviation wins over the description: M with "Mês" gets 11, while MES gets 53. Caixa
    // and Pacote match no rule.
    build(QStringLiteral(R"SQL(
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('MT', 'Metro', NULL);
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('M', 'Mês', NULL);
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('MES', 'Mês', '');
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('CX', 'Caixa', NULL);
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('PCT', 'Pacote', '');
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('KG', 'QUILOGRAMA', NULL);
INSERT INTO CADUNIMEDIDA (SIGLA, DESCRICAO, TCEMT_COD) VALUES ('L', 'LITRO', '07');
)SQL"));
    // After the two fixed lines, only the units still without a code are listed, so the filled
    // ones drop out.
    EXPECT_EQ(sectionLines(analyse(), AnalyserMsg::headerUnidadeMedida()),
              QStringList({AnalyserMsg::unidadeMedidaAviso(), AnalyserMsg::unidadeMedidaCorrecao(),
                           QStringLiteral("Unidade de Medida: CX - Caixa"),
                           QStringLiteral("Unidade de Medida: PCT - Pacote")}));
    // The analysis writes the codes it finds back to CADUNIMEDIDA; this query reads them back
    // ordered by SIGLA.
    const ResultSet codes = Sql::select(
        db->connection(), QStringLiteral("SELECT SIGLA, TCEMT_COD FROM CADUNIMEDIDA ORDER BY SIGLA"));
    QStringList stored;
    for (int i = 0; i < codes.size(); ++i)
        stored << codes.text(i, QStringLiteral("SIGLA")).trimmed() + QLatin1Char('=') +
                      codes.text(i, QStringLiteral("TCEMT_COD")).trimmed();
    EXPECT_EQ(stored, QStringList({"CX=", "KG=21", "L=07", "M=11", "MES=53", "MT=11", "PCT="}));
}

// Matching ignores case and surrounding blanks and handles accents, and either side alone can
// decide: "x" with "cm³" gets a code, and so does "Dólar" with an empty abbreviation. No match
// gives an empty string.
TEST(AnalyserRules, UnitOfMeasureMapping)
{
    struct Case
    {
        const char *descricao;
        const char *sigla;
        const char *codigo;
    };
    const QList<Case> cases{
        {"Metro", "m", "11"},         {"Mês", "mes", "53"},       {"Mês", "m", "11"},
        {"Caixa", "cx", ""},          {"UNIDADE", "UND", "01"},   {"Peça", "UN", "01"},
        {"Metro quadrado", "m²", "12"}, {"", "M³", "13"},         {"Centímetro Cúbico", "x", "15"},
        {"x", "cm³", "15"},           {"Tonelada", "TON", "23"},  {"x", "t/km", "24"},
        {"Quilometro Quadrado", "", "33"}, {"x", "R$", "61"},     {"Dólar", "", "62"},
        {"  grupo  ", " ", "99"},     {"Porcentagem", "", "04"},  {"x", "%", "04"},
        {"Semana", "sem", "52"},      {"x", "s", "52"},           {"Ano", "", "54"},
        {"Dia", "", "51"},            {"Hora", "hr", "41"},       {"x", "min", "42"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Analyser::codigoUnidadeMedida(QString::fromUtf8(c.descricao),
                                                QString::fromUtf8(c.sigla)),
                  QString::fromUtf8(c.codigo))
            << c.descricao << " / " << c.sigla;
}

// Section 13: budget lines whose fund source differs from their expense line, or that have none.
TEST_F(AnalyserTest, FundSourceOfTheBudgetLines)
{
    // The printed source joins the budget line's FONINDUSO, FONGRUPO and FONCODIGO, so ficha 12's
    // 0, 1 and 00 read 0100 against its expense line's 0101. Ficha 13 has no expense line. Ficha
    // 14 has no source on either side and is not listed. Ficha 15's expense line belongs to the
    // chamber, so it is listed as 0101. Ficha 21 is the chamber's own.
    build(QStringLiteral(R"SQL(
INSERT INTO DESDIS (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (12, 1, '0', '1', '01');
INSERT INTO DESORC (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (12, 1, '0', '1', '00');
INSERT INTO DESORC (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (13, 1, '0', '2', '14');
INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (14, 1);
INSERT INTO DESORC (FICHA, EMPRESA) VALUES (14, 1);
INSERT INTO DESDIS (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (15, 2, '0', '1', '01');
INSERT INTO DESORC (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (15, 1, '0', '1', '01');
INSERT INTO DESDIS (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (21, 2, '0', '1', '01');
INSERT INTO DESORC (FICHA, EMPRESA, FONINDUSO, FONGRUPO, FONCODIGO) VALUES (21, 2, '0', '1', '00');
)SQL"));
    EXPECT_EQ(sectionLines(analyse(), AnalyserMsg::headerFonteRecurso()),
              QStringList({AnalyserMsg::fonteAviso(), AnalyserMsg::fonteCorrecao(),
                           QStringLiteral("Ficha: 12 - 0100"), QStringLiteral("Ficha: 13 - 0214"),
                           QStringLiteral("Ficha: 15 - 0101")}));
}

// Section 14: an entity without any diary entry always stops the run, whatever the month.
TEST_F(AnalyserTest, EntityWithoutDiaryEntries)
{
    // Entity 2 loses its only diary entry, and for months 1, 3 and 12 its report holds only the
    // closing section.
    build(QStringLiteral("DELETE FROM CONDIA_TCE WHERE UG = 2;\n"));
    for (int mes : {1, 3, 12}) {
        const Analyser::Report report = analyse(2, mes);
        EXPECT_EQ(headers(report), QStringList({AnalyserMsg::headerFechamento()})) << mes;
    }
    // Entity 1 keeps its entry, and the base data alone gives no finding.
    EXPECT_FALSE(analyse(1, 3).found());
}

// ---- The command line -----------------------------------------------------------------------

namespace {

// Builds an installation under a temporary directory: ARQ2015 holds TIPO_ORGAO.XML and the
// database under the name KOVI2015.FDB, ESTRUTOR leads to the reference data, and KOVI.INI points
// at the root for the year 2015.
class AnalyseCommandTest : public ::testing::Test
{
protected:
    void install(const QString &sql)
    {
        database = std::make_unique<TestDatabase>(sql);
        const QString root = dir.path();
        QDir().mkpath(root + QStringLiteral("/ARQ2015"));
        QDir().mkpath(saida());
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    root + QStringLiteral("/ARQ2015/TIPO_ORGAO.XML"));
        // A link rather than a copy, so the installation's database file is the one the test
        // database created.
        ASSERT_TRUE(QFile::link(database->path(), root + QStringLiteral("/ARQ2015/KOVI2015.FDB")));
        ASSERT_TRUE(QFile::link(QStringLiteral(SICOM_REFERENCE_DIR), root + "/ESTRUTOR"));
        QFile ini(iniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The file uses CRLF line endings, Caminho_Base_Dados is the root followed by a slash, and
        // Servidor is left empty.
        ini.write(QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                      .arg(root)
                      .toUtf8());
    }
    QString iniPath() const { return dir.filePath(QStringLiteral("KOVI.INI")); }
    QString saida() const { return dir.filePath(QStringLiteral("saida")); }
    // Every command gets --ini before its own arguments, plus a SICOM_DATA_DIR under the temporary
    // directory's "dados", which is not created here.
    CliRun cli(const QString &command, const QStringList &arguments) const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("SICOM_DATA_DIR"), dir.filePath(QStringLiteral("dados")));
        return runCli(QStringList{command, QStringLiteral("--ini"), iniPath()} + arguments, env);
    }
    CliRun analisar(const QStringList &arguments) const
    {
        return cli(QStringLiteral("analisar"), arguments);
    }

    // Declared before database, so the database is destroyed before the directory holding its
    // links is removed.
    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> database;
};

} // namespace

// "analisar": 0 and a line on standard output when nothing is found; the report on standard
// error and 2 when something is; 64 for bad arguments.
TEST_F(AnalyseCommandTest, ExitStatusesAndReport)
{
    // Entity 1 is clean in March, while entity 2, left without a diary entry, has the closing
    // section.
    install(QLatin1String(BaseSql) + QStringLiteral("DELETE FROM CONDIA_TCE WHERE UG = 2;\n"));
    // The month is accepted with or without a leading zero: "03" here and "3" below.
    const CliRun clean = analisar({"--entidade", "1", "--mes", "03"});
    EXPECT_EQ(clean.exitCode, 0) << clean.err.toStdString();
    EXPECT_EQ(clean.out.trimmed(), AnalyserMsg::nothingFound());

    const CliRun found = analisar({"--entidade", "2", "--mes", "3"});
    EXPECT_EQ(found.exitCode, 2) << found.err.toStdString();
    // A finding goes only to standard error; standard output stays empty.
    EXPECT_TRUE(found.out.isEmpty());
    // The header, a blank line, then the message, as in textLines.
    EXPECT_TRUE(found.err.contains(AnalyserMsg::headerFechamento() + QStringLiteral("\n \n") +
                                   AnalyserMsg::semFechamento()))
        << found.err.toStdString();

    struct Case
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        const char *errContains;
    };
    // Argument errors exit with 64, but an entity absent from the database exits with 2, like a
    // finding. A month with trailing text, "3;", is rejected just like 13.
    const QList<Case> cases{
        {"sem entidade", {"--mes", "03"}, 64, "Informe a entidade"},
        {"sem mês", {"--entidade", "1"}, 64, "Informe o mês"},
        {"mês 13", {"--entidade", "1", "--mes", "13"}, 64, "Mês de referência inválido"},
        {"mês com texto", {"--entidade", "1", "--mes", "3;"}, 64, "Mês de referência inválido"},
        {"entidade inexistente", {"--entidade", "9", "--mes", "03"}, 2, "Entidade 9 não encontrada"},
        {"opção desconhecida", {"--entidade", "1", "--mes", "03", "--x"}, 64, "Opção desconhecida"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = analisar(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errContains))) << run.err.toStdString();
    }
}

// "gerar" of a month whose analysis finds something: the report on standard error, nothing on
// standard output, no file written, exit 2.
TEST_F(AnalyseCommandTest, GenerationStopsWithTheReport)
{
    // February's submission is recorded for entity 1 and every diary entry is deleted, so the
    // analysis finds the closing section.
    install(preCheckBaseFixture() +
            QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                           "VALUES ('MS', 1, 2015, 2, '10.03.2015');\n"
                           "DELETE FROM CONDIA_TCE;\n"));
    // Only the IDE file is requested, so the check at the end looks at one path.
    const CliRun run = cli(QStringLiteral("gerar"),
                           {"--subanexo", "2", "--entidade", "1", "--mes", "03", "--saida",
                            saida(), "--arquivos", "IDE"});
    EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // The report is headed by the window title and closed by the stop message, each set off by a
    // blank line, and the closing section is its only section.
    EXPECT_TRUE(run.err.contains(AnalyserMsg::windowTitle() + QStringLiteral(":\n \n") +
                                 AnalyserMsg::headerFechamento() + QStringLiteral("\n \n") +
                                 AnalyserMsg::semFechamento() + QStringLiteral("\n \n") +
                                 AnalyserMsg::stoppedRun()))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(saida() + QStringLiteral("/BALANCETE/IDE.TXT")));
}
