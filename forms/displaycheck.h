#pragma once

#include <QtGlobal>

namespace forms {

// Lives across the construction of the QApplication. When Qt would pick
// the X display on its own and cannot open it, it says so in one line on
// standard error and ends the program with status 1, where Qt would print
// its advice and abort. A platform chosen through QT_QPA_PLATFORM, and a
// Wayland session, are left to Qt.
//
// Nothing connects to the display up front, so a normal start costs the
// same: Qt's own messages about its platform are held back until finish()
// and only a failed start looks at the display.
class DisplayCheck final
{
    Q_DISABLE_COPY_MOVE(DisplayCheck)

public:
    DisplayCheck();
    ~DisplayCheck();

    // Passes on, in order, every message held back; safe to call again.
    void finish();

private:
    bool m_armed = false;
};

} // namespace forms
