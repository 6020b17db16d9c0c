#include "forms/textbox.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

namespace forms {

namespace {
// The stored layout is made for 96 dots per inch.
constexpr float PixelsPerPoint = 96.0f / 72.0f;

Qt::Alignment toQt(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center:
        return Qt::AlignCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
} // namespace

TextBox::TextBox(const TextBoxRecord &record, QWidget *parent)
    : QWidget(parent)
    , m_text(record.text.toString())
    , m_alignment(toQt(record.alignment))
    , m_locked(record.locked)
{
    setObjectName(record.name.toString());
    setGeometry(toPixels(record.place.left), toPixels(record.place.top), toPixels(record.place.width),
                toPixels(record.place.height));
    // Where the stored face is missing, faces that set text in the same
    // widths stand in; the platform's default sans can be much wider. Qt
    // consults this only when it first needs the font.
    const QString family = record.fontName.toString();
    QFont::insertSubstitutions(family, {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont font(family);
    font.setPixelSize(int(std::lround(record.fontPoints * PixelsPerPoint)));
    font.setWeight(QFont::Weight(record.fontWeight));
    setFont(font);
    setAttribute(Qt::WA_NoMousePropagation);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setVisible(record.visible);
}

void TextBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void TextBox::setWidth(float width)
{
    resize(int(std::lround(width)), height());
}

QRect TextBox::textRect() const
{
    const int inset = FrameWidth + TextMargin;
    return rect().adjusted(inset, FrameWidth, -inset, -FrameWidth);
}

void TextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    painter.drawText(textRect(), int(m_alignment), m_text);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

} // namespace forms
