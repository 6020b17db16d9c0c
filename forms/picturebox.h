#pragma once

#include "forms/layout.h"
#include "forms/runtime.h"

#include <QWidget>

namespace forms {

// A picture box: a child window that shows a picture inside a sunken frame.
// With AutoSize its inside takes the size of each picture it is given,
// growing right and down from its place.
class PictureBox final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PictureBox)

public:
    static constexpr int FrameWidth = 2;

    explicit PictureBox(const PictureBoxRecord &record, QWidget *parent = nullptr);

    const Picture &picture() const { return m_picture; }
    void setPicture(const Picture &picture);

signals:
    void Click();
    // x and y in twips, the box's own scale.
    void MouseDown(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Picture m_picture;
    bool m_autoSize;
    bool m_pressed = false;
};

} // namespace forms
