/*
 * Builds the fixed Portuguese texts of the EMP, ANL and EOC checks as inline functions, so
 * including the header is enough to use them. Captions are plain literals. The error texts come in
 * sets of an item name, a message and a hint that gives the menu path where the data is fixed. The
 * messages that take arguments splice the commitment number, unit or codes between literal pieces
 * as they are passed, adding no quotes or trimming beyond what the literals hold. Nothing is kept
 * between calls, so they can be called in any order.
 */
#pragma once

#include "sicom/CheckMessages.h"

#include <QString>

// Texts of the commitment files EMP, ANL and EOC: record-group captions and error-log entries
// (item, message, hint), verbatim, kept together so that they can be found. The organ, function
// and sub-function texts are the shared ones (CheckMessages).
namespace CommitmentMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoEmp10()
{
    // Each caption starts with the record type it heads and " - ", so the EMP captions run from 10
    // to 14 and the ANL captions from 10 to 12.
    return QStringLiteral("10 - Detalhamento dos Empenhos do Mês");
}
inline QString grupoEmp11()
{
    return QStringLiteral("11 - Detalhamento dos Empenhos do mês por Fonte de Recurso");
}
inline QString grupoEmp12()
{
    return QStringLiteral("12 - Detalhamento das Obras relacionados aos Empenhos do mês");
}
inline QString grupoEmp13()
{
    return QStringLiteral("13 - Detalhamento de Contratos relacionados aos Empenhos do Mês");
}
inline QString grupoEmp14()
{
    return QStringLiteral("14 - Detalhamento do Empenho por Credor");
}
inline QString grupoAnl10()
{
    return QStringLiteral("10 - Detalhamento dos Empenhos Anulados no mês");
}
inline QString grupoAnl11()
{
    return QStringLiteral("11 - Detalhamento dos Empenhos Anulados no mês por Fonte de Recurso");
}
inline QString grupoAnl12()
{
    return QStringLiteral("12 - Detalhamento dos Empenhos Anulados no mês referentes às Obras");
}
inline QString grupoEoc10()
{
    return QStringLiteral("10 - Detalhamento dos Empenhos com Vínculo com Obra e/ou Contrato");
}

// ---- Bidding ---------------------------------------------------------------------------------
inline QString itemModalidade()
{
    return QStringLiteral("Modalidade da Licitação");
}
inline QString modalidadeVazia()
{
    return QStringLiteral("A Modalidade da Licitação é Obrigatório");
}
inline QString resolverModalidade()
{
    // Like the other hints under the contract menu, this text ends in a blank.
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > Contratos > Campo Modalidade da Licitação ");
}
inline QString itemFundamentoLegal()
{
    return QStringLiteral("Fundamento Legal");
}
inline QString fundamentoLegalVazio()
{
    return QStringLiteral("O Fundamento Legal é Obrigatório");
}
inline QString resolverFundamentoLegal()
{
    return QStringLiteral("Contas > Cadastros Auxiliares > Contratos > Campo Fundam. Legal ");
}
inline QString itemNumeroLicitacao()
{
    return QStringLiteral("Numero e Ano da Licitação");
}
// Two blanks after the closing quote of the number and one at the end.
inline QString numeroLicitacaoVazio(const QString &nroEmpenho)
{
    // The modality named in the text is always "11 - Inexigibilidade de Licitação", whatever the
    // argument. For nroEmpenho "123" the text starts: Número do Procedimento Licitatório do
    // Empenho: "123"  não foi informado.
    return QStringLiteral("Número do Procedimento Licitatório do Empenho: \"") + nroEmpenho +
           QStringLiteral("\"  não foi informado para esta modalidade. (Modalidade: \"11 - "
                          "Inexigibilidade de Licitação\") ");
}
inline QString resolverNumeroLicitacao()
{
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > Contratos > Campo Nº Proc. Licitatório ");
}
inline QString itemJustificativa()
{
    return QStringLiteral("Justificativa para Contratação");
}
inline QString justificativaVazia()
{
    return QStringLiteral("A Justificativa para Contratação é Obrigatório");
}
inline QString resolverJustificativa()
{
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > Contratos > Campo Justificativa para Contratação ");
}
inline QString itemRazaoEscolha()
{
    return QStringLiteral("Razão da Escolha do Fornecedor");
}
inline QString razaoEscolhaVazia()
{
    return QStringLiteral("A Razão da Escolha do Fornecedor é Obrigatório");
}
inline QString resolverRazaoEscolha()
{
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > Contratos > Campo Razão da Escolha do Fornecedor ");
}

// ---- Expense authoriser ----------------------------------------------------------------------
inline QString itemNomeResponsavel()
{
    return QStringLiteral("Nome do Responsável pelo Empenho");
}
inline QString nomeResponsavelVazio(const QString &nroEmpenho, const QString &unidade)
{
    // The number and the unit are inserted unquoted: nroEmpenho "45" and unidade "02" give "O Nome
    // do Responsável pelo Empenho 45 é Obrigatório. Unidade: 02". The CPF message below has the
    // same shape.
    return QStringLiteral("O Nome do Responsável pelo Empenho ") + nroEmpenho +
           QStringLiteral(" é Obrigatório. Unidade: ") + unidade;
}
inline QString itemCpfResponsavel()
{
    return QStringLiteral("CPF do Responsável pelo Empenho");
}
inline QString cpfResponsavelVazio(const QString &nroEmpenho, const QString &unidade)
{
    return QStringLiteral("O CPF do Responsável pelo Empenho ") + nroEmpenho +
           QStringLiteral(" é Obrigatório. Unidade: ") + unidade;
}
inline QString resolverResponsavel(const QString &poder, const QString &orgao,
                                   const QString &unidade)
{
    // The three codes are joined with dots after "em: ", so poder "1", orgao "02" and unidade "03"
    // end the hint with "em: 1.02.03".
    return QStringLiteral(
               "Contas > Cadastros Auxiliares > Autorizador de Despesa por Unidade Orçamentária "
               "em: ") +
           poder + QLatin1Char('.') + orgao + QLatin1Char('.') + unidade;
}

// ---- Fund-source detail ----------------------------------------------------------------------
inline QString itemDetalhamentoFonte()
{
    return QStringLiteral("Código de Detalhamento das Fontes/Destinação de Recursos");
}
// Two blanks before the quote.
inline QString detalhamentoFonteInexistente(const QString &fonte, const QString &detalhamento)
{
    // The source and its detail are written inside one pair of quotes, with the detail in
    // parentheses: fonte "100" and detalhamento "0000" give "...Recursos  "100 - (0000)" não
    // existe na tabela oficial do TCE".
    return QStringLiteral("O código de Detalhamento da Fonte de Recursos  \"") + fonte +
           QStringLiteral(" - (") + detalhamento +
           QStringLiteral(")\" não existe na tabela oficial do TCE");
}
inline QString resolverDetalhamentoFonte()
{
    return QStringLiteral("Analise as Despesas Orçamentárias e seus Cód. de Fontes de Recursos. "
                          "Precisam ser válidos conforme \"SUBANEXO V - FONTES/DESTINAÇÃO DE "
                          "RECURSOS\" do Layout.");
}

// ---- Works -----------------------------------------------------------------------------------
inline QString itemCodigoObra()
{
    return QStringLiteral("Código da Obra");
}
inline QString obraInexistente(const QString &nroEmpenho, const QString &codObra)
{
    // The commitment number is quoted and the work code is not: nroEmpenho "7" with codObra "12"
    // ends the text with Empenho: "7" - Obra: 12.
    return QStringLiteral("O Código da Obra não existe no Cadastro de Obras. Empenho: \"") +
           nroEmpenho + QStringLiteral("\" - Obra: ") + codObra;
}
inline QString obraLonga(const QString &nroEmpenho, const QString &codObra)
{
    // Same shape as obraInexistente; only the opening sentence differs, and it states a four-digit
    // limit, so codObra "12345" ends with Empenho: "7" - Obra: 12345.
    return QStringLiteral("O Código da Obra não pode conter mais que 4 Digitos. Empenho: \"") +
           nroEmpenho + QStringLiteral("\" - Obra: ") + codObra;
}
inline QString resolverObra()
{
    return QStringLiteral("Contas > Cadastros Auxiliares > 15 - Cadastro de Obras");
}

// ---- Annulments ------------------------------------------------------------------------------
inline QString itemDataAnulacao()
{
    return QStringLiteral("Data de anulação do Empenho");
}
inline QString dataAnulacaoVazia()
{
    // Takes no arguments, so the logged entry does not name the commitment or the annulment.
    return QStringLiteral("A data de anulação do empenho está vazia");
}
inline QString resolverDataAnulacao()
{
    return QStringLiteral("Módulo CONTAS > EMPENHO > Anulação de Empenho");
}

} // namespace CommitmentMessages
