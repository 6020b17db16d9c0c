/*
 * Tests the form runtime under the calendar with a small fixture window. It covers routing clicks,
 * moves and tooltips to the image, shape, picture box, text box or form under the pointer,
 * double-click handling and picture box sizing. It also checks timer nesting inside doEvents(),
 * the Unload and Terminate order, deactivation, program end inside a yield and picture decoding
 * failures. init() loads and shows a new Form from Fixture for each test function and stops its
 * timer, and cleanup() destroys it; tests that end the program rerun themselves in a child process
 * and are judged by exit code and output.
 */
#include "childprocess.h"
#include "calendar/vinterluge.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/picturebox.h"
#include "forms/shape.h"
#include "forms/textbox.h"
#include "forms/timercontrol.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <array>

using namespace forms;

namespace {
// A small window: two images in an array, a shape over the first image and
// one over the background, a picture box over the second image, a text box,
// and a timer. Pixels: image 0 at (40, 40), image 1 at (120, 40), 36 x 36.
constexpr std::array<ControlRecord, 7> FixtureControls{
    TimerRecord{.name = u"Ticker", .interval = 10},
    TextBoxRecord{.name = u"Line", .place = {3000, 1500, 1500, 450}, .visible = false, .locked = true},
    PictureBoxRecord{.name = u"Box", .place = {1800, 600, 300, 300}, .visible = false, .autoSize = true},
    ShapeRecord{.name = u"Dot", .index = 1, .place = {3000, 3000, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Dot", .index = 0, .place = {660, 660, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ImageRecord{.name = u"Door", .index = 1, .place = {1800, 600, 540, 540}, .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"two"},
    ImageRecord{.name = u"Door", .index = 0, .place = {600, 600, 540, 540}, .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"one"},
};
// Places are in units fifteen to a pixel, as the pixel positions above bear out: 600 / 15 = 40 and
// 540 / 15 = 36. The 4500 client area gives a 300 by 300 window, the box lies at (120, 40) over
// image 1, and the line at (200, 100), 100 by 30.
constexpr FormLayout Fixture{
    {.name = u"Fixture", .caption = u"Fixture", .clientArea = {0, 0, 4500, 4500}, .maxButton = false, .minButton = false, .scaleMode = ScaleMode::Pixels},
    FixtureControls,
};
// A second form with no controls, used only to take activation away from the fixture.
constexpr FormLayout OtherFixture{
    {.name = u"Other", .caption = u"Other", .clientArea = {6000, 0, 1500, 1500}},
    {},
};

// Centre of image 0: 40 + 36 / 2 = 58.
constexpr QPoint DoorZero(58, 58);
// Top-left corner of image 0, on its FixedSingle border.
constexpr QPoint DoorZeroFrame(40, 40);
// Inside dot 0, which sits at 660 / 15 = 44 and is 9 pixels wide, so it covers 44 to 53.
constexpr QPoint DoorZeroUnderDot(48, 48);
constexpr QPoint DoorOne(138, 58);
// Inside dot 1 at (200, 200), over no image.
constexpr QPoint DotOverBackground(204, 204);
constexpr QPoint Background(250, 250);
// Inside the text box at (200, 100), 100 by 30.
constexpr QPoint LinePoint(210, 110);

const char ChildEnv[] = "FORMS_TEST_CHILD";
} // namespace

class TestForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clicksRouteToWhatLiesBeneath_data();
    void clicksRouteToWhatLiesBeneath();
    void movesRouteToWhatLiesBeneath_data();
    void movesRouteToWhatLiesBeneath();
    void shownChildWindowsTakeTheirOwnEvents();
    void pressHeldOnAnImageKeepsItsMoves();
    void secondPressOfADoubleClickIsNoClick();
    void doubleClickAcrossTwoWindowsIsTwoClicks_data();
    void doubleClickAcrossTwoWindowsIsTwoClicks();
    void tooltipsShowOnlyOverImagesThatHaveOne();
    void pictureBoxSizesToItsPictureAndSharesIt();
    void dueTickRunsNestedInsideAYieldUpToTheBound();
    void unloadRaisesUnloadOnceAndCanBeCancelled();
    void onlyAnotherFormBecomingActiveDeactivates();
    void endProgramInsideAYieldRunsNothingAfter();
    void undecodablePictureIsReportedAndLeftEmpty();

private:
    std::unique_ptr<Form> m_form;
};

void TestForms::init()
{
    m_form = std::make_unique<Form>(Fixture);
    m_form->load();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Stopped so that Ticker does not fire in tests that do not start it themselves.
    m_form->timer(u"Ticker").stop();
}

void TestForms::cleanup()
{
    m_form.reset();
}

void TestForms::clicksRouteToWhatLiesBeneath_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("door"); // -1: the form itself

    QTest::newRow("inside an image") << DoorZero << 0;
    QTest::newRow("on an image's frame") << DoorZeroFrame << 0;
    QTest::newRow("on a shape over an image") << DoorZeroUnderDot << 0;
    // The hidden box covers image 1 but takes no click while hidden.
    QTest::newRow("the second image, under a hidden picture box") << DoorOne << 1;
    QTest::newRow("on a shape over the background") << DotOverBackground << -1;
    QTest::newRow("on the background") << Background << -1;
    QTest::newRow("under the hidden text box") << LinePoint << -1;
}

void TestForms::clicksRouteToWhatLiesBeneath()
{
    QFETCH(QPoint, position);
    QFETCH(int, door);

    QSignalSpy doorClicks(&m_form->imageArray(u"Door"), &ImageArray::Click);
    QSignalSpy formClicks(m_form.get(), &Form::Click);
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, position);

    // A door of −1 means the form itself must get the click and no image may.
    if (door < 0) {
        QCOMPARE(formClicks.size(), 1);
        QCOMPARE(doorClicks.size(), 0);
    } else {
        QCOMPARE(formClicks.size(), 0);
        QCOMPARE(doorClicks.size(), 1);
        // The first argument of the array's Click is the image's index as qint16.
        QCOMPARE(doorClicks.first().first().value<qint16>(), qint16(door));
    }
}

void TestForms::movesRouteToWhatLiesBeneath_data()
{
    // Moves use the same points and expect the same receivers as clicks.
    clicksRouteToWhatLiesBeneath_data();
}

void TestForms::movesRouteToWhatLiesBeneath()
{
    QFETCH(QPoint, position);
    QFETCH(int, door);

    QSignalSpy doorMoves(&m_form->imageArray(u"Door"), &ImageArray::MouseMove);
    QSignalSpy formMoves(m_form.get(), &Form::MouseMove);
    QTest::mouseMove(m_form->windowHandle(), position);

    QCOMPARE(formMoves.size(), door < 0 ? 1 : 0);
    QCOMPARE(doorMoves.size(), door < 0 ? 0 : 1);
    if (door >= 0)
        QCOMPARE(doorMoves.first().first().value<qint16>(), qint16(door));
}

void TestForms::shownChildWindowsTakeTheirOwnEvents()
{
    PictureBox &box = m_form->pictureBox(u"Box");
    TextBox &line = m_form->textBox(u"Line");
    // Once shown, the box and the line cover DoorOne and LinePoint and take the events there
    // themselves.
    box.setVisible(true);
    line.setVisible(true);

    QSignalSpy doorClicks(&m_form->imageArray(u"Door"), &ImageArray::Click);
    QSignalSpy formClicks(m_form.get(), &Form::Click);
    QSignalSpy formMoves(m_form.get(), &Form::MouseMove);
    QSignalSpy boxClicks(&box, &PictureBox::Click);
    QSignalSpy boxPresses(&box, &PictureBox::MouseDown);

    QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {}, DoorOne);
    // MouseDown fires on the press; Click waits for the release.
    QCOMPARE(boxPresses.size(), 1);
    QCOMPARE(boxClicks.size(), 0);
    QTest::mouseRelease(m_form->windowHandle(), Qt::LeftButton, {}, DoorOne);
    QCOMPARE(boxClicks.size(), 1);

    QTest::mouseMove(m_form->windowHandle(), DoorOne + QPoint(1, 1));
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, LinePoint);
    QTest::mouseMove(m_form->windowHandle(), LinePoint + QPoint(1, 1));

    // Neither the image under the box, the background under the line, nor the form's move handler
    // received anything.
    QCOMPARE(doorClicks.size(), 0);
    QCOMPARE(formClicks.size(), 0);
    QCOMPARE(formMoves.size(), 0);
}

void TestForms::pressHeldOnAnImageKeepsItsMoves()
{
    QSignalSpy doorMoves(&m_form->imageArray(u"Door"), &ImageArray::MouseMove);
    QSignalSpy formMoves(m_form.get(), &Form::MouseMove);
    QSignalSpy formClicks(m_form.get(), &Form::Click);
    QSignalSpy doorClicks(&m_form->imageArray(u"Door"), &ImageArray::Click);

    QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {}, DoorZero);
    QTest::mouseMove(m_form->windowHandle(), Background);
    QTest::mouseRelease(m_form->windowHandle(), Qt::LeftButton, {}, Background);

    // A pressed image keeps receiving moves after the pointer leaves it, and the form gets none.
    QVERIFY(doorMoves.size() >= 1);
    QCOMPARE(formMoves.size(), 0);
    // Released away from where it was pressed: no click anywhere.
    QCOMPARE(doorClicks.size(), 0);
    QCOMPARE(formClicks.size(), 0);
}

void TestForms::secondPressOfADoubleClickIsNoClick()
{
    QSignalSpy doorClicks(&m_form->imageArray(u"Door"), &ImageArray::Click);
    // mouseDClick sends a press and release, then a double-click press and release; only the first
    // pair counts as a click.
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, DoorZero);
    QCOMPARE(doorClicks.size(), 1);
}

void TestForms::doubleClickAcrossTwoWindowsIsTwoClicks_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("lineShown");
    QTest::addColumn<int>("doorClicks");
    QTest::addColumn<int>("boxClicks");
    QTest::addColumn<int>("formClicks");

    // As in the calendar: a click on the picture box hides it, a click on
    // the image beneath shows it. The text box hides once it is clicked.
    QTest::newRow("picture box, then the image it uncovers") << DoorOne << true << false << 1 << 1 << 0;
    QTest::newRow("text box, then the background it uncovers") << LinePoint << false << true << 0 << 0 << 1;
    QTest::newRow("an image, then the picture box it shows") << DoorOne << false << false << 1 << 1 << 0;
    QTest::newRow("the background twice: one click") << Background << false << false << 0 << 0 << 1;
}

void TestForms::doubleClickAcrossTwoWindowsIsTwoClicks()
{
    QFETCH(QPoint, position);
    QFETCH(bool, boxShown);
    QFETCH(bool, lineShown);

    PictureBox &box = m_form->pictureBox(u"Box");
    TextBox &line = m_form->textBox(u"Line");
    ImageArray &doors = m_form->imageArray(u"Door");
    // Each row chooses which child window covers the point at the first press.
    box.setVisible(boxShown);
    line.setVisible(lineShown);
    // Clicking the box hides it and clicking any image shows it, so the second press lands on
    // whatever the first click uncovered.
    connect(&box, &PictureBox::Click, &box, [&box] { box.hide(); });
    connect(&doors, &ImageArray::Click, &box, [&box] { box.show(); });

    // Counts what Qt delivers as a double-click, so the case is really the
    // one of two quick presses; and hides the text box on its release.
    struct Watcher : QObject
    {
        TextBox *line = nullptr;
        int doubleClicks = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonDblClick && watched->isWidgetType())
                ++doubleClicks;
            if (watched == line && event->type() == QEvent::MouseButtonRelease)
                line->hide();
            return false;
        }
    } watcher;
    watcher.line = &line;
    qApp->installEventFilter(&watcher);

    QSignalSpy doorClicks(&doors, &ImageArray::Click);
    QSignalSpy boxClicks(&box, &PictureBox::Click);
    QSignalSpy formClicks(m_form.get(), &Form::Click);
    QTest::mouseDClick(m_form->windowHandle(), Qt::LeftButton, {}, position);
    qApp->removeEventFilter(&watcher);

    // Exactly one double-click event was delivered, so each row really tests two quick presses.
    QCOMPARE(watcher.doubleClicks, 1);
    QTEST(int(doorClicks.size()), "doorClicks");
    QTEST(int(boxClicks.size()), "boxClicks");
    QTEST(int(formClicks.size()), "formClicks");
}

void TestForms::tooltipsShowOnlyOverImagesThatHaveOne()
{
    // Image 1 loses its tooltip text, so only image 0 keeps one.
    m_form->imageArray(u"Door")[1].setToolTipText(QString());
    auto toolTipAt = [this](QPoint position) {
        QHelpEvent event(QEvent::ToolTip, position, m_form->mapToGlobal(position));
        QCoreApplication::sendEvent(m_form.get(), &event);
        // The form accepts the ToolTip event only where it shows a tooltip.
        return event.isAccepted();
    };
    QVERIFY(toolTipAt(DoorZero));
    QVERIFY(!toolTipAt(DoorOne));
    QVERIFY(!toolTipAt(Background));
}

void TestForms::pictureBoxSizesToItsPictureAndSharesIt()
{
    PictureBox &box = m_form->pictureBox(u"Box");
    QPixmap picture(300, 200);
    picture.fill(Qt::red);
    box.setPicture(picture);
    // autoSize keeps the box's position and sizes it to the 300 by 200 picture plus 4: 304 by 204
    // at (120, 40).
    QCOMPARE(box.geometry(), QRect(120, 40, 304, 204));
    // The box holds the same pixmap, with the same cache key.
    QCOMPARE(box.picture().cacheKey(), picture.cacheKey());

    // An empty picture leaves the box where and as large as it was.
    box.setPicture(Picture());
    QVERIFY(box.picture().isNull());
    QCOMPARE(box.geometry(), QRect(120, 40, 304, 204));
}

// A handler that is slower than its timer yields; the tick that fell due
// meanwhile runs inside that yield, but never more than MaxNesting deep.
void TestForms::dueTickRunsNestedInsideAYieldUpToTheBound()
{
    TimerControl &ticker = m_form->timer(u"Ticker");
    int calls = 0;
    int deepest = 0;
    connect(&ticker, &TimerControl::Timer, this, [&] {
        ++calls;
        deepest = std::max(deepest, ticker.nesting());
        QElapsedTimer busy;
        busy.start();
        // Busy-waits for twice the interval so the next tick is already due when doEvents()
        // yields.
        while (busy.elapsed() < 2 * ticker.interval()) {
        }
        doEvents();
    });
    ticker.start();
    // Waiting for three times MaxNesting calls gives the nesting room to reach its bound.
    QTRY_VERIFY_WITH_TIMEOUT(calls >= 3 * TimerControl::MaxNesting, 10000);
    ticker.stop();
    // Nesting reached the bound and no deeper, and it is back to zero once the handlers have
    // returned.
    QCOMPARE(deepest, TimerControl::MaxNesting);
    QCOMPARE(ticker.nesting(), 0);
}

void TestForms::unloadRaisesUnloadOnceAndCanBeCancelled()
{
    int refusals = 1;
    QSignalSpy unloads(m_form.get(), &Form::Unload);
    // The slot takes cancel by reference, and setting it to 1 stops the unload; refusals lets only
    // the first attempt be cancelled.
    connect(m_form.get(), &Form::Unload, this, [&](int &cancel) {
        // Asking again while unloading does nothing.
        m_form->unload();
        if (refusals-- > 0)
            cancel = 1;
    });

    // close() returns false when Unload cancels it, and the form stays Loaded and shown.
    QVERIFY(!m_form->close());
    QCOMPARE(m_form->state(), Form::State::Loaded);
    QVERIFY(m_form->isVisible());
    QCOMPARE(unloads.size(), 1);

    QVERIFY(m_form->close());
    QCOMPARE(m_form->state(), Form::State::Unloaded);
    QCOMPARE(unloads.size(), 2);

    // Once the form is Unloaded, unload() raises Unload no more.
    m_form->unload();
    QCOMPARE(unloads.size(), 2);
    QSignalSpy terminates(m_form.get(), &Form::Terminate);
    // terminate() raises Terminate only the first time.
    m_form->terminate();
    m_form->terminate();
    QCOMPARE(terminates.size(), 1);
}

void TestForms::onlyAnotherFormBecomingActiveDeactivates()
{
    QSignalSpy deactivations(m_form.get(), &Form::Deactivate);
    m_form->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), m_form->windowHandle());

    // A window of this program that is no form, as a popup would be.
    QWidget plain;
    plain.setGeometry(500, 0, 50, 50);
    plain.show();
    plain.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), plain.windowHandle());
    // Activating a plain widget is no reason to raise Deactivate.
    QCOMPARE(deactivations.size(), 0);

    m_form->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), m_form->windowHandle());
    Form other(OtherFixture);
    other.load();
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), other.windowHandle());
    // Another form becoming active raises one Deactivate.
    QCOMPARE(deactivations.size(), 1);
}

void TestForms::endProgramInsideAYieldRunsNothingAfter()
{
    // The child runs the yield; the parent checks for exit code 0 and inspects the output.
    if (qEnvironmentVariableIsSet(ChildEnv)) {
        // A handler yields; a pending event ends the program inside that yield.
        QTimer::singleShot(0, [] {
            std::puts("ending");
            // The parent expects endProgram() to end the process from inside doEvents(), so the
            // second timer's line and "after the yield" never print, while the buffered line
            // printed earlier still arrives.
            endProgram();
        });
        QTimer::singleShot(0, [] { std::puts("handler after the end"); });
        std::fputs("before the yield\n", stdout); // buffered: must still reach the parent
        doEvents();
        std::puts("after the yield");
        std::fflush(stdout);
        // Reached only if endProgram() returned; exit code 3 then fails the parent's check for 0.
        std::_Exit(3);
    }

    const ChildRun child = runInChild(ChildEnv, QStringLiteral("1"), "endProgramInsideAYieldRunsNothingAfter");
    const QByteArray &output = child.output;
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.exitCode, 0);
    // "before the yield" must be followed directly by "ending", so nothing ran in between.
    QVERIFY2(output.contains("before the yield\nending\n"), output.constData());
    QVERIFY2(!output.contains("after"), output.constData());
}

void TestForms::undecodablePictureIsReportedAndLeftEmpty()
{
    // ignoreMessage fails the test unless this warning appears, and keeps it out of the output.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot decode.*:/nowhere.jpg")));
    QVERIFY(decodePicture(u":/nowhere.jpg").isNull());
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("cannot read nosuch pictures.*incomplete")));
    // One unreadable entry in the list makes canDecode false and logs a critical message.
    QVERIFY(!canDecode({u":/assets/background.gif", u":/missing.nosuch"}));
    // Vinterluge::canShowItsPictures() must report true for the calendar window's own pictures.
    QVERIFY(Vinterluge::canShowItsPictures());
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
