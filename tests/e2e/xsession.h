#pragma once

#include <QImage>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

struct xcb_connection_t;

// One private X server (Xvfb, no window manager) with the calendar running
// on it under a faked date, and the means to look at it and poke it the way
// a user and a window manager would.
class XSession final
{
    Q_DISABLE_COPY_MOVE(XSession)

public:
    XSession();
    ~XSession();

    // Starts Xvfb; false with a reason in error() if it does not come up.
    bool startServer();
    // Starts the calendar with the clock set to fakeTime ("2026-12-05
    // 12:00:00"), running on from there, and waits for its window to show.
    bool startCalendar(const QString &fakeTime);

    QString error() const { return m_error; }
    QProcess &calendar() { return m_calendar; }
    quint32 window() const { return m_window; }
    QString windowId() const { return QString::number(m_window); }
    // The window's client area in root coordinates.
    QRect clientArea() const;

    // The client area as the screen shows it now.
    QImage grabClient() const;
    // Viewable top-level windows other than the calendar's, e.g. a tooltip.
    QList<QRect> otherWindows() const;

    // Runs an X client (xdotool, xprop, ...) on this display; its stdout.
    QString run(const QString &program, const QStringList &arguments) const;
    // Pointer actions in client-area coordinates, through XTEST (xdotool).
    void moveTo(QPoint client) const;
    // `clicks` clicks at one place, gapMs apart.
    void clickAt(QPoint client, int clicks = 1, int gapMs = 100) const;

    // What a window manager sends when the user closes a window.
    void sendDeleteWindow() const;

private:
    QString display() const { return QStringLiteral(":%1").arg(m_displayNumber); }
    quint32 atom(const char *name) const;
    quint32 findCalendarWindow() const;

    QProcess m_server;
    QProcess m_calendar;
    qint64 m_calendarPid = 0;
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_window = 0;
    int m_displayNumber = -1;
    QString m_error;
};
