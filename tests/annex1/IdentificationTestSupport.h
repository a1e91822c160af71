#pragma once

// Shared set-up of the planning-file tests: a fresh database filled from
// fixtures/identificacao.sql, the year's folder with the court's organ list of the municipality,
// an output folder, and the run's state, observer and error log.

#include "TestDatabase.h"
#include "sicom/ErrorLog.h"
#include "sicom/LayoutCheck.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The entries of a log as readable lines: status | file | item | line | message | hint.
inline std::vector<std::string> logLines(const ErrorLog &log)
{
    std::vector<std::string> lines;
    for (const ErrorLog::Entry &e : log.entries())
        lines.push_back(QStringList{e.status, e.tipoArquivo, e.arquivo,
                                    QString::number(e.registro), e.descricao, e.resolver}
                            .join(QStringLiteral(" | "))
                            .toStdString());
    return lines;
}

class IdentificationTest : public ::testing::Test
{
protected:
    IdentificationTest()
        : db(TestDatabase::fixture(QStringLiteral("annex1/fixtures/identificacao.sql")))
    {
        QDir().mkpath(pastaD());
        QDir().mkpath(pastaTD());
        // Kept in mixed case, as the entity register may have saved it.
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    pastaD() + QStringLiteral("/Tipo_Orgao.xml"));
        log.startRun();
    }

    QString pastaD() const { return dir.filePath(QStringLiteral("ARQ2015")); }
    QString pastaTD() const { return dir.filePath(QStringLiteral("TABELAS")); }
    QString saida() const { return dir.filePath(QStringLiteral("saida/PPA_LDO_LOA")); }
    QString produced(const QString &name) const { return saida() + QLatin1Char('/') + name; }

    SubAnnexI::Options options(const QStringList &files)
    {
        SubAnnexI::Options o;
        o.db = db.connection();
        o.outputFolder = saida();
        o.pastaD = pastaD();
        o.pastaTD = pastaTD();
        o.files = files;
        o.dataGeracao = QDate(2015, 1, 31);
        return o;
    }

    void run(const QStringList &files) { SubAnnexI::run(options(files), state, log, observer); }

    static QByteArray bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<sem arquivo>");
    }
    static QByteArray expected(const QString &name)
    {
        return bytes(QStringLiteral(SICOM_TESTS_DIR "/annex1/expected/") + name);
    }

    // The produced file `name` holds the bytes of the expected file (of the same name unless
    // another is given).
    ::testing::AssertionResult producedAsExpected(const QString &name,
                                                  const QString &expectedName = {}) const;

    std::vector<std::string> entries() const { return logLines(log); }

    TestDatabase db;
    QTemporaryDir dir;
    RunState state;
    RecordingObserver observer;
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML")), pastaTD()};
};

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

// EXPECT_TRUE(matchesLayouts(path, layouts)): lengths, CR LF, sequence and closing record.
inline ::testing::AssertionResult matchesLayouts(const QString &path,
                                                 const QList<RecordLayout> &layouts)
{
    const QStringList problems = LayoutCheck::checkFile(path, layouts);
    if (problems.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems.join(QLatin1Char('\n')).toStdString();
}

inline ::testing::AssertionResult
IdentificationTest::producedAsExpected(const QString &name, const QString &expectedName) const
{
    return sameBytes(bytes(produced(name)), expected(expectedName.isEmpty() ? name : expectedName))
           << " (" << name.toStdString() << ")";
}
