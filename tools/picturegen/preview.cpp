/*
 * Builds PNG contact sheets for checking the generated pictures by eye. daySheet tiles the day
 * pictures into a grid with a strip of enlarged icons beneath, windowSheet draws framed doors and
 * random flakes over the background, and enlarged scales pixel art up without smoothing. save
 * writes any of them.
 */
#include "preview.h"

#include "layout.h"
#include "rng.h"

#include <QPainter>

#include <cstdio>

namespace Preview {

QImage enlarged(const QImage &image, int factor, QColor ground)
{
    // scaled with its default arguments ignores the aspect ratio and does no smoothing, so each
    // source pixel becomes a square block, and `ground` shows through transparent pixels.
    QImage big(image.size() * factor, QImage::Format_RGB32);
    big.fill(ground);
    QPainter painter(&big);
    painter.drawImage(big.rect(), image.scaled(image.size() * factor));
    return big;
}

QImage daySheet(const QList<QImage> &days, const QList<QImage> &icons)
{
    const int columns = 6;
    const int cellWidth = 330;
    const int cellHeight = 370;
    // Rounds up: 24 days in 6 columns give 4 rows, with 200 more pixels below for the icons.
    const int rows = (int(days.size()) + columns - 1) / columns;
    QImage sheet(columns * cellWidth, rows * cellHeight + 200, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 64));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int i = 0; i < days.size(); ++i) {
        const QImage &day = days.at(i);
        // A 427x600 picture is fitted into 310x350 as 249x350 and centred 40 pixels into its
        // 330-pixel cell.
        const QSize fitted = day.size().scaled(cellWidth - 20, cellHeight - 20, Qt::KeepAspectRatio);
        const QPoint at((i % columns) * cellWidth + (cellWidth - fitted.width()) / 2,
                        (i / columns) * cellHeight + 10);
        painter.drawImage(QRect(at, fitted), day);
        // Where the window cuts a tall picture off.
        if (day.height() > Layout::clientSize.height()) {
            // For a 600-pixel picture shown 350 tall, the line falls 10 + 557*350/600 = 334 pixels
            // down.
            const int cut = at.y() + Layout::clientSize.height() * fitted.height() / day.height();
            painter.setPen(QPen(QColor(255, 80, 80), 1, Qt::DashLine));
            painter.drawLine(at.x(), cut, at.x() + fitted.width(), cut);
        }
    }
    int x = 10;
    for (const QImage &icon : icons) {
        // The factor is 128 divided by the width, capped at 4, so 32- and 16-pixel icons both get
        // 4 and a 64-pixel icon would get 2.
        const QImage big = enlarged(icon, 128 / icon.width() > 4 ? 4 : 128 / icon.width(), QColor(30, 40, 80));
        painter.drawImage(QPoint(x, rows * cellHeight + 20), big);
        x += big.width() + 12;
    }
    return sheet;
}

QImage windowSheet(const QImage &background, const QList<QImage> &doors)
{
    QImage sheet = background.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int i = 0; i < doors.size(); ++i) {
        const QPoint place = Layout::doorPlaces.at(i);
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        // A black outer frame and a white inner frame fill the door's 36-pixel square, leaving a
        // 32-pixel interior for the icon at offset 2.
        painter.drawRect(QRect(place, QSize(Layout::doorSize - 1, Layout::doorSize - 1)));
        painter.setPen(QPen(QColor(255, 255, 255), 1));
        painter.drawRect(QRect(place + QPoint(1, 1), QSize(Layout::doorSize - 3, Layout::doorSize - 3)));
        painter.drawImage(place + QPoint(2, 2), doors.at(i));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // A fixed seed puts the 26 flakes in the same places on every run.
    Rng rng(26);
    for (int i = 0; i < 26; ++i)
        painter.drawEllipse(QRect(int(rng.range(0, 780)), int(rng.range(0, 540)), 9, 9));
    painter.setBrush(QColor(255, 0, 0, 90));
    // Translucent red marks the columns beyond the client width and the row at the client height.
    painter.drawRect(QRect(Layout::clientSize.width(), 0, 7, sheet.height()));
    painter.drawRect(QRect(0, Layout::clientSize.height(), sheet.width(), 1));
    return sheet;
}

bool save(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "picturegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace Preview
