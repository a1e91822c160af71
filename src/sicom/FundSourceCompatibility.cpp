/*
 * Loads the court's table of the fund sources each revenue nature accepts and judges a revenue
 * account's source against it. load fills a hash from trimmed CODRE to that nature's nested source
 * rows. isCompatible and assess both find the nature through natureKey, then normalise the
 * account's group and especificação with the two helpers so they compare with the table's text.
 * assess keeps the nature's rows of that group and especificação and applies the detail rule to
 * them, and isCompatible turns that assessment into a yes or no.
 */
#include "sicom/FundSourceCompatibility.h"

#include "common/FileNames.h"
#include "data/DataPacket.h"

namespace {

// The group as the table writes it: the whole number ("01" -> "1"), "0" when empty. A text that
// is no number is compared as it is (the fund-source code check reports it).
QString groupText(const QString &fongrupo)
{
    const QString t = fongrupo.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // "01" gives "1" and " 2 " gives "2"; "A" is not a number and stays "A".
    return ok ? QString::number(n) : t;
}

// The especificação as the table writes it: at least two digits ("5" -> "05"), "00" when empty.
QString textoEspecificacao(const QString &foncodigo)
{
    const QString t = foncodigo.trimmed();
    if (t.isEmpty())
        return QStringLiteral("00");
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // The width of arg is a minimum, so "5" gives "05" and "123" stays "123".
    return ok ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : t;
}

} // namespace

QString FundSourceCompatibility::findFile(const QString &pastaTD)
{
    return FileNames::find(pastaTD, fileName());
}

FundSourceCompatibility FundSourceCompatibility::load(const QString &path)
{
    const DataPacket packet = DataPacket::load(path);
    const QString nested = QStringLiteral("FONTEDADOS");
    QHash<QString, QList<Source>> natures;
    natures.reserve(packet.rows.size());
    for (const DataPacketRow &row : packet.rows) {
        const QString key = row.value(QStringLiteral("CODRE")).trimmed();
        // A repeated CODRE keeps its first row; the later row's sources are ignored.
        if (natures.contains(key))
            continue; // the first row of a nature is the one found by its key
        QList<Source> sources;
        for (const DataPacketRow &source : row.nested(nested))
            sources.append({source.value(QStringLiteral("FONGRUPO")).trimmed(),
                            source.value(QStringLiteral("FONCODIGO")).trimmed(),
                            source.value(QStringLiteral("VINGRUPO")).trimmed()});
        // A nature without nested rows is stored with an empty list. assess then finds it and
        // leaves every part marked ok, so isCompatible accepts any source for it.
        natures.insert(key, sources);
    }
    return FundSourceCompatibility(std::move(natures));
}

QString FundSourceCompatibility::natureKey(const QString &codreOrigem)
{
    const QString &c = codreOrigem;
    // "911180111" splits 5.2.2 into "91118.01.11"; any other code splits 4.2.2, as "11125001" into
    // "1112.50.01". mid past the end gives empty pieces, so a short code still yields a key.
    if (c.startsWith(QLatin1Char('9')))
        return c.mid(0, 5) + QLatin1Char('.') + c.mid(5, 2) + QLatin1Char('.') + c.mid(7, 2);
    return c.mid(0, 4) + QLatin1Char('.') + c.mid(4, 2) + QLatin1Char('.') + c.mid(6, 2);
}

bool FundSourceCompatibility::isCompatible(const QString &codreOrigem, const QString &fongrupo,
                                           const QString &foncodigo, const QString &vingrupo) const
{
    const Assessment a = assess(codreOrigem, fongrupo, foncodigo, vingrupo);
    if (!a.natureFound)
        return false;
    // A source the nature does not list for its group and especificação is not the detail
    // rule's business.
    return a.sourceRows == 0 || a.detailOk;
}

FundSourceCompatibility::Assessment
FundSourceCompatibility::assess(const QString &codreOrigem, const QString &fongrupo,
                                const QString &foncodigo, const QString &vingrupo) const
{
    Assessment a;
    // An unknown nature returns the defaults with natureFound false, which isCompatible treats as
    // incompatible.
    const auto nature = m_natures.constFind(natureKey(codreOrigem));
    if (nature == m_natures.constEnd())
        return a;
    a.natureFound = true;
    const QList<Source> &sources = nature.value();
    if (sources.isEmpty())
        return a;

    const QString group = groupText(fongrupo);
    const QString especificacao = textoEspecificacao(foncodigo);
    QList<const Source *> rows;
    bool groupFound = false;
    for (const Source &source : sources) {
        if (source.fongrupo != group)
            continue;
        groupFound = true;
        if (source.foncodigo == especificacao)
            rows.append(&source);
    }
    // sourceRows counts only rows matching both group and especificação; groupOk needs just the
    // group.
    a.sourceRows = int(rows.size());
    a.groupOk = groupFound;
    a.especificacaoOk = !rows.isEmpty();

    const QString detail = vingrupo.trimmed();
    if (rows.isEmpty()) {
        a.detailOk = false;
    } else if (rows.first()->vingrupo.left(2) == QLatin1String("XX")) {
        a.detailOk = true;
    } else {
        a.detailOk = false;
        for (const Source *source : std::as_const(rows)) {
            // Detail "503" matches a "5XX" row, and "027" matches only a row with "027" exactly.
            if ((source->vingrupo == QLatin1String("5XX") && detail.startsWith(QLatin1Char('5'))) ||
                source->vingrupo == detail) {
                a.detailOk = true;
                break;
            }
        }
    }

    // Keeps the table's order while dropping repeats.
    const auto addOnce = [](QStringList &list, const QString &code) {
        if (!list.contains(code))
            list.append(code);
    };
    if (!a.groupOk)
        for (const Source &source : sources)
            addOnce(a.groups, source.fongrupo);
    if (!a.especificacaoOk)
        for (const Source &source : sources)
            addOnce(a.especificacoes, source.foncodigo);
    if (!a.detailOk)
        for (const Source &source : sources) {
            addOnce(a.details, source.vingrupo);
            // The "XX" row itself is listed before the list stops.
            if (source.vingrupo.left(2) == QLatin1String("XX"))
                break;
        }
    return a;
}
