#include "assets/vinterlugelayout.h"
#include "xsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <variant>

#include <sys/resource.h>

namespace {
constexpr QSize ClientSize(794, 557);
constexpr int DoorFrame = 2;
constexpr int FlakeSize = 9;
constexpr int DoorCount = 24;
constexpr int FlakeCount = 26;
// Flakes fall across everything, so a check waits for every pixel to have
// shown what it should at least once; this is how long it may take.
constexpr int SettleTimeoutMs = 30000;

const QRect MessageLine(248, 8, 250, 33);
const QRect DateMessageLine(248, 8, 310, 33);
const QRect RevealBox(8, 0, 514, 347);
const QPoint Background(780, 540); // no door, no box, no message line

struct Places
{
    std::array<QRect, DoorCount> doors;
    std::array<QRect, FlakeCount> flakes;
};

QRect pixels(const forms::TwipsRect &place)
{
    return QRect(forms::toPixels(place.left), forms::toPixels(place.top), forms::toPixels(place.width),
                 forms::toPixels(place.height));
}

const Places &stored()
{
    static const Places places = [] {
        Places p;
        for (const forms::ControlRecord &control : VinterlugeLayout::Controls) {
            std::visit(
                [&](const auto &record) {
                    using Record = std::decay_t<decltype(record)>;
                    if constexpr (std::is_same_v<Record, forms::ImageRecord>) {
                        if (record.name == u"Image3")
                            p.doors.at(std::size_t(record.index)) = pixels(record.place);
                    } else if constexpr (std::is_same_v<Record, forms::ShapeRecord>) {
                        p.flakes.at(std::size_t(record.index)) = pixels(record.place);
                    }
                },
                control);
        }
        return p;
    }();
    return places;
}

QPoint centre(int door)
{
    return stored().doors.at(std::size_t(door)).center();
}

QImage asset(const QString &name)
{
    QImageReader reader(QStringLiteral(VINTERLUGE_ASSETS "/") + name);
    QImage best;
    do {
        const QImage image = reader.read();
        if (image.width() > best.width())
            best = image;
    } while (reader.jumpToNextImage());
    return best;
}

// The window as it must look with no flake on it: the background and every
// door's picture, opened doors showing the snowflake.
QImage scene(int openedDoors)
{
    QImage image = asset(QStringLiteral("background.gif"))
                       .copy(QRect(QPoint(), ClientSize))
                       .convertToFormat(QImage::Format_RGB32);
    const QImage snowflake = asset(QStringLiteral("snowflake.ico"));
    QPainter painter(&image);
    for (int i = 0; i < DoorCount; ++i) {
        const QImage picture = i < openedDoors
                                   ? snowflake
                                   : asset(QStringLiteral("doors/door%1.ico").arg(i + 1, 2, 10, QLatin1Char('0')));
        painter.drawImage(stored().doors.at(std::size_t(i)).topLeft() + QPoint(DoorFrame, DoorFrame), picture);
    }
    return image;
}

bool same(QRgb a, QRgb b)
{
    return (a & 0xffffff) == (b & 0xffffff);
}

bool inDoorFrame(QPoint p)
{
    // The frames' look is the toolkit's; everything inside them is checked.
    return std::any_of(stored().doors.cbegin(), stored().doors.cend(), [&](const QRect &door) {
        return door.contains(p) && !door.adjusted(DoorFrame, DoorFrame, -DoorFrame, -DoorFrame).contains(p);
    });
}

// Every pixel of the client area outside `except` and the door frames.
QList<QPoint> checkedPixels(const QList<QRect> &except = {})
{
    QList<QPoint> points;
    for (int y = 0; y < ClientSize.height(); ++y) {
        for (int x = 0; x < ClientSize.width(); ++x) {
            const QPoint p(x, y);
            if (!inDoorFrame(p)
                && std::none_of(except.cbegin(), except.cend(), [&](const QRect &r) { return r.contains(p); }))
                points.append(p);
        }
    }
    return points;
}

// Waits until each pixel has shown its expected colour in some screenshot;
// empty on success, else what never matched.
QString settlesTo(const XSession &session, const QImage &expected, QList<QPoint> pending)
{
    QElapsedTimer clock;
    clock.start();
    QImage screen;
    while (true) {
        screen = session.grabClient();
        if (screen.size() != ClientSize)
            return QStringLiteral("cannot grab the window");
        pending.removeIf([&](QPoint p) { return same(screen.pixel(p), expected.pixel(p)); });
        if (pending.isEmpty())
            return {};
        if (clock.elapsed() > SettleTimeoutMs)
            break;
        QTest::qWait(100);
    }
    const QPoint p = pending.first();
    return QStringLiteral("%1 pixels never matched; e.g. (%2, %3) shows #%4, expected #%5")
        .arg(pending.size())
        .arg(p.x())
        .arg(p.y())
        .arg(screen.pixel(p) & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(expected.pixel(p) & 0xffffff, 6, 16, QLatin1Char('0'));
}

// Whether a child window (reveal box, message line) covers exactly `rect`:
// its outermost rows and columns no longer show the scene. Child windows
// lie above the flakes, so one screenshot tells.
bool edgesCovered(const QImage &screen, const QImage &expected, const QRect &rect)
{
    int edge = 0;
    int differing = 0;
    const auto count = [&](int x, int y) {
        ++edge;
        if (!same(screen.pixel(x, y), expected.pixel(x, y)))
            ++differing;
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        count(x, rect.top());
        count(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        count(rect.left(), y);
        count(rect.right(), y);
    }
    return differing >= edge * 9 / 10;
}

// Whether `picture` shows unscaled at `topLeft`, outside the `except` rect.
bool showsPicture(const QImage &screen, const QImage &picture, QPoint topLeft, const QRect &except = {})
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p = topLeft + QPoint(x, y);
            if (p.y() >= ClientSize.height())
                return true; // cut off at the window's bottom edge
            if (!except.contains(p) && !same(screen.pixel(p), picture.pixel(x, y)))
                return false;
        }
    }
    return true;
}

int number(const QString &text, const QString &pattern, int group = 1)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(group).toInt(nullptr, 0) : -1;
}
} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void windowIsFixedAtItsStoredPlace();
    void doorsOpenedAtStartFollowTheDate_data();
    void doorsOpenedAtStartFollowTheDate();
    void tooltipsShowDayNumbersFrom25December();
    void noTooltipsBefore25December();
    void clicksRevealPictureAndMessageUntilDismissed();
    void clickAfterMidnightShowsTheWideDateMessage();
    void flakesFallOneOrTwoPixelsATickInTheirColumns();
    void closingEndsTheProgramWithStatusZero();
    void quickSecondClickAfterThePictureHidesReachesTheDoor();
    void withoutADisplayItSaysSoInOneLineAndExitsWithStatusOne_data();
    void withoutADisplayItSaysSoInOneLineAndExitsWithStatusOne();

private:
    void start(XSession &session, const QString &fakeTime);
};

void TestEndToEnd::start(XSession &session, const QString &fakeTime)
{
    QVERIFY2(session.startServer(), qPrintable(session.error()));
    QVERIFY2(session.startCalendar(fakeTime), qPrintable(session.error()));
}

void TestEndToEnd::windowIsFixedAtItsStoredPlace()
{
    XSession session;
    start(session, QStringLiteral("2026-12-05 12:00:00"));
    if (QTest::currentTestFailed())
        return;

    const QString info = session.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), session.windowId()});
    QCOMPARE(number(info, QStringLiteral("Absolute upper-left X: +(-?\\d+)")), 3);
    QCOMPARE(number(info, QStringLiteral("Absolute upper-left Y: +(-?\\d+)")), 22);
    QCOMPARE(number(info, QStringLiteral("Width: +(\\d+)")), ClientSize.width());
    QCOMPARE(number(info, QStringLiteral("Height: +(\\d+)")), ClientSize.height());

    const QString props = session.run(QStringLiteral("xprop"),
                                      {QStringLiteral("-id"), session.windowId(), QStringLiteral("WM_NAME"),
                                       QStringLiteral("WM_NORMAL_HINTS"), QStringLiteral("_MOTIF_WM_HINTS")});
    QVERIFY2(props.contains(QStringLiteral("WM_NAME(STRING) = \"Vinterluge\"")), qPrintable(props));
    // The window manager may not resize it: minimum and maximum are the size.
    for (const QString &which : {QStringLiteral("minimum"), QStringLiteral("maximum")}) {
        const QString pattern = QStringLiteral("program specified %1 size: (\\d+) by (\\d+)").arg(which);
        QCOMPARE(number(props, pattern, 1), ClientSize.width());
        QCOMPARE(number(props, pattern, 2), ClientSize.height());
    }

    const QString motif = QStringLiteral("_MOTIF_WM_HINTS\\(_MOTIF_WM_HINTS\\) = (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)");
    const int flags = number(props, motif, 1);
    const int functions = number(props, motif, 2);
    const int decorations = number(props, motif, 3);
    constexpr int HasFunctions = 1, HasDecorations = 2;
    constexpr int FuncAll = 1, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32;
    constexpr int DecorAll = 1, DecorMinimize = 32, DecorMaximize = 64;
    QVERIFY2(flags & HasFunctions, qPrintable(props));
    QCOMPARE(functions & (FuncAll | FuncMinimize | FuncMaximize), 0);
    QVERIFY(functions & FuncClose);
    if (flags & HasDecorations)
        QCOMPARE(decorations & (DecorAll | DecorMinimize | DecorMaximize), 0);
}

void TestEndToEnd::doorsOpenedAtStartFollowTheDate_data()
{
    QTest::addColumn<QString>("fakeTime");
    QTest::addColumn<int>("opened");
    // Today is really in December here: none of these dates may be it.
    QTest::newRow("30 November: every door shows its number") << QStringLiteral("2026-11-30 12:00:00") << 0;
    QTest::newRow("5 December: doors 1 to 4 show the snowflake") << QStringLiteral("2026-12-05 12:00:00") << 4;
    QTest::newRow("25 December: all 24 show the snowflake") << QStringLiteral("2027-12-25 12:00:00") << 24;
}

void TestEndToEnd::doorsOpenedAtStartFollowTheDate()
{
    QFETCH(QString, fakeTime);
    QFETCH(int, opened);
    XSession session;
    start(session, fakeTime);
    if (QTest::currentTestFailed())
        return;
    // Also proves that the background covers the whole client area.
    const QString mismatch = settlesTo(session, scene(opened), checkedPixels());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestEndToEnd::tooltipsShowDayNumbersFrom25December()
{
    XSession session;
    start(session, QStringLiteral("2026-12-25 12:00:00"));
    if (QTest::currentTestFailed())
        return;
    // No window manager: nothing else makes the window active, and only an
    // active window shows tooltips.
    session.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), session.windowId()});

    const auto tooltipFor = [&](int door) -> QRect {
        session.moveTo(Background);
        if (!QTest::qWaitFor([&] { return session.otherWindows().isEmpty(); }, SettleTimeoutMs))
            return {};
        session.moveTo(centre(door));
        QList<QRect> shown;
        if (!QTest::qWaitFor([&] { return !(shown = session.otherWindows()).isEmpty(); }, 10000))
            return {};
        return shown.first();
    };

    const QRect day1 = tooltipFor(0);
    QVERIFY2(day1.isValid(), "no tooltip over the door of day 1");
    const QRect day24 = tooltipFor(23);
    QVERIFY2(day24.isValid(), "no tooltip over the door of day 24");
    QVERIFY2(day24.width() > day1.width(), "the tooltip of day 24 is no wider than that of day 1");

    // Day 14 has none stored; the tooltip delay is well under a second.
    session.moveTo(Background);
    QTRY_VERIFY_WITH_TIMEOUT(session.otherWindows().isEmpty(), SettleTimeoutMs);
    session.moveTo(centre(13));
    QTest::qWait(2500);
    QVERIFY2(session.otherWindows().isEmpty(), "a tooltip over the door of day 14");
    // ...while its neighbour in the list still has one, in the same state.
    QVERIFY2(tooltipFor(12).isValid(), "no tooltip over the door of day 13");
}

void TestEndToEnd::noTooltipsBefore25December()
{
    XSession session;
    start(session, QStringLiteral("2026-12-24 12:00:00"));
    if (QTest::currentTestFailed())
        return;
    session.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), session.windowId()});
    for (int door : {0, 23}) {
        session.moveTo(Background);
        session.moveTo(centre(door));
        QTest::qWait(2500);
        QVERIFY2(session.otherWindows().isEmpty(), qPrintable(QStringLiteral("a tooltip over door %1").arg(door)));
    }
}

void TestEndToEnd::clicksRevealPictureAndMessageUntilDismissed()
{
    XSession session;
    start(session, QStringLiteral("2026-12-05 12:00:00"));
    if (QTest::currentTestFailed())
        return;
    const QImage before = scene(4);
    QString mismatch = settlesTo(session, before, checkedPixels());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Day 7 is two days away: the message line shows, 250 wide, and
    // nothing else changes.
    session.clickAt(centre(6));
    QTRY_VERIFY_WITH_TIMEOUT(edgesCovered(session.grabClient(), before, MessageLine), SettleTimeoutMs);
    mismatch = settlesTo(session, before, checkedPixels({MessageLine}));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Day 5 opens: its picture in a 2-pixel frame at (8, 0), under the
    // message line, and the door shows the snowflake.
    const QImage day5 = asset(QStringLiteral("days/day05.jpg"));
    QCOMPARE(day5.size(), QSize(510, 343));
    const QImage opened = scene(5);
    session.clickAt(centre(4));
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(session.grabClient(), day5, RevealBox.topLeft() + QPoint(2, 2), MessageLine),
                             SettleTimeoutMs);
    QVERIFY(edgesCovered(session.grabClient(), opened, RevealBox));
    QVERIFY(edgesCovered(session.grabClient(), opened, MessageLine));
    mismatch = settlesTo(session, opened, checkedPixels({RevealBox}));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // A move over the background hides the message; the picture stays.
    session.moveTo(Background);
    QTRY_VERIFY_WITH_TIMEOUT(showsPicture(session.grabClient(), day5, RevealBox.topLeft() + QPoint(2, 2)),
                             SettleTimeoutMs);
    QVERIFY(edgesCovered(session.grabClient(), opened, RevealBox));

    // A click on the background hides the picture.
    session.clickAt(Background);
    mismatch = settlesTo(session, opened, checkedPixels());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestEndToEnd::clickAfterMidnightShowsTheWideDateMessage()
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    XSession session;
    // Fifteen seconds before midnight: a slow start on a busy machine must
    // still load on the 5th.
    start(session, QStringLiteral("2026-12-05 23:59:45"));
    if (QTest::currentTestFailed())
        return;
    // Started on the 5th: doors 1 to 4 opened.
    const QImage started = scene(4);
    QString mismatch = settlesTo(session, started, checkedPixels());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Past midnight on the faked clock, even day 1 is refused.
    QTest::qWait(int(std::max<qint64>(0, 16500 - sinceStart.elapsed())));
    session.clickAt(centre(0));
    QTRY_VERIFY_WITH_TIMEOUT(edgesCovered(session.grabClient(), started, DateMessageLine), SettleTimeoutMs);
    mismatch = settlesTo(session, started, checkedPixels({DateMessageLine}));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestEndToEnd::flakesFallOneOrTwoPixelsATickInTheirColumns()
{
    XSession session;
    start(session, QStringLiteral("2026-12-05 12:00:00"));
    if (QTest::currentTestFailed())
        return;
    const QImage still = scene(4);
    const QList<QPoint> checked = checkedPixels();

    // Ticks since start as each flake's place tells it; empty for flakes
    // out of sight or shared columns (5 and 14 fall in one column).
    const auto ticksSeen = [&](const QImage &screen) {
        QList<double> ticks;
        for (int i = 0; i < FlakeCount; ++i) {
            if (i == 5 || i == 14)
                continue;
            const QRect place = stored().flakes.at(std::size_t(i));
            // The inner columns: neighbouring flakes' columns touch at the edges.
            int first = -1, last = -1, runs = 0;
            for (int y = 0; y < ClientSize.height(); ++y) {
                bool differs = false;
                for (int x = place.left() + 1; x < place.left() + FlakeSize - 1; ++x)
                    differs = differs || (!inDoorFrame({x, y}) && !same(screen.pixel(x, y), still.pixel(x, y)));
                if (differs && (last < 0 || last == y - 1)) {
                    if (first < 0) {
                        first = y;
                        ++runs;
                    }
                    last = y;
                } else if (differs) {
                    ++runs;
                }
            }
            if (runs != 1 || last - first + 1 < FlakeSize - 2 || last >= ClientSize.height() - 1)
                continue;
            const int top = (first + last) / 2 - FlakeSize / 2;
            const int from = place.top();
            ticks.append(i % 2 == 0 ? double((top - from + 601) % 601) : ((top - from + 602) % 602) / 2.0);
        }
        return ticks;
    };

    QString mismatch = settlesTo(session, still, checked);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QTest::qWait(1500);
    double earlier = 0;
    for (int shot = 0; shot < 2; ++shot) {
        const QImage screen = session.grabClient();
        // Nothing but flakes differs from the still scene, and only in the
        // flakes' columns.
        for (const QPoint &p : checked) {
            if (same(screen.pixel(p), still.pixel(p)))
                continue;
            const bool inColumn = std::any_of(stored().flakes.cbegin(), stored().flakes.cend(), [&](const QRect &f) {
                return p.x() >= f.left() && p.x() <= f.right();
            });
            QVERIFY2(inColumn, qPrintable(QStringLiteral("(%1, %2) changed outside the flakes' columns").arg(p.x()).arg(p.y())));
        }
        const QList<double> ticks = ticksSeen(screen);
        QVERIFY2(ticks.size() >= 15, qPrintable(QStringLiteral("only %1 flakes found").arg(ticks.size())));
        const auto [low, high] = std::minmax_element(ticks.cbegin(), ticks.cend());
        // A screenshot may fall between the pairs of one step, or inside a
        // nested step; a slow flake at half speed would be far behind.
        QVERIFY2(*high - *low <= 3, qPrintable(QStringLiteral("flakes disagree: %1 to %2 ticks").arg(*low).arg(*high)));
        QVERIFY2(*low > earlier, "the snow stands still");
        qInfo("shot %d: about %.0f ticks since start", shot, *low);
        earlier = *high;
        QTest::qWait(1500);
    }
}

void TestEndToEnd::closingEndsTheProgramWithStatusZero()
{
    XSession session;
    start(session, QStringLiteral("2026-12-05 12:00:00"));
    if (QTest::currentTestFailed())
        return;
    // From a busy state: a picture and a message on show, snow falling.
    session.clickAt(centre(6));
    session.clickAt(centre(4));
    QTRY_VERIFY_WITH_TIMEOUT(edgesCovered(session.grabClient(), scene(5), RevealBox), SettleTimeoutMs);

    session.sendDeleteWindow();
    QVERIFY(session.calendar().waitForFinished(SettleTimeoutMs));
    QCOMPARE(session.calendar().exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.calendar().exitCode(), 0);
}

void TestEndToEnd::quickSecondClickAfterThePictureHidesReachesTheDoor()
{
    XSession session;
    start(session, QStringLiteral("2026-12-05 12:00:00"));
    if (QTest::currentTestFailed())
        return;
    const QImage opened = scene(5);
    session.clickAt(centre(4));
    QTRY_VERIFY_WITH_TIMEOUT(edgesCovered(session.grabClient(), opened, RevealBox), SettleTimeoutMs);

    // Day 7 lies under day 5's picture. Two clicks there 120 ms apart: the
    // first hides the picture, the second refuses day 7.
    session.clickAt(centre(6), 2, 120);
    QTRY_VERIFY_WITH_TIMEOUT(edgesCovered(session.grabClient(), opened, MessageLine), SettleTimeoutMs);
    const QString mismatch = settlesTo(session, opened, checkedPixels({MessageLine}));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestEndToEnd::withoutADisplayItSaysSoInOneLineAndExitsWithStatusOne_data()
{
    QTest::addColumn<bool>("displaySet");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("expected");

    int free = 4000;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)))
        ++free;
    const QString noServer = QStringLiteral(":%1").arg(free);

    QTest::newRow("DISPLAY is not set") << false << QString() << QStringLiteral("vinterluge: no display (DISPLAY is not set)");
    QTest::newRow("DISPLAY is empty") << true << QString() << QStringLiteral("vinterluge: no display (DISPLAY is not set)");
    QTest::newRow("no server at the display")
        << true << noServer << QStringLiteral("vinterluge: cannot open the display \"%1\"").arg(noServer);
}

void TestEndToEnd::withoutADisplayItSaysSoInOneLineAndExitsWithStatusOne()
{
    QFETCH(bool, displaySet);
    QFETCH(QString, display);
    QFETCH(QString, expected);

    // The platform is left for the calendar to choose, as at a user's shell;
    // the driver's own offscreen choice must not reach it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    if (displaySet)
        env.insert(QStringLiteral("DISPLAY"), display);

    QTemporaryDir workingDir;
    QVERIFY2(workingDir.isValid(), qPrintable(workingDir.errorString()));
    QProcess calendar;
    calendar.setProcessEnvironment(env);
    calendar.setWorkingDirectory(workingDir.path());
    // A crash would leave a core file behind.
    calendar.setChildProcessModifier([] {
        rlimit limit {};
        if (getrlimit(RLIMIT_CORE, &limit) == 0) {
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_CORE, &limit);
        }
    });
    calendar.start(QStringLiteral(VINTERLUGE_BINARY), {});
    QVERIFY2(calendar.waitForFinished(SettleTimeoutMs), qPrintable(calendar.errorString()));

    const QString errors = QString::fromLocal8Bit(calendar.readAllStandardError());
    QCOMPARE(errors, expected + u'\n');
    QCOMPARE(calendar.exitStatus(), QProcess::NormalExit);
    QCOMPARE(calendar.exitCode(), 1);
    QCOMPARE(QDir(workingDir.path()).entryList({QStringLiteral("core*")}, QDir::Files), QStringList());
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
