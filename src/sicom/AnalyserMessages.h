/*
 * Holds the fixed Portuguese texts of the inconsistency analysis as inline functions that each
 * return a new QString: titles for the window and the printout, one header per checked section,
 * finding lines filled in with QString::arg, and two command-line summary lines. No state is
 * shared and no call depends on another. A finding's arguments must be given in the order of its
 * %1, %2… markers, because each one fills the marker of the same number.
 */
#pragma once

#include <QString>

// Texts of the pre-generation analyser ("Análise de Inconsistências"), as the person reads them
// in the report window, on paper and on the command line.
namespace AnalyserMsg {

// The same name is spelled two ways: mixed case for the window title, and upper case with
// "RESULTADO DA" in front for the printed heading.
inline QString windowTitle() { return QStringLiteral("Análise de Inconsistências"); }
inline QString printTitle() { return QStringLiteral("RESULTADO DA ANÁLISE DE INCONSISTÊNCIAS"); }

// ---- Section headers, in the order the sections run -------------------------------------
inline QString headerCpfCnpj()
{
    // Each header is the same "########## => " marker followed by the section name, so every
    // section starts alike in the report.
    return QStringLiteral("########## => VERIFICANDO CPF/CNPJ DOS FORNECEDORES");
}
inline QString headerObrasEmpenho()
{
    return QStringLiteral("########## => VERIFICANDO EMPENHOS DE OBRAS");
}
inline QString headerReforco()
{
    return QStringLiteral("########## => VERIFICANDO EMPENHOS DE REFORÇO");
}
inline QString headerUnidadeObra()
{
    // The two adjacent literals are joined into one string at compile time, so the header has no
    // line break.
    return QStringLiteral(
        "########## => VERIFICANDO A UNIDADE EXECUTORA DA OBRA COM A DO EMPENHO");
}
inline QString headerCadastroObras()
{
    return QStringLiteral("########## => VERIFICANDO CADASTRO DE OBRAS");
}
inline QString headerFornecedorContrato()
{
    return QStringLiteral("########## => CONTRATOS - Verificação dos Fornecedores");
}
inline QString headerVigencia()
{
    return QStringLiteral("########## => CONTRATOS - Verificação da Data de Vigência...");
}
inline QString headerPublicacao()
{
    return QStringLiteral("########## => CONTRATOS - Verificação da Data de Publicação...");
}
inline QString headerHistoricoOp()
{
    return QStringLiteral("########## => ORDENS DE PAGAMENTO - Histórico da OP");
}
inline QString headerRestos()
{
    return QStringLiteral("########## => VERIFICANDO RESTOS À PAGAR");
}
inline QString headerSaldoContas()
{
    return QStringLiteral("########## => VERIFICANDO SALDO DAS CONTAS CORRENTES");
}
inline QString headerUnidadeMedida()
{
    return QStringLiteral(
        "########## => UNIDADE DE MEDIDA - Verificação da Unidade de Medida...");
}
inline QString headerFonteRecurso()
{
    return QStringLiteral("########## => DESPESAS - Verificação da Fonte de Recurso...");
}
inline QString headerFechamento()
{
    return QStringLiteral("########## => FECHAMENTO - Verificação de Fechamento...");
}

// ---- Findings ------------------------------------------------------------------------------
// kind: "CNPJ", "CPF" or "CPF/CNPJ".
inline QString documentoInvalido(const QString &codif, const QString &nome, const QString &kind)
{
    // The multi-argument arg fills %1 to %3 in one pass, so a name that itself contains "%2" is
    // not filled again. Example: codif 12, nome ACME and kind CNPJ give "Fornecedor: 12 - ACME com
    // o CNPJ inválido".
    return QStringLiteral("Fornecedor: %1 - %2 com o %3 inválido").arg(codif, nome, kind);
}
inline QString empenhoSemObra(const QString &nempg, const QString &tpem)
{
    // The field name is quoted with escaped double quotes. Example: nempg 15 and tpem 1 give
    // "Empenho: 15/1 com o campo "Obra" não informado".
    return QStringLiteral("Empenho: %1/%2 com o campo \"Obra\" não informado").arg(nempg, tpem);
}
inline QString reforcoAviso()
{
    return QStringLiteral("Encontrados Empenhos de Reforço dentro do mês. Procedimento não "
                          "permitido pelo SAEPC (Sistema de Análise e Envio de Prestação de "
                          "Contas)");
}
inline QString reforcoSolucao() { return QStringLiteral("Solução: Zerar o valor dos empenhos abaixo."); }
inline QString reforco(const QString &nempg, const QString &tpem, const QString &data,
                       const QString &ficha, const QString &valor)
{
    // Five fields on one line, separated by three spaces. Data and valor arrive as text already
    // formatted by the caller.
    return QStringLiteral("Empenho: %1/%2   Data: %3   Ficha: %4   Valor: %5")
        .arg(nempg, tpem, data, ficha, valor);
}
inline QString unidadeObraDiferente(const QString &nempg, const QString &tpem,
                                    const QString &unidadeObra, const QString &unidadeEmpenho)
{
    // The unit of the obra fills %3 and the unit of the empenho fills %4, so swapping the
    // arguments swaps their labels in the report.
    return QStringLiteral("Empenho: %1/%2 - Unid.Executora da Obra (%3) diferente da "
                          "Unid.Executora do Empenho (%4)")
        .arg(nempg, tpem, unidadeObra, unidadeEmpenho);
}
inline QString obraCampoVazio(const QString &codobra, const QString &ano, const QString &campo)
{
    // campo is the name of the empty field, shown in quotes, not its value.
    return QStringLiteral("Obra: %1/%2 com o campo \"%3\" não informado").arg(codobra, ano, campo);
}
inline QString obraCoordenadaInvalida(const QString &codobra, const QString &ano,
                                      const QString &campo)
{
    // campo names the field whose value breaks the GGMMSSSS layout spelled out in the fixed text.
    return QStringLiteral("Obra: %1/%2 com o campo \"%3\" inválido, efetue a correção de acordo "
                          "com o Layout do SICOM GGMMSSSS(Campo Numérico - GG: Graus, MM: "
                          "Minutos, SSSS: Segundos)")
        .arg(codobra, ano, campo);
}
inline QString fornecedorContratoDiferente(const QString &nempg, const QString &contrato,
                                           const QString &fornecedorEmpenho,
                                           const QString &fornecedorContrato)
{
    // Only the empenho number is shown, with no type; the two fornecedor codes follow in the order
    // empenho, then contrato.
    return QStringLiteral("Empenho: %1 - Contrato: %2 fornecedor do empenho (%3) diferente do "
                          "fornecedor do contrato (%4).")
        .arg(nempg, contrato, fornecedorEmpenho, fornecedorContrato);
}
inline QString vigenciaInvertida(const QString &codigo)
{
    return QStringLiteral("Contrato: %1 com a Data Inicial maior que a Data Final da Vigência.")
        .arg(codigo);
}
inline QString publicacaoPosterior(const QString &codigo, const QString &dtpubl)
{
    // dtpubl is shown exactly as the caller formatted it, inside parentheses.
    return QStringLiteral("Contrato: %1 com a Data de Publicação (%2) maior que o exercício atual.")
        .arg(codigo, dtpubl);
}
inline QString opSemHistorico(const QString &ordpgseq)
{
    return QStringLiteral("Ordem de Pagamento: %1 com o campo Histórico vazio.").arg(ordpgseq);
}
inline QString restoUnidadeInvalida(const QString &nempg, const QString &ano)
{
    // The three resto findings share the "Empenho: n/ano" prefix and differ only in the field they
    // call invalid.
    return QStringLiteral("Empenho: %1/%2 com Unidade Executora inválida.").arg(nempg, ano);
}
inline QString restoFuncionalInvalida(const QString &nempg, const QString &ano)
{
    return QStringLiteral("Empenho: %1/%2 com Funcional inválida.").arg(nempg, ano);
}
inline QString restoCategoriaInvalida(const QString &nempg, const QString &ano)
{
    return QStringLiteral("Empenho: %1/%2 com Categoria Econômica inválida.").arg(nempg, ano);
}
inline QString restoCorrecao()
{
    // The correction hint names screens of the accounting system; the text does not depend on any
    // finding.
    return QStringLiteral("==> Para Corrigir abra o contas - Empenho - Quadro do Dados do Resto a "
                          "Pagar - Campos Local, Funcional e Natureza");
}
inline QString saldoContaCorrente(const QString &data)
{
    // The date is shown between quotes as given, followed by the path of the consistency report
    // that explains the error.
    return QStringLiteral("Erro de Saldo de Conta Corrente na Data: \"%1\". Entre no Contas > "
                          "Relatórios > Boletim de Caixa > e faça uma Analise de Inconsistências "
                          "do periodo gerado.")
        .arg(data);
}
inline QString unidadeMedidaAviso()
{
    // A warning with no arguments; the units it refers to are listed one per unidadeMedida line.
    return QStringLiteral("Atenção! Existe no Cadastro de Unidade de Medida, itens sem código do "
                          "TCE configurado para geração dos arquivos.");
}
inline QString unidadeMedidaCorrecao()
{
    return QStringLiteral(
        "Corrigir em Compras > Cadastros > Produtos > Cadastro de Unidades de Medida");
}
inline QString unidadeMedida(const QString &sigla, const QString &descricao)
{
    // Example: sigla UN and descricao UNIDADE give "Unidade de Medida: UN - UNIDADE".
    return QStringLiteral("Unidade de Medida: %1 - %2").arg(sigla, descricao);
}
inline QString fonteAviso()
{
    return QStringLiteral(
        "Atenção! Existe Despesa com a configuração da Fonte de Recurso divergente com o "
        "orçamento.");
}
inline QString fonteCorrecao()
{
    return QStringLiteral("Corrigir em Contas > Despesa > Fichas da Despesa > Manutenção de Ficha.");
}
inline QString fonteFicha(const QString &ficha, const QString &fonte)
{
    // ficha and fonte are joined with " - ", with no label for the fonte.
    return QStringLiteral("Ficha: %1 - %2").arg(ficha, fonte);
}
inline QString semFechamento()
{
    return QStringLiteral("Atenção! Não foi realizado nenhum fechamento mensal nesta Entidade. "
                          "Acione em Contas > Diário / Razão");
}

// ---- Command line --------------------------------------------------------------------------
inline QString nothingFound()
{
    // The single line printed on the command line when the analysis finds nothing.
    return QStringLiteral("Análise de Inconsistências: nenhuma inconsistência encontrada.");
}
inline QString stoppedRun()
{
    return QStringLiteral("A geração foi interrompida pela Análise de Inconsistências.");
}

} // namespace AnalyserMsg
