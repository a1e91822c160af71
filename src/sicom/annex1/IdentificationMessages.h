#pragma once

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
inline QString itemCodigoOrgao()
{
    return QStringLiteral("Código do Órgão");
}
inline QString itemCpfGestor()
{
    return QStringLiteral("CPF do Gestor");
}
inline QString itemTipoUnidade()
{
    return QStringLiteral("Tipo da Unidade Orçamentária");
}
inline QString itemCodigoUnidade()
{
    return QStringLiteral("Código da Unidade");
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
inline QString orgaoDuplicado()
{
    return QStringLiteral("Existe código de órgão Duplicado entre as Entidades.");
}
inline QString cpfGestorVazio(const QString &nome)
{
    return QStringLiteral("O número do CPF do gestor da entidade ") + nome +
           QStringLiteral(" não pode ser vazio");
}
inline QString orgaoDaEntidadeVazio(const QString &entidade)
{
    return QStringLiteral("O código do órgão da Entidade \"") + entidade +
           QStringLiteral("\" não pode ser vazio");
}
inline QString tipoUnidadeVazio(const QString &entidade)
{
    return QStringLiteral("O Tipo da Unidade Orçamentária da entidade \"") + entidade +
           QStringLiteral("\" não pode ser vazio");
}
inline QString tipoUnidadeDiferente(const QString &entidade, const QString &informado,
                                    const QString &certo)
{
    return QStringLiteral("O Tipo da Unidade Orçamentária da Entidade \"") + entidade +
           QStringLiteral("\" esta diferente dos relacionados pelo TCE (Informado: \"") +
           informado + QStringLiteral("\" - o Certo: \"") + certo + QStringLiteral("\").");
}
inline QString unidadeVazia(const QString &descUnid)
{
    return QStringLiteral("O código da unidade ") + descUnid +
           QStringLiteral(" não pode ser vazio");
}
inline QString unidadeZero()
{
    return QStringLiteral("O código da unidade não pode ser igual a zero. ");
}
inline QString nomeUnidadeVazio(const QString &codUnid)
{
    return QStringLiteral("O nome da unidade ") + codUnid + QStringLiteral(" não pode ser vazio");
}

// ---- Hints (RESOLVER) -----------------------------------------------------------------------
inline QString resolverMunicipio()
{
    return QStringLiteral("SICOM > Configurações > Municipio > Campo Municipio");
}
inline QString resolverAnoLoa()
{
    return QStringLiteral("Módulo Orçamento > Parâmetros > Orçamentário");
}
inline QString resolverCampoOrgao()
{
    return QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão ");
}
inline QString resolverCodigoDoOrgao()
{
    return QStringLiteral("SICOM > Configurações > Entidade > Campo Código do Orgão");
}
inline QString resolverCpfGestor()
{
    return QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF ");
}
inline QString resolverUnidadeZero(const QString &codOrgao, const QString &descUnid)
{
    return QStringLiteral("Corrigir em Configurações > Unidade Orçamentária. Orgão: ") + codOrgao +
           QStringLiteral(", Unidade: ") + descUnid;
}

} // namespace IdentificationMessages
