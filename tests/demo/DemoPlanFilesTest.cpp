// The multi-year plan files produced from the demo municipality: every record kind of LPP, one
// PRO line per programme and one AMP line per action in force, all of them in their layouts,
// no data problem, and a budget that agrees with AMP's key list action by action.

#include "TestDatabase.h"

#include "DemoData.h"

#include "data/Sql.h"
#include "sicom/ErrorLog.h"
#include "sicom/LayoutCheck.h"
#include "sicom/RecordWriter.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"
#include "sicom/annex1/AmpKeyList.h"
#include "sicom/annex1/PlanFiles.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QList<QByteArray> fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(DemoPlanFilesTest, DemoPlanGivesEveryRecordOfThePlanFiles)
{
    TestDatabase db(DemoData::script(2015, 1));
    QTemporaryDir dir;
    RunState state;
    RecordingObserver observer;
    const QString reference = QStringLiteral(SICOM_REFERENCE_DIR);
    ErrorLog log(state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML")), reference);
    log.startRun();

    SubAnnexI::Options options;
    options.db = db.connection();
    options.outputFolder = dir.filePath(QStringLiteral("PPA_LDO_LOA"));
    options.pastaD = dir.filePath(QStringLiteral("ARQ2015"));
    options.pastaTD = reference;
    options.files = {QStringLiteral("LPP"), QStringLiteral("PRO"), QStringLiteral("AMP")};
    options.dataGeracao = QDate(2015, 1, 31);
    SubAnnexI::run(options, state, log, observer);

    QMap<QString, QList<QByteArray>> files;
    for (const QString &code : options.files) {
        const QString path =
            options.outputFolder + QLatin1Char('/') + code + QStringLiteral("2015.TXT");
        EXPECT_EQ(LayoutCheck::checkFile(path, SubAnnexI::routine(code)->layouts), QStringList())
            << code.toStdString();
        files.insert(code, fileLines(path));
    }
    EXPECT_TRUE(log.isEmpty()) << log.entries().first().descricao.toStdString();

    // LPP: the plan law, its publication, the amending law in force and its publication.
    QStringList types;
    for (const QByteArray &line : files.value(QStringLiteral("LPP")))
        types << QString::fromLatin1(line.left(2));
    EXPECT_EQ(types, (QStringList{QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("20"),
                                  QStringLiteral("21"), QStringLiteral("99")}));

    // PRO: every programme; AMP: every action in force, of both budget spheres.
    const QSqlDatabase connection = db.connection();
    EXPECT_EQ(files.value(QStringLiteral("PRO")).size() - 1,
              Sql::select(connection, QStringLiteral("SELECT PROGRAMA FROM TABPROGRAMA")).size());
    const QList<QByteArray> amp = files.value(QStringLiteral("AMP"));
    EXPECT_EQ(
        amp.size() - 1,
        Sql::select(connection, QStringLiteral("SELECT 1 FROM PPA_LISTA_ACOES('A', '01.01.2015')"))
            .size());
    QMap<QByteArray, int> spheres;
    for (const QByteArray &line : amp.mid(0, amp.size() - 1))
        ++spheres[line.mid(19, 1)]; // after type, programme, organ, unit, function, ...
    EXPECT_EQ(spheres.keys(), (QList<QByteArray>{"1", "2"}));

    // The budget of each action is its plan resource of 2015: DSP's checks find no problem.
    ASSERT_TRUE(state.FezAMP);
    AmpKeyList keys = AmpKeyList::load(options.pastaD);
    RecordWriter writer(state, observer, connection);
    RunContext ctx(state, observer, writer, log, connection, options.pastaD, reference);
    const ResultSet budget = Sql::select(
        connection,
        QStringLiteral("SELECT A.EMPRESA, A.PROGRAMA, B.CODAUDESP, B.COD_UNID, A.FUNCAO, "
                       "A.SUBFUNCAO, CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS "
                       "NATUREZA, CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 3) AS VARCHAR(3)) AS "
                       "NUMERO FROM DESORC A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
                       "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8"));
    ASSERT_GT(budget.size(), 20);
    for (int i = 0; i < budget.size(); ++i) {
        const AmpKeyList::Key key{budget.text(i, QStringLiteral("PROGRAMA")),
                                  budget.text(i, QStringLiteral("CODAUDESP")),
                                  budget.text(i, QStringLiteral("COD_UNID")),
                                  budget.text(i, QStringLiteral("FUNCAO")),
                                  budget.text(i, QStringLiteral("SUBFUNCAO")),
                                  budget.text(i, QStringLiteral("NATUREZA")),
                                  budget.text(i, QStringLiteral("NUMERO"))};
        EXPECT_TRUE(AMP_VERIFICA_CHAVES(ctx, keys, key)) << key.CODPROGRAMA.toStdString();
        EXPECT_TRUE(
            AMP_VERIFICA_VALOR_RECURSO(ctx, keys, key, budget.text(i, QStringLiteral("EMPRESA"))))
            << key.CODPROGRAMA.toStdString();
    }
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
