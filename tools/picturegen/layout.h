#pragma once

#include <QPoint>
#include <QSize>
#include <array>

// Where the program puts things; the pictures are drawn to fit them.
namespace Layout {

static constexpr QSize backgroundSize{801, 558};
static constexpr QSize clientSize{794, 557};
static constexpr int doorSize = 36;
static constexpr int doorCount = 24;

// Top-left corner of each door's 36x36 square, by door index.
static constexpr std::array<QPoint, doorCount> doorPlaces{{
    {464, 64}, {240, 336}, {496, 320}, {320, 80}, {640, 160}, {288, 464},
    {40, 64}, {248, 200}, {96, 184}, {112, 448}, {16, 392}, {728, 56},
    {512, 416}, {448, 152}, {120, 320}, {696, 288}, {24, 272}, {608, 376},
    {568, 224}, {160, 80}, {592, 72}, {368, 392}, {672, 472}, {368, 280},
}};

// Pixel size of each day picture, by door index.
static constexpr std::array<QSize, doorCount> daySizes{{
    {427, 600}, {344, 480}, {440, 600}, {376, 504}, {510, 343}, {405, 591},
    {400, 580}, {441, 600}, {459, 600}, {559, 388}, {416, 600}, {363, 545},
    {373, 545}, {416, 600}, {400, 585}, {492, 718}, {599, 400}, {640, 435},
    {416, 591}, {603, 458}, {409, 545}, {387, 545}, {366, 545}, {642, 430},
}};

// A day picture taller than this loses its lower rows in the window.
static constexpr int dayVisibleHeight = 540;

} // namespace Layout
