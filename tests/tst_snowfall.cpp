/*
 * Steps the snow animation by hand and checks how the Shape1 flakes fall, wrap and interleave with
 * queued events. Each test gets a fresh window from start for 5 December 2026, and step() emits
 * Timer1's signal so one tick runs at once. Across the cases, even-index flakes fall 1 per step
 * and odd-index flakes 2. A flake may rest at 600, and the step that would take it past 600 puts
 * it at 0.
 */
#include "calendartest.h"

#include <QTimer>

using namespace CalendarTest;

class TestSnowfall : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void flakeWrapsOnlyAfterPassingTheLimit_data();
    void flakeWrapsOnlyAfterPassingTheLimit();
    void storedFlakesReachTheTopAfterTheirCountOfSteps_data();
    void storedFlakesReachTheTopAfterTheirCountOfSteps();
    void flakesKeepTheirColumnsAndStayInRange();
    void pendingDoorClickRunsBeforeAnyFlakeOfTheStepMoves();
    void tickDuringAYieldRunsAFullStepOfItsOwn();

private:
    // Emitting the signal runs the tick handler in the caller's stack instead of waiting for the
    // timer interval.
    void step() { emit m_window->timer(u"Timer1").Timer(); }
    forms::Shape &flake(int index) const { return m_window->shapeArray(u"Shape1")[index]; }

    std::unique_ptr<Vinterluge> m_window;
};

void TestSnowfall::init()
{
    // The timer is stopped; each test steps the snow itself.
    m_window = start(QDate(2026, 12, 5));
    QVERIFY(m_window);
}

void TestSnowfall::cleanup()
{
    m_window.reset();
}

void TestSnowfall::flakeWrapsOnlyAfterPassingTheLimit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("afterOne");
    QTest::addColumn<float>("afterTwo");

    // Flake 0 goes from 599 to 600, so 600 itself is kept; the next step would give 601 and sends
    // it to 0.
    QTest::newRow("slow flake at 599") << 0 << 599.0f << 600.0f << 0.0f;
    QTest::newRow("fast flake at 598") << 25 << 598.0f << 600.0f << 0.0f;
    // Flake 1 from 599 would reach 601, so it wraps at once and then falls 2 from 0.
    QTest::newRow("fast flake at an odd 599") << 1 << 599.0f << 0.0f << 2.0f;
    QTest::newRow("slow flake at 0") << 24 << 0.0f << 1.0f << 2.0f;
}

void TestSnowfall::flakeWrapsOnlyAfterPassingTheLimit()
{
    QFETCH(int, index);
    QFETCH(float, top);
    QFETCH(float, afterOne);
    QFETCH(float, afterTwo);

    flake(index).setTop(top);
    step();
    QCOMPARE(flake(index).top(), afterOne);
    step();
    QCOMPARE(flake(index).top(), afterTwo);
}

void TestSnowfall::storedFlakesReachTheTopAfterTheirCountOfSteps_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stepsTo600");

    // Flake 25 falls 2 per step from 536: 536 + 32 × 2 = 600. Flake 0 falls 1 from 8: 8 + 592 =
    // 600.
    QTest::newRow("Shape1(25), fast from 536") << 25 << 32;
    QTest::newRow("Shape1(0), slow from 8") << 0 << 592;
}

void TestSnowfall::storedFlakesReachTheTopAfterTheirCountOfSteps()
{
    QFETCH(int, index);
    QFETCH(int, stepsTo600);

    for (int i = 0; i < stepsTo600; ++i)
        step();
    QCOMPARE(flake(index).top(), 600.0f);
    step();
    QCOMPARE(flake(index).top(), 0.0f);
    // The integer rectangle must follow the float top back to 0 as well.
    QCOMPARE(flake(index).rect().top(), 0);
}

void TestSnowfall::flakesKeepTheirColumnsAndStayInRange()
{
    const forms::ShapeArray &flakes = m_window->shapeArray(u"Shape1");
    QList<float> lefts;
    for (int i = 0; i < flakes.count(); ++i)
        lefts.append(flakes[i].left());
    // 650 steps exceed the 593 that flake 0, with the smallest stored top of 8, needs to wrap, so
    // every flake wraps inside the loop.
    for (int n = 0; n < 650; ++n) {
        step();
        for (int i = 0; i < flakes.count(); ++i) {
            QCOMPARE(flakes[i].left(), lefts[i]);
            QVERIFY(flakes[i].top() >= 0.0f && flakes[i].top() <= 600.0f);
            // Fast flakes keep an even top, so they pass 600 only by wrapping.
            if (i % 2 == 1)
                QCOMPARE(int(flakes[i].top()) % 2, 0);
        }
    }
}

void TestSnowfall::pendingDoorClickRunsBeforeAnyFlakeOfTheStepMoves()
{
    float firstFlakeAtClick = -1.0f;
    connect(&m_window->imageArray(u"Image3"), &forms::ImageArray::Click, this,
            [&] { firstFlakeAtClick = flake(0).top(); });

    const QPointF at = doorPoint(*m_window, 4);
    // Both events are only queued; with no event loop run before step(), they can only be
    // delivered from inside the tick.
    QCoreApplication::postEvent(m_window.get(), new QMouseEvent(QEvent::MouseButtonPress, at, m_window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(m_window.get(), new QMouseEvent(QEvent::MouseButtonRelease, at, m_window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {}));
    step();

    // Flake 0 was still at its stored 8 when the click ran, and reaches 9 only afterwards.
    QCOMPARE(firstFlakeAtClick, 8.0f);
    QVERIFY(m_window->pictureBox(u"Picture1").isVisible());
    QCOMPARE(flake(0).top(), 9.0f);
}

void TestSnowfall::tickDuringAYieldRunsAFullStepOfItsOwn()
{
    const forms::ShapeArray &flakes = m_window->shapeArray(u"Shape1");
    QList<float> tops;
    for (int i = 0; i < flakes.count(); ++i)
        tops.append(flakes[i].top());

    // Falls due inside the outer step's first yield.
    int nestedSteps = 0;
    // nestedSteps counts the callback, so the check below proves it fired once and not again at
    // later yields.
    QTimer::singleShot(0, this, [&] {
        ++nestedSteps;
        step();
    });
    step();

    QCOMPARE(nestedSteps, 1);
    for (int i = 0; i < flakes.count(); ++i) {
        // Two whole steps: slow flakes fall 2 and fast ones 4. No stored top is within 4 of 600,
        // so no wrap spoils the sums.
        const float moved = i % 2 == 0 ? 2.0f : 4.0f;
        QCOMPARE(flakes[i].top(), tops[i] + moved);
    }
}

QTEST_MAIN(TestSnowfall)
#include "tst_snowfall.moc"
