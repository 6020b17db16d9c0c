/*
 * Keeps the four picture sheets as compile-time constants, one Sheet per form, each pairing the
 * form's record with a start-up position, a topic and six image records. Sheet n holds the
 * pictures of days 6(n-1)+1 to 6n, and its image with index k shows day 6(n-1)+k+1: on Form3,
 * index 5 is day18. PictureSheet keeps a reference to one Sheet and finds an image by its index.
 * Vinterluge::canShowItsPictures reads the first stored record of the first sheet to check that a
 * day picture's format can be decoded.
 */
#pragma once

#include "forms/layout.h"

#include <array>

// The stored layouts of the four picture sheets, hidden windows of six day
// pictures each. Nothing of a sheet is ever shown; only its pictures are
// used. The image records stand in their stored order, not by index.
namespace SheetLayout {

using namespace forms;

// Only two positions are named, and all four sheets set WindowsDefault explicitly, the same value
// the field takes when left out.
enum class StartUpPosition : quint8 {
    Manual = 0,
    WindowsDefault = 3,
};

// The records below use designated initializers, which C++ requires in declaration order, so
// reordering these fields breaks every record.
struct Sheet
{
    // The form's name is what PictureSheet::name returns for the sheet.
    FormRecord form;
    StartUpPosition startUpPosition = StartUpPosition::WindowsDefault;
    // Each sheet sets its topic to its own form name.
    QStringView linkTopic {};
    // On every sheet the six records carry indices 0 to 5 exactly once, all under the name Image1.
    // PictureSheet::picture asserts that the slot it asks for has a record.
    std::array<ImageRecord, 6> images;
};

// Sheet n stands at position n-1, which is how Vinterluge::sheetOnFirstUse picks it.
// DoorRules::sheet_of_door turns door index 13 into sheet 3, slot 1, so the lookup is Sheets.at(2)
// and then the record with index 1, day14.jpg.
inline constexpr std::array<Sheet, 4> Sheets{{
    {
        .form = {.name = u"Form1", .caption = u"Form1", .clientArea = {60, 345, 9495, 7785}, .autoRedraw = true},
        .startUpPosition = StartUpPosition::WindowsDefault,
        .linkTopic = u"Form1",
        .images = {{
            {.name = u"Image1", .index = 5, .place = {3840, 2400, 1335, 1575}, .picture = u":/assets/days/day06.jpg", .stretch = true},
            {.name = u"Image1", .index = 4, .place = {2160, 2400, 1215, 1695}, .picture = u":/assets/days/day05.jpg", .stretch = true},
            {.name = u"Image1", .index = 3, .place = {360, 2400, 1335, 1575}, .picture = u":/assets/days/day04.jpg", .stretch = true},
            {.name = u"Image1", .index = 2, .place = {3840, 480, 1335, 1455}, .picture = u":/assets/days/day03.jpg", .stretch = true, .enabled = false},
            {.name = u"Image1", .index = 1, .place = {2160, 480, 1455, 1575}, .picture = u":/assets/days/day02.jpg", .stretch = true},
            {.name = u"Image1", .index = 0, .place = {360, 480, 1320, 1455}, .picture = u":/assets/days/day01.jpg", .stretch = true},
        }},
    },
    {
        .form = {.name = u"Form2", .caption = u"Form2", .clientArea = {60, 345, 8670, 4260}, .autoRedraw = false},
        .startUpPosition = StartUpPosition::WindowsDefault,
        .linkTopic = u"Form2",
        .images = {{
            {.name = u"Image1", .index = 4, .place = {1800, 1920, 1335, 1575}, .picture = u":/assets/days/day11.jpg", .stretch = true},
            {.name = u"Image1", .index = 3, .place = {240, 2040, 1215, 1455}, .picture = u":/assets/days/day10.jpg", .stretch = true},
            {.name = u"Image1", .index = 2, .place = {3360, 240, 1335, 1575}, .picture = u":/assets/days/day09.jpg", .stretch = true},
            {.name = u"Image1", .index = 1, .place = {1920, 240, 1215, 1455}, .picture = u":/assets/days/day08.jpg", .stretch = true},
            {.name = u"Image1", .index = 0, .place = {360, 240, 1215, 1455}, .picture = u":/assets/days/day07.jpg", .stretch = true},
            {.name = u"Image1", .index = 5, .place = {3360, 2040, 1215, 1455}, .picture = u":/assets/days/day12.jpg", .stretch = true},
        }},
    },
    {
        .form = {.name = u"Form3", .caption = u"Form3", .clientArea = {60, 345, 9990, 8040}, .autoRedraw = false},
        .startUpPosition = StartUpPosition::WindowsDefault,
        .linkTopic = u"Form3",
        .images = {{
            {.name = u"Image1", .index = 5, .place = {3360, 1680, 1815, 1455}, .picture = u":/assets/days/day18.jpg", .stretch = true},
            {.name = u"Image1", .index = 3, .place = {240, 1680, 1215, 1455}, .picture = u":/assets/days/day16.jpg", .stretch = true},
            {.name = u"Image1", .index = 2, .place = {3240, 120, 1575, 1455}, .picture = u":/assets/days/day15.jpg", .stretch = true},
            {.name = u"Image1", .index = 1, .place = {1800, 120, 1095, 1455}, .picture = u":/assets/days/day14.jpg", .stretch = true},
            {.name = u"Image1", .index = 0, .place = {120, 0, 1215, 1575}, .picture = u":/assets/days/day13.jpg", .stretch = true},
            {.name = u"Image1", .index = 4, .place = {1800, 1680, 1215, 1455}, .picture = u":/assets/days/day17.jpg", .stretch = true},
        }},
    },
    {
        .form = {.name = u"Form4", .caption = u"Form4", .clientArea = {60, 345, 6180, 4155}, .autoRedraw = false},
        .startUpPosition = StartUpPosition::WindowsDefault,
        .linkTopic = u"Form4",
        .images = {{
            {.name = u"Image1", .index = 5, .place = {3720, 1800, 1935, 1455}, .picture = u":/assets/days/day24.jpg", .stretch = true},
            {.name = u"Image1", .index = 3, .place = {360, 1800, 1215, 1455}, .picture = u":/assets/days/day22.jpg", .stretch = true},
            {.name = u"Image1", .index = 2, .place = {3600, 120, 1215, 1455}, .picture = u":/assets/days/day21.jpg", .stretch = true},
            {.name = u"Image1", .index = 1, .place = {1920, 120, 1215, 1455}, .picture = u":/assets/days/day20.jpg", .stretch = true},
            {.name = u"Image1", .index = 0, .place = {360, 120, 1215, 1455}, .picture = u":/assets/days/day19.jpg", .stretch = true},
            {.name = u"Image1", .index = 4, .place = {1920, 1800, 1215, 1455}, .picture = u":/assets/days/day23.jpg", .stretch = true},
        }},
    },
}};

} // namespace SheetLayout
