#include "forms/displaycheck.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#ifdef VINTERLUGE_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace forms {

namespace {

// A message kept whole: the context Qt hands over points into memory that
// need not outlive the call.
struct HeldMessage
{
    QtMsgType type = QtDebugMsg;
    QByteArray file;
    int line = 0;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The handler is a plain function, so what it works with is shared here.
// Messages may come from any thread.
std::mutex heldLock;
bool armed = false;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;

void pass(const QList<HeldMessage> &messages)
{
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        previousHandler(m.type, context, m.text);
    }
}

QList<HeldMessage> takeHeld()
{
    const std::lock_guard lock(heldLock);
    return std::exchange(held, {});
}

#ifdef VINTERLUGE_HAS_XCB
constexpr bool CanProbe = true;

bool displayOpens(const QByteArray &display)
{
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
}
#else
// Only an X display can be asked whether it opens; elsewhere Qt is left alone.
constexpr bool CanProbe = false;

bool displayOpens(const QByteArray &)
{
    return true;
}
#endif

[[noreturn]] void fail(const QByteArray &line)
{
    std::fprintf(stderr, "vinterluge: %s\n", line.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt is about to abort. Its words are not relied on: the display itself
// tells whether it was the cause.
void diagnose()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        fail("no display (DISPLAY is not set)");
    if (!displayOpens(display))
        fail("cannot open the display \"" + display + '"');
}

void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::unique_lock lock(heldLock);
    const bool aboutPlatform = QByteArrayView(context.category).startsWith("qt.qpa.");
    if (armed && type != QtFatalMsg && aboutPlatform) {
        held.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                     QByteArray(context.category), text});
        return;
    }
    const bool startFailed = armed && type == QtFatalMsg;
    lock.unlock();
    if (startFailed) {
        diagnose();
        // Something else went wrong: Qt reports it and aborts as it always did.
        pass(takeHeld());
    }
    previousHandler(type, context, text);
}

} // namespace

DisplayCheck::DisplayCheck()
{
    if (!CanProbe || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    const std::lock_guard lock(heldLock);
    Q_ASSERT(!armed);
    previousHandler = qInstallMessageHandler(handle);
    armed = true;
    m_armed = true;
}

DisplayCheck::~DisplayCheck()
{
    finish();
}

void DisplayCheck::finish()
{
    if (!m_armed)
        return;
    m_armed = false;
    {
        const std::lock_guard lock(heldLock);
        armed = false;
        qInstallMessageHandler(previousHandler);
    }
    pass(takeHeld());
}

} // namespace forms
