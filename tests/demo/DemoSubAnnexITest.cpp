// A whole planning run on the demo installation: the eleven files of the sub-annex, each in its
// layouts and with lines, and a budget that agrees with the plan, so that the log holds no
// error. The law texts (LDO, LOA, PPA) are documents the person places beside the files; the
// demo leaves them out, and the run warns about each of them.

#include "DemoDataInstallation.h"

#include "data/Connection.h"
#include "data/Settings.h"
#include "sicom/ErrorLog.h"
#include "sicom/LayoutCheck.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kReference = QStringLiteral(SICOM_REFERENCE_DIR);

TEST(DemoSubAnnexITest, PlanningRunOfTheDemoLogsNoError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DemoDataInstallation::Paths paths =
        DemoDataInstallation::install(dir.path(), 2015, 1, kReference);

    // The desktop program's start-up check finds the auxiliary tool's version beside the
    // settings file.
    QFile version(QFileInfo(paths.iniPath).dir().filePath(QStringLiteral("Zarpel8.version")));
    ASSERT_TRUE(version.open(QIODevice::ReadOnly));
    EXPECT_EQ(version.readAll().trimmed(), QByteArray("8.0.0.157"));

    const QStringList files{QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("ISI"),
                            QStringLiteral("UOC"), QStringLiteral("LPP"),   QStringLiteral("PRO"),
                            QStringLiteral("AMP"), QStringLiteral("LDO"),   QStringLiteral("LOC"),
                            QStringLiteral("REC"), QStringLiteral("DSP")};
    RunState state;
    RecordingObserver observer;
    ErrorLog log(state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML")),
                 paths.sharedTablesFolder);
    const QString output = dir.filePath(QStringLiteral("PPA_LDO_LOA"));
    {
        SubAnnexI::Options options;
        options.db = Connection::open(Settings(paths.iniPath), QStringLiteral("demo-subannex1"));
        options.outputFolder = output;
        options.pastaD = paths.yearFolder;
        options.pastaTD = paths.sharedTablesFolder;
        options.files = files;
        options.dataGeracao = QDate(2015, 1, 31);
        log.startRun();
        SubAnnexI::run(options, state, log, observer);
    }
    Connection::close(QStringLiteral("demo-subannex1"));

    // Every file in its layouts, with at least one data line besides its closing record.
    for (const QString &code : files) {
        const QString name = code +
                             (code == QLatin1String("IDE") || code == QLatin1String("ORGAO")
                                  ? QString()
                                  : QStringLiteral("2015")) +
                             QStringLiteral(".TXT");
        const QString path = QDir(output).filePath(name);
        EXPECT_EQ(LayoutCheck::checkFile(path, SubAnnexI::routine(code)->layouts), QStringList())
            << name.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_FALSE(file.readLine().startsWith("99")) << name.toStdString();
    }
    const QList<QByteArray> rec = [&] {
        QFile file(QDir(output).filePath(QStringLiteral("REC2015.TXT")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    }();
    ASSERT_FALSE(rec.isEmpty());
    EXPECT_TRUE(rec.first().startsWith("10")); // a revenue line with its fund sources below
    EXPECT_TRUE(rec.at(1).startsWith("11"));

    // No error; the only entries are the three law documents the demo does not provide.
    QStringList errors, warnings;
    for (const ErrorLog::Entry &e : log.entries()) {
        const QString text =
            e.tipoArquivo + QStringLiteral(" | ") + e.arquivo + QStringLiteral(" | ") + e.descricao;
        (e.status == QLatin1String("ERRO") ? errors : warnings) << text;
    }
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(warnings.size(), 3) << warnings.join(QLatin1Char('\n')).toStdString();
    for (const QString &warning : std::as_const(warnings))
        EXPECT_TRUE(warning.startsWith(QStringLiteral("LDO2015.TXT | Arquivo \"")))
            << warning.toStdString();
    EXPECT_TRUE(state.FezAMP);
}

} // namespace
