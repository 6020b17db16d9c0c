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
    return qMin<qreal>(size.height(), Layout::dayVisibleHeight);
}

void nightSky(QPainter &p, QSizeF size, Rng &rng, qreal horizon)
{
    verticalGradient(p, QRectF(QPointF(0, 0), size),
                     {{0, QColor(8, 14, 40)}, {0.45, QColor(22, 38, 84)},
                      {horizon / size.height(), QColor(58, 84, 140)}, {1, QColor(40, 60, 110)}});
    stars(p, QRectF(0, 0, size.width(), horizon * 0.8), rng, int(size.width() * horizon / 900), 230);
}

void warmRoom(QPainter &p, QSizeF size, QColor wall)
{
    verticalGradient(p, QRectF(QPointF(0, 0), size),
                     {{0, wall.darker(170)}, {0.5, wall}, {1, wall.darker(200)}});
}

void moon(QPainter &p, QPointF centre, qreal radius)
{
    glow(p, centre, radius * 4, QColor(200, 220, 255, 60));
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient face(centre + QPointF(-radius * 0.3, -radius * 0.3), radius * 1.3);
    face.setColorAt(0, QColor(255, 252, 235));
    face.setColorAt(1, QColor(225, 225, 205));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(200, 200, 185, 90));
    p.drawEllipse(centre + QPointF(radius * 0.3, radius * 0.1), radius * 0.22, radius * 0.18);
    p.drawEllipse(centre + QPointF(-radius * 0.25, radius * 0.4), radius * 0.15, radius * 0.12);
    p.restore();
}

void paintFirForest(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    nightSky(p, size, rng, h * 0.72);
    moon(p, QPointF(size.width() * 0.78, h * 0.16), 22);
    p.setBrush(QColor(30, 46, 88));
    p.setPen(Qt::NoPen);
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), h * 0.66, 18, 1.0, 70));
    for (int i = 0; i < 9; ++i)
        firTree(p, QPointF(rng.range(0, size.width()), h * 0.7 + rng.range(-8, 8)),
                rng.range(60, 110), rng.range(35, 60), QColor(20, 48, 50), QColor(190, 205, 230), rng);
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.8, 14, 2.0, QColor(214, 226, 245),
               QColor(120, 140, 190));
    firTree(p, QPointF(size.width() * 0.5, h * 0.9), h * 0.62, size.width() * 0.55,
            QColor(24, 80, 60), QColor(235, 242, 255), rng);
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 140, 1.0, 3.2, 200);
}

void paintStar(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    nightSky(p, size, rng, h * 0.75);
    const QPointF centre(size.width() * 0.5, h * 0.3);
    glow(p, centre, size.width() * 0.55, QColor(255, 230, 160, 90));
    p.save();
    p.setPen(Qt::NoPen);
    for (int ray = 0; ray < 16; ++ray) {
        p.save();
        p.translate(centre);
        p.rotate(ray * 22.5);
        const qreal length = ray % 2 == 0 ? size.width() * 0.42 : size.width() * 0.22;
        QLinearGradient beam(0, 0, 0, -length);
        beam.setColorAt(0, QColor(255, 240, 190, 160));
        beam.setColorAt(1, QColor(255, 240, 190, 0));
        p.setBrush(beam);
        QPainterPath path;
        path.moveTo(-3, 0);
        path.lineTo(0, -length);
        path.lineTo(3, 0);
        p.drawPath(path);
        p.restore();
    }
    QRadialGradient gold(centre, 50);
    gold.setColorAt(0, QColor(255, 255, 230));
    gold.setColorAt(0.5, QColor(255, 220, 110));
    gold.setColorAt(1, QColor(220, 150, 40));
    p.setBrush(gold);
    p.drawPath(starPath(centre, 52, 20, 8));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 54, 100));
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), h * 0.72, 16, 0.3, 60));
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
    const qreal table = h * 0.78;
    verticalGradient(p, QRectF(0, table, size.width(), size.height() - table),
                     {{0, QColor(70, 40, 26)}, {1, QColor(30, 16, 10)}});
    const qreal heights[] = {0.42, 0.55, 0.34};
    const QColor colours[] = {QColor(200, 30, 40), QColor(245, 240, 225), QColor(200, 30, 40)};
    for (int i = 0; i < 3; ++i) {
        const qreal w = size.width() * 0.13;
        const qreal x = size.width() * (0.25 + i * 0.25) - w / 2;
        const qreal top = table - h * heights[i];
        candle(p, QRectF(x, top, w, table - top), colours[i], true);
    }
    // Pine sprigs along the table edge.
    for (int i = 0; i < 40; ++i) {
        const QPointF at(rng.range(0, size.width()), table + rng.range(-6, 14));
        p.setPen(QPen(QColor(30, 90 + rng.below(40), 50), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(rng.range(-22, 22), rng.range(-10, 6)));
    }
    for (int i = 0; i < 6; ++i)
        bauble(p, QPointF(rng.range(20, size.width() - 20), table + rng.range(0, 12)), 9,
               i % 2 ? QColor(200, 160, 50) : QColor(180, 20, 30));
}

void paintSnowman(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size),
                     {{0, QColor(30, 40, 90)}, {0.6, QColor(120, 110, 170)}, {1, QColor(230, 170, 160)}});
    stars(p, QRectF(0, 0, size.width(), h * 0.3), rng, 40, 200);
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.74, 12, 0.5, QColor(235, 240, 252),
               QColor(150, 165, 210));
    const qreal cx = size.width() * 0.5;
    const qreal radii[] = {size.width() * 0.25, size.width() * 0.19, size.width() * 0.14};
    qreal y = h * 0.9;
    QPointF head;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        y -= radii[i] * (i == 0 ? 1.0 : 1.7);
        const QPointF c(cx, y);
        QRadialGradient snow(c + QPointF(-radii[i] * 0.4, -radii[i] * 0.4), radii[i] * 1.6);
        snow.setColorAt(0, QColor(255, 255, 255));
        snow.setColorAt(1, QColor(170, 185, 220));
        p.setBrush(snow);
        p.drawEllipse(c, radii[i], radii[i]);
        head = c;
        if (i == 1) {
            for (int b = -1; b <= 1; ++b) {
                p.setBrush(QColor(30, 30, 35));
                p.drawEllipse(c + QPointF(0, b * radii[i] * 0.4), 4, 4);
            }
        }
    }
    const qreal r = radii[2];
    p.setBrush(QColor(25, 25, 30));
    p.drawEllipse(head + QPointF(-r * 0.35, -r * 0.15), 4, 4);
    p.drawEllipse(head + QPointF(r * 0.35, -r * 0.15), 4, 4);
    QPainterPath nose;
    nose.moveTo(head + QPointF(0, -r * 0.02));
    nose.lineTo(head + QPointF(r * 0.9, r * 0.12));
    nose.lineTo(head + QPointF(0, r * 0.2));
    p.setBrush(QColor(240, 120, 30));
    p.drawPath(nose);
    for (int k = 0; k < 5; ++k)
        p.drawEllipse(head + QPointF(-r * 0.4 + k * r * 0.2, r * 0.5 + qAbs(k - 2) * -2.0), 2, 2);
    p.setBrush(QColor(25, 25, 30));
    p.drawRect(QRectF(head.x() - r * 0.75, head.y() - r * 0.85, r * 1.5, r * 0.12));
    p.drawRect(QRectF(head.x() - r * 0.5, head.y() - r * 1.75, r * 1.0, r * 0.95));
    p.setBrush(QColor(190, 30, 40));
    p.drawRect(QRectF(head.x() - r * 0.5, head.y() - r * 1.0, r * 1.0, r * 0.15));
    p.setBrush(QColor(200, 40, 50));
    p.drawRoundedRect(QRectF(head.x() - r * 0.95, head.y() + r * 0.8, r * 1.9, r * 0.35), 6, 6);
    p.drawRoundedRect(QRectF(head.x() + r * 0.35, head.y() + r * 0.9, r * 0.35, r * 1.3), 5, 5);
    p.setPen(QPen(QColor(80, 50, 30), 4, Qt::SolidLine, Qt::RoundCap));
    const QPointF body(cx, head.y() + r + radii[1] * 0.6);
    p.drawLine(body + QPointF(-radii[1] * 0.9, 0), body + QPointF(-radii[1] * 1.8, -radii[1] * 0.8));
    p.drawLine(body + QPointF(radii[1] * 0.9, 0), body + QPointF(radii[1] * 1.8, -radii[1] * 0.9));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 90, 1.0, 3.0, 210);
}

void paintSleigh(QPainter &p, QSizeF size, Rng &rng)
{
    nightSky(p, size, rng, size.height() * 0.65);
    moon(p, QPointF(size.width() * 0.82, size.height() * 0.2), 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 52, 98));
    p.drawPath(ridge(QRectF(QPointF(0, 0), size), size.height() * 0.6, 20, 2.0, 90));
    for (int i = 0; i < 7; ++i)
        firTree(p, QPointF(rng.range(0, size.width()), size.height() * 0.66), rng.range(40, 80),
                rng.range(24, 40), QColor(18, 44, 48), QColor(190, 205, 230), rng);
    snowGround(p, QRectF(QPointF(0, 0), size), size.height() * 0.72, 8, 0.4,
               QColor(220, 230, 248), QColor(130, 150, 200));
    const QRectF body(size.width() * 0.3, size.height() * 0.55, size.width() * 0.4, size.height() * 0.18);
    for (int i = 0; i < 3; ++i)
        giftBox(p, QRectF(body.left() + 20 + i * 50, body.top() - 40 + (i % 2) * 8, 40, 44),
                i == 1 ? QColor(40, 110, 70) : QColor(190, 30, 40), QColor(240, 200, 80));
    QPainterPath sleigh;
    sleigh.moveTo(body.left(), body.top());
    sleigh.lineTo(body.right() - 30, body.top());
    sleigh.cubicTo(body.right() + 10, body.top() - 30, body.right() + 20, body.top() + 10,
                   body.right(), body.bottom());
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
    runner.moveTo(body.left() - 10, body.bottom() + 18);
    runner.lineTo(body.right() + 10, body.bottom() + 18);
    runner.cubicTo(body.right() + 40, body.bottom() + 18, body.right() + 40, body.bottom() - 10,
                   body.right() + 25, body.bottom() - 12);
    p.setPen(QPen(QColor(60, 40, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(runner);
    p.drawLine(QPointF(body.left() + 20, body.bottom()), QPointF(body.left() + 20, body.bottom() + 18));
    p.drawLine(QPointF(body.right() - 25, body.bottom()), QPointF(body.right() - 25, body.bottom() + 18));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 90, 0.8, 2.6, 200);
}

void paintHeart(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(20, 60, 40)}, {1, QColor(8, 30, 20)}});
    const QPointF centre(size.width() * 0.5, h * 0.55);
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
    p.save();
    p.translate(centre);
    p.rotate(45);
    p.translate(-centre);
    const qreal cell = s * 0.28;
    const QRectF square(centre.x() - s * 0.7, centre.y() - s * 0.7, s * 1.4, s * 1.4);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            p.setBrush((row + col) % 2 ? QColor(240, 236, 228) : QColor(200, 25, 35));
            p.drawRect(QRectF(square.left() + col * cell, square.top() + row * cell, cell, cell));
        }
    p.setBrush(QColor(240, 236, 228));
    p.drawPie(QRectF(square.left(), square.top() - s * 0.7, s * 1.4, s * 1.4), 0, 180 * 16);
    p.setBrush(QColor(200, 25, 35));
    p.drawPie(QRectF(square.left() - s * 0.7, square.top(), s * 1.4, s * 1.4), 90 * 16, 180 * 16);
    p.restore();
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
    const qreal floor = h * 0.85;
    verticalGradient(p, QRectF(0, floor, size.width(), size.height() - floor),
                     {{0, QColor(90, 55, 35)}, {1, QColor(40, 22, 14)}});
    const QColor colours[] = {QColor(190, 30, 40), QColor(30, 90, 160), QColor(230, 190, 60),
                              QColor(240, 240, 235), QColor(40, 120, 70)};
    const QColor ribbons[] = {QColor(240, 200, 80), QColor(230, 230, 240), QColor(190, 30, 40),
                              QColor(200, 30, 40), QColor(240, 220, 120)};
    const QRectF boxes[] = {
        {size.width() * 0.08, floor - 150, 150, 150}, {size.width() * 0.5, floor - 190, 160, 190},
        {size.width() * 0.3, floor - 110, 120, 110},  {size.width() * 0.28, floor - 250, 100, 90},
        {size.width() * 0.62, floor - 280, 80, 90}};
    for (int i = 0; i < 5; ++i)
        giftBox(p, boxes[i], colours[i], ribbons[i]);
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 30, 1.0, 3.0, 90);
}

void paintNisse(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    warmRoom(p, size, QColor(40, 60, 100));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 60, 1.0, 3.0, 120);
    const QPointF face(size.width() * 0.5, h * 0.5);
    const qreal r = size.width() * 0.2;
    p.setPen(Qt::NoPen);
    // Beard, face, hat.
    QPainterPath beard;
    beard.moveTo(face + QPointF(-r * 1.2, -r * 0.1));
    beard.cubicTo(face + QPointF(-r * 1.3, r * 1.6), face + QPointF(-r * 0.2, r * 2.3), face + QPointF(0, r * 2.4));
    beard.cubicTo(face + QPointF(r * 0.2, r * 2.3), face + QPointF(r * 1.3, r * 1.6), face + QPointF(r * 1.2, -r * 0.1));
    beard.closeSubpath();
    p.setBrush(QColor(240, 240, 245));
    p.drawPath(beard);
    p.setBrush(QColor(245, 205, 175));
    p.drawEllipse(face, r * 0.95, r * 0.8);
    p.setBrush(QColor(225, 130, 120));
    p.drawEllipse(face + QPointF(0, r * 0.15), r * 0.25, r * 0.22);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(face + QPointF(-r * 0.38, -r * 0.15), r * 0.08, r * 0.1);
    p.drawEllipse(face + QPointF(r * 0.38, -r * 0.15), r * 0.08, r * 0.1);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(face + QPointF(-r * 0.35, r * 0.5), r * 0.45, r * 0.22);
    p.drawEllipse(face + QPointF(r * 0.35, r * 0.5), r * 0.45, r * 0.22);
    QPainterPath hat;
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
    p.drawEllipse(face + QPointF(r * 1.6, -r * 1.2), r * 0.25, r * 0.25);
    p.drawRoundedRect(QRectF(face.x() - r * 1.25, face.y() - r * 0.7, r * 2.5, r * 0.4), r * 0.2, r * 0.2);
}

void paintMittens(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(60, 80, 120)}, {1, QColor(25, 35, 60)}});
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 90, 1.0, 3.5, 160);
    p.setPen(QPen(QColor(230, 220, 200), 2));
    QPainterPath string;
    string.moveTo(0, h * 0.15);
    string.quadTo(size.width() * 0.5, h * 0.3, size.width(), h * 0.15);
    p.drawPath(string);
    for (int side : {0, 1}) {
        const QPointF top = string.pointAtPercent(side ? 0.7 : 0.3);
        const qreal w = size.width() * 0.3;
        const QRectF cuff(top.x() - w / 2, top.y() + 10, w, h * 0.12);
        const QRectF hand(top.x() - w / 2, cuff.bottom() - 4, w, h * 0.38);
        const QColor wool = side ? QColor(40, 110, 70) : QColor(190, 30, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(wool);
        p.drawRoundedRect(hand, w * 0.45, w * 0.45);
        const qreal thumbX = side ? hand.left() - w * 0.18 : hand.right() - w * 0.22;
        p.drawRoundedRect(QRectF(thumbX, hand.top() + hand.height() * 0.3, w * 0.4, hand.height() * 0.35),
                          w * 0.2, w * 0.2);
        p.setBrush(QColor(245, 240, 230));
        p.drawRect(cuff);
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 6; ++k)
                p.drawPath(starPath(QPointF(hand.left() + w * (0.15 + k * 0.14), hand.top() + hand.height() * (0.2 + row * 0.18)), 5, 2, 4));
        p.setPen(QPen(QColor(230, 220, 200), 2));
        p.drawLine(top, QPointF(top.x(), cuff.top()));
    }
}

void paintRobin(QPainter &p, QSizeF size, Rng &rng)
{
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(170, 190, 215)}, {1, QColor(230, 235, 245)}});
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 120, 1.0, 3.5, 230);
    p.setPen(QPen(QColor(70, 50, 40), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, size.height() * 0.72), QPointF(size.width(), size.height() * 0.62));
    p.setPen(QPen(QColor(245, 248, 255), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, size.height() * 0.705), QPointF(size.width(), size.height() * 0.605));
    const QPointF bird(size.width() * 0.5, size.height() * 0.5);
    const qreal r = size.height() * 0.16;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 85, 60));
    p.drawEllipse(bird, r * 1.2, r);
    p.drawEllipse(bird + QPointF(r * 0.7, -r * 0.7), r * 0.55, r * 0.55);
    p.setBrush(QColor(225, 100, 40));
    p.drawEllipse(bird + QPointF(r * 0.6, -r * 0.2), r * 0.6, r * 0.65);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(bird + QPointF(r * 0.85, -r * 0.85), r * 0.08, r * 0.08);
    QPainterPath beak;
    beak.moveTo(bird + QPointF(r * 1.2, -r * 0.8));
    beak.lineTo(bird + QPointF(r * 1.45, -r * 0.7));
    beak.lineTo(bird + QPointF(r * 1.2, -r * 0.62));
    p.drawPath(beak);
    p.setBrush(QColor(90, 70, 50));
    QPainterPath tail;
    tail.moveTo(bird + QPointF(-r, -r * 0.1));
    tail.lineTo(bird + QPointF(-r * 2.0, -r * 0.6));
    tail.lineTo(bird + QPointF(-r * 1.9, -r * 0.1));
    tail.closeSubpath();
    p.drawPath(tail);
}

void paintCandleCalendar(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    warmRoom(p, size, QColor(70, 30, 30));
    const QRectF body(size.width() * 0.38, h * 0.3, size.width() * 0.24, size.height());
    candle(p, body, QColor(245, 240, 225), true);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(170, 30, 40));
    for (int day = 11; day <= 24; ++day) {
        const qreal y = body.top() + 20 + (day - 11) * 22;
        p.drawText(QRectF(body.left(), y, body.width(), 20), Qt::AlignCenter, QString::number(day));
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 20, 1.0, 2.0, 60);
}

void paintChurch(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    nightSky(p, size, rng, h * 0.7);
    snowGround(p, QRectF(QPointF(0, 0), size), h * 0.75, 10, 1.0, QColor(215, 226, 246), QColor(120, 140, 190));
    const QRectF nave(size.width() * 0.3, h * 0.5, size.width() * 0.5, h * 0.25);
    const QRectF tower(size.width() * 0.16, h * 0.3, size.width() * 0.18, h * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 232, 225));
    p.drawRect(nave);
    p.drawRect(tower);
    p.setBrush(QColor(150, 40, 40));
    QPainterPath roof;
    roof.moveTo(nave.left(), nave.top());
    roof.lineTo(nave.left() + 20, nave.top() - 45);
    roof.lineTo(nave.right() - 20, nave.top() - 45);
    roof.lineTo(nave.right(), nave.top());
    p.drawPath(roof);
    QPainterPath spire;
    spire.moveTo(tower.left(), tower.top());
    spire.lineTo(tower.left() + tower.width() * 0.5, tower.top() - 40);
    spire.lineTo(tower.right(), tower.top());
    p.drawPath(spire);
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
    warmRoom(p, size, QColor(80, 40, 50));
    const QRectF walls(size.width() * 0.2, h * 0.5, size.width() * 0.6, h * 0.3);
    house(p, walls, QColor(170, 100, 50), QColor(130, 70, 35), true);
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 40, 1.0, 3.0, 120);
}

void paintPineCones(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(30, 50, 45)}, {1, QColor(12, 25, 22)}});
    for (int c = 0; c < 3; ++c) {
        const QPointF top(size.width() * (0.25 + c * 0.25), h * (0.3 + (c % 2) * 0.15));
        for (int row = 0; row < 9; ++row)
            for (int k = -1; k <= 1; ++k) {
                const qreal width = 28 * qSin((row + 1) / 10.0 * M_PI);
                p.setPen(QPen(QColor(60, 35, 20), 1));
                p.setBrush(QColor(140 - row * 5, 85, 45));
                p.drawEllipse(top + QPointF(k * width * 0.55, row * 14), width * 0.45, 9);
            }
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 80, 1.0, 3.0, 180);
}

void paintStockings(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    warmRoom(p, size, QColor(100, 40, 35));
    p.fillRect(QRectF(0, h * 0.15, size.width(), 30), QColor(230, 225, 215));
    for (int i = 0; i < 3; ++i) {
        const qreal x = size.width() * (0.2 + i * 0.3);
        const QColor colour = i == 1 ? QColor(40, 110, 70) : QColor(190, 30, 40);
        QPainterPath sock;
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
        const qreal y = h * (0.35 + (i % 3) * 0.15);
        p.setPen(QPen(QColor(220, 200, 150), 1.5));
        p.drawLine(QPointF(x, 0), QPointF(x, y - 40));
        bauble(p, QPointF(x, y), 38, colours[i]);
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 80, 1.0, 3.0, 160);
}

void paintReindeer(QPainter &p, QSizeF size, Rng &rng)
{
    nightSky(p, size, rng, size.height() * 0.7);
    snowGround(p, QRectF(QPointF(0, 0), size), size.height() * 0.75, 12, 0.2, QColor(215, 226, 246), QColor(120, 140, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 40));
    const QPointF c(size.width() * 0.5, size.height() * 0.55);
    p.drawEllipse(c, 70, 32);
    p.drawEllipse(c + QPointF(75, -60), 20, 16);
    for (int leg = 0; leg < 4; ++leg)
        p.drawRect(QRectF(c.x() - 55 + leg * 35, c.y() + 10, 9, 70));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 100, 1.0, 2.8, 200);
}

void paintVillage(QPainter &p, QSizeF size, Rng &rng)
{
    nightSky(p, size, rng, size.height() * 0.65);
    snowGround(p, QRectF(QPointF(0, 0), size), size.height() * 0.7, 10, 0.7, QColor(215, 226, 246), QColor(120, 140, 190));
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
    glow(p, frame.center(), frame.width() * 1.3, QColor(255, 190, 90, 110));
    p.setPen(QPen(QColor(30, 30, 35), 6));
    p.setBrush(QColor(255, 220, 150, 90));
    p.drawRect(frame);
    candle(p, QRectF(frame.center().x() - 14, frame.center().y(), 28, frame.height() * 0.45), QColor(245, 240, 225), true);
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 100, 1.0, 2.8, 200);
}

void paintCocoa(QPainter &p, QSizeF size, Rng &rng)
{
    warmRoom(p, size, QColor(110, 60, 40));
    const QRectF mug(size.width() * 0.35, size.height() * 0.4, size.width() * 0.28, size.height() * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawRoundedRect(mug, 18, 18);
    p.setBrush(QColor(90, 50, 30));
    p.drawEllipse(QRectF(mug.left() + 6, mug.top() - 10, mug.width() - 12, 24));
    p.setBrush(QColor(250, 245, 235));
    p.drawEllipse(QRectF(mug.left() + 30, mug.top() - 22, mug.width() - 60, 30));
    p.setPen(QPen(QColor(200, 30, 40), 14));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(mug.right() - 30, mug.top() + 30, 80, 80), -90 * 16, 180 * 16);
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 20, 1.0, 3.0, 60);
}

void paintWreath(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(110, 40, 40)}, {1, QColor(60, 20, 20)}});
    const QPointF c(size.width() * 0.5, h * 0.5);
    for (int i = 0; i < 300; ++i) {
        const qreal angle = rng.range(0, 2 * M_PI);
        const qreal radius = rng.range(size.width() * 0.26, size.width() * 0.38);
        const QPointF at = c + QPointF(qCos(angle) * radius, qSin(angle) * radius);
        p.setPen(QPen(QColor(30, 90 + rng.below(50), 50), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at + QPointF(qCos(angle + 1.6) * 14, qSin(angle + 1.6) * 14));
    }
    for (int i = 0; i < 8; ++i) {
        const qreal angle = i * M_PI / 4;
        bauble(p, c + QPointF(qCos(angle), qSin(angle)) * size.width() * 0.32, 10, QColor(200, 30, 40));
    }
}

void paintSkaters(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    nightSky(p, size, rng, h * 0.55);
    verticalGradient(p, QRectF(0, h * 0.55, size.width(), size.height()), {{0, QColor(150, 180, 220)}, {1, QColor(90, 120, 170)}});
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
        const QPointF at(size.width() * (0.35 + i * 0.3), h * 0.7);
        p.setBrush(i ? QColor(40, 90, 160) : QColor(190, 30, 40));
        p.drawRoundedRect(QRectF(at.x() - 14, at.y() - 70, 28, 60), 10, 10);
        p.setBrush(QColor(245, 210, 180));
        p.drawEllipse(at + QPointF(0, -82), 12, 12);
        p.setBrush(QColor(40, 40, 50));
        p.drawRect(QRectF(at.x() - 10, at.y() - 10, 8, 40));
        p.drawRect(QRectF(at.x() + 2, at.y() - 10, 8, 40));
    }
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 80, 1.0, 2.8, 200);
}

void paintSledgeHill(QPainter &p, QSizeF size, Rng &rng)
{
    const qreal h = visibleHeight(size);
    verticalGradient(p, QRectF(QPointF(0, 0), size), {{0, QColor(120, 160, 210)}, {1, QColor(220, 230, 245)}});
    QPainterPath hill;
    hill.moveTo(0, h * 0.35);
    hill.cubicTo(size.width() * 0.4, h * 0.4, size.width() * 0.6, h * 0.8, size.width(), h * 0.85);
    hill.lineTo(size.width(), size.height());
    hill.lineTo(0, size.height());
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 245, 252));
    p.drawPath(hill);
    const QPointF sled = hill.pointAtPercent(0.45);
    p.setBrush(QColor(190, 30, 40));
    p.drawRect(QRectF(sled.x() - 30, sled.y() - 30, 60, 12));
    fallingSnow(p, QRectF(QPointF(0, 0), size), rng, 80, 1.0, 2.8, 230);
}

void paintChristmasEve(QPainter &p, QSizeF size, Rng &rng)
{
    warmRoom(p, size, QColor(120, 50, 40));
    const qreal floor = size.height() * 0.85;
    verticalGradient(p, QRectF(0, floor, size.width(), size.height() - floor), {{0, QColor(90, 55, 35)}, {1, QColor(40, 22, 14)}});
    decoratedTree(p, QPointF(size.width() * 0.5, floor), size.height() * 0.8, size.height() * 0.55, rng);
    giftBox(p, QRectF(size.width() * 0.3, floor - 50, 60, 50), QColor(190, 30, 40), QColor(240, 200, 80));
    giftBox(p, QRectF(size.width() * 0.58, floor - 60, 70, 60), QColor(30, 90, 160), QColor(230, 230, 240));
}

struct Motif
{
    const char *word;
    Paint paint;
};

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
    return QString::fromUtf8(motifs.at(index).word);
}

QImage draw(int index)
{
    const QSize size = Layout::daySizes.at(index);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    Rng rng(0x5EED0000ULL + quint64(index) * 7919ULL);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        motifs.at(index).paint(painter, QSizeF(size), rng);
        vignette(painter, QRectF(QPointF(0, 0), QSizeF(size)), 90);
    }
    grain(image, rng, 5);
    {
        QPainter painter(&image);
        const QColor ink = QColor(255, 246, 225);
        title(painter, QRectF(QPointF(0, 0), QSizeF(size)), index + 1, word(index), ink);
    }
    return image;
}

} // namespace DayPictures
