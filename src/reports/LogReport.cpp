/*
 * Turns the generation's error-log entries into a grouped report and into plain text. ordered()
 * sorts the entries so each item (arquivo) forms one block, and rows() turns them into an
 * eight-column result set. definition() lays out the page header, two nested groups (item, then
 * register/status/file type) and a two-line detail, which layout() and writePdf() run. toText()
 * applies the same order and grouping to build console text. layout() and toText() both sort the
 * entries themselves, so callers may pass them in any order.
 */
#include "reports/LogReport.h"

#include "common/SicomError.h"
#include "data/Settings.h"
#include "reports/Cabecalho.h"
#include "reports/PrintSettings.h"
#include "reports/ReportContext.h"
#include "reports/ReportDataSource.h"
#include "reports/ReportDefinition.h"
#include "reports/ReportLayout.h"
#include "reports/ReportRenderer.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace LogReport {

namespace {


// Part of the sort key: ERRO 0, ADVERTENCIA 1, anything else (including an empty or differently
// cased status) 2, so errors come before warnings on the same register.
int statusRank(const QString &status)
{
    if (status == QLatin1String("ERRO"))
        return 0;
    if (status == QLatin1String("ADVERTENCIA"))
        return 1;
    return 2;
}

QString generatedAt(const QDate &date, const QTime &time)
{
    // Either part may be invalid. An invalid date gives only the time, with a leading space; if
    // both are invalid the result is empty.
    QString text = date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    if (time.isValid())
        text += QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss"));
    return text;
}

// Text lines of a message, whatever line breaks it carries.
QStringList linesOf(const QString &text)
{
    // Static, so the pattern is built once; \r\n is tried first, so a Windows break does not yield
    // an empty line between \r and \n.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // An empty text gives one empty string, never an empty list, so callers can take first().
    return text.split(lineBreak);
}

} // namespace

QString title()
{
    return QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS");
}

QString noEntriesMessage()
{
    return QStringLiteral("Não há registros para Imprimir!!!");
}

QString defaultLogFilePath()
{
    return QDir(Settings::userDataDir()).filePath(ErrorLog::fileName());
}

QList<ErrorLog::Entry> load(const QString &path)
{
    return ordered(ErrorLog::load(path));
}

QList<ErrorLog::Entry> ordered(const QList<ErrorLog::Entry> &entries)
{
    QHash<QString, int> firstItem;
    QHash<QString, int> firstFile;
    for (int i = 0; i < entries.size(); ++i) {
        // value(key, i) returns the stored index when there is one, so re-inserting keeps the
        // first position. For arquivos A, B, A the map ends as A→0 and B→1.
        firstItem.insert(entries.at(i).arquivo, firstItem.value(entries.at(i).arquivo, i));
        firstFile.insert(entries.at(i).tipoArquivo, firstFile.value(entries.at(i).tipoArquivo, i));
    }
    // Indexes are sorted rather than entries, so the comparator can look entries up by their
    // original positions.
    QList<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps log order among equal keys. The key is the item's first position, then the
    // register, the status rank and the file type's first position. For example, (A, register 5,
    // ADVERTENCIA), (B, register 1), (A, register 5, ERRO) come out as A/ERRO, A/ADVERTENCIA, B.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const ErrorLog::Entry &x = entries.at(a);
        const ErrorLog::Entry &y = entries.at(b);
        const auto key = [&](const ErrorLog::Entry &e) {
            return std::make_tuple(firstItem.value(e.arquivo), e.registro, statusRank(e.status),
                                   firstFile.value(e.tipoArquivo));
        };
        return key(x) < key(y);
    });
    QList<ErrorLog::Entry> result;
    result.reserve(entries.size());
    for (int index : order)
        result << entries.at(index);
    return result;
}

ResultSet rows(const QList<ErrorLog::Entry> &entries)
{
    QList<QVariantList> data;
    data.reserve(entries.size());
    for (const ErrorLog::Entry &e : entries)
        data << QVariantList{e.status,    e.tipoArquivo, e.arquivo, e.registro,
                             e.descricao, e.resolver,    e.data,    e.hora};
    // The column names are in the same order as the values in each row above; the report's fields
    // look values up by these names.
    return ResultSet({LogFields::Status, LogFields::TipoArquivo, LogFields::Arquivo, LogFields::Registro, LogFields::Descricao,
                      LogFields::Resolver, LogFields::Data, LogFields::Hora},
                     data);
}

ReportDefinition definition(const Cabecalho &cabecalho)
{
    ReportDefinition def;
    def.title = title();
    def.margins = QMarginsF(10, 10, 10, 10);
    const qreal width = def.contentWidth();
    const qreal rightWidth = 62;
    const qreal right = width - rightWidth;

    // Page header: installation, generation time, page counter, title.
    ReportBand &header = def.pageHeader;
    header = cabecalho.band(width, rightWidth + 2);
    header.add(ReportElement::label(QRectF(right, 0.5, rightWidth, 4),
                                    QStringLiteral("DATA/HORA DA GERAÇÃO:"),
                                    ReportFont::boldFont(7), Qt::AlignRight | Qt::AlignVCenter));
    header.add(ReportElement::computed(
        QRectF(right, 4.5, rightWidth, 4),
        [](const ReportContext &ctx) {
            // Taken from the context's current row (the Data and Hora fields), not from the print
            // time shown in the footer.
            return generatedAt(ctx.date(LogFields::Data), ctx.time(LogFields::Hora));
        },
        ReportFont::regular(8), Qt::AlignRight | Qt::AlignVCenter));
    header.add(ReportElement::pageNumber(QRectF(right, 10, rightWidth, 4), ReportFont::regular(8)));
    ReportBand titleBand;
    titleBand.height = 10;
    titleBand.add(ReportElement::label(QRectF(0, 1, width, 6), title(), ReportFont::boldFont(11),
                                       Qt::AlignCenter));
    titleBand.add(ReportElement::line(QPointF(0, 8.5), QPointF(width, 8.5), 0.3));
    header.append(titleBand);

    // Item.
    ReportGroup item = ReportGroup::byFields({LogFields::Arquivo});
    // The item heading can print more than once for the same item; the text below marks the later
    // ones.
    item.repeatHeader = true;
    item.header.height = 8;
    item.header.add(
        ReportElement::box(QRectF(0, 1.5, width, 6), QColor(225, 225, 225), 0).stretched());
    item.header.add(ReportElement::computed(
                        QRectF(1.5, 1.5, width - 3, 6),
                        [](const ReportContext &ctx) {
                            QString text = QStringLiteral("Arquivo: ") + ctx.text(LogFields::Arquivo);
                            // The heading says continuation whenever it prints for a row after the
                            // group's first row.
                            if (ctx.row() > ctx.firstRow())
                                text += QStringLiteral(" (continuação)");
                            return text;
                        },
                        ReportFont::boldFont(9))
                        .wrapped());

    // Line of the file, status and file.
    ReportGroup line = ReportGroup::byFields({LogFields::Registro, LogFields::Status, LogFields::TipoArquivo});
    line.header.height = 5.5;
    line.header.add(ReportElement::computed(
        QRectF(4, 1, 40, 4.5),
        [](const ReportContext &ctx) {
            return QStringLiteral("Registro: ") + ctx.format(LogFields::Registro, FieldFormat::Integer);
        },
        ReportFont::boldFont(8)));
    line.header.add(ReportElement::field(QRectF(44, 1, 40, 4.5), LogFields::Status, FieldFormat::Text,
                                         ReportFont::boldFont(8)));
    line.header.add(ReportElement::field(QRectF(84, 1, width - 84, 4.5), LogFields::TipoArquivo,
                                         FieldFormat::Text, ReportFont::regular(8),
                                         Qt::AlignRight | Qt::AlignVCenter));
    // Order sets nesting: item is the outer group, line the inner one.
    def.groups = {item, line};

    // Entry: message and hint.
    const qreal labelX = 8;
    const qreal textX = 26;
    ReportBand &detail = def.detail;
    // 10 mm fits the two 4 mm text lines; a wrapped message or hint grows the band.
    detail.height = 10;
    detail.add(ReportElement::label(QRectF(labelX, 0.5, textX - labelX, 4),
                                    QStringLiteral("Problema:"), ReportFont::boldFont(8)));
    detail.add(ReportElement::field(QRectF(textX, 0.5, width - textX, 4), LogFields::Descricao,
                                    FieldFormat::Text, ReportFont::regular(8))
                   .wrapped());
    detail.add(ReportElement::label(QRectF(labelX, 4.5, textX - labelX, 4),
                                    QStringLiteral("Solução:"), ReportFont::boldFont(8)));
    detail.add(ReportElement::field(QRectF(textX, 4.5, width - textX, 4), LogFields::Resolver,
                                    FieldFormat::Text, ReportFont::regular(8))
                   .wrapped());

    // Footer: when it was printed.
    ReportBand &footer = def.pageFooter;
    // The footer shows the print time, while the header shows the generation time.
    footer.height = 6;
    footer.add(ReportElement::line(QPointF(0, 1), QPointF(width, 1), 0.2));
    footer.add(ReportElement::computed(
        QRectF(0, 1.5, 40, 4),
        [](const ReportContext &ctx) {
            return QStringLiteral("Data: ") +
                   ctx.printedAt().date().toString(QStringLiteral("dd/MM/yyyy"));
        },
        ReportFont::regular(7)));
    footer.add(ReportElement::computed(
        QRectF(40, 1.5, 40, 4),
        [](const ReportContext &ctx) {
            return QStringLiteral("Hora: ") +
                   ctx.printedAt().time().toString(QStringLiteral("hh:mm:ss"));
        },
        ReportFont::regular(7)));
    return def;
}

ReportDocument layout(const QList<ErrorLog::Entry> &entries, const Cabecalho &cabecalho,
                      const QDateTime &printedAt)
{
    // Checked before sorting, so an empty log never produces a document with only headers.
    if (entries.isEmpty())
        throw SicomError(noEntriesMessage());
    const ResultSetSource source(rows(ordered(entries)));
    return ReportLayout::run(definition(cabecalho), source, printedAt);
}

int writePdf(const QString &path, const QList<ErrorLog::Entry> &entries, const Cabecalho &cabecalho,
             const PrintSettings &settings, const QDateTime &printedAt)
{
    const ReportDocument document = layout(entries, cabecalho, printedAt);
    ReportRenderer::writePdf(document, path, settings);
    return document.pageCount();
}

QString toText(const QList<ErrorLog::Entry> &entries)
{
    // Unlike layout(), an empty list is not an error here: the text is just the message.
    if (entries.isEmpty())
        return noEntriesMessage() + QLatin1Char('\n');
    const QList<ErrorLog::Entry> sorted = ordered(entries);
    QString text = title() + QLatin1Char('\n');
    text += QStringLiteral("DATA/HORA DA GERAÇÃO: ") +
            generatedAt(sorted.first().data, sorted.first().hora) + QLatin1Char('\n');
    const auto block = [&text](const QString &label, const QString &value) {
        // Continuation lines line up after the label. For "Problema:" (9 characters) that is 6 + 9
        // + 1 = 16 spaces; for "Solução:" it is 15.
        const QString indent(6 + label.size() + 1, QLatin1Char(' '));
        const QStringList lines = linesOf(value);
        text += QStringLiteral("      ") + label +
                (lines.first().isEmpty() ? QString() : QLatin1Char(' ') + lines.first()) +
                QLatin1Char('\n');
        for (int i = 1; i < lines.size(); ++i)
            text += indent + lines.at(i) + QLatin1Char('\n');
    };
    const ErrorLog::Entry *previous = nullptr;
    for (const ErrorLog::Entry &e : sorted) {
        // previous points into sorted, which is not modified during the loop, so the pointer stays
        // valid.
        const bool newItem = !previous || previous->arquivo != e.arquivo;
        if (newItem)
            text += QStringLiteral("\nArquivo: ") + e.arquivo + QLatin1Char('\n');
        // A register line is written for a new item or when the register, status or file type
        // changes, mirroring the inner report group.
        if (newItem || previous->registro != e.registro || previous->status != e.status ||
            previous->tipoArquivo != e.tipoArquivo)
            text += QStringLiteral("  Registro: %1  %2  %3\n")
                        .arg(e.registro)
                        .arg(e.status, e.tipoArquivo);
        block(QStringLiteral("Problema:"), e.descricao);
        block(QStringLiteral("Solução:"), e.resolver);
        previous = &e;
    }
    return text;
}

} // namespace LogReport
