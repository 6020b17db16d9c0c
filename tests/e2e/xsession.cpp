/*
 * Runs a private Xvfb server with no window manager, starts the calendar on it under libfaketime,
 * and gives tests ways to inspect and drive its window over XCB. startServer must succeed before
 * anything else, because it sets the display number, the connection and the root window that every
 * later call uses. startCalendar then finds the window by its title among the root's children and
 * stores it. The geometry, grab and pointer helpers all work in client-area coordinates that are
 * turned into root coordinates. The destructor closes the connection, kills whatever is still
 * running and removes libfaketime's leftover files for the calendar's pid.
 */
#include "xsession.h"

#include <QDeadlineTimer>
#include <QFile>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {
// Generous: the sanitized build starts slowly on a busy machine.
constexpr int StartTimeoutMs = 60000;

// XCB replies are malloc'd blocks that the caller must free, so each one is owned by a unique_ptr
// whose deleter is std::free.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Wraps a reply that may be null, because a failed request yields a null reply; callers test the
// result before using it.
template <typename Reply>
ReplyPtr<Reply> own(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}
} // namespace

XSession::XSession() = default;

// Disconnects first and then kills the calendar before the server, giving each process up to five
// seconds to be reaped.
XSession::~XSession()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    for (QProcess *process : {&m_calendar, &m_server}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    // libfaketime keeps a semaphore and a shared memory object named after
    // the process and removes them only on a normal exit; the calendar ends
    // by _exit or is killed. Left behind, they would stop a later process
    // that gets the same pid from starting.
    if (m_calendarPid) {
        // The pid was saved in startCalendar, because processId() no longer reports it once the
        // process has ended.
        QFile::remove(QStringLiteral("/dev/shm/sem.faketime_sem_%1").arg(m_calendarPid));
        QFile::remove(QStringLiteral("/dev/shm/faketime_shm_%1").arg(m_calendarPid));
    }
}

bool XSession::startServer()
{
    // -displayfd picks a free display, so parallel tests never collide.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // With -displayfd 1, Xvfb picks the display itself and writes its number on stdout followed by
    // a newline.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(StartTimeoutMs)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return false;
    }
    QByteArray line;
    const QDeadlineTimer deadline(StartTimeoutMs);
    // Reads until a full line has arrived, the deadline passes or Xvfb exits. Output that is still
    // buffered at exit has already been read in that pass.
    while (!line.contains('\n') && !deadline.hasExpired()) {
        m_server.waitForReadyRead(100);
        line += m_server.readAllStandardOutput();
        if (m_server.state() == QProcess::NotRunning)
            break;
    }
    bool ok = false;
    // An empty or garbled line makes toInt fail, and that is reported rather than connecting to a
    // bogus display.
    m_displayNumber = line.trimmed().toInt(&ok);
    if (!ok) {
        m_error = QStringLiteral("Xvfb gave no display number");
        return false;
    }
    // xcb_connect always returns a connection object, even on failure, so the error check below is
    // what shows whether it is usable.
    m_connection = xcb_connect(display().toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        m_error = QStringLiteral("cannot connect to ") + display();
        return false;
    }
    // Takes the first screen's root, the only screen that -screen 0 creates.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    return true;
}

// Requires a prior successful startServer, since the environment uses display() and the window
// search uses the connection.
bool XSession::startCalendar(const QString &fakeTime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The faked clock starts at fakeTime and runs on; the monotonic clock
    // stays real so the snow timer keeps time.
    env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    // The leading @ gives libfaketime an absolute start time, which then advances.
    env.insert(QStringLiteral("FAKETIME"), u'@' + fakeTime);
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAKETIME_LIBRARY));
    // libfaketime is preloaded ahead of the sanitizer runtime.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Appends to any existing options with the ':' separator, so "detect_leaks=0" becomes
    // "detect_leaks=0:verify_asan_link_order=0".
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + u':') + QStringLiteral("verify_asan_link_order=0"));
    m_calendar.setProcessEnvironment(env);
    m_calendar.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_calendar.start(QStringLiteral(VINTERLUGE_BINARY), {});
    if (!m_calendar.waitForStarted(StartTimeoutMs)) {
        m_error = QStringLiteral("the calendar did not start: ") + m_calendar.errorString();
        return false;
    }
    m_calendarPid = m_calendar.processId();
    const QDeadlineTimer deadline(StartTimeoutMs);
    // Polls every 50 ms, checking for an early exit first so a crash is reported with its exit
    // code rather than as a missing window.
    while (!deadline.hasExpired()) {
        if (m_calendar.state() == QProcess::NotRunning) {
            m_error = QStringLiteral("the calendar ended at start with status %1").arg(m_calendar.exitCode());
            return false;
        }
        m_window = findCalendarWindow();
        if (m_window)
            return true;
        // Waiting on the process, not sleeping, so that an early end is seen.
        m_calendar.waitForFinished(50);
    }
    m_error = QStringLiteral("the calendar's window never showed");
    return false;
}

// Looks only at direct children of the root that are viewable and whose WM_NAME matches the title
// exactly. It returns 0 if none match or the tree query fails.
quint32 XSession::findCalendarWindow() const
{
    const auto tree = own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = own(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // Asks for at most 64 32-bit units of the name, which is 256 bytes and ample for an exact
        // comparison.
        const auto name = own(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64),
            nullptr));
        if (!name)
            continue;
        const QByteArray text(static_cast<const char *>(xcb_get_property_value(name.get())),
                              xcb_get_property_value_length(name.get()));
        if (text == "Vinterluge")
            return children[i];
    }
    return 0;
}

// Size comes from the window's geometry and the position from translating its origin into root
// coordinates. It returns an empty rect if either reply fails.
QRect XSession::clientArea() const
{
    const auto geometry =
        own(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_window), nullptr));
    const auto origin = own(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, m_window, m_root, 0, 0), nullptr));
    if (!geometry || !origin)
        return {};
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QImage XSession::grabClient() const
{
    const QRect area = clientArea();
    // The root window, not the calendar's own: no window manager, so the
    // screen there is exactly what the user would see.
    const auto image = own(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(area.x()), qint16(area.y()),
                      quint16(area.width()), quint16(area.height()), ~0u),
        nullptr));
    // An empty image is returned if the request fails or the screen depth is not 24.
    if (!image || image->depth != 24)
        return {};
    // Rows are read as four bytes per pixel. The QImage only views the reply's buffer, so copy()
    // is needed before the reply is freed on return.
    const QImage view(xcb_get_image_data(image.get()), area.width(), area.height(), area.width() * 4,
                      QImage::Format_RGB32);
    return view.copy();
}

// Geometry x and y are relative to the parent, which is the root here, so the rects are in root
// coordinates.
QList<QRect> XSession::otherWindows() const
{
    QList<QRect> found;
    const auto tree = own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return found;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (children[i] == m_window)
            continue;
        const auto attributes = own(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const auto geometry = own(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, children[i]), nullptr));
        if (geometry)
            found.append(QRect(geometry->x, geometry->y, geometry->width, geometry->height));
    }
    return found;
}

// Each program gets up to 60 s before it is killed. Only stdout is returned, including whatever
// was written before a kill.
QString XSession::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(StartTimeoutMs))
        process.kill();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void XSession::moveTo(QPoint client) const
{
    // For example, client point (10, 20) with the client area at (100, 50) moves the pointer to
    // (110, 70).
    const QPoint screen = client + clientArea().topLeft();
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
}

void XSession::clickAt(QPoint client, int clicks, int gapMs) const
{
    const QPoint screen = client + clientArea().topLeft();
    // Moves first, then clicks button 1 `clicks` times with gapMs between clicks.
    run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()), QStringLiteral("click"),
         QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("--delay"), QString::number(gapMs),
         QStringLiteral("1")});
}

quint32 XSession::atom(const char *name) const
{
    // only_if_exists is 0, so the atom is created when it is missing. XCB_ATOM_NONE is returned
    // only if the request fails.
    const auto reply = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(qstrlen(name)), name), nullptr));
    return reply ? quint32(reply->atom) : quint32(XCB_ATOM_NONE);
}

void XSession::sendDeleteWindow() const
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = m_window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // An empty event mask sends the event to the client that created the window. The flush is
    // needed because no reply follows that would push the request out.
    xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(m_connection);
}
