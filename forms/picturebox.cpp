#include "forms/picturebox.h"

#include "forms/mousestate.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace forms {

PictureBox::PictureBox(const PictureBoxRecord &record, QWidget *parent)
    : QWidget(parent)
    , m_autoSize(record.autoSize)
{
    setObjectName(record.name.toString());
    setGeometry(toPixels(record.place.left), toPixels(record.place.top), toPixels(record.place.width),
                toPixels(record.place.height));
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setVisible(record.visible);
}

void PictureBox::setPicture(const Picture &picture)
{
    m_picture = picture;
    // An empty picture leaves the size as it is; the next picture sets it.
    if (m_autoSize && !m_picture.isNull())
        resize(m_picture.deviceIndependentSize().toSize() + QSize(2 * FrameWidth, 2 * FrameWidth));
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    // Only the ground the picture leaves uncovered needs filling, the frame
    // included: at other scales than one the frame's lines, and the
    // picture's edge, can leave device pixels that would keep whatever lay
    // there before. The ground reaches a pixel under the picture's edge.
    const QRect picture(inside.topLeft(), m_picture.deviceIndependentSize().toSize());
    const QRect covered = (picture & inside).adjusted(1, 1, -1, -1);
    for (const QRect &ground : QRegion(rect()).subtracted(covered))
        painter.fillRect(ground, palette().button());
    painter.drawPixmap(inside.topLeft(), m_picture);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    const QPointF twips = event->position() * TwipsPerPixel;
    emit MouseDown(mouseButton(event->button()), shiftState(event->modifiers()), float(twips.x()),
                   float(twips.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit Click();
}

} // namespace forms
