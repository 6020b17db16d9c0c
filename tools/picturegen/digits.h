#pragma once

#include <QImage>

namespace Digits {

static constexpr int cellWidth = 11;
static constexpr int cellHeight = 17;
static constexpr int cellTop = 7;
static constexpr int oneDigitLeft = 10;
static constexpr int tensLeft = 4;
static constexpr int unitsLeft = 17;

// The 32x32 door picture of `day` (1 to 24): white digits, all else clear.
QImage doorIcon(int day);

} // namespace Digits
