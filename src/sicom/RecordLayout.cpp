/*
 * Builds fixed-width SICOM record lines from a table of typed fields. Layouts::field checks each
 * table entry as the layout is built: a known type code, a positive width, and width 10 or 8 for
 * the two date types. RecordLayout's constructor rejects repeated field names. line writes the
 * record type, then each value formatted by Ret to its field's width, then the sequence number.
 * The by-name line puts the values into field order, checks that every non-filler field is given
 * and every name belongs to the layout, then calls the positional line.
 */
#include "sicom/RecordLayout.h"

#include "common/SicomError.h"
#include "sicom/FieldFormatter.h"

#include <QSet>

namespace {

// lineLength and closingLineLength add these fixed parts to the field widths.
constexpr int RecordTypeWidth = 2;
constexpr int SequenceWidth = 6;

SicomError layoutError(const QString &what)
{
    return SicomError(QStringLiteral("Erro interno na tabela de campos: %1").arg(what),
                      QStringLiteral("RecordLayout"));
}

} // namespace

// The returned strings are the type codes Ret receives; Texto maps to the lower-case "texto".
QString typeCode(FieldType type)
{
    switch (type) {
    case FieldType::S:
        return QStringLiteral("S");
    case FieldType::N:
        return QStringLiteral("N");
    case FieldType::V:
        return QStringLiteral("V");
    case FieldType::D:
        return QStringLiteral("D");
    case FieldType::DSBarra:
        return QStringLiteral("DSBarra");
    case FieldType::CPFSemPontos:
        return QStringLiteral("CPFSemPontos");
    case FieldType::Texto:
        return QStringLiteral("texto");
    }
    // Reached only for a value outside the enumerators, which is then written as text.
    return QStringLiteral("S");
}

namespace Layouts {

LayoutField field(const char *name, const char *type, int width)
{
    const QString fieldName = QString::fromUtf8(name);
    const QString code = QString::fromLatin1(type);
    // The code is matched by running every type through typeCode, so the two mappings cannot drift
    // apart. The comparison is case-sensitive: "n" or "Texto" is unknown and throws.
    static const QList<FieldType> all{FieldType::S,    FieldType::N,       FieldType::V,
                                      FieldType::D,    FieldType::DSBarra, FieldType::CPFSemPontos,
                                      FieldType::Texto};
    for (const FieldType candidate : all) {
        if (typeCode(candidate) != code)
            continue;
        // The width is checked before the date rule, so a zero-width date field reports its width,
        // not its date width.
        if (width <= 0)
            throw layoutError(
                QStringLiteral("o campo \"%1\" tem largura %2.").arg(fieldName).arg(width));
        // For types other than the two dates dateWidth equals width and the check below always
        // passes. field("X", "D", 8) throws, naming width 10.
        const int dateWidth = candidate == FieldType::D         ? 10
                              : candidate == FieldType::DSBarra ? 8
                                                                : width;
        if (width != dateWidth)
            throw layoutError(QStringLiteral("o campo de data \"%1\" (%2) deve ter largura %3, "
                                             "não %4.")
                                  .arg(fieldName, code)
                                  .arg(dateWidth)
                                  .arg(width));
        return {fieldName, candidate, width, false};
    }
    throw layoutError(
        QStringLiteral("o campo \"%1\" tem o tipo desconhecido \"%2\".").arg(fieldName, code));
}

LayoutField blanks(int width)
{
    if (width <= 0)
        throw layoutError(QStringLiteral("brancos de largura %1.").arg(width));
    // Every blank field is named "brancos" and marked as filler. The constructor skips fillers in
    // its name check, so a layout may hold several.
    return {QStringLiteral("brancos"), FieldType::S, width, true};
}

} // namespace Layouts

RecordLayout::RecordLayout(QString recordType, QList<LayoutField> fields, int closingBlankWidth)
    : m_recordType(std::move(recordType)), m_fields(std::move(fields)),
      m_closingBlankWidth(closingBlankWidth)
{
    QSet<QString> names;
    for (const LayoutField &field : std::as_const(m_fields)) {
        // Names are compared in upper case, so "CodOrgao" and "CODORGAO" count as a repeat. The
        // by-name line still looks names up exactly.
        if (field.filler)
            continue;
        const QString key = field.name.toUpper();
        if (names.contains(key))
            throw layoutError(QStringLiteral("o registro %1 repete o campo \"%2\".")
                                  .arg(m_recordType, field.name));
        names.insert(key);
    }
}

int RecordLayout::lineLength() const
{
    // Fields of widths 2, 10 and 5 give 2 + 17 + 6 = 25.
    int length = RecordTypeWidth + SequenceWidth;
    for (const LayoutField &field : m_fields)
        length += field.width;
    return length;
}

int RecordLayout::closingLineLength() const
{
    // A closing blank width of 17 gives 2 + 17 + 6 = 25, the same as those data lines; 0 means the
    // file has no closing line.
    return m_closingBlankWidth == 0 ? 0 : RecordTypeWidth + m_closingBlankWidth + SequenceWidth;
}

QString RecordLayout::line(const QStringList &values, qint64 seq) const
{
    if (values.size() != m_fields.size())
        throw SicomError(QStringLiteral("Erro interno ao montar o registro %1: %2 valores para "
                                        "%3 campos.")
                             .arg(m_recordType)
                             .arg(values.size())
                             .arg(m_fields.size()),
                         QStringLiteral("RecordLayout::line"));
    QString text;
    text.reserve(lineLength());
    text += m_recordType;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const LayoutField &field = m_fields.at(i);
        // A filler's value is ignored and blanks of its width are written, but the positional list
        // still needs one entry per filler.
        text += Ret(typeCode(field.type), field.filler ? QString() : values.at(i), field.width);
    }
    // The sequence is written as an "N" field of width 6, so 42 becomes "000042".
    text += Ret(QStringLiteral("N"), seq, SequenceWidth);
    return text;
}

QString RecordLayout::line(const QHash<QString, QString> &values, qint64 seq) const
{
    QStringList ordered;
    ordered.reserve(m_fields.size());
    qsizetype used = 0;
    for (const LayoutField &field : m_fields) {
        // Names are looked up exactly as written, so case matters here.
        const auto it = values.constFind(field.name);
        if (field.filler) {
            ordered << QString();
            // A value given for a filler is ignored but still counted, so it is not reported as an
            // unknown name below.
            used += it != values.constEnd() ? 1 : 0;
            continue;
        }
        if (it == values.constEnd())
            throw SicomError(QStringLiteral("Erro interno ao montar o registro %1: falta o "
                                            "valor do campo \"%2\".")
                                 .arg(m_recordType, field.name),
                             QStringLiteral("RecordLayout::line"));
        ordered << it.value();
        ++used;
    }
    // used counts the values that matched a field. A smaller count than the hash's size means some
    // key matched none, and the scan finds and names it.
    if (used != values.size()) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
            bool known = false;
            for (const LayoutField &field : m_fields)
                known = known || field.name == it.key();
            if (!known)
                throw SicomError(QStringLiteral("Erro interno ao montar o registro %1: o campo "
                                                "\"%2\" não pertence ao layout.")
                                     .arg(m_recordType, it.key()),
                                 QStringLiteral("RecordLayout::line"));
        }
    }
    return line(ordered, seq);
}
