/*
 * Builds the fixed texts of the OPS and AOP files: the captions of record groups 10 to 14 and the
 * item, message and hint strings of error-log entries. Functions with a parameter splice an order
 * number, commitment, expense-element code or record kind into the text, and the rest return a
 * constant literal. Each call builds a new QString, and nothing is kept between calls.
 */
#pragma once

#include <QString>

// Texts of the payment-order files OPS and AOP: record-group captions and error-log entries
// (item, message, hint), verbatim, kept together so that they can be found.
namespace PaymentOrderMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoOps10()
{
    // OPS record 10 caption; grupoAop10 is its counterpart for reversals.
    return QStringLiteral("10 - Detalhamento das Ordens de Pagamento");
}
inline QString grupoAop10()
{
    return QStringLiteral("10 - Detalhamento das Anulações das Ordens de Pagamento");
}
// The kind goes inside the parentheses: "OR" gives "... (TIPO OR)". The header's kinds are OR, RE
// and EX, with DA added for AOP.
inline QString grupo11(const QString &tipo)
{
    return QStringLiteral("11 - Detalhamento das Liquidações de Despesas (TIPO ") + tipo +
           QLatin1Char(')');
}
inline QString grupo12(const QString &tipo)
{
    // Groups 12 and 13 use an en dash after the number, where 10, 11 and 14 use a hyphen. The
    // texts are kept verbatim, so any comparison against these captions must match that character.
    return QStringLiteral("12 – Movimentação Financeira das Ordens de Pagamento (TIPO ") + tipo +
           QLatin1Char(')');
}
inline QString grupo13(const QString &tipo)
{
    return QStringLiteral("13 – Detalhamento da Fonte de Recursos das Ordens de Pagamento (TIPO ") +
           tipo + QLatin1Char(')');
}
inline QString grupo14(const QString &tipo)
{
    return QStringLiteral("14 - Detalhamento das Retenções das Ordens de Pagamento (TIPO ") + tipo +
           QLatin1Char(')');
}

// ---- Treasurer -------------------------------------------------------------------------------
inline QString itemCpfTesoureiro()
{
    return QStringLiteral("CPF do Responsavel (Tesoureiro)");
}
inline QString cpfTesoureiroVazio()
{
    return QStringLiteral("O CPF do Tesoureiro não foi informado.");
}
inline QString itemNomeTesoureiro()
{
    return QStringLiteral("Nome do Responsavel (Tesoureiro)");
}
inline QString nomeTesoureiroVazio()
{
    return QStringLiteral("O Nome do Tesoureiro não foi informado.");
}
// The menu path of the Tesoureiro field, which holds both the CPF and the name that the two
// messages above report as missing.
inline QString resolverTesoureiro()
{
    return QStringLiteral("Contas > Cadastros Auxiliares > Entidades Contábeis > Aba Cargos da "
                          "Entidade > Campo Tesoureiro");
}

// ---- Expense element -------------------------------------------------------------------------
inline QString itemElementoDespesa()
{
    return QStringLiteral("Elemento Despesa");
}
inline QString elementoInexistente(const QString &elemento)
{
    // The element code is inserted bare, without the quotes the order-number messages put around
    // their values.
    return QStringLiteral("O código ") + elemento +
           QStringLiteral(" do Elemento De Despesa não existe na tabela oficial do TCE");
}

// ---- Creditor --------------------------------------------------------------------------------
inline QString resolverOrdemPagamento()
{
    return QStringLiteral("Contas > Ordem de Pagamento");
}
inline QString itemDocumentoCredor()
{
    return QStringLiteral("CNPJ/CPF do Credor");
}
inline QString documentoCredorVazio(const QString &ordem)
{
    // The order number is wrapped in double quotes and followed by a period, so order 15 ends in:
    // Pagto: "15".
    return QStringLiteral("O CNPJ/CPF do credor precisa ser informado. Nº da Ordem Pagto: \"") +
           ordem + QStringLiteral("\".");
}
inline QString itemCpfCredor()
{
    return QStringLiteral("CPF do Credor");
}
inline QString cpfCredorInvalido(const QString &ordem)
{
    return QStringLiteral("O CNPJ/CPF do credor precisa ser válido. Nº da Ordem Pagto: \"") +
           ordem + QStringLiteral("\".");
}
inline QString itemCnpjCredor()
{
    return QStringLiteral("CNPJ do Credor");
}
inline QString cnpjCredorInvalido(const QString &ordem)
{
    // This message names only CNPJ, while cpfCredorInvalido names CNPJ/CPF.
    return QStringLiteral("O CNPJ do credor precisa ser válido. Nº da Ordem Pagto: \"") + ordem +
           QStringLiteral("\".");
}

// ---- Liquidation number (warning) ------------------------------------------------------------
inline QString itemNumeroLiquidacao()
{
    return QStringLiteral("Numero da Liquidação");
}
inline QString numeroLiquidacaoLongo(const QString &ordem)
{
    // The warning the hint below explains: a liquidation number longer than 6 digits is cut to its
    // last 6, so 1234567 is reported as 234567, and two numbers can then collide.
    return QStringLiteral("O Numero da Liquidação da Ordem Pagto: \"") + ordem +
           QStringLiteral("\" Excedeu o limite de 6 digitos.");
}
inline QString resolverNumeroLiquidacao()
{
    return QStringLiteral("O Sistema irá utilizar os ultimos 6 digitos deste numero, porem pode "
                          "ocorrer duplicidade de registro. Evite Utilizar Numero de Lançamentos "
                          "de Liquidação Maior que 100.");
}

// ---- Cheque number without digits (warning, with "teste.crc") --------------------------------
inline QString itemNumeroDocumento()
{
    return QStringLiteral("Numero de Documento do Pagamento");
}
inline QString numeroDocumentoInvalido(const QString &ordem, const QString &numero)
{
    // Quotes both the order and the cheque number. Per the header, this is raised only when
    // teste.crc is in the error-log folder.
    return QStringLiteral("A Ordem de Pagamento \"") + ordem +
           QStringLiteral("\" esta com o Numero do Documento inválido (\"") + numero +
           QStringLiteral("\") para Tipo de Documento \"CHEQUE\". (Só pode conter numeros). O "
                          "arquivo poderá ser validado, porem se der erros de ordem de pagamento, "
                          "reveja estes pagamentos.");
}
inline QString resolverNumeroDocumento()
{
    return QStringLiteral("Contas > Ordem de Pagamento > Campo Numero do Documento");
}

// ---- Commitments of 2012 without their second classification (warning) ---------------------
inline QString itemDotacao2012()
{
    return QStringLiteral("Dotação de 2012");
}
inline QString dotacao2012(const QString &empenho)
{
    // The commitment is appended inside a pair of quotes, and the closing quote is the
    // QLatin1Char.
    return QStringLiteral("Alguns Empenhos de 2012 podem ocorrer inconsistências devido a sua "
                          "validade para este periodo e será necessário parametriza-lo conforme "
                          "foi declarado em 2012. Marque a opção nesta tela \"Preservar dotação "
                          "antiga\" e altere o parametro. Empenho: \"") +
           empenho + QLatin1Char('"');
}
inline QString resolverDotacao2012()
{
    // The trailing space in the literal is part of the verbatim text.
    return QStringLiteral("Este Sistema > Configurações > Categoria Economica ");
}

} // namespace PaymentOrderMessages
