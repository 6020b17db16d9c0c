#pragma once

#include <QStringView>
#include <QDate>
#include <QImage>
#include <QPixmap>

#include <functional>
#include <initializer_list>

// Services of the forms layer that belong to no one window: pictures, the
// date, yielding to pending events and ending the program.
namespace forms {

class Form;

// Pictures are shared, never copied: assigning one to a control makes it
// refer to the same pixels.
using Picture = QPixmap;

enum class MousePointer : quint8 {
    Default = 0,
    Hourglass = 11,
    Custom = 99, // with no pointer picture of its own: the arrow
};

// The local date, read afresh on every call.
QDate today();

// Tests give the program another clock; the program itself never calls this.
void setTodayForTesting(std::function<QDate()> source);

// Decodes a stored picture at its own pixel size; of an icon with several
// images, the largest. A picture that cannot be decoded is reported on
// standard error and comes back empty. decodeImage may run on any thread.
QImage decodeImage(QStringView path);
Picture decodePicture(QStringView path);

// Checks that this installation can decode each given stored picture, one
// of each format; if one cannot be read, says which format in one line on
// standard error and returns false.
bool canDecode(std::initializer_list<QStringView> samples);

// Runs the handlers of every pending event, then returns. A timer whose
// tick falls due while its own handler is yielding runs again, nested.
void doEvents();

// Ends the process at once with status 0: nothing after it runs and no
// window gets a further event.
[[noreturn]] void endProgram();

// Raises the start-up form's Load, shows it and runs the message loop.
int run(Form &startup);

} // namespace forms
