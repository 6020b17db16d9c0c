#pragma once

#include "assets/sheetlayout.h"
#include "forms/runtime.h"

#include <array>
#include <optional>

// A picture sheet: six day pictures under the sheet's name. It never shows
// and never takes activation, so it is kept as a plain store rather than a
// window. Each picture is decoded on its own first use, kept for the
// program's life and handed out shared, never copied.
class PictureSheet final
{
    Q_DISABLE_COPY_MOVE(PictureSheet)

public:
    static constexpr int Slots = 6;

    explicit PictureSheet(const SheetLayout::Sheet &layout);

    QString name() const { return m_layout.form.name.toString(); }

    // The picture of Image1(slot).
    const forms::Picture &picture(int slot);

    int decodedCount() const;

private:
    const SheetLayout::Sheet &m_layout;
    std::array<std::optional<forms::Picture>, Slots> m_pictures;
};
