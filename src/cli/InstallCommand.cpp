/*
 * Creates a new local installation in three phases: option parsing and validation, refusal checks
 * that write nothing, and the build itself followed by verification. Every refusal happens before
 * the KOVI_8 folder is created. These include a path already inside a KOVI_8, an existing
 * non-empty KOVI_8, missing package tables and a municipality absent from the court list. The
 * build goes through installEmpty, or through DemoDataInstallation with --demo. It is then checked
 * by verify with the programs' own start-up checks. Any SicomError in that phase removes the
 * KOVI_8 folder, so a failed run leaves the disk as it found it.
 */
#include "cli/Commands.h"

#include "DemoDataCatalog.h"
#include "DemoDataInstallation.h"

#include "cli/CliCommon.h"
#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/DatabaseCreator.h"
#include "data/InstalledFiles.h"
#include "data/Settings.h"
#include "data/Sql.h"
#include "registers/OrganFile.h"
#include "sicom/StartupChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>

#include <algorithm>
#include <optional>

// "instalar": a new installation of the module for a municipality, laid out as the suite lays
// out a local installation: <pasta>/KOVI_8/KOVI.INI with the auxiliary tool's version file beside
// it, the year folder ARQ<ano>/ with the embedded database KOVI<ano>.FDB (the packaged schema)
// and the municipality's organ list, and the shared-tables folder ESTRUTOR/ with the court's
// reference tables. With --demo the database holds the demo municipality's year instead.
namespace {

// kYear feeds the help text, the INI's Ano entry and the MEXER column of the client record.
constexpr int kYear = DemoDataCatalog::kFiscalYear; // this edition works on 2015 only
constexpr quint64 kDemoSeed = 2015;                 // the seed of sicom-demo's installation

void help(QTextStream &stream)
{
    stream << "Uso: sicom-ms-cli instalar --pasta PASTA --municipio CODIGO [--nome NOME]\n"
              "       sicom-ms-cli instalar --pasta PASTA --demo\n\n"
              "Cria uma instalação nova do módulo em PASTA/KOVI_8: o arquivo de configuração\n"
              "KOVI.INI, a pasta do exercício ARQ"
           << kYear
           << " com a base de dados embarcada\n"
              "KOVI"
           << kYear
           << ".FDB (estrutura do pacote, vazia) e a lista de órgãos do município, e a pasta\n"
              "de tabelas compartilhadas ESTRUTOR com as tabelas de referência do tribunal.\n"
              "Com --demo a base recebe os dados do município de demonstração. Uma pasta\n"
              "KOVI_8 que já tenha conteúdo não é alterada.\n\n"
              "Opções:\n"
              "  --pasta PASTA        pasta onde criar a instalação (criada se não existir)\n"
              "  --municipio CODIGO   código do município no tribunal (MS_municipio_orgaos.xml)\n"
              "  --nome NOME          nome do cliente (padrão: o nome do município)\n"
              "  --demo               instalação de demonstração (exercício "
           << kYear
           << ")\n"
              "  --help               mostra esta ajuda\n\n"
              "Saída: 0 instalação criada; 2 recusada (já existe uma instalação na pasta,\n"
              "município desconhecido); 3 falha do ambiente (pasta, tabelas do pacote, base de\n"
              "dados); 64 uso incorreto.\n";
}

// The message is followed by the full help on stderr, which is flushed before the usage exit code
// (64 in the help text) is returned.
int usageError(const QString &message)
{
    Cli::err() << message << "\n\n";
    help(Cli::err());
    Cli::err().flush();
    return Cli::UsageError;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves no partial file. A short write counts as failure, and QSaveFile's error
// string becomes the SicomError detail.
void writeFile(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit())
        throw SicomError(QStringLiteral("Não foi possível gravar \"%1\".").arg(path),
                         file.errorString());
}

// The settings file of a local installation: the databases and the year's files under root.
void writeSettings(const QString &iniPath, const QString &root)
{
    // The two-argument arg replaces %1 with root and %2 with the year in a single pass, so a
    // percent sign inside root is never substituted again. For root /srv/x/KOVI_8 both path
    // entries become /srv/x/KOVI_8/, with a trailing slash and CRLF line ends.
    writeFile(iniPath, QStringLiteral("[KOVI]\r\n"
                                      "Ano=%2\r\n"
                                      "Servidor=\r\n"
                                      "SO_Servidor=LINUX\r\n"
                                      "Caminho_Base_Dados=%1/\r\n"
                                      "Diretorio_Servidor=%1/\r\n"
                                      "TERMINAL_SERVICES=N\r\n"
                                      "[LOGIN]\r\n"
                                      "Usuario=ADMIN\r\n")
                           .arg(root, QString::number(kYear))
                           .toUtf8());
}

void copyReferenceTables(const QString &from, const QString &to)
{
    const QDir source(from);
    // Only top-level .xml/.XML files are taken, in name order.
    const QStringList files = source.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")},
                                               QDir::Files, QDir::Name);
    // The destination is created even when the source lists no tables.
    if (!QDir().mkpath(to))
        throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(to));
    for (const QString &name : files) {
        // QFile::copy does not overwrite an existing file, so a name already at the destination is
        // a failure. A throw here leaves earlier copies for the caller's cleanup.
        if (!QFile::copy(source.filePath(name), QDir(to).filePath(name)))
            throw SicomError(QStringLiteral("Não foi possível copiar a tabela \"%1\" para \"%2\".")
                                 .arg(name, to));
    }
}

// The new installation, empty: settings, tool version, year folder, shared tables, organ list,
// database with the installation's client record.
void installEmpty(const QString &root, const QString &referenceDir, qint64 codMunic,
                  const QString &clientName)
{
    // The INI must be written first: the Settings built from it below supply the year folder,
    // shared-tables folder, database path and user.
    const QString iniPath = root + QStringLiteral("/KOVI.INI");
    writeSettings(iniPath, root);
    // The desktop program checks the suite's auxiliary-tables tool at start-up; on Linux the
    // package stands for it (it brings the court's tables), at the version the module requires.
    writeFile(root + QStringLiteral("/Zarpel8.version"), QByteArrayLiteral("8.0.0.157"));
    const Settings settings(iniPath);
    const QString yearFolder = settings.CaminhoDB(QStringLiteral("D"));
    const QString sharedTables = settings.CaminhoDB(QStringLiteral("TD"));
    if (!QDir().mkpath(yearFolder))
        throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(yearFolder));
    copyReferenceTables(referenceDir, sharedTables);
    // The organ list is built only after the shared-tables folder has been filled with the court's
    // tables.
    OrganFile::createForMunicipality(sharedTables, yearFolder, codMunic);

    DatabaseCreator::Options options;
    options.user = settings.databaseUser();
    // The database file is created from the packaged schema before it is opened, under the user
    // named in the INI.
    DatabaseCreator::create(settings.databasePath(), InstalledFiles::schemaDir(), options);
    QSqlDatabase db = Connection::open(settings);
    // The client insert runs in its own transaction. Any exception rolls it back and is rethrown,
    // and a failed commit throws with the driver's error text.
    if (!db.transaction())
        throw SicomError(QStringLiteral("Não foi possível iniciar a gravação na base de dados."));
    try {
        Sql::execute(db,
                     QStringLiteral("INSERT INTO CADCLI (MEXER, COD_MUNIC, CONTATCE, EST, CLNT1, "
                                    "BLOQBANCO) VALUES (?, ?, 'N', 'MS', ?, 'N')"),
                     {kYear, codMunic, clientName.left(80)});
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit())
        throw SicomError(QStringLiteral("Não foi possível gravar o registro do cliente."),
                         db.lastError().text());
}

// Opens the new database as the programs do and applies their start-up checks, so that an
// installation they would refuse is never reported as created.
void verify(const QString &iniPath)
{
    // Opens through the INI just written, so the same Settings path the programs use is exercised.
    QSqlDatabase db = Connection::open(Settings(iniPath));
    const std::optional<QString> refused = StartupChecks::checkDatabase(db);
    // The local handle is dropped before Connection::close, so no copy of the connection outlives
    // the close.
    db = QSqlDatabase();
    Connection::close();
    // The refusal reason becomes the error detail; it is thrown only after the connection is
    // closed.
    if (refused)
        throw SicomError(QStringLiteral("A base de dados criada foi recusada."), *refused);
}

// Compares whole path components case-insensitively after cleanPath. /srv/kovi_8/novo matches,
// while /srv/KOVI_80 does not because the component must equal KOVI_8 exactly.
bool hasKoviComponent(const QString &path)
{
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::any_of(parts.cbegin(), parts.cend(), [](const QString &part) {
        return part.compare(QLatin1String("KOVI_8"), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

int runInstall(QStringList args)
{
    // Help is checked before any parsing, so --help with other options, even invalid ones, only
    // prints help.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        help(Cli::out());
        return Cli::Success;
    }
    // Each take call removes its option from args, so anything left afterwards is unknown. An
    // absent option is told apart from an empty one by isNull.
    const QString pasta = Cli::takeOption(args, QStringLiteral("pasta"));
    const QString municipio = Cli::takeOption(args, QStringLiteral("municipio"));
    const QString nome = Cli::takeOption(args, QStringLiteral("nome"));
    const bool demo = Cli::takeFlag(args, QStringLiteral("demo"));
    if (!args.isEmpty())
        return usageError(QStringLiteral("Opção desconhecida: %1").arg(args.first()));
    if (pasta.trimmed().isEmpty())
        return usageError(QStringLiteral("Informe a pasta da instalação (--pasta)."));
    if (demo && (!municipio.isNull() || !nome.isNull()))
        return usageError(QStringLiteral("--demo não aceita --municipio nem --nome: a "
                                         "demonstração é de um município próprio."));
    bool okMunic = false;
    // The code is parsed after trimming, so " 5002704 " is accepted while "abc", "0" and "-3" are
    // usage errors. In demo mode codMunic is never used.
    const qint64 codMunic = municipio.trimmed().toLongLong(&okMunic);
    if (!demo && (!okMunic || codMunic <= 0))
        return usageError(municipio.isNull()
                              ? QStringLiteral("Informe o código do município (--municipio) ou "
                                               "--demo.")
                              : QStringLiteral("Código de município inválido: %1").arg(municipio));
    // The shared-tables folder is found by cutting the path after its KOVI_8 component: a
    // KOVI_8 higher up would put the tables outside the new installation.
    const QString base = QDir(pasta).absolutePath();
    // For example, --pasta /srv/KOVI_8/novo is refused before anything is checked on disk.
    if (hasKoviComponent(base))
        return usageError(QStringLiteral("A pasta \"%1\" já fica dentro de uma pasta KOVI_8: "
                                         "indique a pasta que conterá a KOVI_8.")
                              .arg(base));

    const QString root = base + QStringLiteral("/KOVI_8");
    const QDir rootDir(root);
    // A file named KOVI_8, or a folder holding anything including hidden entries, stops the
    // command with exit 2. An existing empty folder is accepted and reused.
    if (QFileInfo::exists(root) &&
        (!QFileInfo(root).isDir() ||
         !rootDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
              .isEmpty())) {
        Cli::err() << QStringLiteral("Já existe uma instalação em \"%1\"; nada foi alterado.")
                          .arg(root)
                   << "\n";
        return Cli::StoppedBeforeFiles;
    }

    const QString referenceDir = InstalledFiles::referenceDir();
    const QString schemaDir = InstalledFiles::schemaDir();
    // The package is considered present only if the schema folder has files and the court's organ
    // reference file exists; otherwise the exit is 3.
    if (DatabaseCreator::schemaFiles(schemaDir).isEmpty() ||
        !QFileInfo::exists(QDir(referenceDir).filePath(OrganFile::referenceFileName()))) {
        Cli::err() << "As tabelas do pacote não foram encontradas (estrutura da base em \""
                   << schemaDir << "\", tabelas do tribunal em \"" << referenceDir
                   << "\"); reinstale o pacote sicom-ms.\n";
        return Cli::EnvironmentFailure;
    }

    QString clientName = nome.trimmed();
    if (!demo) {
        // A municipality the court does not list is refused before anything is written.
        try {
            const QList<OrganFile::Municipality> known =
                OrganFile::municipalities(OrganFile::loadReference(referenceDir));
            const auto found = std::find_if(known.cbegin(), known.cend(),
                                            [codMunic](const OrganFile::Municipality &m) {
                                                // Codes are compared as numbers after trimming, so a
                                                // listed "05002704" matches 5002704.
                                                return m.code.trimmed().toLongLong() == codMunic;
                                            });
            if (found == known.cend()) {
                Cli::err() << QStringLiteral("O município %1 não consta da lista de órgãos do "
                                             "tribunal (%2).")
                                  .arg(codMunic)
                                  .arg(OrganFile::referenceFileName())
                           << "\n";
                return Cli::StoppedBeforeFiles;
            }
            // Without --nome, the client name defaults to the court's name for the municipality.
            if (clientName.isEmpty())
                clientName = found->name.trimmed();
        } catch (const SicomError &e) {
            Cli::err() << e.message() << "\n";
            return Cli::EnvironmentFailure;
        }
    }

    // The first write to disk happens here, after every refusal check has passed.
    if (!QDir().mkpath(root)) {
        Cli::err() << QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(root) << "\n";
        return Cli::EnvironmentFailure;
    }
    const QString iniPath = root + QStringLiteral("/KOVI.INI");
    try {
        // The demo installer receives base, the folder that contains KOVI_8, rather than root.
        if (demo)
            DemoDataInstallation::install(base, kDemoSeed, 1, referenceDir);
        else
            installEmpty(root, referenceDir, codMunic, clientName);
        // Both kinds of installation must pass verify before success is reported.
        verify(iniPath);
    } catch (const SicomError &e) {
        // The connection is closed before the folder is removed, since installEmpty and verify may
        // throw with it still open.
        Connection::close();
        // The folder was absent or empty: nothing of a half-made installation is left behind.
        QDir(root).removeRecursively();
        Cli::err() << "A instalação não foi criada: " << e.message() << "\n";
        if (!e.detail().isEmpty())
            Cli::err() << "  " << e.detail() << "\n";
        return Cli::EnvironmentFailure;
    }

    // The reported paths are read back from the INI that was written, not from the command's own
    // variables.
    const Settings settings(iniPath);
    Cli::out() << (demo ? "Instalação de demonstração criada.\n" : "Instalação criada.\n")
               << "  Arquivo de configuração: " << iniPath << "\n"
               << "  Base de dados (embarcada): " << settings.databasePath() << "\n"
               << "  Pasta do exercício: " << settings.CaminhoDB(QStringLiteral("D")) << "\n"
               << "  Tabelas do tribunal: " << settings.CaminhoDB(QStringLiteral("TD")) << "\n"
               << "  Estrutura da base aplicada de: " << schemaDir << "\n"
               << "  Tabelas do tribunal copiadas de: " << referenceDir << "\n"
               << "Abra com: sicom-ms --ini " << iniPath << "\n"
               << "Para abrir pelo menu (SICOM-MS), defina na sessão do usuário SICOM_INI="
               << iniPath << "\n";
    return Cli::Success;
}
