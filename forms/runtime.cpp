#include "forms/runtime.h"

#include "forms/form.h"
#include "forms/timercontrol.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>
#include <unistd.h>

#ifdef VINTERLUGE_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace forms {

namespace {
std::function<QDate()> &dateSource()
{
    static std::function<QDate()> source;
    return source;
}
} // namespace

QDate today()
{
    const auto &source = dateSource();
    return source ? source() : QDate::currentDate();
}

void setTodayForTesting(std::function<QDate()> source)
{
    dateSource() = std::move(source);
}

Picture decodePicture(QStringView path)
{
    QImageReader reader(path.toString());
    QImage best;
    do {
        QImage image = reader.read();
        if (!image.isNull() && image.width() * image.height() > best.width() * best.height())
            best = std::move(image);
    } while (reader.jumpToNextImage());

    if (best.isNull()) {
        qWarning("vinterluge: cannot decode the stored picture %s: %s", qUtf8Printable(path.toString()),
                 qUtf8Printable(reader.errorString()));
        return {};
    }
    return QPixmap::fromImage(std::move(best));
}

bool canDecode(std::initializer_list<QByteArrayView> formats)
{
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    for (const QByteArrayView format : formats) {
        const QByteArray name = format.toByteArray();
        if (!supported.contains(name)) {
            qCritical("vinterluge: this Qt installation cannot read %s pictures; it is incomplete "
                      "(its %s image format plugin is missing)",
                      name.constData(), name.constData());
            return false;
        }
    }
    return true;
}

void doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    TimerControl::runDueTicks();
}

void endProgram()
{
    std::fflush(nullptr);
#ifdef VINTERLUGE_SANITIZE
    // _exit skips the leak check that a normal exit would run.
    __lsan_do_leak_check();
#endif
    _exit(0);
}

int run(Form &startup)
{
    startup.load();
    startup.show();
    const int status = QCoreApplication::exec();
    startup.terminate();
    return status;
}

} // namespace forms
