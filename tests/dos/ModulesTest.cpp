// The library modules: text search and insert, free memory, palette control, font text,
// button glyphs and pattern fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/ButtonGlyphs.h"
#include "dos/FontText.h"
#include "dos/Forms.h"
#include "dos/FreeMemory.h"
#include "dos/Palette.h"
#include "dos/PatternFill.h"
#include "dos/Program.h"
#include "dos/Store.h"
#include "dos/TextSearch.h"
#include "platform/layout/Dispatcher.h"
#include "platform/layout/DosServices.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/VideoMemory.h"
#include "platform/layout/Window.h"

namespace {

// A handler under the modules: answers the adapter mode and the colour count as a test asks,
// records every call, and passes everything else to the driver.
struct TSpy {
    // SpyHandler answers the adapter question with this; the tests set 0 for CGA and 3 for
    // Hercules.
    int Adapter = 5;
    int Colours = 16;
    // Copies taken before the call is served, so results are not in them. Texts and records are
    // kept as pointers and can be read only while the caller's data lives.
    std::vector<TDriverCall> Calls;
    std::vector<int> C7hAtText;  // colour register C7h when a font text is drawn
};
// Global because an interrupt handler is a plain function and has no object to keep its state in;
// SetUp renews it for each test.
TSpy Spy;

void SpyHandler(TDriverCall& Call)
{
    Spy.Calls.push_back(Call);
    // The font text module puts this register back when it is done, so its value has to be caught
    // at the moment of drawing. The read goes straight to DriverService and therefore leaves no
    // entry in Calls.
    if (Call.Service == SvcService89h || Call.Service == SvcService92h) {
        TDriverCall read;
        read.Service = SvcServiceC7h;
        read.Args[0] = 0x80;
        DriverService(read);
        Spy.C7hAtText.push_back(read.Result);
    }
    // Answered here and not passed on, so the modules take the path of the adapter the test asks
    // for while the driver below stays as it is.
    if (Call.Service == SvcAdapterMode) {
        Call.Result = Spy.Adapter;
        return;
    }
    DriverService(Call);
    // The driver has to fill the record first; writing the count before that would be overwritten.
    if (Call.Service == SvcScreenFacts && Call.Out)
        static_cast<TScreenFacts*>(Call.Out)->Colours = Spy.Colours;
}

class Modules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RtStartup());
        Spy = TSpy{};
        // Hooked last, so the calls made by the start-up are not recorded.
        DosSetVector(DriverInterruptVector, SpyHandler);
    }
    void TearDown() override { ResetMachine(); }

    // Looks at the calls recorded since Calls was last cleared, so a test clears it just before
    // the step it asks about.
    static bool Served(uint8_t Service)
    {
        for (const TDriverCall& c : Spy.Calls)
            if (c.Service == Service)
                return true;
        return false;
    }
};

// Text search and insert ------------------------------------------------------------------

TEST(TextSearch, FindTextGivesTheLeftmostMatchAtOrAfterTheStart)
{
    // Positions count from 1. Status 1 means found and 2 not found, with 0 as the position. Mode 1
    // pairs upper and lower case, so "LL" is found in "Hello" at 3, while FindExact needs the same
    // case.
    const struct {
        const char* Text;
        int Start;
        const char* Pattern;
        int Mode;
        uint8_t Status;
        uint16_t Found;
    } cases[] = {
        {"a-b", 1, "-", 1, 1, 2},
        {"12.5", 1, "-", 1, 2, 0},
        {"Hello", 1, "LL", 1, 1, 3},
        {"Hello", 1, "LL", FindExact, 2, 0},
        {"Hello", 1, "ll", FindExact, 1, 3},
        {"aab", 1, "ab", 1, 1, 2},   // a failed partial match is retried one place on
        {"abab", 2, "ab", 1, 1, 3},  // not before the start
        {"ab", 1, "abc", 1, 2, 0},   // a match lies wholly inside the text
        {"a-1", 1, "=", 1, 2, 0},    // "-" and "=" are no letters: no case pairing
        {"abc", 2, "", 1, 1, 2},     // an empty pattern matches at the start
        {"abc", 4, "", 1, 2, 0},     // unless the text has ended there
    };
    for (const auto& c : cases) {
        uint8_t status = 0;
        // 99 is no position any case expects, so a result that was not written would show.
        uint16_t found = 99;
        FindTextEntry0(c.Text, c.Start, c.Pattern, c.Mode, status, found);
        EXPECT_EQ(status, c.Status) << c.Text << " / " << c.Pattern;
        EXPECT_EQ(found, c.Found) << c.Text << " / " << c.Pattern;
    }
    uint8_t status = 0;
    uint16_t found = 99;
    // Start 0 lies before the first character: status 3, and the position is not touched, unlike a
    // failed search, which sets it to 0.
    FindTextEntry0("a-b", 0, "-", 1, status, found);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(found, 99);  // unchanged with a bad start
}

TEST(TextSearch, InsertTextCopiesOverTheTarget)
{
    const std::string blanks77(77, ' ');
    // Status 1 means that all characters were copied, 2 that the copy was cut short, 3 a bad
    // source position and 4 a bad target position. With 3 or 4 the target stays as it was. A
    // target shorter than the position is filled up with blanks: "abc" at 4 into an empty text
    // gives three blanks and "abc".
    const struct {
        const char* Source;
        int SourcePosition;
        const char* Target;
        int TargetPosition, Count;
        std::string Result;
        uint8_t Status;
    } cases[] = {
        {"-5", 1, "", 1, 1, "-", 1},
        {"", 1, "keep", 1, 1, "keep", 3},    // empty source
        {"ab", 3, "keep", 1, 1, "keep", 3},  // beyond the source's last character
        {"ab", 0, "keep", 1, 1, "keep", 3},
        {"ab", 80, "keep", 1, 1, "keep", 3},
        {"ab", 1, "keep", 0, 1, "keep", 4},
        {"ab", 1, "keep", 80, 1, "keep", 4},
        {"abc", 1, "", 4, 3, "   abc", 1},
        {"ab", 1, "", 1, 5, "ab", 2},          // the source ends first
        {"xy", 1, "12345", 2, 2, "1xy45", 1},  // the rest of the target stays
        {"bcd", 2, "a", 2, 2, "acd", 1},
        {"abcde", 1, "", 78, 5, blanks77 + "ab", 2},  // nothing past position 79
    };
    for (const auto& c : cases) {
        // The target is changed in place, so each case gets one of its own.
        RtText target;
        target = c.Target;
        uint8_t status = 0;
        InsertTextEntry0(c.Source, c.SourcePosition, target, c.TargetPosition, c.Count, status);
        EXPECT_EQ(target.str(), c.Result) << c.Source << " -> " << c.Target;
        EXPECT_EQ(status, c.Status) << c.Source << " -> " << c.Target;
    }
}

// Free memory -----------------------------------------------------------------------------

TEST_F(Modules, FreeMemoryIsTheLargestFreeBlockInBytes)
{
    uint32_t before = 0;
    FreeMemoryEntry0(before);
    uint16_t paragraphs = 0;
    // 0xF000 paragraphs are 983040 bytes, more than can be free, so the request fails and DOS
    // gives the size of the largest free block instead. That is the figure the module has to
    // report, times 16.
    DosAllocate(0xF000, paragraphs);
    EXPECT_EQ(before, paragraphs * 16u);
    EXPECT_GT(before, 65535u);  // returned whole
    // The save buffer comes out of the same memory, so the largest block must shrink; it is still
    // a whole number of paragraphs.
    RtAllocSaveBuffer(10, 10);
    uint32_t after = 0;
    FreeMemoryEntry0(after);
    EXPECT_EQ(after % 16, 0u);
    EXPECT_LT(after, before);
    RtFreeSaveBuffer();
}

// Palette control -------------------------------------------------------------------------

TEST_F(Modules, PaletteEntriesCallTheDriverWithColourNumbersMoved)
{
    PaletteControlEntry0();
    PaletteControlEntry3();
    ASSERT_GE(Spy.Calls.size(), 2u);
    EXPECT_EQ(Spy.Calls[0].Service, SvcServiceABh);
    EXPECT_EQ(Spy.Calls[1].Service, SvcServiceAAh);

    // The program counts colours from 1 and the driver from 0. The entries move the numbers by one
    // on the way in and back again on the way out: 1 reaches the driver as 0, and 16 as 15.
    PaletteControlEntry6(1, 2, 3, 4, 13, 14, 15, 16);
    uint8_t n[8] = {};
    PaletteControlEntry9(n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
    EXPECT_EQ(std::vector<int>(n, n + 8), (std::vector<int>{1, 2, 3, 4, 13, 14, 15, 16}));
    uint8_t driver[8] = {};
    // Asks the driver directly, because a round trip through the module alone would also succeed
    // with no shift at all.
    DrvServiceA4h(driver);
    EXPECT_EQ(driver[0], 0);
    EXPECT_EQ(driver[7], 15);

    // The rows fit 15 minus the number modulo 16: 1 gives 14 and 5 gives 10, while 16 counts as 0
    // and gives 15. That is why 16 cannot be told from 0 when it is read back.
    const struct {
        int Number, C8h;
    } c8h[] = {{1, 14}, {16, 15}, {5, 10}};
    for (const auto& c : c8h) {
        PaletteControlEntry0Fh(c.Number);
        // The argument 0x80 reads the register and does not set it.
        EXPECT_EQ(DrvServiceC8h(0x80), c.C8h) << c.Number;
        uint8_t back = 0;
        PaletteControlEntry15h(back);
        EXPECT_EQ(back, c.Number % 16 == 0 ? 0 : c.Number) << c.Number;  // 16 reads back as 0
    }
    PaletteControlEntry0Ch(9);
    // This register takes the plain shift by one, 9 to 8, not the reversed count of C8h.
    EXPECT_EQ(DrvServiceC7h(0x80), 8);
    uint8_t c7h = 0;
    PaletteControlEntry12h(c7h);
    EXPECT_EQ(c7h, 9);
}

TEST_F(Modules, PaletteRegistersAreWrittenAndReadUnlessTheScreenIsMonochrome)
{
    // Sixteen different values, 0x3F down to 0x30, so a register written or read in the wrong
    // place cannot go unnoticed.
    uint16_t values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = static_cast<uint16_t>(0x3F - i);
    uint8_t status = 0;
    PaletteControlEntry18h(values, status);
    EXPECT_EQ(status, 1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Palette().Register(i), 0x3F - i) << i;

    // The read entry takes sixteen addresses, one for each register, and not an array of values;
    // here they point into one array so it can be compared whole.
    uint16_t read[16] = {};
    uint16_t* addresses[16];
    for (int i = 0; i < 16; ++i)
        addresses[i] = &read[i];
    PaletteControlEntry1Bh(addresses, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(std::vector<uint16_t>(read, read + 16), std::vector<uint16_t>(values, values + 16));

    // Register 3 held 0x3C until now, so reading 0x15 proves that the single write took effect.
    PaletteControlEntry1Eh(3, 0x15);
    uint16_t one = 0;
    PaletteControlEntry21h(3, one);
    EXPECT_EQ(one, 0x15);
    EXPECT_EQ(Palette().Register(3), 0x15);

    // From here on the screen facts report two colours. Both entries must then give status 2 and
    // leave alone the registers and the caller's variables.
    Spy.Colours = 2;
    const uint8_t before = Palette().Register(0);
    // Register 0 holds 0x3F, so a write that got through would change it.
    values[0] = 0x01;
    status = 0;
    PaletteControlEntry18h(values, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(Palette().Register(0), before);
    // A mark that a read must not overwrite on a two-colour screen.
    read[5] = 77;
    PaletteControlEntry1Bh(addresses, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(read[5], 77);
}

// Font text -------------------------------------------------------------------------------

TEST_F(Modules, FontTextDrawsClippedAndLeavesNoClipNorRegisterBehind)
{
    // A value other than the 1 used during drawing, so the check afterwards can tell a restored
    // register from one left behind.
    DrvServiceC7h(6);
    DrvSetColor(2);
    Spy.Calls.clear();
    // The arguments run bottom limit 60, right limit 23, then row 50 and column 10. The driver
    // takes x before y, hence the clip 23, 60 and the text position 10, 50 checked below.
    FontTextEntry0(FontHelvNormal8, 60, 23, 50, 10, "MMMMMMMM");
    // Copied out before the register is read again below, since that read is itself a recorded C7h
    // call.
    std::vector<uint8_t> services;
    for (const TDriverCall& c : Spy.Calls)
        services.push_back(c.Service);
    EXPECT_EQ(Spy.C7hAtText, std::vector<int>{1});
    EXPECT_EQ(DrvServiceC7h(0x80), 6);
    // The register is dealt with before drawing and put back as the very last call. The second
    // SvcSetClip follows the text at once, so the narrow clip does not outlive it.
    const std::vector<uint8_t> expected = {SvcServiceC7h, SvcServiceC7h, SvcSelectFont,
                                           SvcService50h, SvcSetClip,    SvcService89h,
                                           SvcSetClip,    SvcEndText,    SvcServiceC7h};
    EXPECT_EQ(services, expected);
    EXPECT_EQ(Spy.Calls[2].Args[0], FontHelvNormal8.Number);
    EXPECT_EQ(Spy.Calls[2].Record, &FontHelvNormal8);
    EXPECT_EQ(std::vector<int32_t>(Spy.Calls[4].Args.begin(), Spy.Calls[4].Args.begin() + 5),
              (std::vector<int32_t>{3, 0, 0, 23, 60}));
    EXPECT_EQ(std::vector<int32_t>(Spy.Calls[5].Args.begin(), Spy.Calls[5].Args.begin() + 2),
              (std::vector<int32_t>{10, 50}));

    // Drawn up to the clip limits only.
    bool inside = false, beyond = false;
    // Searches the whole screen for the text colour. Pixels up to and including x 23 and y 60
    // count as inside; eight wide letters from x 10 would run far past that without the clip.
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            if (Screen().Pixel(x, y) == 2)
                (x <= 23 && y <= 60 ? inside : beyond) = true;
    EXPECT_TRUE(inside);
    EXPECT_FALSE(beyond);

    // Open again for what follows.
    DrvLine(600, 470, 639, 479);
    // The last pixel of the screen can be drawn only if the clip was opened again completely.
    EXPECT_EQ(Screen().Pixel(639, 479), 2);

    Spy.Calls.clear();
    FontTextEntry3(FontHelvNormal8, 479, 639, 100, 100, "A");
    EXPECT_TRUE(Served(SvcService92h));
    EXPECT_FALSE(Served(SvcService89h));
    // Holds although the spy reads this register while the text is drawn, because that read goes
    // past the record.
    EXPECT_FALSE(Served(SvcServiceC7h));
}

// Button glyphs ---------------------------------------------------------------------------

// The program's colours: border 7, caption 14, face 4, shadow 8, highlight 12.
const uint16_t ProgramColours[5] = {7, 14, 4, 8, 12};

// Also used to install a second time, which renews the colours without hooking again.
void InstallWithProgramColours(int Style = 1)
{
    ButtonGlyphsEntry0(Style, ProgramColours[0], ProgramColours[1], ProgramColours[2],
                       ProgramColours[3], ProgramColours[4]);
}

// The colour a letter of the glyph tables stands for, in the program's colours.
uint8_t Expected(char Letter)
{
    // B is the border, H the highlight and F the face; S, the shadow, falls to the default.
    switch (Letter) {
    case 'B': return 7;
    case 'H': return 12;
    case 'F': return 4;
    default: return 8;
    }
}

// Glyph rows of one cell, as letters.
void ExpectCell(int Row, int Column, const std::vector<std::string>& Rows, const char* Name)
{
    // ASSERT stops at the first wrong pixel, so a misplaced cell gives one message and not 64.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(Screen().Pixel(Column * 8 + x, Row * 8 + y), Expected(Rows[y][x]))
                << Name << " at pixel (" << x << ", " << y << ")";
}

// Each table is a cell of 8 by 8 pixels. A bar is two cells high: a left cap, one middle column
// for each unit of width, and a right cap. Highlight lies at the top and left, shadow at the
// bottom and right, inside a border one pixel wide.
const std::vector<std::string> LeftTop = {"BBBBBBBB", "BHHHHHHH", "BHHHHHHH", "BHHHFFFF",
                                          "BHHHFFFF", "BHHHFFFF", "BHHHFFFF", "BHHHFFFF"};
const std::vector<std::string> RightTop = {"BBBBBBBB", "HHHHHSSB", "HHHHSSSB", "FFFFSSSB",
                                           "FFFFSSSB", "FFFFSSSB", "FFFFSSSB", "FFFFSSSB"};
const std::vector<std::string> LeftBottom = {"BHHHFFFF", "BHHHFFFF", "BHHHFFFF", "BHHHFFFF",
                                             "BHHHFFFF", "BHHSSSSS", "BSSSSSSS", "BBBBBBBB"};
const std::vector<std::string> RightBottom = {"FFFFSSSB", "FFFFSSSB", "FFFFSSSB", "FFFFSSSB",
                                              "FFFFSSSB", "SSSSSSSB", "SSSSSSSB", "BBBBBBBB"};
const std::vector<std::string> MiddleTop = {"BBBBBBBB", "HHHHHHHH", "HHHHHHHH", "FFFFFFFF",
                                            "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF"};
const std::vector<std::string> MiddleBottom = {"FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF",
                                               "FFFFFFFF", "SSSSSSSS", "SSSSSSSS", "BBBBBBBB"};

TEST_F(Modules, AHookedButtonBarIsDrawnFromTheGlyphCells)
{
    InstallWithProgramColours();
    // The module now sits above the spy, so Calls shows only what it passes down or asks for
    // itself.
    EXPECT_EQ(DosGetVector(DriverInterruptVector), ButtonGlyphsHandler);
    Spy.Calls.clear();
    DrvButtonBar(17, 9, 11, "", 0);      // a button of width 13
    EXPECT_FALSE(Served(SvcButtonBar));  // the driver's own service is not called
    ExpectCell(17, 9, LeftTop, "left cap top");
    // Width 11 counts the middle columns alone: 10 to 20, with the caps at 9 and 21.
    for (int c = 10; c <= 20; ++c) {
        ExpectCell(17, c, MiddleTop, "middle top");
        ExpectCell(18, c, MiddleBottom, "middle bottom");
    }
    ExpectCell(17, 21, RightTop, "right cap top");
    ExpectCell(18, 9, LeftBottom, "left cap bottom");
    ExpectCell(18, 21, RightBottom, "right cap bottom");
    EXPECT_EQ(Screen().Pixel(8 * 22, 8 * 17), BackgroundIndex);  // 13 cells, no more
    EXPECT_EQ(Screen().Pixel(8 * 9 - 1, 8 * 17), BackgroundIndex);

    // Direct drawing around the bar, closed by an empty text block at (0, 0) of height 0.
    ASSERT_GE(Spy.Calls.size(), 3u);
    EXPECT_EQ(Spy.Calls.front().Service, SvcBeginDirectDraw);
    // The last call but one; the size check above keeps this index inside the vector.
    const TDriverCall& block = Spy.Calls[Spy.Calls.size() - 2];
    EXPECT_EQ(block.Service, SvcTextBlock);
    EXPECT_EQ(block.Args[0], 0);
    EXPECT_EQ(block.Args[1], 0);
    EXPECT_EQ(block.Args[3], 0);
    EXPECT_STREQ(block.Text, "");
    EXPECT_EQ(Spy.Calls.back().Service, SvcEndDirectDraw);
}

TEST_F(Modules, TheCaptionLiesAcrossTheBarInCaptionAndFaceColours)
{
    InstallWithProgramColours();
    DrvButtonBar(20, 9, 11, "USER OPTION", 0);
    // Eight bytes a character, one for each pixel row, with the leftmost pixel in the highest bit;
    // that is why the test shifts by 7 - x.
    const uint8_t* font = CellFontBits();
    const std::string caption = "USER OPTION";
    for (std::size_t i = 0; i < caption.size(); ++i)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool set = (font[static_cast<uint8_t>(caption[i]) * 8 + y] >> (7 - x)) & 1;
                // The bar is 16 pixels high, so starting 4 down centres the 8 rows of the caption,
                // across the boundary of its two cells. Clear bits are painted in the face colour,
                // not left as they were.
                ASSERT_EQ(Screen().Pixel((10 + int(i)) * 8 + x, 20 * 8 + 4 + y), set ? 14 : 4)
                    << "character " << i << " pixel (" << x << ", " << y << ")";
            }
    // The bar's rows above and below the caption keep their glyphs.
    EXPECT_EQ(Screen().Pixel(10 * 8, 20 * 8), 7);
    // Pixel rows 160 and 175, the first and last of the bar, still show the border.
    EXPECT_EQ(Screen().Pixel(10 * 8, 21 * 8 + 7), 7);
}

TEST_F(Modules, OtherServicesPassUnchangedAndTheHookIsRemovedOnlyFromTheTop)
{
    InstallWithProgramColours();
    // The last check of this test depends on it: one removal has to lead straight back to the spy.
    InstallWithProgramColours();  // a second install does not hook twice
    Spy.Calls.clear();
    DrvSetClip(3, 1, 2, 300, 400);
    DrvSetColor(9);
    ASSERT_EQ(Spy.Calls.size(), 2u);
    EXPECT_EQ(std::vector<int32_t>(Spy.Calls[0].Args.begin(), Spy.Calls[0].Args.end()),
              (std::vector<int32_t>{3, 1, 2, 300, 400, 0, 0, 0}));
    EXPECT_EQ(DrvGetColor(), 9);  // results come back through the hook

    // Another program hooks over it: removing leaves the vector alone.
    DosSetVector(DriverInterruptVector, DriverService);
    ButtonGlyphsEntry3();
    EXPECT_EQ(DosGetVector(DriverInterruptVector), DriverService);
    DosSetVector(DriverInterruptVector, ButtonGlyphsHandler);
    ButtonGlyphsEntry3();
    EXPECT_EQ(DosGetVector(DriverInterruptVector), SpyHandler);
}

TEST_F(Modules, ColoursAreRenewedBySecondInstallAndStyleTwoHasNoBorder)
{
    InstallWithProgramColours();
    // Style 2 and face colour 6 replace the values of the first install although the hook is
    // already in place.
    ButtonGlyphsEntry0(2, ProgramColours[0], ProgramColours[1], 6, ProgramColours[3],
                       ProgramColours[4]);
    // Width 1 makes three columns, 5 to 7, on rows 5 and 6; the pixels checked are the two outer
    // corners and one of the face.
    DrvButtonBar(5, 5, 1, "", 0);
    EXPECT_EQ(Screen().Pixel(5 * 8, 5 * 8), 12);         // highlight where set 1 has its border
    EXPECT_EQ(Screen().Pixel(5 * 8 + 7, 5 * 8 + 6), 6);  // the new face colour
    EXPECT_EQ(Screen().Pixel(7 * 8 + 7, 6 * 8 + 7), 8);  // shadow in the bottom-right corner
}

TEST_F(Modules, OnCgaAndHerculesTheGlyphBytesGoToTheirBanksAndTheDriverWritesTheCaption)
{
    const struct {
        int Adapter;
        TBankedVideoMemory& Memory;
        uint32_t (*address)(int y, int column);
    } adapters[] = {
        {0, CgaMemory(), [](int y, int c) { return uint32_t(y / 2 * 80 + c + (y % 2) * 0x2000); }},
        {3, HerculesMemory(),
         [](int y, int c) { return uint32_t(y / 4 * 90 + c + 5 + (y % 4) * 0x2000); }},
    };
    for (const auto& a : adapters) {
        Spy.Adapter = a.Adapter;
        InstallWithProgramColours();
        Spy.Calls.clear();
        DrvButtonBar(2, 3, 2, "OK", 0);
        // Left cap top: a black border row, then the lit rows.
        EXPECT_EQ(a.Memory.Read(a.address(16, 3)), 0x00) << a.Adapter;
        // One bit a pixel: the border pixel at the left is dark and the seven highlight pixels are
        // lit, which gives 0x7F.
        EXPECT_EQ(a.Memory.Read(a.address(17, 3)), 0x7F) << a.Adapter;
        EXPECT_EQ(a.Memory.Read(a.address(17, 4)), 0xFF) << a.Adapter;  // middle top
        EXPECT_EQ(a.Memory.Read(a.address(31, 6)), 0x00)
            << a.Adapter;  // right cap bottom, last row
        // Without this flag the loop would pass even if no caption was ever written.
        bool caption = false;
        for (const TDriverCall& c : Spy.Calls)
            if (c.Service == SvcService15h) {
                caption = true;
                // The first two arguments are each one more than the bar's own 2 and 3.
                EXPECT_EQ(std::vector<int32_t>(c.Args.begin(), c.Args.begin() + 4),
                          (std::vector<int32_t>{3, 4, 0, 0x140}));
                EXPECT_STREQ(c.Text, "OK");
            }
        EXPECT_TRUE(caption) << a.Adapter;
        EXPECT_EQ(Screen().Pixel(3 * 8, 2 * 8), BackgroundIndex) << a.Adapter;  // no VGA drawing
        // Takes the hook out before the next adapter, so each round installs over the spy alone.
        ButtonGlyphsEntry3();
    }
}

// Uses no fixture and so no spy: InitProgram hooks the module straight over the driver, which is
// what the last check expects to find again.
TEST(ButtonGlyphsInProgram, AfterInitProgramTheFormButtonsAreTheModules)
{
    ASSERT_TRUE(RtStartup());
    InitProgram();
    // The buttons are placed relative to the form, so its position has to be set before it is
    // shown; row 8 brings RECALCULATE to row 17.
    FormUserinput.PlaceRow = 8;
    FormUserinput.PlaceColumn = 9;
    RtShowForm(FormUserinput);
    SaveScreenPng(LOOK_PNG_DIR "/modules_buttons.png");
    ExpectCell(17, 9, LeftTop, "RECALCULATE left cap top");
    ExpectCell(24, 21, RightBottom, "QUIT right cap bottom");
    ExpectCell(24, 19, MiddleBottom, "QUIT middle bottom, past the caption");
    ButtonGlyphsEntry3();
    EXPECT_EQ(DosGetVector(DriverInterruptVector), DriverService);
}

// Pattern fill ----------------------------------------------------------------------------

uint16_t Cell(int Row, int Column) { return static_cast<uint16_t>(Row << 8 | Column); }

TEST_F(Modules, PlanarFillGivesSetPixelsColourTwoAndClearOnesColourOne)
{
    // Plane 0 is read: index 0 reads clear, index 15 set, index 3 set, index 2 clear.
    Screen().Fill({80, 80, 95, 95}, 0);
    Screen().Fill({96, 80, 111, 95}, 15);
    Screen().Fill({80, 96, 111, 103}, 2);
    // One pixel of index 3 among those of index 2: they differ in plane 0 alone, so only this one
    // may come out in colour two.
    Screen().SetPixel(81, 97, 3);
    const uint16_t c1 = 14, c2 = 12;
    // Four columns and three rows from cell (10, 10) cover x 80 to 111 and y 80 to 103, just the
    // area prepared above.
    PatternFillEntry0(Cell(10, 10), 4, 3, c1, c2, 1);
    EXPECT_EQ(Screen().Pixel(80, 80), 14);
    EXPECT_EQ(Screen().Pixel(95, 95), 14);
    EXPECT_EQ(Screen().Pixel(96, 80), 12);
    EXPECT_EQ(Screen().Pixel(111, 95), 12);
    EXPECT_EQ(Screen().Pixel(80, 97), 14);
    EXPECT_EQ(Screen().Pixel(81, 97), 12);
    EXPECT_EQ(Screen().Pixel(112, 80), BackgroundIndex);  // outside the four columns
    EXPECT_EQ(Screen().Pixel(80, 104), BackgroundIndex);  // below the three rows
    EXPECT_EQ(VideoMemory().MapMask(), 1);                // left selecting plane 0
}

TEST_F(Modules, OneByOneFillsExactlyOneCell)
{
    // Index 0 reads clear everywhere, so the filled cell must come out wholly in colour one.
    Screen().Clear(0);
    const uint16_t c1 = 9, c2 = 1;
    PatternFillEntry0(Cell(5, 7), 1, 1, c1, c2, 1);
    // Goes one pixel beyond the cell on each side, where a fill that is too large would show.
    for (int y = 39; y <= 48; ++y)
        for (int x = 55; x <= 64; ++x) {
            const bool inside = x >= 56 && x < 64 && y >= 40 && y < 48;
            ASSERT_EQ(Screen().Pixel(x, y), inside ? 9 : 0) << x << ", " << y;
        }
}

TEST_F(Modules, CgaAndHerculesShadeTheTwoColours)
{
    // Left half of each byte set.
    for (uint32_t a = 0; a < 0x4000; ++a)
        CgaMemory().Write(a, 0xF0);
    for (uint32_t a = 0; a < 0x8000; ++a)
        HerculesMemory().Write(a, 0xF0);
    auto cga = [](int y, int c) {
        return CgaMemory().Read(uint32_t(y / 2 * 80 + c + (y % 2) * 0x2000));
    };
    auto herc = [](int y, int c) {
        return HerculesMemory().Read(uint32_t(y / 4 * 90 + c + 5 + (y % 4) * 0x2000));
    };

    // Colours 14 and 7, style 1: 6 and 7. Rows 1 cell row at row 2, column 3; pattern bytes
    // 0, 7, 6, ... 1 down the column: EE BB BB EE ...
    const uint16_t c14 = 14, c7 = 7;
    // Set before each group of fills, since the fill follows the adapter mode that the spy
    // reports.
    Spy.Adapter = 0;
    PatternFillEntry0(Cell(2, 3), 1, 1, c14, c7, 1);
    const uint8_t pattern6[8] = {0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB};
    const int order[8] = {0, 7, 6, 5, 4, 3, 2, 1};
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(cga(16 + j, 3), 0xF0 | (pattern6[order[j]] & 0x0F)) << j;
    EXPECT_EQ(cga(16, 4), 0xF0);  // the next column untouched

    // Style 0, colour 1 even: clear pixels black, set ones white.
    PatternFillEntry0(Cell(4, 3), 1, 1, c14, c7, 0);
    EXPECT_EQ(cga(32, 3), 0xF0);
    // Colour 1 odd: the other way round.
    const uint16_t c9 = 9;
    // Each fill goes to a cell row not filled before, so it starts again from 0xF0; 9 is odd, and
    // the halves change places.
    PatternFillEntry0(Cell(6, 3), 1, 1, c9, c7, 0);
    EXPECT_EQ(cga(48, 3), 0x0F);

    // Hercules: the same rule at its own addresses; two cell rows repeat the pattern order.
    Spy.Adapter = 3;
    const uint16_t c1 = 1, c0 = 0;
    // Colour 0 leaves the set half dark, so only the low half of pattern 1 remains: 8, 1, 2, 4 and
    // so on. The ninth line starts again at pattern byte 0.
    PatternFillEntry0(Cell(1, 2), 1, 2, c1, c0, 1);
    const uint8_t pattern1[8] = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(herc(8 + j, 2), pattern1[order[j % 8]] & 0x0F) << j;
    EXPECT_EQ(Screen().Pixel(16, 8), BackgroundIndex);  // no VGA drawing
}

}  // namespace
