#include "snowfall/snowfall.h"

#include "forms/runtime.h"
#include "forms/shape.h"

Snowfall::Snowfall(forms::ShapeArray &flakes)
    : Shape1(flakes)
{
}

void Snowfall::snefnug()
{
    const int n = Shape1.count();
    for (int i = 0; i <= n - 1; i += 2) {
        forms::doEvents();
        forms::Shape &slow = Shape1[i];
        slow.setTop(slow.top() + SlowMove);
        // An odd count would leave the last slow flake without a partner.
        forms::Shape *fast = i + 1 < n ? &Shape1[i + 1] : nullptr;
        if (fast)
            fast->setTop(fast->top() + FastMove);
        // Read back from the flake, not from the sum just written.
        if (slow.top() > WrapLimit)
            slow.setTop(TopAfterWrap);
        if (fast && fast->top() > WrapLimit)
            fast->setTop(TopAfterWrap);
    }
}
