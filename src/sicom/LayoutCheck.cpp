/*
 * Checks record layouts for consistency and checks written files against them. checkLayouts
 * compares every layout with the first one in the list. checkFile reads a whole file and hands its
 * bytes to checkContent, which splits them at each LF and feeds the lines, in order, to a
 * ContentChecker. The checker counts lines and carries two facts across calls: whether a closing
 * 99 line was seen and whether the latest line ended in CR LF. finish() adds the whole-file
 * problems to those gathered per line. addLine must be called once per line in file order, because
 * the running count is also the expected sequence number.
 */
#include "sicom/LayoutCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace LayoutCheck {

QStringList checkLayouts(const QList<RecordLayout> &layouts)
{
    QStringList problems;
    // With no layouts there is nothing to check the others against, so a single problem is
    // returned at once.
    if (layouts.isEmpty())
        return {QStringLiteral("Nenhum layout de registro informado.")};
    QSet<QString> types;
    // Every layout is compared with the first one; comparing the first with itself adds nothing,
    // so its own values become the reference.
    const RecordLayout &first = layouts.first();
    for (const RecordLayout &layout : layouts) {
        const QString &type = layout.recordType();
        if (type.size() != 2)
            problems << QStringLiteral("Tipo de registro \"%1\" não tem 2 caracteres.").arg(type);
        // A repeated type is reported once per extra occurrence: three layouts of type "10" give
        // two problems.
        if (types.contains(type))
            problems << QStringLiteral("Tipo de registro %1 repetido.").arg(type);
        types.insert(type);
        for (const LayoutField &field : layout.fields())
            if (field.width <= 0)
                problems << QStringLiteral("Registro %1, campo \"%2\": largura %3 inválida.")
                                .arg(type, field.name)
                                .arg(field.width);
        if (layout.lineLength() != first.lineLength())
            problems << QStringLiteral("Registro %1 tem %2 caracteres; o registro %3 tem %4.")
                            .arg(type)
                            .arg(layout.lineLength())
                            .arg(first.recordType())
                            .arg(first.lineLength());
        if (layout.closingBlankWidth() != first.closingBlankWidth())
            problems << QStringLiteral("Registro %1 indica fechamento de %2 brancos; o registro "
                                       "%3 indica %4.")
                            .arg(type)
                            .arg(layout.closingBlankWidth())
                            .arg(first.recordType())
                            .arg(first.closingBlankWidth());
        // The closing line must match the data length only when a closing record exists, that is,
        // when its width is not 0.
        if (layout.closingBlankWidth() != 0 && layout.closingLineLength() != layout.lineLength())
            problems << QStringLiteral("Registro %1: a linha de fechamento teria %2 caracteres "
                                       "e a de dados %3.")
                            .arg(type)
                            .arg(layout.closingLineLength())
                            .arg(layout.lineLength());
    }
    return problems;
}

QStringList checkFile(const QString &path, const QList<RecordLayout> &layouts)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(name)};
    return checkContent(name, file.readAll(), layouts);
}

QStringList checkContent(const QString &name, const QByteArray &bytes,
                         const QList<RecordLayout> &layouts)
{
    ContentChecker checker(name, layouts);
    qsizetype start = 0;
    while (start < bytes.size()) {
        // A final LF leaves start equal to the size, so no empty line is added; text after the
        // last LF is added with endsWithLineFeed false.
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            checker.addLine(QByteArrayView(bytes).sliced(start), false);
            break;
        }
        checker.addLine(QByteArrayView(bytes).sliced(start, end - start), true);
        start = end + 1;
    }
    return checker.finish();
}

ContentChecker::ContentChecker(QString name, const QList<RecordLayout> &layouts)
    : m_name(std::move(name)), m_layouts(layouts)
{
    if (m_layouts.isEmpty())
        m_problems << QStringLiteral("Nenhum layout de registro informado.");
}

void ContentChecker::addLine(QByteArrayView raw, bool endsWithLineFeed)
{
    if (m_layouts.isEmpty())
        return;
    // Incrementing first makes the count one-based, so it equals the expected sequence number: the
    // first line is 1.
    const qsizetype number = ++m_lines;
    // Reset for every line, so finish() sees only the last line's ending.
    m_lastEndsWithCrLf = false;
    QByteArrayView line = raw;
    if (endsWithLineFeed && line.endsWith('\r')) {
        line.chop(1);
        m_lastEndsWithCrLf = true;
    } else if (endsWithLineFeed) {
        m_problems << QStringLiteral("%1: linha %2: termina só com LF.").arg(m_name).arg(number);
    }
    if (line.contains('\r'))
        m_problems
            << QStringLiteral("%1: linha %2: contém CR no meio da linha.").arg(m_name).arg(number);
    // Tested before this line is classified, so the first 99 line is not flagged, but any line
    // after it, including a second 99, is.
    if (m_closingSeen)
        m_problems << QStringLiteral("%1: linha %2: linha depois do registro de fechamento.")
                          .arg(m_name)
                          .arg(number);

    const int closingWidth = m_layouts.first().closingBlankWidth();
    // A line shorter than two bytes yields a shorter type, which can match no 2-character layout.
    const QString type = QString::fromLatin1(line.first(qMin<qsizetype>(2, line.size())));
    const RecordLayout *layout = nullptr;
    // The loop does not break, so with repeated types the last matching layout wins; checkLayouts
    // reports such repeats.
    for (const RecordLayout &candidate : m_layouts)
        if (candidate.recordType() == type)
            layout = &candidate;
    qsizetype expected = 0;
    if (layout) {
        expected = layout->lineLength();
    } else if (type == QLatin1String("99") && closingWidth != 0) {
        m_closingSeen = true;
        expected = m_layouts.first().closingLineLength();
    } else {
        m_problems << QStringLiteral("%1: linha %2: tipo de registro \"%3\" desconhecido.")
                          .arg(m_name)
                          .arg(number)
                          .arg(type);
    }
    // A length given through setNextLineLength replaces the bytes' size for this one line only,
    // and is then cleared.
    const qsizetype length = m_lineLength >= 0 ? m_lineLength : line.size();
    m_lineLength = -1;
    // expected stays 0 for an unknown type, so no length problem is added on top of the
    // unknown-type one.
    if (expected != 0 && length != expected)
        m_problems << QStringLiteral("%1: linha %2: registro %3 com %4 caracteres, esperados %5.")
                          .arg(m_name)
                          .arg(number)
                          .arg(type)
                          .arg(length)
                          .arg(expected);
    const QByteArray sequence = QByteArray::number(number).rightJustified(6, '0');
    if (!line.endsWith(sequence))
        m_problems << QStringLiteral("%1: linha %2: sequência \"%3\", esperada \"%4\".")
                          .arg(m_name)
                          .arg(number)
                          .arg(QString::fromLatin1(line.last(qMin<qsizetype>(6, line.size()))),
                               QString::fromLatin1(sequence));
}

QStringList ContentChecker::finish()
{
    if (m_layouts.isEmpty())
        return m_problems;
    QStringList problems = m_problems;
    // The closing line's problems come last, as a whole-file problem.
    if (m_lines > 0 && !m_lastEndsWithCrLf)
        problems.prepend(QStringLiteral("%1: a última linha não termina com CR LF.").arg(m_name));
    if (m_layouts.first().closingBlankWidth() != 0 && !m_closingSeen)
        problems << QStringLiteral("%1: falta o registro de fechamento 99.").arg(m_name);
    return problems;
}

} // namespace LayoutCheck
