#pragma once

#include "forms/layout.h"

#include <QLineEdit>

namespace forms {

// A one-line text box. Locked makes it read-only.
class TextBox final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)

public:
    explicit TextBox(const TextBoxRecord &record, QWidget *parent = nullptr);

    // In pixels, the scale of the form; the left edge stays where it is.
    void setWidth(float width);
};

} // namespace forms
