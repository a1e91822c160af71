/*
 * Holds the fixed table of organ types and converts between a type code, its list entry and the
 * description given to imported rows. The table is a function-local static built on first use and
 * shared by every caller; entries() and listPosition follow its order, in which the position
 * equals the code for 1 to 14 and 99 comes last at 15. codeOfEntry and textOfEntry take an entry
 * apart by character position, and importedText maps a code read from the court's list to its
 * stored description.
 */
#include "registers/OrganTypes.h"

#include "common/Funcoes.h"

namespace OrganTypes {

const QList<OrganType> &all()
{
    // Built once on first call; the returned reference stays valid for the rest of the program.
    static const QList<OrganType> types{
        {1, QStringLiteral("01 - PODER EXECUTIVO"), QStringLiteral("PODER EXECUTIVO")},
        {2, QStringLiteral("02 - PODER LEGISLATIVO"), QStringLiteral("PODER LEGISLATIVO")},
        {3, QStringLiteral("03 - FUNDEF/FUNDEB"), QStringLiteral("FUNDEF / FUNDEB")},
        {4, QStringLiteral("04 - ADM. DIRETA - FUNDO ESPECIAL"),
         QStringLiteral("ADM.DIRETA - FUNDO ESPECIAL")},
        {5, QStringLiteral("05 - ADM. INDIRETA - AUTARQUIA"),
         QStringLiteral("ADM.INDIRETA - AUTARQUIA")},
        {6, QStringLiteral("06 - ADM. INDIRETA - FUNDAÇÃO"),
         QStringLiteral("ADM.INDIRETA - FUNDAÇÃO")},
        {7, QStringLiteral("07 - EMPRESA PÚBLICA"), QStringLiteral("EMPRESA PÚBLICA")},
        {8, QStringLiteral("08 - SOCIEDADE DE ECONOMIA MISTA"),
         QStringLiteral("SOCIEDADE DE ECONOMIA MISTA")},
        {9, QStringLiteral("09 - RPPS (REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)"),
         QStringLiteral("RPPS(REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)")},
        {10, QStringLiteral("10 - FMS - FUNDO MUNICIPAL DE SAÚDE"),
         QStringLiteral("FMS - FUNDO MUNICIPAL DE SAÚDE")},
        {11, QStringLiteral("11 - FMAS - FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL"),
         QStringLiteral("FMAS - FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL")},
        {12, QStringLiteral("12 - FMCA - FUNDO MUNICIPAL DA CRIANÇA E ADOLESCENTE"),
         QStringLiteral("FMCA - FUNDO MUNICIPAL DA CRIANÇA E ADOLESCENTE")},
        {13, QStringLiteral("13 - FMH - FUNDO MUNICIPAL DE HABITAÇÃO"),
         QStringLiteral("FMH - FUNDO MUNICIPAL DE HABITAÇÃO")},
        {14, QStringLiteral("14 - FME - FUNDO MUNICIPAL DE EDUCAÇÃO"),
         QStringLiteral("FME - FUNDO MUNICIPAL DE EDUCAÇÃO")},
        {99, QStringLiteral("99 - SECRETARIA MUNICIPAL"), QStringLiteral("SECRETARIA MUNICIPAL")},
    };
    return types;
}

QStringList entries()
{
    QStringList list;
    for (const OrganType &type : all())
        list << type.entry;
    return list;
}

int listPosition(qint64 code)
{
    // For example 7 gives 7, 99 gives 15, and 15 or 0 give 0.
    if (code >= 1 && code <= 14)
        return int(code);
    if (code == 99)
        return 15;
    return 0;
}

QString importedText(const QString &code)
{
    // The code padded to two digits ("1" and "01" are the same type); a longer code such as
    // "101" is no code of the table and is not cut down to one that is.
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty() || Funcoes::SeTemCaracter(trimmed))
        return QString();
    // Comparing numbers makes "1", "01" and " 1 " all find type 1; "101" finds nothing, since no
    // type has that code.
    const qint64 number = trimmed.toLongLong();
    for (const OrganType &type : all())
        if (type.code == number)
            return type.importedText;
    return QString();
}

QString codeOfEntry(const QString &entry)
{
    // Relies on entries starting with a two-digit code: "99 - SECRETARIA MUNICIPAL" gives "99".
    return entry.left(2);
}

QString textOfEntry(const QString &entry)
{
    // mid(5) skips the code and " - ": "01 - PODER EXECUTIVO" gives "PODER EXECUTIVO".
    return Funcoes::RTrim(entry.mid(5));
}

} // namespace OrganTypes
