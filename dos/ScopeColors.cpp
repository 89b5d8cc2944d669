/*
 * Runs the colour popup and turns a choice into the colours of the scope. SelectColors paints the
 * swatches and repeats the form until Continue is chosen; it does not redraw the scope.
 * FillScopeBackground and SetGraticuleColor both ask ChosenColour, which reads CurrentColorChoice,
 * so the wanted choice must be put there before each call.
 */
#include "dos/ScopeColors.h"

#include "dos/Colours.h"
#include "dos/DrawSteps.h"
#include "dos/Forms.h"
#include "dos/Pieces.h"
#include "dos/Popups.h"
#include "dos/data/ScopeColors.h"

int CurrentColorChoice = 0;

namespace {

// A box of pixel offsets from the open popup's top-left corner.
TPixelBox PopupBox(const FrameBox& Offsets)
{
    return RtMapPixelBox(RtRelative(0), Offsets.X0, Offsets.Y0, Offsets.X1, Offsets.Y1);
}

// The outline in the drawing colour, the fill inside it in the choice's colour.
void DrawSwatch(const ColorSwatch& Swatch)
{
    const TPixelBox outline = PopupBox(Swatch.Outline);
    DrvRectangle(outline.X0, outline.Y0, outline.X1, outline.Y1);
    const TPixelBox fill = PopupBox(Swatch.Fill);
    DrvFillRectColor(ColourIndex(Swatch.Colour), fill.X0, fill.Y0, fill.X1 - fill.X0 + 1,
                     fill.Y1 - fill.Y0 + 1);
}

// The program colour of the present choice, or 0 when it is none of 1 to 6.
int ChosenColour()
{
    // Choice 3 gives ChoiceColors[2]; 0 or 7 matches nothing. As both callers take 0 for no
    // choice, a table entry of 0 would be passed over too.
    for (int choice = 1; choice <= 6; ++choice)
        if (CurrentColorChoice == choice)
            return ChoiceColors[choice - 1];
    return 0;
}

}  // namespace

void SelectColors()
{
    const Popup& popup = Popups[PopupColorSelect];
    SetColour(10);
    OpenPopup(popup);
    SetColour(1);
    DrawPopupLetter(ColorSelectTexts[0]);
    DrawPopupLetter(ColorSelectTexts[1]);
    DrawPopupLetter(ColorSelectTexts[2]);
    DrawColorSwatches();
    // Replaces what an earlier popup left in PopupChoice; a leftover Continue would skip the form
    // altogether.
    PopupChoice = OpeningAbout;
    while (!(PopupChoice == Continue))
        RunPopupForm(popup);
    ClosePopup(popup);
}

void DrawColorSwatches()
{
    DrawSwatch(BackgroundSwatches[0]);
    DrawSwatch(GraticuleSwatches[0]);
    DrawSwatch(BackgroundSwatches[1]);
    DrawSwatch(GraticuleSwatches[1]);
    DrawSwatch(BackgroundSwatches[2]);
    DrawSwatch(GraticuleSwatches[2]);
    DrawSwatch(BackgroundSwatches[3]);
    DrawSwatch(GraticuleSwatches[3]);
    DrawSwatch(BackgroundSwatches[4]);
    DrawSwatch(GraticuleSwatches[4]);
    DrawSwatch(BackgroundSwatches[5]);
    DrawSwatch(GraticuleSwatches[5]);
}

void FillScopeBackground()
{
    const int colour = ChosenColour();
    if (colour != 0)
        PieceFill(colour, ScopeScreenFill);
}

void SetGraticuleColor()
{
    const int colour = ChosenColour();
    if (colour != 0)
        SetColour(colour);
}
