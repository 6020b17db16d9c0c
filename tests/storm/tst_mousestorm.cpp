/*
 * Drives the calendar form in-process with a hooked "today", firing 15,000 random pointer actions
 * for each start date while the snow timer runs. Some events are delivered at once through QTest
 * and others are posted. A 1 ms timer posts more whenever it fires during a snowfall step, so that
 * they arrive inside that step's nested event processing. Slots connected after the form's own
 * handlers check each door, background and picture click against the door rules and collect up to
 * 20 faults. After the storm the final door pictures, message width and flake positions are
 * checked, and the hook is cleared in cleanup.
 */
#include "calendar/vinterluge.h"
#include "forms/image.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/textbox.h"
#include "forms/timercontrol.h"

#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>

namespace {
// Counts the mouse events that reach the window while a snowfall step is
// yielding.
class WindowWatch final : public QObject
{
public:
    explicit WindowWatch(forms::TimerControl &timer)
        : m_timer(timer)
    {
    }
    int mouseInsideStep = 0;

protected:
    // Never consumes an event: it only counts it and passes it on to the base filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // A nesting above zero means the event is being handled while a timer step is
            // yielding.
            if (m_timer.nesting() > 0)
                ++mouseInsideStep;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    forms::TimerControl &m_timer;
};

// Pointer actions per date; seven dates make more than 100,000.
constexpr int ActionsPerDate = 15000;
// Every 50th action waits 1 ms so that timers, including the snow timer, get a chance to fire.
constexpr int Burst = 50;
const QRect RevealBoxArea(8, 0, 514, 347);
const QRect MessageLineArea(248, 8, 310, 33);
const QString DateMessage = QStringLiteral("Hov, hvad er det. Datoen er ændret");
const QString DecemberMessage = QStringLiteral("Du må vente til December");
} // namespace

// Random clicks, presses, releases and moves all over the window while the
// snow falls, some delivered at once and some left pending so that they
// reach the window inside a snowfall step's yield. Every handler's outcome
// is checked as it happens against the door rules written out plainly.
class TestMouseStorm : public QObject
{
    Q_OBJECT

private slots:
    void stormKeepsTheWindowConsistent_data();
    void stormKeepsTheWindowConsistent();
    void cleanup() { forms::setTodayForTesting({}); }
};

void TestMouseStorm::stormKeepsTheWindowConsistent_data()
{
    QTest::addColumn<QDate>("start");
    QTest::newRow("30 November") << QDate(2026, 11, 30);
    QTest::newRow("1 December") << QDate(2026, 12, 1);
    QTest::newRow("5 December") << QDate(2026, 12, 5);
    QTest::newRow("24 December") << QDate(2026, 12, 24);
    QTest::newRow("25 December") << QDate(2026, 12, 25);
    QTest::newRow("31 December") << QDate(2026, 12, 31);
    QTest::newRow("1 January") << QDate(2027, 1, 1);
}

void TestMouseStorm::stormKeepsTheWindowConsistent()
{
    QFETCH(QDate, start);
    QDate today = start;
    forms::setTodayForTesting([&today] { return today; });

    Vinterluge form;
    forms::ImageArray &doors = form.imageArray(u"Image3");
    const qint64 snowflake = form.image(u"Image4").picture().cacheKey();
    forms::PictureBox &box = form.pictureBox(u"Picture1");
    forms::TextBox &message = form.textBox(u"Text1");
    forms::ShapeArray &flakes = form.shapeArray(u"Shape1");

    QStringList faults;
    // Capped at 20 entries so that a systematic failure does not flood the report.
    const auto fault = [&](const QString &what) {
        if (faults.size() < 20)
            faults.append(what);
    };

    std::map<int, qint64> dayPicture; // door -> the picture its openings showed
    QSet<int> openedByClick;
    int lastOpened = -1;
    int clicksOnDoors = 0, openings = 0, clicksInsideSnowfall = 0, ticks = 0;
    forms::TimerControl &timer = form.timer(u"Timer1");

    // Connected after the window's own handlers, so these run after them.
    connect(&doors, &forms::ImageArray::Click, this, [&](qint16 index) {
        ++clicksOnDoors;
        if (timer.nesting() > 0)
            ++clicksInsideSnowfall;
        // Door indices start at 0, so on day 5 of December doors 0 to 4 open. Opening also
        // requires that midnight has not passed since the form started.
        const bool opens = today == form.startDate() && today.month() == 12 && today.day() > index;
        if (opens) {
            ++openings;
            openedByClick.insert(index);
            lastOpened = index;
            const qint64 shown = box.picture().cacheKey();
            if (doors[index].picture().cacheKey() != snowflake)
                fault(QStringLiteral("door %1 opened without the snowflake").arg(index));
            if (!box.isVisible() || box.picture().isNull())
                fault(QStringLiteral("door %1 opened with no picture on show").arg(index));
            // The reveal box is its picture plus a 2-pixel border on each side.
            if (box.size() != box.picture().size() + QSize(4, 4))
                fault(QStringLiteral("the reveal box does not fit door %1's picture").arg(index));
            // The first opening of a door records its picture, and later openings must show the
            // same picture object.
            const auto [it, first] = dayPicture.emplace(index, shown);
            if (!first && it->second != shown)
                fault(QStringLiteral("door %1 showed a different picture object").arg(index));
            return;
        }
        QString expected;
        // Once the day has moved past the start date, every unopened door shows the date-changed
        // message. In December the days left are index + 1 - day, so door index 9 on day 5 gives
        // 5.
        if (today != form.startDate())
            expected = DateMessage;
        else if (today.month() == 12)
            expected = QStringLiteral("Du må vente %1 dage endnu").arg(index + 1 - today.day());
        else
            expected = DecemberMessage;
        if (!message.isVisible() || message.text() != expected)
            fault(QStringLiteral("door %1 on %2: message \"%3\", expected \"%4\"")
                      .arg(index)
                      .arg(today.toString(Qt::ISODate), message.text(), expected));
        if (today != form.startDate() && message.width() != 310)
            fault(QStringLiteral("the date message is %1 wide").arg(message.width()));
    });
    connect(&form, &forms::Form::MouseMove, this, [&] {
        // A move over the background must hide the message line and restore its 250-pixel width.
        if (message.isVisible() || message.width() != 250)
            fault(QStringLiteral("a move over the background left the message line up"));
    });
    connect(&form, &forms::Form::Click, this, [&] {
        if (box.isVisible())
            fault(QStringLiteral("a click on the background left the picture up"));
        // After a background click no opened picture should remain, so the final check on the box
        // skips this door.
        lastOpened = -1;
    });
    connect(&box, &forms::PictureBox::Click, this, [&] {
        if (box.isVisible())
            fault(QStringLiteral("a click on the picture left it up"));
    });
    connect(&timer, &forms::TimerControl::Timer, this, [&] { ++ticks; });

    std::array<qint64, 24> startPictures{};
    std::array<int, 26> flakeLefts{};
    // Start pictures and flake positions are captured after load, once the form has set them.
    form.load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int i = 0; i < doors.count(); ++i)
        startPictures[std::size_t(i)] = doors[i].picture().cacheKey();
    for (int i = 0; i < flakes.count(); ++i)
        flakeLefts[std::size_t(i)] = int(flakes[i].left());

    QWindow *window = form.windowHandle();
    // Seeding with the start date's Julian day makes each data row replay the same storm.
    QRandomGenerator random(quint32(start.toJulianDay()));
    const auto somewhere = [&]() -> QPoint {
        const auto inside = [&](const QRect &r) {
            return QPoint(r.left() + random.bounded(r.width()), r.top() + random.bounded(r.height()));
        };
        // Chooses a door with chance 2/6, and the reveal box, message line, a flake or any point
        // of the form with 1/6 each.
        switch (random.bounded(6)) {
        case 0:
        case 1: // a door, frame and corners included
            return inside(doors[random.bounded(doors.count())].rect());
        case 2:
            return inside(RevealBoxArea);
        case 3:
            return inside(MessageLineArea);
        case 4: { // a flake where it is now, if it is in sight
            const forms::Shape &flake = flakes[random.bounded(flakes.count())];
            const QRect seen = QRect(int(flake.left()), int(flake.top()), 9, 9) & form.rect();
            // A flake is 9 by 9 pixels. When it lies wholly outside the form, the point is taken
            // from the whole form instead.
            return inside(seen.isEmpty() ? form.rect() : seen);
        }
        default:
            return inside(form.rect());
        }
    };
    const auto post = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        // Posted events wait in the queue, so whichever event loop runs next delivers them,
        // possibly a step's nested one.
        QCoreApplication::postEvent(window, new QMouseEvent(type, at, at, window->mapToGlobal(at), button,
                                                            buttons, Qt::NoModifier));
    };

    // Caught inside a snowfall step's yield, this leaves a click pending for
    // the step's next yield.
    QTimer inStep;
    inStep.setInterval(1);
    connect(&inStep, &QTimer::timeout, this, [&] {
        // Acting only while a step is yielding means this timeout was itself delivered inside the
        // yield. The events it posts then stay queued for the step's next yield.
        if (timer.nesting() == 0)
            return;
        const QPoint at = somewhere();
        post(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        post(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        post(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    });
    inStep.start();
    WindowWatch watch(timer);
    form.installEventFilter(&watch);
    box.installEventFilter(&watch);
    message.installEventFilter(&watch);

    for (int action = 0; action < ActionsPerDate; ++action) {
        if (action == ActionsPerDate / 2)
            today = today.addDays(1); // midnight passes mid-storm
        const QPoint at = somewhere();
        switch (random.bounded(8)) {
        case 0:
        case 1:
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            break;
        case 2:
        case 3:
            QTest::mouseMove(window, at);
            break;
        case 4: // left pending: a snowfall step's yield may take it
            post(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            // Press and release can land at different points, testing a press that ends away from
            // where it began.
            post(QEvent::MouseButtonRelease, somewhere(), Qt::LeftButton, Qt::NoButton);
            break;
        case 5:
            post(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
            break;
        case 6:
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
            break;
        default:
            QTest::mouseClick(window, random.bounded(2) ? Qt::RightButton : Qt::MiddleButton, {}, at);
            break;
        }
        if (action % Burst == Burst - 1)
            QTest::qWait(1);
    }
    // QTRY_VERIFY keeps processing events until the condition holds or its timeout ends.
    QTRY_VERIFY(ticks > 20); // the snow did fall during the storm
    QTRY_VERIFY(watch.mouseInsideStep > 0);
    inStep.stop();
    form.removeEventFilter(&watch);
    box.removeEventFilter(&watch);
    message.removeEventFilter(&watch);
    // Delivers the events still queued while the checking slots remain connected, so their faults
    // count too.
    QCoreApplication::processEvents();

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    for (int i = 0; i < doors.count(); ++i) {
        const qint64 key = doors[i].picture().cacheKey();
        // Opened doors must show the snowflake, and every other door must keep its start picture.
        if (openedByClick.contains(i))
            QCOMPARE(key, snowflake);
        else
            QCOMPARE(key, startPictures[std::size_t(i)]);
    }
    if (box.isVisible()) {
        QVERIFY(lastOpened >= 0 || !openedByClick.isEmpty());
        // lastOpened is -1 when a background click came after the last opening, so the picture can
        // only be compared when a door is recorded.
        if (lastOpened >= 0)
            QCOMPARE(box.picture().cacheKey(), dayPicture.at(lastOpened));
    }
    QVERIFY(message.width() == 250 || message.width() == 310);
    for (int i = 0; i < flakes.count(); ++i) {
        QCOMPARE(int(flakes[i].left()), flakeLefts[std::size_t(i)]);
        // Flakes only ever move down: their left edge never changes and their top stays between 0
        // and 600.
        QVERIFY(flakes[i].top() >= 0 && flakes[i].top() <= 600);
    }
    // Outside December nothing may open. Any December start opens at least door 0, so openings
    // must occur.
    if (start.month() != 12)
        QCOMPARE(openings, 0);
    else
        QVERIFY(openings > 0);
    QVERIFY(clicksOnDoors > 1000);
    qInfo("%d door clicks, %d openings, %d of them inside a snowfall step, %d mouse events there, %d ticks",
          clicksOnDoors, openings, clicksInsideSnowfall, watch.mouseInsideStep, ticks);
}

QTEST_MAIN(TestMouseStorm)
#include "tst_mousestorm.moc"
