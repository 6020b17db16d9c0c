/*
 * Turns Qt images into the stored GIF, ICO and JPEG files. GIF and ICO pictures are first saved as
 * PNGs in a temporary folder and handed to ImageMagick's convert through runConvert, so convert
 * must finish before the folder is removed on return. JPEGs are encoded in memory by Qt's writer
 * and written directly. Each writer reports failure through complain on stderr and returns false,
 * leaving it to the caller to collect the results.
 */
#include "encoders.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Prefixes the message with the program name so it can be told apart from convert's own output.
void complain(const QString &message)
{
    std::fprintf(stderr, "picturegen: %s\n", qPrintable(message));
}

bool runConvert(const QStringList &arguments)
{
    QProcess convert;
    // One thread keeps the quantiser's results the same from run to run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables reach only the child process, not this program's environment.
    environment.insert(QStringLiteral("MAGICK_THREAD_LIMIT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("OMP_NUM_THREADS"), QStringLiteral("1"));
    convert.setProcessEnvironment(environment);
    convert.start(QStringLiteral("convert"), arguments);
    // Waits up to two minutes. A failed start, a timeout, a crash and a nonzero exit code all
    // count as failure, and the message carries Qt's error text together with whatever convert
    // printed.
    if (!convert.waitForFinished(120000) || convert.exitStatus() != QProcess::NormalExit
        || convert.exitCode() != 0) {
        complain(QStringLiteral("convert failed: %1 %2")
                     .arg(convert.errorString(),
                          QString::fromLocal8Bit(convert.readAllStandardError())));
        return false;
    }
    return true;
}

bool savePng(const QImage &image, const QString &path)
{
    if (!image.save(path, "PNG")) {
        complain(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

} // namespace

namespace Encoders {

// Sixteen opaque ARGB colours; writeIco turns them into a 16x1 palette image that convert's -remap
// reads.
QList<QRgb> vgaPalette()
{
    return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
            0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
            0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
}

bool writeGif(const QImage &image, const QString &path)
{
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("background.png"));
    // Converting to RGB888 drops any alpha, so convert quantises an opaque picture; -strip drops
    // metadata and the GIF87: prefix sets the output format whatever the path's suffix.
    if (!savePng(image.convertToFormat(QImage::Format_RGB888), source))
        return false;
    // GIF87 has no graphic control extension, so no transparent colour can
    // sneak in.
    return runConvert({source, QStringLiteral("-strip"), QStringLiteral("-alpha"),
                       QStringLiteral("off"), QStringLiteral("-dither"),
                       QStringLiteral("FloydSteinberg"), QStringLiteral("-colors"),
                       QStringLiteral("256"), QStringLiteral("-interlace"),
                       QStringLiteral("GIF"), QStringLiteral("GIF87:") + path});
}

bool writeIco(const QList<QImage> &images, const QString &path)
{
    QTemporaryDir work;
    const QList<QRgb> colours = vgaPalette();
    // RGB32 keeps the palette opaque, one pixel per colour.
    QImage palette(colours.size(), 1, QImage::Format_RGB32);
    for (int i = 0; i < colours.size(); ++i)
        palette.setPixel(i, 0, colours.at(i));
    const QString paletteFile = work.filePath(QStringLiteral("vga.png"));
    if (!savePng(palette, paletteFile))
        return false;

    // Remapping with the alpha switched off keeps all 16 palette entries in
    // the colour map, so convert writes 4 bits per pixel even for a one-colour
    // design; switching it back on afterwards restores the mask.
    QStringList arguments;
    // Each image becomes its own parenthesised group, so the remap and alpha switches touch only
    // that image, and the ICO entries follow the order of `images`.
    for (int i = 0; i < images.size(); ++i) {
        const QString source = work.filePath(QStringLiteral("image%1.png").arg(i));
        // ARGB32 keeps the transparency that becomes the icon mask.
        if (!savePng(images.at(i).convertToFormat(QImage::Format_ARGB32), source))
            return false;
        arguments << QStringLiteral("(") << source << QStringLiteral("-alpha")
                  << QStringLiteral("off") << QStringLiteral("+dither")
                  << QStringLiteral("-remap") << paletteFile << QStringLiteral("-alpha")
                  << QStringLiteral("on") << QStringLiteral(")");
    }
    // The ico: prefix chooses the format regardless of the file name.
    arguments << QStringLiteral("-strip") << QStringLiteral("ico:") + path;
    return runConvert(arguments);
}

bool writeJpeg(const QImage &image, const QString &path, qint64 targetBytes)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // On failure the lambda still returns what reached the buffer, which may be empty.
    auto encode = [&rgb](int quality) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(quality);
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(true);
        if (!writer.write(rgb))
            complain(QStringLiteral("JPEG encoding failed: %1").arg(writer.errorString()));
        return bytes;
    };

    // Size grows with quality, so a bisection finds the nearest one.
    int low = 30;
    int high = 95;
    // The qualities 30 and 95 are never encoded in this loop. It stops when the two are adjacent:
    // if every quality up to 70 fits the target, it ends with low 70 and high 71; if even the
    // middle values are too large, it ends at 30 and 31.
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (encode(middle).size() > targetBytes)
            high = middle;
        else
            low = middle;
    }
    const QByteArray lower = encode(low);
    const QByteArray upper = encode(high);
    // Takes whichever neighbour lands nearer the target, with ties going to the lower quality, so
    // the result may overshoot: with the target at 50,000, sizes of 48,000 and 51,500 pick the
    // upper one.
    const QByteArray &best = qAbs(lower.size() - targetBytes) <= qAbs(upper.size() - targetBytes)
                                 ? lower
                                 : upper;
    // An empty result means the encoder failed and has already complained.
    if (best.isEmpty())
        return false;

    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(best) != best.size()) {
        complain(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

} // namespace Encoders
