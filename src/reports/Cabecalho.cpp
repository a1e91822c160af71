/*
 * Builds the report header record and turns it into a ReportBand. The record comes from the
 * database, either the entity's record via DataModule or the first CADCLI row, and a logo image
 * can be loaded into it. band() is what reads the fields; the other methods only fill them, so
 * they can run in any order before it.
 */
#include "reports/Cabecalho.h"

#include "common/SicomError.h"
#include "data/DataModule.h"
#include "data/Sql.h"

#include <QDir>
#include <QImageReader>

namespace {

constexpr qreal LogoSize = 16;
constexpr qreal LogoGap = 3;

} // namespace

Cabecalho Cabecalho::Retorna_Entidade(const QSqlDatabase &db, int entidade)
{
    const DataModule::ReportHeader header = DataModule::Retorna_Entidade(db, entidade);
    Cabecalho cabecalho;
    cabecalho.nomeEntidade = header.nomeEntidade;
    cabecalho.enderecoEntidade = header.enderecoEntidade;
    cabecalho.cnpjEntidade = header.cnpjEntidade;
    return cabecalho;
}

Cabecalho Cabecalho::installation(const QSqlDatabase &db)
{
    const ResultSet client =
        Sql::select(db, QStringLiteral("SELECT CLNT1, ENDERE, CGC FROM CADCLI"));
    Cabecalho cabecalho;
    // Only the first row is used; an empty CADCLI leaves all three texts empty rather than
    // failing.
    if (!client.isEmpty()) {
        cabecalho.nomeEntidade = client.text(0, QStringLiteral("CLNT1")).trimmed();
        cabecalho.enderecoEntidade = client.text(0, QStringLiteral("ENDERE")).trimmed();
        cabecalho.cnpjEntidade = client.text(0, QStringLiteral("CGC")).trimmed();
    }
    return cabecalho;
}

void Cabecalho::loadLogo(const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    // read() gives a null image on any failure, so this check covers both a missing file and an
    // unreadable format; the reader's own error text goes into the exception.
    if (image.isNull())
        throw SicomError(QStringLiteral("Não foi possível ler a imagem do logotipo \"%1\".")
                             .arg(QDir::toNativeSeparators(path)),
                         reader.errorString());
    // The logo is replaced only after a successful read; a failure keeps the previous one.
    logo = image;
}

ReportBand Cabecalho::band(qreal width, qreal rightWidth) const
{
    ReportBand band;
    // The band is 17 mm whether or not there is a logo; the three text lines end at 15.5 mm unless
    // wrapping grows them.
    band.height = LogoSize + 1;
    qreal x = 0;
    if (!logo.isNull()) {
        band.add(ReportElement::picture(QRectF(0, 0, LogoSize, LogoSize), logo));
        // Without a logo the texts start at x 0; with one they start 19 mm in.
        x = LogoSize + LogoGap;
    }
    // Texts get what remains after the logo and the reserved right strip, but never less than 20
    // mm. For example, width 190 with a logo and rightWidth 64 gives 190 - 19 - 64 = 107 mm.
    const qreal textWidth = std::max<qreal>(width - x - rightWidth, 20);
    // Long names and addresses take more lines rather than running into the texts at the right.
    band.add(
        ReportElement::label(QRectF(x, 0.5, textWidth, 6), nomeEntidade, ReportFont::boldFont(11))
            .wrapped());
    band.add(ReportElement::label(QRectF(x, 6.5, textWidth, 4.5), enderecoEntidade,
                                  ReportFont::regular(8))
                 .wrapped());
    // The CNPJ line is not wrapped, unlike the name and address.
    band.add(ReportElement::label(QRectF(x, 11, textWidth, 4.5),
                                  QStringLiteral("CNPJ: ") + cnpjEntidade, ReportFont::regular(8)));
    return band;
}
