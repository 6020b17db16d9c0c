/*
 * Tests the door rules as plain functions, without an application object. door_verdict decides
 * from today, the start date and the zero-based door index whether a door opens. refusal_text
 * turns a refusal into its message and an optional line width, and the start-up and sheet helpers
 * give the doors opened at launch, whether tooltips are cleared and where each door's picture
 * lives. Tables of chosen dates are checked first, then every door on every day of one year
 * against the rule restated in the test.
 */
#include "calendar/doorrules.h"

#include <QTest>

using namespace DoorRules;

// Lets DoorVerdict be stored in a test data column and read back with QFETCH.
Q_DECLARE_METATYPE(DoorRules::DoorVerdict)

namespace {
// Builds the expected wait message; the rows show it keeps the same plural wording even for one
// day.
QString waitText(int days)
{
    return QStringLiteral("Du må vente %1 dage endnu").arg(days);
}
const QString DateChanged = QStringLiteral("Hov, hvad er det. Datoen er ændret");
const QString NotDecember = QStringLiteral("Du må vente til December");
} // namespace

class TestDoorRules : public QObject
{
    Q_OBJECT

private slots:
    void doorClick_data();
    void doorClick();
    void everyDoorOnEveryDayOfTheYear();
    void startUp_data();
    void startUp();
    void sheetOfDoorCoversEveryDoorOnce();
    void messagesKeepTheirDanishLetters();
};

void TestDoorRules::doorClick_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("startdato");
    QTest::addColumn<int>("index");
    QTest::addColumn<DoorVerdict>("verdict");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("widens");

    const QDate dec1(2026, 12, 1), dec5(2026, 12, 5), dec24(2026, 12, 24), dec25(2026, 12, 25),
        dec31(2026, 12, 31), nov30(2026, 11, 30), jan1(2027, 1, 1);
    QTest::newRow("1 December, door 1 opens on its own day") << dec1 << dec1 << 0 << DoorVerdict::open << QString() << false;
    QTest::newRow("1 December, door 2 waits one day, still plural") << dec1 << dec1 << 1 << DoorVerdict::wait_days << waitText(1) << false;
    QTest::newRow("1 December, door 24 waits 23 days") << dec1 << dec1 << 23 << DoorVerdict::wait_days << waitText(23) << false;
    QTest::newRow("5 December, door 5") << dec5 << dec5 << 4 << DoorVerdict::open << QString() << false;
    QTest::newRow("5 December, door 6") << dec5 << dec5 << 5 << DoorVerdict::wait_days << waitText(1) << false;
    QTest::newRow("5 December, door 7") << dec5 << dec5 << 6 << DoorVerdict::wait_days << waitText(2) << false;
    QTest::newRow("24 December, door 1") << dec24 << dec24 << 0 << DoorVerdict::open << QString() << false;
    QTest::newRow("24 December, door 24") << dec24 << dec24 << 23 << DoorVerdict::open << QString() << false;
    QTest::newRow("25 December, door 24") << dec25 << dec25 << 23 << DoorVerdict::open << QString() << false;
    QTest::newRow("31 December, door 1") << dec31 << dec31 << 0 << DoorVerdict::open << QString() << false;
    QTest::newRow("31 December, door 24") << dec31 << dec31 << 23 << DoorVerdict::open << QString() << false;
    QTest::newRow("30 November, door 1") << nov30 << nov30 << 0 << DoorVerdict::not_december << NotDecember << false;
    QTest::newRow("30 November, door 24") << nov30 << nov30 << 23 << DoorVerdict::not_december << NotDecember << false;
    QTest::newRow("1 January, door 1") << jan1 << jan1 << 0 << DoorVerdict::not_december << NotDecember << false;
    // A date different from the start date is refused as a change before any December check, and
    // only this refusal carries a width, 310.
    QTest::newRow("6 December after a start on the 5th, door 1") << QDate(2026, 12, 6) << dec5 << 0 << DoorVerdict::date_changed << DateChanged << true;
    QTest::newRow("6 December after a start on the 5th, door 24") << QDate(2026, 12, 6) << dec5 << 23 << DoorVerdict::date_changed << DateChanged << true;
    // The date-change check wins even where today alone would open the door (1 December, door 1)
    // or be outside December (1 January).
    QTest::newRow("1 December after a start on 30 November: not open") << dec1 << nov30 << 0 << DoorVerdict::date_changed << DateChanged << true;
    QTest::newRow("1 January after a start on 31 December: not not_december") << jan1 << dec31 << 0 << DoorVerdict::date_changed << DateChanged << true;
    // The same month and day one year later still counts as a change, so the whole date is
    // compared.
    QTest::newRow("5 December a year after the start") << dec5 << dec5.addYears(-1) << 0 << DoorVerdict::date_changed << DateChanged << true;
}

void TestDoorRules::doorClick()
{
    QFETCH(QDate, today);
    QFETCH(QDate, startdato);
    QFETCH(int, index);
    QFETCH(DoorVerdict, verdict);
    QFETCH(QString, text);
    QFETCH(bool, widens);

    QCOMPARE(door_verdict(today, startdato, qint16(index)), verdict);
    // An open door has no refusal to check.
    if (verdict == DoorVerdict::open)
        return;
    const Refusal refusal = refusal_text(verdict, today, qint16(index));
    QCOMPARE(refusal.text, text);
    // width is optional: empty leaves the line's width alone, set means widen to that value.
    QCOMPARE(refusal.width.has_value(), widens);
    if (widens)
        QCOMPARE(*refusal.width, 310.0f);
}

// The whole year for every door, against the rule as a user knows it:
// December, from the door's own day on, and only on the day of the start.
void TestDoorRules::everyDoorOnEveryDayOfTheYear()
{
    // Walks every day of 2026; the loop stops when addDays moves past 31 December into 2027.
    for (QDate today(2026, 1, 1); today.year() == 2026; today = today.addDays(1)) {
        for (qint16 index = 0; index < DoorCount; ++index) {
            const DoorVerdict verdict = door_verdict(today, today, index);
            // Door index i opens on day i + 1 of December or later, e.g. index 4 from 5 December.
            const bool opens = today.month() == 12 && today.day() >= index + 1;
            QCOMPARE(verdict == DoorVerdict::open, opens);
            if (opens)
                continue;
            const Refusal refusal = refusal_text(verdict, today, index);
            // With today equal to the start date, no refusal widens the line.
            QVERIFY(!refusal.width);
            if (today.month() == 12) {
                QCOMPARE(verdict, DoorVerdict::wait_days);
                // The wait is the door's day minus today, e.g. index 23 on 1 December waits 24 − 1
                // = 23, the largest possible.
                const int days = index + 1 - today.day();
                QVERIFY(days >= 1 && days <= 23);
                QCOMPARE(refusal.text, waitText(days));
            } else {
                QCOMPARE(verdict, DoorVerdict::not_december);
            }
            // On the next day with the same start date, every door is refused as a date change,
            // whether it would open or not.
            QCOMPARE(door_verdict(today.addDays(1), today, index), DoorVerdict::date_changed);
        }
    }
}

void TestDoorRules::startUp_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("opened");
    QTest::addColumn<bool>("cleared");

    // cleared holds up to 24 December and drops from the 25th on; opened is zero outside December
    // and never exceeds 24.
    QTest::newRow("30 November") << 11 << 30 << 0 << true;
    QTest::newRow("1 December") << 12 << 1 << 0 << true;
    QTest::newRow("2 December") << 12 << 2 << 1 << true;
    QTest::newRow("24 December: tooltips still cleared") << 12 << 24 << 23 << true;
    QTest::newRow("25 December: all open, tooltips kept") << 12 << 25 << 24 << false;
    QTest::newRow("26 December") << 12 << 26 << 24 << false;
    QTest::newRow("31 December: never more than 24") << 12 << 31 << 24 << false;
    QTest::newRow("1 January") << 1 << 1 << 0 << true;
    QTest::newRow("25 June") << 6 << 25 << 0 << true;
}

void TestDoorRules::startUp()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, opened);
    QFETCH(bool, cleared);

    QCOMPARE(doors_opened_at_start(month, day), opened);
    QCOMPARE(tooltips_cleared_at_start(month, day), cleared);
}

void TestDoorRules::sheetOfDoorCoversEveryDoorOnce()
{
    // Six consecutive doors a sheet, in order, with no slot used twice.
    QSet<QPair<int, int>> seen;
    for (qint16 index = 0; index < DoorCount; ++index) {
        const SheetSlot where = sheet_of_door(index);
        // For example, door index 9 lies on sheet 9 / 6 + 1 = 2 in slot 9 % 6 = 3.
        QCOMPARE(where.sheet, index / 6 + 1);
        QCOMPARE(where.slot, index % 6);
        seen.insert({where.sheet, where.slot});
    }
    // 24 distinct pairs prove no two doors share a sheet slot.
    QCOMPARE(seen.size(), int(DoorCount));
    // The ends of the four ranges.
    QCOMPARE(sheet_of_door(5).sheet, 1);
    QCOMPARE(sheet_of_door(6).sheet, 2);
    QCOMPARE(sheet_of_door(11).slot, 5);
    QCOMPARE(sheet_of_door(12).sheet, 3);
    QCOMPARE(sheet_of_door(18).slot, 0);
    QCOMPARE(sheet_of_door(23).sheet, 4);
}

void TestDoorRules::messagesKeepTheirDanishLetters()
{
    const QDate today(2026, 12, 5);
    const QString changed = refusal_text(DoorVerdict::date_changed, today, 0).text;
    // Comparing by code point makes a message whose letter was lost or replaced fail the test.
    QVERIFY(changed.contains(QChar(0x00e6))); // æ
    const QString wait = refusal_text(DoorVerdict::wait_days, today, 6).text;
    QVERIFY(wait.contains(QChar(0x00e5))); // å
    // Door 7 on the 5th waits 7 − 5 = 2 days.
    QVERIFY(wait.startsWith(u"Du m\u00e5 vente 2 "));
    QVERIFY(wait.endsWith(u" 2 dage endnu"));
}

// No QApplication is created, since these rules use only QDate and QString.
QTEST_APPLESS_MAIN(TestDoorRules)
#include "tst_doorrules.moc"
