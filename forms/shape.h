#pragma once

#include "forms/layout.h"
#include "forms/windowlesscontrol.h"

#include <QPixmap>

namespace forms {

// A shape control: a filled figure with a one-pixel outline. It takes no
// pointer input; clicks and moves reach whatever lies beneath it.
class Shape final : public WindowlessControl
{
public:
    Shape(Form &form, const ShapeRecord &record);

    float left() const { return float(m_rect.left()); }
    float top() const { return m_top; }
    void setTop(float top);

    void paint(QPainter &painter) const override;
    bool takesMouse() const override { return false; }

private:
    QPixmap m_sprite; // drawn once; a paint only copies it
    float m_top;
};

} // namespace forms
