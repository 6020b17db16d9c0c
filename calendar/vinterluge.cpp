/*
 * Drives the calendar window built from VinterlugeLayout: the constructor binds the named controls
 * and connects their events to the handlers below. Form_Load stores today as startdato and marks
 * the doors already due. A door click asks DoorRules for a verdict against that stored date. It
 * then either shows the day's picture in Picture1, taken from a sheet created on first need, or
 * writes the refusal into Text1. A move over the background hides Text1, a click there empties
 * Picture1, and each timer tick steps the snowfall. Unload, terminate and deactivate all end the
 * program.
 */
#include "calendar/vinterluge.h"

#include "assets/vinterlugelayout.h"
#include "calendar/doorrules.h"
#include "forms/image.h"
#include "forms/picturebox.h"
#include "forms/textbox.h"
#include "forms/timercontrol.h"

using DoorRules::DoorVerdict;

namespace {
// The message line's stored width, to which a move over the background
// returns it after the date message widened it.
constexpr float MessageLineWidth = 250.0f;
} // namespace

// The base constructor builds every control from the layout, so the references below can be
// fetched by name. m_snowfall is declared after Shape1, so it is built only after Shape1 is bound.
Vinterluge::Vinterluge(QWidget *parent)
    : forms::Form(VinterlugeLayout::Layout, parent)
    , Image3(imageArray(u"Image3"))
    , Image4(image(u"Image4"))
    , Image2(image(u"Image2"))
    , Picture1(pictureBox(u"Picture1"))
    , Text1(textBox(u"Text1"))
    , Timer1(timer(u"Timer1"))
    , Shape1(shapeArray(u"Shape1"))
    , m_snowfall(Shape1)
{
    connect(this, &Form::Load, this, &Vinterluge::Form_Load);
    connect(this, &Form::Click, this, &Vinterluge::Form_Click);
    connect(this, &Form::MouseMove, this, &Vinterluge::Form_MouseMove);
    connect(this, &Form::Unload, this, &Vinterluge::Form_Unload);
    connect(this, &Form::Terminate, this, &Vinterluge::Form_Terminate);
    connect(this, &Form::Deactivate, this, &Vinterluge::Form_Deactivate);
    connect(&Image3, &forms::ImageArray::Click, this, &Vinterluge::Image3_Click);
    connect(&Image3, &forms::ImageArray::MouseMove, this, &Vinterluge::Image3_MouseMove);
    connect(&Picture1, &forms::PictureBox::Click, this, &Vinterluge::Picture1_Click);
    connect(&Picture1, &forms::PictureBox::MouseDown, this, &Vinterluge::Picture1_MouseDown);
    connect(&Timer1, &forms::TimerControl::Timer, this, &Vinterluge::Timer1_Timer);
}

Vinterluge::~Vinterluge() = default;

bool Vinterluge::canShowItsPictures()
{
    return forms::canDecode({VinterlugeLayout::Window.picture, VinterlugeLayout::Window.icon,
                             SheetLayout::Sheets.front().images.front().picture});
}

const PictureSheet *Vinterluge::sheet(int number) const
{
    // Sheets are numbered 1 to 4, and at throws for any other number.
    return m_sheets.at(std::size_t(number - 1)).get();
}

PictureSheet &Vinterluge::sheetOnFirstUse(int number)
{
    std::unique_ptr<PictureSheet> &sheet = m_sheets.at(std::size_t(number - 1));
    if (!sheet)
        sheet = std::make_unique<PictureSheet>(SheetLayout::Sheets.at(std::size_t(number - 1)));
    return *sheet;
}

void Vinterluge::Form_Load()
{
    // One reading of the date decides everything start-up does.
    const QDate today = forms::today();
    startdato = today;
    const int month = today.month();
    const int day = today.day();

    // On 10 December, doors 0 to 8 (days 1 to 9) get the snowflake picture; outside December no
    // door does.
    const int opened = DoorRules::doors_opened_at_start(month, day);
    for (int i = 0; i < opened; ++i)
        Image3[i].setPicture(Image4.picture());

    // From 25 December onward, the doors keep their day-number tooltips.
    if (!DoorRules::tooltips_cleared_at_start(month, day))
        return;
    const int n = Image3.count();
    for (int i = 0; i < n; ++i)
        Image3[i].setToolTipText(QString());
}

void Vinterluge::Image3_Click(qint16 Index)
{
    // One reading of the date serves the whole click.
    const QDate today = forms::today();
    // Today is compared with the stored start date, so once the date changes while the program
    // runs, every door is refused. For a calendar started on 5 December, door index 4 opens, while
    // index 5 gets wait_days and is told one day is left.
    const DoorVerdict verdict = DoorRules::door_verdict(today, startdato, Index);

    if (verdict == DoorVerdict::open) {
        forms::Image &door = Image3[Index];
        door.setMousePointer(forms::MousePointer::Hourglass);
        // Index 13 lands on sheet 3, slot 1. That sheet is created, and its picture decoded, the
        // first time a door needs it.
        const DoorRules::SheetSlot where = DoorRules::sheet_of_door(Index);
        Picture1.setPicture(sheetOnFirstUse(where.sheet).picture(where.slot));
        door.setPicture(Image4.picture());
        door.setMousePointer(forms::MousePointer::Custom);
        Picture1.setVisible(true);
        return;
    }

    const DoorRules::Refusal refusal = DoorRules::refusal_text(verdict, today, Index);
    Text1.setVisible(true);
    if (refusal.width)
        Text1.setWidth(*refusal.width);
    Text1.setText(refusal.text);
}

void Vinterluge::Image3_MouseMove(qint16, int, int, float, float)
{
    // Bound so that moves over a door never reach the background.
}

void Vinterluge::Form_Click()
{
    Picture1.setPicture(forms::Picture());
    Picture1.setVisible(false);
}

void Vinterluge::Picture1_Click()
{
    Picture1.setVisible(false);
}

void Vinterluge::Picture1_MouseDown(int, int, float, float)
{
    // Bound so that a press on the reveal box never reaches the background.
}

void Vinterluge::Form_MouseMove(int, int, float, float)
{
    // Restoring the stored width undoes the 310 pixels that the date-changed message sets.
    Text1.setWidth(MessageLineWidth);
    Text1.setVisible(false);
}

void Vinterluge::Form_Unload(int &)
{
    unload();
    forms::endProgram();
}

void Vinterluge::Form_Terminate()
{
    unload();
    forms::endProgram();
}

// Losing activation ends the program in the same way as closing it does.
void Vinterluge::Form_Deactivate()
{
    unload();
    forms::endProgram();
}

void Vinterluge::Timer1_Timer()
{
    m_snowfall.snefnug();
}
