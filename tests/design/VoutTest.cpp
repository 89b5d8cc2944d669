/*
 * Checks the drawn waveform pixel by pixel and the texts below it through the canvas log. The
 * fixture hands DrawVout a bitmap of the panel's size and one string for the entry fields; the
 * tests set Frequency and DutyCycle, draw, and look for black columns (edges) and rows (levels).
 * The log grows across drawings, while the bitmap shows the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/Design.h"
#include "design/Global.h"
#include "platform/vcl/Graphics.h"

namespace {

// The output panel at its size in the window, 203 x 58.
struct VoutFixture : ::testing::Test {
    TBitmap Image{203, 58};
    std::vector<std::string> Log;
    std::string Entry;

    void SetUp() override
    {
        ResetDesignState();
        ScaleFactor = 1.2;
        FontName = "Technical";
        DesignHooks.VoutImage = &Image;
        DesignHooks.EntryText = [this](int) { return Entry; };
        Image.Canvas()->SetRecorder(&Log);
    }
    void TearDown() override { DesignHooks = TDesignHooks{}; }

    bool Black(int x, int y) { return Image.Canvas()->Pixel(x, y) == clBlack; }
    // Every pixel of the column from y1 to y2 (or of the row from x1 to x2) is black.
    bool Column(int x, int y1, int y2)
    {
        for (int y = y1; y <= y2; ++y)
            if (!Black(x, y))
                return false;
        return true;
    }
    bool Row(int y, int x1, int x2)
    {
        for (int x = x1; x <= x2; ++x)
            if (!Black(x, y))
                return false;
        return true;
    }
    // Cutting at the font part leaves position and text, so a comparison does not depend on font
    // or brush details.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& l : Log)
            if (l.rfind("TextOut", 0) == 0)
                texts.push_back(l.substr(0, l.find(" font=")));
        return texts;
    }
};

}  // namespace

TEST_F(VoutFixture, AstableWaveAndTimes)
{
    Frequency = 1000;
    DutyCycle = 0.6;
    // With p = 91 and duty 0.6 the high part is 54.6, cut to 54. The edges follow as 10, 10 + 54 =
    // 64, 10 + 91 = 101 and 101 + 54 = 155.
    DrawVout(false);
    // m = 10, s = 183, middle 29, p = 91, h = 54
    EXPECT_TRUE(Column(10, 0, 29));
    EXPECT_TRUE(Row(0, 10, 64));
    EXPECT_TRUE(Column(64, 0, 29));
    EXPECT_TRUE(Row(29, 64, 101));
    EXPECT_TRUE(Column(101, 0, 29));
    EXPECT_TRUE(Row(0, 101, 155));
    EXPECT_TRUE(Column(155, 0, 29));
    EXPECT_TRUE(Row(29, 155, 192));
    EXPECT_FALSE(Black(193, 29));  // the line's last point
    EXPECT_FALSE(Black(65, 1));
    EXPECT_FALSE(Black(11, 29));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"TextOut 0 36 \"tH = 600.0us\"",
                                                 "TextOut 101 36 \"tL = 400.0us\""}));
    EXPECT_EQ(TimeHigh, 0.6 / 1000);
    EXPECT_NE(Log.back().find("font=Technical/"), std::string::npos);
    EXPECT_NE(Log.back().find("brush=#ffffff"), std::string::npos);
}

TEST_F(VoutFixture, ExtremeDutyCyclesKeepTheirEdges)
{
    Frequency = 1000;
    // 91 * 0.005 is cut to 0, so rise and fall share column 10, and the edge must still be drawn.
    DutyCycle = 0.005;  // h = 0
    DrawVout(false);
    EXPECT_TRUE(Column(10, 0, 29));
    EXPECT_TRUE(Column(101, 0, 29));
    EXPECT_TRUE(Row(29, 10, 192));
    DutyCycle = 0.999;  // h = 90: the low part is one pixel
    DrawVout(false);
    EXPECT_TRUE(Row(0, 10, 100));
    EXPECT_TRUE(Column(100, 0, 29));
    EXPECT_TRUE(Column(101, 0, 29));
    EXPECT_FALSE(Black(60, 29));  // the earlier wave is gone
}

// The pulse falls at 147 = 10 + 137, three quarters of the 183 pixels, cut. TimeHigh is set to 7
// to show that this drawing neither prints nor changes it.
TEST_F(VoutFixture, MonostablePulseAndEntryText)
{
    Entry = " 1.100";
    Frequency = 1000;
    TimeHigh = 7;
    DrawVout(true);
    EXPECT_TRUE(Column(10, 0, 29));
    EXPECT_TRUE(Row(0, 10, 147));
    EXPECT_TRUE(Column(147, 0, 29));
    EXPECT_TRUE(Row(29, 147, 192));
    EXPECT_FALSE(Black(148, 0));
    EXPECT_EQ(Texts(), std::vector<std::string>{"TextOut 0 36 \"tH =  1.100 sec\""});
    EXPECT_EQ(TimeHigh, 7);
}
