/*
 * Draws the two program icons, each at 32 and 16 pixels, as ARGB images on a clear ground. The
 * hand is copied pixel by pixel from letter grids through fromRows. The snowflake is painted with
 * antialiasing off: strokeArms draws six arms again and again with narrowing pens, and a hexagonal
 * heart is drawn on top. Only pure VGA colours are used, and undrawn pixels stay fully
 * transparent, so they end up in the ICO mask.
 */
#include "icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>

namespace {

// The icons use only the VGA colours, so remapping them changes nothing.
constexpr QRgb black = 0xFF000000;
constexpr QRgb teal = 0xFF008080;
constexpr QRgb silver = 0xFFC0C0C0;
constexpr QRgb grey = 0xFF808080;
constexpr QRgb cyan = 0xFF00FFFF;
constexpr QRgb white = 0xFFFFFFFF;

// `rows` must hold at least `size` strings, each at least `size` characters long. Each known
// letter sets one pixel, and any other character, '.' included, leaves the pixel clear.
QImage fromRows(const char *const *rows, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            switch (rows[y][x]) {
            case 'K': image.setPixel(x, y, black); break;
            case 'T': image.setPixel(x, y, teal); break;
            case 'S': image.setPixel(x, y, silver); break;
            case 'G': image.setPixel(x, y, grey); break;
            case 'C': image.setPixel(x, y, cyan); break;
            case 'W': image.setPixel(x, y, white); break;
            default: break;
            }
        }
    }
    return image;
}

// Pixel drawings: at 32 and 16 pixels a hand only reads when every pixel is
// placed by hand.
constexpr std::array<const char *, 32> hand32{{
    "................................",
    "............KKKK................",
    "...........KWWWSK...............",
    "...........KWWWSK...............",
    "...........KWWWSK...............",
    "...........KWWWSK...............",
    "...........KWWWSK...............",
    "...........KWWWSK...............",
    "...........KWWWSKKKK............",
    "...........KWWWSKWWSKKKK........",
    "...........KWWWSKWWSKWWSKKK.....",
    "...........KWWWSKWWSKWWSKWSK....",
    "...KKK.....KWWWSKWWSKWWSKWSK....",
    "..KWWSK....KWWWWWWWWWWWWWWSK....",
    "..KWWWSK...KWWWWWWWWWWWWWWSK....",
    "...KWWWSK..KWWWWWWWWWWWWWWSK....",
    "....KWWWSKKWWWWWWWWWWWWWWWSK....",
    ".....KWWWWWWWWWWWWWWWWWWWWSK....",
    "......KWWWWWWWWWWWWWWWWWWWSK....",
    ".......KWWWWWWWWWWWWWWWWWSSK....",
    "........KWWWWWWWWWWWWWWWSSK.....",
    ".........KSSWWWWWWWWWWSSSK......",
    "..........KSSSSSSSSSSSSSK.......",
    "..........KCCCCCCCCCCCCTK.......",
    "..........KCCCCCCCCCCCCTK.......",
    "..........KTTTTTTTTTTTTTK.......",
    "..........KKKKKKKKKKKKKKK.......",
    "..........KKKKKGKKKKKKKKK.......",
    "..........KKKKKGKKKKKGKKK.......",
    "..........KKKKKKGKKKKGKKK.......",
    "..........KKKKKKGKKKKKKKK.......",
    "..........KKKKKKKKKKKKKKK.......",
}};

// The same motif as hand32, redrawn for 16 pixels rather than scaled down.
constexpr std::array<const char *, 16> hand16{{
    "......KK........",
    ".....KWSK.......",
    ".....KWSK.......",
    ".....KWSK.......",
    ".....KWSKKK.....",
    ".....KWSKWSKK...",
    ".KK..KWSKWSKSK..",
    "KWSK.KWWWWWWSK..",
    ".KWSKWWWWWWWSK..",
    "..KWWWWWWWWWSK..",
    "...KWWWWWWWSK...",
    "....KSSSSSSSK...",
    "....KCCCCCCTK...",
    "....KTTTTTTTK...",
    "....KKKKKKKKK...",
    "....KKKGKKKKK...",
}};

// Strokes of one arm, pointing straight up from the centre, in units of the
// arm's length: the main spoke and two pairs of side branches.
void strokeArms(QPainter &painter, QPointF centre, qreal length, qreal branchAt,
                qreal branchLength)
{
    // For each arm, save and restore undo the translation and rotation so they do not build up.
    // Inside, the origin is the centre and the arm points along negative y before being turned by
    // a multiple of 60 degrees.
    for (int arm = 0; arm < 6; ++arm) {
        painter.save();
        painter.translate(centre);
        painter.rotate(arm * 60.0);
        painter.drawLine(QPointF(0, 0), QPointF(0, -length));
        for (int side : {-1, 1}) {
            const QPointF start(0, -branchAt);
            // Each branch leans 60 degrees off the spoke. For side 1, sin is 0.866 and cos is 0.5,
            // so the branch ends 0.866 of its length to the right and 0.5 further out from the
            // centre.
            const qreal angle = qDegreesToRadians(60.0) * side;
            painter.drawLine(start, start + QPointF(qSin(angle) * branchLength,
                                                    -qCos(angle) * branchLength));
        }
        painter.restore();
    }
}

} // namespace

namespace Icons {

QImage snowflake(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Any size of 32 or more is drawn in the large style.
    const bool large = size >= 32;
    const QPointF centre(size / 2.0, size / 2.0);
    // At size 32 the centre is (16, 16), the arm length 13.5, the branch point 8.1 and the branch
    // length 4.86. At 16 these are 6.5, 3.9 and about 1.43.
    const qreal length = size / 2.0 - (large ? 2.5 : 1.5);
    const qreal branchAt = length * 0.6;
    // At 16 pixels side branches would merge into a blot; the spokes carry it.
    const qreal branchLength = large ? length * 0.36 : length * 0.22;

    // Black first and wide, then the colours narrower on top, leaves a black
    // outline round every stroke.
    painter.setPen(QPen(QColor(black), large ? 4 : 3, Qt::SolidLine, Qt::SquareCap));
    strokeArms(painter, centre, length, branchAt, branchLength);
    // The coloured pass is half a pixel shorter and ends with flat caps, so the black pass's
    // square caps still show past every tip.
    painter.setPen(QPen(QColor(large ? teal : cyan), large ? 2 : 1, Qt::SolidLine, Qt::FlatCap));
    strokeArms(painter, centre, length - 0.5, branchAt, branchLength - 0.5);
    if (large) {
        painter.setPen(QPen(QColor(cyan), 2, Qt::SolidLine, Qt::FlatCap));
        // A cyan core runs along the inner three quarters of each spoke, up to 60 percent of the
        // branch point.
        strokeArms(painter, centre, length * 0.75, branchAt * 0.6, 0);
    } else {
        // Teal tips keep the small flake in the large one's three colours.
        painter.setPen(QPen(QColor(teal), 1));
        for (int arm = 0; arm < 6; ++arm) {
            const qreal angle = qDegreesToRadians(arm * 60.0);
            // The tips sit one pixel inside the arm's end, which is 5.5 pixels from the centre at
            // size 16.
            painter.drawPoint(centre + QPointF(qSin(angle) * (length - 1), -qCos(angle) * (length - 1)));
        }
    }

    // A white hexagonal heart with a black rim.
    QPainterPath hexagon;
    // Corners start at 30 degrees with y pointing down, so one corner points straight down and
    // another straight up.
    const qreal radius = large ? 4.5 : 2.0;
    for (int corner = 0; corner < 6; ++corner) {
        const qreal angle = qDegreesToRadians(30.0 + corner * 60.0);
        const QPointF point = centre + QPointF(qCos(angle) * radius, qSin(angle) * radius);
        if (corner == 0)
            hexagon.moveTo(point);
        else
            hexagon.lineTo(point);
    }
    hexagon.closeSubpath();
    painter.setPen(QPen(QColor(black), 1));
    painter.setBrush(QColor(white));
    // Drawn last, so the heart covers the spot where the six spokes meet.
    painter.drawPath(hexagon);
    painter.end();
    return image;
}

QImage hand(int size)
{
    // The size only chooses a grid, so every result is exactly 32 or 16 pixels square.
    return size >= 32 ? fromRows(hand32.data(), 32) : fromRows(hand16.data(), 16);
}

} // namespace Icons
