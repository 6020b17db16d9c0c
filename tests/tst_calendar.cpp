/*
 * Drives the calendar window end to end through Qt Test. Each test starts a fresh window for a
 * chosen date with start(), then clicks or moves over doors and the background. It checks the
 * snowflakes, pointers, tooltips, the reveal box Picture1, the message line Text1 and which
 * picture sheets were loaded. today() is set between clicks so the current date differs from the
 * start date, and cleanup() destroys m_window after every test function so no state carries over;
 * the closing test reruns itself in a child process because closing is expected to end the whole
 * program.
 */
#include "calendartest.h"
#include "childprocess.h"

#include <QSignalSpy>


using namespace CalendarTest;

namespace {
// Expected text of the message line when a door is clicked on a date other than the start date; it
// is compared as a whole.
const QString DateChanged = QStringLiteral("Hov, hvad er det. Datoen er ændret");
const QString NotDecember = QStringLiteral("Du må vente til December");
// Environment variable that marks a run as the child of closingEndsTheProgramFromAnyState; its
// value names the state the child sets up.
const char ChildEnv[] = "CALENDAR_TEST_CHILD";

// Counts the sheets 1 to SheetCount for which sheet() returns non-null, so tests can prove a sheet
// loads only when one of its doors opens.
int sheetsLoaded(const Vinterluge &window)
{
    int loaded = 0;
    for (int n = 1; n <= Vinterluge::SheetCount; ++n)
        loaded += window.sheet(n) ? 1 : 0;
    return loaded;
}
} // namespace

class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void startUpOpensEarlierDaysAndSettlesTooltips_data();
    void startUpOpensEarlierDaysAndSettlesTooltips();
    void fifthOfDecemberOpensDayFiveAndRefusesDaySeven();
    void eachDoorRevealsItsOwnPictureFromItsOwnSheet_data();
    void eachDoorRevealsItsOwnPictureFromItsOwnSheet();
    void changedDateRefusesEveryDoorAtTheWideLine();
    void outsideDecemberEveryDoorWaitsAndNothingLoads();
    void revealBoxTakesTheClickOverADoor();
    void tallPictureIsCutOffAtTheBottomEdge();
    void backgroundClickEmptiesTheBoxButLeavesTheMessage();
    void hiddenIconsTakeNoClick();
    void closingEndsTheProgramFromAnyState_data();
    void closingEndsTheProgramFromAnyState();

private:
    // Each test assigns a new window from start(), and the QVERIFY right after it catches a start
    // that returned none.
    std::unique_ptr<Vinterluge> m_window;
};

void TestCalendar::cleanup()
{
    m_window.reset();
}

void TestCalendar::startUpOpensEarlierDaysAndSettlesTooltips_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("opened");
    QTest::addColumn<bool>("tooltipsKept");

    // opened is the number of doors expected to show a snowflake at start-up: in December up to
    // the 24th it is the day minus one (2 December gives 1), from the 25th on all 24, and outside
    // December none.
    QTest::newRow("30 November") << QDate(2026, 11, 30) << 0 << false;
    QTest::newRow("1 December") << QDate(2026, 12, 1) << 0 << false;
    QTest::newRow("2 December") << QDate(2026, 12, 2) << 1 << false;
    QTest::newRow("24 December") << QDate(2026, 12, 24) << 23 << false;
    // Tooltips are expected to survive start-up only from 25 December on; before that every door's
    // tooltip text is expected empty.
    QTest::newRow("25 December") << QDate(2026, 12, 25) << 24 << true;
    QTest::newRow("31 December") << QDate(2026, 12, 31) << 24 << true;
    QTest::newRow("1 January") << QDate(2027, 1, 1) << 0 << false;
}

void TestCalendar::startUpOpensEarlierDaysAndSettlesTooltips()
{
    QFETCH(QDate, date);
    QFETCH(int, opened);
    QFETCH(bool, tooltipsKept);

    m_window = start(date);
    QVERIFY(m_window);
    QCOMPARE(m_window->startDate(), date);
    for (int i = 0; i < 24; ++i) {
        // Doors with a zero-based index below opened show a snowflake; on 2 December only index 0
        // does.
        QCOMPARE(showsSnowflake(*m_window, i), i < opened);
        // Start-up never sets a pointer; only a click does.
        QCOMPARE(door(*m_window, i).mousePointer(), forms::MousePointer::Default);
        // Kept tooltips are the one-based door number, except the door at index 13, whose tooltip
        // is expected empty even then.
        const QString tooltip = tooltipsKept && i != 13 ? QString::number(i + 1) : QString();
        QCOMPARE(door(*m_window, i).toolTipText(), tooltip);
    }
    // Start-up only shows snowflakes: no sheet is loaded, and neither the box nor the line is
    // shown until a click.
    QCOMPARE(sheetsLoaded(*m_window), 0);
    QVERIFY(m_window->pictureBox(u"Picture1").isHidden());
    QVERIFY(m_window->textBox(u"Text1").isHidden());
}

void TestCalendar::fifthOfDecemberOpensDayFiveAndRefusesDaySeven()
{
    m_window = start(QDate(2026, 12, 5));
    QVERIFY(m_window);
    const forms::PictureBox &box = m_window->pictureBox(u"Picture1");
    const forms::TextBox &line = m_window->textBox(u"Text1");

    // The cache key identifies the door's current pixmap, so comparing it after the refused click
    // proves the door's picture was not replaced.
    const qint64 daySevenNumber = door(*m_window, 6).picture().cacheKey();
    clickDoor(*m_window, 6);
    QVERIFY(line.isVisible());
    // Door 7 on the 5th waits 7 − 5 = 2 days, and a wait message keeps the narrow width of 250.
    QCOMPARE(line.text(), QStringLiteral("Du må vente 2 dage endnu"));
    QCOMPARE(line.width(), 250);
    QCOMPARE(door(*m_window, 6).picture().cacheKey(), daySevenNumber);
    QCOMPARE(door(*m_window, 6).mousePointer(), forms::MousePointer::Default);
    QVERIFY(box.isHidden());
    QCOMPARE(sheetsLoaded(*m_window), 0);

    // Door 5 (index 4) opens on its own day and belongs to sheet 1, so only that sheet loads and
    // exactly one picture is decoded from it.
    clickDoor(*m_window, 4);
    const PictureSheet *form1 = m_window->sheet(1);
    QVERIFY(form1);
    QCOMPARE(sheetsLoaded(*m_window), 1);
    QCOMPARE(form1->decodedCount(), 1);
    QVERIFY(box.isVisible());
    // The box sits at (8, 0) and is four pixels wider and taller than the 510 by 343 picture.
    QCOMPARE(box.geometry(), QRect(8, 0, 510 + 4, 343 + 4));
    // The box shows the very pixmap the sheet holds for slot 4, with the same cache key.
    QCOMPARE(box.picture().cacheKey(), const_cast<PictureSheet *>(form1)->picture(4).cacheKey());
    QVERIFY(showsSnowflake(*m_window, 4));
    QCOMPARE(door(*m_window, 4).mousePointer(), forms::MousePointer::Custom);
    // An opening leaves the message as it was.
    QVERIFY(line.isVisible());
    QCOMPARE(line.text(), QStringLiteral("Du må vente 2 dage endnu"));

    // Door 1 lies under the picture: the first click hides the picture, the
    // next opens the door from the loaded sheet, decoding only its own picture.
    clickDoor(*m_window, 0);
    QVERIFY(box.isHidden());
    QCOMPARE(door(*m_window, 0).mousePointer(), forms::MousePointer::Default);
    QCOMPARE(form1->decodedCount(), 1);
    clickDoor(*m_window, 0);
    QVERIFY(box.isVisible());
    QCOMPARE(sheetsLoaded(*m_window), 1);
    // Opening a second door from the same sheet decodes one more picture and loads no further
    // sheet.
    QCOMPARE(form1->decodedCount(), 2);
    QCOMPARE(box.picture().size(), QSize(427, 600));
    QCOMPARE(door(*m_window, 0).mousePointer(), forms::MousePointer::Custom);
}

void TestCalendar::eachDoorRevealsItsOwnPictureFromItsOwnSheet_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QSize>("size");

    // Each row gives the zero-based door index, the sheet the picture must come from (index / 6 +
    // 1, so index 9 lies on sheet 2) and the picture's pixel size.
    QTest::newRow("door 3, a picture stored disabled") << 2 << 1 << QSize(440, 600);
    QTest::newRow("door 6, last of Form1") << 5 << 1 << QSize(405, 591);
    QTest::newRow("door 7, first of Form2") << 6 << 2 << QSize(400, 580);
    QTest::newRow("door 10, whatever its header's density") << 9 << 2 << QSize(559, 388);
    QTest::newRow("door 12, last of Form2") << 11 << 2 << QSize(363, 545);
    QTest::newRow("door 13, first of Form3") << 12 << 3 << QSize(373, 545);
    QTest::newRow("door 18, last of Form3") << 17 << 3 << QSize(640, 435);
    QTest::newRow("door 19, first of Form4") << 18 << 4 << QSize(416, 591);
    QTest::newRow("door 24, the widest") << 23 << 4 << QSize(642, 430);
}

void TestCalendar::eachDoorRevealsItsOwnPictureFromItsOwnSheet()
{
    QFETCH(int, index);
    QFETCH(int, sheet);
    QFETCH(QSize, size);

    // Starting on 25 December opens every door, so any index can be clicked without a refusal.
    m_window = start(QDate(2026, 12, 25));
    QVERIFY(m_window);
    const forms::PictureBox &box = m_window->pictureBox(u"Picture1");

    clickDoor(*m_window, index);
    QVERIFY(box.isVisible());
    QCOMPARE(box.picture().size(), size);
    // The box grows four pixels beyond the picture in each direction, e.g. 400 by 580 gives 404 by
    // 584.
    QCOMPARE(box.size(), size + QSize(4, 4));
    QCOMPARE(box.pos(), QPoint(8, 0));
    for (int n = 1; n <= Vinterluge::SheetCount; ++n)
        QCOMPARE(m_window->sheet(n) != nullptr, n == sheet);
    QCOMPARE(m_window->sheet(sheet)->decodedCount(), 1);
    const qint64 shown = box.picture().cacheKey();

    // Emptied by a background click, then opened again: the same picture
    // object, and nothing decoded anew.
    click(*m_window, Background);
    QVERIFY(box.isHidden());
    QVERIFY(box.picture().isNull());
    clickDoor(*m_window, index);
    QVERIFY(box.isVisible());
    QCOMPARE(box.picture().cacheKey(), shown);
    QCOMPARE(m_window->sheet(sheet)->decodedCount(), 1);
    QCOMPARE(sheetsLoaded(*m_window), 1);
}

void TestCalendar::changedDateRefusesEveryDoorAtTheWideLine()
{
    // The test starts on the 5th and opens door 3, then moves the date on so that later door
    // clicks are refused as a date change.
    m_window = start(QDate(2026, 12, 5));
    QVERIFY(m_window);
    const forms::PictureBox &box = m_window->pictureBox(u"Picture1");
    const forms::TextBox &line = m_window->textBox(u"Text1");
    clickDoor(*m_window, 2);
    QVERIFY(box.isVisible());
    const qint64 shown = box.picture().cacheKey();

    // Assigning through today() changes the date the window sees on the next click, without
    // restarting it.
    today() = QDate(2026, 12, 6);
    for (int index : {0, 4, 11}) {
        clickDoor(*m_window, index);
        // Door 1, opened at start-up, and door 5, open on the 5th, are both refused once the date
        // differs from the start date, and the line widens to 310.
        QCOMPARE(line.text(), DateChanged);
        QCOMPARE(line.width(), 310);
        QVERIFY(line.isVisible());
    }
    // The refusal neither removes door 1's start-up snowflake nor opens door 5, and the shown
    // picture stays as it was.
    QVERIFY(showsSnowflake(*m_window, 0));
    QVERIFY(showsSnowflake(*m_window, 4) == false);
    QVERIFY(box.isVisible());
    QCOMPARE(box.picture().cacheKey(), shown);
    QCOMPARE(sheetsLoaded(*m_window), 1);

    // Moves over doors and over the line itself leave it as it is.
    move(*m_window, doorPoint(*m_window, 11) + QPoint(3, 3));
    move(*m_window, QPoint(540, 24));
    QVERIFY(line.isVisible());
    QCOMPARE(line.width(), 310);

    // The date set back: a wait message keeps the wide line until the
    // pointer crosses the background.
    today() = QDate(2026, 12, 5);
    clickDoor(*m_window, 11);
    // Door 12 on the 5th waits 12 − 5 = 7 days, yet the line keeps the width 310 left by the date
    // change.
    QCOMPARE(line.text(), QStringLiteral("Du må vente 7 dage endnu"));
    QCOMPARE(line.width(), 310);
    // Crossing the background hides the line and returns it to 250, while the picture box stays
    // shown.
    move(*m_window, Background);
    QVERIFY(line.isHidden());
    QCOMPARE(line.width(), 250);
    QVERIFY(box.isVisible());
    clickDoor(*m_window, 15);
    // Door 16 waits 16 − 5 = 11 days, now at the narrow width.
    QCOMPARE(line.text(), QStringLiteral("Du må vente 11 dage endnu"));
    QCOMPARE(line.width(), 250);
}

void TestCalendar::outsideDecemberEveryDoorWaitsAndNothingLoads()
{
    // 30 November lies outside December, so every door gets the same refusal and none shows a
    // snowflake.
    m_window = start(QDate(2026, 11, 30));
    QVERIFY(m_window);
    const forms::TextBox &line = m_window->textBox(u"Text1");
    for (int index = 0; index < 24; ++index) {
        clickDoor(*m_window, index);
        QCOMPARE(line.text(), NotDecember);
        QCOMPARE(line.width(), 250);
        QVERIFY(!showsSnowflake(*m_window, index));
    }
    QVERIFY(m_window->pictureBox(u"Picture1").isHidden());
    QCOMPARE(sheetsLoaded(*m_window), 0);
}

void TestCalendar::revealBoxTakesTheClickOverADoor()
{
    // On the 24th door 5 opens at once, and its picture is large enough to cover door 7.
    m_window = start(QDate(2026, 12, 24));
    QVERIFY(m_window);
    forms::PictureBox &box = m_window->pictureBox(u"Picture1");
    clickDoor(*m_window, 4);
    const qint64 dayFive = box.picture().cacheKey();
    // Door 7 lies under the shown picture of day 5.
    QVERIFY(box.geometry().contains(door(*m_window, 6).rect()));

    // The press alone, over the box, neither hides it nor reaches the door beneath.
    QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, {}, doorPoint(*m_window, 6));
    QVERIFY(box.isVisible());
    QTest::mouseRelease(m_window->windowHandle(), Qt::LeftButton, {}, doorPoint(*m_window, 6));
    // The release completes a click on the box, which hides it but keeps its picture; door 7 has
    // not opened, so sheet 2 is still unloaded.
    QVERIFY(box.isHidden());
    QCOMPARE(box.picture().cacheKey(), dayFive);
    QVERIFY(!m_window->sheet(2));

    // With the box hidden, the same point now reaches door 7, which loads sheet 2.
    clickDoor(*m_window, 6);
    QVERIFY(box.isVisible());
    QVERIFY(m_window->sheet(2));
    QCOMPARE(box.picture().size(), QSize(400, 580));
}

void TestCalendar::tallPictureIsCutOffAtTheBottomEdge()
{
    m_window = start(QDate(2026, 12, 16));
    QVERIFY(m_window);
    const forms::PictureBox &box = m_window->pictureBox(u"Picture1");
    // Door 16's picture is 718 pixels tall, so the box, 722 high, runs past the window's 557-pixel
    // height.
    clickDoor(*m_window, 15);
    QCOMPARE(box.geometry(), QRect(8, 0, 492 + 4, 718 + 4));
    QCOMPARE(m_window->size(), QSize(794, 557));
    // The visible region is in the box's own coordinates: its full width of 496, cut to the
    // window's height of 557.
    QCOMPARE(box.visibleRegion().boundingRect(), QRect(0, 0, 496, 557));
}

void TestCalendar::backgroundClickEmptiesTheBoxButLeavesTheMessage()
{
    m_window = start(QDate(2026, 12, 5));
    QVERIFY(m_window);
    forms::PictureBox &box = m_window->pictureBox(u"Picture1");
    const forms::TextBox &line = m_window->textBox(u"Text1");
    // Door 11 on the 5th is refused with 11 − 5 = 6 days; door 4, opened at start-up, is then
    // clicked and shows its picture.
    clickDoor(*m_window, 10);
    clickDoor(*m_window, 3);
    QVERIFY(line.isVisible());
    QVERIFY(box.isVisible());

    // A click on the box hides it and keeps its picture.
    click(*m_window, QPoint(100, 100));
    QVERIFY(box.isHidden());
    QVERIFY(!box.picture().isNull());
    QVERIFY(line.isVisible());

    // The pointer now rests on the background where the box was: a click
    // there, without a move, empties the box and leaves the message.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(box.isHidden());
    QVERIFY(box.picture().isNull());
    QVERIFY(line.isVisible());
    QCOMPARE(line.text(), QStringLiteral("Du må vente 6 dage endnu"));
}

void TestCalendar::hiddenIconsTakeNoClick()
{
    m_window = start(QDate(2026, 12, 25));
    QVERIFY(m_window);
    // Clicks on the two hidden icons must reach the form's own Click, as the background does, and
    // never the door array Image3.
    QSignalSpy backgroundClicks(m_window.get(), &forms::Form::Click);
    QSignalSpy doorClicks(&m_window->imageArray(u"Image3"), &forms::ImageArray::Click);
    for (const char *icon : {"Image2", "Image4"}) {
        const QRect place = m_window->image(QString::fromLatin1(icon)).rect();
        QCOMPARE(place.size(), QSize(32, 32));
        click(*m_window, place.center());
    }
    // Two clicks, one per icon, both counted as background clicks.
    QCOMPARE(backgroundClicks.size(), 2);
    QCOMPARE(doorClicks.size(), 0);
    QVERIFY(!m_window->image(u"Image2").isVisible());
    QVERIFY(!m_window->image(u"Image4").isVisible());
}

void TestCalendar::closingEndsTheProgramFromAnyState_data()
{
    QTest::addColumn<QString>("state");

    QTest::newRow("picture shown") << QStringLiteral("picture");
    QTest::newRow("message shown") << QStringLiteral("message");
    QTest::newRow("in the middle of a snowfall step") << QStringLiteral("snowing");
}

void TestCalendar::closingEndsTheProgramFromAnyState()
{
    QFETCH(QString, state);

    // The child sets up one state and tries to close. Reaching _Exit(3) means closing did not end
    // the program, which the parent sees as exit code 3 instead of 0.
    if (qEnvironmentVariableIsSet(ChildEnv)) {
        // A child is run for one state; the rows of the other states skip inside it.
        if (qEnvironmentVariable(ChildEnv) != state)
            QSKIP("another state's child");
        m_window = start(QDate(2026, 12, 5));
        QVERIFY(m_window);
        // Door 5 opens and shows a picture; door 21 on the 5th is refused with a wait message,
        // which the two other states start from.
        if (state == u"picture")
            clickDoor(*m_window, 4);
        else
            clickDoor(*m_window, 20);
        std::puts("closing");
        if (state == u"snowing") {
            // The close waits in the queue; the step's first yield takes it.
            QCoreApplication::postEvent(m_window.get(), new QCloseEvent);
            // Emitting Timer runs one snowfall step directly; the posted close must end the
            // program before the step moves Shape1, so "moved" never appears.
            emit m_window->timer(u"Timer1").Timer();
            std::printf("a flake moved to %g\n", double(m_window->shapeArray(u"Shape1")[0].top()));
        } else {
            m_window->close();
        }
        std::puts("still running");
        std::fflush(stdout);
        // _Exit bypasses normal shutdown and may leave stdio buffers unwritten, hence the explicit
        // fflush before it.
        std::_Exit(3);
    }

    // The parent reruns this same test function with the state in ChildEnv and collects the
    // child's exit status and standard output.
    const ChildRun child = runInChild(ChildEnv, state, "closingEndsTheProgramFromAnyState");
    const QByteArray &output = child.output;
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.exitCode, 0);
    // "closing", printed before the close, must reach the parent, and nothing printed after it
    // may.
    QVERIFY2(output.contains("closing\n"), output.constData());
    QVERIFY2(!output.contains("still running") && !output.contains("moved"), output.constData());
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
