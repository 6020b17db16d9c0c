// Click to painted picture, timed inside the process: each door of a
// calendar started on 25 December is opened by a routed click, the
// picture dismissed, then opened again. Prints, in microseconds, the
// median and the largest first opening and the median repeated opening.
#include "calendar/vinterluge.h"
#include "forms/image.h"
#include "forms/picturebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {
class PaintSeen final : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    forms::setTodayForTesting([] { return QDate(2026, 12, 25); });
    Vinterluge form;
    form.load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(200);

    QWindow *window = form.windowHandle();
    forms::ImageArray &doors = form.imageArray(u"Image3");
    forms::PictureBox &box = form.pictureBox(u"Picture1");
    PaintSeen paint;
    box.installEventFilter(&paint);

    // Until the box has painted and the frame has gone out.
    const auto open = [&](int door) {
        paint.seen = false;
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(window, Qt::LeftButton, {}, doors[door].rect().center());
        while (!paint.seen)
            QCoreApplication::processEvents();
        return double(clock.nsecsElapsed()) / 1000.0;
    };
    const auto dismiss = [&] {
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(780, 540));
        QTest::qWait(20);
    };

    std::vector<double> first, again;
    for (int door = 0; door < doors.count(); ++door) {
        first.push_back(open(door));
        dismiss();
        again.push_back(open(door));
        dismiss();
    }
    std::printf("%.0f %.0f %.0f\n", median(first), *std::max_element(first.begin(), first.end()), median(again));
    return 0;
}
