#pragma once

#include <QRect>

class QPainter;

namespace forms {

class Form;

// A control drawn on its form's own surface rather than in a window of its
// own; the form paints it and routes the pointer to it.
class WindowlessControl
{
    Q_DISABLE_COPY_MOVE(WindowlessControl)

public:
    virtual ~WindowlessControl() = default;

    QRect rect() const { return m_rect; }
    bool isVisible() const { return m_visible; }

    virtual void paint(QPainter &painter) const = 0;
    // Whether a click or a move over the control stops at it.
    virtual bool takesMouse() const = 0;

protected:
    WindowlessControl(Form &form, QRect rect, bool visible)
        : m_form(form)
        , m_rect(rect)
        , m_visible(visible)
    {
    }

    Form &m_form;
    QRect m_rect;
    bool m_visible;
};

} // namespace forms
