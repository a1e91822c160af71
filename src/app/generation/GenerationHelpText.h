/*
 * Supplies the fixed help text for the generation window's "Soluções" tab. The text is a single
 * string, so the window just puts it in a read-only memo.
 */
#pragma once

#include <QString>

// The fixed help text of the generation window's "Soluções" tab: the rejections the court's
// analyser gives most often, and what to do about each in the suite.
namespace GenerationHelpText {

inline QString solucoes()
{
    // One literal with embedded '\n' and indented continuation lines. The memo shows it exactly as
    // written, so the layout of the text lives entirely here.
    return QStringLiteral(
        "SOLUÇÕES PARA AS RECUSAS MAIS COMUNS DO TCE/MS\n"
        "\n"
        "1) \"Tamanho de linha inválido\" ou \"Registro com quantidade de caracteres "
        "diferente do layout\"\n"
        "   Causa: o arquivo foi aberto e salvo em outro programa (editor de texto, planilha), "
        "ou um cadastro contém quebras de linha ou caracteres especiais.\n"
        "   Solução: gere o arquivo novamente por esta janela e envie o arquivo compactado "
        "sem abri-lo. Corrija nos cadastros os textos com quebras de linha.\n"
        "\n"
        "2) \"Órgão ou Unidade Orçamentária não informado no Planejamento (UOC)\"\n"
        "   Causa: o código de órgão/unidade da entidade não consta no Subanexo I enviado.\n"
        "   Solução: confira em Configurações > Entidades e Configurações > "
        "\"Municipio/Orgão\" os códigos de órgão e unidade; quando a unidade é nova no "
        "exercício, marque \"Gerar UOC sem constar no Planejamento\".\n"
        "\n"
        "3) \"Fonte de Recurso inválida\" ou \"Fonte não compatível com a Natureza da "
        "Receita\"\n"
        "   Causa: ficha de receita, despesa ou conta corrente com fonte/destinação de "
        "recursos fora das tabelas dos Subanexos V e VI.\n"
        "   Solução: corrija a fonte em Configurações > Fonte Recurso e nas fichas do "
        "Orçamento e do Contas; consulte a aba \"Log de Erros\" para ver cada ficha.\n"
        "\n"
        "4) \"Balancete do mês anterior não recebido\"\n"
        "   Causa: o mês anterior não foi enviado ou não foi registrado como enviado.\n"
        "   Solução: envie os meses em ordem e registre cada envio em Cadastros > Controle de "
        "Envios.\n"
        "\n"
        "5) \"CPF/CNPJ do credor inválido\" ou \"Credor sem documento\"\n"
        "   Causa: fornecedor cadastrado sem CPF/CNPJ ou com dígito verificador errado.\n"
        "   Solução: corrija o cadastro do fornecedor no módulo Contas e gere novamente com "
        "\"Validar CNPJ/CPF dos Fornecedores\" marcado, para que o log aponte os demais "
        "casos antes do envio.\n");
}

} // namespace GenerationHelpText
