// The presenter: the driver's fonts, the PNG dump and the window's input, on a headless Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "platform/layout/Driver.h"
#include "platform/layout/Input.h"
#include "platform/layout/VideoMemory.h"
#include "platform/layout/Window.h"

namespace {

// Resets the machine before each test, so that no test depends on what another one drew. The fonts
// are loaded once, in main.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMachine(); }
};

TEST_F(WindowTest, NamedFontsAreOneBitAndDeterministic)
{
    for (const TFontName& name : DriverFontNames) {
        const TFontFace* face = FindFontFace(name.Name);
        ASSERT_NE(face, nullptr) << name.Name;
        // The bound uses integer division: a size of 8 asks for a height of at least 5.
        EXPECT_GE(face->Height, name.Size * 2 / 3) << name.Name;
        // Three ASCII characters and three codes above 0x7F, which the sample screen writes too. A
        // width of 0 would mean that the face has no glyph for the code.
        for (int c : {0x41, 0x67, 0x35, 0xEA, 0xE6, 0xEC})
            EXPECT_GT(face->Glyphs[c].Width, 0) << name.Name << " " << int(c);
    }
    // Rendering again gives the same bits.
    std::vector<uint8_t> first = FindFontFace("Helv Normal 8")->Glyphs['R'].Bits;
    // first holds its own copy of the bits, so it outlives the faces cleared here. The fonts must
    // be loaded again before the test ends, as later tests look them up without loading them.
    ClearFontFaces();
    LoadDriverFonts();
    EXPECT_EQ(FindFontFace("Helv Normal 8")->Glyphs['R'].Bits, first);
}

TEST_F(WindowTest, FontTextPaintsOnlyGlyphPixels)
{
    for (const TFontName& name : DriverFontNames) {
        ResetMachine();
        // With ground 9 and text colour 4, a pixel of another value can only come from blending or
        // from a background that should not be there.
        Screen().Fill({0, 0, 639, 479}, 9);
        const TFontRecord record{name.Name, 1};
        DrvSetColor(4);
        DrvSelectFont(&record, 1);
        DrvService50h();
        DrvText("R\xEA", 100, 100);
        DrvEndText(0);
        int painted = 0, other = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                uint8_t p = Screen().Pixel(x, y);
                if (p == 4) {
                    ++painted;
                    // The text position is the upper left corner of the first glyph, so nothing
                    // may appear left of it, above it or below the face's height.
                    EXPECT_TRUE(x >= 100 && y >= 100 && y < 100 + FindFontFace(name.Name)->Height)
                        << name.Name;
                } else if (p != 9) {
                    ++other;
                }
            }
        EXPECT_GT(painted, 10) << name.Name;
        EXPECT_EQ(other, 0) << name.Name;  // no antialiasing, no background box
    }
}

TEST_F(WindowTest, PngDumpShowsThePalette)
{
    // After the colour come x, y, width and height: the two blocks lie side by side, columns 0..9
    // and 10..19.
    DrvFillRectColor(1, 0, 0, 10, 10);
    DrvFillRectColor(14, 10, 0, 10, 10);
    std::string path = testing::TempDir() + "machine_dump.png";
    ASSERT_TRUE(SaveScreenPng(path));
    QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(image.pixel(0, 0), 0xFF0000AAu);   // blue
    EXPECT_EQ(image.pixel(15, 5), 0xFFFFFF55u);  // yellow
    // A pixel that nothing has drawn on is white after the reset.
    EXPECT_EQ(image.pixel(639, 479), 0xFFFFFFFFu);
}

TEST_F(WindowTest, WindowFeedsKeysAndMouseInScreenPixels)
{
    StartMachineWindow();
    QWidget* window = nullptr;
    // StartMachineWindow returns no pointer here, so the window is looked up by its title.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Ambrith")
            window = w;
    ASSERT_NE(window, nullptr);
    window->resize(1300, 1000);  // scale 2, centred: the screen starts at (10, 20)
    // Posted events must be on the heap, as Qt's queue takes them over and deletes them. They stay
    // queued until WaitEvent handles them, and come out in the order posted.
    QCoreApplication::postEvent(window,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::ShiftModifier));
    // The window turns the Unicode character 0xB5 into the machine's own code 0xE6, as the second
    // WaitEvent below expects.
    QCoreApplication::postEvent(
        window, new QKeyEvent(QEvent::KeyPress, Qt::Key_mu, Qt::NoModifier, QString(QChar(0xB5))));
    QCoreApplication::postEvent(window,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    // The extra 1 aims at the second window pixel of the 2 by 2 block: (211, 121) must still give
    // screen pixel (100, 50).
    QPointF at(10 + 2 * 100 + 1, 20 + 2 * 50 + 1);
    QCoreApplication::postEvent(
        window, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier));
    EXPECT_EQ(Input().WaitEvent(), KeyShiftTab());
    EXPECT_EQ(Input().WaitEvent(), KeyChar('\xE6'));
    EXPECT_EQ(Input().WaitEvent(), KeyEnter());
    TInputEvent press = Input().WaitEvent();
    EXPECT_EQ(press.Kind, TInputKind::MousePress);
    EXPECT_EQ(press.X, 100);
    EXPECT_EQ(press.Y, 50);
    EXPECT_EQ(press.Buttons, 1);
    window->close();
    // No input can come from a closed window, so the wait has to end with this exception instead
    // of going on for ever.
    EXPECT_THROW(Input().WaitEvent(), TMachineClosed);
    StopMachineWindow();
}

// Gives null when no machine window is open, so StartMachineWindow has to come first.
QWidget* MachineWidget()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Ambrith")
            return w;
    return nullptr;
}

// What the window shows: the screen through the palette, each pixel a scale x scale block, at
// (left, top); the margins around it black.
QImage ExpectedWindow(QSize size, int scale, QPoint at)
{
    QImage screen(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    // The last argument is the row length in pixels, hence the byte count divided by the 4 bytes
    // of an RGB32 pixel.
    PresentScreen(Screen(), Palette(), reinterpret_cast<uint32_t*>(screen.bits()),
                  screen.bytesPerLine() / 4);
    QImage window(size, QImage::Format_RGB32);
    window.fill(Qt::black);
    for (int y = 0; y < ScreenHeight * scale; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(screen.constScanLine(y / scale));
        // The scaled screen must fit into the window image at this position, for nothing here
        // checks the bounds. At scale 2 in a width of 1300, it ends at 10 + 1280 = 1290.
        auto* out = reinterpret_cast<QRgb*>(window.scanLine(at.y() + y)) + at.x();
        for (int x = 0; x < ScreenWidth * scale; ++x)
            out[x] = in[x / scale];
    }
    return window;
}

// The first pixel where the window's painted image differs from the expected one.
std::string FirstDifference(const QImage& painted, const QImage& expected)
{
    // The sizes have to agree before the loops run, since these read both images by the expected
    // one's width and height. An empty result means that the images are equal; otherwise the text
    // shows up in the failed check. Both images must be in a 32-bit format, as whole pixel words
    // are compared.
    if (painted.size() != expected.size())
        return "size " + std::to_string(painted.width()) + " x " + std::to_string(painted.height());
    for (int y = 0; y < expected.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(painted.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x)
            if (a[x] != b[x])
                return "pixel " + std::to_string(x) + ", " + std::to_string(y);
    }
    return "";
}

// The window shows the machine on a headless Qt; what it painted is read back from the
// platform's backing store.
class PaintedWindowTest : public WindowTest {
protected:
    // Runs after a failed check as well, so no window is left for the next test to find by its
    // title. The scale loop below stops its last window itself, so there this call comes second.
    void TearDown() override { StopMachineWindow(); }
    QWidget* Open(QSize size)
    {
        // The size is set before the window is shown, so the first frame already has the wanted
        // scale.
        StartMachineWindow();
        QWidget* window = MachineWidget();
        window->resize(size);
        window->show();
        // The native handle is null until the window is created, and nothing is painted before it
        // is exposed. The loop has no time limit.
        while (!window->windowHandle() || !window->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        RefreshMachineWindow();
        return window;
    }
    static QImage Painted(QWidget* window)
    {
        // Handles the waiting paint events first, otherwise the grab could return the state before
        // them. The conversion gives the format that FirstDifference reads.
        QCoreApplication::processEvents();
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

// Every way of changing the screen or the palette, each presented on its own: the painted
// window must be the whole screen converted and scaled after each.
TEST_F(PaintedWindowTest, EveryChangeIsPaintedAtEachScale)
{
    // Static, so the picture step can use it without a capture. The font record is a local
    // instead, which is why the font step captures by reference.
    static const uint8_t picture[] = {0xF0, 0x0F, 0xAA, 0x55, 0xFF, 0x00, 0x81, 0x18};
    const TFontRecord font{"Helv Normal 12", 1};
    struct Step {
        const char* Name;
        std::function<void()> Draw;
    };
    // The steps run in this order on one screen without a reset between them. The restore
    // therefore finds the block saved just before it, and a later step is checked over what
    // earlier ones painted.
    const std::vector<Step> steps = {
        {"cells dithered", [] { DrvSetColor(4), DrvDitherCells(3, 5, 20, 6, 0xAA55); }},
        {"a line", [] { DrvSetColor(1), DrvLine(0, 479, 639, 0); }},
        {"a rectangle", [] { DrvSetColor(2), DrvRectangle(100, 90, 420, 300); }},
        {"a pixel", [] { Screen().SetPixel(639, 479, 0); }},
        {"a filled box", [] { DrvFillRectColor(12, 630, 0, 10, 480); }},
        {"an ellipse", [] { DrvSetColor(5), DrvEllipse(320, 240, 200, 100, 2); }},
        {"a cell text", [] { DrvSetColor(0), DrvService15h(30, 1, 0, 0, "CELL TEXT"); }},
        {"a font text",
         [&] {
             DrvSetColor(3);
             DrvSelectFont(&font, 1);
             DrvText("Named font", 300, 400);
         }},
        {"a titled window", [] { DrvSetColor(9), DrvTitledWindow(0, 40, 2, 50, 30, "TITLE"); }},
        {"a picture",
         [] {
             DrvShowPicture({8, 8, 1, picture}, 631, 471, ScreenBox);
         }},
        {"an area saved and blanked", [] { DrvSaveBlock(38, 0, 40, 14); }},
        {"the area restored", [] { DrvRestoreBlock(38, 0, 40, 14); }},
        {"video memory written",
         [] {
             // The index port chooses the sequencer register that the data port then writes, so
             // the order matters. Mask 0x05 has bits 0 and 2 set, which lets the following writes
             // reach planes 0 and 2.
             VideoMemory().Out(SequencerIndexPort, SequencerMapMask);
             VideoMemory().Out(SequencerDataPort, 0x05);
             // At 80 bytes per row, 997 is 12 rows and 37 bytes, so the writes are spread over
             // rows and columns instead of forming one vertical line.
             for (uint32_t offset = 0; offset < VideoPlaneSize; offset += 997)
                 VideoMemory().Write(offset, 0xC3);
         }},
        {"a palette register", [] { Palette().SetRegister(15, 0x3C); }},
        {"the palette through the attribute controller",
         [] {
             // On a VGA the attribute port takes an index and a value by turns, and reading the
             // status port makes the next write an index. Without this read, the 4 could be taken
             // as a value.
             VideoMemory().In(InputStatusPort);
             VideoMemory().Out(AttributePort, 4);
             VideoMemory().Out(AttributePort, 0x2A);
             // This is again an index write; on a VGA its palette source bit turns the display
             // back on after the palette has been changed.
             VideoMemory().Out(AttributePort, AttributePaletteSource);
         }},
        {"the machine reset", [] { ResetMachine(); }},
    };
    for (int scale : {1, 2, 3}) {
        // Clears the line that the previous scale drew at its end.
        ResetMachine();
        // The additions are too small for the next scale and leave margins of 31 / 2 = 15 on the
        // left and 20 / 2 = 10 above. The odd 31 also tests the rounding: the right margin gets
        // 16.
        const QSize size(ScreenWidth * scale + 31, ScreenHeight * scale + 20);
        const QPoint at(15, 10);
        QWidget* window = Open(size);
        EXPECT_EQ(FirstDifference(Painted(window), ExpectedWindow(size, scale, at)), "")
            << "scale " << scale << ", the first frame";
        for (const Step& step : steps) {
            step.Draw();
            RefreshMachineWindow();
            // The whole window is compared, so a step that repaints too small an area is found by
            // the stale pixels around it.
            EXPECT_EQ(FirstDifference(Painted(window), ExpectedWindow(size, scale, at)), "")
                << "scale " << scale << ", " << step.Name;
        }
        // The window also presents the screen when the program waits for a key.
        DrvSetColor(6);
        // No RefreshMachineWindow follows on purpose: the line has to become visible through
        // WaitEvent alone.
        DrvLine(10, 10, 200, 11);
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        EXPECT_EQ(Input().WaitEvent(), KeyTab());
        EXPECT_EQ(FirstDifference(Painted(window), ExpectedWindow(size, scale, at)), "")
            << "scale " << scale << ", while waiting for a key";
        StopMachineWindow();
    }
}

// Around the integer-scaled screen the window is black, whatever the screen shows at its edges,
// and stays so as the window grows.
TEST_F(PaintedWindowTest, MarginsAreBlack)
{
    Screen().Clear(BackgroundIndex);
    QWidget* window = Open(QSize(1300, 1000));  // scale 2, the screen at (10, 20)
    // Gives all four edges of the screen a colour, so any of it that spills into the margins shows
    // up against black.
    DrvFillRectColor(1, 0, 0, 640, 1);
    DrvFillRectColor(2, 0, 0, 1, 480);
    DrvFillRectColor(3, 639, 0, 1, 480);
    DrvFillRectColor(4, 0, 479, 640, 1);
    RefreshMachineWindow();
    EXPECT_EQ(FirstDifference(Painted(window), ExpectedWindow({1300, 1000}, 2, {10, 20})), "");
    window->resize(1700, 1200);  // still scale 2, the screen at (210, 120)
    // Lets the window handle its new size before the refresh and the comparison.
    QCoreApplication::processEvents();
    RefreshMachineWindow();
    EXPECT_EQ(FirstDifference(Painted(window), ExpectedWindow({1700, 1200}, 2, {210, 120})), "");
    // Leaves 5 columns and 7 rows over; half of each, rounded down, gives the left and upper
    // margins.
    window->resize(1925, 1447);  // scale 3, the screen at (2, 3)
    QCoreApplication::processEvents();
    RefreshMachineWindow();
    EXPECT_EQ(FirstDifference(Painted(window), ExpectedWindow({1925, 1447}, 3, {2, 3})), "");
}

// Only changes repaint: keys and mouse moves that change nothing on the screen paint nothing,
// Tab and Shift-Tab included; a change repaints only its own part of the window.
TEST_F(PaintedWindowTest, OnlyChangesRepaint)
{
    // Exactly twice the screen and without margins, so screen position (x, y) is window position
    // (2x, 2y).
    QWidget* window = Open(QSize(1280, 960));
    // Notes the area of every paint event on its way to the window. Returning false passes the
    // event on, so the window still paints.
    struct TPaints : QObject {
        std::vector<QRect> Areas;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                Areas.push_back(static_cast<QPaintEvent*>(e)->region().boundingRect());
            return false;
        }
    } paints;
    // Installed after Open has presented the first frame, whose paints must not be counted.
    window->installEventFilter(&paints);
    const QPointF at(400, 300);
    for (QEvent* e : std::initializer_list<QEvent*>{
             new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier),
             new QKeyEvent(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier),
             new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"),
             new QMouseEvent(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier)}) {
        QCoreApplication::postEvent(window, e);
        // Takes each event before the next is posted. The mouse move has to arrive as an event
        // too, although no button is down, or this would go on waiting.
        Input().WaitEvent();
    }
    RefreshMachineWindow();
    EXPECT_TRUE(paints.Areas.empty()) << paints.Areas.size() << " paints";
    DrvFillRectColor(1, 100, 50, 8, 8);
    RefreshMachineWindow();
    // The 8 by 8 box at (100, 50) doubles to 16 by 16 at (200, 100). No events are processed
    // before this check, so the paint has to be done when RefreshMachineWindow returns.
    EXPECT_EQ(paints.Areas, std::vector<QRect>{QRect(200, 100, 16, 16)});
    // The filter object ends with this test body, while the window lives on until TearDown.
    window->removeEventFilter(&paints);
}

// A sample screen: text in each named font, a titled window, a dithered area and a cell text.
TEST_F(WindowTest, SampleScreenDump)
{
    DrvSetColor(12);
    DrvDitherCells(0, 0, 80, 12, 0xAA55);
    DrvSetColor(14);
    DrvDitherCells(1, 1, 77, 10, 0xAA55);
    // Row 104 lies 8 pixels below the 12 dithered cell rows, which end at 12 * 8 = 96.
    int y = 104;
    for (const TFontName& name : DriverFontNames) {
        const TFontRecord record{name.Name, 1};
        DrvSetColor(0);
        DrvSelectFont(&record, 1);
        DrvService50h();
        // The literal is split after \xE6 because F is a hexadecimal digit: written together, the
        // escape would swallow it.
        std::string text = std::string(name.Name) +
                           ": ASTABLE 555 R\xEA 1\xE6"
                           "F \xEC Vcc out";
        DrvText(text.c_str(), 8, y);
        DrvEndText(0);
        DrvSetColor(3);
        // A short tick at the left edge marks the top of the text, which makes its vertical
        // position visible.
        DrvLine(0, y, 4, y);
        y += FindFontFace(name.Name)->Height + 4;
    }
    DrvSetColor(9);
    DrvTitledWindow(0, 36, 44, 56, 78, " ENTRY ERROR ");
    DrvSetColor(0);
    // Starts two rows and two columns inside the corner of the titled window, so the frame stays
    // whole.
    DrvTextBlock(38, 46, 30, 10,
                 "The value entered for\r\n\rR  is not valid.\rK\xEA, \xE6"
                 "F and \xEC:");
    DrvSetColor(1);
    DrvTextBlock(44, 0, 40, 3, "  ENTER COMPONENT VALUES\r     R             K\xEA");
    // A shadowed header: the face drawn over its shadow, clipped at the bottom, paints only glyphs.
    const TFontRecord header{"Tms Rmn Bold 16", 3};
    DrvSetColor(7);
    DrvSelectFont(&header, 3);
    // The shadow lies 2 pixels to the right of the face and 1 below it. It must come first, as the
    // face is painted over it.
    DrvText("ASTABLE MULTIVIBRATOR", 12, 437);
    DrvSetColor(1);
    DrvSetClip(3, 0, 0, 611, 447);
    DrvService89h("ASTABLE MULTIVIBRATOR", 10, 436);
    DrvSetClip(3, 0, 0, 0xFFFF, 0xFFFF);
    DrvEndText(0);
    DrvEllipse(300, 420, 6, 6, 0);
    DrvEllipse(320, 420, 2, 1, 2);
    DrvButtonBar(50, 2, 11, "RECALCULATE", 0);
    // The test itself compares no pixels: it requires just that the drawing calls run and the
    // image is saved. SAMPLE_PNG has to be defined by the build.
    ASSERT_TRUE(SaveScreenPng(SAMPLE_PNG));
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the QApplication is made, so this has to come before it. A
    // platform chosen by the caller is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Takes Qt's own options out of argc and argv before the test framework reads the rest. It
    // must outlive all tests, as widgets need it.
    QApplication app(argc, argv);
    // Needs the application object to exist, and serves all tests: the fixtures do not load fonts.
    LoadDriverFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
