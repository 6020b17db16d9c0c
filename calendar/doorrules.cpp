#include "calendar/doorrules.h"

#include <algorithm>

namespace DoorRules {

namespace {
constexpr int December = 12;
}

DoorVerdict door_verdict(QDate today, QDate startdato, qint16 index)
{
    const bool sameDate = today == startdato;
    if (sameDate && today.month() == December && today.day() > index)
        return DoorVerdict::open;
    // A changed date is the reason given first, whatever the month.
    if (!sameDate)
        return DoorVerdict::date_changed;
    if (today.month() == December && today.day() < index + 1)
        return DoorVerdict::wait_days;
    return DoorVerdict::not_december;
}

Refusal refusal_text(DoorVerdict verdict, QDate today, qint16 index)
{
    switch (verdict) {
    case DoorVerdict::date_changed:
        return {QStringLiteral("Hov, hvad er det. Datoen er ændret"), DateChangedWidth};
    case DoorVerdict::wait_days:
        // Plural even for one day, exactly as the calendar has always said it.
        return {QStringLiteral("Du må vente ") + QString::number(index + 1 - today.day())
                    + QStringLiteral(" dage endnu"),
                std::nullopt};
    case DoorVerdict::not_december:
    case DoorVerdict::open:
        break;
    }
    return {QStringLiteral("Du må vente til December"), std::nullopt};
}

int doors_opened_at_start(int month, int day)
{
    if (month != December)
        return 0;
    return std::clamp(day - 1, 0, int(DoorCount));
}

bool tooltips_cleared_at_start(int month, int day)
{
    return !(month == December && day >= 25);
}

SheetSlot sheet_of_door(qint16 index)
{
    // Four tests, each made on its own; for 0 to 23 exactly one holds.
    SheetSlot where;
    if (index < 6)
        where = {1, index};
    if (5 < index && index < 12)
        where = {2, index - 6};
    if (11 < index && index < 18)
        where = {3, index - 12};
    if (17 < index && index < 24)
        where = {4, index - 18};
    return where;
}

} // namespace DoorRules
