#pragma once

#include <QImage>

namespace Background {

// The winter night behind the doors, at the window's stored picture size.
QImage draw();

// How light the ground is under door `index`: the brightest pixel's
// luminance, 0 to 255. White digits need this to stay low.
int brightestUnderDoor(const QImage &background, int index);

} // namespace Background
