/*
 * Checks the window as it stands straight after construction, before start runs. The checks cover
 * its fixed frame, the door pictures and places, the tooltips, the hidden controls, the flakes and
 * the timer. init pins today to 1 December 2026 and builds a fresh Vinterluge for each test, and
 * cleanup destroys it. The last two tests widen the message line and fill the reveal box to check
 * text fit and stacking.
 */
#include "calendartest.h"

#include <QFontInfo>
#include <QFontMetrics>

using namespace CalendarTest;

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowIsFixedAtItsStoredPlace();
    void doorsStandAtTheirPlacesWithTheirOwnNumbers();
    void storedTooltipsAreTheDayNumbersButFourteen();
    void hiddenControlsStandWhereStored();
    void flakesStartAtTheirStoredPlaces();
    void messagesFitTheLineAtTheirWidth_data();
    void messagesFitTheLineAtTheirWidth();
    void messageLineLiesAboveTheRevealBox();

private:
    std::unique_ptr<Vinterluge> m_window;
};

void TestWindow::init()
{
    // Built but not loaded: what the stored layout gives before start-up.
    forms::setTodayForTesting([] { return QDate(2026, 12, 1); });
    m_window = std::make_unique<Vinterluge>();
}

void TestWindow::cleanup()
{
    m_window.reset();
}

void TestWindow::windowIsFixedAtItsStoredPlace()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vinterluge"));
    QCOMPARE(m_window->geometry(), QRect(3, 22, 794, 557));
    // Minimum and maximum both equal the stored size, so the window cannot be resized.
    QCOMPARE(m_window->minimumSize(), QSize(794, 557));
    QCOMPARE(m_window->maximumSize(), QSize(794, 557));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    const QList<QSize> iconSizes = m_window->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(32, 32)));
    QVERIFY(iconSizes.contains(QSize(16, 16)));
}

void TestWindow::doorsStandAtTheirPlacesWithTheirOwnNumbers()
{
    static constexpr QPoint places[] = {
        {464, 64}, {240, 336}, {496, 320}, {320, 80}, {640, 160}, {288, 464}, {40, 64}, {248, 200},
        {96, 184}, {112, 448}, {16, 392}, {728, 56}, {512, 416}, {448, 152}, {120, 320}, {696, 288},
        {24, 272}, {608, 376}, {568, 224}, {160, 80}, {592, 72}, {368, 392}, {672, 472}, {368, 280},
    };
    const forms::ImageArray &doors = m_window->imageArray(u"Image3");
    QCOMPARE(doors.count(), 24);
    QSet<QByteArray> numbers;
    for (int i = 0; i < doors.count(); ++i) {
        // places is in index order, so door i must stand at places[i]; its 36 by 36 square holds a
        // 32 by 32 picture.
        QCOMPARE(doors[i].rect(), QRect(places[i], QSize(36, 36)));
        QCOMPARE(doors[i].index(), i);
        QCOMPARE(doors[i].picture().size(), QSize(32, 32));
        QVERIFY(!showsSnowflake(*m_window, i));
        const QImage picture = doors[i].picture().toImage();
        // The picture's raw bytes go into a set, so 24 entries at the end mean no two doors share
        // a picture.
        numbers.insert(QByteArray(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(numbers.size(), 24);
    // No two doors overlap, and none lies under the message line at its
    // widest or under the reveal box's stored square.
    for (int i = 0; i < doors.count(); ++i) {
        // 310 is the width the date message is given in messagesFitTheLineAtTheirWidth, wider than
        // the line's stored 250.
        QVERIFY(!doors[i].rect().intersects(QRect(248, 8, 310, 33)));
        QVERIFY(!doors[i].rect().intersects(QRect(8, 0, 33, 33)));
        for (int j = i + 1; j < doors.count(); ++j)
            QVERIFY(!doors[i].rect().intersects(doors[j].rect()));
    }
}

void TestWindow::storedTooltipsAreTheDayNumbersButFourteen()
{
    // Door i carries day i + 1, so door 0 reads 1 and door 23 reads 24; index 13, day 14, has no
    // tooltip.
    for (int i = 0; i < 24; ++i)
        QCOMPARE(door(*m_window, i).toolTipText(), i == 13 ? QString() : QString::number(i + 1));
}

void TestWindow::hiddenControlsStandWhereStored()
{
    const forms::TextBox &line = m_window->textBox(u"Text1");
    QVERIFY(line.isHidden());
    QCOMPARE(line.geometry(), QRect(248, 8, 250, 33));
    QCOMPARE(line.text(), QStringLiteral("Text1"));
    QVERIFY(line.isReadOnly());
    QCOMPARE(line.alignment(), Qt::AlignCenter);
    QCOMPARE(line.font().pixelSize(), 18);
    QVERIFY(!line.font().italic() && !line.font().underline() && !line.font().strikeOut());
    // Where the stored face is missing, a face of the same widths stands in.
    const QString face = QFontInfo(line.font()).family();
    QVERIFY2(face == u"MS Sans Serif" || face == u"Liberation Sans" || face == u"Arial", qPrintable(face));

    const forms::PictureBox &box = m_window->pictureBox(u"Picture1");
    QVERIFY(box.isHidden());
    QCOMPARE(box.geometry(), QRect(8, 0, 33, 33));

    QVERIFY(!m_window->image(u"Image4").isVisible());
    QVERIFY(!m_window->image(u"Image2").isVisible());
    QCOMPARE(m_window->image(u"Image4").picture().size(), QSize(32, 32));
    QCOMPARE(m_window->image(u"Image2").picture().size(), QSize(32, 32));
    // Timer1 is the timer whose signal the snow tests emit for one step, so each step stands for
    // 60 ms of animation.
    QCOMPARE(m_window->timer(u"Timer1").interval(), 60);
}

void TestWindow::flakesStartAtTheirStoredPlaces()
{
    static constexpr QPoint places[] = {
        {120, 8}, {688, 128}, {272, 432}, {576, 200}, {768, 256}, {624, 56}, {72, 384},
        {184, 256}, {400, 104}, {232, 96}, {656, 312}, {416, 424}, {312, 192}, {584, 296},
        {624, 432}, {464, 232}, {8, 232}, {368, 520}, {776, 64}, {168, 424}, {336, 272},
        {208, 504}, {536, 400}, {480, 504}, {608, 472}, {504, 536},
    };
    const forms::ShapeArray &flakes = m_window->shapeArray(u"Shape1");
    QCOMPARE(flakes.count(), 26);
    for (int i = 0; i < flakes.count(); ++i) {
        // Both the integer rectangle and the float top are checked, since the snow steps move the
        // float top and the rectangle must agree with it.
        QCOMPARE(flakes[i].rect(), QRect(places[i], QSize(9, 9)));
        QCOMPARE(flakes[i].top(), float(places[i].y()));
    }
}

void TestWindow::messagesFitTheLineAtTheirWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    // The date message needs the widened 310, while the longest wait message, with its two-digit
    // count, and the December message must fit the stored 250.
    QTest::newRow("date message at 310") << QStringLiteral("Hov, hvad er det. Datoen er ændret") << 310;
    QTest::newRow("longest wait message at 250") << QStringLiteral("Du må vente 23 dage endnu") << 250;
    QTest::newRow("December message at 250") << QStringLiteral("Du må vente til December") << 250;
}

void TestWindow::messagesFitTheLineAtTheirWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);

    forms::TextBox &line = m_window->textBox(u"Text1");
    line.setWidth(float(width));
    QCOMPARE(line.width(), width);
    const int textWidth = line.fontMetrics().horizontalAdvance(text);
    // The string's advance in the line's own font must fit inside textRect, not just the outer
    // width; the failure text shows both numbers.
    QVERIFY2(textWidth <= line.textRect().width(),
             qPrintable(QStringLiteral("%1 px of text in %2 px").arg(textWidth).arg(line.textRect().width())));
}

void TestWindow::messageLineLiesAboveTheRevealBox()
{
    forms::PictureBox &box = m_window->pictureBox(u"Picture1");
    forms::TextBox &line = m_window->textBox(u"Text1");
    QPixmap picture(400, 300);
    picture.fill(Qt::darkGreen);
    box.setPicture(picture);
    box.setVisible(true);
    line.setVisible(true);
    // The box's stored square is 33 by 33 at (8, 0), so childAt(100, 100) can find it only if
    // showing the 400 by 300 picture enlarges it. (300, 20) then lies inside both, and finding the
    // line there shows the line is stacked above the box.
    QCOMPARE(m_window->childAt(300, 20), &line);
    QCOMPARE(m_window->childAt(100, 100), &box);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
