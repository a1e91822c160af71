#pragma once

#include "sicom/CheckMessages.h"

#include <QString>

// Texts of the identification files of the planning submission (IDE, ORGAO, ISI, UOC) and of
// the organ checks: record-group captions and error-log entries (item, message, hint), kept
// together so that they can be found.
namespace IdentificationMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoIde()
{
    return QStringLiteral("40 – Identificação do Município");
}
inline QString grupoOrgao()
{
    return QStringLiteral("10 – Órgãos");
}
inline QString grupoIsi()
{
    return QStringLiteral("10 – Arquivo das Informações do Sistema de Informática");
}
inline QString grupoUoc()
{
    return QStringLiteral("10 – Identificação do Arquivo das Unidades Orçamentárias");
}

// ---- Items (ARQUIVO of the log) -------------------------------------------------------------
inline QString itemCodigoMunicipio()
{
    return QStringLiteral("Código do Municipio");
}
inline QString itemAnoReferenciaLoa()
{
    return QStringLiteral("Ano Referência LOA");
}
inline QString itemCpfGestor()
{
    return QStringLiteral("CPF do Gestor");
}
inline QString itemNomeUnidade()
{
    return QStringLiteral("Nome da Unidade");
}

// ---- Messages (DESCRICAO) -------------------------------------------------------------------
inline QString municipioVazio()
{
    return QStringLiteral("O código do municipio não pode ser vazio");
}
inline QString anoLoaVazio()
{
    return QStringLiteral("O ano de referência LOA não pode ser vazio");
}
inline QString cpfGestorVazio(const QString &nome)
{
    return QStringLiteral("O número do CPF do gestor da entidade ") + nome +
           QStringLiteral(" não pode ser vazio");
}
inline QString nomeUnidadeVazio(const QString &codUnid)
{
    return QStringLiteral("O nome da unidade ") + codUnid + QStringLiteral(" não pode ser vazio");
}

// ---- Hints (RESOLVER) -----------------------------------------------------------------------
inline QString resolverUnidadeZero(const QString &codOrgao, const QString &descUnid)
{
    return CheckMessages::resolverUnidadeZero(codOrgao) + QStringLiteral(", Unidade: ") + descUnid;
}
inline QString resolverMunicipio()
{
    return QStringLiteral("SICOM > Configurações > Municipio > Campo Municipio");
}
inline QString resolverAnoLoa()
{
    return QStringLiteral("Módulo Orçamento > Parâmetros > Orçamentário");
}
inline QString resolverCpfGestor()
{
    return QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF ");
}

} // namespace IdentificationMessages
