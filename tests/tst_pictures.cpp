/*
 * Checks the program's image resources both by walking their bytes and by decoding them with Qt:
 * one GIF background, two two-size icons, 24 door icons and 24 day JPEGs. Small helpers read a
 * resource into memory and pull out unsigned bytes and little- or big-endian fields, with every
 * read past the end turning negative so a short file fails its comparison. The door tests share
 * one layout, where cellsOf maps a day to the cells its digits occupy in the 32x32 icon,
 * insideCell and inked test single pixels, and the cell constants give the bounds. Each slot reads
 * its own files and keeps no state, and a slot with a _data partner runs once for each row that
 * partner adds.
 */
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {

// Gives an empty array when the resource cannot be opened, which callers catch through isEmpty or
// a size comparison.
QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int byteAt(const QByteArray &bytes, qsizetype at)
{
    // Reads the byte as 0–255; an index at or past the end gives -1, so a truncated file fails
    // comparisons instead of reading out of bounds.
    return at < bytes.size() ? quint8(bytes.at(at)) : -1;
}

int littleEndian16(const QByteArray &bytes, qsizetype at)
{
    // Low byte first: 0x21 then 0x03 give 0x0321 = 801. A -1 from either byte makes the result
    // negative, so it can never equal a real field.
    return byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8);
}

qint64 littleEndian32(const QByteArray &bytes, qsizetype at)
{
    // Joins two 16-bit halves, lower first, in a qint64 so values up to 0xFFFFFFFF stay positive.
    return qint64(littleEndian16(bytes, at)) | (qint64(littleEndian16(bytes, at + 2)) << 16);
}

int bigEndian16(const QByteArray &bytes, qsizetype at)
{
    // High byte first, as JPEG stores its fields: 0xFF then 0xD8 give 0xFFD8.
    return (byteAt(bytes, at) << 8) | byteAt(bytes, at + 1);
}

// Builds a resource path with a zero-padded two-digit day: "doors", "door", "ico" and day 5 give
// ":/assets/doors/door05.ico".
QString dayFile(const char *folder, const char *stem, const char *suffix, int day)
{
    return QStringLiteral(":/assets/%1/%2%3.%4")
        .arg(QLatin1String(folder), QLatin1String(stem))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(suffix));
}

// The cells a door's digits stand in: rows 7 to 23, one cell in the middle
// for days 1 to 9, two cells 2 pixels apart from day 10 on.
struct Cell
{
    // First pixel column of the cell.
    int left = 0;
    // The decimal digit drawn in the cell.
    int digit = 0;
};

constexpr int cellWidth = 11;
constexpr int cellHeight = 17;
// cellTop + cellHeight = 24 is the first row below every cell.
constexpr int cellTop = 7;

// Day 7 gives one cell at column 10, covering columns 10–20; day 24 gives 2 at column 4 (4–14) and
// 4 at column 17 (17–27).
QList<Cell> cellsOf(int day)
{
    if (day < 10)
        return {{10, day}};
    return {{4, day / 10}, {17, day % 10}};
}

// Bounds are half-open on both axes: for day 7, pixel (20, 23) is inside, while (21, 23) and (20,
// 24) are not.
bool insideCell(const QList<Cell> &cells, int x, int y)
{
    if (y < cellTop || y >= cellTop + cellHeight)
        return false;
    for (const Cell &cell : cells) {
        if (x >= cell.left && x < cell.left + cellWidth)
            return true;
    }
    return false;
}

bool inked(const QImage &image, int x, int y)
{
    // Only a fully opaque pixel counts as drawn; callers convert to ARGB32 first so the alpha read
    // here is meaningful.
    return qAlpha(image.pixel(x, y)) == 255;
}

constexpr QRgb vgaColours[] = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000,
                               0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
                               0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                               0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

bool isVgaColour(QRgb colour)
{
    for (QRgb vga : vgaColours) {
        // ORing in full alpha compares on red, green and blue alone, so palette entries and pixels
        // match whatever their alpha byte.
        if (vga == (colour | 0xFF000000))
            return true;
    }
    return false;
}

} // namespace

// QTest runs the private slots in declaration order.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void backgroundIsOneInterlacedGif87aWithFullPalette();
    void iconHoldsFourBitImagesOfItsSizes_data();
    void iconHoldsFourBitImagesOfItsSizes();
    void iconDrawsWithItsVgaColoursOnClearGround_data();
    void iconDrawsWithItsVgaColoursOnClearGround();
    void doorIconShowsOnlyWhiteDigitsInsideItsCells_data();
    void doorIconShowsOnlyWhiteDigitsInsideItsCells();
    void digitOneIsNarrowWithItsStemInTheSixthAndSeventhColumns_data();
    void digitOneIsNarrowWithItsStemInTheSixthAndSeventhColumns();
    void dayOneDigitLiesInColumnsElevenToSixteen();
    void sameDigitLooksAlikeInEveryDoor();
    void dayPictureIsCompleteBaselineJpegOfItsSize_data();
    void dayPictureIsCompleteBaselineJpegOfItsSize();
    void dayPicturesAreDistinctAndAboutOnePointTwoMegabytes();
};

void TestPictures::backgroundIsOneInterlacedGif87aWithFullPalette()
{
    const QByteArray gif = readResource(QStringLiteral(":/assets/background.gif"));
    QVERIFY(!gif.isEmpty());
    QCOMPARE(gif.left(6), QByteArray("GIF87a"));
    // Logical screen width and height sit at bytes 6 and 8.
    QCOMPARE(littleEndian16(gif, 6), 801);
    QCOMPARE(littleEndian16(gif, 8), 558);
    const int screenFlags = byteAt(gif, 10);
    QVERIFY2(screenFlags & 0x80, "no global colour table");
    // The low three bits n give a table of 2 << n entries, so 256 colours needs n = 7; the table
    // then fills the 768 bytes the walk below starts after.
    QCOMPARE(2 << (screenFlags & 0x07), 256);

    // Walk the blocks: every image descriptor and extension up to the trailer.
    qsizetype at = 13 + 3 * 256;
    int images = 0;
    bool interlaced = false;
    bool transparent = false;
    bool trailer = false;
    // Each sub-block begins with its length byte; hops from one to the next until a zero length
    // byte and returns the index just past it, or stops once the data runs out.
    auto skipSubBlocks = [&gif](qsizetype from) {
        while (from < gif.size() && byteAt(gif, from) != 0)
            from += byteAt(gif, from) + 1;
        return from + 1;
    };
    while (at < gif.size() && !trailer) {
        switch (byteAt(gif, at)) {
        case 0x21:
            // In a graphic control extension (0x21 0xF9) the byte at+3 is its packed field, whose
            // low bit sets a transparent colour; any extension then skips its label and
            // sub-blocks.
            if (byteAt(gif, at + 1) == 0xF9 && (byteAt(gif, at + 3) & 0x01))
                transparent = true;
            at = skipSubBlocks(at + 2);
            break;
        case 0x2C: {
            // The descriptor is 10 bytes with its flags at offset 9: 0x40 marks interlacing and
            // 0x80 a local colour table, sized like the global one.
            const int imageFlags = byteAt(gif, at + 9);
            ++images;
            interlaced = imageFlags & 0x40;
            at += 10;
            if (imageFlags & 0x80)
                at += 3 * (2 << (imageFlags & 0x07));
            // The +1 steps over the code size byte that precedes the image data sub-blocks.
            at = skipSubBlocks(at + 1);
            break;
        }
        case 0x3B:
            trailer = true;
            break;
        default:
            // QFAIL returns from the slot, so an unrecognised byte ends the walk.
            QFAIL(qPrintable(QStringLiteral("unknown GIF block at byte %1").arg(at)));
        }
    }
    QVERIFY2(trailer, "no trailer");
    // The loop leaves at on the trailer itself, so the trailer must be the file's last byte.
    QCOMPARE(at, gif.size() - 1);
    QCOMPARE(images, 1);
    QVERIFY(interlaced);
    QVERIFY2(!transparent, "a transparent colour is set");

    const QImage decoded = QImage::fromData(gif);
    QCOMPARE(decoded.size(), QSize(801, 558));
}

void TestPictures::iconHoldsFourBitImagesOfItsSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("fileSize");

    // A 32 image of 744 bytes and a 16 image of 296 follow a 6-byte header and two 16-byte
    // entries: 6 + 32 + 744 + 296 = 1078; a door's single image gives 6 + 16 + 744 = 766.
    QTest::newRow("snowflake, 32 and 16") << QStringLiteral(":/assets/snowflake.ico") << QList<int>{32, 16} << 1078;
    QTest::newRow("hand, 32 and 16") << QStringLiteral(":/assets/hand.ico") << QList<int>{32, 16} << 1078;
    for (int day = 1; day <= 24; ++day) {
        QTest::addRow("door of day %d", day)
            << dayFile("doors", "door", "ico", day) << QList<int>{32} << 766;
    }
}

void TestPictures::iconHoldsFourBitImagesOfItsSizes()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, sizes);
    QFETCH(int, fileSize);

    const QByteArray ico = readResource(path);
    QCOMPARE(ico.size(), fileSize);
    // Reserved word 0, type 1 for an icon, then the image count, which must equal the number of
    // sizes.
    QCOMPARE(littleEndian16(ico, 0), 0);
    QCOMPARE(littleEndian16(ico, 2), 1);
    QCOMPARE(littleEndian16(ico, 4), sizes.size());

    // Images must follow the directory back to back in entry order, so each offset is the previous
    // one plus its length.
    qint64 expectedOffset = 6 + 16 * sizes.size();
    for (int i = 0; i < sizes.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = sizes.at(i);
        QCOMPARE(byteAt(ico, entry), size);
        QCOMPARE(byteAt(ico, entry + 1), size);
        // Bit count of the entry must be 4.
        QCOMPARE(littleEndian16(ico, entry + 6), 4);
        const qint64 length = littleEndian32(ico, entry + 8);
        const qint64 offset = littleEndian32(ico, entry + 12);
        QCOMPARE(offset, expectedOffset);
        // Header, 16-entry palette, 4-bit colour rows and the 1-bit mask,
        // each row padded to 4 bytes.
        const int rowBytes = ((size * 4 + 31) / 32) * 4;
        const int maskBytes = ((size + 31) / 32) * 4;
        QCOMPARE(length, qint64(40 + 16 * 4 + size * (rowBytes + maskBytes)));

        // The bitmap header: size 40, the width, a height doubled because it counts colour and
        // mask rows together, one plane and 4 bits.
        QCOMPARE(littleEndian32(ico, offset), qint64(40));
        QCOMPARE(littleEndian32(ico, offset + 4), qint64(size));
        QCOMPARE(littleEndian32(ico, offset + 8), qint64(2 * size));
        QCOMPARE(littleEndian16(ico, offset + 12), 1);
        QCOMPARE(littleEndian16(ico, offset + 14), 4);
        for (int colour = 0; colour < 16; ++colour) {
            const qsizetype at = offset + 40 + 4 * colour;
            // Palette entries are stored blue, green, red, reserved, hence the reversed reads.
            const QRgb rgb = qRgb(byteAt(ico, at + 2), byteAt(ico, at + 1), byteAt(ico, at));
            QVERIFY2(isVgaColour(rgb), qPrintable(QStringLiteral("palette entry %1 is #%2")
                                                      .arg(colour)
                                                      .arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
        expectedOffset += length;
    }
    // The last image must end exactly at the end of the file.
    QCOMPARE(expectedOffset, qint64(ico.size()));

    // The reader must agree with the directory on the count and the size of each image.
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), int(sizes.size()));
    for (int i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        QCOMPARE(reader.read().size(), QSize(sizes.at(i), sizes.at(i)));
    }
}

void TestPictures::iconDrawsWithItsVgaColoursOnClearGround_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<QRgb>>("colours");

    QTest::newRow("snowflake: cyan, white, teal, black outlines")
        << QStringLiteral(":/assets/snowflake.ico")
        << QList<QRgb>{0xFF00FFFF, 0xFFFFFFFF, 0xFF008080, 0xFF000000};
    QTest::newRow("hand: white, grey shading, cyan cuff, black sleeve")
        << QStringLiteral(":/assets/hand.ico")
        << QList<QRgb>{0xFFFFFFFF, 0xFFC0C0C0, 0xFF00FFFF, 0xFF000000};
}

void TestPictures::iconDrawsWithItsVgaColoursOnClearGround()
{
    QFETCH(QString, path);
    QFETCH(QList<QRgb>, colours);

    QImageReader reader(path);
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        // Converting to ARGB32 lets the mask show as alpha 0 and painted pixels as alpha 255.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // No partial transparency: a pixel is either clear or fully opaque.
                QVERIFY(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
                if (qAlpha(pixel) == 255) {
                    QVERIFY2(isVgaColour(pixel), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
                    seen.insert(pixel);
                }
            }
        }
        for (QRgb colour : colours)
            QVERIFY2(seen.contains(colour), qPrintable(QStringLiteral("image %1 lacks #%2")
                                                           .arg(i)
                                                           .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        // The ground shows through at the corners.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, 0)), 0);
    }
}

void TestPictures::doorIconShowsOnlyWhiteDigitsInsideItsCells_data()
{
    QTest::addColumn<int>("day");
    for (int day = 1; day <= 24; ++day)
        QTest::addRow("door of day %d", day) << day;
}

void TestPictures::doorIconShowsOnlyWhiteDigitsInsideItsCells()
{
    QFETCH(int, day);

    const QImage image = QImage(dayFile("doors", "door", "ico", day)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(32, 32));
    const QList<Cell> cells = cellsOf(day);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const QString where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
            // Clear pixels may lie anywhere; only opaque ones must be white and inside a cell.
            if (qAlpha(pixel) == 0)
                continue;
            QVERIFY2(pixel == 0xFFFFFFFF, qPrintable(where + QStringLiteral(" is neither white nor clear")));
            QVERIFY2(insideCell(cells, x, y), qPrintable(where + QStringLiteral(" lies outside the cells")));
        }
    }
    // Every digit is as tall as its cell.
    for (const Cell &cell : cells) {
        bool top = false;
        bool bottom = false;
        // A digit fills the height when the cell's first and last rows each hold at least one
        // inked pixel.
        for (int x = cell.left; x < cell.left + cellWidth; ++x) {
            top |= inked(image, x, cellTop);
            bottom |= inked(image, x, cellTop + cellHeight - 1);
        }
        QVERIFY2(top && bottom, qPrintable(QStringLiteral("digit %1 does not fill its cell's height").arg(cell.digit)));
    }
}

void TestPictures::digitOneIsNarrowWithItsStemInTheSixthAndSeventhColumns_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("cellLeft");

    // cellLeft must agree with cellsOf: 10 for a one-digit day, 4 for tens, 17 for units.
    QTest::newRow("day 1, middle cell") << 1 << 10;
    QTest::newRow("day 10, tens") << 10 << 4;
    QTest::newRow("day 11, tens") << 11 << 4;
    QTest::newRow("day 11, units") << 11 << 17;
    QTest::newRow("day 19, tens") << 19 << 4;
    QTest::newRow("day 21, units") << 21 << 17;
}

void TestPictures::digitOneIsNarrowWithItsStemInTheSixthAndSeventhColumns()
{
    QFETCH(int, day);
    QFETCH(int, cellLeft);

    const QImage image = QImage(dayFile("doors", "door", "ico", day)).convertToFormat(QImage::Format_ARGB32);
    // Starting past either edge means an empty cell leaves 11 and -1, failing both comparisons
    // below.
    int leftmost = cellWidth;
    int rightmost = -1;
    for (int y = cellTop; y < cellTop + cellHeight; ++y) {
        for (int column = 0; column < cellWidth; ++column) {
            if (inked(image, cellLeft + column, y)) {
                leftmost = qMin(leftmost, column);
                rightmost = qMax(rightmost, column);
            }
        }
    }
    // Ink spans cell columns 1 to 6 only, so the glyph is 6 pixels wide.
    QCOMPARE(leftmost, 1);
    QCOMPARE(rightmost, 6);
    // Below the flag only the stem remains.
    const int bottom = cellTop + cellHeight - 1;
    for (int column = 0; column < cellWidth; ++column)
        QCOMPARE(inked(image, cellLeft + column, bottom), column == 5 || column == 6);
}

void TestPictures::dayOneDigitLiesInColumnsElevenToSixteen()
{
    const QImage image = QImage(QStringLiteral(":/assets/doors/door01.ico")).convertToFormat(QImage::Format_ARGB32);
    // A default QRect is null, and uniting a null rect with another gives the other, so the first
    // inked pixel starts the box.
    QRect ink;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (inked(image, x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    // The middle cell starts at 10, so columns 11 to 16 are its columns 1 to 6, as the narrow-one
    // test requires; rows 7 to 23 are the full cell.
    QCOMPARE(ink.left(), 11);
    QCOMPARE(ink.right(), 16);
    QCOMPARE(ink.top(), 7);
    QCOMPARE(ink.bottom(), 23);
}

void TestPictures::sameDigitLooksAlikeInEveryDoor()
{
    // One face for all doors: a digit drawn in any cell of any door matches
    // the same digit elsewhere, pixel for pixel.
    QHash<int, QImage> firstSeen;
    // Used only to name, in a failure message, the door whose glyph became the reference.
    QHash<int, int> firstDay;
    for (int day = 1; day <= 24; ++day) {
        const QImage image = QImage(dayFile("doors", "door", "ico", day)).convertToFormat(QImage::Format_ARGB32);
        for (const Cell &cell : cellsOf(day)) {
            const QImage glyph = image.copy(cell.left, cellTop, cellWidth, cellHeight);
            if (!firstSeen.contains(cell.digit)) {
                firstSeen.insert(cell.digit, glyph);
                firstDay.insert(cell.digit, day);
                continue;
            }
            QVERIFY2(glyph == firstSeen.value(cell.digit),
                     qPrintable(QStringLiteral("digit %1 of day %2 differs from day %3")
                                    .arg(cell.digit)
                                    .arg(day)
                                    .arg(firstDay.value(cell.digit))));
        }
    }
    // Days 1 to 24 show each digit 0 to 9 at least once, 0 first in day 10.
    QCOMPARE(firstSeen.size(), 10);
    // And no two digits share a glyph.
    const QList<QImage> glyphs = firstSeen.values();
    // Compares every pair of reference glyphs once.
    for (int i = 0; i < glyphs.size(); ++i) {
        for (int j = i + 1; j < glyphs.size(); ++j)
            QVERIFY(glyphs.at(i) != glyphs.at(j));
    }
}

void TestPictures::dayPictureIsCompleteBaselineJpegOfItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    // Indexed by day - 1.
    const QSize sizes[] = {{427, 600}, {344, 480}, {440, 600}, {376, 504}, {510, 343}, {405, 591},
                           {400, 580}, {441, 600}, {459, 600}, {559, 388}, {416, 600}, {363, 545},
                           {373, 545}, {416, 600}, {400, 585}, {492, 718}, {599, 400}, {640, 435},
                           {416, 591}, {603, 458}, {409, 545}, {387, 545}, {366, 545}, {642, 430}};
    for (int day = 1; day <= 24; ++day) {
        QTest::addRow("day %d, %dx%d", day, sizes[day - 1].width(), sizes[day - 1].height())
            << dayFile("days", "day", "jpg", day) << sizes[day - 1];
    }
}

void TestPictures::dayPictureIsCompleteBaselineJpegOfItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QByteArray jpeg = readResource(path);
    QVERIFY(jpeg.size() > 4);
    // The file must open with the start-of-image marker.
    QCOMPARE(bigEndian16(jpeg, 0), 0xFFD8);

    // Walk every marker to the end-of-image: header segments carry their
    // length, entropy-coded data ends at the first 0xFF not followed by 0x00
    // or a restart marker.
    qsizetype at = 2;
    int baselineFrames = 0;
    QList<int> otherFrames;
    bool end = false;
    while (at + 1 < jpeg.size() && !end) {
        // Every step of the walk must land on a marker's 0xFF.
        QCOMPARE(byteAt(jpeg, at), 0xFF);
        const int marker = byteAt(jpeg, at + 1);
        // Fill bytes of 0xFF may pad before a marker; skip one and read again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == 0xD9) {
            end = true;
            at += 2;
            break;
        }
        // The length counts its own two bytes but not the marker, hence the step of 2 + length
        // below.
        const int length = bigEndian16(jpeg, at + 2);
        // A baseline frame header gives 8-bit precision, then height before width, then the
        // component count, here 3.
        if (marker == 0xC0) {
            ++baselineFrames;
            QCOMPARE(byteAt(jpeg, at + 4), 8);
            QCOMPARE(bigEndian16(jpeg, at + 5), size.height());
            QCOMPARE(bigEndian16(jpeg, at + 7), size.width());
            QCOMPARE(byteAt(jpeg, at + 9), 3);
        } else if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
                   && marker != 0xCC) {
            // 0xC1–0xCF are the other frame types except 0xC4, 0xC8 and 0xCC, which are not frame
            // headers.
            otherFrames.append(marker);
        }
        at += 2 + length;
        // After a scan header the entropy-coded data runs on; 0xFF 0x00 is a stuffed byte and 0xFF
        // 0xD0–0xD7 restart markers belong to it, and any other 0xFF pair ends it with at on that
        // marker.
        if (marker == 0xDA) {
            while (at + 1 < jpeg.size()) {
                if (byteAt(jpeg, at) == 0xFF) {
                    const int next = byteAt(jpeg, at + 1);
                    if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
                        break;
                }
                ++at;
            }
        }
    }
    QVERIFY2(end, "no end-of-image marker");
    // The end-of-image marker must be the file's last two bytes.
    QCOMPARE(at, jpeg.size());
    QCOMPARE(baselineFrames, 1);
    QVERIFY2(otherFrames.isEmpty(), qPrintable(QStringLiteral("other frame marker 0xFF%1")
                                                    .arg(otherFrames.value(0), 2, 16)));

    // The decoder must accept the file and report the same size as the frame header.
    const QImage decoded = QImage::fromData(jpeg, "JPG");
    QCOMPARE(decoded.size(), size);
}

void TestPictures::dayPicturesAreDistinctAndAboutOnePointTwoMegabytes()
{
    qint64 total = 0;
    QSet<QByteArray> digests;
    for (int day = 1; day <= 24; ++day) {
        const QByteArray jpeg = readResource(dayFile("days", "day", "jpg", day));
        QVERIFY(!jpeg.isEmpty());
        total += jpeg.size();
        digests.insert(QCryptographicHash::hash(jpeg, QCryptographicHash::Sha256));
    }
    // 24 distinct SHA-256 digests mean no two day pictures are identical.
    QCOMPARE(digests.size(), 24);
    // The 24 pictures must total strictly between 1,000,000 and 1,400,000 bytes; the failure
    // message shows the actual total.
    QVERIFY2(total > 1000000 && total < 1400000, qPrintable(QString::number(total)));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
