// The yardstick: a plain Qt window of the calendar's size, optionally with a
// 60 ms timer that does nothing.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(794, 557);
    QTimer timer;
    if (app.arguments().contains(QStringLiteral("--timer"))) {
        QObject::connect(&timer, &QTimer::timeout, &window, [] {});
        timer.start(60);
    }
    window.show();
    return app.exec();
}
