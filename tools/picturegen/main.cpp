/*
 * Entry point: takes an assets folder and a preview folder, draws every stored picture and writes
 * it, then builds contact sheets from the same images. The background is drawn first because the
 * door checks read it, and the door and day images are kept in lists so the sheets reuse them. A
 * failed write clears `ok` but the run carries on, so a single bad file does not stop the others,
 * and the exit code is 1 if anything failed.
 */
#include "background.h"
#include "daypictures.h"
#include "digits.h"
#include "encoders.h"
#include "icons.h"
#include "layout.h"
#include "preview.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the calendar's stored pictures."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("assets"), QStringLiteral("Folder to write the pictures into."));
    parser.addPositionalArgument(QStringLiteral("preview"), QStringLiteral("Folder for the contact sheets."));
    parser.process(app);
    const QStringList folders = parser.positionalArguments();
    // showHelp ends the process with exit code 1.
    if (folders.size() != 2)
        parser.showHelp(1);
    const QDir assets(folders.at(0));
    const QDir preview(folders.at(1));
    // Creates the doors and days subfolders under the assets folder, as well as the preview folder
    // itself.
    if (!assets.mkpath(QStringLiteral("doors")) || !assets.mkpath(QStringLiteral("days"))
        || !preview.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "picturegen: cannot create the output folders\n");
        return 1;
    }

    bool ok = true;
    const QImage background = Background::draw();
    ok &= Encoders::writeGif(background, assets.filePath(QStringLiteral("background.gif")));
    for (int i = 0; i < Layout::doorCount; ++i) {
        const int brightest = Background::brightestUnderDoor(background, i);
        // This only warns and does not change the exit code.
        if (brightest > 120)
            std::fprintf(stderr, "picturegen: ground under door %d is light (%d)\n", i, brightest);
    }

    const QList<QImage> snowflake{Icons::snowflake(32), Icons::snowflake(16)};
    const QList<QImage> hand{Icons::hand(32), Icons::hand(16)};
    ok &= Encoders::writeIco(snowflake, assets.filePath(QStringLiteral("snowflake.ico")));
    ok &= Encoders::writeIco(hand, assets.filePath(QStringLiteral("hand.ico")));

    QList<QImage> doors;
    for (int i = 0; i < Layout::doorCount; ++i) {
        doors.append(Digits::doorIcon(i + 1));
        // Padded to two digits: door index 0 becomes door01.ico and index 23 becomes door24.ico.
        const QString name = QStringLiteral("doors/door%1.ico").arg(i + 1, 2, 10, QLatin1Char('0'));
        // Each door is written as a one-entry ICO.
        ok &= Encoders::writeIco({doors.last()}, assets.filePath(name));
    }

    // About 50 KB a picture keeps the 24 near 1.2 MB in all.
    static constexpr qint64 dayTargetBytes = 50000;
    QList<QImage> days;
    for (int i = 0; i < Layout::doorCount; ++i) {
        days.append(DayPictures::draw(i));
        const QString name = QStringLiteral("days/day%1.jpg").arg(i + 1, 2, 10, QLatin1Char('0'));
        ok &= Encoders::writeJpeg(days.last(), assets.filePath(name), dayTargetBytes);
    }

    ok &= Preview::save(Preview::windowSheet(background, doors), preview.filePath(QStringLiteral("window.png")));
    // The icon strip shows both snowflake sizes, both hand sizes, and doors 1, 11 and 24.
    ok &= Preview::save(Preview::daySheet(days, {snowflake.at(0), snowflake.at(1), hand.at(0), hand.at(1), doors.at(0), doors.at(10), doors.at(23)}),
                        preview.filePath(QStringLiteral("days.png")));
    for (int i = 0; i < Layout::doorCount; ++i)
        ok &= Preview::save(days.at(i), preview.filePath(QStringLiteral("day%1.png").arg(i + 1, 2, 10, QLatin1Char('0'))));
    return ok ? 0 : 1;
}
