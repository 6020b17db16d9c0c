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
    // Qt reschedules a tick that falls due inside the slot and drops it,
    // so the time since the last tick is kept here.
    m_sinceTick.start();
    ++m_nesting;
    emit Timer();
    if (--m_nesting == 0)
        emit tickFinished();
}

void TimerControl::runDueTicks()
{
    // By index, read afresh each time: a nested handler may create or
    // destroy timers, and a yield must not allocate.
    const QList<TimerControl *> &timers = liveTimers();
    for (qsizetype i = 0; i < timers.size(); ++i) {
        TimerControl *timer = timers.at(i);
        if (timer->m_nesting > 0 && timer->m_timer.isActive()
            && timer->m_sinceTick.elapsed() >= timer->m_timer.interval())
            timer->tick();
    }
}

} // namespace forms
