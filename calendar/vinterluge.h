#pragma once

#include "calendar/picturesheet.h"
#include "forms/form.h"
#include "snowfall/snowfall.h"

#include <QDate>

#include <array>
#include <memory>

namespace forms {
class PictureBox;
class TextBox;
class TimerControl;
} // namespace forms

// The calendar window: 24 doors over a winter night, a reveal box for the
// day's picture, a message line for refusals, and falling snow.
class Vinterluge final : public forms::Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Vinterluge)

public:
    static constexpr int SheetCount = 4;

    explicit Vinterluge(QWidget *parent = nullptr);
    ~Vinterluge() override;

    // Whether this installation can decode every format of the stored
    // pictures; checked before the window is built.
    static bool canShowItsPictures();

    QDate startDate() const { return startdato; }
    // Sheet 1 to 4 once a door has needed it; null before.
    const PictureSheet *sheet(int number) const;

private:
    void Form_Load();
    void Form_Click();
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void Form_Unload(int &Cancel);
    void Form_Terminate();
    void Form_Deactivate();
    void Image3_Click(qint16 Index);
    void Image3_MouseMove(qint16 Index, int Button, int Shift, float X, float Y);
    void Picture1_Click();
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Timer1_Timer();

    PictureSheet &sheetOnFirstUse(int number);

    forms::ImageArray &Image3;
    forms::Image &Image4;
    forms::Image &Image2;
    forms::PictureBox &Picture1;
    forms::TextBox &Text1;
    forms::TimerControl &Timer1;
    forms::ShapeArray &Shape1;

    Snowfall m_snowfall;
    QDate startdato;
    std::array<std::unique_ptr<PictureSheet>, SheetCount> m_sheets;
};
