// "sicom-ms-cli log" run as a person runs it: no display and no Qt platform chosen, the log in
// the per-user data folder, the header from the database named by --ini.

#include "CliRunner.h"
#include "PdfText.h"
#include "TestDatabase.h"
#include "data/Sql.h"
#include "sicom/ErrorLog.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own data folder, handed to the CLI through SICOM_DATA_DIR, and a separate
// output folder, so a run only sees the log that test wrote.
class CliLogTest : public ::testing::Test
{
protected:
    // Puts the log subcommand before the given arguments and passes an environment built here
    // holding SICOM_DATA_DIR.
    CliRun run(const QStringList &arguments) const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("SICOM_DATA_DIR"), dataDir.path());
        return runCli(QStringList{QStringLiteral("log")} + arguments, env);
    }

    // Writes one logged problem, for CTB.TXT at record 12, to the log file named by
    // ErrorLog::fileName in the data folder, which is where the CLI looks for it.
    void writeLog() const
    {
        RunState state;
        RecordingObserver observer;
        ErrorLog log(state, observer, dataDir.filePath(ErrorLog::fileName()));
        // startRun comes before Log and save after it, and only what save writes reaches the CLI.
        log.startRun();
        log.Log(QStringLiteral("CTB.TXT"), QStringLiteral("Conta Bancária"),
                QStringLiteral("Conta sem código de fonte de recurso"),
                QStringLiteral("Cadastros > Contas Bancárias"), 12);
        log.save();
    }

    QTemporaryDir dataDir;
    QTemporaryDir outDir;
};

TEST_F(CliLogTest, PdfCarriesTheInstallationFromTheDatabase)
{
    writeLog();
    // An installation whose settings point at a real database.
    QTemporaryDir install;
    {
        // The connection is closed before the file is copied to ARQ2015/KOVI2015.FDB, the place
        // the settings' Ano and Caminho_Base_Dados lead to.
        TestDatabase db;
        Sql::execute(db.connection(),
                     QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, ENDERE, CGC) "
                                    "VALUES (?, ?, ?, ?)"),
                     {2015, QStringLiteral("MUNICÍPIO DE BONITO"), QStringLiteral("RUA 1"),
                      QStringLiteral("03.073.673/0001-63")});
        db.connection().close();
        QDir(install.path()).mkpath(QStringLiteral("ARQ2015"));
        ASSERT_TRUE(
            QFile::copy(db.path(), install.filePath(QStringLiteral("ARQ2015/KOVI2015.FDB"))));
    }
    const QString ini = install.filePath(QStringLiteral("kovi.ini"));
    QFile iniFile(ini);
    ASSERT_TRUE(iniFile.open(QIODevice::WriteOnly));
    // The settings use CRLF line endings and give the base path with a trailing slash.
    iniFile.write("[KOVI]\r\nAno=2015\r\nCaminho_Base_Dados=" + install.path().toUtf8() + "/\r\n");
    iniFile.close();

    const QString pdf = outDir.filePath(QStringLiteral("log.pdf"));
    const CliRun result = run({QStringLiteral("--pdf"), pdf, QStringLiteral("--ini"), ini});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // No warning on stderr means the header was filled from the copied database.
    EXPECT_FALSE(result.err.contains(QStringLiteral("Aviso"))) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("Relatório gravado em")))
        << result.out.toStdString();
    const QStringList pages = PdfText::pages(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The CADCLI name and CNPJ, the logged entry and the page counter must all be on the single
    // page.
    for (const QString &expected :
         {QStringLiteral("MUNICÍPIO DE BONITO"), QStringLiteral("CNPJ: 03.073.673/0001-63"),
          QStringLiteral("Arquivo: Conta Bancária"), QStringLiteral("Registro: 12"),
          QStringLiteral("Conta sem código de fonte de recurso"), QStringLiteral("Página: 1 de 1")})
        EXPECT_TRUE(pages.first().contains(expected)) << expected.toStdString();
}

TEST_F(CliLogTest, WithoutDatabaseTheReportPrintsWithAnEmptyHeaderAndAWarning)
{
    writeLog();
    const QString pdf = outDir.filePath(QStringLiteral("log.pdf"));
    // A settings file named on the command line that is not there is an error, not another
    // installation.
    const CliRun missing = run({QStringLiteral("--pdf"), pdf, QStringLiteral("--ini"),
                                outDir.filePath(QStringLiteral("nao-existe/kovi.ini"))});
    // A missing settings file exits with 3 and writes no PDF.
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("não foi encontrado")))
        << missing.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // A settings file whose database is not there: the report still prints.
    const QString ini = outDir.filePath(QStringLiteral("kovi.ini"));
    QFile iniFile(ini);
    ASSERT_TRUE(iniFile.open(QIODevice::WriteOnly));
    // The database path points into a folder that does not exist, so the installation data cannot
    // be read.
    iniFile.write("[KOVI]\r\nAno=2015\r\nCaminho_Base_Dados=" + outDir.path().toUtf8() +
                  "/nao-existe/\r\n");
    iniFile.close();
    const CliRun result = run({QStringLiteral("--pdf"), pdf, QStringLiteral("--ini"), ini});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The report is still written with exit code 0, and the missing header data shows only as a
    // warning on stderr.
    EXPECT_TRUE(result.err.contains(QStringLiteral("Aviso: o cabeçalho do relatório sai sem os "
                                                   "dados da instalação")));
    const QStringList pages = PdfText::pages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Conta sem código de fonte de recurso")));
}

TEST_F(CliLogTest, TextAndNothingToPrint)
{
    // With no log in the data folder, text mode prints the nothing-to-print line and exits 0.
    CliRun result = run({});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral("Não há registros para Imprimir!!!\n"));

    const QString pdf = outDir.filePath(QStringLiteral("log.pdf"));
    // With --pdf and no log, the same line is printed and no file is created.
    result = run({QStringLiteral("--pdf"), pdf});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.startsWith(QStringLiteral("Não há registros para Imprimir!!!\n")));
    EXPECT_FALSE(QFileInfo::exists(pdf));

    writeLog();
    result = run({});
    EXPECT_EQ(result.exitCode, 0);
    // In text mode each entry is printed under its "Arquivo:" line, followed by an indented line
    // with the record, ERRO and the file name, and then the problem indented further.
    EXPECT_TRUE(result.out.contains(QStringLiteral("Arquivo: Conta Bancária\n"
                                                   "  Registro: 12  ERRO  CTB.TXT\n"
                                                   "      Problema: Conta sem código de fonte de "
                                                   "recurso\n")))
        << result.out.toStdString();

    // 64 is the sysexits usage-error code.
    result = run({QStringLiteral("--pdf")});
    EXPECT_EQ(result.exitCode, 64); // the option without its file
}

} // namespace
