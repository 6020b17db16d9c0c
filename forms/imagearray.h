#pragma once

#include "forms/controlarray.h"
#include "forms/image.h"

#include <QObject>

namespace forms {

// A control array of images; its events pass the index of the image.
class ImageArray final : public QObject, public ControlArray<Image>
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageArray)

public:
    explicit ImageArray(const QString &name, QObject *parent = nullptr);

signals:
    void Click(qint16 index);
    void MouseMove(qint16 index, int button, int shift, float x, float y);
};

using ShapeArray = ControlArray<class Shape>;

} // namespace forms
