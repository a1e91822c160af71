/*
 * Checks the Funcoes helpers that work on files, the build version and the database. ApagaArquivos
 * deletes the files that match a mask in one folder and reports failures through SicomError.
 * GetBuildInfo gives a dotted version string. PESQUISA turns typed words into an SQL condition
 * plus a list of values. The Pesquisa fixture creates a table in a TestDatabase on SetUp. Its
 * ids() prepares the condition's SQL, binds condition.valores in order and returns the matching
 * IDs sorted, so each test states only the words typed and the rows expected.
 */
#include "common/Funcoes.h"
#include "common/SicomError.h"

#include "TestDatabase.h"
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Creates or truncates the file and writes one byte. A failed ASSERT_TRUE in a void helper returns
// only from touch, so the calling test goes on even when the file could not be made.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

TEST(ApagaArquivos, DeletesMatchingFilesOfThatFolderOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    touch(root.filePath(u"REC0115.TXT"_s));
    touch(root.filePath(u"emp0115.txt"_s)); // names are matched without regard to case
    touch(root.filePath(u"LOG_ERROS.XML"_s));
    root.mkpath(u"sub"_s);
    touch(root.filePath(u"sub/CTB0115.TXT"_s));
    root.mkpath(u"PASTA.TXT"_s); // a folder matching the mask is not touched

    // Of the five entries made, only the two top-level files ending in .TXT, in either case, are
    // counted. The XML file, the file in sub and the folder named PASTA.TXT stay.
    EXPECT_EQ(Funcoes::ApagaArquivos(root.filePath(u"*.TXT"_s)), 2);
    EXPECT_FALSE(root.exists(u"REC0115.TXT"_s));
    EXPECT_FALSE(root.exists(u"emp0115.txt"_s));
    EXPECT_TRUE(root.exists(u"LOG_ERROS.XML"_s));
    EXPECT_TRUE(root.exists(u"sub/CTB0115.TXT"_s));
    EXPECT_TRUE(root.exists(u"PASTA.TXT"_s));

    // A second run finds nothing left and returns 0 rather than throwing. A plain name works as a
    // mask for one file, and a folder that does not exist also gives 0.
    EXPECT_EQ(Funcoes::ApagaArquivos(root.filePath(u"*.TXT"_s)), 0);
    EXPECT_EQ(Funcoes::ApagaArquivos(root.filePath(u"LOG_ERROS.XML"_s)), 1);
    EXPECT_EQ(Funcoes::ApagaArquivos(root.filePath(u"nao-existe/*.TXT"_s)), 0);
}

TEST(ApagaArquivos, RefusesAWildcardInTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    touch(dir.filePath(u"A.TXT"_s));
    EXPECT_THROW(Funcoes::ApagaArquivos(dir.path() + u"/../*/A.TXT"_s), SicomError);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"A.TXT"_s)));
}

TEST(ApagaArquivos, ReportsFilesItCouldNotDelete)
{
    // Files of /proc can be listed but never removed, not even by root.
    try {
        // The mask matches several stat entries of /proc/self. The message must name the folder
        // and the detail must name status, one of the matched files, so a file that could not be
        // removed is reported rather than skipped.
        Funcoes::ApagaArquivos(u"/proc/self/stat*"_s);
        FAIL() << "no error reported";
    } catch (const SicomError &error) {
        EXPECT_TRUE(error.message().contains(u"/proc/self"_s)) << error.message().toStdString();
        EXPECT_TRUE(error.detail().contains(u"status"_s)) << error.detail().toStdString();
    }
}

TEST(GetBuildInfo, FourNumbersOfTheBuildVersion)
{
    // Split on dots, the build info must give exactly four parts, each parsing as an int, and it
    // must start with SICOM_VERSION.
    const QStringList parts = Funcoes::GetBuildInfo().split(u'.');
    ASSERT_EQ(parts.size(), 4);
    for (const QString &part : parts) {
        bool ok = false;
        part.toInt(&ok);
        EXPECT_TRUE(ok) << part.toStdString();
    }
    EXPECT_TRUE(Funcoes::GetBuildInfo().startsWith(QStringLiteral(SICOM_VERSION)));
}

// The word search on a real Firebird database: every word must occur, case does not matter,
// and the typed text is a value, never SQL.
class Pesquisa : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Rows 1 to 3 repeat the same words in different case and accents. Row 4 stores a single
        // quote, doubled inside the SQL literal, so the quote tests have a real name to find.
        db.run(u"CREATE TABLE T_PESQUISA (ID INTEGER, NOME VARCHAR(60));\n"
               "COMMIT;\n"
               "INSERT INTO T_PESQUISA VALUES (1, 'Recursos Próprios');\n"
               "INSERT INTO T_PESQUISA VALUES (2, 'RECURSOS VINCULADOS À SAÚDE');\n"
               "INSERT INTO T_PESQUISA VALUES (3, 'Outros recursos da saúde');\n"
               "INSERT INTO T_PESQUISA VALUES (4, 'Convênio O''Brien');\n"
               "COMMIT;\n"_s);
    }

    QList<int> ids(const QString &text)
    {
        const Funcoes::CondicaoPesquisa condition = Funcoes::PESQUISA(u"T_PESQUISA.NOME"_s, text);
        QSqlQuery query(db.connection());
        EXPECT_TRUE(query.prepare(u"SELECT ID FROM T_PESQUISA WHERE "_s + condition.sql +
                                  u" ORDER BY ID"_s))
            << query.lastError().text().toStdString();
        // Values are bound by position in the order PESQUISA listed them, so the placeholders in
        // condition.sql must come in that same order.
        for (const QString &value : condition.valores)
            query.addBindValue(value);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        QList<int> result;
        while (query.next())
            result += query.value(0).toInt();
        return result;
    }

    TestDatabase db;
};

TEST_F(Pesquisa, EveryWordWithoutRegardToCase)
{
    EXPECT_EQ(ids(u"recursos"_s), QList<int>({1, 2, 3}));
    // Extra spaces around and between words are ignored. Rows 2 and 3 hold both words in different
    // case, and row 1 lacks saúde. An empty text adds no restriction, so all four rows return.
    EXPECT_EQ(ids(u"  RECURSOS   saúde "_s), QList<int>({2, 3}));
    EXPECT_EQ(ids(u"próprios"_s), QList<int>({1}));
    EXPECT_EQ(ids(QString()), QList<int>({1, 2, 3, 4}));
}

TEST_F(Pesquisa, TypedQuotesAreOnlyText)
{
    EXPECT_EQ(ids(u"o'brien"_s), QList<int>({4}));
    // The quotes and OR are searched as ordinary words and match no row; they do not change the
    // WHERE clause.
    EXPECT_EQ(ids(u"x' OR '1'='1"_s), QList<int>());
}

TEST(PesquisaField, OnlyColumnNamesAreAccepted)
{
    EXPECT_NO_THROW(Funcoes::PESQUISA(u"VINCODIGO.VINCODIGONOME"_s, u"a"_s));
    // The field name goes into the SQL text itself, not as a bound value. So anything beyond a
    // column or table.column name, including an empty one, throws SicomError.
    EXPECT_THROW(Funcoes::PESQUISA(u"NOME) OR (1=1"_s, u"a"_s), SicomError);
    EXPECT_THROW(Funcoes::PESQUISA(QString(), u"a"_s), SicomError);
}

} // namespace
