#include "forms/timercontrol.h"

#include <QList>

namespace forms {

namespace {
QList<TimerControl *> &liveTimers()
{
    static QList<TimerControl *> timers;
    return timers;
}
} // namespace

TimerControl::TimerControl(const TimerRecord &record, QObject *parent)
    : QObject(parent)
    , m_enabled(record.enabled)
{
    setObjectName(record.name.toString());
    m_timer.setInterval(record.interval);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimerControl::tick);
    liveTimers().append(this);
}

TimerControl::~TimerControl()
{
    liveTimers().removeOne(this);
}

void TimerControl::start()
{
    if (m_enabled)
        m_timer.start();
}

void TimerControl::stop()
{
    m_timer.stop();
}

void TimerControl::tick()
{
    if (m_nesting >= MaxNesting)
        return;
    ++m_nesting;
    emit Timer();
    --m_nesting;
}

void TimerControl::runDueTicks()
{
    // A copy: a nested handler may create or destroy timers.
    const QList<TimerControl *> timers = liveTimers();
    for (TimerControl *timer : timers) {
        if (!liveTimers().contains(timer))
            continue;
        if (timer->m_nesting == 0 || timer->m_nesting >= MaxNesting || !timer->m_timer.isActive()
            || timer->m_timer.remainingTime() > 0)
            continue;
        // Restarting takes this tick off Qt's schedule, so it does not run
        // a second time once the outer handler returns.
        timer->m_timer.start();
        timer->tick();
    }
}

} // namespace forms
