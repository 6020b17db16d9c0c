#include "forms/form.h"

#include "forms/image.h"
#include "forms/mousestate.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/textbox.h"
#include "forms/timercontrol.h"

#include <QCloseEvent>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace forms {

namespace {
Qt::WindowFlags formWindowFlags(const FormRecord &record)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (record.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (record.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (record.borderStyle == BorderStyle::FixedSingle)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

bool isFractional(qreal ratio)
{
    return ratio != std::floor(ratio);
}

// At a fractional scale a control's edges fall inside device pixels: its
// paint touches them, though its rectangle, scaled and rounded, may leave
// them out. One device pixel around it covers them.
int paintMargin(qreal ratio)
{
    return isFractional(ratio) ? int(std::ceil(1.0 / ratio)) : 0;
}

template <typename T>
T &lookUp(const QHash<QString, T *> &controls, QStringView name)
{
    T *control = controls.value(name.toString());
    if (!control)
        qFatal("The stored layout has no control named %s", qPrintable(name.toString()));
    return *control;
}
} // namespace

Form::Form(const FormLayout &layout, QWidget *parent)
    : QWidget(parent, formWindowFlags(layout.form))
{
    build(layout);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Form::activeWindowChanged);
}

Form::~Form() = default;

void Form::build(const FormLayout &layout)
{
    const FormRecord &form = layout.form;
    setObjectName(form.name.toString());
    setWindowTitle(form.caption.toString());
    const QRect client(toPixels(form.clientArea.left), toPixels(form.clientArea.top),
                       toPixels(form.clientArea.width), toPixels(form.clientArea.height));
    setGeometry(client);
    if (form.borderStyle == BorderStyle::FixedSingle)
        setFixedSize(client.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // The largest picture decodes on its own thread while the window is
    // built and shown; the first paint waits for it.
    if (!form.picture.isEmpty())
        m_pictureDecoding = std::async(std::launch::async, decodeImage, form.picture);
    if (!form.icon.isEmpty())
        setWindowIcon(QIcon(form.icon.toString()));
    m_mouseIcon = picture(form.mouseIcon);

    std::vector<std::pair<int, QWidget *>> tabOrder;
    std::vector<QWidget *> children; // stored order, topmost first
    for (const ControlRecord &control : layout.controls) {
        std::visit(
            [&](const auto &record) {
                using Record = std::decay_t<decltype(record)>;
                const QString name = record.name.toString();
                if constexpr (std::is_same_v<Record, TimerRecord>) {
                    auto *timer = new TimerControl(record, this);
                    connect(timer, &TimerControl::tickFinished, this, &Form::paintDeferred);
                    m_timers.push_back(timer);
                    m_timerByName.insert(name, timer);
                } else if constexpr (std::is_same_v<Record, TextBoxRecord>) {
                    auto *box = new TextBox(record, this);
                    box->installEventFilter(this);
                    m_textBoxByName.insert(name, box);
                    children.push_back(box);
                    tabOrder.emplace_back(record.tabIndex, box);
                } else if constexpr (std::is_same_v<Record, PictureBoxRecord>) {
                    auto *box = new PictureBox(record, this);
                    box->installEventFilter(this);
                    m_pictureBoxByName.insert(name, box);
                    children.push_back(box);
                    tabOrder.emplace_back(record.tabIndex, box);
                } else if constexpr (std::is_same_v<Record, ImageRecord>) {
                    ImageArray *array = nullptr;
                    if (record.index != NoIndex) {
                        array = m_imageArrayByName.value(name);
                        if (!array) {
                            array = m_imageArrays.emplace_back(std::make_unique<ImageArray>(name)).get();
                            m_imageArrayByName.insert(name, array);
                        }
                    }
                    auto image = std::make_unique<Image>(*this, record, picture(record.picture), array);
                    if (array)
                        array->place(record.index, image.get());
                    else
                        m_imageByName.insert(name, image.get());
                    m_windowless.push_back(std::move(image));
                } else if constexpr (std::is_same_v<Record, ShapeRecord>) {
                    ShapeArray *array = m_shapeArrayByName.value(name);
                    if (!array) {
                        array = m_shapeArrays.emplace_back(std::make_unique<ShapeArray>()).get();
                        m_shapeArrayByName.insert(name, array);
                    }
                    auto shape = std::make_unique<Shape>(*this, record);
                    array->place(record.index, shape.get());
                    m_windowless.push_back(std::move(shape));
                }
            },
            control);
    }

    for (const auto &array : m_imageArrays) {
        if (!array->isComplete())
            qFatal("The stored layout leaves a gap in %s", qPrintable(array->objectName()));
    }
    for (const auto &array : m_shapeArrays) {
        if (!array->isComplete())
            qFatal("The stored layout leaves a gap in a shape array");
    }
    // Child windows stack in stored order: the first stored lies on top.
    std::for_each(children.rbegin(), children.rend(), [](QWidget *child) { child->raise(); });
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
}

Picture Form::picture(QStringView path)
{
    if (path.isEmpty())
        return {};
    const QString key = path.toString();
    auto it = m_decoded.constFind(key);
    if (it == m_decoded.constEnd())
        it = m_decoded.insert(key, decodePicture(path));
    return *it;
}

ImageArray &Form::imageArray(QStringView name) const
{
    return lookUp(m_imageArrayByName, name);
}

ShapeArray &Form::shapeArray(QStringView name) const
{
    return lookUp(m_shapeArrayByName, name);
}

Image &Form::image(QStringView name) const
{
    return lookUp(m_imageByName, name);
}

PictureBox &Form::pictureBox(QStringView name) const
{
    return lookUp(m_pictureBoxByName, name);
}

TextBox &Form::textBox(QStringView name) const
{
    return lookUp(m_textBoxByName, name);
}

TimerControl &Form::timer(QStringView name) const
{
    return lookUp(m_timerByName, name);
}

void Form::load()
{
    if (m_state != State::Built)
        return;
    m_state = State::Loaded;
    emit Load();
    for (TimerControl *timer : m_timers)
        timer->start();
}

void Form::unload()
{
    if (m_state != State::Loaded)
        return;
    m_state = State::Unloading;
    int cancel = 0;
    emit Unload(cancel);
    if (cancel != 0) {
        m_state = State::Loaded;
        return;
    }
    for (TimerControl *timer : m_timers)
        timer->stop();
    m_state = State::Unloaded;
    hide();
}

void Form::terminate()
{
    if (m_state != State::Unloaded)
        return;
    m_state = State::Terminated;
    emit Terminate();
}

void Form::closeEvent(QCloseEvent *event)
{
    unload();
    if (m_state == State::Loaded)
        event->ignore();
    else
        event->accept();
}

void Form::activeWindowChanged(QWindow *window)
{
    const bool wasActive = m_active;
    m_active = window && window == windowHandle();
    // Switching to another program leaves no active window here, and a
    // popup or tooltip is no form: neither counts.
    if (!wasActive || m_active || !window || m_state != State::Loaded)
        return;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    const bool otherForm = std::any_of(topLevels.cbegin(), topLevels.cend(), [&](QWidget *widget) {
        return widget != this && qobject_cast<Form *>(widget) && widget->windowHandle() == window;
    });
    if (otherForm)
        emit Deactivate();
}

Form::Target Form::targetAt(QPoint position) const
{
    for (const auto &control : m_windowless) {
        if (control->takesMouse() && control->rect().contains(position))
            return {dynamic_cast<Image *>(control.get())};
    }
    return {};
}

void Form::setCursorFor(const Target &target)
{
    const MousePointer pointer = target.image ? target.image->mousePointer() : MousePointer::Default;
    const Qt::CursorShape shape = pointer == MousePointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        setCursor(shape);
}

void Form::invalidate(const QRect &rect)
{
    const int margin = paintMargin(devicePixelRatio());
    const QRect touched = rect.adjusted(-margin, -margin, margin, margin);
    if (timerHandlerRunning())
        m_deferred += touched;
    else
        update(touched);
}

bool Form::timerHandlerRunning() const
{
    return std::any_of(m_timers.cbegin(), m_timers.cend(),
                       [](const TimerControl *timer) { return timer->nesting() > 0; });
}

void Form::paintDeferred()
{
    if (m_deferred.isEmpty())
        return;
    update(m_deferred);
    m_deferred = QRegion();
}

void Form::refreshCursor()
{
    // From where the pointer was last seen: asking the window system for
    // its place would cost a round trip on every change of a pointer.
    const QPoint position = mapFromGlobal(m_lastPointer).toPoint();
    if (rect().contains(position) && !childAt(position))
        setCursorFor(targetAt(position));
}

bool Form::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);

    const auto *help = static_cast<QHelpEvent *>(event);
    const Target target = targetAt(help->pos());
    if (target.image && !target.image->toolTipText().isEmpty() && !childAt(help->pos())) {
        QToolTip::showText(help->globalPos(), target.image->toolTipText(), this, target.image->rect());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void Form::paintEvent(QPaintEvent *event)
{
    if (m_pictureDecoding.valid())
        m_picture = QPixmap::fromImage(m_pictureDecoding.get());
    QPainter painter(this);
    const qreal ratio = devicePixelRatio();
    const QPixmap &picture = pictureAtScale(ratio);
    const int margin = paintMargin(ratio);
    // Rect by rect: a plain rectangle clip keeps every blit on the fast path,
    // where the whole region as a clip would not. The picture is drawn
    // whole and clipped, so every part is placed as in a paint of the whole.
    for (const QRect &rect : event->region()) {
        painter.setClipRect(rect);
        if (picture.isNull())
            painter.fillRect(rect, palette().window());
        else
            painter.drawPixmap(0, 0, picture);
        // Bottom-up, so that the first stored control is drawn last, on top.
        for (auto it = m_windowless.crbegin(); it != m_windowless.crend(); ++it) {
            const WindowlessControl &control = **it;
            if (control.isVisible() && control.rect().adjusted(-margin, -margin, margin, margin).intersects(rect))
                control.paint(painter);
        }
    }
}

const QPixmap &Form::pictureAtScale(qreal ratio)
{
    if (m_picture.isNull() || !isFractional(ratio))
        return m_picture;
    // Qt scales a picture in steps rounded from where the clip starts, so a
    // part repainted alone can come out a device pixel off from the same
    // part of a whole paint. Scaled once, whole, it is only ever copied.
    if (m_scaledPicture.isNull() || m_scaledPicture.devicePixelRatio() != ratio) {
        const QSizeF size = QSizeF(m_picture.size()) * ratio;
        QImage scaled(QSize(int(std::ceil(size.width())), int(std::ceil(size.height()))), QImage::Format_RGB32);
        scaled.setDevicePixelRatio(ratio);
        scaled.fill(palette().window().color());
        QPainter painter(&scaled);
        painter.drawPixmap(0, 0, m_picture);
        painter.end();
        m_scaledPicture = QPixmap::fromImage(std::move(scaled));
    }
    return m_scaledPicture;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_lastPressWindow = watched;
        Q_FALLTHROUGH();
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        m_lastPointer = static_cast<QMouseEvent *>(event)->globalPosition();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Form::mousePressEvent(QMouseEvent *event)
{
    m_lastPointer = event->globalPosition();
    m_lastPressWindow = this;
    if (m_pressActive)
        return;
    m_pressActive = true;
    m_pressed = targetAt(event->position().toPoint());
}

void Form::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt pairs two quick presses across the whole window, but only two
    // presses on the form itself make a double-click, and its second press
    // is no click of its own. After a press on a child window, as on the
    // picture box that hides with it, this is an ordinary press.
    if (m_lastPressWindow != this) {
        mousePressEvent(event);
        return;
    }
    m_pressActive = false;
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    m_lastPointer = event->globalPosition();
    if (!m_pressActive || event->buttons() != Qt::NoButton)
        return;
    m_pressActive = false;
    const QPoint position = event->position().toPoint();
    if (!rect().contains(position) || targetAt(position) != m_pressed)
        return;
    if (Image *image = m_pressed.image) {
        // A lone image has no events bound.
        if (ImageArray *array = image->array())
            emit array->Click(qint16(image->index()));
    } else {
        emit Click();
    }
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    const Target under = targetAt(position);
    setCursorFor(under);
    // Qt makes up a move when a child window under a still pointer hides,
    // as the reveal box does on the click that hides it, at the pointer's
    // place or at the place where the form itself last saw it. The pointer
    // has not moved, so no handler hears of it.
    const QPointF global = event->globalPosition();
    const bool madeUp = global == m_lastPointer || global == m_lastMove;
    m_lastPointer = m_lastMove = global;
    if (madeUp)
        return;
    // While a button is held, moves belong to the control it was pressed on.
    const Target target = m_pressActive && event->buttons() != Qt::NoButton ? m_pressed : under;
    const int button = mouseButton(event->buttons());
    const int shift = shiftState(event->modifiers());
    const auto x = float(event->position().x());
    const auto y = float(event->position().y());
    if (Image *image = target.image) {
        if (ImageArray *array = image->array())
            emit array->MouseMove(qint16(image->index()), button, shift, x, y);
    } else {
        emit MouseMove(button, shift, x, y);
    }
}

} // namespace forms
