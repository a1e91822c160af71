/*
 * Builds the log texts that the shared row checks report. Each function returns either a fixed
 * text or one assembled from its arguments. The texts come in sets of three: an item title, a
 * message and a resolution hint. Checks passes each set to ctx.error. Argument values are spliced
 * in exactly as given, with no trimming or escaping. Where a message puts a value between literal
 * double quotes, an empty argument shows up as "".
 */
#pragma once

#include "common/Money.h"

#include <QString>

// Log texts of the checks shared by the files of both sub-annexes (organ, unit, function and
// sub-function, fund source, revenue code). Items, messages and hints are the module's texts,
// verbatim.
namespace CheckMessages {

// An amount as log messages show it: dot thousands separators and two decimals ("1.234,50").
inline QString valor(const Money &amount)
{
    return amount.toString(2, u',', u'.');
}

// ---- Organ -----------------------------------------------------------------------------------
inline QString itemCodigoOrgao()
{
    // Item title shared by the duplicate-organ check and the empty-organ check in Checks.
    return QStringLiteral("Código do Órgão");
}
inline QString orgaoVazio()
{
    // The fixed message that Checks::chaveAcao passes to Checks::codigoOrgao. Other callers can
    // supply their own text instead.
    return QStringLiteral("O código do órgão não pode ser vazio");
}
// The entity name goes between the quotes unchanged. For example, entidade "X" gives: O código do
// órgão da Entidade "X" não pode ser vazio.
inline QString orgaoDaEntidadeVazio(const QString &entidade)
{
    return QStringLiteral("O código do órgão da Entidade \"") + entidade +
           QStringLiteral("\" não pode ser vazio");
}
// Names no entity, because Checks::orgaoDuplicado logs it once for the whole set of entities.
inline QString orgaoDuplicado()
{
    return QStringLiteral("Existe código de órgão Duplicado entre as Entidades.");
}
inline QString resolverCampoOrgao()
{
    // The trailing blank is part of the text. This hint goes with both organ checks in Checks.
    return QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão ");
}
inline QString resolverCodigoDoOrgao()
{
    return QStringLiteral("SICOM > Configurações > Entidade > Campo Código do Orgão");
}
inline QString itemTipoUnidade()
{
    return QStringLiteral("Tipo da Unidade Orçamentária");
}
inline QString tipoUnidadeVazio(const QString &entidade)
{
    // The entity is quoted, and the text ends without a period.
    return QStringLiteral("O Tipo da Unidade Orçamentária da entidade \"") + entidade +
           QStringLiteral("\" não pode ser vazio");
}
inline QString tipoUnidadeDiferente(const QString &entidade, const QString &informado,
                                    const QString &certo)
{
    // Three values are spliced in order. Entity "X", informed "2" and correct "1" read:
    // ...Entidade "X" esta diferente dos relacionados pelo TCE (Informado: "2" - o Certo: "1").
    return QStringLiteral("O Tipo da Unidade Orçamentária da Entidade \"") + entidade +
           QStringLiteral("\" esta diferente dos relacionados pelo TCE (Informado: \"") +
           informado + QStringLiteral("\" - o Certo: \"") + certo + QStringLiteral("\").");
}

// ---- Unit ------------------------------------------------------------------------------------
inline QString itemCodigoUnidade()
{
    return QStringLiteral("Código da Unidade");
}
inline QString unidadeVazia(const QString &unidade)
{
    // The unit is not quoted. The literals add one blank on each side of it, so an empty unit
    // leaves two blanks in a row.
    return QStringLiteral("O código da unidade ") + unidade + QStringLiteral(" não pode ser vazio");
}
inline QString unidadeZero()
{
    // Ends in a period followed by a blank. Checks::codigoUnidade logs it when the code pads to
    // "00".
    return QStringLiteral("O código da unidade não pode ser igual a zero. ");
}
inline QString resolverUnidadeZero(const QString &codOrgao)
{
    // The organ code follows "Orgão: " directly, with nothing after it.
    return QStringLiteral("Corrigir em Configurações > Unidade Orçamentária. Orgão: ") + codOrgao;
}

// ---- Function and sub-function ---------------------------------------------------------------
inline QString itemCodigoFuncao()
{
    return QStringLiteral("Código Função");
}
inline QString funcaoInexistente(const QString &funcao)
{
    // Checks::funcao appends its complemento right after this text. A complemento therefore has to
    // start with its own blank or punctuation.
    return QStringLiteral("O código ") + funcao +
           QStringLiteral(" de Função não existe na tabela oficial do TCE");
}
inline QString itemCodigoSubFuncao()
{
    return QStringLiteral("Código Sub Função");
}
inline QString subFuncaoInexistente(const QString &subfuncao)
{
    // Same pattern as funcaoInexistente: Checks::subFuncao appends complemento directly after the
    // final word.
    return QStringLiteral("O código ") + subfuncao +
           QStringLiteral(" de Sub Função não existe na tabela oficial do TCE");
}

// ---- Fund source -----------------------------------------------------------------------------
inline QString itemGrupoFonte()
{
    return QStringLiteral("Código do Grupo da Fonte Recursos");
}
inline QString grupoFonteInexistente(const QString &grupo)
{
    // Receives only the first character of the fund source, so an empty source is shown as "".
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

// ---- Revenue code in the court's revenue table ---------------------------------------------
// ---- Revenue codes (REC) ---------------------------------------------------------------------
inline QString itemRubricaNaoEncontrada()
{
    return QStringLiteral("Rubrica não Encontrada");
}
inline QString rubricaNaoEncontrada(const QString &rubrica)
{
    // Shows the revenue code as the caller wrote it, dots included, not the dot-free key used for
    // the lookup.
    return QStringLiteral("O Código da Receita \"") + rubrica +
           QStringLiteral("\" não foi encontrada na tabela de Receitas do TCE");
}
inline QString resolverRubricaNaoEncontrada()
{
    // The two adjacent literals join into a single text.
    return QStringLiteral("Configurações - Config. Receitas - Procure o Código de Receita e Altere "
                          "para um válido.");
}
inline QString itemRubricaSintetica()
{
    // Item title for a synthetic revenue code that carries an amount. It is logged only together
    // with rubricaSintetica below.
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

} // namespace CheckMessages
