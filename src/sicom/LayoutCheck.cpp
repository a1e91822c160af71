#include "sicom/LayoutCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace LayoutCheck {

QStringList checkLayouts(const QList<RecordLayout> &layouts)
{
    QStringList problems;
    if (layouts.isEmpty())
        return {QStringLiteral("Nenhum layout de registro informado.")};
    QSet<QString> types;
    const RecordLayout &first = layouts.first();
    for (const RecordLayout &layout : layouts) {
        const QString &type = layout.recordType();
        if (type.size() != 2)
            problems << QStringLiteral("Tipo de registro \"%1\" não tem 2 caracteres.").arg(type);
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
    QStringList problems;
    if (layouts.isEmpty())
        return {QStringLiteral("Nenhum layout de registro informado.")};
    const int closingWidth = layouts.first().closingBlankWidth();

    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        problems << QStringLiteral("%1: a última linha não termina com CR LF.").arg(name);
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();

    bool closingSeen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype number = i + 1;
        QByteArray line = lines.at(i);
        const bool endsWithLineFeed = number < lines.size() || bytes.endsWith('\n');
        if (endsWithLineFeed && line.endsWith('\r'))
            line.chop(1);
        else if (endsWithLineFeed)
            problems << QStringLiteral("%1: linha %2: termina só com LF.").arg(name).arg(number);
        if (line.contains('\r'))
            problems << QStringLiteral("%1: linha %2: contém CR no meio da linha.")
                            .arg(name)
                            .arg(number);
        if (closingSeen)
            problems << QStringLiteral("%1: linha %2: linha depois do registro de fechamento.")
                            .arg(name)
                            .arg(number);

        const QString type = QString::fromLatin1(line.left(2));
        const RecordLayout *layout = nullptr;
        for (const RecordLayout &candidate : layouts)
            if (candidate.recordType() == type)
                layout = &candidate;
        int expected = 0;
        if (layout) {
            expected = layout->lineLength();
        } else if (type == QLatin1String("99") && closingWidth != 0) {
            closingSeen = true;
            expected = layouts.first().closingLineLength();
        } else {
            problems << QStringLiteral("%1: linha %2: tipo de registro \"%3\" desconhecido.")
                            .arg(name)
                            .arg(number)
                            .arg(type);
        }
        if (expected != 0 && line.size() != expected)
            problems << QStringLiteral("%1: linha %2: registro %3 com %4 caracteres, esperados %5.")
                            .arg(name)
                            .arg(number)
                            .arg(type)
                            .arg(line.size())
                            .arg(expected);
        const QByteArray sequence = QByteArray::number(number).rightJustified(6, '0');
        if (!line.endsWith(sequence))
            problems << QStringLiteral("%1: linha %2: sequência \"%3\", esperada \"%4\".")
                            .arg(name)
                            .arg(number)
                            .arg(QString::fromLatin1(line.right(6)), QString::fromLatin1(sequence));
    }
    if (closingWidth != 0 && !closingSeen)
        problems << QStringLiteral("%1: falta o registro de fechamento 99.").arg(name);
    return problems;
}

} // namespace LayoutCheck
