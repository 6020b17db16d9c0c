/*
 * Builds an image control from its stored record, turning twips into pixels. It paints its picture
 * clipped inside an optional frame. Changing the picture or the pointer shape asks the form to
 * repaint that area or to set the cursor again.
 */
#include "forms/image.h"

#include "forms/form.h"

#include <QPainter>
#include <qdrawutil.h>

namespace forms {

Image::Image(Form &form, const ImageRecord &record, Picture picture, ImageArray *array)
    : WindowlessControl(form,
                        QRect(toPixels(record.place.left), toPixels(record.place.top),
                              toPixels(record.place.width), toPixels(record.place.height)),
                        record.visible)
    , m_picture(std::move(picture))
    , m_toolTipText(record.toolTipText.toString())
    , m_array(array)
    , m_index(record.index)
    , m_borderStyle(record.borderStyle)
    , m_enabled(record.enabled)
{
}

void Image::setPicture(const Picture &picture)
{
    m_picture = picture;
    // A hidden image leaves the surface unchanged, so no repaint is asked for.
    if (m_visible)
        m_form.invalidate(m_rect);
}

void Image::setMousePointer(MousePointer pointer)
{
    m_mousePointer = pointer;
    // The form hit-tests again at the last seen pointer place, so a new shape shows without a
    // move.
    m_form.refreshCursor();
}

void Image::paint(QPainter &painter) const
{
    // With a frame, a 100-pixel-wide image keeps 96 pixels for its picture.
    const int inset = m_borderStyle == BorderStyle::FixedSingle ? FrameWidth : 0;
    const QRect inside = m_rect.adjusted(inset, inset, -inset, -inset);
    // At its own size, never stretched; what does not fit is cut off.
    painter.save();
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.drawPixmap(inside.topLeft(), m_picture);
    painter.restore();
    // Drawn after restore, so the frame lies outside the inner clip.
    if (inset)
        qDrawWinPanel(&painter, m_rect, m_form.palette(), true);
}

} // namespace forms
