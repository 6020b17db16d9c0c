#include "calendar/vinterluge.h"
#include "forms/displaycheck.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The calendar reads no command line: Qt is given the program's name only.
    int qtArgc = argc > 0 ? 1 : 0;
    forms::DisplayCheck displayCheck;
    QApplication app(qtArgc, argv);
    displayCheck.finish();
    if (!Vinterluge::canShowItsPictures())
        return 1;
    Vinterluge window;
    return forms::run(window);
}
