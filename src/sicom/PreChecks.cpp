/*
 * Runs the checks behind the window's Confirmar. Each early problem returns through stop, which
 * shows the message and gives the window the reason and run type to act on. The steps that only
 * read the choices and the database come first. Only after them is the log started, the run values
 * set and the data adjustments applied. The fund-source and bank-account checks then run through a
 * PreCheckContext sharing the same RunState and log, and a nonzero ErrosGeral afterwards ends with
 * the log saved and an InvalidConfiguration result.
 */
#include "sicom/PreChecks.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "sicom/BankAccountChecks.h"
#include "sicom/DataAdjustments.h"
#include "sicom/ErrorLog.h"
#include "sicom/FundSourceChecks.h"
#include "sicom/GenerationChoices.h"
#include "sicom/GenerationMessages.h"
#include "sicom/NumberFilter.h"
#include "sicom/PreCheckContext.h"
#include "sicom/ReferenceMonths.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"

#include <QFileInfo>

namespace M = GenerationMessages;

PreChecks::PreChecks(Options options, RunState &state, ErrorLog &log, RunObserver &observer)
    : m_options(std::move(options)), m_state(state), m_log(log), m_observer(observer)
{}

PreChecks::Result PreChecks::stop(StopReason reason, const QString &message, const QString &title)
{
    // Only InvalidConfiguration is shown as an error; every other stop is shown as a warning.
    m_observer.showMessage(message, title,
                           reason == StopReason::InvalidConfiguration
                               ? RunObserver::MessageKind::Error
                               : RunObserver::MessageKind::Warning);
    Result result;
    result.reason = reason;
    result.message = message;
    // m_runType is SubAnnexII until the settings give a type, so a NoRunType stop reports
    // SubAnnexII.
    result.runType = m_runType;
    return result;
}

PreChecks::Result PreChecks::Confirmar(const Inputs &inputs)
{
    const GenerationSettings &settings = inputs.settings;
    const QSqlDatabase &db = m_options.db;

    // The counters are reset on each click so findings of an earlier click cannot stop this one,
    // even when the click stops before any check runs.
    m_state.ErrosGeral = 0;
    m_state.QtdErros = 0;
    m_state.ErroIgnorado = 0;
    m_state.TipoERRO.clear();

    // ---- The person's choices ---------------------------------------------------------------
    m_runType = RunType::SubAnnexII;
    if (!settings.hasRunType())
        return stop(StopReason::NoRunType, M::informeTipoGeracao(), M::tituloAtencao());
    const RunType type = settings.runType();
    // Every stop from here on reports the chosen type.
    m_runType = type;
    if (Funcoes::Empty(settings.caminho))
        return stop(StopReason::NoOutputFolder, M::informeCaminho(), M::tituloAtencao());
    if (!QFileInfo(settings.caminho).isDir())
        return stop(StopReason::OutputFolderMissing, M::caminhoInexistente(), M::tituloAtencao());
    // The hidden filter box is read as numbers only, before anything is changed or written.
    try {
        m_state.filtro = NumberFilter::parse(settings.edit1);
    } catch (const SicomError &e) {
        return stop(StopReason::InvalidFilter, e.message(), M::tituloAtencao());
    }

    // Reached only once the type, folder and filter pass, so a stop above leaves the parameter
    // file as it was.
    settings.save(m_options.pastaD);
    m_observer.setErrorCountLabel(M::contadoresIniciais());
    m_observer.setDuplicateCountLabel(M::contadoresIniciais());

    // ---- Codes every run needs ----------------------------------------------------------------
    m_observer.clearSqlTrace();
    // Any entity row with a null codaudesp stops the click.
    if (!Sql::select(db, QStringLiteral("select a.codaudesp from TabEmpresa a where "
                                        "a.codaudesp is null"))
             .isEmpty())
        return stop(StopReason::EntityWithoutOrganCode, M::entidadeSemCodigo(), M::tituloAtencao());
    // Only revenue rows with extra = 'N' are checked; a null or empty cod_ms in any of them stops
    // the click.
    if (!Sql::select(db, QStringLiteral("select A.ficha from recdis a where (A.cod_ms is null or "
                                        "A.COD_MS = '') and a.extra = 'N' "))
             .isEmpty())
        return stop(StopReason::RevenueWithoutCourtCode, M::receitaSemCodigoTce(),
                    M::tituloAtencao());

    // ---- Month, entity, organ and unit of a monthly run ----------------------------------------
    // Checked before the previous-month check, the log and the data adjustments: a month whose
    // diary is not closed ("< SEM FINALIZAÇÃO DO DIARIO >") has no month number, and nothing may
    // be changed for it.
    QString codEntidade;
    int month = 0;
    if (type == RunType::SubAnnexII) {
        // A month of 0 means the entry gave no month. An empty entry or the not-closed entry stops
        // quietly, while any other text is taken as a wrong entry and throws.
        month = ReferenceMonths::monthOf(inputs.monthEntry);
        if (month == 0) {
            if (!Funcoes::Empty(inputs.monthEntry) &&
                inputs.monthEntry != M::semFinalizacaoDiario())
                throw SicomError(QStringLiteral("Mês de referência inválido: \"%1\". Escolha um "
                                                "mês da lista (\"03 - MARÇO\").")
                                     .arg(inputs.monthEntry),
                                 QStringLiteral("PreChecks::Confirmar"));
            return stop(StopReason::MonthNotClosed, M::executarLancamentoMensal(),
                        M::tituloAtencao());
        }
        // An empty code means no entity was chosen; both progress labels are cleared before that
        // stop.
        codEntidade = GenerationChoices::entityCode(inputs.entityEntry);
        if (codEntidade.isEmpty()) {
            m_observer.setCurrentFileLabel(QString());
            m_observer.setCurrentRecordLabel(QString());
            return stop(StopReason::NoEntity, M::informeTipoBalancete(), M::tituloAtencao());
        }
        if (Funcoes::Empty(settings.edtOrgao))
            return stop(StopReason::NoOrganCode, M::orgaoNecessario(), M::tituloAtencao());
        if (Funcoes::Empty(settings.edtUnidade))
            return stop(StopReason::NoUnitCode, M::unidadeNecessaria(), M::tituloAtencao());

        // January skips this check. For March the query looks for a tce_envio row with mes 2, the
        // entity, and the state and year from cadcli; entity "0001" is bound as 1 through
        // toLongLong. No row stops the click.
        if (month > 1 &&
            Sql::select(db,
                        QStringLiteral("select * from tce_envio where uf  = ( select est   from "
                                       "cadcli )    and ano = ( select mexer from cadcli )   "
                                       "and empresa = ?   and mes = ?"),
                        {codEntidade.toLongLong(), month - 1})
                .isEmpty())
            return stop(StopReason::PreviousMonthNotSent, M::mesAnteriorNaoEnviado(),
                        M::tituloAtencao());
    }

    // ---- The run ------------------------------------------------------------------------------
    m_log.startRun();
    // An annual run takes its entity from the TabEmpresa row with Tipo_Tce '1'; no such row leaves
    // the code empty.
    if (type == RunType::SubAnnexI) {
        const ResultSet executive = Sql::select(
            db, QStringLiteral("SELECT Empresa   FROM TABEMPRESA  WHERE Tipo_Tce = '1' "));
        codEntidade =
            executive.isEmpty() ? QString() : executive.text(QStringLiteral("Empresa")).trimmed();
    }
    // Set before the adjustments, which run with the run values already in the RunState.
    setRunValues(inputs, type, codEntidade, month);

    // Step of the data adjustments: they change the database, so they come only now that the
    // choices are known to be complete.
    const AdjustmentInput adjustmentInput{db, m_state, settings, m_observer, m_log};
    // An injected step takes the place of FazAjustes entirely; they are never both run.
    if (m_options.dataAdjustments)
        m_options.dataAdjustments(adjustmentInput);
    else
        ::DataAdjustments::FazAjustes(adjustmentInput);

    // The context holds m_state and m_log by reference, so every check's findings land in this
    // run's counters and log.
    PreCheckContext ctx{db, m_state, m_log, type};
    FundSourceChecks::checkAll(ctx, m_options.pastaTD);

    const ResultSet cadcli =
        Sql::select(db, QStringLiteral("select Cod_Munic,ContaTce from cadcli"));
    // An empty cadcli gives empty CodMunic and ContaTce, and the completeness check below is then
    // skipped.
    m_state.CodMunic =
        cadcli.isEmpty() ? QString() : cadcli.text(QStringLiteral("Cod_Munic")).trimmed();
    m_state.ContaTce =
        cadcli.isEmpty() ? QString() : cadcli.text(QStringLiteral("ContaTce")).trimmed();
    m_observer.setCurrentFileLabel(M::iniciandoProcesso());
    m_observer.setCurrentRecordLabel(M::iniciandoProcesso());

    // Only an exact "S" after trimming runs the completeness check; the classification check
    // always runs.
    if (m_state.ContaTce == QLatin1String("S"))
        BankAccountChecks::checkCompleteness(ctx);
    BankAccountChecks::checkClassification(ctx);

    // The message is shown first and the log is saved only on this stop.
    if (m_state.ErrosGeral >= 1) {
        const Result result =
            stop(StopReason::InvalidConfiguration, M::configuracoesInvalidas(), M::tituloErro());
        m_log.save();
        return result;
    }
    // A Ready result carries reason None, no message and the run type.
    Result result;
    result.runType = type;
    return result;
}

void PreChecks::setRunValues(const Inputs &inputs, RunType type, const QString &codEntidade,
                             int month)
{
    // MEXER gives the exercise year. Without a cadcli row no date can be built, so the call throws
    // instead of leaving the values half set.
    const ResultSet cadcli = Sql::select(m_options.db, QStringLiteral("select MEXER from cadcli"));
    if (cadcli.isEmpty())
        throw SicomError(QStringLiteral("O banco de dados não tem o registro da instalação "
                                        "(CADCLI): não é possível saber o exercício."),
                         QStringLiteral("PreChecks::setRunValues: CADCLI vazio"));
    RunState &s = m_state;
    s.CodENTIDADE = codEntidade;
    s.Exerc = cadcli.text(QStringLiteral("MEXER")).trimmed();
    // Month 3 gives "03", and an annual run (month 0) gives an empty Mes. With Exerc "2024",
    // MesAno is "0324" monthly and "24" annually.
    s.Mes = month > 0 ? QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) : QString();
    s.MesAno = s.Mes + Funcoes::Right(s.Exerc, 2);
    s.DataINI.clear();
    s.DataFIM.clear();
    if (month > 0) {
        // February has 29 days in the years divisible by 4.
        const QString mesAno = QLatin1Char('/') + s.Mes + QLatin1Char('/') + s.Exerc;
        s.DataINI = QStringLiteral("01") + mesAno;
        // For March 2024 DataINI is "01/03/2024". The last day comes from Funcoes::PegaDia, with
        // the same "/MM/YYYY" suffix.
        s.DataFIM = Funcoes::PegaDia(month, s.Exerc.toInt()) + mesAno;
    }
    s.runType = type;
    s.ano = s.Exerc.toInt();
    s.mes = month;
    s.entidade = codEntidade.trimmed().toLongLong();
    // For February 2024 dataIni is 2024-02-01; adding a month gives 2024-03-01 and one day back
    // gives 2024-02-29. An annual run leaves both dates null.
    s.dataIni = month > 0 ? QDate(s.ano, month, 1) : QDate();
    s.dataFim = month > 0 ? s.dataIni.addMonths(1).addDays(-1) : QDate();
    // The dotted forms are built on copies, so DataINI keeps its slashes: "01/03/2024" gives
    // "01.03.2024". An annual run gets empty strings.
    s.VarDataINI = QString(s.DataINI).replace(QLatin1Char('/'), QLatin1Char('.'));
    s.VarDataFIM = QString(s.DataFIM).replace(QLatin1Char('/'), QLatin1Char('.'));
    // The organ and unit are kept only for a monthly run; an annual run clears them so an earlier
    // click's values do not linger.
    if (type == RunType::SubAnnexII) {
        s.EdtOrgao = inputs.settings.edtOrgao.trimmed();
        s.EdtUnidade = inputs.settings.edtUnidade.trimmed();
    } else {
        s.EdtOrgao.clear();
        s.EdtUnidade.clear();
    }
}
