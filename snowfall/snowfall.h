#pragma once

#include "forms/imagearray.h"

// The falling snow: every tick moves each flake down, slow ones (even
// index) one pixel and fast ones (odd index) two, and puts a flake that has
// passed the wrap limit back at the top. Its only state is the flakes'
// places.
class Snowfall final
{
    Q_DISABLE_COPY_MOVE(Snowfall)

public:
    static constexpr float SlowMove = 1.0f;
    static constexpr float FastMove = 2.0f;
    static constexpr float WrapLimit = 600.0f;
    static constexpr float TopAfterWrap = 0.0f;

    explicit Snowfall(forms::ShapeArray &flakes);

    // One snowfall step. It yields to pending events before each pair of
    // flakes, so a step may run nested inside another one's yield; each
    // keeps its own place in the flake list.
    void snefnug();

private:
    forms::ShapeArray &Shape1;
};
