#pragma once

#include <QString>

// Texts of the monthly revenue files REC and ARE: record-group captions and error-log entries
// (item, message, hint). The revenue-code checks against the court's table and the group and
// especificação checks of a fund source share the texts of CheckMessages (Checks.h).
namespace RevenueMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoDeducoes()
{
    return QStringLiteral("Verificando Lançamentos de Dedução");
}
inline QString grupoRec10()
{
    return QStringLiteral("10 - Detalhamento das Receitas do Mês");
}
inline QString grupoRec11()
{
    return QStringLiteral("11 – Conta Bancária/Caixa Destino");
}
inline QString grupoRec12()
{
    return QStringLiteral("12 – Arrecadacao por Fonte de Recurso");
}
inline QString grupoAre10()
{
    return QStringLiteral("10 – Detalhamento das Anulações de Receitas");
}
inline QString grupoAre11()
{
    return QStringLiteral("Registro 11 – Movimentação Financeira da Anulação da Receita por Conta");
}

// ---- A deduction entry without the revenue item it deducts from (a warning) -----------------
inline QString itemCodigoDeducao()
{
    return QStringLiteral("Codigo de Dedução");
}
inline QString deducaoSemFicha(const QString &nlanc)
{
    return QStringLiteral("O Nº Lançto de Receita: \"") + nlanc +
           QStringLiteral("\" esta sem informar a Ficha de Dedução.");
}
inline QString resolverDeducaoSemFicha()
{
    return QStringLiteral(
        "CONTAS > Receitas > Lançamentos > Campo \"Retenção Referente a Ficha de Receita\"");
}

// ---- The fund source of the bank account that received a revenue ----------------------------
inline QString itemGrupoFonte()
{
    return QStringLiteral("Código do Grupo da Fonte Recursos");
}
inline QString fontesDaContaVazias(const QString &conta)
{
    return QStringLiteral("Os códigos das Fontes de Recursos da Conta \"") + conta +
           QStringLiteral("\" precisam ser todos informados.");
}
inline QString resolverFontesDaConta()
{
    return QStringLiteral("Contas > Conta Corrente > Manutenção");
}
inline QString resolverEspecificacaoFonteConta()
{
    return QStringLiteral("Analise as Contas Bancárias e seus Cód. de Fontes de Recursos. "
                          "Precisam ser válidos conforme \"SUBANEXO V - FONTES/DESTINAÇÃO DE "
                          "RECURSOS\" do Layout.");
}

// ---- ARE: the annulled revenue without its name in the court's table -------------------------
inline QString itemEspecificacao()
{
    return QStringLiteral("Especificação");
}
inline QString especificacaoVazia()
{
    return QStringLiteral("A especificação da receita é de preenchimento obrigatório");
}

} // namespace RevenueMessages
