/*
 * Paints the night landscape behind the doors into an RGB32 image of Layout::backgroundSize, back
 * to front. The layers are sky, Milky Way haze, stars, moon, far mountains, forested hills with
 * cottages, foreground snow and framing firs. Every random choice comes from one Rng made from a
 * fixed seed inside draw, so any added or removed draw shifts every later placement. Bright
 * details pass through clearOfDoors to keep the ground under the doors dark, and
 * brightestUnderDoor measures the result.
 */
#include "background.h"

#include "dayart.h"
#include "layout.h"
#include "rng.h"

#include <QPainter>
#include <QtMath>

using namespace DayArt;

namespace {

// Returns door index's square from Layout, grown by margin on every side: with margin 3, a door at
// (x, y) gives a square from (x − 3, y − 3) that is 6 px wider and taller.
QRectF doorRect(int index, int margin)
{
    const QPoint place = Layout::doorPlaces.at(index);
    return QRectF(place.x() - margin, place.y() - margin, Layout::doorSize + 2 * margin,
                  Layout::doorSize + 2 * margin);
}

// Bright things (stars, lit windows, the moon) keep away from the doors so
// the white digits on them stay readable.
bool clearOfDoors(const QRectF &area, int margin)
{
    // Returns false at the first door whose grown square touches area, so anything within margin
    // pixels of a door counts as blocked.
    for (int i = 0; i < Layout::doorCount; ++i) {
        if (doorRect(i, margin).intersects(area))
            return false;
    }
    return true;
}

qreal ridgeY(qreal x, qreal base, qreal amplitude, qreal phase, qreal wavelength)
{
    // The sine weights 0.6, 0.3 and 0.1 add up to 1, so the ridge never strays more than amplitude
    // from base: base 372 and amplitude 22 keep it between 350 and 394.
    const qreal t = x / wavelength + phase;
    return base + amplitude * (0.6 * qSin(t) + 0.3 * qSin(t * 2.3 + 1.7) + 0.1 * qSin(t * 5.1 + 0.4));
}

QPainterPath ridgeBand(qreal width, qreal bottom, qreal base, qreal amplitude, qreal phase,
                       qreal wavelength)
{
    QPainterPath path;
    path.moveTo(0, bottom);
    // Samples every 3 px up to width + 4, so the last sample lies at least 2 px past the right
    // edge and the fill leaves no gap there.
    for (qreal x = 0; x <= width + 4; x += 3)
        path.lineTo(x, ridgeY(x, base, amplitude, phase, wavelength));
    path.lineTo(width + 4, bottom);
    path.closeSubpath();
    return path;
}

void silhouetteFir(QPainter &p, QPointF base, qreal height, QColor colour, QColor snow)
{
    // The outline runs from the apex down the right side in five tiers, each a tip and then a
    // notch 3% of the height higher and further in. It then crosses a trunk 12% of the width wide
    // and climbs the left side in mirror order. For height 230, the bottom tier lies 18.4 above
    // base with a half-width of 48.3.
    const qreal width = height * 0.42;
    QPainterPath tree;
    tree.moveTo(base.x(), base.y() - height);
    const int tiers = 5;
    for (int k = 1; k <= tiers; ++k) {
        const qreal y = base.y() - height + height * k / tiers * 0.92;
        const qreal half = width * 0.5 * k / tiers;
        tree.lineTo(base.x() + half, y);
        tree.lineTo(base.x() + half * 0.45, y - height * 0.03);
    }
    tree.lineTo(base.x() + width * 0.06, base.y());
    tree.lineTo(base.x() - width * 0.06, base.y());
    for (int k = tiers; k >= 1; --k) {
        const qreal y = base.y() - height + height * k / tiers * 0.92;
        const qreal half = width * 0.5 * k / tiers;
        tree.lineTo(base.x() - half * 0.45, y - height * 0.03);
        tree.lineTo(base.x() - half, y);
    }
    tree.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(tree);
    // Moonlight catches the snow on the left-hand branch tips.
    p.setBrush(snow);
    for (int k = 1; k <= tiers; ++k) {
        const qreal y = base.y() - height + height * k / tiers * 0.92;
        const qreal half = width * 0.5 * k / tiers;
        p.drawEllipse(QRectF(base.x() - half, y - 2.0, half * 0.7, 2.2));
    }
}

void cottage(QPainter &p, QPointF base, qreal width, Rng &rng)
{
    // The walls are centred on base.x with base.y as their bottom and are 0.62 of width tall. The
    // roof overhangs by 3 px and peaks 0.7 of the wall height above them, with its right half
    // shaded darker.
    const qreal height = width * 0.62;
    const QRectF walls(base.x() - width / 2, base.y() - height, width, height);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 30, 48));
    p.drawRect(walls);
    QPainterPath roof;
    roof.moveTo(walls.left() - 3, walls.top() + 1);
    roof.lineTo(walls.center().x(), walls.top() - height * 0.7);
    roof.lineTo(walls.right() + 3, walls.top() + 1);
    roof.closeSubpath();
    p.setBrush(QColor(150, 165, 200));
    p.drawPath(roof);
    p.setBrush(QColor(112, 126, 164));
    QPainterPath shade;
    shade.moveTo(walls.center().x(), walls.top() - height * 0.7);
    shade.lineTo(walls.right() + 3, walls.top() + 1);
    shade.lineTo(walls.center().x() + 2, walls.top() + 1);
    shade.closeSubpath();
    p.drawPath(shade);
    // Chimney.
    p.setBrush(QColor(30, 26, 40));
    p.drawRect(QRectF(walls.right() - width * 0.28, walls.top() - height * 0.6, width * 0.1,
                      height * 0.35));
    // Cottages wider than 30 get two windows at 22% and 64% of the width, so a 32-wide cottage has
    // panes 7.04 and 20.48 px from its left wall.
    const int windows = width > 30 ? 2 : 1;
    for (int i = 0; i < windows; ++i) {
        const qreal x = windows == 1 ? walls.center().x() - 2.5
                                     : walls.left() + width * (0.22 + i * 0.42);
        const QRectF pane(x, walls.top() + height * 0.3, width > 30 ? 6 : 5, 6);
        // The random draw only happens for panes clear of the doors, so the number of draws a
        // cottage uses depends on where it stands; a clear pane still stays dark 15% of the time.
        if (!clearOfDoors(pane, 6) || rng.uniform() < 0.15)
            continue;
        glow(p, pane.center(), 9, QColor(255, 190, 90, 60));
        p.setBrush(QColor(255, 206, 110));
        p.drawRect(pane);
    }
}

} // namespace

namespace Background {

QImage draw()
{
    const QSize size = Layout::backgroundSize;
    const qreal width = size.width();
    const qreal height = size.height();
    QImage image(size, QImage::Format_RGB32);
    Rng rng(0xB4C6A0D5ULL);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    verticalGradient(p, QRectF(QPointF(0, 0), QSizeF(size)),
                     {{0, QColor(5, 9, 28)}, {0.35, QColor(12, 22, 56)}, {0.62, QColor(26, 42, 86)},
                      {1, QColor(22, 34, 70)}});

    // A faint band of the Milky Way across the upper sky.
    p.save();
    p.translate(width * 0.55, height * 0.2);
    p.rotate(-18);
    for (int i = 0; i < 3; ++i) {
        QRadialGradient band(QPointF(0, 0), width * 0.5);
        band.setColorAt(0, QColor(90, 110, 160, 22));
        band.setColorAt(1, QColor(90, 110, 160, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawEllipse(QPointF((i - 1) * 120.0, 0), width * 0.5, 40);
    }
    p.restore();

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 420; ++i) {
        // Multiplying by a factor between 0.4 and 1 pulls stars toward the top, so the upper sky
        // is denser than the lower.
        const QPointF at(rng.range(0, width), rng.range(0, height * 0.62) * rng.range(0.4, 1.0));
        const double kind = rng.uniform();
        // kind picks the size: above 0.95 gives radius 1.2, above 0.7 gives 0.8, and anything else
        // 0.55; only stars above 0.985 also glow.
        const qreal radius = kind > 0.95 ? 1.2 : (kind > 0.7 ? 0.8 : 0.55);
        // A skipped star has already used its three draws, while the alpha draw below runs only
        // for stars that are kept.
        if (!clearOfDoors(QRectF(at.x() - 3, at.y() - 3, 6, 6), 3))
            continue;
        const int alpha = int(rng.range(90, kind > 0.95 ? 255 : 200));
        if (kind > 0.985)
            glow(p, at, 6, QColor(190, 210, 255, 70));
        p.setBrush(QColor(235, 240, 255, alpha));
        p.drawEllipse(at, radius, radius);
    }

    // The moon sits in a gap between doors.
    const QPointF moonCentre(688, 118);
    const qreal moonRadius = 21;
    glow(p, moonCentre, 110, QColor(120, 150, 210, 40));
    glow(p, moonCentre, 40, QColor(200, 215, 255, 70));
    QRadialGradient face(moonCentre + QPointF(-6, -6), moonRadius * 1.4);
    face.setColorAt(0, QColor(255, 252, 236));
    face.setColorAt(1, QColor(214, 218, 206));
    p.setBrush(face);
    p.drawEllipse(moonCentre, moonRadius, moonRadius);
    p.setBrush(QColor(190, 194, 186, 110));
    p.drawEllipse(moonCentre + QPointF(5, 3), 5, 4);
    p.drawEllipse(moonCentre + QPointF(-7, 8), 3.5, 3);
    p.drawEllipse(moonCentre + QPointF(-3, -9), 2.5, 2);

    // Far mountains, dim blue, with moonlit snow on their crests.
    {
        const QPainterPath far = ridgeBand(width, height, 300, 34, 0.8, 95);
        QLinearGradient shade(0, 260, 0, 400);
        shade.setColorAt(0, QColor(44, 60, 104));
        shade.setColorAt(1, QColor(26, 38, 76));
        p.setBrush(shade);
        p.drawPath(far);
    }
    // Middle hills, darker, with a fringe of forest.
    {
        const QPainterPath mid = ridgeBand(width, height, 372, 22, 2.4, 120);
        QLinearGradient shade(0, 340, 0, 470);
        shade.setColorAt(0, QColor(40, 56, 98));
        shade.setColorAt(1, QColor(24, 34, 68));
        p.setBrush(shade);
        p.drawPath(mid);
        // Firs stand 7 to 15 px apart from just left of the image to just right of it, so the
        // hill's edges are never bare.
        for (qreal x = -10; x < width + 10; x += rng.range(7, 15)) {
            // Trees and cottages use the middle band's base, amplitude, phase and wavelength so
            // they stand on its crest; changing the band means changing these calls too.
            const qreal y = ridgeY(x, 372, 22, 2.4, 120) + rng.range(1, 5);
            silhouetteFir(p, QPointF(x, y), rng.range(16, 34), QColor(12, 20, 42),
                          QColor(80, 96, 140, 160));
        }
    }
    // A hamlet on the hill: a few cottages with warm windows.
    const qreal cottageX[] = {60, 205, 318, 452, 560, 692, 770};
    for (qreal x : cottageX) {
        // The cottage sits 10 px below the ridge line, so its wall bottoms lie inside the hill's
        // fill.
        const qreal y = ridgeY(x, 372, 22, 2.4, 120) + 10;
        cottage(p, QPointF(x, y), rng.range(24, 34), rng);
    }
    // Foreground snow: a deep blue in the night, with soft drifts.
    {
        const QPainterPath near = ridgeBand(width, height, 462, 14, 0.3, 160);
        QLinearGradient shade(0, 440, 0, height);
        shade.setColorAt(0, QColor(58, 74, 122));
        shade.setColorAt(0.4, QColor(40, 54, 98));
        shade.setColorAt(1, QColor(28, 38, 76));
        p.setBrush(shade);
        p.drawPath(near);
        for (int i = 0; i < 6; ++i) {
            const QPointF at(rng.range(0, width), rng.range(490, 550));
            QRadialGradient drift(at, 90);
            drift.setColorAt(0, QColor(80, 98, 150, 40));
            drift.setColorAt(1, QColor(80, 98, 150, 0));
            p.setBrush(drift);
            p.drawEllipse(at, 140, 26);
        }
        for (int i = 0; i < 160; ++i) {
            // Sparkles spread from 470 down to the bottom edge; as with stars, those near a door
            // are dropped after their position draws and before the alpha draw.
            const QPointF at(rng.range(0, width), rng.range(470, height));
            if (!clearOfDoors(QRectF(at.x() - 2, at.y() - 2, 4, 4), 3))
                continue;
            p.setBrush(QColor(200, 215, 255, int(rng.range(40, 140))));
            p.drawEllipse(at, 0.7, 0.7);
        }
    }
    // Big dark firs at both edges frame the scene.
    silhouetteFir(p, QPointF(-6, 520), 230, QColor(8, 14, 30), QColor(70, 86, 128, 170));
    silhouetteFir(p, QPointF(60, 548), 120, QColor(10, 16, 34), QColor(70, 86, 128, 170));
    silhouetteFir(p, QPointF(790, 530), 210, QColor(8, 14, 30), QColor(70, 86, 128, 170));
    silhouetteFir(p, QPointF(742, 552), 110, QColor(10, 16, 34), QColor(70, 86, 128, 170));
    // Ends painting before the image is returned, so every stroke is in it.
    p.end();
    return image;
}

// Scans only the door's own square, with no margin, and keeps the largest qGray value; index must
// be a valid door, and the image must cover that square.
int brightestUnderDoor(const QImage &background, int index)
{
    const QPoint place = Layout::doorPlaces.at(index);
    int brightest = 0;
    for (int y = place.y(); y < place.y() + Layout::doorSize; ++y) {
        for (int x = place.x(); x < place.x() + Layout::doorSize; ++x)
            brightest = qMax(brightest, qGray(background.pixel(x, y)));
    }
    return brightest;
}

} // namespace Background
