/*
 * Supplies the Portuguese captions and error-log texts that the LQD and ALQ generators pass on,
 * each as an inline function with no state. The item functions give the field a log entry is
 * about. The message functions splice their arguments between fixed phrases by plain
 * concatenation. The resolver functions give the hint, either a menu path or advice, for where the
 * data is corrected. Most messages take a `ref` and insert it unchanged, so how an entry names a
 * liquidation depends on the text the caller built; referencia() is the builder provided here.
 */
#pragma once

#include <QString>

// Texts of the liquidation files LQD and ALQ: record-group captions and error-log entries (item,
// message, hint), verbatim, kept together so that they can be found. The organ, function and
// sub-function texts are the shared ones (CheckMessages). <ref> names a liquidation as
// "\"<commitment number>\" com Data de liquidação: \"<liquidation date>\"" (referencia()).
namespace LiquidationMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoLqd10()
{
    // The six group captions are returned character for character, including the 'Registro 12 -'
    // prefix of grupoLqd12 and the en dash of grupoAlq12. These differ from the plain 'NN - ' form
    // of the other four.
    return QStringLiteral("10 - Detalhamento da Liquidação da Despesa");
}
inline QString grupoLqd11()
{
    return QStringLiteral("11 - Detalhamento da Liquidação da Despesa por Fonte de Recurso");
}
inline QString grupoLqd12()
{
    return QStringLiteral("Registro 12 - Detalhamento dos Documentos Fiscais");
}
inline QString grupoAlq10()
{
    return QStringLiteral("10 - Detalhamento da Anulação da Liquidação da Despesa");
}
inline QString grupoAlq11()
{
    return QStringLiteral(
        "11 - Detalhamento da Anulação da Liquidação da Despesa por Fonte de Recurso");
}
inline QString grupoAlq12()
{
    return QStringLiteral("12 – Detalhamento da Anulação dos Documentos Fiscais");
}

// Builds the <ref> form: both values are wrapped in double quotes around a fixed middle, and
// neither is trimmed here. Commitment 123 with liquidation date text D gives "123" com Data de
// liquidação: "D".
inline QString referencia(const QString &nroEmpenho, const QString &dtLiquidacao)
{
    return QLatin1Char('"') + nroEmpenho + QStringLiteral("\" com Data de liquidação: \"") +
           dtLiquidacao + QLatin1Char('"');
}

// ---- Liquidation and annulment numbers -------------------------------------------------------
inline QString itemNumeroLiquidacao()
{
    return QStringLiteral("Numero da Liquidação");
}
// Text for a number that overflows the six-digit field. Its hint, resolverNumeroLongo, says the
// last six digits are used and may collide; numerosLiquidacaoIguais is the collision text.
inline QString numeroLiquidacaoLongo(const QString &ref)
{
    return QStringLiteral("O Numero da Liquidação do Empenho: ") + ref +
           QStringLiteral(" Excedeu o limite de 6 digitos.");
}
inline QString resolverNumeroLongo()
{
    return QStringLiteral("O Sistema irá utilizar os ultimos 6 digitos deste numero, porem pode "
                          "ocorrer duplicidade de registro. Evite Utilizar Numero de Lançamentos "
                          "de Liquidação Maior que 100.");
}
// Two liquidations of one file whose numbers end with the same six characters.
inline QString numerosLiquidacaoIguais(const QString &numero, const QString &ref,
                                       const QString &outroNumero, const QString &outraRef)
{
    // Lists the first number and ref, then the other pair, in the order given. With numbers
    // 1000123 and 2000123 the message says both end with the same six digits, 000123, and will be
    // read as one liquidation.
    return QStringLiteral("Os Numeros de Liquidação \"") + numero +
           QStringLiteral("\" do Empenho: ") + ref + QStringLiteral(" e \"") + outroNumero +
           QStringLiteral("\" do Empenho: ") + outraRef +
           QStringLiteral(" terminam com os mesmos 6 digitos e serão lidos pelo TCE como uma "
                          "única liquidação.");
}
inline QString resolverNumerosIguais()
{
    return QStringLiteral("Evite Utilizar Numero de Lançamentos de Liquidação Maior que 100.");
}
inline QString itemNumeroAnulacao()
{
    return QStringLiteral("Numero da Anulação da Liquidação");
}
// The text attributes an empty annulment number to a manual entry; resolverAnulacaoManual gives
// the matching advice to annul through the liquidation screen.
inline QString numeroAnulacaoVazio(const QString &ref)
{
    return QStringLiteral("O Numero da Anulação da Liquidação do Empenho: ") + ref +
           QStringLiteral(" esta vazio pois o lançamento foi feito manualmente.");
}
inline QString resolverAnulacaoManual()
{
    return QStringLiteral("O SICOM não aceitará lançamentos de anulação feitos manualmente. "
                          "Providencie a anulação da Liquidação pelo botão de \"Anular\" da tela "
                          "de liquidação.");
}
// Same overflow wording as numeroLiquidacaoLongo, but for the annulment number.
inline QString numeroAnulacaoLongo(const QString &ref)
{
    return QStringLiteral("O Numero da Anulação da Liquidação do Empenho: ") + ref +
           QStringLiteral(" Excedeu o limite de 6 digitos.");
}

// ---- Record 10 of LQD ------------------------------------------------------------------------
inline QString itemNomeResponsavel()
{
    return QStringLiteral("Nome do Responsável pela Liquidação");
}
// Appends the unit text, a space, then poder, orgao and unid joined by dots. Unit 'X', poder 1,
// orgao 02 and unid 03 end the message in 'Unidade: X 1.02.03'.
inline QString nomeResponsavelVazio(const QString &unidade, const QString &poder,
                                    const QString &orgao, const QString &unid)
{
    return QStringLiteral("O Nome do Responsável pela Liquidação é Obrigatório. Unidade: ") +
           unidade + QLatin1Char(' ') + poder + QLatin1Char('.') + orgao + QLatin1Char('.') + unid;
}
inline QString itemCpfResponsavel()
{
    return QStringLiteral("CPF do Responsável pela Liquidação");
}
// Same shape as nomeResponsavelVazio. Both pair with resolverResponsavel, whose menu path keeps a
// trailing blank.
inline QString cpfResponsavelVazio(const QString &unidade, const QString &poder,
                                   const QString &orgao, const QString &unid)
{
    return QStringLiteral("O CPF do Responsável pela Liquidação é Obrigatório. Unidade: ") +
           unidade + QLatin1Char(' ') + poder + QLatin1Char('.') + orgao + QLatin1Char('.') + unid;
}
inline QString resolverResponsavel()
{
    return QStringLiteral(
        "Contas > Cadastros Auxiliares > Autorizador de Despesa por Unidade Orçamentária ");
}
inline QString itemEspecificacao()
{
    return QStringLiteral("Especificação da Liquidação");
}
// The message speaks of the commitment's specification, identified by `ref`, though its item names
// the liquidation's.
inline QString especificacaoVazia(const QString &ref)
{
    return QStringLiteral("A Especificação do Empenho: ") + ref +
           QStringLiteral(" é Obrigatorio informar.");
}
// Menu path of the liquidation screen, the hint for data entered on the liquidation itself.
inline QString resolverLiquidacao()
{
    return QStringLiteral("Contas > Despesa > Liquidação");
}

// ---- Documents (records 12) ------------------------------------------------------------------
inline QString itemNumeroDocumento()
{
    // Each document field has an item caption and a message saying the field is obligatory for the
    // commitment in `ref`. The messages differ only in the field they name.
    return QStringLiteral("Numero do Documento Fiscal");
}
inline QString numeroDocumentoVazio(const QString &ref)
{
    return QStringLiteral("O Numero do Documento Fiscal do Empenho: ") + ref +
           QStringLiteral(" é Obrigatorio.");
}
inline QString itemSerieDocumento()
{
    return QStringLiteral("Série do Documento Fiscal");
}
inline QString serieDocumentoVazia(const QString &ref)
{
    return QStringLiteral("A Série do Documento Fiscal do Empenho: ") + ref +
           QStringLiteral(" é Obrigatorio.");
}
inline QString itemTipoDocumento()
{
    return QStringLiteral("Tipo do Documento Fiscal");
}
inline QString tipoDocumentoVazio(const QString &ref)
{
    return QStringLiteral("O Tipo do Documento Fiscal do Empenho: ") + ref +
           QStringLiteral(" é Obrigatorio.");
}
inline QString itemChaveNfe()
{
    return QStringLiteral("Chave da NFE do Documento Fiscal");
}
inline QString chaveNfeVazia(const QString &ref)
{
    return QStringLiteral("A Chave da NFE do Documento Fiscal do Empenho: ") + ref +
           QStringLiteral(" é Obrigatorio.");
}
inline QString itemValorDocumento()
{
    return QStringLiteral("Valor do Documento Fiscal");
}
inline QString valorDocumentoVazio(const QString &ref)
{
    return QStringLiteral("O Valor do Documento Fiscal do Empenho: ") + ref +
           QStringLiteral(" é Obrigatorio.");
}
inline QString itemDocumentoCredor()
{
    return QStringLiteral("CNPJ/CPF do Credor");
}
// The creditor-document messages end with a period after `ref`, unlike the obligatory-field ones
// above.
inline QString documentoCredorVazio(const QString &ref)
{
    return QStringLiteral("O CNPJ/CPF do credor precisa ser informado. Empenho: ") + ref +
           QLatin1Char('.');
}
inline QString itemCpfCredor()
{
    return QStringLiteral("CPF do Credor");
}
inline QString cpfCredorInvalido(const QString &ref)
{
    return QStringLiteral("O CNPJ/CPF do credor precisa ser válido. Empenho: ") + ref +
           QLatin1Char('.');
}
inline QString itemCnpjCredor()
{
    return QStringLiteral("CNPJ do Credor");
}
inline QString cnpjCredorInvalido(const QString &ref)
{
    return QStringLiteral("O CNPJ do credor precisa ser válido. Empenho: ") + ref +
           QLatin1Char('.');
}
inline QString itemDiaria()
{
    return QStringLiteral("Diária");
}
// Takes the bare commitment number and appends it at the end, not a quoted `ref`.
inline QString diariaSemNota(const QString &nroEmpenho)
{
    return QStringLiteral("Não foi informado Nota Fiscal correspondente à Diárias. Pode ocorrer "
                          "duplicidade de informação no empenho: ") +
           nroEmpenho;
}
inline QString resolverDiaria()
{
    return QStringLiteral("Complementar em Contas > Despesa > Liquidação");
}
inline QString itemUfCredor()
{
    return QStringLiteral("UF do Credor");
}
// Names the creditor as a quoted 'documento - nome' pair: documento 123 and nome N give "123 - N".
// cepCredorVazio uses the same form, and resolverFornecedores points to the supplier register.
inline QString ufCredorVazia(const QString &documento, const QString &nome)
{
    return QStringLiteral("A UF do Credor precisa ser Informado. Credor/Fornecedor: \"") +
           documento + QStringLiteral(" - ") + nome + QStringLiteral("\".");
}
inline QString itemCepCredor()
{
    return QStringLiteral("CEP do Credor");
}
inline QString cepCredorVazio(const QString &documento, const QString &nome)
{
    return QStringLiteral("O CEP do Credor precisa ser Informado. Credor/Fornecedor: \"") +
           documento + QStringLiteral(" - ") + nome + QStringLiteral("\".");
}
inline QString resolverFornecedores()
{
    return QStringLiteral("Contas > Cadastros Auxiliares > Fornecedores");
}
inline QString itemValorAnulado()
{
    return QStringLiteral("Valor Anulado do Documento Fiscal");
}
// The annulled amount of a document, obligatory like the other document fields.
inline QString valorAnuladoVazio(const QString &ref)
{
    return QStringLiteral("O Valor Anulado do Documento Fiscal do Empenho: ") + ref +
           QStringLiteral(" é Obrigatorio.");
}

} // namespace LiquidationMessages
