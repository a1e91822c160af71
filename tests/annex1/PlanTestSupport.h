#pragma once

// Shared set-up of the multi-year plan file tests: a fresh database filled from
// fixtures/plano.sql, the year's folder, the court's code lists of db/reference, an output
// folder, and the run's state, observer and error log. The comparison helpers (sameBytes,
// matchesLayouts, entry) come from the identification tests' support.

#include "IdentificationTestSupport.h"

#include "data/Sql.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"

#include <memory>

class PlanFilesTest : public ::testing::Test
{
protected:
    PlanFilesTest() : db(TestDatabase::fixture(QStringLiteral("annex1/fixtures/plano.sql")))
    {
        QDir().mkpath(pastaD());
        log.startRun();
    }

    QString pastaD() const { return dir.filePath(QStringLiteral("ARQ2015")); }
    static QString pastaTD() { return QStringLiteral(SICOM_REFERENCE_DIR); }
    QString saida() const { return dir.filePath(QStringLiteral("saida/PPA_LDO_LOA")); }
    QString produced(const QString &name) const { return saida() + QLatin1Char('/') + name; }

    void run(const QStringList &files)
    {
        SubAnnexI::Options o;
        o.db = db.connection();
        o.outputFolder = saida();
        o.pastaD = pastaD();
        o.pastaTD = pastaTD();
        o.files = files;
        o.dataGeracao = QDate(2015, 1, 31);
        SubAnnexI::run(o, state, log, observer);
    }

    // A context for calling the routines and checks directly, as the budget file DSP does:
    // the run values of a planning run of `files`, and the writer on the output folder.
    RunContext &context(const QStringList &files = {})
    {
        SubAnnexI::prepareRunState(state, db.connection(), saida(), files);
        QDir().mkpath(saida());
        writer = std::make_unique<RecordWriter>(state, observer, db.connection());
        ctx = std::make_unique<RunContext>(state, observer, *writer, log, db.connection(), pastaD(),
                                           pastaTD());
        ctx->dataGeracao = QDate(2015, 1, 31);
        return *ctx;
    }

    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<sem arquivo>");
    }
    ::testing::AssertionResult producedAsExpected(const QString &name,
                                                  const QString &expectedName = {}) const
    {
        const QString wanted = QStringLiteral(SICOM_TESTS_DIR "/annex1/expected/") +
                               (expectedName.isEmpty() ? name : expectedName);
        return sameBytes(bytes(produced(name)), bytes(wanted)) << " (" << name.toStdString() << ")";
    }

    std::vector<std::string> entries() const { return logLines(log); }

    TestDatabase db;
    QTemporaryDir dir;
    RunState state;
    RecordingObserver observer;
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML")), pastaTD()};
    std::unique_ptr<RecordWriter> writer;
    std::unique_ptr<RunContext> ctx;
};
