/*
 * Reads one entity's signatures from the year's signature data packet and turns them into a report
 * band. load finds the file, normalises the entity code, and fills the left, centre and right
 * signatures from the first row with that code. Each signature is read through side() from the
 * FAZ_, NOME_, CARGO_ and CPF_ columns of its position. band() then places the date line across
 * the full width and each shown signature in its own third.
 */
#include "reports/ReportSignatures.h"

#include "common/FileNames.h"
#include "data/DataModule.h"
#include "data/DataPacket.h"

#include <QDir>

namespace {

// Trimmed and compared without regard to case: " s ", "t", "TRUE" and "1" count as true. Anything
// else, the empty text included, counts as false.
bool isTrue(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    return t == QLatin1String("TRUE") || t == QLatin1String("T") || t == QLatin1String("S") ||
           t == QLatin1String("1");
}

// Column names are a prefix plus the position, for example NOME_ESQUERDA or CPF_DIREITA.
ReportSignature side(const DataPacketRow &row, const QString &name)
{
    ReportSignature signature;
    signature.show = isTrue(row.value(QStringLiteral("FAZ_") + name));
    signature.nome = row.value(QStringLiteral("NOME_") + name).trimmed();
    signature.cargo = row.value(QStringLiteral("CARGO_") + name).trimmed();
    signature.cpf = row.value(QStringLiteral("CPF_") + name).trimmed();
    return signature;
}

// Room above the line to sign on, below the date line.
constexpr qreal SignatureLineY = 17;

// The region is inset 4 mm on each side of its third. With a width of 180 the left region runs
// from 4 to 56 mm. Below the line at 17 mm come the name at 17.5, the title at 21.5 and, when
// present, the CPF at 25.5, each 4 mm tall.
void addRegion(ReportBand &band, const ReportSignature &signature, qreal left, qreal width)
{
    if (!signature.show)
        return;
    const qreal margin = 4;
    const QRectF area(left + margin, 0, width - 2 * margin, 0);
    const qreal lineY = SignatureLineY;
    band.add(ReportElement::line(QPointF(area.left(), lineY), QPointF(area.right(), lineY), 0.2));
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    band.add(ReportElement::label(QRectF(area.left(), lineY + 0.5, area.width(), 4), signature.nome,
                                  ReportFont::boldFont(8), centre));
    band.add(ReportElement::label(QRectF(area.left(), lineY + 4.5, area.width(), 4),
                                  signature.cargo, ReportFont::regular(8), centre));
    if (!signature.cpf.isEmpty())
        band.add(ReportElement::label(QRectF(area.left(), lineY + 8.5, area.width(), 4),
                                      QStringLiteral("CPF: ") + signature.cpf,
                                      ReportFont::regular(8), centre));
}

} // namespace

ReportSignatures ReportSignatures::load(const QString &yearFolder, const QString &codEmp)
{
    ReportSignatures signatures;
    const QString path = FileNames::find(yearFolder, DataModule::signatureFileName());
    if (path.isEmpty())
        return signatures;
    // Padding to four digits and converting to a number drops any leading zeros, so "0007" gives
    // "7" and " 12 " gives "12". This is the form compared with the trimmed COD_EMPRESA text.
    const QString code =
        QString::number(codEmp.trimmed().rightJustified(4, QLatin1Char('0')).toLongLong());
    const DataPacket packet = DataPacket::load(path);
    for (const DataPacketRow &row : packet.rows) {
        if (row.value(QStringLiteral("COD_EMPRESA")).trimmed() != code)
            continue;
        signatures.esquerda = side(row, QStringLiteral("ESQUERDA"));
        signatures.centro = side(row, QStringLiteral("CENTRO"));
        signatures.direita = side(row, QStringLiteral("DIREITA"));
        // Only the first matching row is used. Signatures absent from the file keep their defaults
        // and are not shown.
        break;
    }
    return signatures;
}

ReportBand ReportSignatures::band(qreal width) const
{
    ReportBand band;
    // 30 mm in all: the last text row, the CPF, ends at 25.5 + 4 = 29.5 mm.
    band.height = SignatureLineY + 13;
    if (!dataAssinatura.isEmpty())
        band.add(ReportElement::label(QRectF(0, 0, width, 5), dataAssinatura,
                                      ReportFont::regular(8), Qt::AlignCenter));
    // Positions are fixed thirds, so a signature that is not shown leaves its third empty and the
    // others keep their places.
    const qreal third = width / 3;
    addRegion(band, esquerda, 0, third);
    addRegion(band, centro, third, third);
    addRegion(band, direita, 2 * third, third);
    return band;
}
