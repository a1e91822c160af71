/*
 * Keeps the fixed texts that the EXT and AEX checks put into the run's error log and record-group
 * captions. Each function builds and returns its Portuguese literal on every call. Where wordings
 * differ, a Coluna argument picks the text. Hints ending in an opening quote are meant to go
 * through comFicha, which appends the row's FICHA and closes the quote. Only
 * movimentacaoObrigatoria takes run values into its message text.
 */
#pragma once

#include "sicom/CheckMessages.h"

#include <QString>

// Texts of the extra-budgetary files EXT and AEX: record-group captions and error-log entries
// (item, message, hint), verbatim, kept together so that they can be found. The classification
// texts differ slightly between EXT's receipts, EXT's payments and AEX (the court's analysts
// know them in these words, misspellings included).
namespace ExtraBudgetaryMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoExt10()
{
    // Caption for the record-10 group of the EXT file.
    return QStringLiteral("10 - Detalhamento das Extra Orçamentárias (exclusive Restos a Pagar e "
                          "Despesas a Pagar)");
}
inline QString grupoExtMovReceitas()
{
    // The receipts caption differs from grupoExtMovDespesas only in "Receitas", so each EXT side
    // gets its own caption.
    return QStringLiteral("11 e 12 – Movimentação Financeira das Receitas Extra orçamentárias");
}
inline QString grupoExtMovDespesas()
{
    return QStringLiteral("11 e 12 – Movimentação Financeira das Despesas Extra orçamentárias");
}
inline QString grupoAexEstornosOp()
{
    // AEX has two distinct record-10 captions, one for reversals of OP and one for the
    // extra-budgetary annulments below.
    return QStringLiteral("10 – Detalhamento dos Estornos de OP");
}
inline QString grupoAex10()
{
    return QStringLiteral("10 – Detalhamento das Anulações Extraorçamentárias (exclusive Restos a "
                          "Pagar e Despesas a Pagar)");
}
inline QString grupoAexMovimento()
{
    return QStringLiteral(
        "11 – Movimentação Financeira das Receitas e Despesas Extraorçamentárias");
}
inline QString grupoAexMovDespesas()
{
    // Unlike grupoAexMovimento, this caption names only the payments side.
    return QStringLiteral("11 – Movimentação Financeira das Despesas Extraorçamentárias");
}

// ---- Classification of the extra account -----------------------------------------------------
// Which of the three wordings a check uses.
enum class Coluna { ExtReceitas, ExtDespesas, Aex };

// A hint that ends with a quote is followed by the row's FICHA, a quote and a blank.
inline QString comFicha(const QString &hint, const QString &ficha)
{
    // Appends the FICHA, a closing quote and a blank to the hint without checking how it ends.
    // Example: comFicha(resolverTipoFichaExtra(), "37") ends with: Procure por FICHA: "37"
    // followed by a blank.
    return hint + ficha + QStringLiteral("\" ");
}

inline QString itemTipo()
{
    return QStringLiteral("Tipo do Lançamento Extra");
}
inline QString itemSubTipo()
{
    return QStringLiteral("SubTipo do Lançamento Extra");
}
inline QString itemDesdobramentoVazio(Coluna c)
{
    // Only Aex gets the longer item naming the Lançamento Extra; both EXT columns share the short
    // form.
    return c == Coluna::Aex ? QStringLiteral("Desdobramento de SubTipo do Lançamento Extra")
                            : QStringLiteral("Desdobramento de SubTipo");
}
inline QString itemDesdobramentoRegra(Coluna c)
{
    // Same split as itemDesdobramentoVazio: Aex gets the longer wording, both EXT columns the
    // shorter one.
    return c == Coluna::Aex ? QStringLiteral("Desdobramento do Subtipo do Lançamento")
                            : QStringLiteral("Desdobramento do Subtipo");
}
inline QString resolverTipoFichaExtra()
{
    // Ends in an opening quote, so it is meant to be passed to comFicha.
    return QStringLiteral("SICOM > Configurações > Tipo Ficha Extra > Procure por FICHA: \"");
}
inline QString resolverDesdobramento(Coluna c)
{
    // Aex points to the "Tipo de Ficha" screen, both EXT columns to "Tipo de Ficha Extra". Each
    // text ends in an opening quote, for comFicha.
    return c == Coluna::Aex
               ? QStringLiteral("SICOM > Configurações > Tipo de Ficha > Procure por FICHA: \"")
               : QStringLiteral(
                     "SICOM > Configurações > Tipo de Ficha Extra > Procure por FICHA: \"");
}

inline QString tipoNaoInformado()
{
    return QStringLiteral("O TIPO do Lançamento Extra não foi informado");
}
inline QString tipoInvalido(Coluna c)
{
    // Only ExtReceitas gets the first text. ExtDespesas and Aex both get the second, which spells
    // the word differently.
    return c == Coluna::ExtReceitas
               ? QStringLiteral("O Código do TIPO do Lançamento Extra é inválido.")
               : QStringLiteral("O Códido do TIPO do Lançamento Extra é inválido.");
}
inline QString subTipoNaoInformado()
{
    return QStringLiteral("O SubTipo do Lançamento Extra não foi informado");
}
inline QString subTipoZero(Coluna c)
{
    // Same split as tipoInvalido: ExtReceitas alone gets the first spelling.
    return c == Coluna::ExtReceitas
               ? QStringLiteral("O Código do SubTipo do Lançamento Extra não pode ser ZERO.")
               : QStringLiteral("O Códido do SubTipo do Lançamento Extra não pode ser ZERO.");
}
inline QString desdobramentoNaoInformado()
{
    return QStringLiteral("O Desdobramento do SubTipo do Lançamento Extra não foi informado");
}
inline QString desdobramentoZeroTipo1()
{
    // Names the rule in its text: type 1 with subtypes 001 to 004 needs a non-zero breakdown.
    return QStringLiteral("O Desdobramento de Subtipo do Lançamento não pode ser Zero quando o "
                          "Tipo for 1 e o SubTipo for 001,002,003 ou 004");
}
inline QString desdobramentoZeroTipo4SubTipo1()
{
    return QStringLiteral("O Desdobramento de Subtipo do Lançamento não pode ser Zero quando o "
                          "Tipo for 4 e o SubTipo for 001");
}
inline QString desdobramentoZeroTipo4SubTipo3()
{
    return QStringLiteral("O Desdobramento de Subtipo do Lançamento não pode ser Zero quando o "
                          "Tipo for 4 e o SubTipo for 003");
}
inline QString desdobramentoForaTipo4SubTipo3()
{
    // Names the allowed breakdowns 001 and 002 for type 4 with subtype 003.
    return QStringLiteral("O Desdobramento de Subtipo do Lançamento não pode ser diferente de 001 "
                          "ou 002 quando o Tipo for 4 e o SubTipo for 003");
}
inline QString desdobramentoPrecisaSerZero()
{
    return QStringLiteral("O Desdobramento de Subtipo do Lançamento precisa ser Zero.");
}

// ---- EXT: the description ("Descrição das Fichas Extras") -----------------------------------
inline QString itemDescricaoFicha()
{
    return QStringLiteral("Descrição da Ficha Extra");
}
inline QString resolverDescricaoFicha()
{
    // Ends in an opening quote, meant for comFicha like the configuration hints above.
    return QStringLiteral("Contas > Fichas Extras > Procure por FICHA: \"");
}
inline QString descricaoFichaVazia()
{
    return QStringLiteral("A Descrição da Ficha Extra do Lançamento precisa ser informado.");
}
inline QString itemDescricaoDesdobramento()
{
    return QStringLiteral("Descrição do Desdobramento do Subtipo");
}
inline QString descricaoDesdobramentoVazia()
{
    return QStringLiteral(
        "A Descrição do Desdobramento de Subtipo do Lançamento precisa ser informado.");
}

// ---- Fund source of a record 12 ----------------------------------------------------------------
inline QString resolverEspecificacaoFonte()
{
    // A complete hint that points to the layout's fund-source annex and takes no FICHA.
    return QStringLiteral("Analise as Contas Bancárias e seus Cód. de Fontes de Recursos. Precisam "
                          "ser válidos conforme \"SUBANEXO V - FONTES/DESTINAÇÃO DE RECURSOS\" do "
                          "Layout.");
}

// ---- EXT payments: the bank movement a deposit or transfer must have -------------------------
inline QString itemMovimentacao()
{
    return QStringLiteral("Movimentação Financeira (Reg.11)");
}
inline QString movimentacaoObrigatoria(const QString &numero, const QString &ficha)
{
    // The record and ficha numbers are joined with a slash. Example: numero "15" and ficha "7" end
    // the text with "PKEMP/Ficha Extra: 15/7".
    return QStringLiteral("Este registro é obrigatória para a Categoria = \"1\" (Despesa) e Tipo "
                          "Lançamento = \"01\" (Depósitos e Consignações) ou \"04\" "
                          "(Transferências Financeiras). PKEMP/Ficha Extra: ") +
           numero + QLatin1Char('/') + ficha;
}

// ---- AEX: the transfer a reversal annuls -------------------------------------------------------
inline QString itemAex()
{
    return QStringLiteral("AEX");
}
inline QString origemNaoIndicada()
{
    return QStringLiteral("Não foi indicado a Transferência Origem que foi estornada.");
}
inline QString resolverEstornoTransferencia()
{
    // A complete hint that takes no FICHA. It shares the configuration screen with
    // resolverDevolucaoDuodecimo and differs only in what is completed.
    return QStringLiteral("Completar informações do Estorno da Transferência em Sicom > "
                          "Configurações > Devol Duod./Transf.");
}
inline QString resolverDevolucaoDuodecimo()
{
    return QStringLiteral("Completar informações da Devolução do Duodécimo em Sicom > "
                          "Configurações > Devol Duod./Transf.");
}

} // namespace ExtraBudgetaryMessages
