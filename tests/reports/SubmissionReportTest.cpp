// "CONTROLE DE ENVIO AO TCE" from the database to the PDF: one group per entity of the
// installation's state, one line per month.

#include "reports/SubmissionReport.h"
#include "PdfText.h"
#include "TestDatabase.h"
#include "reports/Cabecalho.h"
#include "reports/PrintSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The MS rows are inserted with entity 2 first and entity 1's February before its January, so the
// order checks below pass only if the report sorts them; the MT row is in another state than
// CADCLI's EST and must stay out.
const char *const kFixture = R"(
INSERT INTO CADCLI (MEXER, EST, CLNT1, ENDERE, CGC)
    VALUES (2015, 'MS', 'PREFEITURA MUNICIPAL DE EXEMPLO', 'RUA UM, 100', '03.000.000/0001-01');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL');
INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CAMARA MUNICIPAL');
INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) VALUES ('MS', 2, 2015, 1, '12.02.2015');
INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) VALUES ('MS', 1, 2015, 2, '10.03.2015');
INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) VALUES ('MS', 1, 2015, 1, '10.02.2015');
INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) VALUES ('MT', 1, 2015, 3, '10.04.2015');
)";

TEST(SubmissionReportTest, GroupsTheMonthsByEntity)
{
    TestDatabase database(QString::fromLatin1(kFixture));
    const ResultSet rows = SubmissionReport::rows(database.connection());
    ASSERT_EQ(rows.size(), 3) << "rows of another state stay out";

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("envios.pdf"));
    // A fixed print time makes the header predictable: 1 April 2015 at 9:30 prints as "01/04/2015
    // 09:30:00". The call must return 1, and the file read back has one page.
    EXPECT_EQ(SubmissionReport::writePdf(pdf, rows, Cabecalho::installation(database.connection()),
                                         PrintSettings::standard(),
                                         QDateTime(QDate(2015, 4, 1), QTime(9, 30))),
              1);
    const QStringList pages = PdfText::pages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString text = pages.first();
    // Send dates stored as dd.mm.yyyy literals print as dd/mm/yyyy, so "12/02/2015" is the
    // chamber's January send and "10/02/2015" and "10/03/2015" are the prefecture's; months print
    // as "MM /yyyy" with a blank before the slash.
    for (const char *expected :
         {"CONTROLE DE ENVIO AO TCE", "PREFEITURA MUNICIPAL DE EXEMPLO",
          "CNPJ:", "DATA/HORA DA IMPRESSÃO:", "01/04/2015 09:30:00", "Página: 1 de 1",
          "Entidade: 0001 - PREFEITURA MUNICIPAL", "Entidade: 0002 - CAMARA MUNICIPAL", "Período",
          "Data de Envio", "01 /2015", "10/02/2015", "02 /2015", "10/03/2015", "12/02/2015"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("03 /2015")));
    // indexOf finds the first occurrence, so entity 0001's group must come before 0002's. "01
    // /2015" first appears in entity 1's group, so the next check shows its January before its
    // February.
    EXPECT_LT(text.indexOf(QStringLiteral("0001 - PREFEITURA")),
              text.indexOf(QStringLiteral("0002 - CAMARA")));
    EXPECT_LT(text.indexOf(QStringLiteral("01 /2015")), text.indexOf(QStringLiteral("02 /2015")));
}

} // namespace
