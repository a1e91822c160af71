// "sicom-ms-cli envios": the months of an entity listed and one more recorded, with the exit
// statuses the README gives (0 success, 2 refused, 3 environment failure, 64 usage error).

#include "CliRunner.h"
#include "PreCheckTestSupport.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class SubmissionCommandTest : public ::testing::Test
{
protected:
    SubmissionCommandTest() : database(preCheckBaseFixture())
    {
        QDir().mkpath(dir.filePath(QStringLiteral("ARQ2015")));
        QFile::link(database.path(), dir.filePath(QStringLiteral("ARQ2015/KOVI2015.FDB")));
        QFile ini(iniPath());
        if (ini.open(QIODevice::WriteOnly))
            ini.write(
                QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                    .arg(dir.path())
                    .toUtf8());
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("KOVI.INI")); }
    CliRun envios(const QStringList &arguments) const
    {
        return runCli(QStringList{QStringLiteral("envios"), QStringLiteral("--ini"), iniPath()} +
                      arguments);
    }
    // A value read from the database; the connection is closed again, because the embedded
    // engine lets one process at a time open the file and the command runs in its own.
    QVariant scalar(const QString &sql, const QVariantList &params = {})
    {
        QSqlDatabase db = database.connection();
        const QVariant value = Sql::scalar(db, sql, params);
        db.close();
        return value;
    }
    int rows(int mes)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM TCE_ENVIO WHERE EMPRESA = 1 "
                                     "AND ANO = 2015 AND MES = ?"),
                      {mes})
            .toInt();
    }

    QTemporaryDir dir;
    TestDatabase database;
};

TEST_F(SubmissionCommandTest, ListsAndRecordsMonths)
{
    const CliRun listed = envios({"--entidade", "1"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.contains(QStringLiteral("0001 - PREFEITURA MUNICIPAL (UF MS)")));
    EXPECT_TRUE(listed.out.contains(QStringLiteral("01/2015  enviado em 10/02/2015")));
    EXPECT_TRUE(listed.out.contains(QStringLiteral(".: 1 Registros encontrados.")));

    const CliRun recorded =
        envios({"--entidade", "1", "--registrar", "02", "--data", "09/03/2015"});
    EXPECT_EQ(recorded.exitCode, 0) << recorded.err.toStdString();
    EXPECT_TRUE(
        recorded.out.contains(QStringLiteral("Registrado o envio de 02/2015 em 09/03/2015.")));
    EXPECT_TRUE(recorded.out.contains(QStringLiteral(".: 2 Registros encontrados.")));
    EXPECT_EQ(rows(2), 1);

    // Recording it again is refused and leaves the row as it was.
    const CliRun again = envios({"--entidade", "1", "--registrar", "2", "--data", "20/03/2015"});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_TRUE(again.err.contains(QStringLiteral("já está registrado")))
        << again.err.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT DTENVIO FROM TCE_ENVIO WHERE EMPRESA = 1 AND MES = 2"))
                  .toDate(),
              QDate(2015, 3, 9));
}

TEST_F(SubmissionCommandTest, ExitStatuses)
{
    struct Case
    {
        QStringList arguments;
        int exitCode;
    };
    const QList<Case> cases{
        {{"--entidade", "9"}, 2},  // no such entity
        {{}, 64},                  // no entity
        {{"--entidade", "x"}, 64}, // not a code
        {{"--entidade", "1", "--registrar", "13", "--data", "01/01/2015"}, 64},
        {{"--entidade", "1", "--registrar", "3"}, 64}, // no date
        {{"--entidade", "1", "--registrar", "3", "--data", "31/02/2015"}, 64},
        {{"--entidade", "1", "--outra"}, 64},
    };
    for (const Case &c : cases) {
        const CliRun run = envios(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << "\n"
                                            << run.err.toStdString();
    }
    EXPECT_EQ(rows(3), 0) << "no refused call stored anything";

    const CliRun help = runCli({QStringLiteral("envios"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--registrar MM")));

    // A settings file whose database is missing is an environment failure.
    QFile::remove(dir.filePath(QStringLiteral("ARQ2015/KOVI2015.FDB")));
    EXPECT_EQ(envios({"--entidade", "1"}).exitCode, 3);
}

} // namespace
