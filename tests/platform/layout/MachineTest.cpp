// Save buffers, the dispatcher's hook chain, the planar video memory and the input sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/layout/Dispatcher.h"
#include "platform/layout/DosServices.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Input.h"
#include "platform/layout/VideoMemory.h"

namespace {

std::vector<uint8_t> Snapshot()
{
    return {Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight};
}

// Every pixel different from its neighbours, so an off-by-one copy shows.
void Scramble()
{
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            Screen().SetPixel(x, y, static_cast<uint8_t>((x * 7 + y * 3 + x / 5) % 16));
}

bool AreaIs(int top, int left, int width, int height, uint8_t index)
{
    for (int y = top * 8; y < (top + height) * 8; ++y)
        for (int x = left * 8; x < (left + width) * 8; ++x)
            if (Screen().Pixel(x, y) != index)
                return false;
    return true;
}

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMachine(); }
    void TearDown() override { ResetMachine(); }
};

TEST_F(MachineTest, SaveAndRestoreArePixelExact)
{
    Scramble();
    const auto before = Snapshot();
    // The bottom buffer takes the main window's area before any buffer is pushed.
    DrvSaveArea(3, 0, 57, 79);
    DrvSetColor(0);
    DrvFillRectColor(4, 0, 0, 640, 480);
    DrvRestoreArea(3, 0, 57, 79);
    auto after = Snapshot();
    EXPECT_TRUE(std::equal(before.begin() + 24 * 640, before.begin() + 464 * 640,
                           after.begin() + 24 * 640));
    EXPECT_EQ(after[0], 4);  // outside the area: as drawn

    Scramble();
    const auto again = Snapshot();
    ASSERT_TRUE(PushSaveBuffer(33, 14));
    DrvSaveBlock(40, 43, 33, 14);
    EXPECT_TRUE(AreaIs(40, 43, 33, 14, BackgroundIndex));  // the block is blanked as it is saved
    EXPECT_EQ(Screen().Pixel(43 * 8 - 1, 40 * 8), again[40 * 8 * 640 + 43 * 8 - 1]);
    DrvTextBlock(41, 44, 30, 3, "TEXT DRAWN\rSTRAIGHT INTO\rTHE SAVED AREA");
    DrvRestoreBlock(40, 43, 33, 14);
    PopSaveBuffer();
    EXPECT_EQ(Snapshot(), again);
}

TEST_F(MachineTest, NestedSaveBuffersRestoreInReverseOrder)
{
    Scramble();
    const auto original = Snapshot();
    ASSERT_TRUE(PushSaveBuffer(20, 10));
    DrvSaveArea(5, 5, 14, 24);
    DrvSetColor(2);
    DrvTitledWindow(0, 5, 5, 14, 24, " OUTER ");
    const auto withOuter = Snapshot();
    ASSERT_TRUE(PushSaveBuffer(8, 4));
    EXPECT_EQ(SaveBufferDepth(), 2);
    DrvSaveBlock(8, 10, 8, 4);
    DrvTextBlock(8, 10, 8, 4, "INNER");
    DrvRestoreBlock(8, 10, 8, 4);
    PopSaveBuffer();
    EXPECT_EQ(Snapshot(), withOuter);
    DrvRestoreArea(5, 5, 14, 24);
    PopSaveBuffer();
    EXPECT_EQ(Snapshot(), original);
    EXPECT_EQ(SaveBufferDepth(), 0);
    PopSaveBuffer();  // the bottom buffer stays
    EXPECT_EQ(SaveBufferDepth(), 0);
}

TEST_F(MachineTest, SaveLargerThanItsBufferIsRefused)
{
    Scramble();
    ASSERT_TRUE(PushSaveBuffer(2, 2));
    DrvSaveBlock(0, 0, 4, 4);  // refused: nothing saved, nothing blanked
    const auto unchanged = Snapshot();
    DrvRestoreBlock(0, 0, 4, 4);
    EXPECT_EQ(Snapshot(), unchanged);
    EXPECT_FALSE(AreaIs(0, 0, 4, 4, BackgroundIndex));
    PopSaveBuffer();
}

// The button hook of a glyph module: serves C2h itself, passes everything else on unchanged.
TInterruptHandler Previous = nullptr;
std::vector<TDriverCall> Served;
std::vector<TDriverCall> PassedOn;

void ButtonHook(TDriverCall& call)
{
    if (call.Service == SvcButtonBar) {
        Served.push_back(call);
        return;
    }
    PassedOn.push_back(call);
    Previous(call);
}

bool Logged(uint8_t service)
{
    return std::any_of(DriverLog().begin(), DriverLog().end(),
                       [&](const TDriverLogEntry& e) { return e.Service == service; });
}

TEST_F(MachineTest, HookChainInterceptsItsServiceAndPassesTheRestOn)
{
    Served.clear();
    PassedOn.clear();
    EXPECT_EQ(DosGetVector(DriverInterruptVector), &DriverService);
    Previous = DosGetVector(DriverInterruptVector);
    DosSetVector(DriverInterruptVector, ButtonHook);

    DrvButtonBar(16, 7, 11, "RECALCULATE", 0);
    ASSERT_EQ(Served.size(), 1u);
    EXPECT_EQ(Served[0].Args[0], 16);
    EXPECT_EQ(Served[0].Args[1], 7);
    EXPECT_EQ(Served[0].Args[2], 11);
    EXPECT_STREQ(Served[0].Text, "RECALCULATE");
    EXPECT_FALSE(Logged(SvcButtonBar));  // the driver never saw it
    ASSERT_FALSE(InterruptLog().empty());
    EXPECT_EQ(InterruptLog().back().Service, SvcButtonBar);  // but it was raised
    EXPECT_TRUE(AreaIs(16, 7, 13, 2, BackgroundIndex));

    DrvSetColor(6);
    DrvLine(0, 0, 5, 0);
    EXPECT_EQ(DrvGetColor(), 6);  // results come back through the chain
    ASSERT_EQ(PassedOn.size(), 3u);
    EXPECT_EQ(PassedOn[1].Service, SvcLine);
    EXPECT_EQ(PassedOn[1].Args[2], 5);
    EXPECT_EQ(Screen().Pixel(5, 0), 6);

    DosSetVector(DriverInterruptVector, Previous);  // unhook
    DrvButtonBar(16, 7, 11, "RECALCULATE", 0);
    EXPECT_EQ(Served.size(), 1u);
    EXPECT_TRUE(Logged(SvcButtonBar));
    EXPECT_FALSE(AreaIs(16, 7, 13, 2, BackgroundIndex));  // the driver's own bar
}

TEST_F(MachineTest, ServicesWithoutAnEffectAreRecorded)
{
    DrvService2Dh(0xFFFF, 0);
    DrvService42h(0);
    DrvWindowMode(1);
    DrvServiceAAh();
    DrvServiceABh();
    DrvBeginDirectDraw();
    DrvEndDirectDraw();
    std::vector<uint8_t> services;
    for (const auto& e : DriverLog())
        services.push_back(e.Service);
    EXPECT_EQ(services, (std::vector<uint8_t>{0x2D, 0x42, 0x27, 0xAA, 0xAB, 0x78, 0x77}));
    EXPECT_EQ(DriverLog()[0].Args[0], 0xFFFF);
    EXPECT_EQ(DriverLog()[2].Args[0], 1);
}

TEST_F(MachineTest, PlanarWritesFollowTheMapMaskAndShowOnTheScreen)
{
    TVideoMemory& vm = VideoMemory();
    const uint32_t offset = 10 * VideoBytesPerRow + 3;  // pixels (24, 10) to (31, 10)
    auto mapMask = [&](uint8_t mask) {
        vm.Out(SequencerIndexPort, SequencerMapMask);
        vm.Out(SequencerDataPort, mask);
    };
    auto readPlane = [&](uint8_t plane) {
        vm.Out(GraphicsIndexPort, GraphicsReadMapSelect);
        vm.Out(GraphicsDataPort, plane);
        return vm.Read(offset);
    };
    // The screen starts blank: index 15 in every plane.
    for (uint8_t p = 0; p < 4; ++p)
        EXPECT_EQ(readPlane(p), 0xFF);
    struct Step {
        uint8_t Mask, Value;
        uint8_t planes[4];
        uint8_t Left, Right;
    };
    const Step steps[] = {
        {0x01, 0x00, {0x00, 0xFF, 0xFF, 0xFF}, 14, 14},  // plane 0 cleared
        {0x06, 0x0F, {0x00, 0x0F, 0x0F, 0xFF}, 8, 14},   // planes 1 and 2: left half clear
        {0x0F, 0xF0, {0xF0, 0xF0, 0xF0, 0xF0}, 15, 0},   // all planes at once
        {0x00, 0x00, {0xF0, 0xF0, 0xF0, 0xF0}, 15, 0},   // no plane enabled: nothing changes
        {0x08, 0x0F, {0xF0, 0xF0, 0xF0, 0x0F}, 7, 8},    // plane 3 only
    };
    for (const Step& s : steps) {
        mapMask(s.Mask);
        vm.Write(offset, s.Value);
        for (uint8_t p = 0; p < 4; ++p)
            EXPECT_EQ(readPlane(p), s.planes[p]) << int(s.Mask) << " plane " << int(p);
        EXPECT_EQ(Screen().Pixel(24, 10), s.Left) << int(s.Mask);
        EXPECT_EQ(Screen().Pixel(31, 10), s.Right) << int(s.Mask);
    }
    EXPECT_EQ(Screen().Pixel(23, 10), BackgroundIndex);
    EXPECT_EQ(Screen().Pixel(32, 10), BackgroundIndex);
    EXPECT_EQ(Screen().Pixel(24, 11), BackgroundIndex);
    // What the drawing services paint is what the planes read back.
    DrvSetColor(5);
    DrvLine(80, 2, 83, 2);
    readPlane(0);
    EXPECT_EQ(vm.Read(2 * VideoBytesPerRow + 10), 0xFF);  // plane 0: index 5 and the background
    vm.Out(GraphicsIndexPort, GraphicsReadMapSelect);
    vm.Out(GraphicsDataPort, 1);  // plane 1: index 5 lacks it, the background has it
    EXPECT_EQ(vm.Read(2 * VideoBytesPerRow + 10), 0x0F);
    // Read mode 1 compares every pixel with a colour.
    vm.Out(GraphicsIndexPort, GraphicsColorCompare);
    vm.Out(GraphicsDataPort, 5);
    vm.Out(GraphicsIndexPort, GraphicsMode);
    vm.Out(GraphicsDataPort, GraphicsReadMode1);
    EXPECT_EQ(vm.Read(2 * VideoBytesPerRow + 10), 0xF0);
    EXPECT_EQ(vm.Read(VideoPlaneSize), 0);  // past the screen
}

TEST_F(MachineTest, AttributeControllerWritesThePalette)
{
    TVideoMemory& vm = VideoMemory();
    EXPECT_EQ(Palette().Rgb(15), 0xFFFFFFFFu);
    EXPECT_EQ(Palette().Rgb(6), 0xFFAA5500u);  // brown
    vm.In(InputStatusPort);
    vm.Out(AttributePort, 15);
    vm.Out(AttributePort, 0x04);  // red
    vm.Out(AttributePort, AttributePaletteSource);
    EXPECT_EQ(Palette().Register(15), 0x04);
    EXPECT_EQ(Palette().Rgb(15), 0xFFAA0000u);
    // A read of the input status between index and data starts again at the index.
    vm.Out(AttributePort, 2);
    vm.In(InputStatusPort);
    vm.Out(AttributePort, 3);
    vm.Out(AttributePort, 0x3C);
    EXPECT_EQ(Palette().Register(2), 0x02);
    EXPECT_EQ(Palette().Register(3), 0x3C);
    // A reset starts at the index too.
    vm.Out(AttributePort, 4);
    ResetMachine();
    EXPECT_EQ(Palette().Register(15), 0x3F);
    vm.Out(AttributePort, 5);
    vm.Out(AttributePort, 0x01);
    EXPECT_EQ(Palette().Register(5), 0x01);
}

TEST_F(MachineTest, FreeMemoryIsReportedWhole)
{
    uint16_t largest = 0;
    EXPECT_FALSE(DosAllocate(0xF000, largest));
    EXPECT_GT(uint32_t(largest) * 16, 65535u);
    uint16_t withBuffer = 0;
    PushSaveBuffer(73, 36);
    DosAllocate(0xF000, withBuffer);
    EXPECT_EQ(largest - withBuffer, 73 * 36 * 64 / 16);
    PopSaveBuffer();
    uint16_t afterPop = 0;
    DosAllocate(0xF000, afterPop);
    EXPECT_EQ(afterPop, largest);
    // A reset frees the buffers, and their memory with them.
    PushSaveBuffer(20, 10);
    ResetMachine();
    uint16_t afterReset = 0;
    DosAllocate(0xF000, afterReset);
    EXPECT_EQ(afterReset, largest);
}

// Without any reset (each test runs in a process of its own), the driver is in its vector.
TEST(PowerOn, TheDriverIsInItsVector)
{
    EXPECT_EQ(DosGetVector(DriverInterruptVector), &DriverService);
    DrvFillRectColor(3, 0, 0, 2, 2);
    EXPECT_EQ(Screen().Pixel(1, 1), 3);
}

TEST_F(MachineTest, ScriptedInputRunsOutLoudly)
{
    TScriptedInput script{KeyTab(), KeyShiftTab()};
    script.Type("1k").Click(10, 20).Add(KeyEnter());
    SetInputSource(&script);
    const TInputEvent expected[] = {KeyTab(),     KeyShiftTab(),      KeyChar('1'),
                                    KeyChar('k'), MousePress(10, 20), MouseRelease(10, 20),
                                    KeyEnter()};
    for (const TInputEvent& e : expected)
        EXPECT_EQ(Input().WaitEvent(), e);
    EXPECT_NE(KeyTab(), KeyShiftTab());
    TInputEvent e;
    EXPECT_FALSE(Input().PollEvent(e));
    try {
        Input().WaitEvent();
        FAIL() << "an exhausted script must not wait";
    } catch (const TInputExhausted& error) {
        EXPECT_NE(std::string(error.what()).find("ran out after 7 events"), std::string::npos);
    }
    SetInputSource(nullptr);
    EXPECT_THROW(Input().WaitEvent(), TInputExhausted);
}

}  // namespace
