#include "sicom/annex2/SubAnnexII.h"

#include "sicom/annex2/AccountingEntryFiles.h"
#include "sicom/annex2/IdentificationFiles.h"
#include "sicom/annex2/TransferFiles.h"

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
            pending("AOC", "ARQUIVO DAS ALTERAÇÕES ORÇAMENTÁRIAS"),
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
            pending("CON", "ARQUIVO DOS CONTRATOS"),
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
            FileRoutine::make(QStringLiteral("TRB"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DAS TRANSFERÊNCIAS BANCÁRIAS"),
                              {TransferLayouts::trb10(), TransferLayouts::trb11()},
                              &ANEXO_II_TRB),
            FileRoutine::make(
                QStringLiteral("TFR"), FileNameRule::CodeMesAno,
                QStringLiteral("TRANSFERÊNCIA DE FONTES DE RECURSOS NAS CONTAS BANCÁRIAS"),
                {TransferLayouts::tfr10(), TransferLayouts::tfr11()}, &ANEXO_II_TFR),
            pending("AAL", "ARQUIVO DAS ALTERAÇÕES DE ÓRGÃO E UNIDADE"),
            pending("ABL", "ARQUIVO DE ABERTURA DA LICITAÇÃO"),
            pending("ARP", "ARQUIVO DAS ADESÕES A REGISTRO DE PREÇOS"),
            pending("DMR", "ARQUIVO DOS DECRETOS MUNICIPAIS REGULAMENTADORES"),
            pending("DSI", "ARQUIVO DAS DISPENSAS E INEXIGIBILIDADES"),
            pending("HBL", "ARQUIVO DA HABILITAÇÃO DA LICITAÇÃO"),
            pending("HML", "ARQUIVO DA HOMOLOGAÇÃO DA LICITAÇÃO"),
            pending("JGL", "ARQUIVO DO JULGAMENTO DA LICITAÇÃO"),
            FileRoutine::make(QStringLiteral("LNC"), FileNameRule::CodeMesAno,
                              QStringLiteral("ARQUIVO DE LANÇAMENTOS CONTÁBEIS"),
                              {AccountingEntryLayouts::lnc10(), AccountingEntryLayouts::lnc11()},
                              &ANEXO_II_LNC),
            pending("PRL", "ARQUIVO DOS PARECERES DA LICITAÇÃO"),
            pending("RPL", "ARQUIVO DOS RESPONSÁVEIS PELA LICITAÇÃO"),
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
