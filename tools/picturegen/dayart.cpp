/*
 * Provides the drawing helpers the picture generator builds its images from: gradients, glows,
 * stars, snow, ridges, star and heart outlines, trees, candles, gifts, baubles, houses, ground,
 * grain, vignettes and day titles. Each helper that sets a pen, brush or render hint saves the
 * painter first and restores it before returning, so callers can chain them freely. Helpers that
 * take an Rng advance the caller's generator, so their draws shift every random choice the caller
 * makes afterwards. Path builders only return geometry, while grain edits the image's pixels
 * directly.
 */
#include "dayart.h"

#include "rng.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace DayArt {

void verticalGradient(QPainter &painter, const QRectF &area,
                      const QList<QPair<qreal, QColor>> &stops)
{
    // Runs top to bottom over area, so a stop at 0.35 in an area from y = 0 to 600 falls at y =
    // 210.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    for (const auto &[at, colour] : stops)
        gradient.setColorAt(at, colour);
    painter.fillRect(area, gradient);
}

void glow(QPainter &painter, QPointF centre, qreal radius, QColor colour)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    // The outer stop is the same colour at alpha 0, so the glow fades out at radius with no
    // visible rim.
    QColor edge = colour;
    edge.setAlpha(0);
    gradient.setColorAt(1, edge);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void stars(QPainter &painter, const QRectF &area, Rng &rng, int count, int maxAlpha)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const double size = rng.uniform();
        // alpha is 0.35 to 1 of maxAlpha, so maxAlpha 200 gives 70 to 200.
        const int alpha = int(maxAlpha * rng.range(0.35, 1.0));
        painter.setBrush(QColor(255, 250, 235, alpha));
        // size picks radius 1.3 above 0.93, 0.9 above 0.6, and 0.6 otherwise; stars above 0.97
        // also get a halo at a third of their alpha.
        const qreal radius = size > 0.93 ? 1.3 : (size > 0.6 ? 0.9 : 0.6);
        painter.drawEllipse(at, radius, radius);
        if (size > 0.97)
            glow(painter, at, 5, QColor(200, 220, 255, alpha / 3));
    }
    painter.restore();
}

void fallingSnow(QPainter &painter, const QRectF &area, Rng &rng, int count, qreal minRadius,
                 qreal maxRadius, int alpha)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom()));
        const qreal radius = rng.range(minRadius, maxRadius);
        QRadialGradient flake(at, radius);
        flake.setColorAt(0, QColor(255, 255, 255, alpha));
        // Integer scaling: alpha 180 gives 120 at 60% of the radius before fading to 0 at the rim.
        flake.setColorAt(0.6, QColor(255, 255, 255, alpha * 2 / 3));
        flake.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(flake);
        painter.drawEllipse(at, radius, radius);
    }
    painter.restore();
}

QPainterPath ridge(const QRectF &area, qreal baseY, qreal amplitude, qreal phase,
                   qreal wavelength)
{
    QPainterPath path;
    path.moveTo(area.left(), area.bottom());
    // Uses the same three-sine curve as the background's ridge, sampled every 4 px up to
    // area.right + 4 so the last point lies past the right edge. The crest stays within amplitude
    // of baseY.
    for (qreal x = area.left(); x <= area.right() + 4; x += 4) {
        const qreal t = x / wavelength + phase;
        const qreal y = baseY + amplitude * (0.6 * qSin(t) + 0.3 * qSin(t * 2.3 + 1.7)
                                             + 0.1 * qSin(t * 5.1 + 0.4));
        path.lineTo(x, y);
    }
    path.lineTo(area.right() + 4, area.bottom());
    path.closeSubpath();
    return path;
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points,
                      qreal rotationDegrees)
{
    QPainterPath path;
    // Alternates outer and inner vertices, 2 × points in all and 180 / points degrees apart. With
    // rotation 0 the first vertex is straight above centre, because −90° points up when y grows
    // downward. Five points give ten vertices 36° apart.
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = qDegreesToRadians(rotationDegrees - 90.0 + i * 180.0 / points);
        const QPointF point = centre + QPointF(qCos(angle) * radius, qSin(angle) * radius);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath heartPath(QPointF centre, qreal size)
{
    QPainterPath path;
    // s is half of size: the tip lies 0.95 s below centre and the notch between the lobes 0.45 s
    // above it, with each lobe one cubic whose controls reach 1.3 s to the side.
    const qreal s = size / 2;
    path.moveTo(centre + QPointF(0, s * 0.95));
    path.cubicTo(centre + QPointF(-s * 1.3, s * 0.1), centre + QPointF(-s * 1.0, -s * 1.05),
                 centre + QPointF(0, -s * 0.45));
    path.cubicTo(centre + QPointF(s * 1.0, -s * 1.05), centre + QPointF(s * 1.3, s * 0.1),
                 centre + QPointF(0, s * 0.95));
    path.closeSubpath();
    return path;
}

void firTree(QPainter &painter, QPointF base, qreal height, qreal width, QColor body,
             QColor snow, Rng &rng)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(body.darker(140));
    painter.drawRect(QRectF(base.x() - width * 0.06, base.y() - height * 0.12, width * 0.12,
                            height * 0.12));
    const int tiers = 4;
    for (int tier = 0; tier < tiers; ++tier) {
        // Each tier is 0.42 of the height tall. Its bottom rises 0.72 × t of the height above the
        // 0.08 line, and its half-width shrinks by 72% × t. For tier 3, t = 0.75, which puts the
        // bottom at 0.62 of the height and the half-width at 0.23 of the width.
        const qreal t = qreal(tier) / tiers;
        const qreal tierBottom = base.y() - height * (0.08 + t * 0.72);
        const qreal tierTop = base.y() - height * (0.08 + t * 0.72) - height * 0.42;
        const qreal half = width * 0.5 * (1.0 - t * 0.72);
        QPainterPath tierPath;
        // y grows downward, so qMax keeps a tier's peak from rising above the tree top: tier 3's
        // peak would be 1.04 of the height up and is held at 1.0.
        tierPath.moveTo(base.x(), qMax(tierTop, base.y() - height));
        tierPath.quadTo(base.x() + half * 0.45, tierBottom - height * 0.12, base.x() + half,
                        tierBottom);
        // A ragged lower edge reads as branches.
        const int teeth = 5;
        // Six points run right to left along the tier bottom, with the odd ones raised by 2.5% of
        // the height and each jittered by up to 1 px. That makes six draws per tier and 24 per
        // tree.
        for (int k = teeth; k >= 0; --k) {
            const qreal x = base.x() - half + 2 * half * k / teeth;
            tierPath.lineTo(x, tierBottom + (k % 2 == 0 ? 0 : -height * 0.025)
                                   + rng.range(-1.0, 1.0));
        }
        tierPath.quadTo(base.x() - half * 0.45, tierBottom - height * 0.12, base.x(),
                        qMax(tierTop, base.y() - height));
        QLinearGradient shade(base.x() - half, 0, base.x() + half, 0);
        shade.setColorAt(0, body.lighter(115));
        shade.setColorAt(1, body.darker(130));
        painter.setBrush(shade);
        painter.drawPath(tierPath);
        // A fully transparent snow colour skips the caps, as decoratedTree does.
        if (snow.alpha() > 0) {
            QPainterPath cap;
            cap.moveTo(base.x(), qMax(tierTop, base.y() - height));
            cap.quadTo(base.x() - half * 0.3, tierBottom - height * 0.1, base.x() - half * 0.85,
                       tierBottom - height * 0.02);
            cap.quadTo(base.x() - half * 0.3, tierBottom - height * 0.09, base.x() + half * 0.2,
                       tierBottom - height * 0.06);
            cap.quadTo(base.x() + half * 0.1, tierBottom - height * 0.2, base.x(),
                       qMax(tierTop, base.y() - height));
            painter.setBrush(snow);
            painter.drawPath(cap);
        }
    }
    painter.restore();
}

void decoratedTree(QPainter &painter, QPointF base, qreal height, qreal width, Rng &rng)
{
    firTree(painter, base, height, width, QColor(28, 92, 52), QColor(0, 0, 0, 0), rng);
    painter.save();
    // Garlands swing across the tree, lights and baubles hang on them.
    painter.setBrush(Qt::NoBrush);
    for (int g = 0; g < 4; ++g) {
        const qreal y = base.y() - height * (0.22 + g * 0.17);
        // Garland g hangs at 0.22 + 0.17 g of the height, and its half-span narrows as g climbs: g
        // = 0 gives about 0.37 of the width and g = 3 about 0.16.
        const qreal half = width * 0.5 * (1.0 - (0.14 + g * 0.17) * 0.95) * 0.85;
        QPainterPath garland;
        garland.moveTo(base.x() - half, y - height * 0.04);
        garland.quadTo(base.x(), y + height * 0.05, base.x() + half, y - height * 0.06);
        painter.setPen(QPen(QColor(230, 190, 80, 220), qMax(1.5, width * 0.012)));
        painter.drawPath(garland);
        for (int k = 0; k < 6; ++k) {
            const QPointF at = garland.pointAtPercent((k + 0.5) / 6.0);
            const QColor colours[] = {QColor(220, 40, 50), QColor(240, 200, 70),
                                      QColor(70, 130, 230), QColor(240, 240, 240)};
            // Ornaments alternate along each garland, and because the test uses k + g,
            // neighbouring garlands start on opposite kinds: even sums get a bauble and odd sums a
            // light.
            if ((k + g) % 2 == 0) {
                bauble(painter, at + QPointF(0, width * 0.025), width * 0.03,
                       colours[(k + g) % 4]);
            } else {
                glow(painter, at, width * 0.05, QColor(255, 220, 140, 150));
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(255, 245, 200));
                painter.drawEllipse(at, width * 0.01 + 1, width * 0.01 + 1);
            }
        }
    }
    // The star sits at 0.99 of the height, with points 0.09 of the width out and notches 0.04.
    const QPointF top(base.x(), base.y() - height * 0.99);
    glow(painter, top, width * 0.25, QColor(255, 230, 150, 120));
    painter.setPen(QPen(QColor(180, 130, 30), 1));
    painter.setBrush(QColor(255, 215, 90));
    painter.drawPath(starPath(top, width * 0.09, width * 0.04, 5));
    painter.restore();
    (void)rng;
}

void flame(QPainter &painter, QPointF wickTop, qreal height)
{
    // The halo is drawn first and centred 0.4 of the height above the wick, so it lies behind the
    // flame.
    glow(painter, wickTop + QPointF(0, -height * 0.4), height * 2.2, QColor(255, 200, 110, 90));
    QPainterPath outer;
    outer.moveTo(wickTop + QPointF(0, -height));
    // A teardrop runs from the tip, one height above wickTop, down to 0.1 of the height below it,
    // with one cubic per side.
    outer.cubicTo(wickTop + QPointF(height * 0.45, -height * 0.45),
                  wickTop + QPointF(height * 0.35, height * 0.1), wickTop + QPointF(0, height * 0.1));
    outer.cubicTo(wickTop + QPointF(-height * 0.35, height * 0.1),
                  wickTop + QPointF(-height * 0.45, -height * 0.45), wickTop + QPointF(0, -height));
    QRadialGradient fire(wickTop + QPointF(0, -height * 0.25), height * 0.8);
    fire.setColorAt(0, QColor(255, 255, 235));
    fire.setColorAt(0.45, QColor(255, 215, 110));
    fire.setColorAt(1, QColor(240, 120, 40));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fire);
    painter.drawPath(outer);
    painter.setBrush(QColor(60, 40, 30));
    painter.drawRect(QRectF(wickTop.x() - 0.8, wickTop.y() - height * 0.1, 1.6, height * 0.2));
    painter.restore();
}

void candle(QPainter &painter, QRectF body, QColor colour, bool lit)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QLinearGradient shade(body.topLeft(), body.topRight());
    shade.setColorAt(0, colour.darker(130));
    shade.setColorAt(0.35, colour.lighter(125));
    shade.setColorAt(1, colour.darker(170));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, body.width() * 0.08, body.width() * 0.08);
    // A wax drip or two from the rim.
    painter.setBrush(colour.lighter(110));
    painter.drawRoundedRect(QRectF(body.left() + body.width() * 0.18, body.top(),
                                   body.width() * 0.12, body.height() * 0.18),
                            body.width() * 0.06, body.width() * 0.06);
    painter.restore();
    // The painter is restored before the flame, so the flame starts from the caller's state. The
    // flame stands 2 px above the body and is 0.75 of its width tall, which is 9 px for a 12 px
    // candle.
    if (lit)
        flame(painter, QPointF(body.center().x(), body.top() - 2), body.width() * 0.75);
}

void giftBox(QPainter &painter, const QRectF &box, QColor colour, QColor ribbon)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, colour.lighter(120));
    shade.setColorAt(1, colour.darker(140));
    painter.setBrush(shade);
    painter.drawRect(box);
    // The lid is 18% of the box's height and 4% wider on each side than the box.
    const qreal lidHeight = box.height() * 0.18;
    painter.setBrush(colour.lighter(108));
    painter.drawRect(QRectF(box.left() - box.width() * 0.04, box.top(), box.width() * 1.08,
                            lidHeight));
    // The centred vertical ribbon is 12% of the width, and a darker strip crosses the lid from 30%
    // to 70% of its height.
    const qreal band = box.width() * 0.12;
    painter.setBrush(ribbon);
    painter.drawRect(QRectF(box.center().x() - band / 2, box.top(), band, box.height()));
    painter.setBrush(ribbon.darker(115));
    painter.drawRect(QRectF(box.left() - box.width() * 0.04, box.top() + lidHeight * 0.3,
                            box.width() * 1.08, lidHeight * 0.4));
    // The bow.
    painter.setBrush(ribbon);
    const QPointF knot(box.center().x(), box.top());
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(knot);
        loop.cubicTo(knot + QPointF(side * box.width() * 0.35, -box.height() * 0.35),
                     knot + QPointF(side * box.width() * 0.38, box.height() * 0.02), knot);
        painter.drawPath(loop);
    }
    painter.setBrush(ribbon.darker(125));
    painter.drawEllipse(knot, band * 0.45, band * 0.4);
    painter.restore();
}

void bauble(QPainter &painter, QPointF centre, qreal radius, QColor colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // The highlight centre sits up and to the left, so the light seems to come from there; the
    // gradient runs from much lighter at that point to 2.2 times darker at the rim.
    QRadialGradient shine(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.4);
    shine.setColorAt(0, colour.lighter(190));
    shine.setColorAt(0.25, colour.lighter(115));
    shine.setColorAt(0.8, colour.darker(150));
    shine.setColorAt(1, colour.darker(220));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(210, 180, 90));
    painter.drawRect(QRectF(centre.x() - radius * 0.25, centre.y() - radius * 1.15,
                            radius * 0.5, radius * 0.25));
    painter.restore();
}

void house(QPainter &painter, const QRectF &walls, QColor wall, QColor roof, bool snow)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(wall);
    painter.drawRect(walls);
    QPainterPath roofPath;
    // The roof overhangs by 8% of the wall width and rises 0.75 of the wall height.
    const qreal overhang = walls.width() * 0.08;
    const qreal roofHeight = walls.height() * 0.75;
    roofPath.moveTo(walls.left() - overhang, walls.top());
    roofPath.lineTo(walls.center().x(), walls.top() - roofHeight);
    roofPath.lineTo(walls.right() + overhang, walls.top());
    roofPath.closeSubpath();
    painter.setBrush(roof);
    painter.drawPath(roofPath);
    if (snow) {
        QPainterPath cap;
        // The cap's outer edge runs 1 to 2 px outside the roof, and its inner edge dips to 0.8 of
        // the roof height at the middle, leaving a band of snow along both slopes.
        cap.moveTo(walls.left() - overhang, walls.top() + 1);
        cap.lineTo(walls.center().x(), walls.top() - roofHeight - 2);
        cap.lineTo(walls.right() + overhang, walls.top() + 1);
        cap.lineTo(walls.right() + overhang * 0.2, walls.top() - roofHeight * 0.1);
        cap.lineTo(walls.center().x(), walls.top() - roofHeight * 0.8);
        cap.lineTo(walls.left() - overhang * 0.2, walls.top() - roofHeight * 0.1);
        cap.closeSubpath();
        painter.setBrush(QColor(230, 238, 250));
        painter.drawPath(cap);
    }
    // Warm windows.
    const qreal windowSize = walls.width() * 0.18;
    for (int i : {0, 1}) {
        // Two panes sit at 18% and 64% of the width, each 18% wide and 10% taller than wide; walls
        // 50 px wide give 9 px panes at 9 and 32 px from the left.
        const QRectF pane(walls.left() + walls.width() * (0.18 + i * 0.46),
                          walls.top() + walls.height() * 0.28, windowSize, windowSize * 1.1);
        glow(painter, pane.center(), windowSize * 1.8, QColor(255, 200, 100, 70));
        painter.setBrush(QColor(255, 214, 120));
        painter.drawRect(pane);
        painter.setBrush(wall.darker(150));
        painter.drawRect(QRectF(pane.center().x() - 0.6, pane.top(), 1.2, pane.height()));
        painter.drawRect(QRectF(pane.left(), pane.center().y() - 0.6, pane.width(), 1.2));
    }
    painter.restore();
}

void snowGround(QPainter &painter, const QRectF &area, qreal baseY, qreal amplitude,
                qreal phase, QColor top, QColor bottom)
{
    // The wavelength is a third of the width. The gradient starts at baseY − amplitude, the
    // highest the ridge can reach, so the top colour lands on the crests.
    const QPainterPath path = ridge(area, baseY, amplitude, phase, area.width() / 3.0);
    QLinearGradient shade(0, baseY - amplitude, 0, area.bottom());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(path);
    painter.restore();
}

void grain(QImage &image, Rng &rng, int amplitude)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Takes one draw per pixel, giving a shift from −amplitude to amplitude that is added
            // to all three channels: amplitude 3 works mod 7, giving −3 to 3. Scan lines are read
            // as QRgb, so the image needs 32-bit pixels, and qRgb writes alpha 255.
            const int shift = int(rng.next() % quint64(2 * amplitude + 1)) - amplitude;
            const QRgb pixel = line[x];
            line[x] = qRgb(qBound(0, qRed(pixel) + shift, 255), qBound(0, qGreen(pixel) + shift, 255),
                           qBound(0, qBlue(pixel) + shift, 255));
        }
    }
}

void vignette(QPainter &painter, const QRectF &area, int alpha)
{
    // The radius is three quarters of the longer side, and the area stays clear out to 55% of it
    // before darkening to alpha at the rim. An 800 by 600 area has radius 600 and starts darkening
    // 330 px from the centre.
    QRadialGradient shade(area.center(), qMax(area.width(), area.height()) * 0.75);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, alpha));
    painter.fillRect(area, shade);
}

void title(QPainter &painter, const QRectF &area, int day, const QString &word, QColor ink)
{
    painter.save();
    QFont numberFont(QStringLiteral("DejaVu Serif"));
    numberFont.setBold(true);
    numberFont.setPixelSize(30);
    QFont wordFont(QStringLiteral("DejaVu Serif"));
    wordFont.setItalic(true);
    wordFont.setPixelSize(17);
    const QPointF at(area.left() + 16, area.top() + 40);
    QPainterPath text;
    text.addText(at, numberFont, QString::number(day) + QLatin1Char('.'));
    // The word starts 8 px after the number's drawn width, on the same baseline 40 px below and 16
    // px right of the area's top-left.
    const qreal numberWidth = text.boundingRect().width();
    text.addText(at + QPointF(numberWidth + 8, 0), wordFont, word);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The shadow contrasts with the ink: it is dark for ink with lightness above 128 and light
    // otherwise, and it is offset 1.2 px down and right.
    const QColor shadow = ink.lightness() > 128 ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawPath(text.translated(1.2, 1.2));
    painter.setBrush(ink);
    painter.drawPath(text);
    painter.restore();
}

} // namespace DayArt
