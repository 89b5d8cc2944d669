// The presenter: the driver's fonts, the PNG dump and the window's input, on a headless Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

#include "platform/layout/Driver.h"
#include "platform/layout/Input.h"
#include "platform/layout/Window.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMachine(); }
};

TEST_F(WindowTest, NamedFontsAreOneBitAndDeterministic)
{
    for (const TFontName& name : DriverFontNames) {
        const TFontFace* face = FindFontFace(name.Name);
        ASSERT_NE(face, nullptr) << name.Name;
        EXPECT_GE(face->Height, name.Size * 2 / 3) << name.Name;
        for (int c : {0x41, 0x67, 0x35, 0xEA, 0xE6, 0xEC})
            EXPECT_GT(face->Glyphs[c].Width, 0) << name.Name << " " << int(c);
    }
    // Rendering again gives the same bits.
    std::vector<uint8_t> first = FindFontFace("Helv Normal 8")->Glyphs['R'].Bits;
    ClearFontFaces();
    LoadDriverFonts();
    EXPECT_EQ(FindFontFace("Helv Normal 8")->Glyphs['R'].Bits, first);
}

TEST_F(WindowTest, FontTextPaintsOnlyGlyphPixels)
{
    for (const TFontName& name : DriverFontNames) {
        ResetMachine();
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
    DrvFillRectColor(1, 0, 0, 10, 10);
    DrvFillRectColor(14, 10, 0, 10, 10);
    std::string path = testing::TempDir() + "machine_dump.png";
    ASSERT_TRUE(SaveScreenPng(path));
    QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(image.pixel(0, 0), 0xFF0000AAu);   // blue
    EXPECT_EQ(image.pixel(15, 5), 0xFFFFFF55u);  // yellow
    EXPECT_EQ(image.pixel(639, 479), 0xFFFFFFFFu);
}

TEST_F(WindowTest, WindowFeedsKeysAndMouseInScreenPixels)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    ASSERT_TRUE(CanOpenDisplay(argc, argv));
    StartMachineWindow();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Ambrith")
            window = w;
    ASSERT_NE(window, nullptr);
    window->resize(1300, 1000);  // scale 2, centred: the screen starts at (10, 20)
    QCoreApplication::postEvent(window,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::ShiftModifier));
    QCoreApplication::postEvent(
        window, new QKeyEvent(QEvent::KeyPress, Qt::Key_mu, Qt::NoModifier, QString(QChar(0xB5))));
    QCoreApplication::postEvent(window,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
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
    EXPECT_THROW(Input().WaitEvent(), TMachineClosed);
    StopMachineWindow();
}

// A sample screen: text in each named font, a titled window, a dithered area and a cell text.
TEST_F(WindowTest, SampleScreenDump)
{
    DrvSetColor(12);
    DrvDitherCells(0, 0, 80, 12, 0xAA55);
    DrvSetColor(14);
    DrvDitherCells(1, 1, 77, 10, 0xAA55);
    int y = 104;
    for (const TFontName& name : DriverFontNames) {
        const TFontRecord record{name.Name, 1};
        DrvSetColor(0);
        DrvSelectFont(&record, 1);
        DrvService50h();
        std::string text = std::string(name.Name) +
                           ": ASTABLE 555 R\xEA 1\xE6"
                           "F \xEC Vcc out";
        DrvText(text.c_str(), 8, y);
        DrvEndText(0);
        DrvSetColor(3);
        DrvLine(0, y, 4, y);
        y += FindFontFace(name.Name)->Height + 4;
    }
    DrvSetColor(9);
    DrvTitledWindow(0, 36, 44, 56, 78, " ENTRY ERROR ");
    DrvSetColor(0);
    DrvTextBlock(38, 46, 30, 10,
                 "The value entered for\r\n\rR  is not valid.\rK\xEA, \xE6"
                 "F and \xEC:");
    DrvSetColor(1);
    DrvTextBlock(44, 0, 40, 3, "  ENTER COMPONENT VALUES\r     R             K\xEA");
    // A shadowed header: the face drawn over its shadow, clipped at the bottom, paints only glyphs.
    const TFontRecord header{"Tms Rmn Bold 16", 3};
    DrvSetColor(7);
    DrvSelectFont(&header, 3);
    DrvText("ASTABLE MULTIVIBRATOR", 12, 437);
    DrvSetColor(1);
    DrvSetClip(3, 0, 0, 611, 447);
    DrvService89h("ASTABLE MULTIVIBRATOR", 10, 436);
    DrvSetClip(3, 0, 0, 0xFFFF, 0xFFFF);
    DrvEndText(0);
    DrvEllipse(300, 420, 6, 6, 0);
    DrvEllipse(320, 420, 2, 1, 2);
    DrvButtonBar(50, 2, 11, "RECALCULATE", 0);
    ASSERT_TRUE(SaveScreenPng(SAMPLE_PNG));
}

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    LoadDriverFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
