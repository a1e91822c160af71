/*
 * Paints the status icons at 16x16 pixels on transparent pixmaps. Four of the icons are a coloured
 * disc with a white mark drawn over it. The warning icon is a yellow triangle with a black mark.
 * legend() returns the caption for each icon value. iconOfLogStatus() maps a log status onto one
 * of these values so the log grid reuses the same pictures.
 */
#include "app/generation/StatusIcons.h"

#include "sicom/FileListRow.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace StatusIcons {

namespace {

constexpr int kSize = 16;

// The disc fills the pixmap with a 1-pixel margin: the ellipse is (1,1) to (15,15). Its outline is
// the fill colour darkened to 140%, so the edge shows on any background.
QPixmap disc(const QColor &fill)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill.darker(140));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(1, 1, kSize - 2, kSize - 2));
    return pixmap;
}

// The strokes are 2 pixels wide with round caps, so short strokes end cleanly at 16x16.
void drawMark(QPixmap &pixmap, const QList<QLineF> &lines, const QColor &colour = Qt::white)
{
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLineF &line : lines)
        painter.drawLine(line);
}

} // namespace

QIcon icon(int index)
{
    switch (index) {
    case FileListRow::DadosIncorretos: { // red disc with a cross
        QPixmap pixmap = disc(QColor(200, 30, 30));
        // Two diagonals from (5,5) to (11,11) and from (11,5) to (5,11) cross at the centre.
        drawMark(pixmap, {{5, 5, 11, 11}, {11, 5, 5, 11}});
        return QIcon(pixmap);
    }
    case FileListRow::ComSucesso: { // green disc with a tick
        QPixmap pixmap = disc(QColor(30, 150, 50));
        drawMark(pixmap, {{4.5, 8.5, 7, 11}, {7, 11, 11.5, 5}});
        return QIcon(pixmap);
    }
    case FileListRow::SendoPreenchido: { // blue disc with a clock hand
        QPixmap pixmap = disc(QColor(40, 100, 200));
        drawMark(pixmap, {{8, 4, 8, 8}, {8, 8, 11, 10}});
        return QIcon(pixmap);
    }
    case FileListRow::NenhumaInformacao: { // grey disc with a dash
        QPixmap pixmap = disc(QColor(150, 150, 150));
        drawMark(pixmap, {{5, 8, 11, 8}});
        return QIcon(pixmap);
    }
    case FileListRow::ComAdvertencia: { // yellow triangle with an exclamation mark
        QPixmap pixmap(kSize, kSize);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            QPainterPath triangle;
            triangle.moveTo(8, 1);
            triangle.lineTo(15, 14.5);
            triangle.lineTo(1, 14.5);
            triangle.closeSubpath();
            painter.setPen(QColor(160, 120, 0));
            painter.setBrush(QColor(250, 200, 30));
            painter.drawPath(triangle);
        }
        // The second stroke is only 0.2 pixels long. With round caps it becomes the dot under the
        // bar.
        drawMark(pixmap, {{8, 5, 8, 9.5}, {8, 12, 8, 12.2}}, Qt::black);
        return QIcon(pixmap);
    }
    default:
        // A value outside the known states gives a null icon, which item views draw as nothing.
        return {};
    }
}

QString legend(int index)
{
    switch (index) {
    case FileListRow::DadosIncorretos:
        return QStringLiteral("Dados incorretos");
    case FileListRow::ComSucesso:
        return QStringLiteral("Com Sucesso");
    case FileListRow::SendoPreenchido:
        return QStringLiteral("Sendo Preenchido");
    case FileListRow::NenhumaInformacao:
        return QStringLiteral("Nenhuma Informação");
    case FileListRow::ComAdvertencia:
        return QStringLiteral("Com Advertência");
    default:
        return {};
    }
}

int iconOfLogStatus(const QString &status)
{
    // Only "ERRO", after trimming spaces, gets the error icon. Every other status, empty included,
    // gets the warning icon.
    return status.trimmed() == QLatin1String("ERRO") ? FileListRow::DadosIncorretos
                                                     : FileListRow::ComAdvertencia;
}

} // namespace StatusIcons
