#include "calendar/picturesheet.h"

#include <algorithm>

PictureSheet::PictureSheet(const SheetLayout::Sheet &layout)
    : m_layout(layout)
{
}

const forms::Picture &PictureSheet::picture(int slot)
{
    Q_ASSERT(slot >= 0 && slot < Slots);
    std::optional<forms::Picture> &picture = m_pictures[std::size_t(slot)];
    if (!picture) {
        // The records are stored out of index order; find the slot's own.
        const auto &images = m_layout.images;
        const auto record = std::find_if(images.cbegin(), images.cend(),
                                         [slot](const forms::ImageRecord &image) { return image.index == slot; });
        Q_ASSERT(record != images.cend());
        // A picture that fails to decode is reported once and stays empty.
        picture = forms::decodePicture(record->picture);
    }
    return *picture;
}

int PictureSheet::decodedCount() const
{
    return int(std::count_if(m_pictures.cbegin(), m_pictures.cend(),
                             [](const auto &picture) { return picture.has_value(); }));
}
