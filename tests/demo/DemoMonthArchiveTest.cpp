// The demo month as the README's demo command runs it: `sicom-ms-cli gerar` of March for the
// executive with every monthly file (and the bid files) ends without error or balance divergence,
// and its archive holds exactly the forty files of the run order, every line of each with its
// layout's length, which `validar` accepts.

#include "ArchiveReader.h"
#include "CliRunner.h"
#include "DemoDataInstallation.h"

#include "sicom/FileRegistry.h"
#include "sicom/RunState.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DemoMonthArchiveTest, MarchWritesTheFortyFilesOfTheRunOrderIntoItsArchive)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DemoDataInstallation::Paths paths =
        DemoDataInstallation::install(dir.path(), 2015, 1, QStringLiteral(SICOM_REFERENCE_DIR));
    const QString output = dir.filePath(QStringLiteral("saida"));
    ASSERT_TRUE(QDir().mkpath(output));
    QProcessEnvironment env;
    env.insert(QStringLiteral("SICOM_DATA_DIR"), dir.filePath(QStringLiteral("dados")));

    const CliRun run =
        runCli({QStringLiteral("gerar"), QStringLiteral("--ini"), paths.iniPath,
                QStringLiteral("--subanexo"), QStringLiteral("2"), QStringLiteral("--entidade"),
                QStringLiteral("1"), QStringLiteral("--mes"), QStringLiteral("03"),
                QStringLiteral("--licitacao"), QStringLiteral("--saida"), output},
               env);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("[OK] Arquivos Gerados com Sucesso!")));
    const QString archivePath = output + QStringLiteral("/BALANCETE/BALANCETE_03.zip");
    ASSERT_FALSE(run.outLines().isEmpty());
    EXPECT_EQ(run.outLines().last(), archivePath);
    const QMap<QString, ArchiveEntry> archive = readArchive(archivePath);

    // Exactly the files of the run order (IDE and ORGAO named without the month; the vetoed
    // balance sheet is not one of them).
    RunState march;
    march.Exerc = QStringLiteral("2015");
    march.MesAno = QStringLiteral("0315");
    const QStringList order = FileRegistry::runOrder(RunType::SubAnnexII);
    ASSERT_EQ(order.size(), 40);
    QStringList wanted;
    for (const QString &code : order)
        wanted << FileRegistry::find(RunType::SubAnnexII, code)->fileName(march) +
                      QStringLiteral(".TXT");
    QStringList missing;
    for (const QString &name : std::as_const(wanted))
        if (!archive.contains(name))
            missing << name;
    QStringList extra;
    for (const QString &name : archive.keys())
        if (!wanted.contains(name))
            extra << name;
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(u' ').toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "not of the run order: " << extra.join(u' ').toStdString();

    // Every line, the closing record too, has its file's line length and ends with CR LF.
    for (const QString &code : order) {
        const FileRoutine *file = FileRegistry::find(RunType::SubAnnexII, code);
        const QString name = file->fileName(march) + QStringLiteral(".TXT");
        if (!archive.contains(name))
            continue;
        const QByteArray bytes = archive.value(name).bytes;
        if (!bytes.endsWith("\r\n")) {
            ADD_FAILURE() << name.toStdString() << " does not end with CR LF";
            continue;
        }
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray line = i + 1 < lines.size() ? lines.at(i).chopped(1) : lines.at(i);
            EXPECT_EQ(line.size(), file->layouts.first().lineLength())
                << name.toStdString() << ", linha " << i + 1;
        }
    }

    // The command-line check of the layouts accepts the archive.
    const CliRun validar = runCli({QStringLiteral("validar"), archivePath}, env);
    EXPECT_EQ(validar.exitCode, 0) << validar.out.toStdString() << validar.err.toStdString();
}

} // namespace
