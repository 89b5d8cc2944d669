// Every RECALCULATE ends: a restore brings back the set that was saved, so the pass after a
// refusal judges a set that passed before; and a pass whose restore leaves the set as it
// found it ends the cycle. A cycle that kept on refusing would ask for READY again and
// again: the scripts run out and throw, so a fault fails the test instead of hanging it.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <random>

#include "tests/dos/PageTestSupport.h"
#include "tests/dos/ParameterSetFixture.h"

#include "dos/RangeWarnings.h"

namespace {

const char* const Ratio = "The selected resistors will produce \r";
const char* const TooSmall = "The resistor and capacitor values \r";
const char* const DutyNear50 = " The duty cycle of your circuit is \rtoo near the  50 %";
const char* const DutyFifty = " The  duty cycle of your circuit is \rset to 50%.";
const char* const DutyBelow50 = " The duty cycle  of your circuit is \rset to less than 50%.";

// The texts the driver draws, with the chain below it serving them.
TInterruptHandler NextHandler = nullptr;
void RecordAndPass(TDriverCall& Call)
{
    DrawnCalls().push_back({Call.Service, Call.Args, Call.Text ? Call.Text : ""});
    NextHandler(Call);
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
        InstallDriver();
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
        EXPECT_EQ(TextRA.str(), "0.00300");  // three significant digits
        EXPECT_EQ(TextRB.str(), "1499.99");
        EXPECT_EQ(TextDutyCycle.str(), "50.0000");
        EXPECT_GT(RealDutyCycle, 50);
    });
    SetInputSource(&script);
    EXPECT_EQ(ProgramMain(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_EQ(marks.size(), std::size(steps) + 1);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto popups = PopupTextsBetween(marks[i], marks[i + 1]);
        const auto& expected = steps[i].Popups;
        ASSERT_EQ(popups.size(), expected.size()) << "step " << i + 1;
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_TRUE(StartsWith(popups[k], expected[k]))
                << "step " << i + 1 << ", popup " << k << ": " << popups[k];
    }
}

using CycleEnds = ParameterSetTest;

// Passes of the cycle: each starts its warnings by blanking the leakage note row.
int Passes()
{
    int n = 0;
    for (const TDrawn& c : DrawnCalls())
        n += c.Service == SvcFillRect && c.Args[0] == 79 && c.Args[1] == 284;
    return n;
}

TEST_F(CycleEnds, APassWhoseRestoreChangesNothingEndsTheCycle)
{
    // A previous set that the warnings refuse themselves: no cycle saves one, but a pass
    // that restores it restores the set it judged.
    struct Case {
        const char* Typed;  // the duty cycle, or no edit
        std::vector<const char*> Popups;
        int Passes;
    } cases[] = {
        {nullptr, {DutyFifty}, 1},
        {"30", {DutyBelow50, DutyFifty}, 2},  // the typed set, then the previous one
    };
    for (const Case& c : cases) {
        SetUp();
        TextDutyCycle = "50";
        RealDutyCycle = 50;
        SaveParameters();
        DutyBeforeEdit = RealDutyCycle;
        if (c.Typed)
            TypeDutyCycle(c.Typed);
        const std::string label = c.Typed ? c.Typed : "no edit";
        WithPopups(static_cast<int>(c.Popups.size()), OnRecalculate);
        ExpectPopups(c.Popups, label);
        EXPECT_EQ(Passes(), c.Passes) << label;
        EXPECT_EQ(TextDutyCycle.str(), "50") << label;
        EXPECT_EQ(RedoFlag.str(), "no") << label;
    }
}

// Presses READY at every wait, up to a bound no single recalculation comes near.
class BoundedReady : public TInputSource {
public:
    TInputEvent WaitEvent() override
    {
        if (++FPresses > 40)
            throw TInputExhausted("the cycle keeps asking for READY");
        return KeyEnter();
    }
    bool PollEvent(TInputEvent&) override { return false; }

private:
    int FPresses = 0;
};

// The entries' texts and values and the two times, the values by their bits.
struct SetNow {
    std::array<std::string, 5> Texts;
    std::array<uint64_t, 7> Values;
    bool operator==(const SetNow&) const = default;
};
SetNow PresentSet()
{
    return {{TextRA.str(), TextRB.str(), TextC.str(), TextFrequency.str(), TextDutyCycle.str()},
            {std::bit_cast<uint64_t>(RealRA), std::bit_cast<uint64_t>(RealRB),
             std::bit_cast<uint64_t>(RealC), std::bit_cast<uint64_t>(RealFrequency),
             std::bit_cast<uint64_t>(RealDutyCycle), std::bit_cast<uint64_t>(OnTimeUs),
             std::bit_cast<uint64_t>(OffTimeUs)}};
}

TEST_F(CycleEnds, RandomEditsAtTheLimitsEdges)
{
    // Values on both sides of every limit of the entry checks and the range warnings.
    const std::vector<const char*> resistors{"0.001",   "0.0009", "0.0011", "19999",  "19999.01",
                                             "0.099",   "0.1",    "100",    "100.01", "1000",
                                             "1000.01", "1",      "-1",     "0",      "0.003"};
    const std::vector<const char*> capacitors{"999999",  "1000000", "0.00001", "0.0000099",
                                              "0.00005", "0.0001",  "0.00011", "100",
                                              "100.01",  "1",       "-1"};
    const std::vector<const char*> frequencies{
        "5000000",   "5000000.5", "5000001",   "5000001.5", "0.0000001", "0.00000009", "0.0000005",
        "0.0000004", "0.000001",  "0.0000009", "480",       "1",         "0.001",      "-1"};
    const std::vector<const char*> duties{"0.5",   "0.49",     "120",      "120.01",  "0",
                                          "50",    "50.00001", "50.00005", "50.0001", "50.01",
                                          "50.5",  "51",       "99.5",     "99.49",   "100",
                                          "100.5", "30",       "49.99",    "66.6666", "-1"};
    struct Field {
        void (*Type)(const char*);
        const std::vector<const char*>* Values;
        const char* Name;
    } const fields[] = {{TypeRA, &resistors, "RA"},
                        {TypeRB, &resistors, "RB"},
                        {TypeC, &capacitors, "C"},
                        {TypeFrequency, &frequencies, "f"},
                        {TypeDutyCycle, &duties, "D"}};
    std::mt19937 random(555);
    auto pick = [&random](const std::vector<const char*>& Values) {
        return Values[std::uniform_int_distribution<std::size_t>(0, Values.size() - 1)(random)];
    };
    for (int run = 0; run < 100; ++run) {
        SetUp();
        std::string edits;
        for (int step = 0; step < 12; ++step) {
            DutyBeforeEdit = RealDutyCycle;  // as the main loop keeps it
            const int move = step == 0 ? std::uniform_int_distribution<int>(1, 2)(random)
                                       : std::uniform_int_distribution<int>(0, 5)(random);
            if (move == 1 || move == 2) {  // both resistors alike, perhaps with C
                const char* value = pick(resistors);
                TypeRA(value);
                TypeRB(value);
                edits += std::string(" RA=RB=") + value;
                if (move == 2) {
                    const char* c = pick(capacitors);
                    TypeC(c);
                    edits += std::string(" C=") + c;
                }
            } else if (move > 2) {  // one entry
                const Field& f = fields[std::uniform_int_distribution<int>(0, 4)(random)];
                const char* value = pick(*f.Values);
                f.Type(value);
                edits += std::string(" ") + f.Name + "=" + value;
            }
            edits += " |";
            DrawnCalls().clear();
            BoundedReady ready;
            SetInputSource(&ready);
            ASSERT_NO_THROW(OnRecalculate()) << edits;
            // The pass after a refusal judges the saved set, which passed before,
            ASSERT_LE(Passes(), 2) << edits;
            // and a restore now gives that set back as it is,
            const SetNow saved = PresentSet();
            RestoreParameters();
            ASSERT_TRUE(PresentSet() == saved) << edits;
            // which passes the warnings again.
            RedoFlag = "no";
            ASSERT_NO_THROW(RunRangeWarnings()) << edits;
            ASSERT_EQ(RedoFlag.str(), "no") << edits;
            SetInputSource(nullptr);
        }
    }
}

}  // namespace
