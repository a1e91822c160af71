#pragma once

#include "sicom/CheckMessages.h"

#include <QString>

// Texts of the budget files of the planning submission (REC, DSP): record-group captions and
// error-log entries (item, message, hint), kept together so that they can be found. The
// entries of DSP's checks against the plan's actions share the item and hint of
// PlanMessages::itemIntegridadeAmpDsp and resolverIntegridadeAmpDsp.
namespace BudgetMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoReceitas()
{
    return QStringLiteral("10 – Receita Orçamentária dos Órgãos");
}
inline QString grupoFontesReceitas()
{
    return QStringLiteral("11 – Destinação / Fonte de Recursos das Receitas");
}
inline QString grupoDespesas()
{
    return QStringLiteral("10 – Detalhamento das Despesas do Orçamento");
}
inline QString grupoFontesDespesas()
{
    return QStringLiteral("11 – Destinação / Fonte de Recursos das Despesas do Orçamento");
}

inline QString orgaoEntidadeVazio(const QString &nome)
{
    return QStringLiteral("O código do órgão da entidade ") + nome +
           QStringLiteral(" não pode ser vazio");
}

inline QString resolverEspecificacaoFonteReceita()
{
    return QStringLiteral("Analise as Receitas Orçamentárias e seus Cód. de Fontes de Recursos. "
                          "Precisam ser válidos conforme \"SUBANEXO V - FONTES/DESTINAÇÃO DE "
                          "RECURSOS\" do Layout.");
}
inline QString resolverEspecificacaoFonteDespesa()
{
    return QStringLiteral("Analise as Despesas Orçamentárias e seus Cód. de Fontes de Recursos. "
                          "Precisam ser válidos conforme \"SUBANEXO V - FONTES/DESTINAÇÃO DE "
                          "RECURSOS\" do Layout.");
}

// An appropriation whose action is not in AMP's key list. valor: "1.234,50".
inline QString chaveForaDoPpa(const QString &empresa, const QString &programa, const QString &orgao,
                              const QString &funcao, const QString &subfuncao,
                              const QString &natureza, const QString &projativ,
                              const QString &elemento, const QString &valor)
{
    return QStringLiteral("Empresa: ") + empresa + QStringLiteral(" , PROGRAMA: ") + programa +
           QStringLiteral(" , ORG/UNID: ") + orgao + QStringLiteral(" , FUNÇÃO: ") + funcao +
           QStringLiteral(" , SUBFUNÇÃO: ") + subfuncao + QStringLiteral(" , NAT.AÇÃO: ") +
           natureza + QStringLiteral(" , PROJ.ATIV.: ") + projativ +
           QStringLiteral(" , ELEM.DESP.: ") + elemento + QStringLiteral(" , VALOR RECURSO: ") +
           valor + QLatin1Char('.') +
           QStringLiteral(" Esta chave não existe dentro do arquivo de Ações e Metas do PPA.");
}

} // namespace BudgetMessages
