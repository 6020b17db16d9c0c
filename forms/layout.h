#pragma once

#include <QStringView>
#include <QtGui/qrgb.h>

#include <span>
#include <variant>

// Records of a stored window layout. Places and sizes are in twips, as
// stored; the layer turns them into pixels when it builds the window.
namespace forms {

static constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / TwipsPerPixel;
}

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class BorderStyle : quint8 {
    None = 0,
    FixedSingle = 1,
};

enum class ScaleMode : quint8 {
    Twips = 1,
    Pixels = 3,
};

enum class Alignment : quint8 {
    Left = 0,
    Right = 1,
    Center = 2,
};

enum class ShapeKind : quint8 {
    Rectangle = 0,
    Circle = 3,
};

enum class FillStyle : quint8 {
    Solid = 0,
    Transparent = 1,
};

// No index means the control is not part of a control array.
static constexpr int NoIndex = -1;

struct FormRecord
{
    QStringView name = {};
    QStringView caption = {};
    TwipsRect clientArea = {};
    BorderStyle borderStyle = BorderStyle::FixedSingle;
    bool maxButton = true;
    bool minButton = true;
    ScaleMode scaleMode = ScaleMode::Twips;
    bool autoRedraw = false;
    QStringView picture = {}; // resource path; empty for none
    QStringView icon = {};
    QStringView mouseIcon = {};
};

struct TimerRecord
{
    QStringView name = {};
    int interval = 0; // milliseconds
    TwipsRect place = {};  // design place only; a timer is never drawn
    bool enabled = true;
};

struct TextBoxRecord
{
    QStringView name = {};
    TwipsRect place = {};
    bool visible = true;
    QStringView text = {};
    Alignment alignment = Alignment::Left;
    bool locked = false;
    QStringView fontName = {};
    float fontPoints = 8.25f;
    int fontWeight = 400;
    int tabIndex = 0;
};

struct PictureBoxRecord
{
    QStringView name = {};
    TwipsRect place = {};
    bool visible = true;
    bool autoSize = false;
    int tabIndex = 0;
};

struct ImageRecord
{
    QStringView name = {};
    int index = NoIndex;
    TwipsRect place = {};
    bool visible = true;
    QStringView picture = {};
    BorderStyle borderStyle = BorderStyle::None;
    QStringView toolTipText = {};
    bool stretch = false;
    bool enabled = true;
};

struct ShapeRecord
{
    QStringView name = {};
    int index = NoIndex;
    TwipsRect place = {};
    ShapeKind shape = ShapeKind::Rectangle;
    FillStyle fillStyle = FillStyle::Transparent;
    QRgb fillColor = 0xff000000;
};

using ControlRecord = std::variant<TimerRecord, TextBoxRecord, PictureBoxRecord, ImageRecord, ShapeRecord>;

struct FormLayout
{
    FormRecord form;
    std::span<const ControlRecord> controls; // in stored order, topmost first
};

} // namespace forms
