#pragma once

#include "forms/layout.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace forms {

// A timer control: raises Timer about every Interval milliseconds while
// enabled. Qt never delivers a timer's tick inside that timer's own slot, so
// a tick that falls due while the handler yields is run by the yield itself
// (runDueTicks), nested inside the waiting handler.
class TimerControl final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimerControl)

public:
    // Deeper ticks wait for a later yield, so a slow machine cannot
    // overflow the stack with handlers nested in handlers.
    static constexpr int MaxNesting = 4;

    explicit TimerControl(const TimerRecord &record, QObject *parent = nullptr);
    ~TimerControl() override;

    int interval() const { return m_timer.interval(); }
    bool isEnabled() const { return m_enabled; }

    // Starts the ticks if the control is enabled; called when its form loads.
    void start();
    void stop();

    // Handlers of this timer running at this moment, nested ones included.
    int nesting() const { return m_nesting; }

    // For every live timer whose handler is waiting in a yield and whose
    // next tick is due: runs that tick now.
    static void runDueTicks();

signals:
    void Timer();
    // After the outermost handler of a tick has returned.
    void tickFinished();

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    bool m_enabled = true;
    int m_nesting = 0;
};

} // namespace forms
