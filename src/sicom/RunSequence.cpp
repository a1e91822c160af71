#include "sicom/RunSequence.h"

#include "common/SafeFile.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "sicom/AccountingEntries.h"
#include "sicom/BalanceTable.h"
#include "sicom/ErrorLog.h"
#include "sicom/FileRegistry.h"
#include "sicom/OutputFolderLock.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/RunObserver.h"
#include "sicom/RunSequenceMessages.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <memory>

namespace M = RunSequenceMessages;

namespace {

QDate dateOf(const QString &ddmmyyyy)
{
    return QDate::fromString(ddmmyyyy, QStringLiteral("dd/MM/yyyy"));
}

// Working file of the accounting-entry links of the previous run, kept beside the error log.
QString chaveLncFileName()
{
    return QStringLiteral("CHAVE_LNC.XML");
}

QString balanceTableFileName()
{
    return BalanceTable::fileName();
}

} // namespace

RunSequence::MonthlySteps RunSequence::moduleSteps()
{
    MonthlySteps steps;
    steps.loadAccountingEntries = &AccountingEntries::loadForRun;
    steps.releaseAccountingEntries = &AccountingEntries::releaseForRun;
    steps.prepareBalanceTable = &BalanceTable::CriarARQ_FR_Comparativo;
    return steps;
}

RunSequence::RunSequence(Options options, RunState &state, ErrorLog &log, RunObserver &observer)
    : m_options(std::move(options)), m_state(state), m_log(log), m_observer(observer)
{}

void RunSequence::requestStop()
{
    m_state.stopRequested = true;
}

QStringList RunSequence::fileOrder(RunType type)
{
    return FileRegistry::runOrder(type);
}

QList<FileRoutine> RunSequence::routines(RunType type)
{
    return FileRegistry::written(type);
}

QString RunSequence::outputFolder(const QString &caminho, RunType type)
{
    const QString sub =
        type == RunType::SubAnnexI ? QStringLiteral("PPA_LDO_LOA") : QStringLiteral("BALANCETE");
    return QDir::cleanPath(caminho.trimmed() + QLatin1Char('/') + sub) + QLatin1Char('/');
}

QString RunSequence::archiveName(RunType type, const QString &mes)
{
    return type == RunType::SubAnnexI ? QStringLiteral("PPA_LDO_LOA")
                                      : QStringLiteral("BALANCETE_") + mes;
}

QStringList RunSequence::unallocatedPayments(const QSqlDatabase &db, const QDate &first,
                                             const QDate &last)
{
    const ResultSet rows = Sql::select(
        db,
        QStringLiteral("SELECT   ORDPAG.ORDPG FROM   ORDPAG   LEFT JOIN RATEIO_PAGAMENTO RP ON "
                       "RP.ORDPG = ORDPAG.ORDPG WHERE   RP.ID IS NULL   AND ORDPAG.COMP = 'S'   "
                       "AND ORDPAG.DTPAG >= ?  AND ORDPAG.DTPAG <= ? ORDER BY ORDPAG.ORDPG"),
        {first, last});
    QStringList orders;
    for (int i = 0; i < rows.size(); ++i)
        orders << rows.text(i, QStringLiteral("ORDPG")).trimmed();
    return orders;
}

QList<RunSequence::AllocationMismatch>
RunSequence::allocationMismatches(const QSqlDatabase &db, const QDate &first, const QDate &last)
{
    // A group without any instalment paid in the month compares with nothing (a null sum) and
    // is not reported.
    const ResultSet rows = Sql::select(
        db,
        QStringLiteral(
            "SELECT B.PKEMP, B.NEMPG, B.EMPRESA, B.NUMSUB, B.ORDPGSEQ, "
            "CAST(SUM(B.VALOR) AS NUMERIC(14,2)) AS VLRATEIO "
            "FROM RATEIO_PAGAMENTO B "
            "WHERE B.DTLAN >= ? AND B.DTLAN <= ? AND B.ITEM <> 99999 "
            "GROUP BY B.PKEMP, B.NEMPG, B.EMPRESA, B.NUMSUB, B.ORDPGSEQ "
            "HAVING CAST(SUM(B.VALOR) AS NUMERIC(14,2)) <> "
            "(SELECT SUM(C.VAPAG) FROM DESSUB C WHERE C.PKEMP = B.PKEMP AND C.NUMSUB = B.NUMSUB "
            "AND C.DTPAG >= ? AND C.DTPAG <= ?) "
            "ORDER BY B.EMPRESA, B.NEMPG, B.NUMSUB, B.ORDPGSEQ"),
        {first, last, first, last});
    QList<AllocationMismatch> groups;
    for (int i = 0; i < rows.size(); ++i)
        groups.append({rows.text(i, QStringLiteral("EMPRESA")).trimmed(),
                       rows.text(i, QStringLiteral("NEMPG")).trimmed(),
                       rows.text(i, QStringLiteral("NUMSUB")).trimmed(),
                       rows.text(i, QStringLiteral("ORDPGSEQ")).trimmed()});
    return groups;
}

RunSequence::Result RunSequence::run(const PreChecks::Result &checks, const Inputs &inputs)
{
    Result result;
    if (!checks.ready())
        return result;
    const RunType type = checks.runType;

    std::unique_ptr<RecordWriter> writer;
    std::unique_ptr<RunContext> ctx;
    std::unique_ptr<OutputFolderLock> folderLock;
    try {
        prepare(inputs, type);
        writer = std::make_unique<RecordWriter>(m_state, m_observer, m_options.db);
        ctx = std::make_unique<RunContext>(m_state, m_observer, *writer, m_log, m_options.db,
                                           m_options.pastaD, m_options.pastaTD);
        ctx->dataGeracao = m_options.dataGeracao;

        const bool monthly = type == RunType::SubAnnexII;
        if (monthly && m_options.monthly.analyser && m_options.monthly.analyser(*ctx)) {
            result.outcome = Outcome::StoppedByAnalyser;
            saveLog();
            return result;
        }
        if (!QDir().mkpath(m_state.PathTXT))
            throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\".")
                                 .arg(QDir::toNativeSeparators(m_state.PathTXT)),
                             QStringLiteral("RunSequence::run: mkpath"));
        // The folder is this run's until the end: a second run into it is refused, and the
        // temporary files of runs killed before closing them are gone.
        folderLock = std::make_unique<OutputFolderLock>(m_state.PathTXT);
        folderLock->removeStaleTemporaries();
        if (monthly && !paymentChecksPass()) {
            result.outcome = Outcome::StoppedByPayments;
            saveLog();
            return result;
        }

        const bool entries = monthly && inputs.settings.checkGerarPlanoConta &&
                             m_options.monthly.loadAccountingEntries;
        if (entries)
            m_options.monthly.loadAccountingEntries(*ctx);
        if (monthly && inputs.allFiles && m_options.monthly.prepareBalanceTable)
            m_options.monthly.prepareBalanceTable(*ctx);

        runFiles(*ctx, type);
        if (m_state.stopRequested) {
            if (entries && m_options.monthly.releaseAccountingEntries)
                m_options.monthly.releaseAccountingEntries(*ctx);
            // The run is unfinished: none of its files stays for a later archive to take.
            writer->discard();
            for (const QString &file : writer->closedFiles())
                QFile::remove(file);
            m_state.producedFiles.clear();
            result.outcome = Outcome::Stopped; // its log is not complete: the previous stays
            m_observer.setCurrentFileLabel(QString());
            m_observer.setCurrentRecordLabel(QString());
            return result;
        }

        Archive archive(m_state, m_observer);
        bool packed = false;
        if (m_state.zipProducedFiles) {
            // The files this run closed, then those earlier runs left in the folder. A run that
            // leaves no text file in the folder has nothing to pack: no archive and no "could
            // not zip" message.
            const QStringList files = archive.filesToPack(writer->closedFiles());
            if (!files.isEmpty()) {
                archive.Zipar(m_state.ArqZIP, files);
                packed = true;
            }
        }
        if (entries && m_options.monthly.releaseAccountingEntries)
            m_options.monthly.releaseAccountingEntries(*ctx);

        finish(*ctx, inputs, type, archive, packed, result);
        result.outcome = Outcome::Finished;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // The file being written when the error came is incomplete: it goes, so that no later
        // archive packs it. The files closed before it stay.
        // Its temporary file is deleted; an earlier file of its name stays as it was.
        if (writer && !writer->discard().isEmpty())
            result.removedFile = writer->filePath();
        ctx.reset();
        writer.reset();

        const ErrorTranslation::Error translated = ErrorTranslation::fromException(error);
        const std::optional<ErrorTranslation::Report> report =
            ErrorTranslation::appException(translated);
        result.outcome = Outcome::Failed;
        result.errorDetail = ErrorTranslation::logText(error);
        if (report) {
            result.errorText = report->text;
            result.errorAction = report->action;
            m_observer.showMessage(report->text, report->title, report->kind);
        } else {
            result.errorText =
                translated.personText.isEmpty() ? translated.message : translated.personText;
            m_observer.showMessage(result.errorText, M::tituloErro(),
                                   Interaction::MessageKind::Error);
        }
        if (!result.removedFile.isEmpty())
            m_observer.showMessage(
                M::arquivoIncompletoRemovido(QFileInfo(result.removedFile).fileName()),
                M::tituloAtencao(), Interaction::MessageKind::Warning);
        // The run did not end: its log (shown by the window) is not complete, and
        // LOG_ERROS.XML keeps the previous run's.
        m_observer.setCurrentFileLabel(QString());
        m_observer.setCurrentRecordLabel(QString());
        m_observer.processEvents();
    }
    return result;
}

void RunSequence::prepare(const Inputs &inputs, RunType type)
{
    RunState &s = m_state;
    s.stopRequested = false;
    s.LOGNOMEEMP = inputs.entityEntry;
    s.TIPOGERACAO = QStringLiteral(" Arquivos Gerados: ") + GenerationSettings::runTypeText(type) +
                    QLatin1Char(';');
    s.checklist = inputs.checklist;
    s.settings = inputs.settings;
    s.zipProducedFiles = inputs.settings.checkZipar;
    s.producedFiles.clear();
    s.FezAMP = false;

    // Saves that a killed program left half-done (temporary files of SafeFile) are deleted: in
    // the per-user folder at once, in the year's folder (which other workstations may share)
    // once they are old.
    SafeFile::removeStaleTemporaries(QFileInfo(m_log.logFilePath()).absolutePath(), 0);
    if (!m_options.pastaD.isEmpty())
        SafeFile::removeStaleTemporaries(m_options.pastaD, 15 * 60);

    // The log file of the previous run stays until this run's log is complete (saveLog); the
    // accounting-entry links of the previous run are forgotten.
    const QString chaveLnc =
        QFileInfo(m_log.logFilePath()).absoluteDir().filePath(chaveLncFileName());
    if (QFileInfo::exists(chaveLnc))
        QFile::remove(chaveLnc);

    m_observer.clearFileList();
    m_observer.resetProgress();
    int ticked = 0;
    for (const RunState::ChecklistEntry &entry : s.checklist)
        if (entry.ticked)
            ++ticked;
    m_observer.setTotalProgressRange(ticked + 1);

    s.DescrANX =
        type == RunType::SubAnnexI ? QStringLiteral("ANEXO I") : QStringLiteral("ANEXO II");
    s.PathTXT = outputFolder(inputs.settings.caminho, type);
    s.ArqZIP = archiveName(type, s.Mes);
}

bool RunSequence::paymentChecksPass()
{
    const QDate first = dateOf(m_state.DataINI);
    const QDate last = dateOf(m_state.DataFIM);
    if (!first.isValid() || !last.isValid())
        throw SicomError(QStringLiteral("O mês de referência da geração não foi definido."),
                         QStringLiteral("RunSequence: DataINI/DataFIM inválidas: %1 %2")
                             .arg(m_state.DataINI, m_state.DataFIM));

    const QStringList orders = unallocatedPayments(m_options.db, first, last);
    if (!orders.isEmpty()) {
        if (!m_observer.ask(M::perguntaRateio(M::pagamentosSemEmpenho())))
            m_observer.showMessage(M::verifiqueOrdemPagamento(orders.first()), M::tituloAtencao(),
                                   Interaction::MessageKind::Warning);
        return false;
    }
    const QList<AllocationMismatch> groups = allocationMismatches(m_options.db, first, last);
    if (!groups.isEmpty()) {
        const AllocationMismatch &g = groups.first();
        if (!m_observer.ask(
                M::perguntaRateio(M::rateioDivergente(g.empresa, g.empenho, g.parcela, g.ordem))))
            m_observer.showMessage(M::verifiquePagamentoEmpenho(), M::tituloAtencao(),
                                   Interaction::MessageKind::Warning);
        return false;
    }
    return true;
}

void RunSequence::runFiles(RunContext &ctx, RunType type)
{
    const std::optional<QList<FileRoutine>> &given =
        type == RunType::SubAnnexI ? m_options.subAnnexIRoutines : m_options.subAnnexIIRoutines;
    const QList<FileRoutine> available = given ? *given : routines(type);
    for (const QString &name : fileOrder(type)) {
        if (m_state.stopRequested)
            return;
        for (const FileRoutine &routine : available) {
            if (routine.name == name && routine.run) {
                routine.run(ctx);
                ctx.balance().save(); // the file's postings, before the next file
                break;
            }
        }
        m_observer.processEvents();
    }
}

QList<DataPacketRow> RunSequence::balanceDivergences(const QString &caminho) const
{
    QList<DataPacketRow> rows;
    const QString path = QDir(caminho.trimmed()).filePath(balanceTableFileName());
    if (!QFileInfo::exists(path))
        return rows;
    const DataPacket table = DataPacket::load(path);
    for (const DataPacketRow &row : table.rows)
        if (row.value(QStringLiteral("ERRO")) == QLatin1String("ERRO"))
            rows.append(row);
    return rows;
}

void RunSequence::saveLog()
{
    // The previous run's log is replaced only now, by a complete one; an empty log leaves no
    // file.
    if (m_log.isEmpty())
        m_log.deleteLogFile();
    else
        m_log.save();
}

void RunSequence::finish(RunContext &ctx, const Inputs &inputs, RunType type, Archive &archive,
                         bool packed, Result &result)
{
    m_observer.advanceTotalProgress();

    // The archive was written and verified (or not) before any end-of-run message, so that no
    // success is shown for a run whose archive failed.
    const bool archiveFailed = packed && !archive.packed();
    if (packed)
        result.archive = archiveFailed ? Archive::Outcome::Failed : Archive::Outcome::Packed;

    if (m_state.ErrosGeral > 0) {
        result.filesWithErrors = true;
        m_observer.showMessage(M::arquivosComErro(), M::tituloErro(),
                               Interaction::MessageKind::Error);
        result.showLogTab = true;
    }

    // The table this run created (an earlier run's file is no finding of this one).
    if (type == RunType::SubAnnexII && inputs.allFiles && ctx.balance().isOpen())
        result.balanceErrors = balanceDivergences(inputs.settings.caminho);
    if (!result.balanceErrors.isEmpty()) {
        result.balanceDivergences = true;
        m_observer.showMessage(M::saldosDivergentes(), M::tituloErro(),
                               Interaction::MessageKind::Error);
        result.showBalanceTab = true;
        if (!m_log.isEmpty())
            result.showLogTab = true;
    } else if (m_state.ErrosGeral == 0 && !archiveFailed) {
        if (m_log.isEmpty()) {
            m_observer.showMessage(M::arquivosGeradosComSucesso(), M::tituloOk(),
                                   Interaction::MessageKind::Information);
        } else {
            result.warningsOnly = true;
            m_observer.showMessage(M::sucessoComAdvertencias(), M::tituloAdvertencias(),
                                   Interaction::MessageKind::Warning);
            result.showLogTab = true;
        }
    } else if (m_state.ErrosGeral == 0 && !m_log.isEmpty()) {
        result.warningsOnly = true;
        result.showLogTab = true;
    }
    saveLog();

    if (packed) {
        // Shows the failure with its reason, or deletes the packed files of this run.
        result.archive = archive.removePackedFiles();
        if (result.archive == Archive::Outcome::Packed)
            result.archivePath = archive.archivePath();
    }

    m_log.LOG_GERACAO_SICOM(ctx.db, m_state.Exerc, m_state.Mes, m_state.CodENTIDADE);
    result.submissionRecorded = true;

    m_observer.setCurrentFileLabel(QString());
    m_observer.setCurrentRecordLabel(QString());
    m_observer.processEvents();
}
