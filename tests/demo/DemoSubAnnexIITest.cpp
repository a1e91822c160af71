// March 2015 of the executive on the demo installation, as "Confirmar" runs it: every pre-check
// passes (diary closed, February delivered, configuration sound), and the monthly files come
// out in their layouts, with lines, and without an error in the log.

#include "DemoDataInstallation.h"

#include "data/Connection.h"
#include "data/Sql.h"
#include "sicom/BalanceTable.h"
#include "data/Settings.h"
#include "sicom/ErrorLog.h"
#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/PreChecks.h"
#include "sicom/RecordingObserver.h"
#include "sicom/ReferenceMonths.h"
#include "sicom/RunSequence.h"
#include "sicom/RunState.h"
#include "sicom/SicomFileValidator.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DemoSubAnnexIITest, MarchOfTheExecutivePassesThePreChecksAndLogsNoError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DemoDataInstallation::Paths paths =
        DemoDataInstallation::install(dir.path(), 2015, 1, QStringLiteral(SICOM_REFERENCE_DIR));
    const QString output = dir.filePath(QStringLiteral("saida"));
    ASSERT_TRUE(QDir().mkpath(output));

    RunState state;
    RecordingObserver observer;
    ErrorLog log(state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML")),
                 paths.sharedTablesFolder);
    RunSequence::Result result;
    {
        const QSqlDatabase db =
            Connection::open(Settings(paths.iniPath), QStringLiteral("demo-subannex2"));
        const QList<GenerationChoices::Entity> entities = GenerationChoices::entities(db);
        ASSERT_FALSE(entities.isEmpty());
        ASSERT_EQ(entities.first().code, QStringLiteral("1"));

        // Only the closed months are offered, newest first.
        const ReferenceMonths::MonthList months =
            ReferenceMonths::Habilita_MesReferencia(db, QStringLiteral("1"), observer);
        ASSERT_EQ(months.entries,
                  (QStringList{QStringLiteral("03 - MARÇO"), QStringLiteral("02 - FEVEREIRO"),
                               QStringLiteral("01 - JANEIRO")}));

        PreChecks::Inputs inputs;
        inputs.settings.comboTipo = int(RunType::SubAnnexII);
        inputs.settings.caminho = output + QLatin1Char('/');
        const GenerationChoices::OrganUnit codes =
            GenerationChoices::organUnit(db, QStringLiteral("1"));
        inputs.settings.edtOrgao = codes.orgao;
        inputs.settings.edtUnidade = codes.unidade;
        inputs.settings.checkGerarLicitacao = true; // the bids of March
        inputs.entityEntry = entities.first().text;
        inputs.monthEntry = months.entries.first();
        PreChecks preChecks({db, paths.yearFolder, paths.sharedTablesFolder, {}}, state, log,
                            observer);
        const PreChecks::Result checks = preChecks.Confirmar(inputs);
        ASSERT_TRUE(checks.ready()) << checks.message.toStdString();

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
        result = sequence.run(checks, runInputs);

        // The balance check: what CTB reports by account and fund source agrees with every file
        // that posts (receipts, payment orders, extra-budgetary movement, transfers).
        for (const DataPacketRow &row : result.balanceErrors) {
            QStringList values;
            for (const QString &column : BalanceTable::fileColumns())
                if (row.has(column))
                    values << column + QLatin1Char('=') + row.value(column);
            ADD_FAILURE() << "divergência " << row.value(QStringLiteral("CONTA")).toStdString()
                          << " FR " << row.value(QStringLiteral("FONTERECURSO")).toStdString() << ' '
                          << row.value(QStringLiteral("TIPO")).toStdString() << ": "
                          << values.join(QLatin1Char(' ')).toStdString();
        }
    }
    Connection::close(QStringLiteral("demo-subannex2"));

    ASSERT_EQ(result.outcome, RunSequence::Outcome::Finished) << result.errorText.toStdString();
    QStringList errors;
    for (const ErrorLog::Entry &e : log.entries())
        errors << e.status + QStringLiteral(" | ") + e.tipoArquivo + QStringLiteral(" | ") +
                      e.arquivo + QStringLiteral(" | ") + e.descricao;
    EXPECT_EQ(errors, QStringList());
    EXPECT_EQ(state.ErrosGeral, 0);

    // The archive holds every file this version writes, each with data lines and each in its
    // layouts.
    ASSERT_EQ(result.archive, Archive::Outcome::Packed);
    EXPECT_EQ(SicomFileValidator().checkPath(result.archivePath), QStringList());
    QStringList written;
    for (const FileRoutine &file : FileRegistry::written(RunType::SubAnnexII))
        written << file.fileName(state) + QStringLiteral(".TXT");
    EXPECT_EQ(written, (QStringList{QStringLiteral("IDE.TXT"), QStringLiteral("ORGAO.TXT"),
                                    QStringLiteral("ISI0315.TXT"), QStringLiteral("UOC0315.TXT"),
                                    QStringLiteral("REC0315.TXT"), QStringLiteral("ARE0315.TXT"),
                                    QStringLiteral("AOC0315.TXT"),
                                    QStringLiteral("COB0315.TXT"), QStringLiteral("EMP0315.TXT"),
                                    QStringLiteral("ANL0315.TXT"), QStringLiteral("EOC0315.TXT"),
                                    QStringLiteral("LQD0315.TXT"), QStringLiteral("ALQ0315.TXT"),
                                    QStringLiteral("EXT0315.TXT"), QStringLiteral("AEX0315.TXT"),
                                    QStringLiteral("OPS0315.TXT"), QStringLiteral("AOP0315.TXT"),
                                    QStringLiteral("RSP0315.TXT"),
                                    QStringLiteral("CON0315.TXT"), QStringLiteral("CVC0315.TXT"),
                                    QStringLiteral("ECL0315.TXT"), QStringLiteral("DFR0315.TXT"),
                                    QStringLiteral("DIC0315.TXT"), QStringLiteral("DCL0315.TXT"),
                                    QStringLiteral("PAR0315.TXT"), QStringLiteral("PCT0315.TXT"),
                                    QStringLiteral("TRB0315.TXT"), QStringLiteral("TFR0315.TXT"),
                                    QStringLiteral("AAL0315.TXT"), QStringLiteral("ABL0315.TXT"),
                                    QStringLiteral("ARP0315.TXT"), QStringLiteral("DMR0315.TXT"),
                                    QStringLiteral("DSI0315.TXT"), QStringLiteral("HBL0315.TXT"),
                                    QStringLiteral("HML0315.TXT"), QStringLiteral("JGL0315.TXT"),
                                    QStringLiteral("LNC0315.TXT"), QStringLiteral("PRL0315.TXT"),
                                    QStringLiteral("RPL0315.TXT"), QStringLiteral("CTB0315.TXT")}));
    QStringList rows;
    int recLines = 0;
    for (const FileListRow &row : observer.fileRows) {
        // REC: as many codes, accounts and fund sources as the demo's receipts drew.
        if (row.caption == QLatin1String("REC0315.TXT")) {
            recLines = row.lines.toInt();
            continue;
        }
        rows << row.caption + QLatin1Char(' ') + row.lines;
    }
    EXPECT_GE(recLines, 7);
    // Lines with the closing record; UOC: the unit, its manager, expense authoriser, accountant,
    // internal controller and legal adviser. ARE: the annulled code, its account and fund source.
    // AOC: nine actions each changed by one entry of March (10, 11, 12): three supplemented by the
    // excess revenue, three by annulment and the three annulled. COB: the executive's two works of
    // the register, the contracted paving work and the committed work; EMP: five commitments with
    // their fund source, one of them with its work; ANL: two annulments with their fund source;
    // EOC: its closing record only; LQD: the seven liquidations of the month's five commitments
    // and the two carried-over ones, each with its fund source and document, the first with its
    // two invoices; ALQ: the contract measurement annulled in part, its fund source and document;
    // EXT: four receipts and three payments, each with one account
    // (10, 11, 12), and the INSS withheld on a payment order (10); AEX: the reversed receipt and
    // the reversed payment; OPS: four orders of the month's commitments (10, 11 per instalment,
    // 12, 13; the first with its INSS withholding as 14) and the four carried-over payables paid
    // (10 to 13); AOP: the order reversed in part (10 to 13); RSP: the four of its eight
    // commitments of 2014 paid in March. CON: the work (10, 11, its two amendments as 21 and the
    // increase as 22), the service (10 and its decrease as 22) and the purchase (10). PCT: the
    // unit type, the seven levels and the 29 accounts of the chart; TRB: the investment and the
    // transfer to a tied account, each an origin and a destination; TFR: the main source decreased
    // and the tied account's source increased; LNC: the entries of the month, three lines each
    // (seven of the diary, eight of the revenue, seven of the commitments, two of the transfers,
    // nine of the budget changes, nine of the extra-budgetary movement, eight of the liquidations
    // and their annulment, four payment orders and the reversal). The bids: a price-taking
    // bid of two items and three bidders and an electronic auction of three items and four
    // bidders, each with a committee of three and one legal opinion: ABL 1 + 2 x 2 and 1 + 3 x 2,
    // HBL 3 + 4, HML 2 x 2 + 3 x 2, JGL 2 x 3 + 1 and 3 x 4 + 1, PRL 2, RPL 3 + 3. The auction is
    // a price registration whose survey is the month's adhesion: ARP 1 + 3. A dispensation of two
    // items from one supplier, with a committee of two, adds to the bid files ABL 1 + 2 x 2, HBL
    // 1, HML 2 x 2, JGL 2 + 1 and RPL 2, and is reported by DSI 1 + 2 + 2 + 2 + 2. AAL: the
    // organ change that starts in March (not February's, which ends in March); DMR: the two
    // decrees of March and the one of 31 March published in April (not February's); CVC, ECL,
    // DFR, DIC, DCL and PAR: their closing record only. CTB: the executive's seven accounts with
    // a balance or movement (10), their eight fund sources (11), the summary (90) and its six
    // fund sources (91).
    EXPECT_EQ(rows,
              (QStringList{QStringLiteral("IDE.TXT 1"), QStringLiteral("ORGAO.TXT 2"),
                           QStringLiteral("ISI0315.TXT 2"), QStringLiteral("UOC0315.TXT 7"),
                           QStringLiteral("ARE0315.TXT 4"), QStringLiteral("AOC0315.TXT 28"),
                           QStringLiteral("COB0315.TXT 5"), QStringLiteral("EMP0315.TXT 19"),
                           QStringLiteral("ANL0315.TXT 5"), QStringLiteral("EOC0315.TXT 1"),
                           QStringLiteral("LQD0315.TXT 29"), QStringLiteral("ALQ0315.TXT 4"),
                           QStringLiteral("EXT0315.TXT 23"), QStringLiteral("AEX0315.TXT 7"),
                           QStringLiteral("OPS0315.TXT 36"), QStringLiteral("AOP0315.TXT 5"),
                           QStringLiteral("RSP0315.TXT 5"),
                           QStringLiteral("CON0315.TXT 9"), QStringLiteral("CVC0315.TXT 1"),
                           QStringLiteral("ECL0315.TXT 1"), QStringLiteral("DFR0315.TXT 1"),
                           QStringLiteral("DIC0315.TXT 1"), QStringLiteral("DCL0315.TXT 1"),
                           QStringLiteral("PAR0315.TXT 1"), QStringLiteral("PCT0315.TXT 46"),
                           QStringLiteral("TRB0315.TXT 5"), QStringLiteral("TFR0315.TXT 3"),
                           QStringLiteral("AAL0315.TXT 2"), QStringLiteral("ABL0315.TXT 18"),
                           QStringLiteral("ARP0315.TXT 5"), QStringLiteral("DMR0315.TXT 4"),
                           QStringLiteral("DSI0315.TXT 10"), QStringLiteral("HBL0315.TXT 9"),
                           QStringLiteral("HML0315.TXT 15"), QStringLiteral("JGL0315.TXT 24"),
                           QStringLiteral("LNC0315.TXT 166"), QStringLiteral("PRL0315.TXT 3"),
                           QStringLiteral("RPL0315.TXT 9"), QStringLiteral("CTB0315.TXT 23")}));
}

} // namespace
