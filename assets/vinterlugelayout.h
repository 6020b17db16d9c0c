/*
 * Describes the calendar window and all of its controls as constants from which forms::Form builds
 * the window. Window sets the frame, the pictures and the icons, Controls lists every control, and
 * Layout joins the two into the one object Vinterluge passes to its base constructor. Vinterluge
 * then fetches each control by name, so the names here must match those lookups: Timer1, Text1,
 * Picture1, Shape1, Image2, Image3 and Image4. The click benchmark also looks up Image3 and
 * Picture1. Arrays of controls share one name and differ by index, and their records stand from
 * the highest index to the lowest.
 */
#pragma once

#include "forms/layout.h"

#include <array>

// The stored layout of the calendar window. Places and sizes in twips, at
// 15 twips to the pixel; the controls in stored order, topmost first.
namespace VinterlugeLayout {

using namespace forms;

// The client area is 11910 by 8355 twips, which at 15 twips to the pixel is 794 by 557 pixels, the
// same size the bare benchmark window uses. Its offset of 45 and 330 twips is 3 and 22 pixels. The
// scale mode is pixels, and the widths the calendar code gives Text1 are pixel values. The
// background picture and the icon are two of the three files whose formats canShowItsPictures
// checks before the window is built; the third is a day picture from the first sheet.
inline constexpr FormRecord Window{
    .name = u"Vinterluge",
    .caption = u"Vinterluge",
    .clientArea = {45, 330, 11910, 8355},
    .borderStyle = BorderStyle::FixedSingle,
    .maxButton = false,
    .minButton = false,
    .scaleMode = ScaleMode::Pixels,
    .autoRedraw = true,
    .picture = u":/assets/background.gif",
    .icon = u":/assets/snowflake.ico",
    .mouseIcon = u":/assets/hand.ico",
};

// There are 55 records: one timer, one text box, one picture box, 26 shapes, two single images and
// 24 doors. Timer1 fires every 60 ms, and each tick calls the snowfall's snefnug. Shape1 gives
// Snowfall its 26 white, solid circles, each 135 twips or 9 pixels across. Text1 is 3750 twips
// wide, which is 250 pixels, the width MessageLineWidth restores. Image4 and Image2 stay hidden,
// and Image4's snowflake is set on each opened door. Door index k shows the icon for day k+1, for
// example index 8 uses door09.ico. The doors are 540 twips or 36 pixels square, and most have
// their day number as a tooltip.
inline constexpr std::array<ControlRecord, 55> Controls{
    TimerRecord{.name = u"Timer1", .interval = 60, .place = {2040, 480, 0, 0}},
    TextBoxRecord{
        .name = u"Text1",
        .place = {3720, 120, 3750, 495},
        .visible = false,
        .text = u"Text1",
        .alignment = Alignment::Center,
        .locked = true,
        .fontName = u"MS Sans Serif",
        .fontPoints = 13.5f,
        .fontWeight = 400,
        .tabIndex = 1,
    },
    PictureBoxRecord{.name = u"Picture1", .place = {120, 0, 495, 495}, .visible = false, .autoSize = true, .tabIndex = 0},
    ShapeRecord{.name = u"Shape1", .index = 25, .place = {7560, 8040, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 24, .place = {9120, 7080, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 23, .place = {7200, 7560, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 22, .place = {8040, 6000, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 21, .place = {3120, 7560, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 20, .place = {5040, 4080, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 19, .place = {2520, 6360, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 18, .place = {11640, 960, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 17, .place = {5520, 7800, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 16, .place = {120, 3480, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 15, .place = {6960, 3480, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 14, .place = {9360, 6480, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 13, .place = {8760, 4440, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 12, .place = {4680, 2880, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 11, .place = {6240, 6360, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 10, .place = {9840, 4680, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 9, .place = {3480, 1440, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 8, .place = {6000, 1560, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 7, .place = {2760, 3840, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 6, .place = {1080, 5760, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 5, .place = {9360, 840, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 4, .place = {11520, 3840, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 3, .place = {8640, 3000, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 2, .place = {4080, 6480, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 1, .place = {10320, 1920, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ShapeRecord{.name = u"Shape1", .index = 0, .place = {1800, 120, 135, 135}, .shape = ShapeKind::Circle, .fillStyle = FillStyle::Solid, .fillColor = 0xffffffff},
    ImageRecord{.name = u"Image4", .place = {120, 1440, 480, 480}, .visible = false, .picture = u":/assets/snowflake.ico"},
    ImageRecord{.name = u"Image2", .place = {120, 480, 480, 480}, .visible = false, .picture = u":/assets/hand.ico"},
    ImageRecord{.name = u"Image3", .index = 23, .place = {5520, 4200, 540, 540}, .picture = u":/assets/doors/door24.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"24"},
    ImageRecord{.name = u"Image3", .index = 22, .place = {10080, 7080, 540, 540}, .picture = u":/assets/doors/door23.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"23"},
    ImageRecord{.name = u"Image3", .index = 21, .place = {5520, 5880, 540, 540}, .picture = u":/assets/doors/door22.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"22"},
    ImageRecord{.name = u"Image3", .index = 20, .place = {8880, 1080, 540, 540}, .picture = u":/assets/doors/door21.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"21"},
    ImageRecord{.name = u"Image3", .index = 19, .place = {2400, 1200, 540, 540}, .picture = u":/assets/doors/door20.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"20"},
    ImageRecord{.name = u"Image3", .index = 18, .place = {8520, 3360, 540, 540}, .picture = u":/assets/doors/door19.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"19"},
    ImageRecord{.name = u"Image3", .index = 17, .place = {9120, 5640, 540, 540}, .picture = u":/assets/doors/door18.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"18"},
    ImageRecord{.name = u"Image3", .index = 16, .place = {360, 4080, 540, 540}, .picture = u":/assets/doors/door17.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"17"},
    ImageRecord{.name = u"Image3", .index = 15, .place = {10440, 4320, 540, 540}, .picture = u":/assets/doors/door16.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"16"},
    ImageRecord{.name = u"Image3", .index = 14, .place = {1800, 4800, 540, 540}, .picture = u":/assets/doors/door15.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"15"},
    ImageRecord{.name = u"Image3", .index = 13, .place = {6720, 2280, 540, 540}, .picture = u":/assets/doors/door14.ico", .borderStyle = BorderStyle::FixedSingle},
    ImageRecord{.name = u"Image3", .index = 12, .place = {7680, 6240, 540, 540}, .picture = u":/assets/doors/door13.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"13"},
    ImageRecord{.name = u"Image3", .index = 11, .place = {10920, 840, 540, 540}, .picture = u":/assets/doors/door12.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"12"},
    ImageRecord{.name = u"Image3", .index = 10, .place = {240, 5880, 540, 540}, .picture = u":/assets/doors/door11.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"11"},
    ImageRecord{.name = u"Image3", .index = 9, .place = {1680, 6720, 540, 540}, .picture = u":/assets/doors/door10.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"10"},
    ImageRecord{.name = u"Image3", .index = 8, .place = {1440, 2760, 540, 540}, .picture = u":/assets/doors/door09.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"9"},
    ImageRecord{.name = u"Image3", .index = 7, .place = {3720, 3000, 540, 540}, .picture = u":/assets/doors/door08.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"8"},
    ImageRecord{.name = u"Image3", .index = 6, .place = {600, 960, 540, 540}, .picture = u":/assets/doors/door07.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"7"},
    ImageRecord{.name = u"Image3", .index = 5, .place = {4320, 6960, 540, 540}, .picture = u":/assets/doors/door06.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"6"},
    ImageRecord{.name = u"Image3", .index = 4, .place = {9600, 2400, 540, 540}, .picture = u":/assets/doors/door05.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"5"},
    ImageRecord{.name = u"Image3", .index = 3, .place = {4800, 1200, 540, 540}, .picture = u":/assets/doors/door04.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"4"},
    ImageRecord{.name = u"Image3", .index = 2, .place = {7440, 4800, 540, 540}, .picture = u":/assets/doors/door03.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"3"},
    ImageRecord{.name = u"Image3", .index = 1, .place = {3600, 5040, 540, 540}, .picture = u":/assets/doors/door02.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"2"},
    ImageRecord{.name = u"Image3", .index = 0, .place = {6960, 960, 540, 540}, .picture = u":/assets/doors/door01.ico", .borderStyle = BorderStyle::FixedSingle, .toolTipText = u"1"},
};

// This is built from the two constants above at compile time. Because the controls stand topmost
// first, the text box and the picture box lie above the 26 shapes, and the shapes lie above the 24
// doors. So snow passes in front of the doors, and the reveal box covers both.
inline constexpr FormLayout Layout{Window, Controls};

} // namespace VinterlugeLayout
