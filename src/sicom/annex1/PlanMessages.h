/*
 * Holds the Portuguese texts used by PlanFiles.cpp: group captions for each query, log items,
 * message texts built from codes and amounts, and hints. The action, programme and organ messages
 * share the acao and programa helpers, so they keep one wording. Shared parts come from
 * CheckMessages, and these helpers add the plan-specific suffixes.
 */
#pragma once

#include "sicom/CheckMessages.h"

#include <QString>

// Texts of the multi-year plan files of the planning submission (LPP, PRO, AMP) and of the
// checks of the budget-expense file against AMP: record-group captions and error-log entries
// (item, message, hint), kept together so that they can be found.
namespace PlanMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoLeiPpa()
{
    // Passed with the law query, so a log entry about that query names this group.
    return QStringLiteral("10 – Identificação da Lei do Plano Plurianual - PPA");
}
inline QString grupoAlteracoesPpa()
{
    // Caption of the amendment query, which feeds both records 20 and 21.
    return QStringLiteral("20 e 21 – Alterações da Lei do PPA");
}
inline QString grupoProgramas()
{
    // Caption of the programme query used by PRO.
    return QStringLiteral("10 – Identificação do Arquivo dos Programas do PPA");
}
inline QString grupoAcoes()
{
    // Caption of the action query used by AMP.
    return QStringLiteral("10 – Identificação do Arquivo das Ações e Metas do PPA");
}

// ---- Items (ARQUIVO of the log) -------------------------------------------------------------
inline QString itemNumeroLeiPpa()
{
    return QStringLiteral("Número Lei PPA");
}
inline QString itemDataLeiPpa()
{
    return QStringLiteral("Data Lei PPA");
}
inline QString itemDataPublicacaoPpa()
{
    return QStringLiteral("Data Lei Publicação PPA");
}
inline QString itemAcaoDetalhada()
{
    return QStringLiteral("Descrição Ação Detalhada");
}
inline QString itemAcaoReduzida()
{
    return QStringLiteral("Descrição Ação Reduzida");
}
inline QString itemUnidadeMedida()
{
    return QStringLiteral("Unidade Medida");
}
// "Valor Recursos do 1º Ano" .. "Valor Recursos do 4º Ano".
inline QString itemValorRecursos(int ano)
{
    // ano runs 1..4, from AMP's loop index plus one.
    return QStringLiteral("Valor Recursos do %1º Ano").arg(ano);
}
inline QString itemIntegridadeAmpDsp()
{
    // Item of every AMP/DSP value mismatch.
    return QStringLiteral("Integridade entre os arquivos AMP e DSP");
}

// ---- Messages (DESCRICAO) -------------------------------------------------------------------
inline QString numeroLeiPpaVazio()
{
    return QStringLiteral("O número da Lei do PPA não pode ser vazio");
}
inline QString dataLeiPpaVazia()
{
    return QStringLiteral("A data da Lei do PPA não pode ser vazio");
}
inline QString dataPublicacaoPpaInvalida()
{
    // Covers both cases the LPP writer rejects: a missing date and a date after today.
    return QStringLiteral("A data de publicação da Lei do PPA não pode ser maior que a data atual "
                          "ou vazia");
}
// The action as "nature.number" ("2.001").
inline QString acao(const QString &programa, const QString &natureza, const QString &numero)
{
    // Example: ("0001", "2", "001") gives "Programa: 0001 Ação: 2.001".
    return QStringLiteral("Programa: ") + programa + QStringLiteral(" Ação: ") + natureza +
           QLatin1Char('.') + numero;
}
inline QString acaoDetalhadaVazia(const QString &programa, const QString &natureza,
                                  const QString &numero)
{
    // The action text follows after two blanks, for example "...não pode ser vazio.  Programa:
    // 0001 Ação: 2.001".
    return QStringLiteral("A descrição da Ação Detalhada não pode ser vazio.  ") +
           acao(programa, natureza, numero);
}
inline QString acaoReduzidaVazia(const QString &programa, const QString &natureza,
                                 const QString &numero)
{
    return QStringLiteral("A descrição da ação reduzida não pode ser vazio.  ") +
           acao(programa, natureza, numero);
}
inline QString unidadeMedidaInvalida(const QString &programa, const QString &natureza,
                                     const QString &numero)
{
    // Logged when the action's unit-of-measure code comes out empty.
    return QStringLiteral("Referência inválida à Tabela de Unidade de Medida do TCE. ") +
           acao(programa, natureza, numero);
}
inline QString orgaoVazio(const QString &programa)
{
    // Appends the programme to the shared organ text, for example "<shared text>. Programa: 0001".
    return CheckMessages::orgaoVazio() + QStringLiteral(". Programa: ") + programa;
}
// ". Programa: <programa>" after the shared function and sub-function messages.
inline QString programa(const QString &programa)
{
    // Given as the suffix to the shared function and sub-function checks, so they end with ".
    // Programa: 0001".
    return QStringLiteral(". Programa: ") + programa;
}
// valor: the amount as "1.234,50" (dot thousands separators, decimal comma).
inline QString recursoNegativo(const QString &valor, const QString &programa)
{
    // Example: (valor "-1.234,50", programa "0001") gives "...NEGATIVO (Valor: -1.234,50).
    // Programa: 0001".
    return QStringLiteral("O Valor do Recursos esta NEGATIVO (Valor: ") + valor +
           QStringLiteral("). Programa: ") + programa;
}
// The amounts as "1.234,50"; ano 0 when the fiscal year is outside the plan's four years.
inline QString recursosDiferentes(int ano, const QString &empresa, const QString &programa,
                                  const QString &orgao, const QString &funcao,
                                  const QString &subfuncao, const QString &natureza,
                                  const QString &projativ, const QString &valorAmp,
                                  const QString &valorDsp)
{
    // Example with ano 3: "...dos Recursos do 3º ano no AMP. ENT: 1, PROGR: 0001, ... Valor AMP:
    // 1.234,50 - Valor DSP: 1.000,00". The ORG/UNID label carries the organ code received.
    return QStringLiteral("O somatório dos Recursos do DSP é diferente dos Recursos do ") +
           QString::number(ano) + QStringLiteral("º ano no AMP. ") + QStringLiteral("ENT: ") +
           empresa + QStringLiteral(", PROGR: ") + programa + QStringLiteral(", ORG/UNID: ") +
           orgao + QStringLiteral(", FUNÇÃO: ") + funcao + QStringLiteral(", SUBFUNÇÃO: ") +
           subfuncao + QStringLiteral(", NAT.AÇÃO: ") + natureza + QStringLiteral(", PROJ.ATIV: ") +
           projativ + QStringLiteral(". Valor AMP: ") + valorAmp +
           QStringLiteral(" - Valor DSP: ") + valorDsp;
}

// ---- Hints (RESOLVER) -----------------------------------------------------------------------
inline QString resolverNumeroLeiPpa()
{
    // Each hint is the menu path where the flagged value is edited and goes into the log's
    // RESOLVER column.
    return QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Lei");
}
inline QString resolverDataLeiPpa()
{
    return QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data da Lei");
}
inline QString resolverDataPublicacaoPpa()
{
    return QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data de Publicação");
}
inline QString resolverDescricaoProjAtiv()
{
    return QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo Descrição");
}
inline QString resolverIndicadorProjAtiv()
{
    return QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo Indicador");
}
inline QString resolverUnidadeMedida()
{
    // The unit-of-measure hint points to the product units screen in the accounts module.
    return QStringLiteral("Definir em Módulo Contas > Cadastros Auxiliares > 12-Produtos > "
                          "Unidade de Medida de Produtos");
}
inline QString resolverFuncaoSubFuncao()
{
    return QStringLiteral("Altere para um código válido conforme PORTARIA Nº 42, DE 14 DE ABRIL "
                          "DE 1999.");
}
inline QString resolverRecursosAcao()
{
    return QStringLiteral("Módulo PPA/LDO > Programas PPA > Ações");
}
inline QString resolverIntegridadeAmpDsp()
{
    // Hint of the AMP/DSP mismatch; it names no single field, since either side may differ.
    return QStringLiteral("Efetuar conferência no sistema entre Orçamento e PPA.");
}

} // namespace PlanMessages
