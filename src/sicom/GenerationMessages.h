/*
 * Builds every fixed text the generation window shows, as inline functions that return a fresh
 * QString (or an Interaction::Question). These cover message-box titles, texts shown while the
 * window opens, refusals from the "Confirmar" checks, and the pieces of log entries those checks
 * write. Most functions take no arguments. The ones that do only join their arguments between
 * fixed pieces, in parameter order, without checking, trimming or quoting them beyond the quotes
 * written in the fixed text. The log pieces fall into groups by check: a bare topic name, a menu
 * path that tells where to look, and a sentence that says what to fix.
 */
#pragma once

#include "data/Interaction.h"

#include <QString>

// Texts of the generation window and of the checks that "Confirmar" makes before the first file,
// kept in one place. "\r" is the line break of the message boxes.
namespace GenerationMessages {

// Message-box title texts: "Atenção" here and "ERRO" in the next function; neither takes an
// argument.
inline QString tituloAtencao()
{
    return QStringLiteral("Atenção");
}
inline QString tituloErro()
{
    return QStringLiteral("ERRO");
}

// ---- Opening the window and its lists -------------------------------------------------------

inline QString tipoOrgaoNaoDefinido()
{
    // Refusal shown when the organ-type register is missing: it points the person to the settings
    // screen that creates the code table and asks them to reopen the window afterwards.
    return QStringLiteral("Cadastro de TIPO DE ORGAO ainda não definido.\r\rEntre em "
                          "Configurações > \"Municipio/Tipo de Orgão\" para criar a nova tabela "
                          "de inserção de Códigos e volte a abrir esta janela.");
}
inline QString entidadeNaoIdentificada()
{
    return QStringLiteral("Entidade Não Identificada!");
}
inline QString semFinalizacaoDiario()
{
    return QStringLiteral("< SEM FINALIZAÇÃO DO DIARIO >");
}
// Puts the given text in double quotes after a fixed lead: data "X" gives Diario finalizado em
// "X". The text is used as given, so an empty one gives two adjacent quotes.
inline QString diarioFinalizadoEm(const QString &data)
{
    return QStringLiteral("Diario finalizado em \"") + data + QLatin1Char('"');
}
// Fills only the text and title of a default-constructed Question; every other field of it keeps
// its default.
inline Interaction::Question confirmaDetalhamento()
{
    Interaction::Question question;
    question.text = QStringLiteral(
        "Confirma adaptação da movimentação financeira, para detalhamento por fonte ?");
    question.title = QStringLiteral("DIARIO TCE");
    return question;
}

// ---- "Confirmar": input checks ---------------------------------------------------------------

inline QString informeTipoGeracao()
{
    return QStringLiteral("Informe o Tipo de Geração!");
}
inline QString informeCaminho()
{
    return QStringLiteral("Informe o caminho onde os arquivos seräo gerados!");
}
inline QString caminhoInexistente()
{
    return QStringLiteral("Local onde o Arquivo será gerado Inexistente!");
}
// Returns three dots only; it carries no number of its own.
inline QString contadoresIniciais()
{
    return QStringLiteral("...");
}
inline QString iniciandoProcesso()
{
    return QStringLiteral("Iniciando Processo...");
}

// ---- "Confirmar": configuration checks -------------------------------------------------------

inline QString entidadeSemCodigo()
{
    // From here to unidadeNecessaria, every refusal except informeTipoBalancete ends with a blank
    // line and "Processo Cancelado!", made by two consecutive "\r".
    return QStringLiteral("Existe entidade sem código configurado em Configurações. \rPor favor, "
                          "configure o código de órgão para cada entidade antes de gerar o "
                          "arquivo.\r\rProcesso Cancelado!");
}
inline QString receitaSemCodigoTce()
{
    // The breaks sit at fixed points, splitting the sentence into four short lines before the
    // closing one, so any change of wording needs the breaks moved to match.
    return QStringLiteral("Existe Conta de Receita sem referência para as Contas de Receita do "
                          "TCE \rnas Fichas de Receitas.\rPor favor, acesse o formulário CONFIG. "
                          "RECEITAS e configure o código de cada \rConta de Receita que ainda "
                          "esteja em branco.\r\rProcesso Cancelado!");
}
inline QString mesAnteriorNaoEnviado()
{
    return QStringLiteral("Não existe registro de controle do envio do mês anterior.\rAcesse no "
                          "SICOM > Cadastros > Controle de Envios e registre o mês anterior "
                          "enviado.\r\rProcesso Cancelado!");
}
inline QString executarLancamentoMensal()
{
    return QStringLiteral("Necessário Executar a Rotina de Lançamento Mensal no Módulo "
                          "\"DIÁRIO\".\r\rProcesso Cancelado!");
}
inline QString informeTipoBalancete()
{
    return QStringLiteral("Informe o Tipo de Balancete para a geração dos Arquivos!");
}
inline QString orgaoNecessario()
{
    return QStringLiteral("Código do Orgão Necessário para realizar a Geração do Balancete.\r\r"
                          "Processo Cancelado!");
}
inline QString unidadeNecessaria()
{
    return QStringLiteral("Código de Unidade Necessária para realizar a Geração do Balancete."
                          "\r\rProcesso Cancelado!");
}
inline QString configuracoesInvalidas()
{
    return QStringLiteral("Existem Configurações Inválidas!");
}

// ---- Log entries of the checks ---------------------------------------------------------------

inline QString topicoFonteDeRecurso()
{
    // Topic names of log entries are bare identifiers without blanks or accents: "FonteDeRecurso"
    // here, "CTB" in the next function.
    return QStringLiteral("FonteDeRecurso");
}
inline QString topicoCtb()
{
    return QStringLiteral("CTB");
}

// Fund-source code triple.
inline QString caminhoContaCorrente()
{
    // The three menu paths end with "> " and are left open for more text to follow; they are
    // written without accents, unlike completeContaCorrente further down.
    return QStringLiteral("Acesse Contas > Conta Corrente > Manutencao > ");
}
inline QString caminhoFichaDespesa()
{
    return QStringLiteral("Acesse Contas > Despesa > Fichas da Despesa > Manutencao de Ficha > ");
}
inline QString caminhoOrcamentoDespesa()
{
    return QStringLiteral("Acesse Orcamento > Despesa > Orcamento da Despesa > ");
}
inline QString grupoInvalido()
{
    // Each of the three sentences names the field to correct (GRUPO, CÓDIGO, or GRUPO of Código de
    // Aplicação), and all three refer to Subanexo V.
    return QStringLiteral("Indique em Fonte de Recurso no campo GRUPO, um código válido, conf. "
                          "Subanexo V do SICOM-MS");
}
inline QString especificacaoInvalida()
{
    return QStringLiteral("Indique em Fonte de Recurso no campo CÓDIGO, uma ESPECIFICACÃO válida, "
                          "conf. Subanexo V do SICOM-MS");
}
inline QString detalhamentoInvalido()
{
    return QStringLiteral("Indique em Código de Aplicação no campo GRUPO, um DETALHAMENTO válido, "
                          "conf. Subanexo V do SICOM-MS");
}

// Revenue nature x fund source.
inline QString arquivoCompatibilidade()
{
    // compatibilidadeNaoEncontrada spells this same file name literally instead of calling this
    // function, so renaming the file means changing both texts.
    return QStringLiteral("TCEMS_VALIDA_FONTE_REC.XML");
}
inline QString compatibilidadeNaoEncontrada(const QString &pastaTD)
{
    return QStringLiteral("Arquivo \"TCEMS_VALIDA_FONTE_REC.XML\" não encontrado na pasta \"") +
           pastaTD;
}
inline QString atualizeArquivosAuxiliares()
{
    return QStringLiteral("Efetue a atualização dos \"Arquivos Auxiliares do Estrutor "
                          "(ZARPEL8)\" para a versão 8.0.0.163 ou superior!");
}
inline QString fonteIncompativel(const QString &empresa, const QString &ficha, const QString &item,
                                 const QString &codreOrigem)
{
    // Joins its pieces in this order: Entidade/Ficha de Receita: empresa / ficha, a fixed
    // sentence, item, then codreOrigem in quotes plus a blank. For example, empresa "1", ficha
    // "20", item "A" and codreOrigem "B" give: Entidade/Ficha de Receita: 1 / 20 Fonte de Recurso
    // … a A não é compatível para ser utilizada nesta conta "B" .
    return QStringLiteral("Entidade/Ficha de Receita: ") + empresa + QStringLiteral(" / ") + ficha +
           QStringLiteral(" Fonte de Recurso não é compatível com a Natureza de Receita. "
                          "De acordo com o SUBANEXO VI (NATUREZA DA RECEITA X FONTE/DESTINAÇÃO "
                          "DE RECURSOS) do layout vigente, a ") +
           item + QStringLiteral(" não é compatível para ser utilizada nesta conta \"") +
           codreOrigem + QStringLiteral("\" ");
}
inline QString configureFonteDeRecurso()
{
    return QStringLiteral("(Neste Sistema) Acesse Configurações > Fonte de Recurso ");
}

// Budget x availability.
inline QString orcamentoDisponivel()
{
    return QStringLiteral("ORCAMENTO X DISPONIVEL");
}
inline QString divergenciaFonte(const QString &tipo, const QString &ficha, const QString &empresa)
{
    // For example, tipo "Ficha", ficha "5" and empresa "1" give: Divergência da Fonte de Recurso
    // na Ficha: 5 Ent: 1 (only a blank separates the record number from "Ent:").
    return QStringLiteral("Divergência da Fonte de Recurso na ") + tipo + QStringLiteral(": ") +
           ficha + QStringLiteral(" Ent: ") + empresa;
}
inline QString manutencaoFonteNaFicha()
{
    return QStringLiteral("Efetue a manutenção da Fonte de Recurso na ficha, nos Módulos: "
                          "Orçamento e Contas");
}

// Bank accounts.
inline QString contaCorrente()
{
    return QStringLiteral("Conta Corrente");
}
inline QString completeContaCorrente()
{
    return QStringLiteral("Complete a informação em Contas > Conta Corrente > Manutenção");
}
inline QString agenciaXmlObrigatoria(const QString &conta, const QString &empresa)
{
    // This text and the next two share the same tail: the reduced account, then " / Ent: " and the
    // entity.
    return QStringLiteral("Agência_XML é Obrigatória em Conta Reduzida: ") + conta +
           QStringLiteral(" / Ent: ") + empresa;
}
inline QString contaXmlObrigatoria(const QString &conta, const QString &empresa)
{
    return QStringLiteral("Número da Conta_XML é Obrigatória em Conta Reduzida: ") + conta +
           QStringLiteral(" / Ent: ") + empresa;
}
inline QString classificacaoNaoDefinida(const QString &conta, const QString &empresa)
{
    return QStringLiteral("Classificação da Conta Corrente para o SICOM-MS não definida na "
                          "conta: ") +
           conta + QStringLiteral(" / Ent: ") + empresa;
}

} // namespace GenerationMessages
