/*
 * Checks the pages of the main form: which page a menu word opens, what is drawn on it, and what a
 * click on the page then sets up. The fixture records the drawing calls of Image2's canvas as
 * lines of text, and the tests compare these with expected positions, fonts and pens, next to
 * single pixels and globals such as CurrentPage and DesignMode. ClickWord empties the log before
 * it calls the menu handler, so a test that reads the log afterwards sees the calls made since
 * that click.
 */
#include <sstream>
#include <string>
#include <vector>

#include "design/Design.h"
#include "tests/frontend/MainFixture.h"
#include "tests/support/QtTestSupport.h"

namespace {

struct PagesFixture : MainFixture {
    std::vector<std::string> Log;

    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
        Form->Image2->Canvas()->SetRecorder(&Log);
    }
    void TearDown() override
    {
        // The canvas was given the address of Log, so it is detached while the form still exists
        // and before the base class tears down.
        if (Form)
            Form->Image2->Canvas()->SetRecorder(nullptr);
        MainFixture::TearDown();
    }
    void ClickWord(int k)
    {
        // The click goes straight to the handler, without a Qt event, at the middle of the word's
        // rectangle.
        Log.clear();
        Form->Image1MouseDown(Form, mbLeft, 0, (MenuRects[k].Left + MenuRects[k].Right) / 2, 20);
    }
    // Recorded calls that start with Prefix, without their attribute part.
    std::vector<std::string> Calls(const std::string& prefix) const
    {
        // Both cut positions are counted from the start of the line. When an attribute is absent,
        // find gives npos and substr keeps the whole line.
        std::vector<std::string> calls;
        for (const auto& l : Log)
            if (l.rfind(prefix, 0) == 0)
                calls.push_back(l.substr(0, l.find(" pen=")).substr(0, l.find(" font=")));
        return calls;
    }
    std::string CallWith(const std::string& text) const
    {
        // The quotes are part of the search, so "Astable" does not match a longer text that
        // contains it. The first match wins, and an empty result means that the text was not
        // drawn.
        for (const auto& l : Log)
            if (l.find("\"" + text + "\"") != std::string::npos)
                return l;
        return "";
    }
    TColor Pixel(int x, int y) { return Form->Image2->Canvas()->Pixel(x, y); }
    // The rightmost pixel that a recorded TextOut inks (-1: none), found by drawing its
    // text again at its x, in its font, on a strip wide enough for all of it.
    static int InkRight(const std::string& call)
    {
        // A recorded line has the form TextOut x y "text" font=name/height/styles; x is the first
        // number after the name of the call.
        std::istringstream in(call.substr(std::string("TextOut ").size()));
        int x = 0;
        in >> x;
        const size_t open = call.find('"');
        // The search runs from the end, so a quote inside the text does not cut it short.
        const size_t close = call.rfind("\" font=");
        const std::string text = call.substr(open + 1, close - open - 1);
        std::istringstream font(call.substr(close + 7, call.find(' ', close) - close - 7));
        // The strip starts at one pixel because its size depends on the text's width, which can be
        // measured only once the font is set.
        TBitmap strip(1, 1);
        TFont* f = strip.Canvas()->Font;
        std::getline(font, f->Name, '/');
        std::string part;
        std::getline(font, part, '/');
        f->SetHeight(std::stoi(part));
        // After name and height come the styles, in any number; a part that is neither bold nor
        // underline adds nothing.
        while (std::getline(font, part, '/'))
            f->Style |= part == "bold" ? fsBold : part == "underline" ? fsUnderline : 0u;
        f->Color = clBlack;
        strip.SetSize(x + strip.Canvas()->TextWidth(text) + 100,
                      2 * strip.Canvas()->TextHeight(text));
        // The text sits half a line down in a strip two lines high, which leaves room for ink
        // above and below it.
        strip.Canvas()->TextOut(x, strip.Canvas()->TextHeight(text) / 2, text);
        // Columns are scanned from the right, so the first pixel that is not white gives the
        // answer.
        for (int right = strip.Width() - 1; right >= 0; --right)
            for (int y = 0; y < strip.Height(); ++y)
                if (strip.Canvas()->Pixel(right, y) != clWhite)
                    return right;
        return -1;
    }
    // Left of a text centred in a half of the page, in the page font of the given height.
    static int Centred(int halfLeft, const std::string& text, int height, TFontStyles style)
    {
        // A half is 325 pixels wide. A text of 125 pixels in the right half starts at 325 + (325 -
        // 125) / 2 = 425. The bitmap serves for measuring alone.
        TBitmap b(1, 1);
        b.Canvas()->Font->Name = "Technical";
        b.Canvas()->Font->SetHeight(height);
        b.Canvas()->Font->Style = style;
        return halfLeft + (325 - b.Canvas()->TextWidth(text)) / 2;
    }
};

}  // namespace

TEST_F(PagesFixture, MenuWordsRouteToTheirPages)
{
    // Word 3 is left out because it closes the form; the test clicks it last.
    const std::pair<int, int> routes[] = {{0, 1}, {1, 2}, {2, 3}, {4, 4}};
    for (const auto& [word, page] : routes) {
        // Flags and caption are set to a shown design first, so that the click has something to
        // reset.
        DesignShown = SolutionShown = true;
        Form->SetCaption("Monostable  (one-shot)");
        ClickWord(word);
        EXPECT_EQ(CurrentPage, page) << word;
        EXPECT_EQ(Form->Caption(), "Version 1.2");
        EXPECT_FALSE(DesignShown || SolutionShown);
    }
    // both edges of a rectangle belong to it; the gap between two does not
    for (int x : {MenuRects[1].Left, MenuRects[1].Right}) {
        // The page is zeroed before each click, so a 2 can come from this click alone. The right
        // button and y = 0 count as well.
        CurrentPage = 0;
        Form->Image1MouseDown(Form, mbRight, 0, x, 0);
        EXPECT_EQ(CurrentPage, 2) << x;
    }
    Log.clear();
    DesignShown = true;
    Form->SetCaption("Astable, Duty Cycle > 50%");
    // A click in the gap draws nothing and keeps the page, yet it still ends the shown design and
    // restores the caption.
    Form->Image1MouseDown(Form, mbLeft, 0, MenuRects[0].Right + 1, 20);
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(CurrentPage, 2);
    EXPECT_FALSE(DesignShown);
    EXPECT_EQ(Form->Caption(), "Version 1.2");
    EXPECT_FALSE(Form->Closed());
    ClickWord(3);
    EXPECT_TRUE(Form->Closed());
}

TEST_F(PagesFixture, DesignPageQuadrants)
{
    ClickWord(0);
    // Two neighbouring pixels along each dividing line, one blue and one white: a solid line would
    // fail here.
    EXPECT_EQ(Pixel(325, 1), clBlue);
    EXPECT_EQ(Pixel(325, 2), clWhite);
    EXPECT_EQ(Pixel(1, 154), clBlue);
    EXPECT_EQ(Pixel(2, 154), clWhite);
    EXPECT_EQ(CallWith("Astable").substr(0, CallWith("Astable").find('"')),
              "TextOut " + std::to_string(Centred(0, "Astable", 25, fsBold)) + " 38 ");
    EXPECT_NE(CallWith("Monostable").find(" 192 "), std::string::npos);
    EXPECT_NE(CallWith("Monostable").find("/bold"), std::string::npos);
    EXPECT_EQ(CallWith("(One-shot)").find("/bold"), std::string::npos);
    // quadrant 1's icon: from x = 113, stretches 21, 10, 21, 10, 21, 10, green and 2 wide
    const auto moves = Calls("MoveTo");
    // One MoveTo starts each stretch, in quadrant order: six, four, six and two. Quadrant 2
    // therefore begins at index 6 and quadrant 4 at index 16.
    ASSERT_EQ(moves.size(), 6u + 4 + 6 + 2);
    const auto lines = Calls("LineTo");
    const std::string first = moves[0];
    EXPECT_EQ(first.substr(0, 11), "MoveTo 113 ");
    std::vector<int> xs;
    // Dropping the seven characters of "LineTo " leaves x in front. Two lines belong to each
    // stretch, one upright at the old x and one across: 113, then 113 + 21 = 134.
    for (size_t i = 0; i < 12; ++i)
        xs.push_back(std::stoi(lines[i].substr(7)));
    EXPECT_EQ(xs, (std::vector<int>{113, 134, 134, 144, 144, 165, 165, 175, 175, 196, 196, 206}));
    EXPECT_NE(Log[Log.size() - 1].find("pen=#008000/2"), std::string::npos);
    EXPECT_EQ(moves[6].substr(0, 11), "MoveTo 444 ");   // quadrant 2, pattern 4444
    EXPECT_EQ(moves[16].substr(0, 11), "MoveTo 444 ");  // quadrant 4, pattern 88
    // The end of quadrant 4's first stretch, 43 pixels on from 444.
    EXPECT_EQ(lines[lines.size() - 3].substr(0, 11), "LineTo 487 ");
}

TEST_F(PagesFixture, IndexAndHelpPages)
{
    ClickWord(1);
    EXPECT_EQ(Pixel(325, 3), clBlue);
    // Six lines divide the page into seven rows of 44 pixels; the seventh multiple, 308, is
    // already below the last pixel row.
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(Pixel(5, 44 * r), clBlue) << r;
    EXPECT_EQ(Pixel(5, 44 * 7), clBlack);  // off the image

    ClickWord(2);
    const std::string left = CallWith("Selecting components");
    const std::string right = CallWith("Typical Timer specifications");
    EXPECT_EQ(
        left.substr(0, left.find('"')),
        "TextOut " + std::to_string(Centred(0, "Selecting components", 25, fsBold)) + " 102 ");
    EXPECT_EQ(right.substr(0, right.find('"')),
              "TextOut " +
                  std::to_string(Centred(325, "Typical Timer specifications", 25, fsBold)) +
                  " 102 ");
    EXPECT_NE(left.find("/bold"), std::string::npos);
    // The bold of the headings must not stay in the canvas font for whatever is drawn next.
    EXPECT_EQ(Form->Image2->Canvas()->Font->Style, 0u);

    ClickWord(4);
    const auto texts = Calls("TextOut");
    ASSERT_EQ(texts.size(), 11u);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].substr(0, texts[i].find('"')),
                  "TextOut 32 " + std::to_string(23 * i) + " ")
            << i;
    EXPECT_NE(CallWith("Design Mode").find("/underline"), std::string::npos);
    EXPECT_EQ(CallWith("[2] Click on calculate.").find("/underline"), std::string::npos);
    EXPECT_NE(CallWith("     cursor over component (R1, R2, or C1). The cursor design   "), "");
}

TEST_F(PagesFixture, QuadrantsSetUpTheirModes)
{
    // The first, second and last points lie on the borders: x = 325 and y = 154 still belong to
    // the left and upper quadrants, 326 and 155 to the next ones. C1 equals 100 / 10^Decade, for
    // example 100 / 10^8 = 1e-6.
    struct {
        int X, Y, Mode;
        const char *Caption, *Label1, *Label4, *Duty;
        bool DutyEnabled, LabelsEnabled;
        double C1;
        int Decade;
    } const cases[] = {
        {325, 154, 1, "Astable, Duty Cycle > 50%", "Frequency", "Hz", "", true, true, 1e-6, 8},
        {326, 10, 2, "Astable, Duty Cycle = 50%", "Frequency", "Hz", "50", false, true, 1e-8, 10},
        {500, 300, 4, "Monostable  (one-shot)", "Pulse length", "sec", "", false, false, 1e-3, 5},
        {10, 155, 3, "Astable, Duty Cycle < 50%", "Frequency", "Hz", "", true, true, 1e-6, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Caption);
        ClickWord(0);
        EXPECT_FALSE(Form->GB1->Visible());
        // Entries, a pixel of Image5 and C2 are spoilt on purpose, so the checks below fail if the
        // set-up leaves one of them alone.
        Form->NumEdit1->SetText("12");
        Form->NumEdit2->SetText("34");
        Form->Image5->Canvas()->SetPixel(5, 5, clBlack);
        C2 = 0;
        Form->Image2MouseDown(Form, mbLeft, 0, c.X, c.Y);
        EXPECT_EQ(DesignMode, c.Mode);
        EXPECT_TRUE(DesignShown);
        EXPECT_FALSE(SolutionShown);
        EXPECT_EQ(CurrentPage, 1);
        EXPECT_EQ(Form->Caption(), c.Caption);
        EXPECT_TRUE(Form->GB1->Visible() && Form->GB2->Visible() && Form->GB3->Visible());
        EXPECT_EQ(Form->Label1->Caption(), c.Label1);
        EXPECT_EQ(Form->Label4->Caption(), c.Label4);
        EXPECT_EQ(Form->NumEdit1->Text(), "");
        EXPECT_EQ(Form->NumEdit2->Text(), c.Duty);
        EXPECT_EQ(Form->NumEdit2->Enabled(), c.DutyEnabled);
        EXPECT_EQ(Form->Label2->Enabled(), c.LabelsEnabled);
        EXPECT_EQ(Form->Label3->Enabled(), c.LabelsEnabled);
        EXPECT_TRUE(AllWhite(Form->Image5->Picture()));
        EXPECT_EQ(C1, c.C1);
        EXPECT_EQ(CapIndex, 0);
        EXPECT_EQ(CapDecade, c.Decade);
        EXPECT_EQ(C2, 1e-8);
        ASSERT_EQ(Form->SHBuffer->Strings().Count(), 10);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(Form->SHBuffer->Strings()[i],
                      Form->SHCircuits->Strings()[11 * (c.Mode - 1) + 1 + i]);
        EXPECT_EQ(SchematicRect, Rect(0, 0, 650, 308));
        // the bare schematic: drawn, with part names and no values
        EXPECT_FALSE(AllWhite(Form->Image2->Picture()));
        EXPECT_NE(CallWith("R1"), "");
        for (const auto& l : Log)
            EXPECT_EQ(l.find("N/A"), std::string::npos) << l;
        // a second click goes to the parts, not to another quadrant
        Form->Image2MouseDown(Form, mbLeft, 0, 600 - c.X, 300 - c.Y);
        // In the third case the second click falls on (100, 0), which on the design page would
        // have chosen mode 1.
        EXPECT_EQ(DesignMode, c.Mode);
    }
}

TEST_F(PagesFixture, EveryLineEndsInsideThePage)
{
    // Each page as the user reaches it: a menu word, then maybe a click on the page.
    struct TPage {
        std::string Name;
        int Word;
        // A negative X means that the menu word alone reaches the page.
        int X = -1, Y = -1;
    };
    std::vector<TPage> pages = {{"design", 0},          {"applications", 1},    {"data", 2},
                                {"notes", 2, 100, 100}, {"specs", 2, 500, 100}, {"help", 4}};
    // Applications 1 to 7 are in the left column and 8 to 14 in the right, clicked at mid-row:
    // number 9 gives (500, 66).
    for (int n = 1; n <= 14; ++n)
        pages.push_back(
            {"application" + std::to_string(n), 1, n <= 7 ? 100 : 500, 44 * ((n - 1) % 7) + 22});
    const int w = Form->Image2->Width();
    // With a width of 650 the margin is 16, so ink has to end left of x = 634.
    const int margin = w / 40;
    for (const TPage& page : pages) {
        SCOPED_TRACE(page.Name);
        ClickWord(page.Word);
        if (page.X >= 0) {
            // Drops the lines of the menu's page, which would otherwise be checked under the name
            // of the page that follows.
            Log.clear();
            Form->Image2MouseDown(Form, mbLeft, 0, page.X, page.Y);
        }
        Form->Image2->Picture()->SaveToPng(TestSupport::OutputDir() + "/page-" + page.Name +
                                           ".png");
        int lines = 0;
        for (const auto& l : Log) {
            if (l.rfind("TextOut ", 0) != 0)
                continue;
            ++lines;
            EXPECT_LT(InkRight(l), w - margin) << l;
        }
        // A page that drew no text would pass the loop unchecked.
        EXPECT_GT(lines, 0);
    }
}
