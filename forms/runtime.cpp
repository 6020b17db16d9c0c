/*
 * Holds the forms layer's process-wide services. today reads a function-local clock that tests may
 * replace; decodeImage walks every image in a file and keeps the one with the most pixels, and
 * decodePicture wraps it as a pixmap. doEvents pairs Qt's event processing with
 * TimerControl::runDueTicks, because a timer's own tick is not redelivered while its handler
 * yields. run raises Load before showing the form and entering the message loop, and calls
 * terminate only after exec returns.
 */
#include "forms/runtime.h"

#include "forms/form.h"
#include "forms/timercontrol.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>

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
    // An empty function means no test clock is set, so the system date is used.
    return source ? source() : QDate::currentDate();
}

void setTodayForTesting(std::function<QDate()> source)
{
    dateSource() = std::move(source);
}

QImage decodeImage(QStringView path)
{
    QImageReader reader(path.toString());
    QImage best;
    do {
        QImage image = reader.read();
        // Compares width times height: a null image counts as zero, so the first readable image
        // beats the empty starting value, and on equal areas the earlier image is kept.
        if (!image.isNull() && image.width() * image.height() > best.width() * best.height())
            best = std::move(image);
    } while (reader.jumpToNextImage());

    if (best.isNull())
        qWarning("vinterluge: cannot decode the stored picture %s: %s", qUtf8Printable(path.toString()),
                 qUtf8Printable(reader.errorString()));
    return best;
}

Picture decodePicture(QStringView path)
{
    return QPixmap::fromImage(decodeImage(path));
}

bool canDecode(std::initializer_list<QStringView> samples)
{
    for (const QStringView path : samples) {
        // Asking one picture loads only its own format's plugin; listing
        // the supported formats would load every plugin there is.
        QImageReader reader(path.toString());
        if (!reader.canRead()) {
            // The text after the last dot names the format; with no dot, lastIndexOf gives -1 and
            // the whole path is used.
            const QByteArray format = path.mid(path.lastIndexOf(u'.') + 1).toLatin1();
            qCritical("vinterluge: this Qt installation cannot read %s pictures; it is incomplete "
                      "(its %s image format plugin is missing)",
                      format.constData(), format.constData());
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
    // Flushes every C stream, since _Exit skips the flush that an ordinary exit performs.
    std::fflush(nullptr);
#ifdef VINTERLUGE_SANITIZE
    // _Exit skips the leak check that a normal exit would run.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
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
