/*
 * Checks the main screen by its pixels and by the driver calls that drew it. Each test starts on a
 * fresh machine with the main window open and the screen drawn once. Later drawing covers earlier,
 * so single pixels at crossings show in which order wires, parts and erasures were laid down.
 * Texts are checked by counting the pixels of a colour in a box, and the header also by the order
 * of its calls. One test checks nothing and saves a picture to look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dos/Colours.h"
#include "dos/Forms.h"
#include "dos/MainScreen.h"
#include "dos/Parameters.h"
#include "dos/Scope.h"
#include "platform/layout/Dispatcher.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"
#include "tests/dos/MainWindowFixture.h"

namespace {

// Driver indices of the program colours the main screen uses.
constexpr uint8_t Inside = ColourIndex(1), Label = ColourIndex(2), Shadow = ColourIndex(8),
                  Wiring = ColourIndex(5), Chip = ColourIndex(13);
// What a pixel reads where nothing was drawn, or where a part was erased again.
constexpr uint8_t Empty = BackgroundIndex;

class MainScreenTest : public MainWindowTest {
protected:
    // The main window as the program opens it, then the main screen.
    void SetUp() override
    {
        // The order matters: opening the window makes driver calls too, and clearing the log after
        // it leaves just those of DrawMainScreen.
        MainWindowTest::SetUp();
        ClearDriverLog();
        DrawMainScreen();
    }

    // Counts the pixels of one colour in a box; both corners belong to it, so (0, 18) to (639, 23)
    // is six full rows.
    static int Count(uint8_t Index, int X0, int Y0, int X1, int Y1)
    {
        int n = 0;
        for (int y = Y0; y <= Y1; ++y)
            for (int x = X0; x <= X1; ++x)
                n += Screen().Pixel(x, y) == Index;
        return n;
    }
};

struct PixelCase {
    int X, Y;
    uint8_t Index;
    const char* What;
};

TEST_F(MainScreenTest, WiresPartsAndCrossingsStandWhereDrawn)
{
    // At pins 6 and 2 the divider at x 398 runs straight and the wire hops over it, with its
    // bridge three pixels above the wire. At pin 7 the wire runs straight and the divider is cut.
    // A change in drawing order shows up here as a wrong colour at a crossing.
    const PixelCase cases[] = {
        {373, 59, Chip, "chip outline, outer corner"},
        {556, 251, Chip, "chip outline, opposite corner"},
        {555, 75, Chip, "outline's right edge over the chip label"},
        {556, 75, Chip, "outline's right edge over the chip label"},
        {555, 103, Wiring, "pin 3 stretch onto the outline"},
        {556, 103, Wiring, "pin 3 stretch onto the outline"},
        {398, 59, Wiring, "pin 8 stretch onto the outline"},
        {467, 251, Wiring, "pin 1 stretch onto the outline"},
        {398, 60, Inside, "inner outline pixel on pin 8"},
        {467, 250, Inside, "inner outline pixel on pin 1"},
        {372, 97, Wiring, "pin 6 stretch ends left of the outline"},
        {373, 97, Inside, "outline pixel on the pin 6 wire"},
        {373, 155, Inside, "outline pixel on the pin 2 wire"},
        {373, 198, Inside, "outline pixel on the pin 7 wire"},
        {467, 270, Inside, "emitter lead below the ground line"},
        {457, 278, Wiring, "ground symbol under pin 1"},
        {398, 97, Inside, "divider straight through the pin 6 hop"},
        {398, 94, Inside, "pin 6 bridge"},
        {396, 97, Empty, "pin 6 wire cut under its bridge"},
        {396, 100, Empty, "lower half of the pin 6 hop erased"},
        {393, 97, Inside, "pin 6 wire beside its hop"},
        {398, 155, Inside, "divider straight through the pin 2 hop"},
        {398, 152, Inside, "pin 2 bridge"},
        {396, 155, Empty, "pin 2 wire cut under its bridge"},
        {398, 198, Inside, "pin 7 wire straight through the divider's hop"},
        {398, 195, Empty, "divider cut at the pin 7 hop"},
        {404, 195, Empty, "right half of the pin 7 hop erased"},
        {537, 167, Empty, "base resistor hides the Q output line"},
        {537, 163, Inside, "base resistor's lead"},
        {537, 162, Inside, "lead above the base resistor"},
        {398, 63, Inside, "divider top over the picture's empty row"},
        {398, 114, Inside, "divider wire over the middle picture's empty row"},
        {398, 110, Inside, "tap junction dot"},
        {278, 90, Wiring, "RA-RB junction dot"},
        {450, 39, Wiring, "rail junction dot"},
        {278, 60, Wiring, "RA's lead on the wire at x 278"},
        {278, 137, Wiring, "C's lead on the wire at x 278"},
        {587, 242, Wiring, "control capacitor's lead on the wire at x 587"},
        {587, 257, Wiring, "control capacitor's clipped row under the line"},
        {334, 80, Wiring, "probe wire"},
    };
    // EXPECT rather than ASSERT, so one run lists every pixel that is off.
    for (const PixelCase& c : cases)
        EXPECT_EQ(Screen().Pixel(c.X, c.Y), c.Index)
            << c.What << " at (" << c.X << ", " << c.Y << ")";
    // Left half of the pin 7 hop stays.
    EXPECT_GT(Count(Inside, 392, 192, 394, 197), 0);
}

TEST_F(MainScreenTest, LabelsAreInColourTwoAndTheChipLabelInThirteen)
{
    // Lower bounds only: they show that a text is there in its colour without fixing the shape of
    // its letters.
    EXPECT_GT(Count(Chip, 432, 72, 554, 79), 20);      // "555 TIMER" inside the outline
    EXPECT_GT(Count(Label, 596, 257, 627, 266), 10);   // the .001µF picture
    EXPECT_GT(Count(Label, 290, 62, 300, 75), 10);     // "R" of RA
    EXPECT_GT(Count(Label, 589, 100, 599, 112), 10);   // "V" of Vout
    EXPECT_GT(Count(Inside, 471, 100, 481, 112), 10);  // "S" of the flip-flop
    // The main loop writes its first labels in the colour left here.
    EXPECT_EQ(DrvGetColor(), Label);
}

TEST_F(MainScreenTest, TheHeaderFaceIsClippedAndItsShadowIsNot)
{
    // The face is drawn from (110, 6) under a clip that ends at x 611 and y 17, so the boxes below
    // and to the right of that must hold none of its colour.
    EXPECT_GT(Count(Label, 110, 6, 611, 17), 100);
    EXPECT_EQ(Count(Label, 0, 18, 639, 23), 0);
    EXPECT_EQ(Count(Label, 612, 0, 639, 23), 0);
    // The shadow starts at (112, 7), two pixels right of the face and one below, and goes on past
    // the face's clip.
    EXPECT_GT(Count(Shadow, 112, 7, 639, 23), 30);
    // The shadow shows below and right of the face only.
    EXPECT_EQ(Count(Shadow, 0, 0, 111, 23), 0);
    EXPECT_EQ(Count(Shadow, 0, 0, 639, 6), 0);
}

TEST_F(MainScreenTest, HeaderStepsComeFirstInTheirOrder)
{
    struct Step {
        uint8_t Service;
        std::vector<int32_t> Args;
    };
    // Args lists only the leading arguments that matter; an empty list accepts any call of that
    // service.
    const Step steps[] = {
        {SvcSetColor, {Shadow}},
        {SvcSelectFont, {}},
        {SvcService50h, {}},
        {SvcText, {112, 7}},
        {SvcEndText, {0}},
        {SvcSetColor, {Label}},
        {SvcSetClip, {3, 0, 0, 611, 17}},
        {SvcService89h, {110, 6}},
        {SvcSetColor, {Chip}},
        {SvcTextBlock, {9, 54, 20, 1}},
        {SvcSetColor, {Chip}},
        {SvcRectangle, {373, 59, 555, 250}},
    };
    const auto& log = DriverLog();
    size_t at = 0;
    for (const Step& s : steps) {
        // Looks for the steps as a subsequence: other calls may lie between them, but the search
        // never goes back, so a step drawn too early is not found.
        while (at < log.size() && !(log[at].Service == s.Service &&
                                    std::equal(s.Args.begin(), s.Args.end(), log[at].Args.begin())))
            ++at;
        ASSERT_LT(at, log.size()) << "service " << int(s.Service);
        // Moves past the call just matched; otherwise the two equal steps that set the chip colour
        // could both be met by one call.
        ++at;
    }
}

TEST_F(MainScreenTest, LookOfTheMainScreenWithItsScope)
{
    // The scope's settings are given before DrawScope, so the saved picture shows chosen values
    // rather than leftovers.
    ScopeBackColor = 3;
    GradiculeColor = 4;
    DutyFraction = 0.6;
    DrawScope();
    SaveScreenPng(LOOK_PNG_DIR "/main_screen.png");
}

}  // namespace
