#include "sicom/RecordLayout.h"

#include "common/SicomError.h"
#include "sicom/FieldFormatter.h"

namespace {

constexpr int RecordTypeWidth = 2;
constexpr int SequenceWidth = 6;

} // namespace

RecordLayout::RecordLayout(QString recordType, QList<LayoutField> fields, int closingBlankWidth)
    : m_recordType(std::move(recordType)), m_fields(std::move(fields)),
      m_closingBlankWidth(closingBlankWidth)
{}

int RecordLayout::lineLength() const
{
    int length = RecordTypeWidth + SequenceWidth;
    for (const LayoutField &field : m_fields)
        length += field.width;
    return length;
}

int RecordLayout::closingLineLength() const
{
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
        text += Ret(field.type, values.at(i), field.width);
    }
    text += Ret(QStringLiteral("N"), seq, SequenceWidth);
    return text;
}

QString RecordLayout::line(const QHash<QString, QString> &values, qint64 seq) const
{
    QStringList ordered;
    ordered.reserve(m_fields.size());
    for (const LayoutField &field : m_fields) {
        const auto it = values.constFind(field.name);
        if (it == values.constEnd())
            throw SicomError(QStringLiteral("Erro interno ao montar o registro %1: falta o "
                                            "valor do campo \"%2\".")
                                 .arg(m_recordType, field.name),
                             QStringLiteral("RecordLayout::line"));
        ordered << it.value();
    }
    if (values.size() != m_fields.size()) {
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
