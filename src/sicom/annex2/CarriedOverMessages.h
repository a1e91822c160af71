#pragma once

#include "sicom/CheckMessages.h"

#include <QString>

// Texts of the carried-over commitments file (RSP) and of the works register (COB):
// record-group captions and error-log entries (item, message, hint), verbatim, kept together so
// that they can be found. The empty-organ texts are the shared ones of CheckMessages.
namespace CarriedOverMessages {

using CheckMessages::itemCodigoOrgao;
using CheckMessages::orgaoDaEntidadeVazio;
using CheckMessages::orgaoVazio;
using CheckMessages::resolverCampoOrgao;

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoRsp()
{
    return QStringLiteral("10 - Detalhamento dos Restos a Pagar");
}
inline QString grupoRspEncampacao()
{
    return QStringLiteral("12 - Detalhamento da Encampação/Atribuição do Resto a Pagar");
}
inline QString grupoCob()
{
    return QStringLiteral("10 – Cadastro de Obras em Andamento");
}

// ---- COB: the work -----------------------------------------------------------------------------
inline QString resolverObras()
{
    return QStringLiteral("Contas > Cadastros Auxiliares > 15 - Cadastro de Obras");
}
inline QString resolverFiscaisDaObra()
{
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > 15 - Cadastro de Obras > Edite a Obra > Botão "
        "\"Fiscais\" ");
}
inline QString resolverCadastroFiscais()
{
    return QStringLiteral("Contas > Cadastros Auxiliares > 15 - Cadastro de Fiscais de Obra ");
}
inline QString obra(const QString &codObra)
{
    return QStringLiteral(" Obra: ") + codObra;
}

inline QString itemCodigoObra()
{
    return QStringLiteral("Código da Obra");
}
inline QString codigoObraLongo(const QString &codObra)
{
    return QStringLiteral("O Código da Obra não pode conter mais que 4 Digitos.") + obra(codObra);
}
inline QString itemEnderecoObra()
{
    return QStringLiteral("Endereço da Obra");
}
inline QString enderecoObraVazio(const QString &codObra)
{
    return QStringLiteral("O Endereço da Obra não pode ser vazio.") + obra(codObra);
}
inline QString itemBairroObra()
{
    return QStringLiteral("Bairro da Obra");
}
inline QString bairroObraVazio(const QString &codObra)
{
    return QStringLiteral("O Bairro da Obra não pode ser vazio.") + obra(codObra);
}

// ---- COB: the work's inspector -------------------------------------------------------------
inline QString itemFiscalObra()
{
    return QStringLiteral("Fiscal de Obra");
}
inline QString fiscalObraInexistente(const QString &codObra)
{
    return QStringLiteral("O Fiscal de Obra precisa ser cadastrado para a Obra: ") + codObra;
}
inline QString itemNomeFiscalObra()
{
    return QStringLiteral("Nome do Fiscal de Obra");
}
inline QString nomeFiscalObraVazio(const QString &codObra)
{
    return QStringLiteral("O Nome do Fiscal de Obra não pode ser vazio.") + obra(codObra);
}
inline QString itemCpfFiscalObra()
{
    return QStringLiteral("CPF do Fiscal de Obra");
}
inline QString cpfFiscalObraVazio(const QString &codObra)
{
    return QStringLiteral("O CPF do Fiscal de Obra não pode ser vazio.") + obra(codObra);
}
inline QString cpfFiscalObraInvalido(const QString &codObra)
{
    return QStringLiteral("O CPF do Fiscal de Obra é inválido.") + obra(codObra);
}

// ---- COB: unit of measure and quantity ------------------------------------------------------
inline QString itemUnidadeMedida()
{
    return QStringLiteral("Unidade de Medida");
}
inline QString unidadeMedidaVazia(const QString &codObra)
{
    return QStringLiteral("A Unidade de Medida da Obra não pode ser vazio.") + obra(codObra);
}
inline QString unidadeMedidaInvalida(const QString &codObra)
{
    return QStringLiteral("A Unidade de Medida da Obra é Inválida.") + obra(codObra);
}
// The quantity has five positions in the file; a longer one would be cut into another number.
inline QString itemQuantidadeObra()
{
    return QStringLiteral("Quantidade da Obra");
}
inline QString quantidadeObraLonga(const QString &codObra)
{
    return QStringLiteral("A Quantidade da Obra não pode conter mais que 5 Digitos.") +
           obra(codObra);
}

} // namespace CarriedOverMessages
