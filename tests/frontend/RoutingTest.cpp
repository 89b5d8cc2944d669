/*
 * Checks how the main form routes entries, arrows, hovering and clicks: through the entry check to
 * the solver, and on to the page, the output panel or the part dialog. Much of the state is
 * global, such as CapIndex, CapDecade, C1, R1, R2 and TimerKind, so tests force values between
 * steps and read them back after an action. A mode is chosen before numbers are entered, and an
 * entry counts once it is calculated. Record is called just before the action whose drawing
 * matters, since it empties both logs.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/Global.h"
#include "design/Misc.h"
#include "tests/frontend/DesignFixture.h"

namespace {

struct RoutingFixture : DesignFixture {
    std::vector<std::string> PageLog;
    std::vector<std::string> VoutLog;

    void SetUp() override
    {
        DesignFixture::SetUp();
        // TimerKind is global and outlives the fixture, so it is reset before and after each test;
        // otherwise a package picked by one test would show up in the next.
        TimerKind = 0;
    }
    void TearDown() override
    {
        // The canvases hold the addresses of the two logs, which die with the fixture.
        if (Form) {
            Form->Image2->Canvas()->SetRecorder(nullptr);
            Form->Image5->Canvas()->SetRecorder(nullptr);
        }
        TimerKind = 0;
        DesignFixture::TearDown();
    }
    void Record()
    {
        // Calling this again starts new logs, so what an earlier step drew is not mistaken for the
        // result of the next.
        PageLog.clear();
        VoutLog.clear();
        Form->Image2->Canvas()->SetRecorder(&PageLog);
        Form->Image5->Canvas()->SetRecorder(&VoutLog);
    }
    bool PageShows(const std::string& text) const
    {
        for (const auto& l : PageLog)
            if (l.find("\"" + text + "\"") != std::string::npos)
                return true;
        return false;
    }
    // Replaces the field's text by Text through the Paste of its context menu.
    static void Paste(TEdit* edit, const std::string& text)
    {
        // Emptied first, because a paste inserts at the cursor. This way in brings characters that
        // the field refuses as keys, such as "-" and "e".
        edit->SetText("");
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        // The cast relies on the entry's widget being a QLineEdit. The caller owns the menu that
        // Qt builds, hence the unique_ptr.
        auto* line = static_cast<QLineEdit*>(edit->Widget());
        const std::unique_ptr<QMenu> menu(line->createStandardContextMenu());
        // The beginning of the text is compared because Qt may append the shortcut to it.
        for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste"))
                action->trigger();
        EXPECT_EQ(edit->Text(), text);
    }
    static bool Inside(const TRect& r, int x, int y)
    {
        // All four edges belong to the rectangle.
        return r.Left <= x && x <= r.Right && r.Top <= y && y <= r.Bottom;
    }
};

}  // namespace

TEST_F(RoutingFixture, EntryCheckAnswersEveryFailureWithItsBox)
{
    // The rows sit on the limits and just past them. Frequencies of 0.01 and 2000000 are accepted,
    // 0.009 and 2000000.1 are not. Mode 1 takes a duty cycle above 50 and below 100; mode 3 takes
    // 70 but neither 0 nor 100. Frequency is tested before duty cycle, so two empty fields give
    // one box.
    const struct {
        int Mode;
        const char *First, *Second;
        const char* Error;  // nullptr: accepted and solved
    } cases[] = {
        {4, "", "", "Pulse length not entered."},
        {1, "", "", "Frequency not entered."},  // only the first failure
        {2, "", "50", "Frequency not entered."},
        {3, "1000", "", "Duty cycle not entered."},
        {2, "1000", "", "Duty cycle not entered."},
        {4, "0", "", "Invalid pulse length."},
        {4, "0.000", "", "Invalid pulse length."},
        {4, "1.2.3", "", "Invalid pulse length."},
        {4, "-1", "", "Invalid pulse length."},  // pasted: never handed to the solver
        {4, "1", "", nullptr},
        {1, "0.009", "60", "Frequency not realistic."},
        {1, "2000000.1", "60", "Frequency not realistic."},
        {3, "x", "25", "Frequency not realistic."},
        {3, "0.01", "25", nullptr},
        {3, "2000000", "25", nullptr},
        {1, "1000", "50", "Duty cycle not realistic for this mode."},
        {1, "1000", "100", "Duty cycle invalid."},
        {1, "1000", "50.01", nullptr},
        {3, "1000", "0", "Duty cycle invalid."},
        {3, "1000", "100", "Duty cycle invalid."},
        {3, "1000", "70", nullptr},
        {2, "1000", "50", nullptr},
        {2, "1000", "80", nullptr},  // no duty test in mode 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Mode) + " " + c.First + " " + c.Second);
        // The mode comes first, because its set-up rewrites both entry fields.
        ChooseMode(c.Mode);
        Enter(c.First, c.Second);
        Errors.clear();
        // Marker values: a sum of 2 afterwards shows that a refused entry left both resistors
        // alone.
        R1 = R2 = 1;
        const double c1 = C1;
        // Recording starts after the mode's set-up, whose drawing would otherwise fill the logs.
        Record();
        Calculate();
        if (c.Error) {
            EXPECT_EQ(Errors, std::vector<std::string>{std::string("Error: ") + c.Error});
            EXPECT_FALSE(SolutionShown);
            // nothing else: no part, no drawing
            EXPECT_EQ(C1, c1);
            EXPECT_EQ(R1 + R2, 2);
            EXPECT_TRUE(PageLog.empty() && VoutLog.empty());
        } else {
            EXPECT_TRUE(Errors.empty());
            EXPECT_TRUE(SolutionShown);
        }
    }
}

TEST_F(RoutingFixture, EntriesAreStoredBeforeTheyAreTested)
{
    ChooseMode(1);
    Enter("0.009", "60");
    Calculate();
    EXPECT_EQ(Frequency, 0.009);
    // The entry is a percentage, the stored value a fraction: "60" becomes 0.6.
    EXPECT_EQ(DutyCycle, 0.6);
    Enter("1000", "50");
    Calculate();
    EXPECT_EQ(Frequency, 1000);
    EXPECT_EQ(DutyCycle, 0.5);
    ChooseMode(4);
    R1 = 123;
    Enter("-1", "");
    Calculate();
    EXPECT_EQ(PulseLength, -1);
    EXPECT_EQ(R1, 123);
    // One box for each of the three calculations, all of them refused.
    EXPECT_EQ(Errors.size(), 3u);
}

TEST_F(RoutingFixture, CapacitorArrowsStepThroughTheE12ValuesAndWrap)
{
    Solve(1, "1000", "60");
    // C1 is the E12 value, 100 to 820, divided by 10^CapDecade. Index 0 with decade 9 gives 100 /
    // 10^9 = 100 nF; one step down gives index 11 and decade 10, 820 / 10^10 = 82 nF.
    ASSERT_EQ(CapIndex, 0);
    ASSERT_EQ(CapDecade, 9);
    const struct {
        bool Up;
        int Index, Decade;
        double C1;
    } steps[] = {
        {false, 11, 10, 8.2e-8},  // 100 nF down to 82 nF
        {true, 0, 9, 1e-7},       // and back up
        {true, 1, 9, 1.2e-7},    {true, 2, 9, 1.5e-7},
        {true, 3, 10, 1.8e-8},  // 180 nF gives 4809 ohms: the solver divides again
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Index);
        s.Up ? Up() : Down();
        EXPECT_EQ(CapIndex, s.Index);
        EXPECT_EQ(CapDecade, s.Decade);
        EXPECT_DOUBLE_EQ(C1, s.C1);
        EXPECT_EQ(CalcC1, C1);
        // When R1 + R2 falls below 5000 ohms the solver takes a tenth of the capacitor, which
        // makes the resistors ten times larger. At 180 nF the sum is 4809, so it ends with 18 nF
        // and about 48 K.
        EXPECT_GE(R1 + R2, 5000);
    }
    // 820 nF up to 1 uF
    CapIndex = 11;
    CapDecade = 9;
    // At 1 Hz and 1 uF the sum is about 866 K, far above the limit.
    Enter("1", "60");  // large resistors: no division follows
    Up();
    EXPECT_EQ(CapIndex, 0);
    EXPECT_EQ(CapDecade, 8);
    EXPECT_DOUBLE_EQ(C1, 1e-6);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(RoutingFixture, ArrowStripIsSplitAtTheTwoLimits)
{
    Solve(3, "1000", "25");
    const int w = Form->Image4->Width();
    // The two loops find the last column at or below 0.44 of the width and the first at or above
    // 0.54. For a width of 100 these would be 44 and 54.
    int lastUp = 0;
    while (static_cast<long double>(lastUp + 1) / w <= 0.44L)
        ++lastUp;
    int firstDown = w;
    while (static_cast<long double>(firstDown - 1) / w >= 0.54L)
        --firstDown;
    ASSERT_LT(lastUp + 1, firstDown);
    const struct {
        // The index carries over from click to click: up to 1, unchanged by the two clicks in the
        // gap, then back down to 0.
        int X, Index;
    } clicks[] = {{lastUp, 1}, {lastUp + 1, 1}, {firstDown - 1, 1}, {firstDown, 0}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.X);
        R1 = 1234;  // an adjusted part: the click takes it as the new base
        ArrowAt(c.X);
        EXPECT_EQ(CapIndex, c.Index);
        EXPECT_EQ(CalcR1, R1);
    }
}

TEST_F(RoutingFixture, TimerArrowsCycleThePackageWithoutTheOutputPanel)
{
    Solve(1, "1000", "60");
    Form->LMDRadioButton1->SetChecked(true);
    // The arrows step the timer package while RB1 is off; with RB1 on they step the capacitor.
    ASSERT_FALSE(Form->RB1->Checked());
    Record();
    // The cycle from 0 runs 2, 3, 0 and leaves out 1; the down arrow goes through it backwards.
    for (int kind : {2, 3, 0}) {
        Up();
        EXPECT_EQ(TimerKind, kind);
    }
    for (int kind : {3, 2, 0}) {
        Down();
        EXPECT_EQ(TimerKind, kind);
    }
    // The page is drawn again with the same values, but nothing is drawn on the panel and the
    // capacitor keeps its place.
    EXPECT_TRUE(VoutLog.empty());
    EXPECT_TRUE(PageShows("2.885K"));
    EXPECT_EQ(CapIndex, 0);
}

TEST_F(RoutingFixture, ArrowsBeforeTheFirstSolve)
{
    ChooseMode(1);
    Enter("1000", "60");
    Form->LMDRadioButton1->SetChecked(true);
    Record();
    Up();
    // the set-up's capacitor, and resistors no design has set yet
    EXPECT_TRUE(PageShows("1uF"));
    EXPECT_TRUE(PageShows("  N/A"));
    // A change of package draws the page without counting as a solution.
    EXPECT_FALSE(SolutionShown);
    EXPECT_EQ(TimerKind, 2);

    Form->RB1->SetChecked(true);
    Up();
    EXPECT_TRUE(SolutionShown);
    // At 1.2 uF the resistors add up to about 721 ohms, below 5000, so the solver goes to 120 nF:
    // index 1, decade 9.
    EXPECT_EQ(CapIndex, 1);  // 1.2 uF, then one division by the solver
    EXPECT_EQ(CapDecade, 9);
}

TEST_F(RoutingFixture, FailedCheckOnAnArrowStillTakesTheBase)
{
    Solve(1, "1000", "60");
    // Stands for an adjusted part, so that the new base can be told from the solved value.
    R1 = 777;
    Enter("", "60");
    Errors.clear();
    Down();
    EXPECT_EQ(Errors, std::vector<std::string>{"Error: Frequency not entered."});
    // The capacitor has not moved, yet R1 was already taken as the base: that happens before the
    // entries are checked.
    EXPECT_EQ(CapIndex, 0);
    EXPECT_EQ(CalcR1, 777);
}

TEST_F(RoutingFixture, DownArrowStopsBeforeTheCapacitorVanishes)
{
    Solve(1, "1000", "60");
    // The three values agree: 100 / 10^305 is 1e-303.
    CapIndex = 0;
    CapDecade = 305;
    C1 = 1e-303;
    for (int i = 0; i < 60; ++i)
        Down();
    // 36 steps reach 100 / 10^308; the 37th would divide by an infinite power of ten
    EXPECT_EQ(Beeps, 24);
    EXPECT_EQ(CapIndex, 0);
    EXPECT_EQ(CapDecade, 308);
    EXPECT_GT(C1, 0);
    // At 1e-306 F the resistors add up to about 9e305 ohms, still inside the range of a double.
    EXPECT_TRUE(std::isfinite(R1) && std::isfinite(R2));
    EXPECT_GT(R1, 0);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(RoutingFixture, HoverShowsThePartCursorsEdgesIncluded)
{
    ChooseMode(1);
    // The rectangle is known before the solution, since the bare schematic drawn by the mode's
    // set-up already places the parts.
    const TPoint r1 = Centre(PartRects[1]);
    MoveTo(r1.X, r1.Y);
    EXPECT_EQ(Form->Image2->Cursor(), 0);  // not solved yet
    Enter("1000", "60");
    Calculate();
    const struct {
        int Slot, Cursor;
    } parts[] = {{0, 22}, {1, 23}, {2, 23}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.Slot);
        const TRect& r = PartRects[p.Slot];
        ASSERT_LT(r.Left, r.Right);
        // Two opposite corners and the centre, as the edges count as part of the rectangle.
        for (const TPoint q : {TPoint{r.Left, r.Top}, TPoint{r.Right, r.Bottom}, Centre(r)}) {
            // Cleared before each move, so that a selection left over from the previous point
            // cannot satisfy the check.
            SelectedResistor = 0;
            MoveTo(q.X, q.Y);
            EXPECT_EQ(Form->Image2->Cursor(), p.Cursor);
            if (p.Cursor == 23) {
                EXPECT_EQ(SelectedResistor, p.Slot);
            }
        }
        // Starts just past the lower right corner and walks right until no part holds the point,
        // as a neighbouring part may lie there.
        int x = r.Right + 1, y = r.Bottom + 1;
        while (Inside(PartRects[0], x, y) || Inside(PartRects[1], x, y) ||
               Inside(PartRects[2], x, y))
            ++x;
        MoveTo(x, y);
        EXPECT_EQ(Form->Image2->Cursor(), 0);
    }
    ClickDesign();
    MoveTo(r1.X, r1.Y);
    // The same point shows no part cursor once the design page has replaced the schematic.
    EXPECT_EQ(Form->Image2->Cursor(), 0);
}

TEST_F(RoutingFixture, UnwrittenSlotHoldsTheTopLeftPixel)
{
    Solve(4, "1", "");  // the monostable draws no R2: its slot is still (0, 0, 0, 0)
    // With the edges included, a rectangle of four zeros still contains exactly one point, (0, 0);
    // x = 1 is already outside.
    ASSERT_EQ(PartRects[2], TRect{});
    MoveTo(0, 0);
    EXPECT_EQ(Form->Image2->Cursor(), 23);
    EXPECT_EQ(SelectedResistor, 2);
    MoveTo(1, 0);
    EXPECT_EQ(Form->Image2->Cursor(), 0);
}

TEST_F(RoutingFixture, PartClicksOpenTheDialogForThePartUnderTheCursor)
{
    Solve(1, "1000", "60");
    std::vector<std::pair<bool, int>> opened;
    // The hook notes, while the dialog is open, whether it adjusts the capacitor and which
    // resistor is selected.
    InDialog = [&](TfmAdjust*) { opened.emplace_back(AdjustingCap, SelectedResistor); };
    ClickPart(0);
    ClickPart(2);
    ClickPart(1);
    MoveTo(649, 307);
    // Makes sure that the corner is free of parts, since the next click is meant to open nothing.
    ASSERT_EQ(Form->Image2->Cursor(), 0);
    Form->Image2MouseDown(Form, mbRight, 0, 649, 307);  // nothing under the cursor
    EXPECT_EQ(opened, (std::vector<std::pair<bool, int>>{{true, 0}, {false, 2}, {false, 1}}));
    EXPECT_EQ(DesignMode, 1);  // a click on a shown design never chooses a quadrant
}

TEST_F(RoutingFixture, IndexPagesChooseByRowAndHalf)
{
    // The index page has seven rows and two columns. At a height of 308, y = 132 is the first
    // pixel of the fourth row, which gives 7 + 4 = 11 on the right; y = 131 still belongs to the
    // third.
    const int w = Form->Image2->Width();
    const int h = Form->Image2->Height();
    const struct {
        int X, Y, App;
    } clicks[] = {{0, 0, 1},
                  {w / 2, h - 1, 7},
                  {w / 2 + 1, 0, 8},
                  {w - 1, (3 * h) / 7, 11},
                  {10, (3 * h) / 7 - 1, 3}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.App);
        Form->Image1MouseDown(Form, mbLeft, 0, MenuRects[1].Left, 5);
        // A foreign caption first, so that "Version 1.2" has to come from the click on the page.
        Form->SetCaption("something else");
        Record();
        Form->Image2MouseDown(Form, mbLeft, 0, c.X, c.Y);
        EXPECT_EQ(AppIndex, c.App);
        EXPECT_EQ(CurrentPage, 0);
        EXPECT_EQ(Form->Caption(), "Version 1.2");
        // AppIndex counts from 1, the list from 0.
        EXPECT_TRUE(PageShows(Form->SHApps->Strings()[c.App - 1]));
        PageLog.clear();
        Form->Image2MouseDown(Form, mbLeft, 0, c.X, c.Y);  // the page takes no clicks
        EXPECT_TRUE(PageLog.empty());
    }
    // The data page splits one pixel earlier than the index: here w / 2 already belongs to the
    // right half, there it is still left.
    const struct {
        int X;
        const char* Shows;
    } data[] = {{w / 2 - 1, "Common Timer ICs"}, {w / 2, "Bipolar 555"}};
    for (const auto& d : data) {
        Form->Image1MouseDown(Form, mbLeft, 0, MenuRects[2].Left, 5);
        Record();
        Form->Image2MouseDown(Form, mbLeft, 0, d.X, 100);
        EXPECT_TRUE(PageShows(d.Shows)) << d.Shows;
        EXPECT_EQ(CurrentPage, 0);
    }
}

namespace {

// Every text the window shows of a design: the page's and the panel's drawn texts, the
// entries and the entry group's labels.
std::vector<std::string> ShownTexts(const TfmMain* form, const std::vector<std::string>& logs)
{
    // The logs give the drawn texts, taken between the first and the last quote. Entries and
    // labels are widgets of their own and do not appear in the logs, so they are added from the
    // form.
    std::vector<std::string> texts;
    for (const auto& l : logs)
        if (l.rfind("TextOut", 0) == 0)
            texts.push_back(l.substr(l.find('"') + 1, l.rfind('"') - l.find('"') - 1));
    for (const TEdit* e : {form->NumEdit1, form->NumEdit2})
        texts.push_back(e->Text());
    for (const TLabel* l : {form->Label1, form->Label2, form->Label3, form->Label4})
        texts.push_back(l->Caption());
    return texts;
}

// "inf" or "nan" in the letters of Text, in any case (rounding can put a point in them).
bool NonFinite(const std::string& text)
{
    // Dropping everything but letters lets "1.#INF" and "i.nf" both come out as "inf". Blanks go
    // too, so letters of neighbouring words run together: "in farads" would count as a match. The
    // casts matter because isalpha and tolower are undefined for negative char values.
    std::string letters;
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)))
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return letters.find("inf") != std::string::npos || letters.find("nan") != std::string::npos;
}

}  // namespace

TEST_F(RoutingFixture, PastedNumbersAreRefusedOrGiveFiniteDesigns)
{
    // The exponents put values at and beyond the limits. A pulse length of 1e-8 or 9999999999 is
    // accepted, 9.9e-9 or 1e10 is not. For the duty cycle the nearest values inside the limits
    // have to be solved without a division by zero showing up as "inf" or "nan".
    const struct {
        int Mode;
        const char *First, *Second;
        const char* Error;  // nullptr: accepted, solved and recalculated
    } cases[] = {
        {4, "1e307", "", "Invalid pulse length."},
        {4, "4e-324", "", "Invalid pulse length."},
        {4, "1e30", "", "Invalid pulse length."},
        {4, "1e10", "", "Invalid pulse length."},
        {4, "9.9e-9", "", "Invalid pulse length."},
        {4, "1e309", "", "Invalid pulse length."},  // not a finite number: read as 0
        {4, "9999999999", "", nullptr},
        {4, "0.00000001", "", nullptr},
        {4, "1e-8", "", nullptr},
        {4, "99999e5", "", nullptr},
        {1, "1e307", "60", "Frequency not realistic."},
        {3, "4e-324", "25", "Frequency not realistic."},
        {2, "2e6", "", nullptr},
        {3, "1e-2", "25", nullptr},
        {3, "1000", "4e-324", "Duty cycle invalid."},
        {3, "1000", "1e-300", nullptr},
        {3, "1000", "99.99999999999999", nullptr},
        {1, "1000", "1e307", "Duty cycle invalid."},
        {1, "1000", "5.0000000000001e1", nullptr},
        {1, "1000", "99.99999999999999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Mode) + " " + c.First + " " + c.Second);
        ChooseMode(c.Mode);
        Paste(Form->NumEdit1, c.First);
        // Modes 2 and 4 disable the duty field; what their set-up put there stays, such as the 50
        // of mode 2.
        if (Form->NumEdit2->Enabled())
            Paste(Form->NumEdit2, c.Second);
        Errors.clear();
        Record();
        Calculate();
        if (c.Error) {
            EXPECT_EQ(Errors, std::vector<std::string>{std::string("Error: ") + c.Error});
            EXPECT_FALSE(SolutionShown);
        } else {
            EXPECT_TRUE(Errors.empty());
            EXPECT_TRUE(SolutionShown);
            // C1 taken as shown: the recalculation from the parts
            InDialog = [](TfmAdjust* d) { d->BitBtn1->Click(); };
            // The hook confirms the dialog with the number it shows, so the form works out its
            // results again from the parts.
            ClickPart(0);
            // Removed at once, so that the hook does not act on a dialog in a later case.
            InDialog = nullptr;
            EXPECT_TRUE(Errors.empty());
        }
        // Recording went on through the dialog, so the texts of the first solution and those of
        // the recalculation are both examined, for refused entries as well.
        std::vector<std::string> logs = PageLog;
        logs.insert(logs.end(), VoutLog.begin(), VoutLog.end());
        for (const auto& text : ShownTexts(Form, logs))
            EXPECT_FALSE(NonFinite(text)) << text;
    }
}
