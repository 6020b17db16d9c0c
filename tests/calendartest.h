#pragma once

#include "calendar/vinterluge.h"
#include "forms/image.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/textbox.h"
#include "forms/timercontrol.h"

#include <QTest>

#include <memory>

// What the calendar's tests share: a date they set themselves, and a
// started window driven through its QWindow as a user's mouse would.
namespace CalendarTest {

inline QDate &today()
{
    static QDate date;
    return date;
}

// Builds the window, loads it on the given date and shows it. The snow is
// stopped unless asked for, so that nothing moves behind a test's back.
inline std::unique_ptr<Vinterluge> start(QDate date, bool snowing = false)
{
    today() = date;
    forms::setTodayForTesting([] { return today(); });
    auto window = std::make_unique<Vinterluge>();
    window->load();
    if (!snowing)
        window->timer(u"Timer1").stop();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

inline forms::Image &door(const Vinterluge &window, int index)
{
    return window.imageArray(u"Image3")[index];
}

inline QPoint doorPoint(const Vinterluge &window, int index)
{
    return door(window, index).rect().center();
}

inline bool showsSnowflake(const Vinterluge &window, int index)
{
    return door(window, index).picture().cacheKey() == window.image(u"Image4").picture().cacheKey();
}

// The pointer moves to a place before it clicks there, as a real one does.
inline void click(const Vinterluge &window, QPoint position)
{
    QTest::mouseMove(window.windowHandle(), position);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, position);
}

inline void clickDoor(const Vinterluge &window, int index)
{
    click(window, doorPoint(window, index));
}

inline void move(const Vinterluge &window, QPoint position)
{
    QTest::mouseMove(window.windowHandle(), position);
}

// A point of plain background: no door, no flake, outside the reveal box
// and the message line.
inline constexpr QPoint Background(760, 540);

} // namespace CalendarTest
