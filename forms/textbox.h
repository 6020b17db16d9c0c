#pragma once

#include "forms/layout.h"

#include <QWidget>

namespace forms {

// A one-line text box in a sunken frame. Only locked (read-only) boxes are
// needed, so it draws its text itself instead of carrying an editor; the
// font is looked up only when the text is first drawn.
class TextBox final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)

public:
    static constexpr int FrameWidth = 2;
    static constexpr int TextMargin = 2;

    explicit TextBox(const TextBoxRecord &record, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    bool isReadOnly() const { return m_locked; }
    Qt::Alignment alignment() const { return m_alignment; }

    // In pixels, the scale of the form; the left edge stays where it is.
    void setWidth(float width);

    // Where the text is drawn: inside the frame and its margins.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    Qt::Alignment m_alignment;
    bool m_locked;
};

} // namespace forms
