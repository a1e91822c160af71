#pragma once

#include <QString>

// Texts of the complementary and change files: the captions of their record groups
// (DescrREG), verbatim, kept together so that they can be found. These files log nothing.
namespace ComplementaryMessages {

inline QString grupoAal()
{
    return QStringLiteral("10 – Detalhamento da Alteração do Órgão/Unidade");
}
inline QString grupoDmr()
{
    return QStringLiteral("10 – Dados do Decreto");
}
inline QString grupoCvc()
{
    return QStringLiteral("10 – Cadastro de Veículos em Situação de Consumo / Combustível");
}
inline QString grupoEcl()
{
    return QStringLiteral(
        "10 – Detalhamento da Movimentação de Combustível/Lubrificante em Estoque");
}
inline QString grupoDfr()
{
    return QStringLiteral("10 – Detalhamento da Fonte de Recurso");
}
inline QString grupoDic()
{
    return QStringLiteral("10 – Detalhamento da Dívida Consolidada");
}
inline QString grupoDcl()
{
    return QStringLiteral("10 – Detalhamento dos Dados Complementares à LRF");
}
inline QString grupoPar()
{
    return QStringLiteral("10 – Detalhamento da Projeção Atuarial do RPPS");
}

} // namespace ComplementaryMessages
