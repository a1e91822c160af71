#include "sicom/annex2/SubAnnexII.h"

#include "sicom/annex2/AccountingEntryFiles.h"
#include "sicom/annex2/BidFiles.h"
#include "sicom/annex2/BudgetChangeFiles.h"
#include "sicom/annex2/ContractFiles.h"
#include "sicom/annex2/IdentificationFiles.h"

namespace SubAnnexII {

namespace {

// A monthly file this version does not write yet: named code + MesAno.
FileRoutine pending(const char *code, const char *title)
{
    return FileRoutine::make(QString::fromLatin1(code), FileNameRule::CodeMesAno,
                             QString::fromUtf8(title), {}, nullptr);
}

} // namespace

const QList<FileRoutine> &routines()
{
    namespace L = MonthlyIdentificationLayouts;
    namespace B = BidLayouts;
    static const QList<FileRoutine> list = [] {
        QList<FileRoutine> l{
            FileRoutine::make(QStringLiteral("IDE"), FileNameRule::Code,
                              QStringLiteral("ARQUIVO DE IDENTIFICAÇÃO"), {L::ide()}, &ANEXO_II_IDE,
                              Closing::None),
            FileRoutine::make(QStringLiteral("ORGAO"), FileNameRule::Code,
                              QStringLiteral("ARQUIVO DOS ÓRGÃOS"), {L::orgao()}, &ANEXO_II_ORGAO),
            FileRoutine::make(QStringLiteral("ISI"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA"),
                              {L::isi()}, static_cast<void (*)(RunContext &)>(&ANEXO_II_ISI)),
            FileRoutine::make(
                QStringLiteral("UOC"), FileNameRule::CodeMesAno,
                QStringLiteral("ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS"),
                {L::uoc(), L::uocGestor(), L::uocContador(), L::uocControle(), L::uocJuridico()},
                &ANEXO_II_UOC),
            pending("REC", "ARQUIVO DAS RECEITAS"),
            pending("ARE", "ARQUIVO DAS ANULAÇÕES DAS RECEITAS"),
            FileRoutine::make(QStringLiteral("AOC"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ALTERAÇÕES ORÇAMENTÁRIAS"),
                              {BudgetChangeLayouts::acao(), BudgetChangeLayouts::elemento(),
                               BudgetChangeLayouts::fonte(), BudgetChangeLayouts::suplementacao(),
                               BudgetChangeLayouts::creditoEspecial(),
                               BudgetChangeLayouts::realocacao(),
                               BudgetChangeLayouts::alteracaoPpa(),
                               BudgetChangeLayouts::decretos()},
                              &ANEXO_II_AOC),
            pending("COB", "ARQUIVO DO CADASTRO DE OBRAS"),
            pending("EMP", "ARQUIVO DOS EMPENHOS"),
            pending("ANL", "ARQUIVO DAS ANULAÇÕES DOS EMPENHOS"),
            pending("EOC", "ARQUIVO DOS EMPENHOS DE OBRAS E CONTRATOS"),
            pending("LQD", "ARQUIVO DAS LIQUIDAÇÕES"),
            pending("ALQ", "ARQUIVO DAS ANULAÇÕES DAS LIQUIDAÇÕES"),
            pending("EXT", "ARQUIVO DAS EXTRAORÇAMENTÁRIAS"),
            pending("AEX", "ARQUIVO DE ANULAÇÃO DAS EXTRAORÇAMENTÁRIAS"),
            pending("OPS", "ARQUIVO DAS ORDENS DE PAGAMENTO"),
            pending("AOP", "ARQUIVO DAS ANULAÇÕES DAS ORDENS DE PAGAMENTO"),
            pending("RSP", "ARQUIVO DOS RESTOS A PAGAR"),
            FileRoutine::make(QStringLiteral("CON"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS CONTRATOS"),
                              {ContractLayouts::contrato(), ContractLayouts::obra(),
                               ContractLayouts::prorrogacao(), ContractLayouts::valores(),
                               ContractLayouts::rescisao()},
                              &ANEXO_II_CON),
            pending("CVC", "ARQUIVO DOS VEÍCULOS E CONSUMO DE COMBUSTÍVEL"),
            pending("ECL", "ARQUIVO DO ESTOQUE DE COMBUSTÍVEIS E LUBRIFICANTES"),
            pending("DFR", "ARQUIVO DO DETALHAMENTO DA FONTE DE RECURSO"),
            pending("DIC", "ARQUIVO DA DÍVIDA CONSOLIDADA"),
            pending("DCL", "ARQUIVO DOS DADOS COMPLEMENTARES À LRF"),
            pending("PAR", "ARQUIVO DA PROJEÇÃO ATUARIAL DO RPPS"),
            FileRoutine::make(QStringLiteral("PCT"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DO PLANO DE CONTAS"),
                              {AccountingEntryLayouts::pct10(), AccountingEntryLayouts::pct11(),
                               AccountingEntryLayouts::pct12()},
                              &ANEXO_II_PCT),
            pending("TRB", "ARQUIVO DAS TRANSFERÊNCIAS BANCÁRIAS"),
            pending("TFR", "TRANSFERÊNCIA DE FONTES DE RECURSOS NAS CONTAS BANCÁRIAS"),
            pending("AAL", "ARQUIVO DAS ALTERAÇÕES DE ÓRGÃO E UNIDADE"),
            FileRoutine::make(QStringLiteral("ABL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DE ABERTURA DA LICITAÇÃO"), {B::abl(), B::ablPesquisa(), B::ablItem()},
                              &ANEXO_II_ABL),
            pending("ARP", "ARQUIVO DAS ADESÕES A REGISTRO DE PREÇOS"),
            pending("DMR", "ARQUIVO DOS DECRETOS MUNICIPAIS REGULAMENTADORES"),
            pending("DSI", "ARQUIVO DAS DISPENSAS E INEXIGIBILIDADES"),
            FileRoutine::make(QStringLiteral("HBL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DA HABILITAÇÃO DA LICITAÇÃO"), {B::hbl()},
                              &ANEXO_II_HBL),
            FileRoutine::make(QStringLiteral("HML"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DA HOMOLOGAÇÃO DA LICITAÇÃO"), {B::hml(), B::hmlData()},
                              &ANEXO_II_HML),
            FileRoutine::make(QStringLiteral("JGL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DO JULGAMENTO DA LICITAÇÃO"), {B::jgl(), B::jglData()},
                              &ANEXO_II_JGL),
            FileRoutine::make(QStringLiteral("LNC"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DE LANÇAMENTOS CONTÁBEIS"),
                              {AccountingEntryLayouts::lnc10(), AccountingEntryLayouts::lnc11()},
                              &ANEXO_II_LNC),
            FileRoutine::make(QStringLiteral("PRL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS PARECERES DA LICITAÇÃO"), {B::prl()},
                              &ANEXO_II_PRL),
            FileRoutine::make(QStringLiteral("RPL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS RESPONSÁVEIS PELA LICITAÇÃO"), {B::rpl()},
                              &ANEXO_II_RPL),
            pending("CTB", "ARQUIVO DAS CONTAS BANCÁRIAS E CAIXA"),
        };
        FileRoutine blc = pending("BLC", "ARQUIVO DO BALANCETE CONTÁBIL (vetado)");
        blc.vetoed = true;
        l << blc;
        return l;
    }();
    return list;
}

} // namespace SubAnnexII
