#include "DemoDataInstallation.h"

#include "DemoData.h"
#include "DemoDataCatalog.h"

#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/DatabaseCreator.h"
#include "data/Settings.h"
#include "sicom/ReferenceCodes.h"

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
void writeOrganList(const QString &sharedTables, const QString &yearFolder)
{
    static const QMap<QString, QString> typeNames{
        {QStringLiteral("01"), QStringLiteral("PODER EXECUTIVO")},
        {QStringLiteral("02"), QStringLiteral("PODER LEGISLATIVO")},
        {QStringLiteral("03"), QStringLiteral("FUNDEF / FUNDEB")},
        {QStringLiteral("04"), QStringLiteral("ADM.DIRETA - FUNDO ESPECIAL")},
        {QStringLiteral("05"), QStringLiteral("ADM.INDIRETA - AUTARQUIA")},
        {QStringLiteral("06"), QStringLiteral("ADM.INDIRETA - FUNDAÇÃO")},
        {QStringLiteral("07"), QStringLiteral("EMPRESA PÚBLICA")},
        {QStringLiteral("08"), QStringLiteral("SOCIEDADE DE ECONOMIA MISTA")},
        {QStringLiteral("09"), QStringLiteral("RPPS(REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)")},
        {QStringLiteral("10"), QStringLiteral("FMS - FUNDO MUNICIPAL DE SAÚDE")},
        {QStringLiteral("11"), QStringLiteral("FMAS - FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL")},
        {QStringLiteral("12"), QStringLiteral("FMCA - FUNDO MUNICIPAL DA CRIANÇA E ADOLESCENTE")},
        {QStringLiteral("13"), QStringLiteral("FMH - FUNDO MUNICIPAL DE HABITAÇÃO")},
        {QStringLiteral("14"), QStringLiteral("FME - FUNDO MUNICIPAL DE EDUCAÇÃO")},
        {QStringLiteral("99"), QStringLiteral("SECRETARIA MUNICIPAL")},
    };
    const QString file =
        ReferenceCodes::findFile(sharedTables, QStringLiteral("MS_municipio_orgaos.xml"));
    if (file.isEmpty())
        throw SicomError(QStringLiteral("A tabela \"MS_municipio_orgaos.xml\" do tribunal não "
                                        "foi encontrada em %1")
                             .arg(sharedTables));
    const DataPacket reference = DataPacket::load(file);
    DataPacket organs({{QStringLiteral("CodMunicipio"), QStringLiteral("i4"), 0, {}},
                       {QStringLiteral("Municipio"), QStringLiteral("string"), 100, {}},
                       {QStringLiteral("CodOrgao"), QStringLiteral("i4"), 0, {}},
                       {QStringLiteral("Orgao"), QStringLiteral("string"), 250, {}},
                       {QStringLiteral("CodTipoOrgao"), QStringLiteral("i4"), 0, {}},
                       {QStringLiteral("TipoOrgao"), QStringLiteral("string"), 250, {}}});
    const QString municipality = QString::number(DemoDataCatalog::kMunicipalityCode);
    for (const DataPacketRow &row : reference.rows) {
        if (row.value(QStringLiteral("CodMunicipio")).trimmed() != municipality)
            continue;
        const QString type = row.value(QStringLiteral("CodTipoOrgao")).trimmed();
        DataPacketRow organ;
        organ.setInt(QStringLiteral("CodMunicipio"), DemoDataCatalog::kMunicipalityCode);
        organ.set(QStringLiteral("Municipio"), row.value(QStringLiteral("Municipio")));
        organ.setInt(QStringLiteral("CodOrgao"), row.value(QStringLiteral("CodOrgao")).toInt());
        organ.set(QStringLiteral("Orgao"), row.value(QStringLiteral("Tipo")));
        organ.setInt(QStringLiteral("CodTipoOrgao"), type.toInt());
        organ.set(QStringLiteral("TipoOrgao"),
                  typeNames.value(type.rightJustified(2, QLatin1Char('0'))));
        organs.rows.append(organ);
    }
    if (organs.rows.isEmpty())
        throw SicomError(QStringLiteral("O município %1 não consta da tabela de órgãos do "
                                        "tribunal.")
                             .arg(municipality));
    organs.save(QDir(yearFolder).filePath(QStringLiteral("TIPO_ORGAO.XML")));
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
