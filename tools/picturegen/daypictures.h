#pragma once

#include <QImage>
#include <QString>

namespace DayPictures {

// The picture behind door `index` (0 to 23), at its stored pixel size.
QImage draw(int index);

// The Danish word that names the picture's motif.
QString word(int index);

} // namespace DayPictures
