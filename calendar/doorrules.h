#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

// Everything in the calendar that depends on the date, as pure functions:
// no clock, no window, no state. Callers read today's date once and pass
// that one reading in.
namespace DoorRules {

enum class DoorVerdict : quint8 {
    open,
    date_changed,
    wait_days,
    not_december,
};

struct Refusal
{
    QString text;
    std::optional<float> width; // pixels; empty leaves the message line as it is
};

struct SheetSlot
{
    int sheet = 0; // 1 to 4: Form1 to Form4
    int slot = 0;  // 0 to 5: Image1(slot) on that sheet
};

static constexpr qint16 DoorCount = 24;
static constexpr float DateChangedWidth = 310.0f;

DoorVerdict door_verdict(QDate today, QDate startdato, qint16 index);

// Only for the three refusing verdicts; never called with open.
Refusal refusal_text(DoorVerdict verdict, QDate today, qint16 index);

int doors_opened_at_start(int month, int day);
bool tooltips_cleared_at_start(int month, int day);

SheetSlot sheet_of_door(qint16 index);

} // namespace DoorRules
