#include "DemoDataInstallation.h"

#include "DemoData.h"
#include "DemoDataCatalog.h"

#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/DatabaseCreator.h"
#include "data/Settings.h"
#include "registers/OrganFile.h"

#include <QDir>
#include <QFile>
#include <QMap>

namespace DemoDataInstallation {

namespace {

void writeSettings(const QString &iniPath, const QString &root)
{
    QFile file(iniPath);
    if (!file.open(QIODevice::WriteOnly))
        throw SicomError(QStringLiteral("Não foi possível gravar \"%1\".").arg(iniPath),
                         file.errorString());
    // Local mode: the databases and the year's files under KOVI_8, shared tables in ESTRUTOR.
    file.write(QStringLiteral("[KOVI]\r\n"
                              "Ano=%2\r\n"
                              "Servidor=\r\n"
                              "SO_Servidor=LINUX\r\n"
                              "Caminho_Base_Dados=%1/\r\n"
                              "Diretorio_Servidor=%1/\r\n"
                              "TERMINAL_SERVICES=N\r\n"
                              "[LOGIN]\r\n"
                              "Usuario=ADMIN\r\n")
                   .arg(root, QString::number(DemoDataCatalog::kFiscalYear))
                   .toUtf8());
    if (!file.flush())
        throw SicomError(QStringLiteral("Não foi possível gravar \"%1\".").arg(iniPath),
                         file.errorString());
}

// The version of the suite's auxiliary tool that the desktop program checks at start-up,
// kept beside the settings file as the tool's installer leaves it.
void writeToolVersion(const QString &root)
{
    const QString path = QDir(root).filePath(QStringLiteral("Zarpel8.version"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("8.0.0.157") < 0 || !file.flush())
        throw SicomError(QStringLiteral("Não foi possível gravar \"%1\".").arg(path),
                         file.errorString());
}

void copyReferenceTables(const QString &from, const QString &to)
{
    QDir source(from);
    if (!source.exists())
        throw SicomError(
            QStringLiteral("A pasta das tabelas de referência do tribunal não existe: %1")
                .arg(from));
    QDir().mkpath(to);
    const QStringList files = source.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")},
                                               QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString target = QDir(to).filePath(name);
        QFile::remove(target);
        if (!QFile::copy(source.filePath(name), target))
            throw SicomError(QStringLiteral("Não foi possível copiar a tabela \"%1\".").arg(name));
    }
}

// The municipality's organs as the municipality register imports them from the court's list
// (TIPO_ORGAO.XML of the year folder), so that the entity and generation windows open at once.
// The municipality's organ list (TIPO_ORGAO.XML), made by the same code as the municipality
// window, so that the entity and generation windows open at once.
void writeOrganList(const QString &sharedTables, const QString &yearFolder)
{
    OrganFile::createForMunicipality(sharedTables, yearFolder, DemoDataCatalog::kMunicipalityCode);
}

} // namespace

Paths install(const QString &dir, quint64 seed, int scale, const QString &referenceDir)
{
    // The script first: a bad scale stops before anything is written.
    const QString script = DemoData::script(seed, scale);

    const QString root = QDir(dir).absoluteFilePath(QStringLiteral("KOVI_8"));
    Paths paths;
    paths.iniPath = root + QStringLiteral("/KOVI.INI");
    if (!QDir().mkpath(root))
        throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(root));
    writeSettings(paths.iniPath, root);
    writeToolVersion(root);
    const Settings settings(paths.iniPath);
    paths.databasePath = settings.databasePath();
    paths.yearFolder = settings.CaminhoDB(QStringLiteral("D"));
    paths.sharedTablesFolder = settings.CaminhoDB(QStringLiteral("TD"));
    if (!QDir().mkpath(paths.yearFolder))
        throw SicomError(
            QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(paths.yearFolder));

    // The court's tables before the database, so that a wrong folder stops early.
    copyReferenceTables(referenceDir, paths.sharedTablesFolder);
    writeOrganList(paths.sharedTablesFolder, paths.yearFolder);

    if (QFile::exists(paths.databasePath) && !QFile::remove(paths.databasePath))
        throw SicomError(QStringLiteral("Não foi possível substituir a base de dados \"%1\".")
                             .arg(paths.databasePath));
    DatabaseCreator::Options options;
    options.user = settings.databaseUser();
    DatabaseCreator::create(paths.databasePath, DatabaseCreator::defaultSchemaDir(), options);
    try {
        DatabaseCreator::runScript(paths.databasePath, script, options);
    } catch (...) {
        QFile::remove(paths.databasePath); // never leave a half-filled demo behind
        throw;
    }
    return paths;
}

} // namespace DemoDataInstallation
