/*
 * Opens and closes the program's popups over a screen of noise and checks that the pixels under
 * them come back and that the origin and save buffer depths return to their starting values. The
 * fixture starts the runtime, pushes the main window and then scrambles the pixels, so the noise
 * covers that window too. Show takes one popup from opening to closing on scripted input, and the
 * tests compare screen copies taken around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dos/Forms.h"
#include "dos/Popups.h"
#include "platform/layout/Input.h"
#include "tests/dos/MainWindowFixture.h"

namespace {

std::vector<uint8_t> Snapshot()
{
    return {Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight};
}

// Every pixel a different-looking index, so a restore that is off by one cell shows.
void Scramble()
{
    // The fixed seed gives the same noise on each run, and the unsigned product wraps by
    // definition. Bits 16 to 19 are kept, so the indexes run from 0 to 15.
    uint32_t seed = 12345;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            Screen().SetPixel(x, y, static_cast<uint8_t>((seed >> 16) & 15));
        }
}

class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RtStartup());
        PushMainWindow();
        Scramble();
    }
    void TearDown() override { SetInputSource(nullptr); }

    // One popup through all its steps; the closing form ends on the scripted input.
    void Show(const Popup& P, TScriptedInput Script)
    {
        // Held in the fixture because the source is handed over by address and stays set after
        // this call, until TearDown drops it.
        FScript = std::move(Script);
        SetInputSource(&FScript);
        const RtCellWindow w = OpenPopup(P);
        EXPECT_EQ(w.Top, P.Top);
        EXPECT_EQ(w.Left, P.Left);
        EXPECT_EQ(w.Bottom, P.Bottom);
        EXPECT_EQ(w.Right, P.Right);
        EXPECT_EQ(RtOriginDepth(), 2);
        EXPECT_EQ(SaveBufferDepth(), 1);
        DrvSetColor(12);
        DrvTextBlock(w.Top + 1, w.Left + 1, w.Width - 2, 1, "Some content");
        DrvFillRectColor(3, 8 * w.Left + 8, 8 * w.Top + 20, 30, 5);
        RunPopupForm(P);
        EXPECT_EQ(P.Form->PlaceRow, P.PlaceRow);
        EXPECT_EQ(P.Form->PlaceColumn, P.PlaceColumn);
        ClosePopup(P);
        EXPECT_EQ(RtOriginDepth(), 1);
        EXPECT_EQ(SaveBufferDepth(), 0);
        EXPECT_EQ(FScript.Remaining(), 0u);
    }

private:
    TScriptedInput FScript;
};

TEST_F(PopupsTest, EveryPopupRestoresTheScreenUnderIt)
{
    int framed = 0, block = 0;
    for (const Popup& p : Popups) {
        const auto before = Snapshot();
        Show(p, {KeyEscape()});
        EXPECT_TRUE(Snapshot() == before) << p.OpenedBy;
        (p.Kind == PopupKind::Framed ? framed : block)++;
    }
    EXPECT_EQ(framed, 14);
    EXPECT_EQ(block, 15);
}

TEST_F(PopupsTest, ReadyOrEscapeClosesAReadyPopup)
{
    const Popup& p = Popups[PopupOverange];
    WarningChoice = {};
    Show(p, {KeyEnter()});
    EXPECT_EQ(WarningChoice, Done);
    // READY at the popup's cell (8, 11): screen row 11, column 60.
    WarningChoice = {};
    Show(p, TScriptedInput().Click(8 * 61, 8 * 12));
    EXPECT_EQ(WarningChoice, Done);
    // WarningChoice still holds Done from the click, so an empty reference afterwards must come
    // from this run.
    Show(p, {KeyEscape()});
    EXPECT_EQ(WarningChoice, RtObjectRef{});
}

TEST_F(PopupsTest, DrawingOutsideTheWindowStaysAfterItCloses)
{
    const Popup& p = Popups[PopupEntryErrorComponent];
    // Blanked before the snapshot, so these cells are part of the picture expected after closing.
    DrvClearCells(17, 5, 22, 8);  // the blanked button column
    const auto blanked = Snapshot();
    OpenPopup(p);
    DrvFillRect(0, 0, 16, 16);  // outside the window, while it is open
    TScriptedInput script{KeyEnter()};
    SetInputSource(&script);
    RunPopupForm(p);
    ClosePopup(p);
    auto after = Snapshot();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(after[y * ScreenWidth + x], BackgroundIndex);
    for (int y = 16; y < ScreenHeight; ++y)
        EXPECT_TRUE(std::equal(after.begin() + y * ScreenWidth,
                               after.begin() + (y + 1) * ScreenWidth,
                               blanked.begin() + y * ScreenWidth));
}

TEST_F(PopupsTest, PopupsOneAfterAnotherEachRestoreTheirOwnArea)
{
    const auto before = Snapshot();
    Show(Popups[PopupRALimit], {KeyEnter()});
    Show(Popups[PopupForceMinimum], {KeyEnter()});
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(PopupsTest, TheLargestPopupGetsItsBuffer)
{
    int widest = 0, tallest = 0;
    for (const Popup& p : Popups) {
        widest = std::max(widest, p.Right - p.Left + 1);
        tallest = std::max(tallest, p.Bottom - p.Top + 1);
    }
    // The maxima are taken separately, so a 73 by 36 buffer has room for each popup even if no
    // single one has both sizes.
    EXPECT_EQ(widest, 73);
    EXPECT_EQ(tallest, 36);
    EXPECT_TRUE(RtAllocSaveBuffer(73, 36));
    RtFreeSaveBuffer();
}

}  // namespace
