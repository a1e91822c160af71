/*
 * Lists the files of the monthly Subannex II submission. Each entry holds a file code, a naming
 * rule, a title, the record layouts it writes and the function that writes it. routines() builds
 * the list once, so all callers share one list in the run order given here. Only IDE and ORGAO are
 * named by code alone; every other file adds MesAno. The balance sheet BLC has no routine and is
 * appended last, marked vetoed.
 */
#include "sicom/annex2/SubAnnexII.h"

#include "sicom/annex2/AccountingEntryFiles.h"
#include "sicom/annex2/AdhesionFiles.h"
#include "sicom/annex2/BankAccountFiles.h"
#include "sicom/annex2/BidFiles.h"
#include "sicom/annex2/BudgetChangeFiles.h"
#include "sicom/annex2/CarriedOverFiles.h"
#include "sicom/annex2/CommitmentFiles.h"
#include "sicom/annex2/ComplementaryFiles.h"
#include "sicom/annex2/ContractFiles.h"
#include "sicom/annex2/ExtraBudgetaryFiles.h"
#include "sicom/annex2/IdentificationFiles.h"
#include "sicom/annex2/LiquidationFiles.h"
#include "sicom/annex2/PaymentOrderFiles.h"
#include "sicom/annex2/RevenueFiles.h"
#include "sicom/annex2/TransferFiles.h"

namespace SubAnnexII {

namespace {

// A file of the checklist without a routine, named code + MesAno: only the vetoed balance
// sheet. Every file of the run order has its routine (FileFrameworkTest checks it).
FileRoutine pending(const char *code, const char *title)
{
    // Makes an entry with no layouts and a null routine. The code is plain Latin-1, while the
    // title is read as UTF-8 because it may hold accented letters, as "BALANCETE CONTÁBIL" does.
    return FileRoutine::make(QString::fromLatin1(code), FileNameRule::CodeMesAno,
                             QString::fromUtf8(title), {}, nullptr);
}

} // namespace

// Returns a reference to a single static list, so the entries and the layout references inside
// them stay valid for the whole program.
const QList<FileRoutine> &routines()
{
    namespace L = MonthlyIdentificationLayouts;
    namespace B = BidLayouts;
    // The lambda is invoked at once, so the list is initialised once, on the first call, and
    // function-local static initialisation makes that first call safe when several threads race on
    // it.
    static const QList<FileRoutine> list = [] {
        // Entries are in run order. IDE alone passes Closing::None. The cast on ANEXO_II_ISI
        // selects the function with the void(RunContext &) signature when that name is overloaded.
        // REC and ARE pass the RevenueLayouts objects that their routines also write with, so the
        // layouts registered here match the records written.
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
            FileRoutine::make(QStringLiteral("REC"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS RECEITAS"),
                              {RevenueLayouts::rec10(), RevenueLayouts::rec11(),
                               RevenueLayouts::rec12()},
                              &ANEXO_II_REC),
            FileRoutine::make(QStringLiteral("ARE"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ANULAÇÕES DAS RECEITAS"),
                              {RevenueLayouts::are10(), RevenueLayouts::are11(),
                               RevenueLayouts::are12()},
                              &ANEXO_II_ARE),
            FileRoutine::make(QStringLiteral("AOC"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ALTERAÇÕES ORÇAMENTÁRIAS"),
                              {BudgetChangeLayouts::acao(), BudgetChangeLayouts::elemento(),
                               BudgetChangeLayouts::fonte(), BudgetChangeLayouts::suplementacao(),
                               BudgetChangeLayouts::creditoEspecial(),
                               BudgetChangeLayouts::realocacao(),
                               BudgetChangeLayouts::alteracaoPpa(),
                               BudgetChangeLayouts::decretos()},
                              &ANEXO_II_AOC),
            FileRoutine::make(QStringLiteral("COB"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DO CADASTRO DE OBRAS"),
                              {CarriedOverLayouts::cob()}, &ANEXO_II_COB),
            FileRoutine::make(QStringLiteral("EMP"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS EMPENHOS"),
                              {CommitmentLayouts::emp10(), CommitmentLayouts::emp11(),
                               CommitmentLayouts::emp12()},
                              &ANEXO_II_EMP),
            FileRoutine::make(QStringLiteral("ANL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ANULAÇÕES DOS EMPENHOS"),
                              {CommitmentLayouts::anl10(), CommitmentLayouts::anl11(),
                               CommitmentLayouts::anl12()},
                              &ANEXO_II_ANL),
            FileRoutine::make(QStringLiteral("EOC"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS EMPENHOS DE OBRAS E CONTRATOS"),
                              {CommitmentLayouts::eoc10()}, &ANEXO_II_EOC),
            FileRoutine::make(QStringLiteral("LQD"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS LIQUIDAÇÕES"),
                              {LiquidationLayouts::lqd10(), LiquidationLayouts::lqd11(),
                               LiquidationLayouts::lqd12()},
                              &ANEXO_II_LQD),
            FileRoutine::make(QStringLiteral("ALQ"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ANULAÇÕES DAS LIQUIDAÇÕES"),
                              {LiquidationLayouts::alq10(), LiquidationLayouts::alq11(),
                               LiquidationLayouts::alq12()},
                              &ANEXO_II_ALQ),
            FileRoutine::make(QStringLiteral("EXT"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS EXTRAORÇAMENTÁRIAS"),
                              {ExtraBudgetaryLayouts::ext10(), ExtraBudgetaryLayouts::ext11(),
                               ExtraBudgetaryLayouts::ext12()},
                              &ANEXO_II_EXT),
            FileRoutine::make(QStringLiteral("AEX"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DE ANULAÇÃO DAS EXTRAORÇAMENTÁRIAS"),
                              {ExtraBudgetaryLayouts::aex10(), ExtraBudgetaryLayouts::aex11(),
                               ExtraBudgetaryLayouts::aex12()},
                              &ANEXO_II_AEX),
            FileRoutine::make(QStringLiteral("OPS"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ORDENS DE PAGAMENTO"),
                              {PaymentOrderLayouts::ops10(), PaymentOrderLayouts::ops11(),
                               PaymentOrderLayouts::ops12(), PaymentOrderLayouts::ops13(),
                               PaymentOrderLayouts::ops14()},
                              &ANEXO_II_OPS),
            FileRoutine::make(QStringLiteral("AOP"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ANULAÇÕES DAS ORDENS DE PAGAMENTO"),
                              {PaymentOrderLayouts::aop10(), PaymentOrderLayouts::aop11(),
                               PaymentOrderLayouts::aop12(), PaymentOrderLayouts::aop13(),
                               PaymentOrderLayouts::aop14()},
                              &ANEXO_II_AOP),
            FileRoutine::make(QStringLiteral("RSP"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS RESTOS A PAGAR"),
                              {CarriedOverLayouts::rsp(), CarriedOverLayouts::rspEncampacao()},
                              &ANEXO_II_RSP),
            FileRoutine::make(QStringLiteral("CON"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS CONTRATOS"),
                              {ContractLayouts::contrato(), ContractLayouts::obra(),
                               ContractLayouts::prorrogacao(), ContractLayouts::valores(),
                               ContractLayouts::rescisao()},
                              &ANEXO_II_CON),
            FileRoutine::make(QStringLiteral("CVC"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS VEÍCULOS E CONSUMO DE COMBUSTÍVEL"),
                              {ComplementaryLayouts::cvc()}, &ANEXO_II_CVC),
            FileRoutine::make(QStringLiteral("ECL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DO ESTOQUE DE COMBUSTÍVEIS E LUBRIFICANTES"),
                              {ComplementaryLayouts::ecl()}, &ANEXO_II_ECL),
            FileRoutine::make(QStringLiteral("DFR"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DO DETALHAMENTO DA FONTE DE RECURSO"),
                              {ComplementaryLayouts::dfr()}, &ANEXO_II_DFR),
            FileRoutine::make(QStringLiteral("DIC"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DA DÍVIDA CONSOLIDADA"),
                              {ComplementaryLayouts::dic()}, &ANEXO_II_DIC),
            FileRoutine::make(QStringLiteral("DCL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS DADOS COMPLEMENTARES À LRF"),
                              {ComplementaryLayouts::dcl()}, &ANEXO_II_DCL),
            FileRoutine::make(QStringLiteral("PAR"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DA PROJEÇÃO ATUARIAL DO RPPS"),
                              {ComplementaryLayouts::par()}, &ANEXO_II_PAR),
            FileRoutine::make(QStringLiteral("PCT"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DO PLANO DE CONTAS"),
                              {AccountingEntryLayouts::pct10(), AccountingEntryLayouts::pct11(),
                               AccountingEntryLayouts::pct12()},
                              &ANEXO_II_PCT),
            FileRoutine::make(QStringLiteral("TRB"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS TRANSFERÊNCIAS BANCÁRIAS"),
                              {TransferLayouts::trb10(), TransferLayouts::trb11()},
                              &ANEXO_II_TRB),
            FileRoutine::make(
                QStringLiteral("TFR"), FileNameRule::CodeMesAno,
                QStringLiteral("TRANSFERÊNCIA DE FONTES DE RECURSOS NAS CONTAS BANCÁRIAS"),
                {TransferLayouts::tfr10(), TransferLayouts::tfr11()}, &ANEXO_II_TFR),
            FileRoutine::make(QStringLiteral("AAL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ALTERAÇÕES DE ÓRGÃO E UNIDADE"),
                              {ComplementaryLayouts::aal()}, &ANEXO_II_AAL),
            FileRoutine::make(QStringLiteral("ABL"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DE ABERTURA DA LICITAÇÃO"), {B::abl(), B::ablPesquisa(), B::ablItem()},
                              &ANEXO_II_ABL),
            FileRoutine::make(QStringLiteral("ARP"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS ADESÕES A REGISTRO DE PREÇOS"),
                              {AdhesionLayouts::arp(), AdhesionLayouts::arpPesquisa()},
                              &ANEXO_II_ARP),
            FileRoutine::make(QStringLiteral("DMR"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DOS DECRETOS MUNICIPAIS REGULAMENTADORES"),
                              {ComplementaryLayouts::dmr()}, &ANEXO_II_DMR),
            FileRoutine::make(QStringLiteral("DSI"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS DISPENSAS E INEXIGIBILIDADES"),
                              {AdhesionLayouts::dsi(), AdhesionLayouts::dsiResponsavel(),
                               AdhesionLayouts::dsiPesquisa(), AdhesionLayouts::dsiDotacao(),
                               AdhesionLayouts::dsiFornecedor(), AdhesionLayouts::dsiCredenciado()},
                              &ANEXO_II_DSI),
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
            FileRoutine::make(QStringLiteral("CTB"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS CONTAS BANCÁRIAS E CAIXA"),
                              {BankAccountLayouts::ctb10(), BankAccountLayouts::ctb11(),
                               BankAccountLayouts::ctb90(), BankAccountLayouts::ctb91()},
                              &ANEXO_II_CTB),
        };
        // The vetoed balance sheet is the only entry made through pending, without layouts or a
        // routine.
        FileRoutine blc = pending("BLC", "ARQUIVO DO BALANCETE CONTÁBIL (vetado)");
        // Set after make, because make is not given this flag.
        blc.vetoed = true;
        // Appended after the list, so BLC is always the last entry.
        l << blc;
        return l;
    }();
    // Every call returns the same list, built on the first call.
    return list;
}

} // namespace SubAnnexII
