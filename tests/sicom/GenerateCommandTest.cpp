// "sicom-ms-cli gerar": the window's checks and run from the command line, its exit statuses
// and the last line of its output (the archive, or the folder when zipping is off).

#include "PreCheckTestSupport.h"

#include "CliRunner.h"

#include "data/Sql.h"
#include "sicom/SicomFileValidator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// What a run of "gerar" printed, its standard output as lines.
struct GerarRun
{
    int exitCode = -1;
    QStringList out;
    QString err;
};

// An installation for the command line: KOVI.INI whose year folder holds the test database
// (KOVI2015.FDB) and the court's organ list, the shared tables (ESTRUTOR) from db/reference,
// a per-user data folder and an output folder.
class GenerateCommandTest : public ::testing::Test
{
protected:
    void install(const QString &fixtureSql)
    {
        database = std::make_unique<TestDatabase>(fixtureSql);
        const QString root = dir.path();
        QDir().mkpath(root + QStringLiteral("/ARQ2015"));
        QDir().mkpath(saida());
        ASSERT_TRUE(QFile::link(database->path(), root + QStringLiteral("/ARQ2015/KOVI2015.FDB")));
        ASSERT_TRUE(QFile::link(QStringLiteral(SICOM_REFERENCE_DIR), root + "/ESTRUTOR"));
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    root + QStringLiteral("/ARQ2015/TIPO_ORGAO.XML"));
        QFile ini(iniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=\r\nCaminho_Base_Dados=%1/\r\n")
                      .arg(root)
                      .toUtf8());
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("KOVI.INI")); }
    QString saida() const { return dir.filePath(QStringLiteral("saida")); }

    GerarRun gerar(const QStringList &arguments) const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("SICOM_DATA_DIR"), dir.filePath(QStringLiteral("dados")));
        const CliRun run = runCli(
            QStringList{QStringLiteral("gerar"), QStringLiteral("--ini"), iniPath()} + arguments,
            env);
        return {run.exitCode, run.outLines(), run.err};
    }

    int submissions()
    {
        return Sql::scalar(database->connection(),
                           QStringLiteral("SELECT COUNT(*) FROM LOG_PRESTACAO_CONTAS"))
            .toInt();
    }

    QTemporaryDir dir;
    std::unique_ptr<TestDatabase> database;
};

TEST_F(GenerateCommandTest, PlanningRunsGiveTheArchiveOrTheFolderAsLastLine)
{
    install(TestDatabase::fixture(QStringLiteral("annex1/fixtures/identificacao.sql")));
    const QString folder = saida() + QStringLiteral("/PPA_LDO_LOA");

    // The fixture's identification data has logged problems: files produced with errors.
    const GerarRun zipped =
        gerar({"--subanexo", "1", "--saida", saida(), "--arquivos", "IDE,ORGAO,ISI,UOC"});
    EXPECT_EQ(zipped.exitCode, 1) << zipped.err.toStdString();
    ASSERT_FALSE(zipped.out.isEmpty());
    EXPECT_EQ(zipped.out.last(), folder + QStringLiteral("/PPA_LDO_LOA.zip"));
    EXPECT_TRUE(zipped.err.contains(QStringLiteral("[ERRO] Existem Arquivos Gerados com Erro!")));
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(zipped.out.last()), QStringList());
    EXPECT_EQ(validator.filesChecked(), 4);

    // IDE alone is sound; without zipping the text file stays and the folder is named.
    const GerarRun plain =
        gerar({"--subanexo", "1", "--saida", saida(), "--arquivos", "ide", "--sem-zip"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    ASSERT_FALSE(plain.out.isEmpty());
    EXPECT_EQ(plain.out.last(), folder + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/IDE.TXT")));
    EXPECT_TRUE(plain.err.contains(QStringLiteral("[OK] Arquivos Gerados com Sucesso!")));
    EXPECT_EQ(submissions(), 2);
}

TEST_F(GenerateCommandTest, AMonthAskedForFilesNotWrittenYetIsIncomplete)
{
    install(preCheckBaseFixture() +
            QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                           "VALUES ('MS', 1, 2015, 2, '10.03.2015');\n"));
    const QString archive = saida() + QStringLiteral("/BALANCETE/BALANCETE_03.zip");

    // REC is not written by this version: the run packs what it wrote, names REC and is no
    // success.
    const GerarRun partial = gerar({"--subanexo", "2", "--entidade", "1", "--mes", "03", "--saida",
                                    saida(), "--arquivos", "IDE,ISI,REC"});
    EXPECT_EQ(partial.exitCode, 1) << partial.err.toStdString();
    EXPECT_FALSE(partial.err.contains(QStringLiteral("Sucesso"))) << partial.err.toStdString();
    EXPECT_TRUE(partial.err.contains(
        QStringLiteral("[Atenção] Geração incompleta: os arquivos REC não foram gerados")))
        << partial.err.toStdString();
    ASSERT_FALSE(partial.out.isEmpty());
    EXPECT_EQ(partial.out.last(), archive);
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(archive), QStringList());
    EXPECT_EQ(validator.filesChecked(), 2);

    // Asked only for files it writes, the month is complete.
    const GerarRun complete = gerar({"--subanexo", "2", "--entidade", "1", "--mes", "03", "--saida",
                                     saida(), "--arquivos", "IDE,ISI"});
    EXPECT_EQ(complete.exitCode, 0) << complete.err.toStdString();
    EXPECT_TRUE(complete.err.contains(QStringLiteral("[OK] Arquivos Gerados com Sucesso!")));
    EXPECT_FALSE(complete.err.contains(QStringLiteral("incompleta")));
}

TEST_F(GenerateCommandTest, ExitStatusesOfStopsFailuresAndUsage)
{
    install(preCheckBaseFixture() +
            QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                           "VALUES ('MS', 1, 2015, 2, '10.03.2015');\n"
                           "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, VALOR, COMP) "
                           "VALUES (77, 7, 1, '31.03.2015', 100, 'S');\n"));

    struct Case
    {
        const char *name;
        QStringList arguments;
        int exitCode;
        const char *errContains;
    };
    const QList<Case> cases{
        {"pagamento sem rateio",
         {"--subanexo", "2", "--entidade", "1", "--saida", saida()},
         2,
         "Resposta: Vou efetuar!"},
        {"mês ainda aberto",
         {"--subanexo", "2", "--mes", "05", "--saida", saida()},
         2,
         "não está liberado"},
        {"entidade sem diário",
         {"--subanexo", "2", "--entidade", "2", "--saida", saida()},
         2,
         "Necessário Executar a Rotina de Lançamento Mensal"},
        {"pasta inexistente",
         {"--subanexo", "1", "--saida", saida() + "/nao-existe"},
         2,
         "Local onde o Arquivo será gerado Inexistente!"},
        {"sem subanexo", {"--saida", saida()}, 64, "Informe o subanexo"},
        {"subanexo 3", {"--subanexo", "3", "--saida", saida()}, 64, "Subanexo inválido"},
        {"mês no subanexo 1",
         {"--subanexo", "1", "--mes", "03", "--saida", saida()},
         64,
         "valem só para o subanexo 2"},
        {"arquivo desconhecido",
         {"--subanexo", "1", "--saida", saida(), "--arquivos", "XYZ"},
         64,
         "XYZ"},
        {"opção desconhecida",
         {"--subanexo", "1", "--saida", saida(), "--zipar"},
         64,
         "Opção desconhecida"},
        {"entidade inexistente",
         {"--subanexo", "2", "--entidade", "9", "--saida", saida()},
         64,
         "Entidade 9 não encontrada"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const GerarRun run = gerar(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errContains))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.join('\n').toStdString();
    }
    EXPECT_TRUE(QDir(saida() + QStringLiteral("/BALANCETE")).isEmpty());
    EXPECT_EQ(submissions(), 0);

    // The output subfolder cannot be created (a file has its name): the run ends by an error.
    QFile blocker(saida() + QStringLiteral("/PPA_LDO_LOA"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const GerarRun failed = gerar({"--subanexo", "1", "--saida", saida(), "--arquivos", "IDE"});
    EXPECT_EQ(failed.exitCode, 3) << failed.err.toStdString();
    EXPECT_TRUE(failed.out.isEmpty());

    // Settings that name no database.
    QFile::remove(dir.filePath(QStringLiteral("ARQ2015/KOVI2015.FDB")));
    EXPECT_EQ(gerar({"--subanexo", "1", "--saida", saida()}).exitCode, 3);
    EXPECT_EQ(submissions(), 0);
}

} // namespace

namespace {

TEST_F(GenerateCommandTest, TheDesktopStartUpChecksRefuseAnotherYearOrAnOldSchema)
{
    struct Case
    {
        const char *name;
        const char *change;
        const char *errContains;
    };
    const Case cases[] = {
        {"outro exercício", "UPDATE CADCLI SET MEXER = 2016;",
         "Execução permitida somente para bases de 2015! Exercício Atual: 2016"},
        {"estrutura antiga", "UPDATE VERSAO SET NROSCRIPT = 7000;", "Versão Atual: \"7000\""},
    };
    for (const Case &c : cases) {
        install(TestDatabase::fixture(QStringLiteral("annex1/fixtures/identificacao.sql")) +
                QString::fromUtf8(c.change) + QStringLiteral("\nCOMMIT;\n"));
        const GerarRun run = gerar({"--subanexo", "1", "--saida", saida()});
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errContains)))
            << c.name << ": " << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(saida() + QStringLiteral("/PPA_LDO_LOA"))) << c.name;
        database.reset();
        QFile::remove(dir.filePath(QStringLiteral("ARQ2015/KOVI2015.FDB")));
        QFile::remove(dir.filePath(QStringLiteral("ESTRUTOR")));
    }
}

} // namespace
