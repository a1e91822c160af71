// "sicom-ms-cli instalar": a new installation from the schema and reference tables the package
// brings (settings file, year folder with the database and the organ list, shared tables), the
// demo installation, the refusals that leave an existing installation alone, and the cleanup of
// an installation that failed half-way. Also: the programs find the packaged files relative to
// their own folder, wherever the package is unpacked.

#include "CliRunner.h"

#include "data/InstalledFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the file's whole content decoded as UTF-8, or an empty string when it cannot be opened,
// so a missing file compares like an empty one instead of stopping the test.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each test gets its own temporary directory, and the installation is always asked for under
// "prefeitura" inside it; root() and ini() name where the command is expected to create KOVI_8 and
// its settings file.
class InstallCommandTest : public ::testing::Test
{
protected:
    QString pasta() const { return dir.filePath(QStringLiteral("prefeitura")); }
    QString root() const { return pasta() + QStringLiteral("/KOVI_8"); }
    QString ini() const { return root() + QStringLiteral("/KOVI.INI"); }

    // Puts the "instalar" subcommand before the given arguments and runs the command-line program
    // through runCli with the given environment.
    CliRun instalar(const QStringList &arguments, const QProcessEnvironment &env = {}) const
    {
        return runCli(QStringList{QStringLiteral("instalar")} + arguments, env);
    }

    // Removed with its contents when the fixture is destroyed, so no installation outlives a test.
    QTemporaryDir dir;
};

TEST_F(InstallCommandTest, CreatesAnEmptyInstallationThatTheProgramsOpen)
{
    // Municipality 34 is the code the later checks look for, in TIPO_ORGAO.XML and in the client
    // line of "info".
    const CliRun run = instalar({QStringLiteral("--pasta"), pasta(), QStringLiteral("--municipio"),
                                 QStringLiteral("34"), QStringLiteral("--nome"),
                                 QStringLiteral("Prefeitura Municipal de Teste")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The standard output names the full path of the new settings file.
    EXPECT_TRUE(run.out.contains(ini())) << run.out.toStdString();

    // Local mode, year 2015, everything under the new KOVI_8 folder.
    const QString settings = readAll(ini());
    EXPECT_TRUE(settings.contains(QStringLiteral("Ano=2015")));
    // The database path setting points at the KOVI_8 root with a trailing slash, not at the year
    // folder.
    EXPECT_TRUE(settings.contains(QStringLiteral("Caminho_Base_Dados=%1/").arg(root())));
    EXPECT_TRUE(QFileInfo::exists(root() + QStringLiteral("/ARQ2015/KOVI2015.FDB")));
    EXPECT_TRUE(QFileInfo::exists(root() + QStringLiteral("/Zarpel8.version")));
    // Every XML table of the packaged reference folder, in either case of extension, must be found
    // by the same name under ESTRUTOR; an empty list would make the loop prove nothing, hence the
    // assertion before it.
    const QStringList tables = QDir(InstalledFiles::referenceDir())
                                   .entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")});
    ASSERT_FALSE(tables.isEmpty());
    for (const QString &table : tables)
        EXPECT_TRUE(QFileInfo::exists(root() + QStringLiteral("/ESTRUTOR/") + table))
            << table.toStdString();
    // The municipality's organs of the court's list, as the municipality window imports them.
    EXPECT_TRUE(readAll(root() + QStringLiteral("/ARQ2015/TIPO_ORGAO.XML"))
                    .contains(QStringLiteral("CodMunicipio=\"34\"")));

    // The installation's client record, read back by the command-line program; no entity yet.
    const CliRun info = runCli({QStringLiteral("info"), QStringLiteral("--ini"), ini()});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(
        QStringLiteral("Cliente: Prefeitura Municipal de Teste (município 34, exercício 2015)")))
        << info.out.toStdString();
    // Output that ends on "Entidades:" with nothing after it is how an installation without any
    // entity shows.
    EXPECT_TRUE(info.out.trimmed().endsWith(QStringLiteral("Entidades:")))
        << info.out.toStdString();
}

TEST_F(InstallCommandTest, DemoInstallationHoldsTheDemoMunicipality)
{
    const CliRun run = instalar({QStringLiteral("--pasta"), pasta(), QStringLiteral("--demo")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Instalação de demonstração criada.")));

    const CliRun info = runCli({QStringLiteral("info"), QStringLiteral("--ini"), ini()});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("município 34, exercício 2015")));
    // "  1 - " is the listing line of entity 1, which the demo brings and a new installation
    // lacks.
    EXPECT_TRUE(info.out.contains(QStringLiteral("  1 - "))) << info.out.toStdString();
}

// Every refusal leaves the folder as it was: no installation, or the existing one untouched.
TEST_F(InstallCommandTest, RefusalsChangeNothing)
{
    // An existing installation is a KOVI_8 folder holding KOVI.INI; this file's CRLF content is
    // compared exactly after every case.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("existente/KOVI_8"))));
    const QString existingIni = dir.filePath(QStringLiteral("existente/KOVI_8/KOVI.INI"));
    {
        QFile file(existingIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[KOVI]\r\nAno=2015\r\n");
    }
    // A target folder nested under another KOVI_8 must be refused before anything is created
    // there.
    const QString inside = dir.filePath(QStringLiteral("outra/KOVI_8/nova"));
    // Exit code 2 marks a refusal due to the folder's or municipality's state, 64 a mistake in the
    // arguments.
    struct Case
    {
        const char *name;
        QStringList arguments;
        int exitCode;
    };
    const QString p = pasta();
    const QList<Case> cases{
        {"installation already there",
         {QStringLiteral("--pasta"), dir.filePath(QStringLiteral("existente")),
          QStringLiteral("--municipio"), QStringLiteral("34")},
         2},
        {"existing installation, demo",
         {QStringLiteral("--pasta"), dir.filePath(QStringLiteral("existente")),
          QStringLiteral("--demo")},
         2},
        {"municipality not in the court's list",
         {QStringLiteral("--pasta"), p, QStringLiteral("--municipio"), QStringLiteral("9999")},
         2},
        {"no folder", {QStringLiteral("--municipio"), QStringLiteral("34")}, 64},
        {"neither municipality nor demo", {QStringLiteral("--pasta"), p}, 64},
        {"municipality not a number",
         {QStringLiteral("--pasta"), p, QStringLiteral("--municipio"), QStringLiteral("3x")},
         64},
        {"demo with a municipality",
         {QStringLiteral("--pasta"), p, QStringLiteral("--demo"), QStringLiteral("--municipio"),
          QStringLiteral("34")},
         64},
        {"unknown option",
         {QStringLiteral("--pasta"), p, QStringLiteral("--demo"), QStringLiteral("--ano")}, 64},
        {"folder inside another KOVI_8",
         {QStringLiteral("--pasta"), inside, QStringLiteral("--municipio"), QStringLiteral("34")},
         64},
    };
    // All cases share the fixture directory, so anything a case wrongly created would also fail
    // the checks of the cases after it; each case must also explain itself on standard error.
    for (const Case &c : cases) {
        const CliRun run = instalar(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err.toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(root())) << c.name;
        EXPECT_FALSE(QFileInfo::exists(inside)) << c.name;
        EXPECT_EQ(readAll(existingIni), QStringLiteral("[KOVI]\r\nAno=2015\r\n")) << c.name;
        // The existing KOVI_8 still holds only its settings file, so a refusal must not start a
        // year folder or tables beside it.
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("existente/KOVI_8")))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("KOVI.INI")})
            << c.name;
    }
}

// A run that fails half-way (here the database cannot be created) leaves nothing behind, so that
// the next run is not refused as "already installed".
TEST_F(InstallCommandTest, FailureHalfWayLeavesNoInstallation)
{
    // Pointing SICOM_ISQL at a path that does not exist makes creating the database fail.
    QProcessEnvironment noIsql;
    noIsql.insert(QStringLiteral("SICOM_ISQL"), dir.filePath(QStringLiteral("sem-isql")));
    const QStringList arguments{QStringLiteral("--pasta"), pasta(), QStringLiteral("--municipio"),
                                QStringLiteral("34")};
    const CliRun failed = instalar(arguments, noIsql);
    // Exit code 3 is the environment failure, the same code a missing set of packaged tables gives
    // below.
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("A instalação não foi criada")))
        << failed.err.toStdString();
    // No success message may reach standard output before the failure.
    EXPECT_FALSE(failed.out.contains(QStringLiteral("criada")));
    EXPECT_FALSE(QFileInfo::exists(root()));

    // The same arguments with the normal environment must now succeed, which shows the cleanup
    // removed enough to avoid the "already there" refusal.
    const CliRun retried = instalar(arguments);
    EXPECT_EQ(retried.exitCode, 0) << retried.err.toStdString();
}

TEST_F(InstallCommandTest, MissingPackagedTablesAreAnEnvironmentFailure)
{
    QProcessEnvironment env;
    // The reference folder points at a path that was never created, so no court tables can be
    // copied.
    env.insert(QStringLiteral("SICOM_REFERENCE_DIR"), dir.filePath(QStringLiteral("vazia")));
    const CliRun run = instalar({QStringLiteral("--pasta"), pasta(), QStringLiteral("--demo")}, env);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains(QStringLiteral("reinstale o pacote"))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root()));
}

// The package unpacked under any root: <root>/usr/bin/sicom-ms-cli uses
// <root>/usr/share/sicom-ms, not the source tree it was built from.
TEST(InstalledFilesTest, ProgramsFindThePackagedFilesBesideThem)
{
    QTemporaryDir packageRoot;
    const QString bin = packageRoot.filePath(QStringLiteral("usr/bin"));
    const QString share = packageRoot.filePath(QStringLiteral("usr/share/sicom-ms"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // With no share folder beside bin yet, shareDirFor gives an empty string.
    EXPECT_TRUE(InstalledFiles::shareDirFor(bin).isEmpty());

    ASSERT_TRUE(QDir().mkpath(share + QStringLiteral("/schema")));
    ASSERT_TRUE(QDir().mkpath(share + QStringLiteral("/reference")));
    // Fills the fake package's share folder with copies of the schema and reference files this
    // test build uses, so usr/share/sicom-ms holds the same set.
    for (const QString &folder : {QStringLiteral("schema"), QStringLiteral("reference")}) {
        const QDir from(folder == QLatin1String("schema") ? InstalledFiles::schemaDir()
                                                          : InstalledFiles::referenceDir());
        for (const QString &name : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(name), share + u'/' + folder + u'/' + name));
    }
    // Once the folder is filled, the bin folder resolves to it.
    EXPECT_EQ(InstalledFiles::shareDirFor(bin), share);

    // The program is copied into the fake bin and started there with both SICOM_SCHEMA_DIR and
    // SICOM_REFERENCE_DIR removed, so it can only find its files relative to its own folder.
    const QString program = bin + QStringLiteral("/sicom-ms-cli");
    ASSERT_TRUE(QFile::copy(cliPath(), program));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("SICOM_SCHEMA_DIR"));
    env.remove(QStringLiteral("SICOM_REFERENCE_DIR"));
    process.setProcessEnvironment(env);
    process.start(program, {QStringLiteral("instalar"), QStringLiteral("--pasta"),
                            packageRoot.filePath(QStringLiteral("municipio")),
                            QStringLiteral("--municipio"), QStringLiteral("34")});
    // Two minutes allowed, since the run creates a whole database.
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The output names the schema and reference folders it used, which must be the ones under the
    // fake root.
    EXPECT_TRUE(out.contains(QStringLiteral("Estrutura da base aplicada de: %1/schema").arg(share)))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains(QStringLiteral("Tabelas do tribunal copiadas de: %1/reference").arg(share)))
        << out.toStdString();
}

} // namespace
