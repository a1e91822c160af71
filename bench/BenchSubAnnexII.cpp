// bench-subannex2: times a monthly run ("SUBANEXO II - BALANCETES") of March for the executive on
// the demo installation at scale 1, 10 and 100: every monthly file the registry writes (the
// files still pending are picked up as they get written), with the accounting entries and the
// balance table by account and fund source, as "sicom-ms-cli gerar" runs it. Per scale it prints
// the run's time, the time of the same SELECTs run alone, their ratio and the peak memory of the
// run; then the files that cost the most at the largest scale, and whether the goals hold:
// ratio at scale 100 at most 1.25 and the time at scale 100 at most 11 times the time at scale
// 10.
//
// The SELECTs alone are the record-group queries the routines issue through the record writer,
// taken from the run's SQL trace with their bound values and run again through Sql::select
// without writing anything. What the run reads without the writer (the month's journal lines,
// the small lookups of the checks) is not among them, so the ratio overstates what the run adds.
// The pre-checks and data adjustments of "Confirmar", the analyser and the archive are not
// timed: they run before the files or after them, whatever files are written.
//
// Times are given by the clock and as the processor time of the process (the embedded engine
// runs inside it): on a machine shared with other work the clock times wander with the load and
// the processor times much less. The goals are judged on both, each said separately.
//
// The peak memory is the process's resident peak during the run (VmHWM, reset before it), the
// embedded database's cache included.
//
// Usage: bench-subannex2 [scale ...]   (default: 1 10 100)

#include "DemoDataInstallation.h"
#include "BenchArguments.h"
#include "QueryTrace.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "data/Sql.h"
#include "sicom/ErrorLog.h"
#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/PreChecks.h"
#include "sicom/ReferenceMonths.h"
#include "sicom/RunSequence.h"
#include "sicom/RunState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <limits>

#include <sys/resource.h>
#include <time.h>

namespace {

using QueryTrace::Query;

constexpr int kRounds = 3;

// The queries of the run, and the time each file took from its creation to its closing record.
class BenchObserver : public QueryTrace::Recorder
{
public:
    int addFileRow(const FileListRow &row) override
    {
        m_current = row.caption;
        m_timer.start();
        return 0;
    }
    void completeFileRow(int, const FileListRow &row) override
    {
        fileMs[row.caption] += m_timer.elapsed();
        if (!order.contains(row.caption))
            order << row.caption;
    }

    QHash<QString, qint64> fileMs;
    QStringList order;

private:
    QString m_current;
    QElapsedTimer m_timer;
};

// The processor time of the whole process (the embedded engine's threads included), in ms: on a
// machine shared with other work the wall-clock times wander with the load, the processor time
// much less.
qint64 cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

struct Timing
{
    qint64 runMs = std::numeric_limits<qint64>::max();
    qint64 selectMs = std::numeric_limits<qint64>::max();
    qint64 runCpuMs = std::numeric_limits<qint64>::max();
    qint64 selectCpuMs = std::numeric_limits<qint64>::max();
    qint64 peakKb = 0;
    int queries = 0;
    qint64 rowsRead = 0;
    int files = 0;
    QHash<QString, qint64> fileMs;       // best run
    QHash<QString, qint64> fileSelectMs; // best pass, by file
    QHash<QString, QPair<int, qint64>> querySelectMs; // best pass, by file and query text
    QStringList order;
};

// The process's resident peak is reset (Linux: "5" to clear_refs) so that VmHWM tells the peak
// of what follows; where that is not possible, the peak since the start.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct RunOutcome
{
    qint64 ms = 0;
    qint64 cpuMs = 0;
    qint64 peakKb = 0;
};

RunOutcome runOnce(const QSqlDatabase &db, const DemoDataInstallation::Paths &paths,
                   const QString &work, BenchObserver &observer)
{
    RunState state;
    ErrorLog log(state, observer, QDir(work).filePath(QStringLiteral("LOG_ERROS.XML")),
                 paths.sharedTablesFolder);
    const QString output = QDir(work).filePath(QStringLiteral("saida"));
    QDir().mkpath(output);

    const QList<GenerationChoices::Entity> entities = GenerationChoices::entities(db);
    if (entities.isEmpty())
        throw SicomError(QStringLiteral("A instalação de demonstração não tem entidades."));
    const GenerationChoices::OrganUnit codes = GenerationChoices::organUnit(db, entities.first().code);
    PreChecks::Inputs inputs;
    inputs.settings.comboTipo = int(RunType::SubAnnexII);
    inputs.settings.caminho = output + QLatin1Char('/');
    inputs.settings.edtOrgao = codes.orgao;
    inputs.settings.edtUnidade = codes.unidade;
    inputs.settings.checkGerarLicitacao = true;
    inputs.settings.checkZipar = false;
    inputs.entityEntry = entities.first().text;
    inputs.monthEntry = QStringLiteral("03 - MARÇO");
    PreChecks preChecks({db, paths.yearFolder, paths.sharedTablesFolder, {}}, state, log,
                        observer);
    const PreChecks::Result checks = preChecks.Confirmar(inputs);
    if (!checks.ready())
        throw SicomError(QStringLiteral("A conferência de \"Confirmar\" parou a geração."),
                         checks.message);

    RunSequence::Options options;
    options.db = db;
    options.pastaD = paths.yearFolder;
    options.pastaTD = paths.sharedTablesFolder;
    options.dataGeracao = QDate(2015, 4, 6);
    options.monthly = RunSequence::moduleSteps();
    RunSequence::Inputs runInputs;
    runInputs.settings = inputs.settings;
    runInputs.checklist = GenerationChoices::checklist(RunType::SubAnnexII, true);
    runInputs.allFiles = true;
    runInputs.entityEntry = inputs.entityEntry;
    RunSequence sequence(options, state, log, observer);

    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const qint64 cpu = cpuMs();
    const RunSequence::Result result = sequence.run(checks, runInputs);
    RunOutcome outcome{timer.elapsed(), cpuMs() - cpu, peakKb()};
    if (result.outcome != RunSequence::Outcome::Finished)
        throw SicomError(QStringLiteral("A geração mensal não terminou."), result.errorText);
    if (state.ErrosGeral > 0)
        QTextStream(stderr) << "  (a execução registrou erros no log)\n";
    return outcome;
}

Timing measure(int scale)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        throw SicomError(QStringLiteral("Não foi possível criar uma pasta temporária."));
    const DemoDataInstallation::Paths paths =
        DemoDataInstallation::install(dir.path(), 2015, scale, QStringLiteral(SICOM_REFERENCE_DIR));
    const QString connection = QStringLiteral("bench-subannex2");
    Timing timing;
    {
        const QSqlDatabase db = Connection::open(Settings(paths.iniPath), connection);
        // A first run warms the database's cache and gives the queries; the best of kRounds
        // timed runs and of kRounds passes over the SELECTs are compared.
        BenchObserver recorder;
        runOnce(db, paths, dir.path(), recorder);
        const QList<Query> queries = recorder.queries;
        // SICOM_BENCH_SQL=<file>: each query text of the run once, with the values of its first
        // call, to look at its plan.
        if (const QString dump = qEnvironmentVariable("SICOM_BENCH_SQL"); !dump.isEmpty()) {
            QFile f(dump);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                QTextStream t(&f);
                QSet<QString> seen;
                for (const Query &q : queries) {
                    if (seen.contains(q.sql))
                        continue;
                    seen.insert(q.sql);
                    QStringList values;
                    for (const QVariant &v : q.params)
                        values << v.toString();
                    t << "-- " << q.file << " [" << values.join(QStringLiteral("; ")) << "]\n"
                      << q.sql << ";\n\n";
                }
            }
        }
        timing.queries = int(queries.size());
        timing.files = int(recorder.order.size());
        timing.order = recorder.order;
        for (int round = 0; round < kRounds; ++round) {
            BenchObserver observer;
            observer.record = false;
            const RunOutcome run = runOnce(db, paths, dir.path(), observer);
            timing.peakKb = std::max(timing.peakKb, run.peakKb);
            if (run.ms < timing.runMs) {
                timing.runMs = run.ms;
                timing.fileMs = observer.fileMs;
            }
            timing.runCpuMs = std::min(timing.runCpuMs, run.cpuMs);

            QHash<QString, qint64> byFile;
            QHash<QString, QPair<int, qint64>> byQuery;
            QElapsedTimer timer;
            timer.start();
            const qint64 cpu = cpuMs();
            qint64 rows = 0;
            for (const Query &q : queries) {
                QElapsedTimer one;
                one.start();
                rows += Sql::select(db, q.sql, q.params).size();
                const qint64 ms = one.elapsed();
                byFile[q.file] += ms;
                QPair<int, qint64> &perQuery = byQuery[q.file + QLatin1Char(' ') + q.sql];
                ++perQuery.first;
                perQuery.second += ms;
            }
            const qint64 elapsed = timer.elapsed();
            timing.selectCpuMs = std::min(timing.selectCpuMs, cpuMs() - cpu);
            if (elapsed < timing.selectMs) {
                timing.selectMs = elapsed;
                timing.fileSelectMs = byFile;
                timing.querySelectMs = byQuery;
            }
            timing.rowsRead = rows;
        }
    }
    Connection::close(connection);
    return timing;
}

QString right(qint64 value, int width)
{
    return QString::number(value).rightJustified(width);
}

double ratio(qint64 a, qint64 b)
{
    return b > 0 ? double(a) / double(b) : 0.0;
}

// "wall (processor)" on a fixed width.
QString pair(qint64 wall, qint64 cpu)
{
    return (QString::number(wall) + QStringLiteral(" (") + QString::number(cpu) +
            QLatin1Char(')'))
        .rightJustified(14);
}

QString ratios(double wall, double cpu)
{
    return (QString::number(wall, 'f', 2) + QStringLiteral(" (") + QString::number(cpu, 'f', 2) +
            QLatin1Char(')'))
        .rightJustified(12);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir locks;
    BenchArguments::useLockFolder(locks);
    const std::optional<QList<int>> chosen =
        BenchArguments::scales(app.arguments().mid(1), {1, 10, 100});
    if (!chosen)
        return 64;
    const QList<int> scales = *chosen;

    QStringList codes;
    for (const FileRoutine &file : FileRegistry::written(RunType::SubAnnexII))
        codes << file.name;
    out << "Subanexo II, março da prefeitura na instalação de demonstração (" << codes.join(u' ')
        << ")\n"
        << "Tempos em ms, de relógio e (entre parênteses) de processador; razão = execução / só "
           "SELECTs.\n"
        << "escala  arquivos  consultas  linhas lidas        execução      só SELECTs         razão"
           "   pico de memória (MB)\n";
    out.flush();
    QHash<int, Timing> timings;
    try {
        for (const int scale : std::as_const(scales)) {
            const Timing t = measure(scale);
            timings.insert(scale, t);
            out << right(scale, 6) << "  " << right(t.files, 8) << "  " << right(t.queries, 9)
                << "  " << right(t.rowsRead, 12) << "  " << pair(t.runMs, t.runCpuMs) << "  "
                << pair(t.selectMs, t.selectCpuMs) << "  "
                << ratios(ratio(t.runMs, t.selectMs), ratio(t.runCpuMs, t.selectCpuMs)) << "   "
                << QString::number(double(t.peakKb) / 1024.0, 'f', 1).rightJustified(20) << "\n";
            out.flush();
        }
    } catch (const SicomError &e) {
        QTextStream(stderr) << e.message() << "\n  " << e.detail() << "\n";
        return 3;
    }

    // The files that cost the most at the largest scale: their time in the run and the time
    // of their SELECTs alone.
    const int largest = *std::max_element(scales.cbegin(), scales.cend());
    const Timing &t = timings.value(largest);
    QStringList files = t.order;
    std::sort(files.begin(), files.end(), [&](const QString &a, const QString &b) {
        return t.fileMs.value(a) > t.fileMs.value(b);
    });
    out << "\nArquivos mais demorados na escala " << largest
        << " (execução / só SELECTs, ms; execução em cada escala):\n";
    for (const QString &file : files.mid(0, 10)) {
        const QString base = file.section(u'.', 0, 0).toUpper();
        out << "  " << file.leftJustified(14) << right(t.fileMs.value(file), 8) << " / "
            << right(t.fileSelectMs.value(base), 8) << "   ";
        for (const int scale : std::as_const(scales))
            out << right(timings.value(scale).fileMs.value(file), 8);
        out << "\n";
    }

    // The queries that cost the most at the largest scale, alone: how often each ran and its
    // total time, with the start of its text.
    QStringList queries = t.querySelectMs.keys();
    std::sort(queries.begin(), queries.end(), [&](const QString &a, const QString &b) {
        return t.querySelectMs.value(a).second > t.querySelectMs.value(b).second;
    });
    out << "\nConsultas mais demoradas na escala " << largest << " (vezes, ms, início do texto):\n";
    for (const QString &query : queries.mid(0, 10)) {
        const QPair<int, qint64> cost = t.querySelectMs.value(query);
        out << "  " << right(cost.first, 6) << right(cost.second, 8) << "  "
            << query.simplified().left(110) << "\n";
    }

    // The goals, on the wall-clock and on the processor times.
    if (timings.contains(100)) {
        const Timing &h = timings.value(100);
        const double wall = ratio(h.runMs, h.selectMs);
        const double cpu = ratio(h.runCpuMs, h.selectCpuMs);
        const auto meta = [](double value, double goal) {
            return value <= goal ? QStringLiteral("atingida") : QStringLiteral("NÃO atingida");
        };
        out << "\nRazão na escala 100 (meta <= 1,25): relógio " << QString::number(wall, 'f', 2)
            << " " << meta(wall, 1.25) << ", processador " << QString::number(cpu, 'f', 2) << " "
            << meta(cpu, 1.25) << "\n";
        if (timings.contains(10)) {
            const Timing &d = timings.value(10);
            const double gWall = ratio(h.runMs, std::max<qint64>(1, d.runMs));
            const double gCpu = ratio(h.runCpuMs, std::max<qint64>(1, d.runCpuMs));
            out << "Escala 100 / escala 10 (meta <= 11): relógio " << QString::number(gWall, 'f', 2)
                << " " << meta(gWall, 11.0) << ", processador " << QString::number(gCpu, 'f', 2)
                << " " << meta(gCpu, 11.0) << "\n";
        }
    }
    return 0;
}
