#pragma once

#include "forms/imagearray.h"
#include "forms/layout.h"
#include "forms/runtime.h"

#include <QHash>
#include <QWidget>

#include <future>
#include <memory>
#include <vector>

namespace forms {

class Image;
class PictureBox;
class Shape;
class TextBox;
class TimerControl;
class WindowlessControl;

// A window built from a stored layout. It paints its picture and its
// windowless controls (images, shapes) on its own surface and routes the
// pointer to them itself; picture boxes and text boxes are child windows
// above them. Handlers are bound to its events and to its controls' events.
class Form : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form)

public:
    enum class State : quint8 { Built, Loaded, Unloading, Unloaded, Terminated };

    explicit Form(const FormLayout &layout, QWidget *parent = nullptr);
    ~Form() override;

    // Controls by their stored names; a name the layout lacks is a
    // programming error.
    ImageArray &imageArray(QStringView name) const;
    ShapeArray &shapeArray(QStringView name) const;
    Image &image(QStringView name) const;
    PictureBox &pictureBox(QStringView name) const;
    TextBox &textBox(QStringView name) const;
    TimerControl &timer(QStringView name) const;

    State state() const { return m_state; }

    // Raises Load and starts the timers; the form is not shown yet.
    void load();
    // Raises Unload, then closes the form. Does nothing to a form that is
    // already unloading or not loaded.
    void unload();
    // Raises Terminate once, for a form that has been unloaded.
    void terminate();

    // Sets the pointer shape from the control now under the pointer.
    void refreshCursor();

    // Asks for a repaint of part of the form after a windowless control
    // changed. While a timer's handler runs, the parts are gathered and
    // painted once it has returned, not at each of its yields.
    void invalidate(const QRect &rect);

signals:
    void Load();
    void Click();
    void MouseMove(int button, int shift, float x, float y);
    void Unload(int &cancel);
    void Terminate();
    // Only when another form of this program becomes the active window.
    void Deactivate();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // What a press or a move reaches: an image, or the form itself.
    struct Target
    {
        Image *image = nullptr;
        bool operator==(const Target &) const = default;
    };

    void build(const FormLayout &layout);
    Picture picture(QStringView path);
    Target targetAt(QPoint position) const;
    void setCursorFor(const Target &target);
    void activeWindowChanged(QWindow *window);
    bool timerHandlerRunning() const;
    void paintDeferred();
    const QPixmap &pictureAtScale(qreal ratio);

    Picture m_picture;
    QPixmap m_scaledPicture; // m_picture at a fractional device-pixel ratio, made on first need
    std::future<QImage> m_pictureDecoding;
    Picture m_mouseIcon;
    QHash<QString, Picture> m_decoded; // one picture stored under two names decodes once
    std::vector<std::unique_ptr<WindowlessControl>> m_windowless; // stored order, topmost first
    std::vector<std::unique_ptr<ImageArray>> m_imageArrays;
    std::vector<std::unique_ptr<ShapeArray>> m_shapeArrays;
    QHash<QString, ImageArray *> m_imageArrayByName;
    QHash<QString, ShapeArray *> m_shapeArrayByName;
    QHash<QString, Image *> m_imageByName;
    QHash<QString, PictureBox *> m_pictureBoxByName;
    QHash<QString, TextBox *> m_textBoxByName;
    QHash<QString, TimerControl *> m_timerByName;
    std::vector<TimerControl *> m_timers;
    // Global places: where this form or a child last saw the pointer, and
    // where the last move over the form itself was.
    QPointF m_lastPointer{-1.0, -1.0};
    QPointF m_lastMove{-1.0, -1.0};
    QRegion m_deferred;
    const QObject *m_lastPressWindow = nullptr; // this form or a child window; only compared
    Target m_pressed;
    bool m_pressActive = false;
    bool m_active = false;
    State m_state = State::Built;
};

} // namespace forms
