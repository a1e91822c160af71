#pragma once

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

// ---- Organ and unit codes --------------------------------------------------------------------
inline QString itemCodigoOrgao()
{
    return QStringLiteral("Código do Órgão");
}
inline QString orgaoVazio()
{
    return QStringLiteral("O código do órgão não pode ser vazio");
}
inline QString orgaoEntidadeVazio(const QString &nome)
{
    return QStringLiteral("O código do órgão da entidade ") + nome +
           QStringLiteral(" não pode ser vazio");
}
inline QString resolverCampoOrgao()
{
    return QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão ");
}

inline QString itemCodigoUnidade()
{
    return QStringLiteral("Código da Unidade");
}
inline QString unidadeVazia(const QString &codUnid)
{
    return QStringLiteral("O código da unidade ") + codUnid + QStringLiteral(" não pode ser vazio");
}
inline QString unidadeZero()
{
    return QStringLiteral("O código da unidade não pode ser igual a zero. ");
}
inline QString resolverUnidadeZero(const QString &codOrgao)
{
    return QStringLiteral("Corrigir em Configurações > Unidade Orçamentária. Orgão: ") + codOrgao;
}

// ---- Revenue codes (REC) ---------------------------------------------------------------------
inline QString itemRubricaNaoEncontrada()
{
    return QStringLiteral("Rubrica não Encontrada");
}
inline QString rubricaNaoEncontrada(const QString &rubrica)
{
    return QStringLiteral("O Código da Receita \"") + rubrica +
           QStringLiteral("\" não foi encontrada na tabela de Receitas do TCE");
}
inline QString resolverRubricaNaoEncontrada()
{
    return QStringLiteral("Configurações - Config. Receitas - Procure o Código de Receita e Altere "
                          "para um válido.");
}

inline QString itemRubricaSintetica()
{
    return QStringLiteral("Rubrica não pode aceitar Valor");
}
// Two blanks after "não", as the court's users know the text.
inline QString rubricaSintetica(const QString &rubrica)
{
    return QStringLiteral("O Código da Receita \"") + rubrica +
           QStringLiteral("\" não  pode aceitar valores por ser uma conta \"Sintética\"");
}
inline QString resolverRubricaSintetica()
{
    return QStringLiteral("Configurações - Config. Receitas - Procure o Código de Receita e Altere "
                          "para uma Conta Analitica.");
}

// ---- Fund sources (REC and DSP) --------------------------------------------------------------
inline QString itemGrupoFonte()
{
    return QStringLiteral("Código do Grupo da Fonte Recursos");
}
inline QString grupoFonteInexistente(const QString &grupo)
{
    return QStringLiteral("O código do Grupo das Fontes de Recursos \"") + grupo +
           QStringLiteral("\" não existe na tabela oficial do TCE");
}

inline QString itemEspecificacaoFonte()
{
    return QStringLiteral("Código da Especificação da Fonte Recursos");
}
// Two blanks before the quote.
inline QString especificacaoFonteInexistente(const QString &especificacao)
{
    return QStringLiteral("O código da Especificação da Fonte de Recursos  \"") + especificacao +
           QStringLiteral("\" não existe na tabela oficial do TCE");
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

// ---- Expense appropriations (DSP) ------------------------------------------------------------
inline QString itemCodigoFuncao()
{
    return QStringLiteral("Código Função");
}
inline QString funcaoInexistente(const QString &funcao)
{
    return QStringLiteral("O código ") + funcao +
           QStringLiteral(" de Função não existe na tabela oficial do TCE");
}
inline QString itemCodigoSubFuncao()
{
    return QStringLiteral("Código Sub Função");
}
inline QString subFuncaoInexistente(const QString &subfuncao)
{
    return QStringLiteral("O código ") + subfuncao +
           QStringLiteral(" de Sub Função não existe na tabela oficial do TCE");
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
