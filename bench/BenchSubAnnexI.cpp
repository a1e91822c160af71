// bench-subannex1: times a planning run (the eleven files of "SUBANEXO I - PPA - LDO - LOA") on
// the demo installation at scale 1 and 20, next to the time of the same SELECTs run alone, and
// prints the ratio. A run whose cost is the database's cost has a ratio near 1.
//
// The SELECTs alone are the record-group queries the routines issue through the record writer,
// taken from the run's SQL trace with their bound values and run again through Sql::select
// without writing anything. The small lookups the checks make directly (duplicate organ codes,
// the plan's first year, the appropriation sum of each plan action) are not among them, so the
// ratio slightly overstates what the run adds.
//
// Usage: bench-subannex1 [scale ...]   (default: 1 20)

#include "DemoDataInstallation.h"
#include "BenchArguments.h"
#include "QueryTrace.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "data/Sql.h"
#include "sicom/ErrorLog.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <limits>

namespace {

using QueryTrace::Query;
using QueryRecorder = QueryTrace::Recorder;

struct Timing
{
    qint64 runMs = 0;
    qint64 selectMs = 0;
    int queries = 0;
    qint64 lines = 0;
};

const QStringList kFiles{QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("ISI"),
                         QStringLiteral("UOC"), QStringLiteral("LPP"),   QStringLiteral("PRO"),
                         QStringLiteral("AMP"), QStringLiteral("LDO"),   QStringLiteral("LOC"),
                         QStringLiteral("REC"), QStringLiteral("DSP")};

qint64 runOnce(const QSqlDatabase &db, const DemoDataInstallation::Paths &paths,
               const QString &work, QueryRecorder &observer)
{
    RunState state;
    ErrorLog log(state, observer, QDir(work).filePath(QStringLiteral("LOG_ERROS.XML")),
                 paths.sharedTablesFolder);
    log.startRun();
    SubAnnexI::Options options;
    options.db = db;
    options.outputFolder = QDir(work).filePath(QStringLiteral("PPA_LDO_LOA"));
    options.pastaD = paths.yearFolder;
    options.pastaTD = paths.sharedTablesFolder;
    options.files = kFiles;
    QElapsedTimer timer;
    timer.start();
    SubAnnexI::run(options, state, log, observer);
    const qint64 elapsed = timer.elapsed();
    if (std::any_of(log.entries().cbegin(), log.entries().cend(),
                    [](const ErrorLog::Entry &e) { return e.status == QLatin1String("ERRO"); }))
        QTextStream(stderr) << "  (a execução registrou erros no log)\n";
    return elapsed;
}

Timing measure(int scale)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw SicomError(QStringLiteral("Não foi possível criar uma pasta temporária."));
    const DemoDataInstallation::Paths paths =
        DemoDataInstallation::install(dir.path(), 2015, scale, QStringLiteral(SICOM_REFERENCE_DIR));
    const QString connection = QStringLiteral("bench-subannex1");
    Timing timing;
    {
        const QSqlDatabase db = Connection::open(Settings(paths.iniPath), connection);
        // A first run warms the database's cache and gives the queries; the best of three
        // timed runs and of three passes over the SELECTs are compared.
        QueryRecorder recorder;
        runOnce(db, paths, dir.path(), recorder);
        const QList<Query> queries = recorder.queries;
        timing.queries = int(queries.size());
        timing.runMs = std::numeric_limits<qint64>::max();
        timing.selectMs = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 3; ++round) {
            QueryRecorder ignored;
            ignored.record = false;
            timing.runMs = std::min(timing.runMs, runOnce(db, paths, dir.path(), ignored));

            QElapsedTimer timer;
            timer.start();
            qint64 rows = 0;
            for (const Query &q : queries)
                rows += Sql::select(db, q.sql, q.params).size();
            timing.selectMs = std::min(timing.selectMs, timer.elapsed());
            timing.lines = rows;
        }
    }
    Connection::close(connection);
    return timing;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir locks;
    BenchArguments::useLockFolder(locks);
    const std::optional<QList<int>> chosen =
        BenchArguments::scales(app.arguments().mid(1), {1, 20});
    if (!chosen)
        return 64;
    const QList<int> scales = *chosen;

    out << "Subanexo I (IDE ORGAO ISI UOC LPP PRO AMP LDO LOC REC DSP) na instalação de "
           "demonstração\n"
        << "escala   consultas   linhas lidas   execução (ms)   só SELECTs (ms)   razão\n";
    out.flush();
    try {
        for (const int scale : std::as_const(scales)) {
            const Timing t = measure(scale);
            const double ratio = t.selectMs > 0 ? double(t.runMs) / double(t.selectMs) : 0.0;
            out << QString::number(scale).rightJustified(6) << "   "
                << QString::number(t.queries).rightJustified(9) << "   "
                << QString::number(t.lines).rightJustified(12) << "   "
                << QString::number(t.runMs).rightJustified(13) << "   "
                << QString::number(t.selectMs).rightJustified(15) << "   "
                << QString::number(ratio, 'f', 2).rightJustified(5) << "\n";
            out.flush();
        }
    } catch (const SicomError &e) {
        QTextStream(stderr) << e.message() << "\n  " << e.detail() << "\n";
        return 3;
    }
    return 0;
}
