#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The stored formats are written by ImageMagick's convert and Qt's own JPEG
// writer; every call either writes its file or returns false with a message
// on stderr.
namespace Encoders {

// One interlaced GIF87a image with a 256-colour global palette.
bool writeGif(const QImage &image, const QString &path);

// A 4-bit ICO with one image per entry of `images`, mapped onto the
// 16-colour VGA palette; fully transparent pixels go to the mask.
bool writeIco(const QList<QImage> &images, const QString &path);

// Baseline JPEG with the quality whose size comes nearest `targetBytes`.
bool writeJpeg(const QImage &image, const QString &path, qint64 targetBytes);

// The VGA colours that the icons may use.
QList<QRgb> vgaPalette();

} // namespace Encoders
