#include "calendartest.h"
#include "childprocess.h"

#include <QApplication>
#include <QBackingStore>

using namespace CalendarTest;

namespace {
// Set in a child run: the scale factor it runs at. Qt reads the factor once,
// when the application starts, so each factor needs a process of its own.
const char ChildEnv[] = "SCALING_TEST_FACTOR";

// Pixels where what the window shows, painted bit by bit as things moved,
// differs from the same window painted afresh: traces that no repaint
// reached. Empty when there are none.
QString traces(Vinterluge &window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The backing store holds what the screen was last given, pixel for pixel.
    QPaintDevice *device = window.backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        return QStringLiteral("cannot read the window's backing store");
    const QImage shown = static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != fresh.size() || shown.isNull())
        return QStringLiteral("cannot compare: shown %1x%2, fresh %3x%4")
            .arg(shown.width()).arg(shown.height()).arg(fresh.width()).arg(fresh.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != fresh.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 device pixels differ from a fresh paint, the first at (%2, %3): #%4 shown, #%5 fresh")
        .arg(count).arg(first.x()).arg(first.y())
        .arg(shown.pixel(first) & 0xffffff, 6, 16, QLatin1Char('0'))
        .arg(fresh.pixel(first) & 0xffffff, 6, 16, QLatin1Char('0'));
}

// Snowfall steps, each painted before the next, as the timer would run them.
void snow(Vinterluge &window, int steps)
{
    forms::TimerControl &timer = window.timer(u"Timer1");
    for (int i = 0; i < steps; ++i) {
        emit timer.Timer();
        QCoreApplication::processEvents();
    }
}
} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_window.reset(); }
    void nothingIsLeftBehindAtAnyScaleFactor_data();
    void nothingIsLeftBehindAtAnyScaleFactor();

private:
    std::unique_ptr<Vinterluge> m_window;
};

void TestScaling::nothingIsLeftBehindAtAnyScaleFactor_data()
{
    QTest::addColumn<QString>("factor");

    for (const char *factor : {"1", "1.1", "1.2", "1.25", "1.33", "1.4", "1.5", "1.6", "1.75", "2"})
        QTest::newRow(factor) << QString::fromLatin1(factor);
}

// Snow falls, doors open and their picture is dismissed, a door refuses and
// its message is dismissed; each time the window must look as if painted
// afresh.
void TestScaling::nothingIsLeftBehindAtAnyScaleFactor()
{
    QFETCH(QString, factor);

    if (qEnvironmentVariableIsSet(ChildEnv)) {
        m_window = start(QDate(2026, 12, 5));
        QVERIFY(m_window);
        QVERIFY(qAbs(m_window->devicePixelRatio() - factor.toDouble()) < 0.001);
        QStringList failures;
        const auto look = [&](const char *phase) {
            if (const QString left = traces(*m_window); !left.isEmpty())
                failures.append(QString::fromLatin1(phase) + QStringLiteral(": ") + left);
        };
        look("at start");

        snow(*m_window, 610); // every flake through every row and past its wrap
        look("after snow");

        // Day 5's wide picture, then day 2's narrow one from the door just
        // below it: the box uncovers ground on its right.
        const forms::PictureBox &box = m_window->pictureBox(u"Picture1");
        clickDoor(*m_window, 4);
        QVERIFY(box.isVisible());
        snow(*m_window, 20);
        const QRect wide = box.geometry();
        look("with a picture shown");
        clickDoor(*m_window, 1);
        QVERIFY(box.width() < wide.width());
        look("after the picture changed");

        click(*m_window, doorPoint(*m_window, 6)); // on the picture, over day 7
        QVERIFY(!m_window->pictureBox(u"Picture1").isVisible());
        look("after the picture");

        clickDoor(*m_window, 6);
        QVERIFY(m_window->textBox(u"Text1").isVisible());
        move(*m_window, Background);
        QVERIFY(!m_window->textBox(u"Text1").isVisible());
        snow(*m_window, 20);
        look("after the message");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
        return;
    }

    const QByteArray function = "nothingIsLeftBehindAtAnyScaleFactor:" + factor.toLatin1();
    const ChildRun child = runInChild(ChildEnv, factor, function.constData());
    QVERIFY2(child.status == QProcess::NormalExit && child.exitCode == 0, child.output.constData());
}

int main(int argc, char *argv[])
{
    if (const QByteArray factor = qgetenv(ChildEnv); !factor.isEmpty())
        qputenv("QT_SCALE_FACTOR", factor);
    QApplication app(argc, argv);
    TestScaling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
