// The demo installation as sicom-demo writes it: settings file, year folder and shared tables,
// with a database that the module opens through the settings file.

#include "DemoDataInstallation.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/DataPacket.h"
#include "data/Settings.h"
#include "data/Sql.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kReference = QStringLiteral(SICOM_REFERENCE_DIR);

struct Opened
{
    QString cnpj;
    qint64 entities = 0;
    QMap<QString, QString> organTypes; // CODAUDESP -> TIPO_TCE
};

// Opens the installation's database the way the module does: from the settings file.
Opened open(const QString &iniPath)
{
    Opened result;
    {
        QSqlDatabase db = Connection::open(Settings(iniPath), QStringLiteral("demo-test"));
        const ResultSet client = Sql::select(db, QStringLiteral("SELECT MEXER, CGC FROM CADCLI"));
        EXPECT_EQ(client.size(), 1);
        EXPECT_EQ(client.integer(0, QStringLiteral("MEXER")), 2015);
        result.cnpj = client.text(0, QStringLiteral("CGC"));
        const ResultSet entities =
            Sql::select(db, QStringLiteral("SELECT CODAUDESP, TIPO_TCE FROM TABEMPRESA"));
        result.entities = entities.size();
        for (int i = 0; i < entities.size(); ++i)
            result.organTypes.insert(entities.text(i, QStringLiteral("CODAUDESP")),
                                     entities.text(i, QStringLiteral("TIPO_TCE")));
    }
    Connection::close(QStringLiteral("demo-test"));
    return result;
}

TEST(DemoInstallationTest, WritesAnInstallationTheModuleOpensAndReplacesItOnTheNextRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DemoDataInstallation::Paths paths =
        DemoDataInstallation::install(dir.path(), 7, 1, kReference);
    EXPECT_EQ(paths.iniPath, dir.filePath(QStringLiteral("KOVI_8/KOVI.INI")));
    EXPECT_EQ(paths.databasePath, dir.filePath(QStringLiteral("KOVI_8/ARQ2015/KOVI2015.FDB")));
    EXPECT_TRUE(QFileInfo::exists(paths.databasePath));
    const Opened first = open(paths.iniPath);
    EXPECT_EQ(first.entities, 4);

    // The court's tables are in the shared-tables folder.
    const QStringList tables =
        QDir(kReference).entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files);
    ASSERT_FALSE(tables.isEmpty());
    for (const QString &table : tables)
        EXPECT_TRUE(QFileInfo::exists(QDir(paths.sharedTablesFolder).filePath(table)))
            << table.toStdString();

    // The organ list of the municipality is ready for the entity and generation windows, and
    // it agrees with the entities' court codes.
    const DataPacket organs =
        DataPacket::load(QDir(paths.yearFolder).filePath(QStringLiteral("TIPO_ORGAO.XML")));
    EXPECT_EQ(organs.rows.size(), 13);
    QMap<QString, QString> listed;
    for (const DataPacketRow &row : organs.rows) {
        EXPECT_EQ(row.integer(QStringLiteral("CodMunicipio")), 34);
        EXPECT_FALSE(row.value(QStringLiteral("TipoOrgao")).isEmpty());
        listed.insert(row.value(QStringLiteral("CodOrgao")),
                      row.value(QStringLiteral("CodTipoOrgao")));
    }
    for (auto it = first.organTypes.constBegin(); it != first.organTypes.constEnd(); ++it)
        EXPECT_EQ(listed.value(it.key()).toStdString(), it.value().toStdString())
            << "organ " << it.key().toStdString();

    // A second run in the same folder replaces the database.
    const DemoDataInstallation::Paths again =
        DemoDataInstallation::install(dir.path(), 8, 1, kReference);
    EXPECT_EQ(again.databasePath, paths.databasePath);
    const Opened second = open(again.iniPath);
    EXPECT_EQ(second.entities, 4);
    EXPECT_NE(second.cnpj, first.cnpj);
}

TEST(DemoInstallationTest, BadArgumentsStopBeforeTheDatabaseIsCreated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_THROW(DemoDataInstallation::install(dir.path(), 1, 0, kReference), SicomError);
    EXPECT_THROW(DemoDataInstallation::install(dir.path(), 1, 1,
                                               dir.filePath(QStringLiteral("sem-tabelas"))),
                 SicomError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("KOVI_8/ARQ2015/KOVI2015.FDB"))));
}

} // namespace
