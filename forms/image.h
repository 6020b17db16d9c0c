/*
 * Declares the image control that Form paints and hit-tests through takesMouse(). It holds a
 * picture, a tooltip and a pointer shape, and its array and index when it belongs to one.
 */
#pragma once

#include "forms/layout.h"
#include "forms/runtime.h"
#include "forms/windowlesscontrol.h"

#include <QString>

namespace forms {

class ImageArray;

// An image control: a picture at its own size, with an optional fixed
// single frame inside its square.
class Image final : public WindowlessControl
{
public:
    static constexpr int FrameWidth = 2;

    Image(Form &form, const ImageRecord &record, Picture picture, ImageArray *array);

    int index() const { return m_index; }
    ImageArray *array() const { return m_array; }
    bool isEnabled() const { return m_enabled; }

    const Picture &picture() const { return m_picture; }
    void setPicture(const Picture &picture);

    QString toolTipText() const { return m_toolTipText; }
    void setToolTipText(const QString &text) { m_toolTipText = text; }

    MousePointer mousePointer() const { return m_mousePointer; }
    void setMousePointer(MousePointer pointer);

    void paint(QPainter &painter) const override;
    // Hidden or disabled images let the pointer reach the controls below them or the form.
    bool takesMouse() const override { return m_visible && m_enabled; }

private:
    Picture m_picture;
    QString m_toolTipText;
    // Null for a lone image; not owned.
    ImageArray *m_array;
    int m_index;
    BorderStyle m_borderStyle;
    MousePointer m_mousePointer = MousePointer::Default;
    bool m_enabled;
};

} // namespace forms
