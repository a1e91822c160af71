/*
 * Returns, as inline functions, the fixed Portuguese texts of the ARP and DSI files: the caption
 * of each record group, then, for two DSI checks, the item named in the error log, the entry text
 * and its resolution. Each caption matches a record number of the two files' layouts, with DSI
 * record 10 having two captions. The check texts take the process number, and the allotment entry
 * also takes item and ficha. They are returned unchanged, so the log text is exactly as written
 * here.
 */
#pragma once

#include <QString>

// Texts of the adhesion and direct-hiring files (ARP, DSI): record-group captions and the
// error-log entries, verbatim, kept together so that they can be found.
namespace AdhesionMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoArp()
{
    return QStringLiteral("10 – Detalhamento da Adesão a Registro de Preços");
}
inline QString grupoArpPesquisa()
{
    return QStringLiteral("11 - Detalhamento da Pesquisa de Preço do objeto da adesão");
}
inline QString grupoDsi()
{
    return QStringLiteral("10 – Detalhamento da Dispensa ou da Inexigibilidade");
}
// A second caption for record 10, naming the ratification's publication rather than the process.
inline QString grupoDsiPublicacao()
{
    return QStringLiteral("10 – Publicação do Termo de Ratificação");
}
inline QString grupoDsiResponsaveis()
{
    return QStringLiteral("11 - Detalhamento dos Responsáveis pela dispensa ou inexigibilidade");
}
inline QString grupoDsiPesquisa()
{
    return QStringLiteral("12 - Detalhamento da Pesquisa de Preços / Orçamentos em planilha / "
                          "Referência de preços do credenciamento / chamada pública");
}
inline QString grupoDsiDotacoes()
{
    return QStringLiteral("13 – Detalhamento das Dotações Orçamentárias");
}
inline QString grupoDsiFornecedores()
{
    return QStringLiteral("14 – Detalhamento do Fornecedor contratado por dispensa ou "
                          "inexigibilidade");
}
inline QString grupoDsiCredenciado()
{
    return QStringLiteral("15 – Detalhamento do Credenciado Preencher este detalhamento somente "
                          "para processos de inexigibilidad e por credenciamento / chamada "
                          "pública ou dispensa por chamada pública");
}
inline QString grupoDsiCertidoes()
{
    return QStringLiteral("Certidões do Fornecedor");
}

// ---- DSI: the ratification without its publication ------------------------------------------
inline QString itemPublicacaoRatificacao()
{
    // The item of the log entry for a ratification without its publication date; it pairs with the
    // two texts below.
    return QStringLiteral("dtPublicacaoTermoRatificacao");
}
inline QString publicacaoRatificacaoVazia(const QString &nroProcesso)
{
    return QStringLiteral("Modalidade: %1 - Data de Publicação do Termo de Ratificação da "
                          "Dispensa/Inexigibilidade no D.O em branco")
        .arg(nroProcesso);
}
inline QString resolverPublicacaoRatificacao(const QString &nroProcesso)
{
    return QStringLiteral("Completar Modalidade: %1 em Contas > Licitações > Fases da Licitação > "
                          "Publicações ")
        .arg(nroProcesso);
}

// ---- DSI: an allotment of the price survey without quantity -----------------------------------
inline QString itemQuantidadeDotacao()
{
    // The item of the log entry for an allotment with zero quantity, named after the unit value
    // that is then taken as zero.
    return QStringLiteral("vlCotPrecosUnitario");
}
inline QString quantidadeDotacaoZero(const QString &nroProcesso, const QString &nroItem,
                                     const QString &ficha)
{
    // The three-argument arg fills %1, %2 and %3 in one pass, so for process "7", item "3", ficha
    // "15" the text reads "Modalidade: 7 - Item 3 da Ficha 15 ...", and a "%2" inside the process
    // number is not substituted again.
    return QStringLiteral("Modalidade: %1 - Item %2 da Ficha %3 com quantidade zero no "
                          "orçamento: valor unitário considerado zero")
        .arg(nroProcesso, nroItem, ficha);
}
inline QString resolverQuantidadeDotacao(const QString &nroProcesso)
{
    return QStringLiteral("Informar a quantidade das dotações do orçamento da Modalidade: %1 em "
                          "Compras > Orçamentos ")
        .arg(nroProcesso);
}

} // namespace AdhesionMessages
