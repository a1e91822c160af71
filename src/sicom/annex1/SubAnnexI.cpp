#include "sicom/annex1/SubAnnexI.h"

#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Sql.h"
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
    return {
        QStringLiteral("AMP   - ARQUIVO DAS AÇÕES E METAS DO PPA"),
        QStringLiteral("DSP   - ARQUIVO DAS DESPESAS DO ORÇAMENTO"),
        QStringLiteral("IDE   - ARQUIVO DE IDENTIFICAÇÃO"),
        QStringLiteral("ISI   - ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA"),
        QStringLiteral("LDO   - ARQUIVO DAS LEIS DE DIRETRIZES ORÇAMENTÁRIAS E METAS FISCAIS"),
        QStringLiteral("LOC   - ARQUIVO DAS LEIS DO ORÇAMENTO E PERCENTUAIS"),
        QStringLiteral("LPP   - ARQUIVO DAS LEIS DO PPA – PLANO PLURIANUAL"),
        QStringLiteral("ORGAO - ARQUIVO DOS ÓRGÃOS"),
        QStringLiteral("PRO   - ARQUIVO DOS PROGRAMAS DO PPA"),
        QStringLiteral("REC   - ARQUIVO DAS RECEITAS DO ORÇAMENTO"),
        QStringLiteral("UOC   - ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS"),
    };
}

const QList<FileRoutine> &routines()
{
    namespace L = IdentificationLayouts;
    namespace P = PlanLayouts;
    static const QList<FileRoutine> list{
        {QStringLiteral("IDE"), &ANEXO_I_IDE, {L::ide()}},
        {QStringLiteral("ORGAO"), &ANEXO_I_ORGAO, {L::orgao()}},
        {QStringLiteral("ISI"), static_cast<void (*)(RunContext &)>(&ANEXO_I_ISI), {L::isi()}},
        {QStringLiteral("UOC"), &ANEXO_I_UOC, {L::uoc()}},
        {QStringLiteral("LPP"),
         &ANEXO_I_LPP,
         {P::lppLei(), P::lppPublicacao(), P::lppAlteracao(), P::lppAlteracaoPublicacao()}},
        {QStringLiteral("PRO"), &ANEXO_I_PRO, {P::pro()}},
        {QStringLiteral("AMP"), &ANEXO_I_AMP, {P::amp()}},
        {QStringLiteral("LDO"), &ANEXO_I_LDO, BudgetLawLayouts::ldo()},
        {QStringLiteral("LOC"), &ANEXO_I_LOC, BudgetLawLayouts::loc()},
        {QStringLiteral("REC"), &ANEXO_I_REC, BudgetLayouts::rec()},
        {QStringLiteral("DSP"), &ANEXO_I_DSP, BudgetLayouts::dsp()},
    };
    return list;
}

const FileRoutine *routine(const QString &name)
{
    const QString code = name.trimmed().toUpper();
    for (const FileRoutine &r : routines())
        if (r.name == code)
            return &r;
    return nullptr;
}

QList<RunState::ChecklistEntry> checklist(const QStringList &names)
{
    QStringList codes;
    for (const QString &name : names) {
        const FileRoutine *r = routine(name);
        if (!r) {
            QStringList known;
            for (const FileRoutine &each : routines())
                known << each.name;
            throw SicomError(QStringLiteral("O arquivo \"%1\" não é gerado no %2. Arquivos "
                                            "disponíveis: %3.")
                                 .arg(name, runTypeText(), known.join(QStringLiteral(", "))),
                             QStringLiteral("SubAnnexI::checklist"));
        }
        codes << r->name;
    }
    QList<RunState::ChecklistEntry> entries;
    for (const QString &text : checklistTexts()) {
        // The entry's code is its text up to the first blank ("ORGAO - ..." gives ORGAO).
        const QString code = text.section(QLatin1Char(' '), 0, 0);
        entries.append({text, codes.contains(code)});
    }
    return entries;
}

void prepareRunState(RunState &state, const QSqlDatabase &db, const QString &outputFolder,
                     const QStringList &names)
{
    if (outputFolder.trimmed().isEmpty())
        throw SicomError(QStringLiteral("Informe o caminho onde os arquivos serão gerados!"),
                         QStringLiteral("SubAnnexI::prepareRunState: pasta de saída vazia"));
    const QList<RunState::ChecklistEntry> entries = checklist(names);

    const ResultSet cadcli =
        Sql::select(db, QStringLiteral("select MEXER, Cod_Munic, ContaTce from cadcli"));
    if (cadcli.isEmpty())
        throw SicomError(QStringLiteral("O banco de dados não tem o registro da instalação "
                                        "(CADCLI): não é possível saber o exercício."),
                         QStringLiteral("SubAnnexI::prepareRunState: CADCLI vazio"));
    const ResultSet executive =
        Sql::select(db, QStringLiteral("SELECT Empresa   FROM TABEMPRESA  WHERE Tipo_Tce = '1' "));

    state.Exerc = cadcli.text(QStringLiteral("MEXER")).trimmed();
    state.CodMunic = cadcli.text(QStringLiteral("Cod_Munic")).trimmed();
    state.ContaTce = cadcli.text(QStringLiteral("ContaTce")).trimmed();
    state.CodENTIDADE =
        executive.isEmpty() ? QString() : executive.text(QStringLiteral("Empresa")).trimmed();
    state.Mes.clear();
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
    state.PathTXT = QDir::cleanPath(outputFolder) + QLatin1Char('/');
    state.checklist = entries;
    state.stopRequested = false;
    state.FezAMP = false;
}

void runRoutines(RunContext &ctx)
{
    for (const FileRoutine &r : routines())
        r.run(ctx);
}

void run(const Options &options, RunState &state, ErrorLog &log, RunObserver &observer)
{
    prepareRunState(state, options.db, options.outputFolder, options.files);
    if (!QDir().mkpath(state.PathTXT))
        throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\".")
                             .arg(QDir::toNativeSeparators(state.PathTXT)),
                         QStringLiteral("SubAnnexI::run"));
    RecordWriter writer(state, observer, options.db);
    RunContext ctx(state, observer, writer, log, options.db, options.pastaD, options.pastaTD);
    ctx.dataGeracao = options.dataGeracao;
    runRoutines(ctx);
}

} // namespace SubAnnexI
