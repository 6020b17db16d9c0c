#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;
class Rng;

// Shared pieces of the day pictures and the background.
namespace DayArt {

void verticalGradient(QPainter &painter, const QRectF &area,
                      const QList<QPair<qreal, QColor>> &stops);
void glow(QPainter &painter, QPointF centre, qreal radius, QColor colour);
void stars(QPainter &painter, const QRectF &area, Rng &rng, int count, int maxAlpha);
void fallingSnow(QPainter &painter, const QRectF &area, Rng &rng, int count, qreal minRadius,
                 qreal maxRadius, int alpha);

// A smooth ridge from left to right; `heightAt` is sampled every few pixels.
QPainterPath ridge(const QRectF &area, qreal baseY, qreal amplitude, qreal phase,
                   qreal wavelength);

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points,
                      qreal rotationDegrees = 0);
QPainterPath heartPath(QPointF centre, qreal size);

void firTree(QPainter &painter, QPointF base, qreal height, qreal width, QColor body,
             QColor snow, Rng &rng);
void decoratedTree(QPainter &painter, QPointF base, qreal height, qreal width, Rng &rng);
void candle(QPainter &painter, QRectF body, QColor colour, bool lit);
void flame(QPainter &painter, QPointF wickTop, qreal height);
void giftBox(QPainter &painter, const QRectF &box, QColor colour, QColor ribbon);
void bauble(QPainter &painter, QPointF centre, qreal radius, QColor colour);
void house(QPainter &painter, const QRectF &walls, QColor wall, QColor roof, bool snow);
void snowGround(QPainter &painter, const QRectF &area, qreal baseY, qreal amplitude,
                qreal phase, QColor top, QColor bottom);

// Fine grain over the finished picture, like paper; it also gives the JPEG
// encoder something to spend its bytes on.
void grain(QImage &image, Rng &rng, int amplitude);
void vignette(QPainter &painter, const QRectF &area, int alpha);
void title(QPainter &painter, const QRectF &area, int day, const QString &word,
           QColor ink);

} // namespace DayArt
