#pragma once

// The shared set-up of the file-routine tests of both sub-annexes: a fresh database filled from a
// fixture, the year's folder of the module, the shared-tables folder, an output folder, the run's
// state, observer and error log; runs of chosen files, a context to call routines directly, the
// produced files read back byte for byte and the log entries as readable lines.

#include "LayoutAssertions.h"
#include "TestDatabase.h"

#include "sicom/ErrorLog.h"
#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/RecordWriter.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The entries of a log as readable lines: status | file | item | line | message | hint.
inline std::vector<std::string> logLines(const ErrorLog &log)
{
    std::vector<std::string> lines;
    for (const ErrorLog::Entry &e : log.entries())
        lines.push_back(QStringList{e.status, e.tipoArquivo, e.arquivo, QString::number(e.registro),
                                    e.descricao, e.resolver}
                            .join(QStringLiteral(" | "))
                            .toStdString());
    return lines;
}

// One expected log line, in the form of logLines.
inline std::string entry(const char *status, const char *file, const char *item, int line,
                         const QString &message, const QString &hint)
{
    return QStringList{QString::fromUtf8(status),
                       QString::fromUtf8(file),
                       QString::fromUtf8(item),
                       QString::number(line),
                       message,
                       hint}
        .join(QStringLiteral(" | "))
        .toStdString();
}

// EXPECT_TRUE(sameBytes(produced, expected)): the two files hold the same bytes; otherwise the
// first line that differs is shown, decoded from Windows-1252, with its line end made visible.
inline ::testing::AssertionResult sameBytes(const QByteArray &actual, const QByteArray &wanted)
{
    if (actual == wanted)
        return ::testing::AssertionSuccess();
    const QList<QByteArray> got = actual.split('\n');
    const QList<QByteArray> want = wanted.split('\n');
    auto show = [](const QList<QByteArray> &lines, qsizetype i) {
        if (i >= lines.size())
            return std::string("<fim do arquivo>");
        QStringDecoder decoder("windows-1252");
        QString text = decoder.decode(lines.at(i));
        text.replace(QLatin1Char('\r'), QStringLiteral("<CR>"));
        return (QLatin1Char('[') + text + QStringLiteral("] (%1 bytes)").arg(lines.at(i).size()))
            .toStdString();
    };
    qsizetype line = 0;
    while (line < got.size() && line < want.size() && got.at(line) == want.at(line))
        ++line;
    return ::testing::AssertionFailure()
           << "linha " << line + 1 << " difere:\n  gerado:   " << show(got, line)
           << "\n  esperado: " << show(want, line);
}

// The run values of a monthly run of 2015 for `entidade` and `mes`, with the court organ and
// unit codes given and `files` ticked, writing into `pathTxt`, as "Confirmar" sets them.
inline void setMonthlyRunValues(RunState &state, int entidade, int mes, const QString &organ,
                                const QString &unit, const QStringList &files,
                                const QString &pathTxt)
{
    const QDate first(2015, mes, 1);
    const QDate last = first.addMonths(1).addDays(-1);
    state.runType = RunType::SubAnnexII;
    state.Exerc = QStringLiteral("2015");
    state.Mes = first.toString(QStringLiteral("MM"));
    state.MesAno = state.Mes + QStringLiteral("15");
    state.DataINI = first.toString(QStringLiteral("dd/MM/yyyy"));
    state.DataFIM = last.toString(QStringLiteral("dd/MM/yyyy"));
    state.VarDataINI = first.toString(QStringLiteral("dd.MM.yyyy"));
    state.VarDataFIM = last.toString(QStringLiteral("dd.MM.yyyy"));
    state.ano = 2015;
    state.mes = mes;
    state.dataIni = first;
    state.dataFim = last;
    state.CodENTIDADE = QString::number(entidade);
    state.entidade = entidade;
    state.EdtOrgao = organ;
    state.EdtUnidade = unit;
    state.PathTXT = pathTxt + QLatin1Char('/');
    state.checklist = GenerationChoices::checklist(RunType::SubAnnexII, files);
    QDir().mkpath(pathTxt);
}

class FileRoutineFixture : public ::testing::Test
{
private:
    // First, so that the members below can use them.
    QString m_expectedFolder;
    bool m_referenceTables = false;

protected:
    // fixture: the SQL script under tests/ that fills the database ("annex1/fixtures/plano.sql");
    // expectedFolder: where the expected files are, under tests/ ("annex1/expected");
    // referenceTables: the court's code lists of db/reference as the shared-tables folder, or an
    // empty folder of the test's own.
    FileRoutineFixture(const QString &fixture, QString expectedFolder, bool referenceTables)
        : m_expectedFolder(std::move(expectedFolder)), m_referenceTables(referenceTables),
          db(TestDatabase::fixture(fixture))
    {
        QDir().mkpath(pastaD());
        QDir().mkpath(pastaTD());
        log.startRun();
    }

    QString pastaD() const { return dir.filePath(QStringLiteral("ARQ2015")); }
    QString pastaTD() const
    {
        return m_referenceTables ? QStringLiteral(SICOM_REFERENCE_DIR)
                                 : dir.filePath(QStringLiteral("TABELAS"));
    }
    QString saida() const { return dir.filePath(QStringLiteral("saida/PPA_LDO_LOA")); }
    QString produced(const QString &name) const { return saida() + QLatin1Char('/') + name; }

    // The generation date of the runs of the tests.
    static QDate dataGeracao() { return QDate(2015, 1, 31); }

    SubAnnexI::Options options(const QStringList &files)
    {
        SubAnnexI::Options o;
        o.db = db.connection();
        o.outputFolder = saida();
        o.pastaD = pastaD();
        o.pastaTD = pastaTD();
        o.files = files;
        o.dataGeracao = dataGeracao();
        return o;
    }

    // A planning run of the chosen files.
    void run(const QStringList &files) { SubAnnexI::run(options(files), state, log, observer); }

    // A context for calling routines and checks directly: the run values of a planning run of
    // `files`, and the writer on the output folder.
    RunContext &context(const QStringList &files = {})
    {
        SubAnnexI::prepareRunState(state, db.connection(), saida(), files);
        QDir().mkpath(saida());
        writer = std::make_unique<RecordWriter>(state, observer, db.connection());
        ctx = std::make_unique<RunContext>(state, observer, *writer, log, db.connection(), pastaD(),
                                           pastaTD());
        ctx->dataGeracao = dataGeracao();
        return *ctx;
    }

    // A context for calling monthly routines directly: the run values of March (or `mes`) 2015
    // for `entidade`, its organ and unit codes its number on two digits, `files` ticked.
    RunContext &monthly(int entidade, const QStringList &files, int mes = 3)
    {
        const QString codigo = QStringLiteral("%1").arg(entidade, 2, 10, QLatin1Char('0'));
        setMonthlyRunValues(state, entidade, mes, codigo, codigo, files, saida());
        state.CodMunic = QStringLiteral("9");
        writer = std::make_unique<RecordWriter>(state, observer, db.connection());
        ctx = std::make_unique<RunContext>(state, observer, *writer, log, db.connection(), pastaD(),
                                           pastaTD());
        ctx->dataGeracao = QDate(2015, mes, 1).addMonths(1).addDays(5);
        return *ctx;
    }

    static QByteArray bytes(const QString &path) { return fileBytes(path); }
    QByteArray expected(const QString &name) const
    {
        return bytes(QStringLiteral(SICOM_TESTS_DIR "/") + m_expectedFolder + QLatin1Char('/') +
                     name);
    }

    // The produced file `name` holds the bytes of the expected file (of the same name unless
    // another is given).
    ::testing::AssertionResult producedAsExpected(const QString &name,
                                                  const QString &expectedName = {}) const
    {
        return sameBytes(bytes(produced(name)),
                         expected(expectedName.isEmpty() ? name : expectedName))
               << " (" << name.toStdString() << ")";
    }

    // The produced file `name` has the line lengths and fields of the monthly file `code`.
    ::testing::AssertionResult inLayouts(const QString &code, const QString &name) const
    {
        return fileMatchesLayouts(produced(name),
                                  FileRegistry::find(RunType::SubAnnexII, code)->layouts);
    }

    // The data lines of a produced file (closing record included), without their line ends.
    QList<QByteArray> lines(const QString &name) const
    {
        QList<QByteArray> all = bytes(produced(name)).split('\n');
        all.removeLast();
        for (QByteArray &line : all)
            line.chop(1);
        return all;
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
