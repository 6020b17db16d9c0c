/*
 * Paints one picture per calendar day with QPainter, building each scene from the shared DayArt
 * helpers plus shapes drawn here. Each paint function fills the whole QSizeF with a background
 * first and layers foreground items over it, so drawing order decides what covers what. The motifs
 * table pairs each day index with its word and paint function. DayPictures::draw picks the entry,
 * seeds an Rng from the index, runs the paint function, then adds a vignette, grain and the title.
 * All random placement comes from that one Rng in call order, so adding, removing or reordering
 * any rng call shifts every later random value in that picture, including the grain.
 */
#include "daypictures.h"

#include "dayart.h"
#include "layout.h"
#include "rng.h"

#include <QPainter>
#include <QtMath>

#include <array>

using namespace DayArt;

namespace {

using Paint = void (*)(QPainter &, QSizeF, Rng &);

// What matters in a picture stays above this line; taller pictures are cut
// off below it in the window.
qreal visibleHeight(QSizeF size)
{
    // Scenes place their subjects as fractions of this value rather than of the full height. A
    // tall picture therefore keeps its subject in the upper part and only background fills the
    // rest, while a short picture uses its whole height.
    return qMin<qreal>(size.height(), Layout::dayVisibleHeight);
}

// Sky gradient from near-black at the top to a lighter blue at the horizon, with stars above it.
// horizon is in pixels from the top and is also used as a gradient stop, so it is divided by the
// full height: height 400 and horizon 288 put that stop at 0.72.
void nightSky(QPainter &p, QSizeF size, Rng &rng, qreal horizon)
{
    verticalGradient(p, QRectF(QPointF(0, 0), size),
                     {{0, QColor(8, 14, 40)}, {0.45, QColor(22, 38, 84)},
                      {horizon / size.height(), QColor(58, 84, 140)}, {1, QColor(40, 60, 110)}});
    // Stars fill only the top 80 % of the sky, and their number grows with the sky area: width 400
    // and horizon 288 give int(400 * 288 / 900) = 128 stars.
    stars(p, QRectF(0, 0, size.width(), horizon * 0.8), rng, int(size.width() * horizon / 900), 230);
}

// Indoor backdrop: the given wall colour in the middle, darker towards top and bottom, where
// darker(170) and darker(200) divide its brightness by 1.7 and 2.
void warmRoom(QPainter &p, QSizeF size, QColor wall)
{
    verticalGradient(p, QRectF(QPointF(0, 0), size),
                     {{0, wall.darker(170)}, {0.5, wall}, {1, wall.darker(200)}});
}

void moon(QPainter &p, QPointF centre, qreal radius)
{
    // A wide, faint halo reaching four radii out goes down first so the disc covers its centre.
    glow(p, centre, radius * 4, QColor(200, 220, 255, 60));
    // save and restore keep the caller's pen and brush, which the moon changes.
    p.save();
    p.setPen(Qt::NoPen);
    // The gradient centre is shifted up and left by 0.3 radius, so the brightest part of the disc
    // is its upper left.
    QRadialGradient face(centre + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.3);
    face.setColorAt(0, QColor(255, 252, 235));
    face.setColorAt(1, QColor(225, 225, 205));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    // Two translucent ellipses over the face mark darker patches; their positions and sizes scale
    // with the radius.
    p.setBrush(QColor(200, 200, 185, 90));
    p.drawEllipse(centre + QPointF(radius * 0.3, radius * 0.1), radius * 0.22, radius * 0.18);
    p.drawEllipse(centre + QPointF(-radius * 0.25, radius * 0.4), radius * 0.15, radius * 0.12);
    p.restore();
}

void paintFirForest(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    // The horizon sits at 72 % of the visible height; both the sky gradient and the star band
    // depend on it.
    nightSky(p, size, rng, h * 0.72);
    moon(p, QPointF(size.width() * 0.78, h * 0.16), 22);
    p.setBrush(QColor(30, 46, 88));
    p.setPen(Qt::NoPen);
    // A far ridge in dark blue, drawn before the trees so they stand in front of it.
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), h * 0.66, 18, 1.0, 70));
    // Nine smaller trees with random x, base height and size. They are drawn before the snow
    // ground so its top edge hides their feet.
    for (int i = 0; i < 9; ++i)
        firTree(p, QPointF(rng.range(0, size.width()), h * 0.7 + rng.range(-8, 8)),
                rng.range(60, 110), rng.range(35, 60), QColor(20, 48, 50), QColor(190, 205, 230), rng);
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.8, 14, 2.0, QColor(214, 226, 245),
               QColor(120, 140, 190));
    // The large central tree is drawn after the ground so it stands in front of it, with its base
    // at 90 % of the visible height.
    firTree(p, QPointF(size.width() * 0.5, h * 0.9), h * 0.62, size.width() * 0.55,
            QColor(24, 80, 60), QColor(235, 242, 255), rng);
    // Falling snow comes last in most scenes so the flakes lie over everything else.
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 140, 1.0, 3.2, 200);
}

void paintStar(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    nightSky(p, size, rng, h * 0.75);
    const QPointF centre(size.width() * 0.5, h * 0.3);
    // A warm glow over half the width, behind both the star and its rays.
    glow(p, centre, size.width() * 0.55, QColor(255, 230, 160, 90));
    p.save();
    p.setPen(Qt::NoPen);
    // Sixteen rays at 22.5° steps (360 / 16). Each is drawn in a frame translated to the centre
    // and rotated, so the same upward triangle serves for every direction.
    for (int ray = 0; ray < 16; ++ray) {
        p.save();
        p.translate(centre);
        p.rotate(ray * 22.5);
        // Even rays are long and odd rays short: width 400 gives 168 and 88 pixels.
        const qreal length = ray % 2 == 0 ? size.width() * 0.42 : size.width() * 0.22;
        // The beam gradient runs from the centre out along the ray, fading to full transparency at
        // its tip.
        QLinearGradient beam(0, 0, 0, -length);
        beam.setColorAt(0, QColor(255, 240, 190, 160));
        beam.setColorAt(1, QColor(255, 240, 190, 0));
        p.setBrush(beam);
        QPainterPath path;
        // A thin triangle 6 pixels wide at the centre, narrowing to a point at -length on the
        // rotated y axis.
        path.moveTo(-3, 0);
        path.lineTo(0, -length);
        path.lineTo(3, 0);
        p.drawPath(path);
        // Restoring after each ray drops its rotation, so the rotations do not add up across rays.
        p.restore();
    }
    QRadialGradient gold(centre, 50);
    gold.setColorAt(0, QColor(255, 255, 230));
    gold.setColorAt(0.5, QColor(255, 220, 110));
    gold.setColorAt(1, QColor(220, 150, 40));
    p.setBrush(gold);
    // An eight-pointed star with outer radius 52 and inner radius 20. It is filled by a radial
    // gradient of radius 50 that darkens towards its points.
    p.drawPath(starPath(centre, 52, 20, 8));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 54, 100));
    // Ridge and houses come after the star so the village sits in front of the glow.
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), h * 0.72, 16, 0.3, 60));
    // Five small houses, 0.18 of the width apart, starting at 0.1 of the width. Odd ones sit 6
    // pixels lower to break up the row.
    for (int i = 0; i < 5; ++i)
        house(p, QRectF(size.width() * (0.1 + i * 0.18), h * 0.74 + (i % 2) * 6, 26, 18),
              QColor(60, 48, 60), QColor(40, 30, 40), true);
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.84, 10, 1.2, QColor(205, 218, 240),
               QColor(110, 130, 180));
}

void paintCandles(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    warmRoom(p, size, QColor(90, 30, 28));
    // Table top at 78 % of the visible height. Everything below it is the table gradient, and all
    // candles stand on this line.
    const qreal table = h * 0.78;
    verticalGradient(p, QRectF(0, table, size.width(), size.height() - table),
                     {{0, QColor(70, 40, 26)}, {1, QColor(30, 16, 10)}});
    // Candle heights as fractions of the visible height; the middle candle is the tallest.
    const qreal heights[] = {0.42, 0.55, 0.34};
    const QColor colours[] = {QColor(200, 30, 40), QColor(245, 240, 225), QColor(200, 30, 40)};
    for (int i = 0; i < 3; ++i) {
        // Each candle is 13 % of the width, centred at a quarter, a half and three quarters of the
        // width. Width 400 gives 52-pixel candles, with the middle one starting at x 174.
        const qreal w = size.width() * 0.13;
        const qreal x = size.width() * (0.25 + i * 0.25) - w / 2;
        // The body runs from top down to the table line, so its height is exactly h * heights[i].
        const qreal top = table - h * heights[i];
        candle(p, QRectF(x, top, w, table - top), colours[i], true);
    }
    // Pine sprigs along the table edge.
    for (int i = 0; i < 40; ++i) {
        // Forty short strokes scattered about the table edge, from 6 pixels above it to 14 below.
        // Each stroke gets its own green and a random direction.
        const QPointF at(rng.range(0, size.width()), table + rng.range(-6, 14));
        p.setPen(QPen(QColor(30, 90 + rng.below(40), 50), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(rng.range(-22, 22), rng.range(-10, 6)));
    }
    // Six baubles along the table edge, alternating red and gold by index. The 20-pixel margin
    // keeps the 9-pixel baubles inside the width.
    for (int i = 0; i < 6; ++i)
        bauble(p, QPointF(rng.range(20, size.width() - 20), table + rng.range(0, 12)), 9,
               i % 2 ? QColor(200, 160, 50) : QColor(180, 20, 30));
}

void paintSnowman(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size),
                     {{0, QColor(30, 40, 90)}, {0.6, QColor(120, 110, 170)}, {1, QColor(230, 170, 160)}});
    // Stars only in the top 30 % of the visible height, above the dusk colours.
    stars(p, QRectF(0, 0, size.width(), h * 0.3), rng, 40, 200);
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.74, 12, 0.5, QColor(235, 240, 252),
               QColor(150, 165, 210));
    const qreal cx = size.width() * 0.5;
    // Ball radii for base, middle and head, all tied to the width.
    const qreal radii[] = {size.width() * 0.25, size.width() * 0.19, size.width() * 0.14};
    qreal y = h * 0.9;
    QPointF head;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        // Each step raises the centre. The base rises by its own radius, so its bottom touches 0.9
        // h. The upper balls rise by 1.7 times their own radius, so each overlaps the one below.
        // With width 400 and h 600, radii 100, 76 and 56 give centres at 440, 310.8 and 215.6.
        y -= radii[i] * (i == 0 ? 1.0 : 1.7);
        const QPointF c(cx, y);
        // The gradient is shifted up and left, so each ball is lit from that side.
        QRadialGradient snow(c + QPointF(-radii[i] * 0.4, -radii[i] * 0.4), radii[i] * 1.6);
        snow.setColorAt(0, QColor(255, 255, 255));
        snow.setColorAt(1, QColor(170, 185, 220));
        p.setBrush(snow);
        p.drawEllipse(c, radii[i], radii[i]);
        // After the loop, head holds the centre of the last ball; the face, hat and scarf are
        // placed against it.
        head = c;
        // Three coal buttons go on the middle ball only, at -0.4, 0 and +0.4 of its radius.
        if (i == 1) {
            for (int b = -1; b <= 1; ++b) {
                p.setBrush(QColor(30, 30, 35));
                p.drawEllipse(c + QPointF(0, b * radii[i] * 0.4), 4, 4);
            }
        }
    }
    // From here on r is the head radius, and the face and hat are measured in it.
    const qreal r = radii[2];
    p.setBrush(QColor(25, 25, 30));
    p.drawEllipse(head + QPointF(-r * 0.35, -r * 0.15), 4, 4);
    p.drawEllipse(head + QPointF(r * 0.35, -r * 0.15), 4, 4);
    QPainterPath nose;
    // The carrot is a triangle pointing right, reaching 0.9 r out from the head centre.
    nose.moveTo(head + QPointF(0, -r * 0.02));
    nose.lineTo(head + QPointF(r * 0.9, r * 0.12));
    nose.lineTo(head + QPointF(0, r * 0.2));
    p.setBrush(QColor(240, 120, 30));
    p.drawPath(nose);
    // Five mouth dots spread from -0.4 r to +0.4 r. The y term lifts each dot 2 pixels per step
    // away from the middle, so the outer dots sit 4 pixels higher than the centre one and the row
    // curves up at both ends.
    for (int k = 0; k < 5; ++k)
        p.drawEllipse(head + QPointF(-r * 0.4 + k * r * 0.2, r * 0.5 + qAbs(k - 2) * -2.0), 2, 2);
    p.setBrush(QColor(25, 25, 30));
    // Hat brim across the top of the head, then the crown above it, then a red band at the crown's
    // foot.
    p.drawRect(QRectF(head.x() - r * 0.75, head.y() - r * 0.85, r * 1.5, r * 0.12));
    p.drawRect(QRectF(head.x() - r * 0.5, head.y() - r * 1.75, r * 1.0, r * 0.95));
    p.setBrush(QColor(190, 30, 40));
    p.drawRect(QRectF(head.x() - r * 0.5, head.y() - r * 1.0, r * 1.0, r * 0.15));
    p.setBrush(QColor(200, 40, 50));
    // Scarf: a band under the head and a hanging end on the right.
    p.drawRoundedRect(QRectF(head.x() - r * 0.95, head.y() + r * 0.8, r * 1.9, r * 0.35), 6, 6);
    p.drawRoundedRect(QRectF(head.x() + r * 0.35, head.y() + r * 0.9, r * 0.35, r * 1.3), 5, 5);
    p.setPen(QPen(QColor(80, 50, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // The arms start at the sides of the middle ball, 0.6 of its radius below the point where head
    // and middle ball meet. They reach outward and upward as brown lines.
    const QPointF body(cx, head.y() + r + radii[1] * 0.6);
    p.drawLine(body + QPointF(-radii[1] * 0.9, 0), body + QPointF(-radii[1] * 1.8, -radii[1] * 0.8));
    p.drawLine(body + QPointF(radii[1] * 0.9, 0), body + QPointF(radii[1] * 1.8, -radii[1] * 0.9));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 90, 1.0, 3.0, 210);
}

void paintSleigh(QPainter &p, QSizeF size, Rng &rng)
{
    // This scene measures from the full height rather than from visibleHeight.
    nightSky(p, size, rng, size.height() * 0.65);
    moon(p, QPointF(size.width() * 0.82, size.height() * 0.2), 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 52, 98));
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), size.height() * 0.6, 20, 2.0, 90));
    // Seven trees at random x, all on a common base line just below the ridge.
    for (int i = 0; i < 7; ++i)
        firTree(p, QPointF(rng.range(0, size.width()), size.height() * 0.66), rng.range(40, 80),
                rng.range(24, 40), QColor(18, 44, 48), QColor(190, 205, 230), rng);
    snowGround(p, QRectF(QPointF(0, 0), size), size.height() * 0.72, 8, 0.4,
               QColor(220, 230, 248), QColor(130, 150, 200));
    // The sleigh body rectangle; the gifts, body outline, trim and runner are all placed from its
    // edges.
    const QRectF body(size.width() * 0.3, size.height() * 0.55, size.width() * 0.4, size.height() * 0.18);
    // Three gifts 50 pixels apart, standing 40 pixels above the body's top; the middle one is
    // green and the others red. They are drawn before the body so its front covers their lower
    // part.
    for (int i = 0; i < 3; ++i)
        giftBox(p, QRectF(body.left() + 20 + i * 50, body.top() - 40 + (i % 2) * 8, 40, 44),
                i == 1 ? QColor(40, 110, 70) : QColor(190, 30, 40), QColor(240, 200, 80));
    QPainterPath sleigh;
    sleigh.moveTo(body.left(), body.top());
    sleigh.lineTo(body.right() - 30, body.top());
    // The front curls up and forward past the right edge before falling back to the bottom corner.
    sleigh.cubicTo(body.right() + 10, body.top() - 30, body.right() + 20, body.top() + 10,
                   body.right(), body.bottom());
    // The bottom ends 10 pixels in from the left, so the back slopes slightly.
    sleigh.lineTo(body.left() + 10, body.bottom());
    sleigh.closeSubpath();
    QLinearGradient red(body.topLeft(), body.bottomLeft());
    red.setColorAt(0, QColor(220, 40, 45));
    red.setColorAt(1, QColor(130, 15, 20));
    p.setBrush(red);
    p.drawPath(sleigh);
    p.setPen(QPen(QColor(230, 190, 80), 3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(body.left() + 10, body.top() + 12, body.right() - 10, body.top() + 12);
    QPainterPath runner;
    // The runner lies 18 pixels below the body and curls up at the front, ending above the body's
    // bottom edge.
    runner.moveTo(body.left() - 10, body.bottom() + 18);
    runner.lineTo(body.right() + 10, body.bottom() + 18);
    runner.cubicTo(body.right() + 40, body.bottom() + 18, body.right() + 40, body.bottom() - 10,
                   body.right() + 25, body.bottom() - 12);
    p.setPen(QPen(QColor(60, 40, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(runner);
    // Two struts join the body to the runner.
    p.drawLine(QPointF(body.left() + 20, body.bottom()), QPointF(body.left() + 20, body.bottom() + 18));
    p.drawLine(QPointF(body.right() - 25, body.bottom()), QPointF(body.right() - 25, body.bottom() + 18));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 90, 0.8, 2.6, 200);
}

void paintHeart(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(20, 60, 40)}, {1, QColor(8, 30, 20)}});
    const QPointF centre(size.width() * 0.5, h * 0.55);
    // s sets the heart's size: the woven square is 1.4 s across.
    const qreal s = size.width() * 0.36;
    // Two overlapping lobes, woven in a chequer of red and white strips.
    QPainterPath heart;
    heart.moveTo(centre + QPointF(0, s * 1.05));
    heart.lineTo(centre + QPointF(-s * 0.95, 0));
    heart.arcTo(QRectF(centre.x() - s * 1.45, centre.y() - s * 1.05, s * 1.0, s * 1.0) .translated(s*0.0, 0), 225, -180);
    heart.lineTo(centre);
    heart.lineTo(centre + QPointF(s * 0.95 - s * 0.45, -s * 0.5));
    heart.arcTo(QRectF(centre.x() + s * 0.45, centre.y() - s * 1.05, s * 1.0, s * 1.0), 135, -180);
    heart.closeSubpath();
    // The woven part is drawn in a frame turned 45° about the centre, so the square stands on one
    // corner and that corner becomes the heart's point.
    p.save();
    p.translate(centre);
    p.rotate(45);
    p.translate(-centre);
    // Five cells of 0.28 s span exactly the 1.4 s square.
    const qreal cell = s * 0.28;
    const QRectF square(centre.x() - s * 0.7, centre.y() - s * 0.7, s * 1.4, s * 1.4);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            // Cells whose row and column add up to an odd number are white, the others red, which
            // gives the chequer.
            p.setBrush((row + col) % 2 ? QColor(240, 236, 228) : QColor(200, 25, 35));
            p.drawRect(QRectF(square.left() + col * cell, square.top() + row * cell, cell, cell));
        }
    p.setBrush(QColor(240, 236, 228));
    // Two half discs of diameter 1.4 s finish the lobes: a white one on the square's top edge (0°
    // to 180°) and a red one on its left edge (90° to 270°). Qt counts these angles in sixteenths
    // of a degree. After the 45° turn, both discs sit on top of the square.
    p.drawPie(QRectF(square.left(), square.top() - s * 0.7, s * 1.4, s * 1.4), 0, 180 * 16);
    p.setBrush(QColor(200, 25, 35));
    p.drawPie(QRectF(square.left() - s * 0.7, square.top(), s * 1.4, s * 1.4), 90 * 16, 180 * 16);
    p.restore();
    // Back in the unrotated frame, a gold handle: an arch above the heart and two lines running
    // down towards its top.
    p.setPen(QPen(QColor(220, 200, 150), 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - 30, h * 0.1, 60, 80), 0, 180 * 16);
    p.drawLine(QPointF(centre.x() - 30, h * 0.1 + 40), QPointF(centre.x() - 30, centre.y() - s * 0.9));
    p.drawLine(QPointF(centre.x() + 30, h * 0.1 + 40), QPointF(centre.x() + 30, centre.y() - s * 0.9));
    (void)heart;
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 60, 1.0, 2.5, 120);
}

void paintGifts(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    warmRoom(p, size, QColor(40, 70, 60));
    // Floor line at 85 % of the visible height, with the floorboard gradient below it.
    const qreal floor = h * 0.85;
    verticalGradient(p, QRectF(0, floor, size.width(), size.height() - floor),
                     {{0, QColor(90, 55, 35)}, {1, QColor(40, 22, 14)}});
    const QColor colours[] = {QColor(190, 30, 40), QColor(30, 90, 160), QColor(230, 190, 60),
                              QColor(240, 240, 235), QColor(40, 120, 70)};
    const QColor ribbons[] = {QColor(240, 200, 80), QColor(230, 230, 240), QColor(190, 30, 40),
                              QColor(200, 30, 40), QColor(240, 220, 120)};
    // Box sizes are fixed pixels, positioned upward from the floor. The first three stand on the
    // floor. The fifth has its bottom at floor - 190, exactly the top of the second, so it rests
    // on it. Later entries are drawn over earlier ones.
    const QRectF boxes[] = {
        {size.width() * 0.08, floor - 150, 150, 150}, {size.width() * 0.5, floor - 190, 160, 190},
        {size.width() * 0.3, floor - 110, 120, 110},  {size.width() * 0.28, floor - 250, 100, 90},
        {size.width() * 0.62, floor - 280, 80, 90}};
    for (int i = 0; i < 5; ++i)
        giftBox(p, boxes[i], colours[i], ribbons[i]);
    // Only 30 faint flakes, since the scene is indoors.
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 30, 1.0, 3.0, 90);
}

void paintNisse(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    warmRoom(p, size, QColor(40, 60, 100));
    // Snow goes first here, behind the figure, and the figure itself has no random parts.
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 60, 1.0, 3.0, 120);
    const QPointF face(size.width() * 0.5, h * 0.5);
    // r, a fifth of the width, sizes every part of the figure.
    const qreal r = size.width() * 0.2;
    p.setPen(Qt::NoPen);
    // Beard, face, hat.
    QPainterPath beard;
    // The beard runs from the left cheek down to a point 2.4 r below the face centre and back up
    // to the right cheek, mirrored in x. It is drawn before the face so the face covers its top.
    beard.moveTo(face + QPointF(-r * 1.2, -r * 0.1));
    beard.cubicTo(face + QPointF(-r * 1.3, r * 1.6), face + QPointF(-r * 0.2, r * 2.3), face + QPointF(0, r * 2.4));
    beard.cubicTo(face + QPointF(r * 0.2, r * 2.3), face + QPointF(r * 1.3, r * 1.6), face + QPointF(r * 1.2, -r * 0.1));
    beard.closeSubpath();
    p.setBrush(QColor(240, 240, 245));
    p.drawPath(beard);
    p.setBrush(QColor(245, 205, 175));
    p.drawEllipse(face, r * 0.95, r * 0.8);
    p.setBrush(QColor(225, 130, 120));
    // A rounded nose just below the face centre, then two eyes above it.
    p.drawEllipse(face + QPointF(0, r * 0.15), r * 0.25, r * 0.22);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(face + QPointF(-r * 0.38, -r * 0.15), r * 0.08, r * 0.1);
    p.drawEllipse(face + QPointF(r * 0.38, -r * 0.15), r * 0.08, r * 0.1);
    p.setBrush(QColor(250, 250, 250));
    // Two white moustache halves over the lower face.
    p.drawEllipse(face + QPointF(-r * 0.35, r * 0.5), r * 0.45, r * 0.22);
    p.drawEllipse(face + QPointF(r * 0.35, r * 0.5), r * 0.45, r * 0.22);
    QPainterPath hat;
    // The hat runs from the left of the brow over the head to a tip at (1.6 r, -1.2 r), then back
    // to the right brow.
    hat.moveTo(face + QPointF(-r * 1.15, -r * 0.45));
    hat.cubicTo(face + QPointF(-r * 0.9, -r * 2.2), face + QPointF(r * 0.6, -r * 2.6), face + QPointF(r * 1.6, -r * 1.2));
    hat.cubicTo(face + QPointF(r * 1.4, -r * 1.5), face + QPointF(r * 1.2, -r * 1.0), face + QPointF(r * 1.15, -r * 0.45));
    hat.closeSubpath();
    QLinearGradient red(face + QPointF(-r, -r * 2), face + QPointF(r, 0));
    red.setColorAt(0, QColor(230, 40, 45));
    red.setColorAt(1, QColor(150, 15, 20));
    p.setBrush(red);
    p.drawPath(hat);
    p.setBrush(QColor(245, 245, 245));
    // The pompom sits on the hat's tip point, and the white brim band across the brow covers the
    // hat's lower edge.
    p.drawEllipse(face + QPointF(r * 1.6, -r * 1.2), r * 0.25, r * 0.25);
    p.drawRoundedRect(QRectF(face.x() - r * 1.25, face.y() - r * 0.7, r * 2.5, r * 0.4), r * 0.2, r * 0.2);
}

void paintMittens(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    const qreal w = size.width();
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(60, 80, 130)}, {1, QColor(22, 32, 60)}});
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 110, 1.0, 3.5, 170);
    // A line across the top, the mittens pegged to it.
    QPainterPath line;
    // The line starts and ends 5 pixels outside the picture, so neither end shows; the control
    // point makes it sag towards the middle.
    line.moveTo(-5, h * 0.14);
    line.quadTo(w * 0.5, h * 0.26, w + 5, h * 0.14);
    p.setPen(QPen(QColor(230, 220, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    // Two mittens: side 0 is red on the left, side 1 green on the right.
    for (int side : {0, 1}) {
        // Pegs at 28 % and 72 % along the line, symmetric about its middle.
        const QPointF peg = line.pointAtPercent(side ? 0.72 : 0.28);
        const qreal mw = w * 0.32;
        const QColor wool = side ? QColor(36, 110, 70) : QColor(190, 30, 40);
        // The cuff hangs 4 pixels below the peg. The palm starts 6 pixels above the cuff's bottom,
        // so the two overlap.
        const QRectF cuff(peg.x() - mw * 0.42, peg.y() + 4, mw * 0.84, h * 0.1);
        const QRectF palm(peg.x() - mw / 2, cuff.bottom() - 6, mw, h * 0.36);
        p.save();
        // Each mitten is tilted 5° about its own peg, the two in opposite directions.
        p.translate(peg);
        p.rotate(side ? 5 : -5);
        p.translate(-peg);
        p.setPen(Qt::NoPen);
        QPainterPath mitten;
        // The outline is made of three rounded rectangles: the full palm with large corners, its
        // upper half with small corners to square off the top, and a thumb. WindingFill plus
        // simplified() merges the overlapping pieces into one outline, so the gradient fills them
        // as a single shape.
        mitten.addRoundedRect(QRectF(palm.left(), palm.top(), palm.width(), palm.height()), mw * 0.48, mw * 0.48);
        mitten.addRoundedRect(QRectF(palm.left(), palm.top(), palm.width(), palm.height() * 0.5), 4, 4);
        // The thumb is on the inner side of each mitten: on the right for side 0, on the left for
        // side 1.
        const qreal thumbX = side ? palm.left() - mw * 0.2 : palm.right() - mw * 0.22;
        mitten.addRoundedRect(QRectF(thumbX, palm.top() + palm.height() * 0.32, mw * 0.42, palm.height() * 0.34), mw * 0.2, mw * 0.2);
        mitten.setFillRule(Qt::WindingFill);
        QLinearGradient shade(palm.topLeft(), palm.topRight());
        shade.setColorAt(0, wool.lighter(120));
        shade.setColorAt(1, wool.darker(140));
        p.setBrush(shade);
        p.drawPath(mitten.simplified());
        // Knitted stars and a band of snow-white stitches.
        p.setBrush(QColor(245, 240, 230));
        // A 3 × 3 grid of eight-pointed stars, each turned 22.5°.
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 3; ++k)
                p.drawPath(starPath(QPointF(palm.left() + mw * (0.22 + k * 0.28), palm.top() + palm.height() * (0.22 + row * 0.24)), 9, 3.5, 8, 22.5));
        // Nine dots across the top tenth of the palm.
        for (int k = 0; k < 9; ++k)
            p.drawEllipse(QPointF(palm.left() + mw * (0.1 + k * 0.1), palm.top() + palm.height() * 0.1), 2.5, 2.5);
        // Ribbed cuff.
        p.setBrush(QColor(240, 236, 226));
        p.drawRoundedRect(cuff, 5, 5);
        p.setPen(QPen(QColor(200, 194, 180), 2));
        // Ribs every 7 pixels, stopping 3 pixels short of the cuff's right edge and 4 pixels from
        // its top and bottom.
        for (qreal x = cuff.left() + 6; x < cuff.right() - 3; x += 7)
            p.drawLine(QPointF(x, cuff.top() + 4), QPointF(x, cuff.bottom() - 4));
        // Wooden peg.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 125, 80));
        // The peg is drawn last so it lies over the cuff and the line.
        p.drawRoundedRect(QRectF(peg.x() - 5, peg.y() - 16, 10, 34), 3, 3);
        p.restore();
    }
}

void paintRobin(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal w = size.width();
    // This scene uses the full height, not visibleHeight.
    const qreal h = size.height();
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(150, 172, 205)}, {1, QColor(222, 230, 242)}});
    for (int i = 0; i < 5; ++i)
        firTree(p, QPointF(rng.range(0, w), h * 0.95), rng.range(120, 200), rng.range(60, 90),
                QColor(120, 150, 160), QColor(230, 236, 246), rng);
    // A translucent pale wash over the trees pushes them back like mist. Everything drawn after it
    // appears at full strength.
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(220, 228, 240, 120));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 120, 1.0, 3.5, 230);
    // A snowy branch with holly berries.
    QPainterPath branch;
    branch.moveTo(-10, h * 0.78);
    // The branch starts and ends 10 pixels outside the picture and rises to the right.
    branch.cubicTo(w * 0.3, h * 0.7, w * 0.6, h * 0.74, w + 10, h * 0.6);
    p.setPen(QPen(QColor(74, 52, 38), 13, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(branch);
    p.setPen(QPen(QColor(74, 52, 38), 6, Qt::SolidLine, Qt::RoundCap));
    // A short side twig starting 78 % along the branch.
    p.drawLine(branch.pointAtPercent(0.78), branch.pointAtPercent(0.78) + QPointF(40, -50));
    p.setPen(QPen(QColor(248, 250, 255), 6, Qt::SolidLine, Qt::RoundCap));
    // The snow is the same curve, thinner and 6 pixels higher, so a brown underside shows beneath
    // it.
    p.drawPath(branch.translated(0, -6));
    p.setPen(Qt::NoPen);
    // Seven berries close together, from 10 % to 25 % along the branch, hanging 12 to 20 pixels
    // below it.
    for (int k = 0; k < 7; ++k)
        bauble(p, branch.pointAtPercent(0.1 + k * 0.025) + QPointF(rng.range(-4, 4), 12 + rng.range(0, 8)), 6, QColor(200, 25, 30));

    // The bird sits 58 pixels above the branch's midpoint, and r, 15 % of the height, sizes every
    // part of it.
    const QPointF bird = branch.pointAtPercent(0.5) + QPointF(0, -58);
    const qreal r = h * 0.15;
    // The legs go first so the body covers their tops.
    p.setPen(QPen(QColor(90, 60, 40), 3));
    p.drawLine(bird + QPointF(-8, r * 0.7), bird + QPointF(-10, r * 1.0));
    p.drawLine(bird + QPointF(10, r * 0.7), bird + QPointF(12, r * 1.0));
    p.setPen(Qt::NoPen);
    QPainterPath tail;
    tail.moveTo(bird + QPointF(-r * 0.9, -r * 0.1));
    tail.lineTo(bird + QPointF(-r * 1.9, -r * 0.55));
    tail.lineTo(bird + QPointF(-r * 1.95, -r * 0.25));
    tail.lineTo(bird + QPointF(-r * 0.8, r * 0.3));
    tail.closeSubpath();
    p.setBrush(QColor(92, 70, 52));
    p.drawPath(tail);
    QRadialGradient plumage(bird + QPointF(-r * 0.2, -r * 0.5), r * 1.6);
    plumage.setColorAt(0, QColor(150, 118, 86));
    plumage.setColorAt(1, QColor(86, 64, 46));
    p.setBrush(plumage);
    QPainterPath body;
    // Body and head form one outline: two overlapping ellipses merged with WindingFill and
    // simplified(), so the plumage gradient covers both without a seam.
    body.addEllipse(bird, r * 1.1, r * 0.85);
    body.addEllipse(bird + QPointF(r * 0.6, -r * 0.7), r * 0.55, r * 0.52);
    body.setFillRule(Qt::WindingFill);
    p.drawPath(body.simplified());
    p.setBrush(QColor(238, 232, 222));
    // A pale belly, then an orange breast across the front and up to the face.
    p.drawEllipse(bird + QPointF(r * 0.25, r * 0.35), r * 0.7, r * 0.45);
    QRadialGradient breast(bird + QPointF(r * 0.7, -r * 0.3), r * 0.8);
    breast.setColorAt(0, QColor(250, 130, 60));
    breast.setColorAt(1, QColor(215, 85, 35));
    p.setBrush(breast);
    p.drawEllipse(bird + QPointF(r * 0.68, -r * 0.28), r * 0.5, r * 0.55);
    // The wing, with a few feather lines.
    QPainterPath wing;
    // The wing is a closed loop of two curves lying over the body's middle.
    wing.moveTo(bird + QPointF(-r * 0.1, -r * 0.45));
    wing.cubicTo(bird + QPointF(-r * 0.9, -r * 0.5), bird + QPointF(-r * 1.2, r * 0.2), bird + QPointF(-r * 0.9, r * 0.35));
    wing.cubicTo(bird + QPointF(-r * 0.4, r * 0.3), bird + QPointF(r * 0.2, 0), bird + QPointF(-r * 0.1, -r * 0.45));
    p.setBrush(QColor(104, 78, 56));
    p.drawPath(wing);
    p.setPen(QPen(QColor(70, 50, 36), 1.5));
    // Three feather lines across the wing, each one further back and lower than the last.
    for (int k = 0; k < 3; ++k)
        p.drawLine(bird + QPointF(-r * (0.3 + k * 0.2), -r * 0.2 + k * r * 0.1), bird + QPointF(-r * (0.75 + k * 0.1), r * 0.2 + k * r * 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // A dark eye with a tiny white highlight offset up and to the right.
    p.drawEllipse(bird + QPointF(r * 0.82, -r * 0.82), r * 0.07, r * 0.07);
    p.setBrush(Qt::white);
    p.drawEllipse(bird + QPointF(r * 0.84, -r * 0.85), r * 0.02, r * 0.02);
    QPainterPath beak;
    beak.moveTo(bird + QPointF(r * 1.08, -r * 0.8));
    beak.lineTo(bird + QPointF(r * 1.35, -r * 0.7));
    beak.lineTo(bird + QPointF(r * 1.08, -r * 0.64));
    beak.closeSubpath();
    p.setBrush(QColor(40, 34, 30));
    p.drawPath(beak);
}

void paintCandleCalendar(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    warmRoom(p, size, QColor(70, 30, 30));
    // The candle body reaches the full picture height, so its foot always lies below the bottom
    // edge.
    const QRectF body(size.width() * 0.38, h * 0.3, size.width() * 0.24, size.height());
    candle(p, body, QColor(245, 240, 225), true);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(170, 30, 40));
    // Day marks 11 to 24 run down the candle, 22 pixels apart, starting 20 pixels below its top;
    // 24 lands at top + 306.
    for (int day = 11; day <= 24; ++day) {
        const qreal y = body.top() + 20 + (day - 11) * 22;
        // Each number is centred in a 20-pixel box as wide as the candle.
        p.drawText(QRectF(body.left(), y, body.width(), 20), Qt::AlignCenter, QString::number(day));
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 20, 1.0, 2.0, 60);
}

void paintChurch(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    nightSky(p, size, rng, h * 0.7);
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.75, 10, 1.0, QColor(215, 226, 246), QColor(120, 140, 190));
    // Nave and tower rectangles; the tower starts higher and sits to the left of the nave.
    const QRectF nave(size.width() * 0.3, h * 0.5, size.width() * 0.5, h * 0.25);
    const QRectF tower(size.width() * 0.16, h * 0.3, size.width() * 0.18, h * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 232, 225));
    p.drawRect(nave);
    p.drawRect(tower);
    p.setBrush(QColor(150, 40, 40));
    QPainterPath roof;
    // The roof is a trapezoid 45 pixels high, inset 20 pixels at the ridge. The path is not
    // closed, but drawPath fills it as if it were.
    roof.moveTo(nave.left(), nave.top());
    roof.lineTo(nave.left() + 20, nave.top() - 45);
    roof.lineTo(nave.right() - 20, nave.top() - 45);
    roof.lineTo(nave.right(), nave.top());
    p.drawPath(roof);
    QPainterPath spire;
    spire.moveTo(tower.left(), tower.top());
    // The spire is a triangle 40 pixels high over the middle of the tower.
    spire.lineTo(tower.left() + tower.width() * 0.5, tower.top() - 40);
    spire.lineTo(tower.right(), tower.top());
    p.drawPath(spire);
    // Three windows 50 pixels apart. Each glow goes down before its pane so the pane sits on the
    // brightest part.
    for (int i = 0; i < 3; ++i) {
        const QRectF w(nave.left() + 20 + i * 50, nave.top() + 25, 18, 34);
        glow(p, w.center(), 30, QColor(255, 200, 100, 90));
        p.setBrush(QColor(255, 210, 120));
        p.drawRoundedRect(w, 9, 9);
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 100, 1.0, 2.8, 200);
}

void paintGingerbread(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    const qreal w = size.width();
    warmRoom(p, size, QColor(70, 34, 44));
    // Out-of-focus lights behind.
    for (int i = 0; i < 18; ++i)
        glow(p, QPointF(rng.range(0, w), rng.range(0, h * 0.45)), rng.range(14, 34),
             QColor(255, 190 + rng.below(50), 110, 60));
    // The plate sits at 86 % of the visible height: a light rim and a darker well 2 pixels higher.
    const qreal plateY = h * 0.86;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 240));
    p.drawEllipse(QPointF(w * 0.5, plateY), w * 0.46, h * 0.05);
    p.setBrush(QColor(200, 205, 215));
    p.drawEllipse(QPointF(w * 0.5, plateY - 2), w * 0.4, h * 0.035);

    const QColor ginger(176, 104, 52);
    // The walls; the roof and icing below reach past them by fixed fractions of the width.
    const QRectF walls(w * 0.2, h * 0.5, w * 0.6, h * 0.34);
    QLinearGradient wallShade(walls.topLeft(), walls.topRight());
    wallShade.setColorAt(0, ginger.lighter(112));
    wallShade.setColorAt(1, ginger.darker(125));
    p.setBrush(wallShade);
    p.drawRect(walls);
    // Roof: two gingerbread slabs under thick icing.
    const QPointF apex(w * 0.5, h * 0.24);
    QPainterPath roof;
    // The roof is a band. Its outer edge runs from the left eave up to the apex and down to the
    // right eave. It then returns along an inner edge 10 to 14 pixels lower.
    roof.moveTo(walls.left() - w * 0.08, walls.top() + 8);
    roof.lineTo(apex);
    roof.lineTo(walls.right() + w * 0.08, walls.top() + 8);
    roof.lineTo(walls.right() + w * 0.02, walls.top() + 18);
    roof.lineTo(apex + QPointF(0, 14));
    roof.lineTo(walls.left() - w * 0.02, walls.top() + 18);
    roof.closeSubpath();
    p.setBrush(ginger.darker(115));
    p.drawPath(roof);
    QPainterPath icing;
    // The icing starts along a slightly wider outline that peaks 8 pixels above the apex.
    icing.moveTo(walls.left() - w * 0.1, walls.top() + 10);
    icing.lineTo(apex + QPointF(0, -8));
    icing.lineTo(walls.right() + w * 0.1, walls.top() + 10);
    const int drips = 14;
    // The icing then walks back from the right eave (k = 14) to the left (k = 0). t is the
    // fraction across, edge the point that far along the line between the eaves, and up blends
    // apex and edge to land on the roof line. The offset alternates 10 and 19 pixels, making
    // drips: k = 7 gives the apex, 19 pixels down; k = 14 gives the right eave, 10 pixels down.
    for (int k = drips; k >= 0; --k) {
        const qreal t = qreal(k) / drips;
        const QPointF edge = QPointF(walls.left() - w * 0.1, walls.top() + 10) * (1 - t)
                             + QPointF(walls.right() + w * 0.1, walls.top() + 10) * t;
        const QPointF up = apex * (1 - qAbs(t - 0.5) * 2) + edge * (qAbs(t - 0.5) * 2);
        icing.lineTo(up + QPointF(0, 10 + (k % 2) * 9));
    }
    icing.closeSubpath();
    p.setBrush(QColor(250, 250, 252));
    p.drawPath(icing);
    // Candy buttons along the roof.
    const QColor candies[] = {QColor(220, 40, 50), QColor(60, 160, 80), QColor(250, 210, 60)};
    // Nine candies down each slope at tenths of the way from apex to eave, 16 pixels below the
    // roof line. The right side's colour runs one step ahead of the left's.
    for (int k = 1; k < 10; ++k) {
        const qreal t = k / 10.0;
        const QPointF left = apex * (1 - t) + QPointF(walls.left() - w * 0.05, walls.top() + 16) * t;
        const QPointF right = apex * (1 - t) + QPointF(walls.right() + w * 0.05, walls.top() + 16) * t;
        p.setBrush(candies[k % 3]);
        p.drawEllipse(left + QPointF(0, 16), 4.5, 4.5);
        p.setBrush(candies[(k + 1) % 3]);
        p.drawEllipse(right + QPointF(0, 16), 4.5, 4.5);
    }
    // Door and windows framed in icing.
    const QRectF door(walls.center().x() - w * 0.07, walls.bottom() - h * 0.17, w * 0.14, h * 0.17);
    // The door's corner radius is half its width, which rounds its top fully. It is filled first,
    // then outlined in icing.
    p.setBrush(QColor(110, 55, 30));
    p.drawRoundedRect(door, w * 0.07, w * 0.07);
    p.setPen(QPen(QColor(250, 250, 252), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(door, w * 0.07, w * 0.07);
    for (int side : {-1, 1}) {
        // Each pane is a square 0.12 of the width on a side, centred 0.18 of the width left or
        // right of the house's centre, and is drawn with its glow, fill, frame and cross bars.
        const QRectF pane(walls.center().x() + side * w * 0.18 - w * 0.06, walls.top() + h * 0.07,
                          w * 0.12, w * 0.12);
        p.setPen(Qt::NoPen);
        glow(p, pane.center(), w * 0.12, QColor(255, 200, 90, 110));
        p.setBrush(QColor(255, 214, 110));
        p.drawRect(pane);
        p.setPen(QPen(QColor(250, 250, 252), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(pane);
        p.drawLine(QPointF(pane.center().x(), pane.top()), QPointF(pane.center().x(), pane.bottom()));
        p.drawLine(QPointF(pane.left(), pane.center().y()), QPointF(pane.right(), pane.center().y()));
    }
    // Icing scallops along the wall foot and candy canes by the door.
    p.setPen(QPen(QColor(250, 250, 252), 3, Qt::SolidLine, Qt::RoundCap));
    // Scallops every 14 pixels, each the lower half of an arc (a 180° sweep from 180°).
    for (qreal x = walls.left(); x < walls.right() - 4; x += 14)
        p.drawArc(QRectF(x, walls.top() + h * 0.2, 14, 10), 180 * 16, 180 * 16);
    for (int side : {-1, 1}) {
        const qreal x = walls.center().x() + side * w * 0.17;
        QPainterPath cane;
        cane.moveTo(x, walls.bottom());
        cane.lineTo(x, walls.bottom() - h * 0.1);
        cane.arcTo(QRectF(x, walls.bottom() - h * 0.1 - 10, 16 * side, 20), 180, -180 * side);
        p.setPen(QPen(QColor(250, 250, 250), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(cane);
        // The red pass reuses the cane path with a dash pattern of 1 on, 1 off. Qt measures dashes
        // in pen widths, so at width 6 this gives 6-pixel red stripes over the white.
        p.setPen(QPen(QColor(220, 40, 50), 6, Qt::CustomDashLine, Qt::FlatCap));
        QPen stripes = p.pen();
        stripes.setDashPattern({1, 1});
        p.setPen(stripes);
        p.drawPath(cane);
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 70, 1.0, 2.6, 160);
}

void paintPineCones(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    const qreal w = size.width();
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(36, 58, 52)}, {1, QColor(12, 24, 22)}});
    // A bed of needles.
    for (int i = 0; i < 1400; ++i) {
        // 1400 needles, placed up to 10 pixels beyond every edge so the bed has no bare border.
        // Each is a 16-pixel stroke at a random angle up to π, with a random green and blue.
        const QPointF at(rng.range(-10, w + 10), rng.range(-10, size.height() + 10));
        const qreal angle = rng.range(0, M_PI);
        const int g = 70 + rng.below(70);
        p.setPen(QPen(QColor(20, g, 45 + rng.below(20), 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(qCos(angle) * 16, qSin(angle) * 16));
    }
    // A twig the cones hang from.
    p.setPen(QPen(QColor(70, 48, 32), 9, Qt::SolidLine, Qt::RoundCap));
    QPainterPath twig;
    // The twig enters and leaves 10 pixels outside the picture, near the top.
    twig.moveTo(-10, h * 0.16);
    twig.cubicTo(w * 0.3, h * 0.1, w * 0.6, h * 0.22, w + 10, h * 0.13);
    p.drawPath(twig);
    p.setPen(QPen(QColor(245, 248, 255), 4, Qt::SolidLine, Qt::RoundCap));
    // Snow along the twig: the same curve, thinner and 5 pixels higher.
    p.drawPath(twig.translated(0, -5));

    // Top points and lengths of the three cones, as fractions of width and visible height.
    const QPointF cones[] = {{w * 0.2, h * 0.2}, {w * 0.52, h * 0.25}, {w * 0.82, h * 0.19}};
    const qreal lengths[] = {h * 0.46, h * 0.56, h * 0.4};
    for (int c = 0; c < 3; ++c) {
        const QPointF top = cones[c];
        const qreal length = lengths[c];
        // Each cone's width is 30 % of its length.
        const qreal width = length * 0.3;
        p.setPen(QPen(QColor(70, 48, 32), 4));
        // A short stem through the cone's top point.
        p.drawLine(top + QPointF(0, -length * 0.08), top + QPointF(0, length * 0.05));
        const int rows = 13;
        // Scales from the bottom up so upper rows overlap lower ones.
        for (int row = rows - 1; row >= 0; --row) {
            // t is the row's middle as a fraction of the cone's length. The width rises as a
            // quarter sine until t = 0.8 and is cut back beyond t = 0.7. The top row (t ≈ 0.038)
            // gets about 0.075 of the full width, and the bottom row (t ≈ 0.962) gets 1 - 0.262 *
            // 1.4 ≈ 0.63.
            const qreal t = (row + 0.5) / rows;
            const qreal rowWidth = width * qSin(qMin(1.0, t * 1.25) * M_PI * 0.5) * (1.0 - qMax(0.0, t - 0.7) * 1.4);
            // The rows spread over 92 % of the length, starting 5 % below the top point.
            const qreal y = top.y() + length * 0.05 + t * length * 0.92;
            const int count = 4;
            for (int k = 0; k < count; ++k) {
                // Four scales per row. Even rows take u = -0.375, -0.125, 0.125 and 0.375, centred
                // on the axis. Odd rows shift by 0.125 to -0.25, 0, 0.25 and 0.5, so the scales
                // alternate like bricks.
                const qreal u = (k + (row % 2) * 0.5) / count - 0.5 + 0.125;
                const QPointF centre(top.x() + u * rowWidth * 1.6, y);
                const qreal sw = rowWidth * 0.5;
                const qreal sh = length * 0.1;
                QPainterPath scale;
                // Each scale is a pointed cup: a straight top edge, rounded sides and its lowest
                // point 0.55 sh below the centre.
                scale.moveTo(centre + QPointF(-sw * 0.5, -sh * 0.6));
                scale.quadTo(centre + QPointF(-sw * 0.6, sh * 0.4), centre + QPointF(0, sh * 0.55));
                scale.quadTo(centre + QPointF(sw * 0.6, sh * 0.4), centre + QPointF(sw * 0.5, -sh * 0.6));
                scale.closeSubpath();
                // The shading runs from dark at the top of the scale to light at its tip.
                QLinearGradient shade(centre + QPointF(0, -sh * 0.6), centre + QPointF(0, sh * 0.55));
                shade.setColorAt(0, QColor(60, 34, 18));
                shade.setColorAt(0.7, QColor(150, 92, 50));
                shade.setColorAt(1, QColor(190, 130, 80));
                p.setPen(QPen(QColor(45, 26, 14), 1));
                p.setBrush(shade);
                p.drawPath(scale);
                // A snow cap is added when rng.uniform() is below 0.45. This is one draw per
                // scale, 156 in all (3 cones × 13 rows × 4).
                if (rng.uniform() < 0.45) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(245, 248, 255, 220));
                    p.drawEllipse(centre + QPointF(0, sh * 0.42), sw * 0.28, sh * 0.14);
                }
            }
        }
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 90, 1.0, 3.2, 200);
}

void paintStockings(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    warmRoom(p, size, QColor(100, 40, 35));
    // The mantel shelf is a 30-pixel band at 15 % of the visible height; the stockings hang from
    // its lower edge.
    p.fillRect(QRectF(0, h * 0.15, size.width(), 30), QColor(230, 225, 215));
    for (int i = 0; i < 3; ++i) {
        const qreal x = size.width() * (0.2 + i * 0.3);
        const QColor colour = i == 1 ? QColor(40, 110, 70) : QColor(190, 30, 40);
        QPainterPath sock;
        // Stocking outline: down the left side, round the heel to a toe pointing right, then back
        // up the right side.
        sock.moveTo(x - 30, h * 0.15 + 30);
        sock.lineTo(x - 30, h * 0.55);
        sock.quadTo(x - 30, h * 0.65, x + 20, h * 0.65);
        sock.lineTo(x + 45, h * 0.65);
        sock.quadTo(x + 60, h * 0.55, x + 30, h * 0.5);
        sock.lineTo(x + 30, h * 0.15 + 30);
        sock.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(sock);
        p.setBrush(QColor(245, 245, 240));
        // The white cuff is 4 pixels wider than the leg on each side and covers its top.
        p.drawRect(QRectF(x - 34, h * 0.15 + 30, 68, 30));
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 20, 1.0, 3.0, 80);
}

void paintBaubles(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(20, 30, 70)}, {1, QColor(10, 12, 30)}});
    const QColor colours[] = {QColor(200, 30, 40), QColor(220, 180, 60), QColor(40, 120, 200),
                              QColor(180, 40, 160), QColor(40, 150, 90)};
    for (int i = 0; i < 5; ++i) {
        const qreal x = size.width() * (0.12 + i * 0.19);
        // Heights cycle with i % 3, so the five baubles sit at 0.35, 0.5, 0.65, 0.35 and 0.5 of
        // the visible height.
        const qreal y = h * (0.35 + (i % 3) * 0.15);
        p.setPen(QPen(QColor(220, 200, 150), 1.5));
        // The string stops 40 pixels above the centre, 2 pixels beyond the top of a 38-pixel
        // radius.
        p.drawLine(QPointF(x, 0), QPointF(x, y - 40));
        bauble(p, QPointF(x, y), 38, colours[i]);
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 80, 1.0, 3.0, 160);
}

void paintReindeer(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal w = size.width();
    const qreal h = size.height();
    nightSky(p, size, rng, h * 0.72);
    // Northern lights in soft green veils.
    for (int band = 0; band < 3; ++band) {
        QPainterPath veil;
        // Three veils, each 9 % of the height lower than the one before.
        const qreal base = h * (0.18 + band * 0.09);
        veil.moveTo(0, base);
        // The top edge mixes a slow and a fast sine, sampled every 8 pixels. The bottom edge comes
        // back from right to left 70 pixels lower with only the slow wave, so the path closes as
        // one band.
        for (qreal x = 0; x <= w; x += 8)
            veil.lineTo(x, base + 26 * qSin(x / 90.0 + band * 1.3) + 10 * qSin(x / 31.0 + band));
        for (qreal x = w; x >= 0; x -= 8)
            veil.lineTo(x, base + 70 + 30 * qSin(x / 90.0 + band * 1.3));
        veil.closeSubpath();
        // The colour fades in from transparent above the band and out again towards its bottom.
        // Each lower band is 15 alpha weaker: 70, 55, 40.
        QLinearGradient light(0, base - 20, 0, base + 100);
        light.setColorAt(0, QColor(120, 255, 180, 0));
        light.setColorAt(0.3, QColor(90, 240, 160, 70 - band * 15));
        light.setColorAt(1, QColor(60, 120, 200, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPath(veil);
    }
    p.setBrush(QColor(28, 44, 84));
    // A dark ridge and the snow ground, both drawn over the lower part of the veils.
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), h * 0.7, 16, 0.5, 80));
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.78, 20, 2.4, QColor(190, 205, 235), QColor(90, 110, 160));

    // The reindeer in profile on the crest, a dark silhouette.
    const QColor body(26, 20, 24);
    p.setBrush(body);
    // All deer coordinates are fixed pixel offsets from this hip point, so the deer does not scale
    // with the picture.
    const QPointF hip(w * 0.44, h * 0.6);
    QPainterPath deer;
    // One outline for the body: back, neck up to the head, muzzle near x 172, throat, chest, belly
    // and rump.
    deer.moveTo(hip + QPointF(-70, -40));
    deer.cubicTo(hip + QPointF(-40, -62), hip + QPointF(60, -60), hip + QPointF(95, -52));
    deer.cubicTo(hip + QPointF(110, -70), hip + QPointF(118, -100), hip + QPointF(128, -118));
    deer.cubicTo(hip + QPointF(140, -124), hip + QPointF(158, -114), hip + QPointF(172, -104));
    deer.cubicTo(hip + QPointF(178, -98), hip + QPointF(172, -92), hip + QPointF(160, -94));
    deer.cubicTo(hip + QPointF(148, -92), hip + QPointF(138, -84), hip + QPointF(128, -62));
    deer.cubicTo(hip + QPointF(122, -40), hip + QPointF(110, -14), hip + QPointF(92, -8));
    deer.cubicTo(hip + QPointF(40, 2), hip + QPointF(-40, 0), hip + QPointF(-68, -8));
    deer.cubicTo(hip + QPointF(-84, -14), hip + QPointF(-86, -34), hip + QPointF(-70, -40));
    deer.closeSubpath();
    p.drawPath(deer);
    // A small tail just behind the rump.
    p.drawEllipse(hip + QPointF(-78, -40), 8, 5);
    p.setPen(QPen(body, 9, Qt::SolidLine, Qt::RoundCap));
    const qreal legTop = hip.y() - 8;
    // Four legs: two at the back (negative x) and two at the front. Each is two strokes with a
    // knee 38 pixels down, bent 6 pixels back for the rear legs and forward for the front ones,
    // ending 70 pixels below legTop.
    for (qreal x : {-58.0, -40.0, 72.0, 90.0}) {
        const qreal bend = x < 0 ? -6 : 6;
        p.drawLine(QPointF(hip.x() + x, legTop), QPointF(hip.x() + x + bend, legTop + 38));
        p.drawLine(QPointF(hip.x() + x + bend, legTop + 38), QPointF(hip.x() + x, legTop + 70));
    }
    // Antlers branch back and up.
    p.setPen(QPen(body, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int side = 0; side < 2; ++side) {
        // The two antler roots are 8 pixels apart on top of the head.
        const QPointF root = hip + QPointF(134 + side * 8, -118);
        QPainterPath beam;
        beam.moveTo(root);
        beam.cubicTo(root + QPointF(-30, -20), root + QPointF(-40, -60), root + QPointF(-10, -88));
        p.drawPath(beam);
        // Three tines along each beam, growing slightly longer towards its tip.
        for (qreal t : {0.3, 0.55, 0.8}) {
            const QPointF at = beam.pointAtPercent(t);
            p.drawLine(at, at + QPointF(14 + t * 8, -16 - t * 6));
        }
        p.drawLine(root + QPointF(-4, -6), root + QPointF(16, -20));
    }
    // A small red glow at the muzzle.
    glow(p, hip + QPointF(168, -102), 9, QColor(255, 80, 60, 200));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 90, 0.8, 2.4, 190);
}

void paintVillage(QPainter &p, QSizeF size, Rng &rng)
{
    nightSky(p, size, rng, size.height() * 0.65);
    snowGround(p, QRectF(QPointF(0, 0), size), size.height() * 0.7, 10, 0.7, QColor(215, 226, 246), QColor(120, 140, 190));
    // The houses use fixed positions: six 70-pixel houses 100 pixels apart span x 30 to 600
    // whatever the width. Odd ones are red and sit 20 pixels lower.
    for (int i = 0; i < 6; ++i)
        house(p, QRectF(30 + i * 100, size.height() * 0.55 + (i % 2) * 20, 70, 55),
              i % 2 ? QColor(170, 50, 40) : QColor(200, 170, 110), QColor(60, 40, 40), true);
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 120, 1.0, 2.8, 200);
}

void paintLantern(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    nightSky(p, size, rng, h * 0.8);
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.82, 8, 0.3, QColor(215, 226, 246), QColor(120, 140, 190));
    const QRectF frame(size.width() * 0.32, h * 0.38, size.width() * 0.36, h * 0.42);
    // The glow reaches 1.3 times the frame's width.
    glow(p, frame.center(), frame.width() * 1.3, QColor(255, 190, 90, 110));
    p.setPen(QPen(QColor(30, 30, 35), 6));
    // A translucent warm pane with a thick dark frame. The candle drawn after it starts at the
    // frame's middle and runs down 45 % of its height.
    p.setBrush(QColor(255, 220, 150, 90));
    p.drawRect(frame);
    candle(p, QRectF(frame.center().x() - 14, frame.center().y(), 28, frame.height() * 0.45), QColor(245, 240, 225), true);
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 100, 1.0, 2.8, 200);
}

void paintCocoa(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal w = size.width();
    const qreal h = size.height();
    warmRoom(p, size, QColor(96, 54, 38));
    // A frosty window behind the table.
    const QRectF window(w * 0.56, h * 0.06, w * 0.36, h * 0.46);
    // Window backdrop: a night gradient confined to the window rectangle.
    verticalGradient(p, window, {{0, QColor(20, 34, 80)}, {1, QColor(70, 96, 150)}});
    p.save();
    // Clipping to the window keeps the flakes and the snow ridge inside it. restore removes the
    // clip before the frame is drawn, so the 8-pixel frame lies over the window's edge.
    p.setClipRect(window);
    fallingSnow(p, window, rng, 60, 1.0, 3.0, 230);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 235, 250));
    // A low snow ridge whose base line is 22 pixels above the window's bottom.
    p.drawPath(ridge(window, window.bottom() - 22, 8, 1.0, 40));
    p.restore();
    p.setPen(QPen(QColor(232, 222, 200), 8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    p.drawLine(QPointF(window.left(), window.center().y()), QPointF(window.right(), window.center().y()));

    const qreal table = h * 0.66;
    QLinearGradient wood(0, table, 0, h);
    wood.setColorAt(0, QColor(122, 74, 44));
    wood.setColorAt(1, QColor(58, 32, 20));
    // The table fills everything below 66 % of the full height with a wood gradient.
    p.fillRect(QRectF(0, table, w, h - table), wood);
    p.setPen(QPen(QColor(80, 46, 28, 140), 1.5));
    for (int i = 0; i < 14; ++i) {
        const qreal y = table + 6 + i * 11 + rng.range(-2, 2);
        p.drawLine(QPointF(0, y), QPointF(w, y + rng.range(-3, 3)));
    }

    // The mug.
    const QRectF mug(w * 0.22, h * 0.32, w * 0.3, h * 0.4);
    p.setPen(QPen(QColor(170, 28, 36), 18, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The handle is an arc on the right, spanning -80° to +80°. It is drawn before the cup so the
    // cup covers its inner end.
    p.drawArc(QRectF(mug.right() - 34, mug.top() + mug.height() * 0.18, 90, mug.height() * 0.55), -80 * 16, 160 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // A soft shadow under the mug.
    p.drawEllipse(QPointF(mug.center().x() + 8, mug.bottom() + 2), mug.width() * 0.6, 10);
    QPainterPath cup;
    // Cup body: straight sides that narrow by 6 pixels towards the bottom, with rounded bottom
    // corners.
    cup.moveTo(mug.topLeft());
    cup.lineTo(mug.left() + 6, mug.bottom() - 20);
    cup.quadTo(mug.left() + 8, mug.bottom(), mug.left() + 30, mug.bottom());
    cup.lineTo(mug.right() - 30, mug.bottom());
    cup.quadTo(mug.right() - 8, mug.bottom(), mug.right() - 6, mug.bottom() - 20);
    cup.lineTo(mug.topRight());
    cup.closeSubpath();
    QLinearGradient glaze(mug.topLeft(), mug.topRight());
    glaze.setColorAt(0, QColor(150, 20, 28));
    glaze.setColorAt(0.3, QColor(225, 50, 55));
    glaze.setColorAt(1, QColor(110, 12, 20));
    p.setBrush(glaze);
    p.drawPath(cup);
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        const QPointF c(mug.left() + mug.width() * (0.25 + k * 0.25), mug.top() + mug.height() * 0.55);
        // Three six-pointed white stars painted across the mug.
        p.drawPath(starPath(c, 12, 5, 6));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 36, 20));
    // The cocoa surface is an ellipse 24 pixels tall, centred on the rim.
    p.drawEllipse(QRectF(mug.left(), mug.top() - 12, mug.width(), 24));
    // Whipped cream with cinnamon.
    p.setBrush(QColor(252, 248, 240));
    // Seven cream puffs across the rim, with qSin(k / 6 · π) lifting the middle ones most. k = 3
    // raises its puff by 14 pixels; k = 0 and 6 raise theirs by none. One more puff is added on
    // top.
    for (int k = 0; k < 7; ++k)
        p.drawEllipse(QPointF(mug.left() + mug.width() * (0.15 + k * 0.12), mug.top() - 8 - qSin(k / 6.0 * M_PI) * 14), 22, 16);
    p.drawEllipse(QPointF(mug.center().x(), mug.top() - 34), 18, 14);
    p.setBrush(QColor(150, 80, 40));
    // Forty cinnamon specks scattered over the cream.
    for (int k = 0; k < 40; ++k)
        p.drawEllipse(QPointF(mug.center().x() + rng.range(-60, 60), mug.top() - 14 - rng.range(0, 30)), 1.2, 1.2);
    // Steam.
    p.setPen(QPen(QColor(255, 255, 255, 70), 5, Qt::SolidLine, Qt::RoundCap));
    // Three curls of steam rising from above the cream.
    for (int k = -1; k <= 1; ++k) {
        QPainterPath steam;
        const QPointF from(mug.center().x() + k * 30, mug.top() - 52);
        steam.moveTo(from);
        steam.cubicTo(from + QPointF(20, -30), from + QPointF(-20, -50), from + QPointF(6, -90));
        p.drawPath(steam);
    }
    // Two ginger biscuits on a plate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 236, 240));
    // The plate goes first so the biscuits lie on it.
    p.drawEllipse(QPointF(w * 0.75, h * 0.8), w * 0.15, h * 0.06);
    // Two biscuits, the second further right and 1 % lower. Each is a base, a darker top and an
    // icing ring. The pen is reset to none at the end so the next fill has no outline.
    for (int k = 0; k < 2; ++k) {
        const QPointF c(w * (0.7 + k * 0.1), h * (0.77 + k * 0.01));
        p.setBrush(QColor(170, 96, 44));
        p.drawEllipse(c, 34, 14);
        p.setBrush(QColor(150, 82, 36));
        p.drawEllipse(c + QPointF(0, 2), 30, 11);
        p.setPen(QPen(QColor(250, 250, 250), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + QPointF(0, 1), 22, 7);
        p.setPen(Qt::NoPen);
    }
}

void paintWreath(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    const qreal w = size.width();
    // A painted wooden door behind the wreath.
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(40, 70, 90)}, {1, QColor(20, 40, 55)}});
    p.setPen(QPen(QColor(20, 40, 55), 3));
    // Plank seams every 0.2 of the width, starting at 0.1 of it.
    for (qreal x = w * 0.1; x < w; x += w * 0.2)
        p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
    const QPointF c(w * 0.5, h * 0.55);
    const qreal outer = w * 0.4;
    const qreal inner = w * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    QPainterPath ring;
    // Two ellipses in one path: QPainterPath's default odd-even fill leaves the inner one empty.
    // The shadow is therefore a ring, offset 6 pixels right and 8 down.
    ring.addEllipse(c + QPointF(6, 8), outer, outer);
    ring.addEllipse(c + QPointF(6, 8), inner, inner);
    p.drawPath(ring);
    // 1300 needles at random angles and radii inside the ring, keeping a 6-pixel margin. Each
    // points along the circle (angle + π/2), give or take 0.6 rad, so the greenery follows the
    // ring.
    for (int i = 0; i < 1300; ++i) {
        const qreal angle = rng.range(0, 2 * M_PI);
        const qreal radius = rng.range(inner + 6, outer - 6);
        const QPointF at = c + QPointF(qCos(angle) * radius, qSin(angle) * radius);
        const int g = 70 + rng.below(80);
        p.setPen(QPen(QColor(20, g, 40 + rng.below(30)), 2.4, Qt::SolidLine, Qt::RoundCap));
        const qreal dir = angle + M_PI / 2 + rng.range(-0.6, 0.6);
        p.drawLine(at, at + QPointF(qCos(dir), qSin(dir)) * rng.range(10, 20));
    }
    // Berries in clusters and pine cones.
    p.setPen(Qt::NoPen);
    for (int cluster = 0; cluster < 9; ++cluster) {
        // Nine clusters evenly spaced round the ring, starting at 0.3 rad, on its middle radius.
        // Each has three berries jittered by up to 9 pixels.
        const qreal angle = cluster * 2 * M_PI / 9 + 0.3;
        const QPointF at = c + QPointF(qCos(angle), qSin(angle)) * (outer + inner) * 0.5;
        for (int b = 0; b < 3; ++b)
            bauble(p, at + QPointF(rng.range(-9, 9), rng.range(-9, 9)), 6.5, QColor(200, 25, 35));
    }
    // A red bow at the bottom.
    const QPointF knot(c.x(), c.y() + outer * 0.92);
    // The bow's knot sits near the bottom of the ring, at 0.92 of the outer radius. Loops and
    // tails are drawn once per side, with x mirrored by side.
    p.setBrush(QColor(200, 30, 40));
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(side * 70, -50), knot + QPointF(side * 80, 30), knot);
        p.drawPath(loop);
        QPainterPath tail;
        tail.moveTo(knot);
        tail.lineTo(knot + QPointF(side * 40, 90));
        tail.lineTo(knot + QPointF(side * 24, 84));
        tail.lineTo(knot + QPointF(side * 14, 96));
        tail.closeSubpath();
        p.drawPath(tail);
    }
    p.setBrush(QColor(160, 20, 30));
    // The knot is drawn last, over the inner ends of the loops.
    p.drawEllipse(knot, 14, 12);
    // The ribbon it hangs from.
    p.setBrush(QColor(200, 30, 40));
    // The hanging ribbon runs from the top of the picture to 10 pixels inside the ring's top edge.
    p.drawRect(QRectF(c.x() - 7, 0, 14, c.y() - outer + 10));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 40, 0.8, 2.2, 120);
}

void skater(QPainter &p, QPointF foot, qreal height, qreal lean, QColor scarf, bool mirrored)
{
    p.save();
    // From here, coordinates are relative to the foot, with negative y upward and all sizes as
    // fractions of height.
    p.translate(foot);
    // Mirroring before rotating also mirrors the lean, so for the same lean value a mirrored
    // skater tilts the other way on screen.
    if (mirrored)
        p.scale(-1, 1);
    p.rotate(lean);
    const QColor ink(24, 26, 40);
    p.setPen(QPen(ink, height * 0.075, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Standing leg, gliding leg stretched behind.
    p.drawLine(QPointF(0, 0), QPointF(height * 0.02, -height * 0.45));
    // The gliding leg runs from the hip back and down to about a fifth of the height above the
    // ice.
    p.drawLine(QPointF(height * 0.02, -height * 0.45), QPointF(-height * 0.38, -height * 0.2));
    p.setPen(QPen(ink, height * 0.03, Qt::SolidLine, Qt::RoundCap));
    // The blade is a thin line under the foot, longer in front.
    p.drawLine(QPointF(-height * 0.08, 2), QPointF(height * 0.14, 2));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The coat is a slightly tapering block from hip to shoulder, with the head above it.
    QPainterPath coat;
    coat.moveTo(-height * 0.09, -height * 0.45);
    coat.lineTo(-height * 0.05, -height * 0.86);
    coat.lineTo(height * 0.1, -height * 0.86);
    coat.lineTo(height * 0.13, -height * 0.45);
    coat.closeSubpath();
    p.drawPath(coat);
    p.drawEllipse(QPointF(height * 0.03, -height * 0.94), height * 0.075, height * 0.08);
    p.setPen(QPen(ink, height * 0.05, Qt::SolidLine, Qt::RoundCap));
    // One arm swings back and down, the other forward.
    p.drawLine(QPointF(0, -height * 0.8), QPointF(-height * 0.26, -height * 0.62));
    p.drawLine(QPointF(height * 0.06, -height * 0.8), QPointF(height * 0.32, -height * 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(scarf);
    // The scarf is a band at the neck with a short end trailing back; a hat sits on top of the
    // head.
    p.drawRect(QRectF(-height * 0.05, -height * 0.88, height * 0.16, height * 0.05));
    QPainterPath tail;
    tail.moveTo(-height * 0.04, -height * 0.86);
    tail.lineTo(-height * 0.22, -height * 0.8);
    tail.lineTo(-height * 0.2, -height * 0.76);
    tail.lineTo(-height * 0.02, -height * 0.83);
    p.drawPath(tail);
    p.drawEllipse(QPointF(height * 0.03, -height * 1.03), height * 0.05, height * 0.04);
    p.restore();
}

void paintSkaters(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    const qreal w = size.width();
    verticalGradient(p, QRectF(QPointF(0, 0), size),
                     {{0, QColor(40, 50, 110)}, {0.35, QColor(150, 110, 160)}, {0.55, QColor(250, 180, 140)}, {1, QColor(250, 200, 160)}});
    // A warm low glow on the left side of the sky.
    glow(p, QPointF(w * 0.3, h * 0.5), w * 0.5, QColor(255, 220, 170, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 110));
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), h * 0.5, 10, 0.4, 60));
    // Fourteen small trees along the far shore, some up to 10 pixels beyond the edges.
    for (int i = 0; i < 14; ++i)
        firTree(p, QPointF(rng.range(-10, w + 10), h * 0.53 + rng.range(0, 6)), rng.range(40, 90), rng.range(22, 40),
                QColor(40, 46, 70), QColor(230, 220, 240), rng);
    // The ice starts at 56 % of the visible height and reaches the bottom of the picture.
    const qreal ice = h * 0.56;
    verticalGradient(p, QRectF(0, ice, w, size.height() - ice),
                     {{0, QColor(200, 190, 215)}, {0.5, QColor(150, 170, 210)}, {1, QColor(90, 120, 170)}});
    // Scratches of earlier skaters in the ice.
    p.setBrush(Qt::NoBrush);
    // 26 faint arcs as scratches. Their start and span are random degrees, truncated to whole
    // degrees before conversion to Qt's sixteenths.
    for (int i = 0; i < 26; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 70 + rng.below(60)), 1));
        const QPointF c(rng.range(0, w), rng.range(ice + 20, h));
        p.drawArc(QRectF(c.x() - 80, c.y() - 14, 160, 28), int(rng.range(0, 180)) * 16, int(rng.range(40, 120)) * 16);
    }
    // Snow banks round the pond.
    snowGround(p, QRectF(0, h * 0.82, w, size.height() - h * 0.82), h * 0.9, 14, 2.2, QColor(240, 240, 250), QColor(170, 180, 215));
    // The two skaters and their reflections.
    const QPointF first(w * 0.36, h * 0.77);
    const QPointF second(w * 0.68, h * 0.72);
    p.save();
    p.setOpacity(0.22);
    p.translate(0, first.y() * 2 + 4);
    p.scale(1, -1);
    skater(p, first, 150, 8, QColor(210, 30, 40), false);
    p.restore();
    p.save();
    p.setOpacity(0.22);
    p.translate(0, second.y() * 2 + 4);
    p.scale(1, -1);
    skater(p, second, 130, -6, QColor(30, 120, 200), true);
    p.restore();
    // The figures themselves are drawn over their reflections.
    skater(p, first, 150, 8, QColor(210, 30, 40), false);
    skater(p, second, 130, -6, QColor(30, 120, 200), true);
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 70, 0.8, 2.4, 200);
}

void paintSledgeHill(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    const qreal w = size.width();
    verticalGradient(p, QRectF(QPointF(0, 0), size),
                     {{0, QColor(90, 140, 205)}, {0.5, QColor(170, 200, 235)}, {1, QColor(225, 235, 248)}});
    // A pale sun with a wide glow in the upper right.
    glow(p, QPointF(w * 0.8, h * 0.14), 70, QColor(255, 250, 220, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 230));
    p.drawEllipse(QPointF(w * 0.8, h * 0.14), 18, 18);
    p.setBrush(QColor(160, 185, 220));
    // A distant blue ridge behind the hill.
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), h * 0.42, 18, 1.1, 50));
    // The hill falls from the upper left to the lower right.
    QPainterPath hill;
    // The hill falls from the upper left to the lower right and is closed along the bottom
    // corners, 5 pixels outside each side.
    hill.moveTo(-5, h * 0.3);
    hill.cubicTo(w * 0.35, h * 0.3, w * 0.5, h * 0.75, w + 5, h * 0.8);
    hill.lineTo(w + 5, size.height());
    hill.lineTo(-5, size.height());
    hill.closeSubpath();
    QLinearGradient snow(0, h * 0.3, w, h);
    snow.setColorAt(0, QColor(250, 252, 255));
    snow.setColorAt(1, QColor(185, 200, 230));
    p.setBrush(snow);
    p.drawPath(hill);
    // Five trees spaced along the flat hilltop, each a little lower than the last.
    for (int i = 0; i < 5; ++i)
        firTree(p, QPointF(w * (0.04 + i * 0.08), h * 0.3 + i * 3), rng.range(70, 100), rng.range(34, 46),
                QColor(30, 80, 60), QColor(245, 248, 255), rng);
    // Tracks down the slope.
    QPainterPath track;
    track.moveTo(w * 0.1, h * 0.33);
    track.cubicTo(w * 0.4, h * 0.36, w * 0.52, h * 0.72, w * 0.95, h * 0.83);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 170, 210), 2));
    // The two runner tracks are the same curve, shifted 8 and 18 pixels down.
    p.drawPath(track.translated(0, 8));
    p.drawPath(track.translated(0, 18));
    // A red sledge with two children on its way down.
    const QPointF at = track.pointAtPercent(0.42) + QPointF(0, 10);
    // angleAtPercent gives the track's direction in degrees counter-clockwise, from 0 to 360. A
    // heading down and to the right comes out near 360, so values over 180 are made negative: 330
    // becomes -30.
    qreal heading = track.angleAtPercent(0.42);
    if (heading > 180)
        heading -= 360;
    // QPainter::rotate turns clockwise on screen for positive angles. -(-30) · 0.7 = 21 therefore
    // tips the sledge's front down, at 70 % of the track's slope.
    const qreal slope = -heading * 0.7;
    p.save();
    // The sledge is drawn in a frame at the point 42 % along the track, moved 10 pixels down so it
    // sits between the two runs.
    p.translate(at);
    p.rotate(slope);
    p.setPen(QPen(QColor(110, 60, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-50, 10), QPointF(46, 10));
    p.drawArc(QRectF(38, -6, 20, 16), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(-46, -4, 90, 10), 4, 4);
    const QColor coats[] = {QColor(40, 90, 170), QColor(230, 170, 40)};
    // Two children 36 pixels apart, each with a coat, face, hat with pompom and one arm.
    for (int k = 0; k < 2; ++k) {
        const qreal x = -26 + k * 36;
        p.setBrush(coats[k]);
        p.drawRoundedRect(QRectF(x - 12, -44, 26, 42), 10, 10);
        p.setBrush(QColor(245, 210, 180));
        p.drawEllipse(QPointF(x + 1, -54), 11, 11);
        p.setBrush(k ? QColor(200, 40, 40) : QColor(40, 140, 80));
        p.drawChord(QRectF(x - 11, -66, 24, 22), 0, 180 * 16);
        p.drawEllipse(QPointF(x + 1, -67), 4, 4);
        p.setPen(QPen(coats[k].darker(130), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x + 4, -32), QPointF(x + 22, -40));
        p.setPen(Qt::NoPen);
    }
    p.restore();
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 60, 0.8, 2.4, 230);
}

void paintChristmasEve(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal w = size.width();
    const qreal h = size.height();
    warmRoom(p, size, QColor(118, 46, 38));
    // Wallpaper of small gold stars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 90, 50));
    // Star wallpaper on a 36-pixel grid, down to 85 % of the height. Every other row starts 18
    // pixels in: y 20 starts at x 0, y 56 at x 18.
    for (qreal y = 20; y < h * 0.85; y += 36)
        for (qreal x = (int(y / 36) % 2) * 18; x < w; x += 36)
            p.drawPath(starPath(QPointF(x, y), 5, 2, 5));
    // A window with snow falling outside.
    const QRectF window(w * 0.06, h * 0.12, w * 0.22, h * 0.5);
    verticalGradient(p, window, {{0, QColor(14, 24, 60)}, {1, QColor(50, 70, 120)}});
    p.save();
    // The clip keeps the snow inside the window; the frame drawn after restore is not clipped.
    p.setClipRect(window);
    fallingSnow(p, window, rng, 50, 0.8, 2.6, 230);
    p.restore();
    p.setPen(QPen(QColor(236, 226, 204), 7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    const qreal floor = h * 0.82;
    QLinearGradient boards(0, floor, 0, h);
    boards.setColorAt(0, QColor(110, 66, 38));
    boards.setColorAt(1, QColor(46, 26, 16));
    p.fillRect(QRectF(0, floor, w, h - floor), boards);
    // A warm glow behind the tree, laid down before it.
    glow(p, QPointF(w * 0.55, h * 0.5), h * 0.6, QColor(255, 200, 120, 70));
    // The tree's base is 6 pixels below the floor line, so it stands on the boards.
    decoratedTree(p, QPointF(w * 0.55, floor + 6), h * 0.84, h * 0.62, rng);
    const QColor colours[] = {QColor(190, 30, 40), QColor(30, 90, 160), QColor(236, 190, 60),
                              QColor(40, 120, 70), QColor(240, 240, 235), QColor(150, 40, 140)};
    const QColor ribbons[] = {QColor(240, 200, 80), QColor(235, 235, 245), QColor(190, 30, 40),
                              QColor(240, 220, 120), QColor(200, 30, 40), QColor(240, 200, 80)};
    // Gifts around the tree, listed back to front. The later ones lie lower and are drawn over the
    // earlier ones.
    const QRectF boxes[] = {{w * 0.36, floor - 40, 70, 56}, {w * 0.47, floor - 20, 56, 40},
                            {w * 0.6, floor - 48, 80, 66}, {w * 0.72, floor - 18, 50, 38},
                            {w * 0.3, floor - 6, 54, 30},  {w * 0.54, floor + 10, 60, 30}};
    for (int i = 0; i < 6; ++i)
        giftBox(p, boxes[i], colours[i], ribbons[i]);
}

// One calendar entry: the day's word as UTF-8 bytes and the function that paints its picture.
struct Motif
{
    const char *word;
    Paint paint;
};

// Indexed by day - 1: draw passes index + 1 to the title as the day number, so entry order is day
// order.
const std::array<Motif, Layout::doorCount> motifs{{
    {"Grantræ", paintFirForest},
    {"Stjerne", paintStar},
    {"Lys", paintCandles},
    {"Snemand", paintSnowman},
    {"Kane", paintSleigh},
    {"Julehjerte", paintHeart},
    {"Pakker", paintGifts},
    {"Nisse", paintNisse},
    {"Vanter", paintMittens},
    {"Rødhals", paintRobin},
    {"Kalenderlys", paintCandleCalendar},
    {"Kirke", paintChurch},
    {"Honningkagehus", paintGingerbread},
    {"Kogler", paintPineCones},
    {"Julesokker", paintStockings},
    {"Julekugler", paintBaubles},
    {"Rensdyr", paintReindeer},
    {"Landsby", paintVillage},
    {"Lygte", paintLantern},
    {"Kakao", paintCocoa},
    {"Krans", paintWreath},
    {"Skøjteløb", paintSkaters},
    {"Kælkebakke", paintSledgeHill},
    {"Juleaften", paintChristmasEve},
}};

} // namespace

namespace DayPictures {

QString word(int index)
{
    // std::array::at throws std::out_of_range for an index outside the table. The literals contain
    // non-ASCII letters, so they are decoded as UTF-8.
    return QString::fromUtf8(motifs.at(index).word);
}

QImage draw(int index)
{
    // Each day has its own picture size; at() throws on an index outside the list.
    const QSize size = Layout::daySizes.at(index);
    // A Format_RGB32 image starts with undefined pixels, so it is filled before any painting.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The seed depends only on the index, so each day has its own fixed seed.
    Rng rng(0x5EED0000ULL + quint64(index) * 7919ULL);
    {
        // The painter lives in this block so it is destroyed, which ends painting, before grain
        // changes the image's pixels directly.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        motifs.at(index).paint(painter, QSizeF(size), rng);
        // The vignette darkens the edges of the finished motif.
        vignette(painter, QRectF(QPointF(0, 0), QSizeF(size)), 90);
    }
    // Grain draws from the same rng after the motif, so its pattern depends on how many values the
    // motif used.
    grain(image, rng, 5);
    {
        QPainter painter(&image);
        // Dark letters where the corner is light, light letters elsewhere.
        const QImage corner = image.copy(0, 0, qMin(size.width(), 240), 60).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // qGray weighs red, green and blue as 11, 16 and 5 out of 32. An average of (200, 210,
        // 230) gives 209, which is above 150, so the dark ink is chosen.
        const QColor ink = qGray(corner.pixel(0, 0)) > 150 ? QColor(40, 34, 50) : QColor(255, 246, 225);
        // The title shows the day number, index + 1, with that day's word.
        title(painter, QRectF(QPointF(0, 0), QSizeF(size)), index + 1, word(index), ink);
    }
    return image;
}

} // namespace DayPictures
