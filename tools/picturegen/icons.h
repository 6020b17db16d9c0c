#pragma once

#include <QImage>

namespace Icons {

// Six-armed snowflake in cyan, white and teal with black outlines.
QImage snowflake(int size);

// A hand pointing up with its index finger, in a cyan cuff and black sleeve.
QImage hand(int size);

} // namespace Icons
