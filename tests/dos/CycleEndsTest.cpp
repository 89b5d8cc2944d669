// Every RECALCULATE ends: a restore brings back the set that was saved, so the pass after a
// refusal judges a set that passed before. A cycle that kept on refusing would ask for READY
// again and again: the scripts run out and throw, so a fault fails the test instead of
// hanging it.
#include <cstring>

#include "tests/dos/PageTestSupport.h"
#include "tests/dos/ParameterSetFixture.h"

namespace {

const char* const Ratio = "The selected resistors will produce \r";
const char* const TooSmall = "The resistor and capacitor values \r";
const char* const DutyNear50 = " The duty cycle of your circuit is \rtoo near the  50 %";

// The texts the driver draws, with the chain below it serving them.
TInterruptHandler NextHandler = nullptr;
void RecordAndPass(TDriverCall& Call)
{
    DrawnCalls().push_back({Call.Service, Call.Args, Call.Text ? Call.Text : ""});
    NextHandler(Call);
}

// The first text drawn after each popup saved the screen.
std::vector<std::string> PopupsBetween(std::size_t From, std::size_t To)
{
    std::vector<std::string> texts;
    bool open = false;
    for (std::size_t i = From; i < To; ++i) {
        const TDrawn& c = DrawnCalls()[i];
        if (c.Service == SvcSaveArea || c.Service == SvcSaveBlock)
            open = true;
        else if (open && c.Service == SvcTextBlock) {
            texts.push_back(c.Text);
            open = false;
        }
    }
    return texts;
}

bool StartsWith(const std::string& S, const char* Prefix)
{
    return S.compare(0, std::strlen(Prefix), Prefix) == 0;
}

// The entries of form userinput as the user reaches them: a click into the text, End, and
// every character taken back before the new text is typed.
struct Entry {
    int Row;
};
constexpr Entry RA{8}, RB{11}, C{14}, DutyCycle{30};

void Edit(std::vector<TInputEvent>& Events, Entry At, const char* Text)
{
    const int x = 8 * 13 + 2, y = 8 * At.Row + 3;
    Events.push_back(MousePress(x, y));
    Events.push_back(MouseRelease(x, y));
    Events.push_back(KeyEvent(ScanEnd, 0));
    for (int i = 0; i < 14; ++i)
        Events.push_back(KeyBackspace());
    for (const char* c = Text; *c; ++c)
        Events.push_back(KeyChar(*c));
}

void Click(std::vector<TInputEvent>& Events, int X, int Y)
{
    Events.push_back(MousePress(X, Y));
    Events.push_back(MouseRelease(X, Y));
}

class CycleEndsThroughTheProgram : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetInputSource(nullptr);
        ResetInterruptVectors();
    }
};

// From the start set, one RECALCULATE a step. The third step's calculation writes the duty
// text "50.0000" for a value just above 50; the fourth step's restore must not read it as 50,
// which the 50 % warning refuses, restoring the same set again and again.
TEST_F(CycleEndsThroughTheProgram, ADutyCycleCutTo50KeepsItsValueThroughARestore)
{
    struct Step {
        std::vector<std::pair<Entry, const char*>> Edits;
        std::vector<const char*> Popups;
    } steps[] = {
        {{{RA, "1000"}, {RB, "1000"}}, {}},
        {{{DutyCycle, "50.00005"}}, {DutyNear50}},
        {{{RA, "0.001"}, {RB, "0.001"}, {C, "0.00005"}}, {TooSmall, DutyNear50}},
        {{}, {Ratio, DutyNear50}},  // the set put back is the one saved, 50.00005 %
    };
    std::vector<TInputEvent> events{KeyEscape()};  // past the title screen
    std::vector<std::size_t> starts;
    for (const Step& s : steps) {
        starts.push_back(events.size());
        for (const auto& [at, text] : s.Edits)
            Edit(events, at, text);
        Click(events, 8 * 12, 8 * 17 + 4);  // RECALCULATE
        events.insert(events.end(), s.Popups.size(), KeyEnter());
    }
    starts.push_back(events.size());
    Click(events, 8 * 12, 8 * 23 + 4);  // QUIT

    std::vector<std::size_t> marks;
    TScriptWithLooks script(events);
    script.LookBefore(0, [] {
        DrawnCalls().clear();
        NextHandler = DosGetVector(DriverInterruptVector);
        DosSetVector(DriverInterruptVector, RecordAndPass);
    });
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        script.LookBefore(starts[i], [&marks] { marks.push_back(DrawnCalls().size()); });
    script.LookBefore(starts.back(), [&marks] {
        marks.push_back(DrawnCalls().size());
        EXPECT_EQ(TextRA.str(), "0.003");
        EXPECT_EQ(TextRB.str(), "1499.99");
        EXPECT_EQ(TextDutyCycle.str(), "50.0000");
        EXPECT_GT(RealDutyCycle, 50);
    });
    SetInputSource(&script);
    EXPECT_EQ(ProgramMain(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_EQ(marks.size(), std::size(steps) + 1);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto popups = PopupsBetween(marks[i], marks[i + 1]);
        const auto& expected = steps[i].Popups;
        ASSERT_EQ(popups.size(), expected.size()) << "step " << i + 1;
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_TRUE(StartsWith(popups[k], expected[k]))
                << "step " << i + 1 << ", popup " << k << ": " << popups[k];
    }
}

}  // namespace
