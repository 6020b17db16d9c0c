#include "forms/shape.h"

#include "forms/form.h"

#include <QPainter>

#include <cmath>

namespace forms {

namespace {
// The outline a shape gets when its layout stores none: a pale frost blue,
// so that a white disc keeps its edge on snow as well as on the night sky.
constexpr QRgb DefaultBorderColor = 0xffb4c8dc;
} // namespace

Shape::Shape(Form &form, const ShapeRecord &record)
    : WindowlessControl(form,
                        QRect(toPixels(record.place.left), toPixels(record.place.top),
                              toPixels(record.place.width), toPixels(record.place.height)),
                        true)
    , m_top(float(toPixels(record.place.top)))
{
    QImage sprite(m_rect.size(), QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgb(DefaultBorderColor), 1.0));
        painter.setBrush(record.fillStyle == FillStyle::Solid ? QBrush(QColor::fromRgba(record.fillColor))
                                                              : QBrush(Qt::NoBrush));
        const QRectF box = QRectF(sprite.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (record.shape == ShapeKind::Circle)
            painter.drawEllipse(box);
        else
            painter.drawRect(box);
    }
    m_sprite = QPixmap::fromImage(sprite);
}

void Shape::setTop(float top)
{
    const QRect before = m_rect;
    m_top = top;
    m_rect.moveTop(int(std::floor(top)));
    if (m_rect == before)
        return;
    if (m_rect.intersects(before)) {
        m_form.invalidate(m_rect.united(before));
    } else {
        m_form.invalidate(before);
        m_form.invalidate(m_rect);
    }
}

void Shape::paint(QPainter &painter) const
{
    painter.drawPixmap(m_rect.topLeft(), m_sprite);
}

} // namespace forms
