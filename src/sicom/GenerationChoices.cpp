#include "sicom/GenerationChoices.h"

#include "common/FileNames.h"
#include "common/Funcoes.h"
#include "common/SicomError.h"
#include "data/Interaction.h"
#include "data/Sql.h"
#include "sicom/GenerationMessages.h"
#include "sicom/OrganTypeList.h"
#include "sicom/annex1/SubAnnexI.h"

namespace GenerationChoices {

namespace {

// Monthly files: code and title, in the window's order.
const QList<QPair<QString, QString>> &subAnnexIIFiles()
{
    static const QList<QPair<QString, QString>> files{
        {QStringLiteral("AAL"), QStringLiteral("ARQUIVO DAS ALTERAÇÕES DE ÓRGÃO E UNIDADE")},
        {QStringLiteral("ABL"), QStringLiteral("ARQUIVO DE ABERTURA DA LICITAÇÃO")},
        {QStringLiteral("AEX"), QStringLiteral("ARQUIVO DE ANULAÇÃO DAS EXTRAORÇAMENTÁRIAS")},
        {QStringLiteral("ALQ"), QStringLiteral("ARQUIVO DAS ANULAÇÕES DAS LIQUIDAÇÕES")},
        {QStringLiteral("ANL"), QStringLiteral("ARQUIVO DAS ANULAÇÕES DOS EMPENHOS")},
        {QStringLiteral("AOC"), QStringLiteral("ARQUIVO DAS ALTERAÇÕES ORÇAMENTÁRIAS")},
        {QStringLiteral("AOP"), QStringLiteral("ARQUIVO DAS ANULAÇÕES DAS ORDENS DE PAGAMENTO")},
        {QStringLiteral("ARE"), QStringLiteral("ARQUIVO DAS ANULAÇÕES DAS RECEITAS")},
        {QStringLiteral("ARP"), QStringLiteral("ARQUIVO DAS ADESÕES A REGISTRO DE PREÇOS")},
        {QStringLiteral("BLC"), QStringLiteral("ARQUIVO DO BALANCETE CONTÁBIL (vetado)")},
        {QStringLiteral("COB"), QStringLiteral("ARQUIVO DO CADASTRO DE OBRAS")},
        {QStringLiteral("CON"), QStringLiteral("ARQUIVO DOS CONTRATOS")},
        {QStringLiteral("CTB"), QStringLiteral("ARQUIVO DAS CONTAS BANCÁRIAS E CAIXA")},
        {QStringLiteral("CVC"), QStringLiteral("ARQUIVO DOS VEÍCULOS E CONSUMO DE COMBUSTÍVEL")},
        {QStringLiteral("DCL"), QStringLiteral("ARQUIVO DOS DADOS COMPLEMENTARES À LRF")},
        {QStringLiteral("DFR"), QStringLiteral("ARQUIVO DO DETALHAMENTO DA FONTE DE RECURSO")},
        {QStringLiteral("DIC"), QStringLiteral("ARQUIVO DA DÍVIDA CONSOLIDADA")},
        {QStringLiteral("DMR"), QStringLiteral("ARQUIVO DOS DECRETOS MUNICIPAIS REGULAMENTADORES")},
        {QStringLiteral("DSI"), QStringLiteral("ARQUIVO DAS DISPENSAS E INEXIGIBILIDADES")},
        {QStringLiteral("ECL"),
         QStringLiteral("ARQUIVO DO ESTOQUE DE COMBUSTÍVEIS E LUBRIFICANTES")},
        {QStringLiteral("EMP"), QStringLiteral("ARQUIVO DOS EMPENHOS")},
        {QStringLiteral("EOC"), QStringLiteral("ARQUIVO DOS EMPENHOS DE OBRAS E CONTRATOS")},
        {QStringLiteral("EXT"), QStringLiteral("ARQUIVO DAS EXTRAORÇAMENTÁRIAS")},
        {QStringLiteral("HBL"), QStringLiteral("ARQUIVO DA HABILITAÇÃO DA LICITAÇÃO")},
        {QStringLiteral("HML"), QStringLiteral("ARQUIVO DA HOMOLOGAÇÃO DA LICITAÇÃO")},
        {QStringLiteral("IDE"), QStringLiteral("ARQUIVO DE IDENTIFICAÇÃO")},
        {QStringLiteral("ISI"), QStringLiteral("ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA")},
        {QStringLiteral("JGL"), QStringLiteral("ARQUIVO DO JULGAMENTO DA LICITAÇÃO")},
        {QStringLiteral("LNC"), QStringLiteral("ARQUIVO DE LANÇAMENTOS CONTÁBEIS")},
        {QStringLiteral("LQD"), QStringLiteral("ARQUIVO DAS LIQUIDAÇÕES")},
        {QStringLiteral("OPS"), QStringLiteral("ARQUIVO DAS ORDENS DE PAGAMENTO")},
        {QStringLiteral("ORGAO"), QStringLiteral("ARQUIVO DOS ÓRGÃOS")},
        {QStringLiteral("PAR"), QStringLiteral("ARQUIVO DA PROJEÇÃO ATUARIAL DO RPPS")},
        {QStringLiteral("PCT"), QStringLiteral("ARQUIVO DO PLANO DE CONTAS")},
        {QStringLiteral("PRL"), QStringLiteral("ARQUIVO DOS PARECERES DA LICITAÇÃO")},
        {QStringLiteral("REC"), QStringLiteral("ARQUIVO DAS RECEITAS")},
        {QStringLiteral("RPL"), QStringLiteral("ARQUIVO DOS RESPONSÁVEIS PELA LICITAÇÃO")},
        {QStringLiteral("RSP"), QStringLiteral("ARQUIVO DOS RESTOS A PAGAR")},
        {QStringLiteral("TFR"),
         QStringLiteral("TRANSFERÊNCIA DE FONTES DE RECURSOS NAS CONTAS BANCÁRIAS")},
        {QStringLiteral("TRB"), QStringLiteral("ARQUIVO DAS TRANSFERÊNCIAS BANCÁRIAS")},
        {QStringLiteral("UOC"), QStringLiteral("ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS")},
    };
    return files;
}

// A code the window shows as two digits; a blank code stays empty.
QString twoDigits(const QString &code)
{
    const QString compact = Funcoes::AllTrim(code);
    return compact.isEmpty() ? QString() : Funcoes::Funcoes_StrZero(compact, 2);
}

} // namespace

bool organTypesDefined(const QString &pastaD, Interaction &interaction)
{
    if (!FileNames::find(pastaD, OrganTypeList::fileName()).isEmpty())
        return true;
    interaction.showMessage(GenerationMessages::tipoOrgaoNaoDefinido(),
                            GenerationMessages::tituloAtencao(), Interaction::MessageKind::Warning);
    return false;
}

QList<Entity> entities(const QSqlDatabase &db)
{
    const ResultSet rows =
        Sql::select(db, QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA "));
    QList<Entity> list;
    list.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QString code = QString::number(rows.integer(i, QStringLiteral("EMPRESA")));
        // Four digits; a longer code is kept whole so that it can be read back.
        list.append({code, Funcoes::funcoes_tce_STRZERO(code, 4) + QStringLiteral(" - ") +
                               rows.text(i, QStringLiteral("NOME")).trimmed()});
    }
    return list;
}

QString entityCode(const QString &entry)
{
    const QString head = entry.section(QStringLiteral(" - "), 0, 0).trimmed();
    bool ok = false;
    const qint64 code = head.toLongLong(&ok);
    return ok && !head.isEmpty() ? QString::number(code) : QString();
}

OrganUnit organUnit(const QSqlDatabase &db, const QString &codEntidade)
{
    bool ok = false;
    const qint64 code = codEntidade.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    const ResultSet rows =
        Sql::select(db,
                    QStringLiteral("select distinct   B.EMPRESA,   b.codaudesp as codorgao,   "
                                   "b.COD_UNID as codunid from   TABEMPRESA B where   "
                                   "b.empresa = ?"),
                    {code});
    if (rows.isEmpty())
        return {};
    return {twoDigits(rows.text(QStringLiteral("codorgao"))),
            twoDigits(rows.text(QStringLiteral("codunid")))};
}

QStringList checklistTexts(RunType type)
{
    if (type == RunType::SubAnnexI)
        return SubAnnexI::checklistTexts();
    QStringList texts;
    for (const auto &[code, title] : subAnnexIIFiles())
        texts << code.leftJustified(5, QLatin1Char(' ')) + QStringLiteral(" - ") + title;
    return texts;
}

bool isVetoed(const QString &text)
{
    return text.trimmed().toUpper().endsWith(QStringLiteral("(VETADO)"));
}

QString checklistCode(const QString &text)
{
    return text.trimmed().section(QLatin1Char(' '), 0, 0);
}

QList<RunState::ChecklistEntry> checklist(RunType type, bool ticked)
{
    QList<RunState::ChecklistEntry> entries;
    for (const QString &text : checklistTexts(type))
        entries.append({text, ticked && !isVetoed(text)});
    return entries;
}

QList<RunState::ChecklistEntry> checklist(RunType type, const QStringList &codes)
{
    QList<RunState::ChecklistEntry> entries = checklist(type, false);
    QStringList choosable;
    for (const RunState::ChecklistEntry &entry : std::as_const(entries))
        if (!isVetoed(entry.text))
            choosable << checklistCode(entry.text);
    for (const QString &code : codes) {
        const QString wanted = code.trimmed().toUpper();
        if (!choosable.contains(wanted))
            throw SicomError(QStringLiteral("O arquivo \"%1\" não pode ser escolhido no %2. "
                                            "Arquivos disponíveis: %3.")
                                 .arg(code, GenerationSettings::runTypeText(type),
                                      choosable.join(QStringLiteral(", "))),
                             QStringLiteral("GenerationChoices::checklist"));
        for (RunState::ChecklistEntry &entry : entries)
            if (checklistCode(entry.text) == wanted)
                entry.ticked = true;
    }
    return entries;
}

} // namespace GenerationChoices
