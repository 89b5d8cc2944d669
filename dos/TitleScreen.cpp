/*
 * Paints the opening screen, lets the user choose a button and then blanks parts of the screen.
 * ShowTitleScreen draws from back to front and calls DrawMakerLogo and RunTitleChoice on the way;
 * RunTitleChoice draws the buttons, runs the invisible form over them and shows the about popup if
 * that button was chosen. Most drawing calls take no colour, so they depend on the SetColour
 * before them and cannot be reordered freely.
 */
#include "dos/TitleScreen.h"

#include "dos/Colours.h"
#include "dos/FontText.h"
#include "dos/Forms.h"
#include "dos/PatternFill.h"
#include "dos/Popups.h"
#include "dos/Store.h"
#include "dos/data/Pictures.h"
#include "dos/data/Title.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Evaluate.h"
#include "platform/layout/Runtime.h"

// Both pairs are filled just before PatternFill reads them; element 0 is passed ahead of element
// 1.
uint16_t PanelPatternColors[2] = {0, 0};
uint16_t ButtonPatternColors[2] = {0, 0};
// Set before form invisible runs and tested after it.
RtObjectRef TitleChoice;
LogoWorkValues LogoWork{0, 0, 0, 0};

namespace {

// The corners are inclusive, hence the + 1: columns 3 to 27 make a width of 25.
void DrawWindowText(const FrameText& T)
{
    DrvTextBlock(T.Top, T.Left, T.Right - T.Left + 1, T.Bottom - T.Top + 1, T.Text);
}

void DitherCells(const FrameText& T)
{
    DrvDitherCells(T.Top, T.Left, T.Right - T.Left + 1, T.Bottom - T.Top + 1, DitherPattern);
}

void ClearCells(const FrameText& T)
{
    DrvClearCells(T.Top, T.Left, T.Right - T.Left + 1, T.Bottom - T.Top + 1);
}

TPixelBox MapBox(const FrameBox& B) { return RtMapPixelBox(RtAbsolute(0), B.X0, B.Y0, B.X1, B.Y1); }

// FONT TEXT's callers hand it a mapped pixel box: its top-left corner and its clip limits.
TPixelBox MapBox(const FontLine& L)
{
    return RtMapPixelBox(RtAbsolute(0), L.X, L.Y, L.ClipRight, L.ClipBottom);
}

// FONT TEXT takes the clip limits first, bottom then right, and the starting corner after them,
// top then left.
void FontText0(const TFontRecord& Font, const FontLine& L)
{
    const TPixelBox box = MapBox(L);
    FontTextEntry0(Font, box.Y1, box.X1, box.Y0, box.X0, L.Text);
}

void FontText3(const TFontRecord& Font, const FontLine& L)
{
    const TPixelBox box = MapBox(L);
    FontTextEntry3(Font, box.Y1, box.X1, box.Y0, box.X0, L.Text);
}

// Selects its font on each call, so callers can mix fonts without restoring one.
void DrawFontPrompt(const TFontRecord& Font, const FrameLetter& P)
{
    DrvSelectFont(&Font, Font.Number);
    DrvService50h();
    DrvText(P.Text, P.X, P.Y);
    DrvEndText(0);
}

void PatternFill(const FrameText& Cells, const uint16_t Colors[2])
{
    const RtCellWindow w =
        RtMapCellWindow(RtAbsolute(0), Cells.Top, Cells.Left, Cells.Bottom, Cells.Right);
    // The top row goes in the high byte and the left column in the low byte: row 5, column 10
    // gives 0x050A.
    PatternFillEntry0(static_cast<uint16_t>((w.Top << 8) | w.Left), w.Width, w.Height, Colors[0],
                      Colors[1], 1);
}

// The colour is an argument here, so the bars do not depend on the last SetColour.
void FillBar(const FrameBar& B) { DrvFillRectColor(ColourIndex(13), B.X, B.Y, B.Width, B.Height); }

}  // namespace

void ShowTitleScreen()
{
    SetColour(13);
    DitherCells(BackgroundDither);
    SetColour(15);
    DitherCells(BannerDither);
    // The shadow goes first so that the face, drawn next, covers it where they overlap.
    SetColour(8);
    FontText0(FontParthenon24, TitleShadow);
    SetColour(13);
    FontText0(FontParthenon24, TitleFace);
    ClearCells(PanelBlank);
    DrawWindowText(FirstIntroduction);
    DrawWindowText(SecondIntroduction);
    PanelPatternColors[1] = 12;
    PanelPatternColors[0] = 14;
    PatternFill(PanelFill, PanelPatternColors);
    FillBar(FrameBars[0]);
    FillBar(FrameBars[1]);
    FillBar(FrameBars[2]);
    FillBar(FrameBars[3]);
    // The outlines and rules follow the fills, which would otherwise paint over them where they
    // meet.
    SetColour(15);
    DrvRectangle(BannerOutline.X0, BannerOutline.Y0, BannerOutline.X1, BannerOutline.Y1);
    DrvRectangle(PanelOutline.X0, PanelOutline.Y0, PanelOutline.X1, PanelOutline.Y1);
    DrvLine(RuleUpper.X0, RuleUpper.Y0, RuleUpper.X1, RuleUpper.Y1);
    DrvLine(RuleLower.X0, RuleLower.Y0, RuleLower.X1, RuleLower.Y1);
    SetColour(9);
    DrvRectangle(BannerEdgeDark.X0, BannerEdgeDark.Y0, BannerEdgeDark.X1, BannerEdgeDark.Y1);
    SetColour(8);
    DrvRectangle(BannerEdgeLight.X0, BannerEdgeLight.Y0, BannerEdgeLight.X1, BannerEdgeLight.Y1);
    // DrawMakerLogo draws its edge line before setting any colour, so it relies on this one.
    SetColour(1);
    DrawMakerLogo();
    RtShowPicture(MapBox(CreditPlateBox), CreditPlate);
    RtShowPicture(MapBox(CreditSealBox), CreditSeal);
    SetColour(10);
    DrawFontPrompt(FontHelvNarrow8pt, ReadyPrompt);
    DrawFontPrompt(FontHelvNarrow8pt, AboutPrompt);
    // Returns only when the form has ended and, if the about popup was opened, after that is
    // closed. The blanking below must wait until then.
    RunTitleChoice();
    ClearCells(TitleBlank);
    DrvFillRect(PlateRestBlank.X0, PlateRestBlank.Y0, PlateRestBlank.X1 - PlateRestBlank.X0 + 1,
                PlateRestBlank.Y1 - PlateRestBlank.Y0 + 1);
}

void DrawMakerLogo()
{
    DrvLine(LogoEdge.X0, LogoEdge.Y0, LogoEdge.X1, LogoEdge.Y1);
    for (LogoWork.Line = 0; LogoWork.Line < LogoLines; ++LogoWork.Line) {
        // The line number is divided as a real and then made an integer. A band other than 0, 1 or
        // 2 would set no colour and keep the previous one.
        LogoWork.Band = RtRealToInteger16(static_cast<double>(LogoWork.Line) / LogoBandLines);
        if (LogoWork.Band == 0)
            SetColour(LogoBandColors[0]);
        if (LogoWork.Band == 1)
            SetColour(LogoBandColors[1]);
        if (LogoWork.Band == 2)
            SetColour(LogoBandColors[2]);
        LogoWork.StartX = static_cast<int16_t>(LogoFirstLine.X0 + LogoWork.Line);
        LogoWork.EndX = static_cast<int16_t>(LogoFirstLine.X1 + LogoWork.Line);
        DrvLine(LogoWork.StartX, LogoFirstLine.Y0, LogoWork.EndX, LogoFirstLine.Y1);
    }
    // No colour is set between the bands and the names, so the last band's colour is the one in
    // force. The shadows come after the names here, unlike in the title.
    FontText3(FontParthenon24, LogoNameUpper);
    FontText3(FontParthenon24, LogoNameLower);
    SetColour(8);
    FontText0(FontParthenon24, LogoShadowUpper);
    FontText0(FontParthenon24, LogoShadowLower);
    SetColour(2);
}

void RunTitleChoice()
{
    SetColour(8);
    DrawFontPrompt(FontTmsRmnBold12, ReleaseLine);
    DrawTitleButtons();
    SetColour(5);
    // Preset to the about button, so that is also the value tested below if the form leaves
    // TitleChoice unchanged.
    TitleChoice = InvisibleAbout;
    FormInvisible.PlaceRow = InvisiblePlaceRow;
    FormInvisible.PlaceColumn = InvisiblePlaceColumn;
    RtRunForm(FormInvisible, RtFormEscape, TitleChoice);
    if (TitleChoice == InvisibleAbout) {
        // The buttons are blanked before the popup opens. The credits are drawn between opening it
        // and running its form, so they are visible while the form waits. Any other choice skips
        // all this.
        DrvFillRect(TitleButtonsBlank.X0, TitleButtonsBlank.Y0,
                    TitleButtonsBlank.X1 - TitleButtonsBlank.X0 + 1,
                    TitleButtonsBlank.Y1 - TitleButtonsBlank.Y0 + 1);
        SetColour(10);
        OpenPopup(Popups[PopupAbout]);
        SetColour(1);
        DrawWindowText(AboutCredits);
        RunPopupForm(Popups[PopupAbout]);
        ClosePopup(Popups[PopupAbout]);
    }
}

// Draws both buttons in layers: pictures, caption shadows, pattern faces, then captions. The
// captions must follow the faces, or the fill would cover them where they overlap.
void DrawTitleButtons()
{
    ButtonPatternColors[1] = 7;
    ButtonPatternColors[0] = 14;
    SetColour(5);
    RtShowPicture(MapBox(AboutPictureBox), ButtonPicture);
    RtShowPicture(MapBox(ReadyPictureBox), ButtonPicture);
    DrawFontPrompt(FontHelvNarrow24, ReadyCaptionShadow);
    DrawFontPrompt(FontHelvNarrow24, AboutCaptionShadow);
    SetColour(1);
    PatternFill(ReadyFace, ButtonPatternColors);
    PatternFill(AboutFace, ButtonPatternColors);
    SetColour(16);
    FontText3(FontHelvNarrow24, ReadyCaption);
    FontText3(FontHelvNarrow24, AboutCaption);
}
