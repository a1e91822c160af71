/*
 * Supplies the Portuguese texts that ANEXO_I_LDO and ANEXO_I_LOC pass to the run's log: captions
 * naming the record group being read, and triples of item, message and hint for each data problem.
 * Each function builds and returns a new QString and keeps no state, so they can be called in any
 * order and any number of times. The grupo texts go with a select, while an item, its message and
 * its resolver text are passed together as one error or warning entry. The resolver texts name the
 * screen where the person corrects the value.
 */
#pragma once

#include <QString>

// Texts of the budget-guidelines and budget-law files of the planning submission (LDO, LOC):
// record-group captions and error-log entries (item, message, hint), kept together so that
// they can be found.
namespace BudgetLawMessages {

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoLdo()
{
    // Used as the caption both for the guidelines law query and for the fiscal targets query of
    // record 20.
    return QStringLiteral("10 – Identificação do Arquivo da Lei de Diretrizes Orçamentárias - "
                          "LDO");
}
inline QString grupoMetasBimestrais()
{
    return QStringLiteral("21 – Meta Bimestral de Arrecadação da Receita (LRF, art 13)");
}
inline QString grupoLoc()
{
    // One caption for records 10 and 11, because LOC reads both from the same parameter row.
    return QStringLiteral("10 – Identificação do Arquivo da Lei Orçamentária da LOA e 11 - Meio "
                          "de Publicação da Lei da LOA");
}

// ---- Law documents that go with the files ----------------------------------------------------
// Item of a missing law document: Arquivo "LDO03415.DOC" da LDO.
inline QString itemDocumentoLei(const QString &documento, const QString &lei)
{
    // The document name is quoted as the caller passes it, and ANEXO_I_LDO upper-cases it first;
    // the law name is appended unchanged.
    return QStringLiteral("Arquivo \"") + documento + QStringLiteral("\" da ") + lei;
}
inline QString documentoLeiAusente(const QString &lei)
{
    // The law name ends the sentence, followed by a full stop: for "PPA" the text ends "Lei do
    // PPA.".
    return QStringLiteral("Deve-se apresentar juntamente com estes arquivos os textos das leis "
                          "que traduzam a Lei do ") +
           lei + QLatin1Char('.');
}
inline QString resolverDocumentoLei()
{
    // Takes no argument, so the warnings for all three law documents share this hint.
    return QStringLiteral("O Vinculo deste arquivo deve ser feito manualmente pelo usuário.");
}

// ---- Guidelines law (LDO) --------------------------------------------------------------------
inline QString itemNumeroLeiLdo()
{
    return QStringLiteral("Número Lei LDO");
}
inline QString numeroLeiLdoVazio()
{
    return QStringLiteral("O número da Lei da LDO não pode ser vazio");
}
inline QString resolverNumeroLeiLdo()
{
    return QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Lei");
}

inline QString itemDataLeiLdo()
{
    return QStringLiteral("Data Lei LDO");
}
inline QString dataLeiLdoVazia()
{
    return QStringLiteral("A data da Lei do LDO não pode ser vazio");
}
inline QString resolverDataLeiLdo()
{
    return QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data da Lei");
}

inline QString itemDataPublicacaoLdo()
{
    return QStringLiteral("Data Lei Publicação LDO");
}
inline QString dataPublicacaoLdoInvalida()
{
    // A single message covers both a missing publication date and one later than today, because
    // ANEXO_I_LDO logs it in either case.
    return QStringLiteral("A data de publicação da Lei do LDO não pode ser maior que a data atual "
                          "ou vazia");
}
inline QString resolverDataPublicacaoLdo()
{
    return QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data de Publicação");
}

inline QString itemMetasBimestrais()
{
    return QStringLiteral("Metas Bimestrais da LDO");
}
inline QString metasBimestraisAusentes()
{
    // Logged once when the fiscal year has no row of bimonthly targets, and record 21 is then not
    // written.
    return QStringLiteral("As Metas Bimestrais não foram digitadas na LDO");
}
inline QString resolverMetasBimestrais()
{
    return QStringLiteral("Módulo PPA/LDO > Lei da LDO > Aba Metas Bimestrais");
}

inline QString itemSomaMetasBimestrais()
{
    return QStringLiteral("Soma das Metas Bimestrais da LDO");
}
inline QString somaMetasDiferente(const QString &soma, const QString &receita)
{
    // The sum arrives with two fixed decimals and the revenue target in general form, so for a sum
    // of 1199999 and a target of 1200000 the message reads "1199999,00" against "1200000".
    return QStringLiteral("A Soma das Metas Bimestrais: ") + soma +
           QStringLiteral(" está diferente do Resultado da Receita que foi digitada na LDO "
                          "Metas: ") +
           receita;
}
inline QString resolverSomaMetasBimestrais()
{
    return QStringLiteral("Módulo PPA/LDO > Lei da LDO > Aba Metas Fiscais e Bimestrais");
}

// ---- Budget law (LOC) ------------------------------------------------------------------------
inline QString itemNumeroLoa()
{
    return QStringLiteral("Número LOA");
}
inline QString numeroLoaVazio()
{
    // ANEXO_I_LOC logs this both when the parameter row is missing and when its law number is
    // blank.
    return QStringLiteral("O número da LOA não pode ser vazio");
}
inline QString resolverNumeroLoa()
{
    return QStringLiteral("Módulo Orçamento > Parâmetros > Orçamentário");
}

} // namespace BudgetLawMessages
