/*
 * Holds non-owning pointers to controls by index. place() grows the vector and leaves null gaps,
 * which isComplete() detects.
 */
#pragma once

#include <QtGlobal>

#include <vector>

namespace forms {

// Elements of a control array, indexed from 0. The form owns the controls.
template <typename Control>
class ControlArray
{
public:
    int count() const { return int(m_items.size()); }
    Control &operator[](int index) const
    {
        Q_ASSERT(index >= 0 && index < count());
        return *m_items[std::size_t(index)];
    }

    void place(int index, Control *control)
    {
        if (index >= count())
            m_items.resize(std::size_t(index) + 1, nullptr);
        m_items[std::size_t(index)] = control;
    }
    bool isComplete() const
    {
        for (Control *item : m_items) {
            if (!item)
                return false;
        }
        // An empty array counts as incomplete, as does any gap.
        return !m_items.empty();
    }

private:
    std::vector<Control *> m_items;
};

} // namespace forms
