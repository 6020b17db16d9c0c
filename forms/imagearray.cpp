/*
 * Names the image array; Form's gap check reports that name.
 */
#include "forms/imagearray.h"

namespace forms {

ImageArray::ImageArray(const QString &name, QObject *parent)
    : QObject(parent)
{
    setObjectName(name);
}

} // namespace forms
