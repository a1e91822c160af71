// "sicom-ms-cli gerar": the window's checks and run from the command line, its exit statuses
// and the last line of its output (the archive, or the folder when zipping is off).

#include "PreCheckTestSupport.h"

#include "CliRunner.h"
#include "TestDatabase.h"

#include "data/Sql.h"
#include "sicom/ErrorLog.h"
#include "sicom/SicomFileValidator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

TEST_F(GenerateCommandTest, AMonthWritesEveryFileAskedFor)
{
    install(preCheckBaseFixture() +
            QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                           "VALUES ('MS', 1, 2015, 2, '10.03.2015');\n"));
    const QString archive = saida() + QStringLiteral("/BALANCETE/BALANCETE_03.zip");

    // DCL, submitted with its closing record only, is written and packed like the others: the
    // month is complete.
    const GerarRun run = gerar({"--subanexo", "2", "--entidade", "1", "--mes", "03", "--saida",
                                saida(), "--arquivos", "IDE,ISI,DCL"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("[OK] Arquivos Gerados com Sucesso!")))
        << run.err.toStdString();
    ASSERT_FALSE(run.out.isEmpty());
    EXPECT_EQ(run.out.last(), archive);
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(archive), QStringList());
    EXPECT_EQ(validator.filesChecked(), 3);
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

// Environment failures reach the person with their reason, in Portuguese, and exit 3.
TEST_F(GenerateCommandTest, EnvironmentFailuresAreNamed)
{
    install(TestDatabase::fixture(QStringLiteral("annex1/fixtures/identificacao.sql")));
    const QString folder = saida() + QStringLiteral("/PPA_LDO_LOA");

    // An archive that cannot take its name: the reason is shown and no success.
    QDir().mkpath(folder + QStringLiteral("/PPA_LDO_LOA.zip/ocupado"));
    const GerarRun zip = gerar({"--subanexo", "1", "--saida", saida(), "--arquivos", "IDE"});
    EXPECT_EQ(zip.exitCode, 3) << zip.err.toStdString();
    EXPECT_TRUE(zip.err.contains(QStringLiteral("Não foi possível zipar os arquivos!!")))
        << zip.err.toStdString();
    EXPECT_TRUE(zip.err.contains(QStringLiteral("Motivo: ")) &&
                zip.err.contains(QStringLiteral("o nome é de uma pasta")))
        << zip.err.toStdString();
    EXPECT_FALSE(zip.err.contains(QStringLiteral("Sucesso"))) << zip.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/IDE.TXT")));
    QDir(folder + QStringLiteral("/PPA_LDO_LOA.zip")).removeRecursively();

    // The database held by another program of this computer (the embedded engine opens it for
    // one program at a time).
    {
        QSqlDatabase held = database->connection();
        ASSERT_TRUE(held.isOpen());
        const GerarRun busy = gerar({"--subanexo", "1", "--saida", saida(), "--arquivos", "IDE"});
        EXPECT_EQ(busy.exitCode, 3) << busy.err.toStdString();
        EXPECT_TRUE(busy.err.contains(QStringLiteral("já está aberta por outro programa")))
            << busy.err.toStdString();
    }
    database.reset();

    // No settings file: it is named, not a database path made of empty values.
    const QString missing = dir.filePath(QStringLiteral("nao-existe/KOVI.INI"));
    QProcess process;
    process.start(cliPath(), {QStringLiteral("gerar"), QStringLiteral("--ini"), missing,
                              QStringLiteral("--subanexo"), QStringLiteral("1"),
                              QStringLiteral("--saida"), saida()});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 3);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(
        QStringLiteral("O arquivo de configuração \"%1\" não foi encontrado").arg(missing)))
        << err.toStdString();
}

// Two workstations generating into one folder at the same time, on the Firebird server: each
// run either finishes with a sound archive or is refused before touching the folder.
TEST_F(GenerateCommandTest, TwoRunsIntoOneFolderThroughTheServer)
{
    const QString host = qEnvironmentVariable("SICOM_TEST_SERVER");
    if (host.isEmpty())
        GTEST_SKIP() << "SICOM_TEST_SERVER not set (no Firebird server started)";

    TestDatabase source(TestDatabase::fixture(QStringLiteral("annex1/fixtures/identificacao.sql")));
    source.connection().close();
    const QString root = dir.path();
    const QString year = root + QStringLiteral("/ARQ2015");
    QDir().mkpath(year);
    QDir().mkpath(saida());
    ASSERT_TRUE(QFile::copy(source.path(), year + QStringLiteral("/KOVI2015.FDB")));
    ASSERT_TRUE(QFile::link(QStringLiteral(SICOM_REFERENCE_DIR), root + "/ESTRUTOR"));
    QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                year + QStringLiteral("/TIPO_ORGAO.XML"));
    // The server runs under its own system user: let it reach the copy.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                     QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                     QFile::ExeOther;
    QFile(root).setPermissions(all);
    QFile(year).setPermissions(all);
    QFile(year + QStringLiteral("/KOVI2015.FDB")).setPermissions(all);
    {
        QFile ini(iniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=%1\r\nSO_Servidor=LINUX\r\n"
                                 "Caminho_Base_Dados=%2/\r\nDiretorio_Servidor=%2/\r\n")
                      .arg(host, root)
                      .toUtf8());
    }

    const QStringList arguments{QStringLiteral("gerar"),
                                QStringLiteral("--ini"),
                                iniPath(),
                                QStringLiteral("--subanexo"),
                                QStringLiteral("1"),
                                QStringLiteral("--saida"),
                                saida(),
                                QStringLiteral("--arquivos"),
                                QStringLiteral("IDE,ORGAO,ISI,UOC")};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess first;
        QProcess second;
        for (QProcess *process : {&first, &second}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("SICOM_DATA_DIR"),
                       dir.filePath(QStringLiteral("dados%1").arg(process == &first)));
            env.remove(QStringLiteral("SICOM_INI"));
            process->setProcessEnvironment(env);
            process->start(cliPath(), arguments);
        }
        int finished = 0;
        for (QProcess *process : {&first, &second}) {
            ASSERT_TRUE(process->waitForFinished(120000));
            const QString err = QString::fromUtf8(process->readAllStandardError());
            // The fixture's data has logged problems: a finished run exits 1.
            if (process->exitCode() == 1) {
                ++finished;
                continue;
            }
            EXPECT_EQ(process->exitCode(), 3) << err.toStdString();
            EXPECT_TRUE(err.contains(QStringLiteral("está sendo usada por outra geração")))
                << err.toStdString();
        }
        EXPECT_GE(finished, 1);
        const QString folder = saida() + QStringLiteral("/PPA_LDO_LOA");
        SicomFileValidator validator;
        EXPECT_EQ(validator.checkPath(folder + QStringLiteral("/PPA_LDO_LOA.zip")), QStringList());
        EXPECT_EQ(validator.filesChecked(), 4);
        // Nothing of either run is left behind but the archive.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{".sicom-ms.lock", "PPA_LDO_LOA.zip"}));
    }
}

// No run waits forever on a lock: the embedded engine keeps its lock files beside the
// installation's database (not in a folder every program of the machine shares), the files a
// killed program left there go when no program of the installation uses them, and a database
// that does not answer ends the connection after the time limit with a message.
TEST_F(GenerateCommandTest, NoRunWaitsForeverOnALock)
{
    install(TestDatabase::fixture(QStringLiteral("annex1/fixtures/identificacao.sql")));
    const QString lockFolder = dir.filePath(QStringLiteral("ARQ2015/.firebird-lock"));
    QDir().mkpath(lockFolder);
    {
        // What an engine killed while starting leaves: a lock table nobody will release.
        QFile stale(lockFolder + QStringLiteral("/fb_lock_mgr"));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray(4096, '\xff'));
    }
    // The program chooses the folder itself when the environment names none.
    const QByteArray testLocks = qgetenv("FIREBIRD_LOCK");
    qunsetenv("FIREBIRD_LOCK");
    const GerarRun run = gerar({"--subanexo", "1", "--saida", saida(), "--arquivos", "IDE"});
    qputenv("FIREBIRD_LOCK", testLocks);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList left = QDir(lockFolder).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.contains(QStringLiteral("sicom-users.lock"))) << left.join(' ').toStdString();
    QFile engineFile(lockFolder + QStringLiteral("/fb_lock_mgr"));
    if (engineFile.open(QIODevice::ReadOnly))
        EXPECT_NE(engineFile.read(16),
                  QByteArray(16, '\xff')); // the engine's own, not the stale one

    // A "server" that takes the connection (the system accepts it into the backlog) and never
    // answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr *>(&address), &length), 0);
    const int port = ntohs(address.sin_port);
    {
        QFile ini(iniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QStringLiteral("[KOVI]\r\nAno=2015\r\nServidor=127.0.0.1/%1\r\n"
                                 "SO_Servidor=LINUX\r\nCaminho_Base_Dados=%2/\r\n"
                                 "Diretorio_Servidor=%2/\r\n")
                      .arg(port)
                      .arg(dir.path())
                      .toUtf8());
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SICOM_CONNECT_TIMEOUT"), QStringLiteral("2"));
    env.insert(QStringLiteral("SICOM_DATA_DIR"), dir.filePath(QStringLiteral("dados")));
    process.setProcessEnvironment(env);
    process.start(cliPath(), {QStringLiteral("gerar"), QStringLiteral("--ini"), iniPath(),
                              QStringLiteral("--subanexo"), QStringLiteral("1"),
                              QStringLiteral("--saida"), saida()});
    ASSERT_TRUE(process.waitForFinished(60000)) << "the program waited on the silent server";
    EXPECT_EQ(process.exitCode(), 3);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("não respondeu em 2 segundos"))) << err.toStdString();
    ::close(silent);
}

// A small file system of its own (tmpfs, where the machine lets the test mount one) for the
// output folder and the per-user data folder, filled up between two runs: the second run ends
// with exit 3 and no success, and the files of the first run, the error log included, stay
// whole. (Saves refused by the kernel in-process are tested in SafeSaveTest and
// RecordWriterTest.)
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const QString &path) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=256k"), QStringLiteral("tmpfs"), path}) == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    bool mounted() const { return m_mounted; }
    // Takes every free byte.
    void fill() const
    {
        QFile filler(m_path + QStringLiteral("/enchimento"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        for (const QByteArray &small : {QByteArray(512, 'x'), QByteArray(1, 'x')})
            while (filler.write(small) == small.size()) {
            }
    }

private:
    QString m_path;
    bool m_mounted = false;
};

TEST_F(GenerateCommandTest, AFullDiskEndsTheRunAndKeepsThePreviousFiles)
{
    install(TestDatabase::fixture(QStringLiteral("annex1/fixtures/identificacao.sql")));
    const QString small = dir.filePath(QStringLiteral("disco"));
    SmallFileSystem disk(small);
    if (!disk.mounted())
        GTEST_SKIP() << "this machine does not let the test mount a tmpfs";
    const QString output = small + QStringLiteral("/saida");
    QDir().mkpath(output);
    const auto run = [&](const QStringList &more) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SICOM_DATA_DIR"), small + QStringLiteral("/dados"));
        env.remove(QStringLiteral("SICOM_INI"));
        process.setProcessEnvironment(env);
        process.start(cliPath(),
                      QStringList{QStringLiteral("gerar"), QStringLiteral("--ini"), iniPath(),
                                  QStringLiteral("--subanexo"), QStringLiteral("1"),
                                  QStringLiteral("--saida"), output, QStringLiteral("--arquivos"),
                                  QStringLiteral("IDE,ORGAO,ISI,UOC")} +
                          more);
        process.waitForFinished(120000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    };
    ASSERT_EQ(run({QStringLiteral("--sem-zip")}), 1); // the fixture's data has logged problems
    const QString folder = output + QStringLiteral("/PPA_LDO_LOA");
    const QString logPath = small + QStringLiteral("/dados/LOG_ERROS.XML");
    QMap<QString, QByteArray> before;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        before.insert(name, file.readAll());
    }
    ASSERT_EQ(before.size(), 4);
    const qsizetype logEntries = ErrorLog::load(logPath).size();
    ASSERT_GT(logEntries, 0);

    disk.fill();
    for (const QStringList &more : {QStringList{QStringLiteral("--sem-zip")}, QStringList()}) {
        QProcess process;
        SCOPED_TRACE(more.join(' ').toStdString());
        EXPECT_EQ(run(more), 3);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QFile file(folder + QLatin1Char('/') + it.key());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << it.key().toStdString();
            EXPECT_EQ(file.readAll(), it.value()) << it.key().toStdString();
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral(".sicom-ms.lock")} + QStringList(before.keys()));
        EXPECT_EQ(ErrorLog::load(logPath).size(), logEntries);
    }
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
