// The generation run after "Confirmar": output folder and archive of each submission, the fixed
// order of the file routines, the end-of-run messages and submission row, the archive of a
// second run, an error inside a file routine, "Fechar" between files, and the payment checks
// that stop a monthly run before any file.

#include "PreCheckTestSupport.h"

#include "common/SicomError.h"
#include "data/Sql.h"
#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/OutputFolderLock.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunSequence.h"
#include "sicom/RunSequenceMessages.h"
#include "sicom/SicomFileValidator.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QStringList messageTexts(const RecordingObserver &observer)
{
    QStringList texts;
    for (const RecordingObserver::Message &m : observer.messages)
        texts << m.title + QStringLiteral(": ") + m.text;
    return texts;
}

// A run of the window's sequence on a fixture database: PreChecks::Confirmar, then the run.
class RunFixture
{
public:
    explicit RunFixture(const QString &fixtureSql) : db(fixtureSql)
    {
        QDir().mkpath(pastaD());
        QDir().mkpath(caminho());
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    pastaD() + QStringLiteral("/Tipo_Orgao.xml"));
    }

    QString pastaD() const { return dir.filePath(QStringLiteral("ARQ2015")); }
    static QString pastaTD() { return QStringLiteral(SICOM_REFERENCE_DIR); }
    QString caminho() const { return dir.filePath(QStringLiteral("saida")); }
    QString planning() const { return caminho() + QStringLiteral("/PPA_LDO_LOA"); }
    QString monthly() const { return caminho() + QStringLiteral("/BALANCETE"); }

    RunSequence::Options options()
    {
        RunSequence::Options o;
        o.db = db.connection();
        o.pastaD = pastaD();
        o.pastaTD = pastaTD();
        o.dataGeracao = QDate(2015, 1, 31);
        return o;
    }

    // A planning run of the files `codes` (none: every entry unticked).
    RunSequence::Result planningRun(const QStringList &codes, bool zip = true)
    {
        return planningRun(codes, options(), zip);
    }
    RunSequence::Result planningRun(const QStringList &codes, const RunSequence::Options &o,
                                    bool zip = true)
    {
        PreChecks::Inputs inputs;
        inputs.settings.comboTipo = 0;
        inputs.settings.caminho = caminho() + QLatin1Char('/');
        inputs.settings.checkZipar = zip;
        RunSequence::Inputs run;
        run.settings = inputs.settings;
        run.checklist = codes.isEmpty() ? GenerationChoices::checklist(RunType::SubAnnexI, false)
                                        : GenerationChoices::checklist(RunType::SubAnnexI, codes);
        return confirmAndRun(inputs, run, o);
    }

    // A monthly run of the executive for March with every file ticked.
    RunSequence::Result monthlyRun(const QList<bool> &answers = {})
    {
        PreChecks::Inputs inputs;
        inputs.settings.comboTipo = 1;
        inputs.settings.caminho = caminho() + QLatin1Char('/');
        inputs.settings.edtOrgao = QStringLiteral("01");
        inputs.settings.edtUnidade = QStringLiteral("01");
        inputs.entityEntry = QStringLiteral("0001 - PREFEITURA MUNICIPAL");
        inputs.monthEntry = QStringLiteral("03 - MARÇO");
        RunSequence::Inputs run;
        run.settings = inputs.settings;
        run.entityEntry = inputs.entityEntry;
        run.allFiles = true;
        run.checklist = GenerationChoices::checklist(RunType::SubAnnexII, true);
        observer.answers = answers;
        return confirmAndRun(inputs, run, options());
    }

    RunSequence::Result confirmAndRun(const PreChecks::Inputs &inputs,
                                      const RunSequence::Inputs &run, const RunSequence::Options &o)
    {
        PreChecks checks({db.connection(), pastaD(), pastaTD(), {}}, state, log, observer);
        const PreChecks::Result ready = checks.Confirmar(inputs);
        EXPECT_TRUE(ready.ready()) << ready.message.toStdString() << "\n"
                                   << messageTexts(observer).join('\n').toStdString();
        observer.messages.clear();
        RunSequence sequence(o, state, log, observer);
        return sequence.run(ready, run);
    }

    // Submission rows: "EXERCICIO|MES_REF|EMPRESA|OBS".
    QStringList submissions()
    {
        const ResultSet rows = Sql::select(
            db.connection(), QStringLiteral("SELECT EXERCICIO, MES_REF, EMPRESA, OBS, MODULO "
                                            "FROM LOG_PRESTACAO_CONTAS ORDER BY ID"));
        QStringList lines;
        for (int i = 0; i < rows.size(); ++i)
            lines << QStringList{rows.text(i, QStringLiteral("EXERCICIO")),
                                 rows.text(i, QStringLiteral("MES_REF")),
                                 rows.text(i, QStringLiteral("EMPRESA")),
                                 rows.text(i, QStringLiteral("OBS")),
                                 rows.text(i, QStringLiteral("MODULO"))}
                         .join(QLatin1Char('|'));
        return lines;
    }

    QTemporaryDir dir;
    TestDatabase db;
    RunState state;
    RecordingObserver observer;
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("dados/LOG_ERROS.XML")), pastaTD()};
};

class PlanningRunTest : public ::testing::Test, public RunFixture
{
protected:
    PlanningRunTest()
        : RunFixture(TestDatabase::fixture(QStringLiteral("annex1/fixtures/identificacao.sql")))
    {}
};

const QString kPlanningRecord =
    QStringLiteral("2015||1|TIPOBAL: ; Arquivos Gerados: SUBANEXO I - PPA - LDO - LOA;|SICOM");

TEST(RunSequenceOrderTest, EveryRoutineHasItsPlaceInTheRunOrder)
{
    EXPECT_EQ(RunSequence::fileOrder(RunType::SubAnnexI).join(QLatin1Char(',')),
              QStringLiteral("IDE,ORGAO,ISI,UOC,LPP,PRO,AMP,LDO,LOC,REC,DSP"));
    const QStringList monthly = RunSequence::fileOrder(RunType::SubAnnexII);
    EXPECT_EQ(monthly.size(), 40);
    EXPECT_EQ(monthly.first(), QStringLiteral("IDE"));
    // The accounting entries after every file that links them, the bank file last.
    for (const char *linking : {"REC", "AOC", "EMP", "ANL", "LQD", "ALQ", "OPS", "TRB", "PCT"})
        EXPECT_LT(monthly.indexOf(QLatin1String(linking)), monthly.indexOf(QLatin1String("LNC")))
            << linking;
    EXPECT_EQ(monthly.last(), QStringLiteral("CTB"));
    for (RunType type : {RunType::SubAnnexI, RunType::SubAnnexII}) {
        const QStringList order = RunSequence::fileOrder(type);
        for (const FileRoutine &routine : RunSequence::routines(type))
            EXPECT_TRUE(order.contains(routine.name)) << routine.name.toStdString();
        // Every ticked-able file code of the checklist is either in the order or vetoed.
        for (const QString &text : GenerationChoices::checklistTexts(type))
            EXPECT_TRUE(order.contains(GenerationChoices::checklistCode(text)) ||
                        GenerationChoices::isVetoed(text))
                << text.toStdString();
    }
    EXPECT_EQ(RunSequence::outputFolder(QStringLiteral("/dados/sicom/"), RunType::SubAnnexII),
              QStringLiteral("/dados/sicom/BALANCETE/"));
    EXPECT_EQ(RunSequence::outputFolder(QStringLiteral("/dados/sicom"), RunType::SubAnnexI),
              QStringLiteral("/dados/sicom/PPA_LDO_LOA/"));
    EXPECT_EQ(RunSequence::archiveName(RunType::SubAnnexII, QStringLiteral("03")),
              QStringLiteral("BALANCETE_03"));
}

TEST_F(PlanningRunTest, NothingTickedCreatesTheFolderWritesNothingAndRecordsTheSubmission)
{
    const RunSequence::Result result = planningRun({});

    EXPECT_EQ(result.outcome, RunSequence::Outcome::Finished);
    EXPECT_TRUE(QFileInfo(planning()).isDir());
    EXPECT_EQ(filesIn(planning()), QStringList());
    // Nothing to pack: no archive and no "could not zip" message.
    EXPECT_EQ(result.archive, Archive::Outcome::NotRequested);
    EXPECT_EQ(messageTexts(observer), QStringList{"OK: Arquivos Gerados com Sucesso!"});
    EXPECT_EQ(submissions(), QStringList{kPlanningRecord});
    EXPECT_EQ(state.PathTXT, planning() + QLatin1Char('/'));
    EXPECT_EQ(state.DescrANX, QStringLiteral("ANEXO I"));
    EXPECT_EQ(observer.totalSteps, 1);
    EXPECT_EQ(observer.totalProgress, 1);
    EXPECT_FALSE(QFileInfo::exists(log.logFilePath())); // an empty log is not written again
    EXPECT_TRUE(result.enableConfirmar());
}

TEST_F(PlanningRunTest, PlanningFilesGoIntoAnArchiveTheCheckerAcceptsAndASecondRunReplacesIt)
{
    const QStringList all{"IDE", "ORGAO", "ISI", "UOC", "LPP", "PRO", "AMP", "LDO", "LOC"};
    const RunSequence::Result first = planningRun(all);

    ASSERT_EQ(first.outcome, RunSequence::Outcome::Finished);
    ASSERT_EQ(first.archive, Archive::Outcome::Packed);
    const QString archive = planning() + QStringLiteral("/PPA_LDO_LOA.zip");
    EXPECT_EQ(first.archivePath, archive);
    EXPECT_EQ(filesIn(planning()), QStringList{"PPA_LDO_LOA.zip"}); // the text files went
    QStringList written;
    for (const FileListRow &row : observer.fileRows)
        written << row.caption;
    EXPECT_EQ(written,
              (QStringList{"IDE.TXT", "ORGAO.TXT", "ISI2015.TXT", "UOC2015.TXT", "LPP2015.TXT",
                           "PRO2015.TXT", "AMP2015.TXT", "LDO2015.TXT", "LOC2015.TXT"}));
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(archive), QStringList());
    EXPECT_EQ(validator.filesChecked(), 9);
    // The fixture has data problems: they are logged, shown and the log kept for the report.
    EXPECT_TRUE(first.filesWithErrors);
    EXPECT_TRUE(first.showLogTab);
    EXPECT_TRUE(messageTexts(observer).contains("ERRO: Existem Arquivos Gerados com Erro!"));
    EXPECT_EQ(ErrorLog::load(log.logFilePath()).size(), log.entries().size());

    observer = RecordingObserver();
    const RunSequence::Result second = planningRun({QStringLiteral("IDE")});
    ASSERT_EQ(second.archive, Archive::Outcome::Packed);
    EXPECT_TRUE(observer.questions.isEmpty()); // replaced without asking
    SicomFileValidator again;
    EXPECT_EQ(again.checkPath(archive), QStringList());
    EXPECT_EQ(again.filesChecked(), 1);
    EXPECT_EQ(submissions(), (QStringList{kPlanningRecord, kPlanningRecord}));
}

TEST_F(PlanningRunTest, ZippingUntickedLeavesTheTextFiles)
{
    const RunSequence::Result result = planningRun({QStringLiteral("IDE")}, /*zip=*/false);
    EXPECT_EQ(result.outcome, RunSequence::Outcome::Finished);
    EXPECT_EQ(result.archive, Archive::Outcome::NotRequested);
    EXPECT_EQ(filesIn(planning()), QStringList{"IDE.TXT"});
    EXPECT_EQ(submissions().size(), 1);
}

// ORGAO as a routine that fails half-way: its first line is written, then a query on a table
// the database does not have ends it.
void failingOrgao(RunContext &ctx)
{
    ctx.state.NomeARQ = QStringLiteral("ORGAO");
    if (!ctx.writer.Criar_Arquivo())
        return;
    ctx.writer.GravaLinha(QStringLiteral("10 primeira linha"));
    ctx.writer.ExecutaSQL(QStringLiteral("SELECT CODIGO FROM TABELA_QUE_NAO_EXISTE"));
    ctx.writer.Fechar_Arquivo(1);
}

// ORGAO closed normally, and then "Fechar" pressed while the window repaints.
void orgaoThenClose(RunContext &ctx)
{
    ctx.state.NomeARQ = QStringLiteral("ORGAO");
    if (!ctx.writer.Criar_Arquivo())
        return;
    ctx.writer.Fechar_Arquivo(1);
    ctx.state.stopRequested = true;
}

RunSequence::Options withOrgao(RunSequence::Options o, void (*orgao)(RunContext &))
{
    QList<FileRoutine> list = SubAnnexI::routines();
    for (FileRoutine &routine : list)
        if (routine.name == QLatin1String("ORGAO"))
            routine.run = orgao;
    o.subAnnexIRoutines = list;
    return o;
}

TEST_F(PlanningRunTest, AnErrorInARoutineRemovesTheUnfinishedFileAndRecordsNothing)
{
    const QStringList files{QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("UOC")};
    const RunSequence::Result failed = planningRun(files, withOrgao(options(), &failingOrgao));

    EXPECT_EQ(failed.outcome, RunSequence::Outcome::Failed);
    EXPECT_TRUE(failed.enableConfirmar());
    EXPECT_EQ(failed.removedFile, planning() + QStringLiteral("/ORGAO.TXT"));
    EXPECT_EQ(filesIn(planning()), QStringList{"IDE.TXT"}); // no ORGAO, no UOC, no archive
    EXPECT_EQ(submissions(), QStringList());
    // Shown as the application's error handler translates a missing table.
    EXPECT_TRUE(failed.errorText.startsWith(
        QStringLiteral("A Tabela \"TABELA_QUE_NAO_EXISTE\" não foi encontrada")))
        << failed.errorText.toStdString();
    EXPECT_TRUE(failed.errorDetail.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")))
        << failed.errorDetail.toStdString();
    ASSERT_EQ(observer.messages.size(), 2);
    EXPECT_EQ(observer.messages[0].text, failed.errorText);
    EXPECT_EQ(observer.messages[1].text,
              QStringLiteral("A geração foi interrompida. O arquivo incompleto \"ORGAO.TXT\" foi "
                             "apagado; os arquivos fechados antes dele continuam na pasta e "
                             "nenhum arquivo compactado foi gerado."));

    // The next run packs only what it wrote and what earlier runs closed.
    observer = RecordingObserver();
    const RunSequence::Result next = planningRun({QStringLiteral("UOC")});
    ASSERT_EQ(next.archive, Archive::Outcome::Packed);
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(next.archivePath), QStringList());
    EXPECT_EQ(validator.filesChecked(), 2); // IDE.TXT of the failed run and UOC2015.TXT
    EXPECT_EQ(submissions().size(), 1);
}

TEST_F(PlanningRunTest, FecharStopsAtTheNextFileAndRemovesTheRunsFiles)
{
    // An earlier run's complete IDE.TXT: the stopped run replaced it, so it goes with the run.
    ASSERT_EQ(planningRun({QStringLiteral("UOC")}, /*zip=*/false).outcome,
              RunSequence::Outcome::Finished);
    const QStringList files{QStringLiteral("IDE"), QStringLiteral("ORGAO"), QStringLiteral("UOC")};
    const RunSequence::Result result = planningRun(files, withOrgao(options(), &orgaoThenClose));

    EXPECT_EQ(result.outcome, RunSequence::Outcome::Stopped);
    EXPECT_FALSE(result.enableConfirmar()); // the window closes
    // The unfinished run leaves none of its files for a later archive; the earlier run's
    // UOC2015.TXT, which this run never reached, stays.
    EXPECT_EQ(filesIn(planning()), QStringList{"UOC2015.TXT"});
    EXPECT_EQ(QDir(planning()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".sicom-ms.lock", "UOC2015.TXT"}));
    EXPECT_EQ(submissions().size(), 1);
}

// A run killed in the middle of a file (SIGKILL: no handler, no clean-up) and then a run of
// other files: the killed run's file never reaches its name, so the archive packs the complete
// earlier file, and the killed run's temporary file is gone.
TEST_F(PlanningRunTest, AKilledRunLeavesNoTruncatedFileForTheNextArchive)
{
    ASSERT_EQ(planningRun({QStringLiteral("IDE"), QStringLiteral("ORGAO")}, /*zip=*/false).outcome,
              RunSequence::Outcome::Finished);
    const QString orgao = planning() + QStringLiteral("/ORGAO.TXT");
    QFile earlier(orgao);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray complete = earlier.readAll();
    earlier.close();

    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RunState killed;
        killed.PathTXT = planning() + QLatin1Char('/');
        killed.checklist =
            GenerationChoices::checklist(RunType::SubAnnexI, QStringList{QStringLiteral("ORGAO")});
        RunObserver quiet;
        RecordWriter writer(killed, quiet);
        killed.NomeARQ = QStringLiteral("ORGAO");
        if (writer.Criar_Arquivo())
            writer.GravaLinha(QStringLiteral("10 primeira linha de um arquivo que não termina"));
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(QDir(planning()).entryList(QDir::Files | QDir::Hidden).size(), 4); // + temporary

    const RunSequence::Result next = planningRun({QStringLiteral("UOC")});
    ASSERT_EQ(next.archive, Archive::Outcome::Packed)
        << messageTexts(observer).join('\n').toStdString();
    SicomFileValidator validator;
    EXPECT_EQ(validator.checkPath(next.archivePath), QStringList());
    EXPECT_EQ(validator.filesChecked(), 3); // IDE.TXT, ORGAO.TXT of the first run, UOC2015.TXT
    EXPECT_EQ(QDir(planning()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".sicom-ms.lock", "IDE.TXT", "ORGAO.TXT", "PPA_LDO_LOA.zip"}));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), complete);
}

// A folder another run holds is refused before anything is written in it.
TEST_F(PlanningRunTest, AFolderHeldByAnotherRunIsRefused)
{
    QDir().mkpath(planning());
    {
        QFile earlier(planning() + QStringLiteral("/IDE.TXT"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("outra geração");
    }
    OutputFolderLock other(planning());
    const RunSequence::Result refused = planningRun({QStringLiteral("IDE")});
    EXPECT_EQ(refused.outcome, RunSequence::Outcome::Failed);
    EXPECT_TRUE(refused.errorText.contains(QStringLiteral("está sendo usada por outra geração")))
        << refused.errorText.toStdString();
    EXPECT_TRUE(refused.errorText.contains(QStringLiteral("processo %1").arg(::getpid())))
        << refused.errorText.toStdString();
    EXPECT_EQ(filesIn(planning()), QStringList{"IDE.TXT"});
    QFile earlier(planning() + QStringLiteral("/IDE.TXT"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("outra geração"));
    EXPECT_EQ(submissions(), QStringList());
}

// An archive that cannot be written: its reason is shown, no success is announced, the text
// files stay for a manual archive.
TEST_F(PlanningRunTest, AFailedArchiveShowsItsReasonAndNoSuccess)
{
    // A folder holding the archive's name: the finished archive cannot take it.
    QDir().mkpath(planning() + QStringLiteral("/PPA_LDO_LOA.zip/ocupado"));
    const RunSequence::Result result = planningRun({QStringLiteral("IDE")});
    EXPECT_EQ(result.outcome, RunSequence::Outcome::Finished);
    EXPECT_EQ(result.archive, Archive::Outcome::Failed);
    const QStringList shown = messageTexts(observer);
    ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Atenção: ") + Archive::failureMessage() +
                                         QStringLiteral("\r\rMotivo: ")))
        << shown.first().toStdString();
    EXPECT_TRUE(shown.first().contains(QStringLiteral("PPA_LDO_LOA.zip")))
        << shown.first().toStdString();
    EXPECT_EQ(filesIn(planning()), QStringList{"IDE.TXT"});
}

// ---- Monthly runs ------------------------------------------------------------------------------

// The executive with its diary closed up to March and January and February sent.
QString monthlyFixture()
{
    return preCheckBaseFixture() +
           QStringLiteral("INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) "
                          "VALUES ('MS', 1, 2015, 2, '10.03.2015');\n");
}

class MonthlyRunTest : public ::testing::Test, public RunFixture
{
protected:
    MonthlyRunTest() : RunFixture(monthlyFixture()) {}
};

TEST_F(MonthlyRunTest, AMonthWithoutPaymentProblemsRunsToTheEnd)
{
    // A paid instalment and its allocation (plus a non-payment allocation that is not counted),
    // and an order paid in April that has no allocation.
    db.run(QStringLiteral(
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, VALOR, COMP) "
        "VALUES (78, 8, 1, '12.03.2015', 100, 'S');\n"
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, VALOR, COMP) "
        "VALUES (79, 9, 1, '02.04.2015', 50, 'S');\n"
        "INSERT INTO DESSUB (PKEMP, NUMSUB, VADEM, VAPAG, DTPAG) "
        "VALUES (500, 1, 100, 100, '12.03.2015');\n"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, ITEM, EMPRESA, "
        "DTLAN, VALOR) VALUES (0, 78, 8, 500, 5, 1, 1, 1, '12.03.2015', 100);\n"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, ITEM, EMPRESA, "
        "DTLAN, VALOR) VALUES (0, 78, 8, 500, 5, 1, 99999, 1, '12.03.2015', 7);\n"));
    const RunSequence::Result result = monthlyRun();

    EXPECT_EQ(result.outcome, RunSequence::Outcome::Finished);
    EXPECT_TRUE(observer.questions.isEmpty());
    // Every file was ticked: each one the registry writes is in the file list, those submitted
    // with their closing record only as well.
    QStringList listed;
    for (const FileListRow &row : observer.fileRows)
        listed << row.caption;
    for (const FileRoutine &file : FileRegistry::written(RunType::SubAnnexII))
        EXPECT_TRUE(listed.contains(file.fileName(state) + QStringLiteral(".TXT")))
            << file.name.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("DCL0315.TXT")));
    // The end of the run follows the log alone.
    const QStringList shown = messageTexts(observer);
    EXPECT_TRUE(shown.contains(QStringLiteral("ERRO: ") + RunSequenceMessages::arquivosComErro()))
        << shown.join('\n').toStdString();
    EXPECT_FALSE(shown.join(u'\n').contains(RunSequenceMessages::arquivosGeradosComSucesso()));
    EXPECT_TRUE(QFileInfo(monthly()).isDir());
    EXPECT_EQ(state.ArqZIP, QStringLiteral("BALANCETE_03"));
    EXPECT_EQ(state.DescrANX, QStringLiteral("ANEXO II"));
    EXPECT_EQ(submissions(),
              QStringList{"2015|3|1|TIPOBAL: 0001 - PREFEITURA MUNICIPAL; Arquivos Gerados: "
                          "SUBANEXO II - BALANCETES;|SICOM"});
}

TEST_F(MonthlyRunTest, PaymentProblemsStopTheRunBeforeAnyFileWhateverTheAnswer)
{
    const QString unallocated =
        QStringLiteral("INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, VALOR, COMP) "
                       "VALUES (77, 7, 1, '31.03.2015', 100, 'S');\n");
    const QString mismatch = QStringLiteral(
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, VALOR, COMP) "
        "VALUES (78, 8, 1, '12.03.2015', 100, 'S');\n"
        "INSERT INTO DESSUB (PKEMP, NUMSUB, VADEM, VAPAG, DTPAG) "
        "VALUES (500, 2, 100, 90, '12.03.2015');\n"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, ORDPGSEQ, PKEMP, NEMPG, NUMSUB, ITEM, EMPRESA, "
        "DTLAN, VALOR) VALUES (0, 78, 8, 500, 5, 2, 1, 1, '12.03.2015', 100);\n");
    const QString rateio = QStringLiteral(
        "\rEntre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
        "\"6-Efetuar Rateio dos cheques p/ empenhos\"!");
    const QString semEmpenho =
        QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!") +
        rateio;
    const QString divergente =
        QStringLiteral("Foram encontrados alguns Empenhos com problemas no rateio de pagamento!") +
        rateio +
        QStringLiteral("\r\rEntidade: 1\rEmpenho: 5\rNº. Parcela: 2\rNº. Ordem Pagto.: 8\r\r"
                       "Obs.: Caso não dê certo, utilize tambem no Contas o Menu \"Relatorios > "
                       "1.Boletim Caixa > 1.Analisar Inconsistências\" para verificar possiveis "
                       "diferenças nos pagamentos.");
    struct Case
    {
        const char *name;
        QString data;
        bool answer; // true: "&Vou efetuar!"
        QString question;
        QStringList messages;
    };
    const QList<Case> cases{
        {"sem rateio, vou efetuar", unallocated, true, semEmpenho, {}},
        {"sem rateio, já efetuei",
         unallocated,
         false,
         semEmpenho,
         {"Atenção: Se o Rateio já foi efetuado. Então verifique um possível problema com a "
          "ORDEM DE PAGAMENTO N.77!"}},
        {"rateio divergente, vou efetuar", mismatch, true, divergente, {}},
        {"rateio divergente, já efetuei",
         mismatch,
         false,
         divergente,
         {"Atenção: Se o Rateio já foi efetuado, então verifique um possível problema com o "
          "Pagamento do Empenho citado."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunFixture run(monthlyFixture() + c.data);
        const RunSequence::Result result = run.monthlyRun({c.answer});
        EXPECT_EQ(result.outcome, RunSequence::Outcome::StoppedByPayments);
        EXPECT_TRUE(result.enableConfirmar());
        ASSERT_EQ(run.observer.questions.size(), 1);
        const Interaction::Question &q = run.observer.questions.first();
        EXPECT_EQ(q.text, c.question);
        EXPECT_EQ(q.title, QStringLiteral("DIARIO TCE"));
        EXPECT_EQ(q.yesCaption, QStringLiteral("&Vou efetuar!"));
        EXPECT_EQ(q.noCaption, QStringLiteral("&Já efetuei!"));
        EXPECT_EQ(messageTexts(run.observer), c.messages);
        EXPECT_EQ(filesIn(run.monthly()), QStringList()); // the folder exists, untouched
        EXPECT_EQ(run.submissions(), QStringList());
    }
}

} // namespace
