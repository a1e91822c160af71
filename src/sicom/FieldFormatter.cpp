/*
 * Turns one value into the fixed-width text of a SICOM field. Ret picks the treatment by type
 * code, and the helpers above it do the trimming, character removal, zero padding, date reading
 * and money formatting. The whole-number overload only converts the number to text first.
 */
#include "sicom/FieldFormatter.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "common/SicomError.h"

#include <QDate>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Blanks and control characters at both ends go, as the suite's Trim does.
QString trimControls(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    // Any character up to 0x20 counts as blank, so "\t12 \r" becomes "12".
    while (begin < end && s.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(begin, end - begin);
}

QString removeChars(QString s, QStringView chars)
{
    s.removeIf([chars](QChar c) { return chars.contains(c); });
    return s;
}

QString zeroPadded(const QString &s, int width)
{
    // Pads only: "123" at width 5 gives "00123", and a longer text comes back whole.
    return s.size() < width ? Funcoes::Replic(width - int(s.size()), u'0') + s : s;
}

QDate readDate(const QString &value)
{
    QString text = value.trimmed();
    // A timestamp column comes as "DD/MM/YYYY hh:mm:ss": the date part is the field.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // The test is blank > 0 because the text is already trimmed; "31/01/2015 00:00:00" becomes
    // "31/01/2015".
    if (blank > 0)
        text.truncate(blank);
    QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("d/M/yyyy"));
    if (!date.isValid())
        throw SicomError(QStringLiteral("O valor \"%1\" não é uma data válida.").arg(value),
                         QStringLiteral("Ret: data esperada no formato DD/MM/AAAA"));
    return date;
}

QString formatMoney(const QString &value, int width)
{
    if (Funcoes::Empty(value))
        return Funcoes::Replic(width - 4, u'0') + QStringLiteral("0,00");
    const Money amount = Money::parse(value);   // four decimals, ties to even
    QString r = amount.abs().toString(2, u','); // two decimals, a half away from zero
    if (amount.sign() >= 0)
        return zeroPadded(r, width);
    // For -1.5 at width 8, "1,50" is padded to "00001,50" and its first zero becomes "-", giving
    // "-0001,50".
    if (r.size() < width) {
        r = zeroPadded(r, width);
        r[0] = u'-';
    } else {
        // No room for the sign: keep it in front rather than overwrite a digit.
        r.prepend(u'-');
    }
    return r;
}

} // namespace

QString Ret(const QString &tipo, const QString &Valor, int Tamanho)
{
    // A negative width is treated as 0.
    const int width = qMax(Tamanho, 0);
    if (tipo == QLatin1String("S"))
        return QString(Valor).remove(CrLf).leftJustified(width, u' ', true);
    // Separators go before trimming: "1.234" at width 6 gives "001234".
    if (tipo == QLatin1String("N"))
        return zeroPadded(trimControls(removeChars(Valor, u".,")), width);
    if (tipo == QLatin1String("V"))
        return formatMoney(Valor, width);
    if (tipo == QLatin1String("D"))
        return Funcoes::Empty(Valor) ? QString()
                                     : readDate(Valor).toString(QStringLiteral("dd/MM/yyyy"));
    if (tipo == QLatin1String("DSBarra"))
        return Funcoes::Empty(Valor) ? Funcoes::Replic(8, u' ')
                                     : readDate(Valor).toString(QStringLiteral("ddMMyyyy"));
    if (tipo == QLatin1String("CPFSemPontos"))
        return zeroPadded(trimControls(removeChars(Valor, u".-/,")), width);
    // Unknown codes fall through here; the text is cut to the width but never padded.
    return QString(Valor).remove(CrLf).left(width);
}

QString Ret(const QString &tipo, qint64 Valor, int Tamanho)
{
    return Ret(tipo, QString::number(Valor), Tamanho);
}
