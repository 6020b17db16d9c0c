#include "forms/textbox.h"

#include <QFontDatabase>

#include <cmath>

namespace forms {

namespace {
// Families that set text in the same widths as the stored one where that
// one is missing; the platform's default sans can be much wider.
QString availableFamily(QStringView stored)
{
    const QString family = stored.toString();
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const QString &substitute : {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
        if (QFontDatabase::hasFamily(substitute))
            return substitute;
    }
    return family;
}

// The stored layout is made for 96 dots per inch.
constexpr float PixelsPerPoint = 96.0f / 72.0f;
} // namespace

TextBox::TextBox(const TextBoxRecord &record, QWidget *parent)
    : QLineEdit(record.text.toString(), parent)
{
    setObjectName(record.name.toString());
    setGeometry(toPixels(record.place.left), toPixels(record.place.top), toPixels(record.place.width),
                toPixels(record.place.height));
    setReadOnly(record.locked);
    switch (record.alignment) {
    case Alignment::Left:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Alignment::Right:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Alignment::Center:
        setAlignment(Qt::AlignCenter);
        break;
    }
    QFont font(availableFamily(record.fontName));
    font.setPixelSize(int(std::lround(record.fontPoints * PixelsPerPoint)));
    font.setWeight(QFont::Weight(record.fontWeight));
    setFont(font);
    setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
    setVisible(record.visible);
}

void TextBox::setWidth(float width)
{
    resize(int(std::lround(width)), height());
}

} // namespace forms
