#pragma once

#include <QString>

// Texts of the bidding files (ABL, RPL, HBL, JGL, HML, PRL): record-group captions and the
// error-log entry of ABL, verbatim, kept together so that they can be found.
namespace BidMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoAbl()
{
    return QStringLiteral("10 – Detalhamento dos Convites / Editais de Licitação");
}
inline QString grupoAblPesquisa()
{
    return QStringLiteral("11 - Detalhamento da Pesquisa de Preços ou Orçamentos em Planilha");
}
inline QString grupoRpl()
{
    return QStringLiteral(
        "20 – Detalhamento da composição da comissão de licitação / Pregoeiro - Equipe de Apoio");
}
inline QString grupoHbl()
{
    return QStringLiteral("10 – Detalhamento dos participantes habilitados para a Licitação");
}
inline QString grupoJgl()
{
    return QStringLiteral("10 – Detalhamento do Mapa de Preços");
}
inline QString grupoHml()
{
    return QStringLiteral("10 – Detalhamento do Vencedor da Licitação");
}
inline QString grupoHmlData()
{
    return QStringLiteral("30 – Detalhamento da data de homologação");
}
inline QString grupoPrl()
{
    return QStringLiteral("10 – Detalhamento do(s) Parecer(es) da Licitação");
}
inline QString grupoParametros()
{
    return QStringLiteral("Parâmetros de Compras");
}

// ---- ABL: the edital without its publication in the official journal ----------------------------
inline QString itemPublicacaoEdital()
{
    return QStringLiteral("dtPublicacaoEditalDO");
}
inline QString publicacaoEditalVazia(const QString &nroProcesso)
{
    return QStringLiteral("Licitação: %1 - Data de publicação do edital no Diário Oficial em "
                          "branco")
        .arg(nroProcesso);
}
inline QString resolverPublicacaoEdital(const QString &nroProcesso)
{
    return QStringLiteral("Incluir dado da Licitacao: %1 em Configurações > Publicações Lic. ")
        .arg(nroProcesso);
}

} // namespace BidMessages
