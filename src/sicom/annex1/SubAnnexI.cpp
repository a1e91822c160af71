/*
 * Ties the planning sub-annex together: a fixed table of file routines, each pairing a file code
 * and naming rule with its record layouts and writer function, plus the setup and run of those
 * routines. run() fills a RunState from the installation record (CADCLI) and the executive entity,
 * makes sure the output folder exists, then builds a RecordWriter and a RunContext over that state
 * and passes the context to every routine in table order. Checklist texts, lookup by code and
 * checklist building are delegated to FileRegistry and GenerationChoices under RunType::SubAnnexI.
 * prepareRunState must come first, because the routines read the year, entity and checklist from
 * the state.
 */
#include "sicom/annex1/SubAnnexI.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "sicom/FileRegistry.h"
#include "sicom/GenerationChoices.h"
#include "sicom/RecordWriter.h"
#include "sicom/RunContext.h"
#include "sicom/annex1/BudgetFiles.h"
#include "sicom/annex1/BudgetLawFiles.h"
#include "sicom/annex1/IdentificationFiles.h"
#include "sicom/annex1/PlanFiles.h"

#include <QDir>

namespace SubAnnexI {

QString runTypeText()
{
    return QStringLiteral("SUBANEXO I - PPA - LDO - LOA");
}

QStringList checklistTexts()
{
    return FileRegistry::checklistTexts(RunType::SubAnnexI);
}

const QList<FileRoutine> &routines()
{
    namespace L = IdentificationLayouts;
    namespace P = PlanLayouts;
    namespace B = BudgetLawLayouts;
    using R = FileNameRule;
    // Built once on first use and then returned by reference; the order here is the run order,
    // with IDE first. Only IDE passes Closing::None, and the others take make's default. The cast
    // on ANEXO_I_ISI selects the overload that takes only a RunContext&.
    static const QList<FileRoutine> list{
        FileRoutine::make(QStringLiteral("IDE"), R::Code,
                          QStringLiteral("ARQUIVO DE IDENTIFICAÇÃO"), {L::ide()}, &ANEXO_I_IDE,
                          Closing::None),
        FileRoutine::make(QStringLiteral("ORGAO"), R::Code, QStringLiteral("ARQUIVO DOS ÓRGÃOS"),
                          {L::orgao()}, &ANEXO_I_ORGAO),
        FileRoutine::make(QStringLiteral("ISI"), R::CodeExercicio,
                          QStringLiteral("ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA"),
                          {L::isi()}, static_cast<void (*)(RunContext &)>(&ANEXO_I_ISI)),
        FileRoutine::make(QStringLiteral("UOC"), R::CodeExercicio,
                          QStringLiteral("ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS"), {L::uoc()},
                          &ANEXO_I_UOC),
        FileRoutine::make(
            QStringLiteral("LPP"), R::CodeExercicio,
            QStringLiteral("ARQUIVO DAS LEIS DO PPA – PLANO PLURIANUAL"),
            {P::lppLei(), P::lppPublicacao(), P::lppAlteracao(), P::lppAlteracaoPublicacao()},
            &ANEXO_I_LPP),
        FileRoutine::make(QStringLiteral("PRO"), R::CodeExercicio,
                          QStringLiteral("ARQUIVO DOS PROGRAMAS DO PPA"), {P::pro()}, &ANEXO_I_PRO),
        FileRoutine::make(QStringLiteral("AMP"), R::CodeExercicio,
                          QStringLiteral("ARQUIVO DAS AÇÕES E METAS DO PPA"), {P::amp()},
                          &ANEXO_I_AMP),
        FileRoutine::make(
            QStringLiteral("LDO"), R::CodeExercicio,
            QStringLiteral("ARQUIVO DAS LEIS DE DIRETRIZES ORÇAMENTÁRIAS E METAS FISCAIS"),
            {B::ldoLei(), B::ldoPublicacao(), B::ldoMetasFiscais(), B::ldoMetasBimestrais()},
            &ANEXO_I_LDO),
        FileRoutine::make(QStringLiteral("LOC"), R::CodeExercicio,
                          QStringLiteral("ARQUIVO DAS LEIS DO ORÇAMENTO E PERCENTUAIS"),
                          {B::locLei(), B::locPublicacao()}, &ANEXO_I_LOC),
        FileRoutine::make(QStringLiteral("REC"), R::CodeExercicio,
                          QStringLiteral("ARQUIVO DAS RECEITAS DO ORÇAMENTO"),
                          {BudgetLayouts::recReceita(), BudgetLayouts::recFonte()}, &ANEXO_I_REC),
        FileRoutine::make(QStringLiteral("DSP"), R::CodeExercicio,
                          QStringLiteral("ARQUIVO DAS DESPESAS DO ORÇAMENTO"),
                          {BudgetLayouts::dspDespesa(), BudgetLayouts::dspFonte()}, &ANEXO_I_DSP),
    };
    return list;
}

const FileRoutine *routine(const QString &name)
{
    // Goes through FileRegistry by run type rather than searching the list above.
    return FileRegistry::find(RunType::SubAnnexI, name);
}

QList<RunState::ChecklistEntry> checklist(const QStringList &names)
{
    return GenerationChoices::checklist(RunType::SubAnnexI, names);
}

void prepareRunState(RunState &state, const QSqlDatabase &db, const QString &outputFolder,
                     const QStringList &names)
{
    // trimmed() makes a folder of spaces count as empty, so it fails before the database is read.
    if (outputFolder.trimmed().isEmpty())
        throw SicomError(QStringLiteral("Informe o caminho onde os arquivos serão gerados!"),
                         QStringLiteral("SubAnnexI::prepareRunState: pasta de saída vazia"));
    // Built before any query, so an unknown file code throws while the state is still untouched.
    const QList<RunState::ChecklistEntry> entries = checklist(names);

    const ResultSet cadcli =
        Sql::select(db, QStringLiteral("select MEXER, Cod_Munic, ContaTce from cadcli"));
    if (cadcli.isEmpty())
        throw SicomError(QStringLiteral("O banco de dados não tem o registro da instalação "
                                        "(CADCLI): não é possível saber o exercício."),
                         QStringLiteral("SubAnnexI::prepareRunState: CADCLI vazio"));
    // An empty result is allowed: CodENTIDADE then stays empty, and entidade becomes 0, because
    // toLongLong of an empty string gives 0.
    const ResultSet executive =
        Sql::select(db, QStringLiteral("SELECT Empresa   FROM TABEMPRESA  WHERE Tipo_Tce = '1' "));

    state.Exerc = cadcli.text(QStringLiteral("MEXER")).trimmed();
    state.CodMunic = cadcli.text(QStringLiteral("Cod_Munic")).trimmed();
    state.ContaTce = cadcli.text(QStringLiteral("ContaTce")).trimmed();
    state.CodENTIDADE =
        executive.isEmpty() ? QString() : executive.text(QStringLiteral("Empresa")).trimmed();
    // The month, period and organ fields are cleared so values from an earlier run on the same
    // state do not carry over into this yearly run.
    state.Mes.clear();
    state.runType = RunType::SubAnnexI;
    // A MEXER that is not a number gives 0 here.
    state.ano = state.Exerc.toInt();
    state.mes = 0;
    state.entidade = state.CodENTIDADE.toLongLong();
    state.dataIni = QDate();
    state.dataFim = QDate();
    // Takes the last two characters of the year, so a four-digit Exerc gives its final two digits.
    state.MesAno = Funcoes::Right(state.Exerc, 2);
    state.DataINI.clear();
    state.DataFIM.clear();
    state.VarDataINI.clear();
    state.VarDataFIM.clear();
    state.EdtOrgao.clear();
    state.EdtUnidade.clear();

    state.DescrANX = QStringLiteral("ANEXO I");
    state.ArqZIP = QStringLiteral("PPA_LDO_LOA");
    state.TIPOGERACAO = QStringLiteral(" Arquivos Gerados: ") + runTypeText() + QLatin1Char(';');
    state.LOGNOMEEMP.clear();
    // cleanPath collapses doubled separators and drops a trailing one, so exactly one '/' is
    // appended: "out//sub/" becomes "out/sub/".
    state.PathTXT = QDir::cleanPath(outputFolder) + QLatin1Char('/');
    state.checklist = entries;
    // Both flags are reset so a stop request or a value left by an earlier run on this state does
    // not affect this one.
    state.stopRequested = false;
    state.FezAMP = false;
}

void runRoutines(RunContext &ctx)
{
    // An exception from any routine ends the loop, so the routines after it are not called.
    for (const FileRoutine &r : routines())
        r.run(ctx);
}

void run(const Options &options, RunState &state, ErrorLog &log, RunObserver &observer)
{
    // Throws on an empty folder, an unknown file code or an empty CADCLI before any folder is
    // created.
    prepareRunState(state, options.db, options.outputFolder, options.files);
    // mkpath also returns true when the folder already exists; it fails only when the path cannot
    // be created.
    if (!QDir().mkpath(state.PathTXT))
        throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\".")
                             .arg(QDir::toNativeSeparators(state.PathTXT)),
                         QStringLiteral("SubAnnexI::run"));
    // Created only after the state is filled and the folder exists, since both are built over that
    // state.
    RecordWriter writer(state, observer, options.db);
    RunContext ctx(state, observer, writer, log, options.db, options.pastaD, options.pastaTD);
    // Copied as is, including a null date.
    ctx.dataGeracao = options.dataGeracao;
    runRoutines(ctx);
}

} // namespace SubAnnexI
