#pragma once
// A fixture for the calculations, the recalculate cycle, the entry checks and the range
// warnings: the start set on a fresh machine, entries typed as the form takes them, a
// READY presser for the popups, and a record of the texts the driver was asked to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dos/Calculations.h"
#include "dos/Forms.h"
#include "dos/Parameters.h"
#include "dos/PreviousSet.h"
#include "dos/Program.h"
#include "dos/Recalculate.h"
#include "dos/TextToDecimal.h"
#include "platform/layout/Dispatcher.h"
#include "platform/layout/DosServices.h"
#include "platform/layout/Driver.h"
#include "platform/layout/Input.h"
#include "platform/layout/Runtime.h"
#include "platform/layout/Window.h"
#include "tests/dos/MainWindowFixture.h"

// One driver call as the hook saw it, with its text.
struct TDrawn {
    uint8_t Service;
    std::array<int32_t, 8> Args;
    std::string Text;
};

inline std::vector<TDrawn>& DrawnCalls()
{
    static std::vector<TDrawn> calls;
    return calls;
}

inline void RecordCall(TDriverCall& Call)
{
    DrawnCalls().push_back({Call.Service, Call.Args, Call.Text ? Call.Text : ""});
    DriverService(Call);
}

// The first text drawn after each popup opened (its save of the screen), in order, among the
// recorded calls From to To.
inline std::vector<std::string> PopupTextsBetween(std::size_t From, std::size_t To)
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

inline bool StartsWith(const std::string& S, const char* Prefix)
{
    return S.compare(0, std::strlen(Prefix), Prefix) == 0;
}

// The screen at each press of READY, while its popup was open.
inline std::vector<std::vector<uint8_t>>& PopupShots()
{
    static std::vector<std::vector<uint8_t>> shots;
    return shots;
}
inline uint8_t ShotPixel(int Shot, int X, int Y)
{
    return PopupShots().at(Shot)[Y * ScreenWidth + X];
}

// Presses READY (Enter) at every wait, up to Limit times; each press can first dump the
// screen to LOOK_PNG_DIR/<Prefix><n>.png.
class TReadyPresser : public TInputSource {
public:
    explicit TReadyPresser(int Limit, std::string Prefix = "")
        : FLimit(Limit), FPrefix(std::move(Prefix))
    {
    }
    TInputEvent WaitEvent() override
    {
        if (FPresses == FLimit)
            throw TInputExhausted("more popups than the test expects");
        ++FPresses;
        PopupShots().emplace_back(Screen().Data(), Screen().Data() + ScreenWidth * ScreenHeight);
        if (!FPrefix.empty())
            SaveScreenPng(std::string(LOOK_PNG_DIR) + "/" + FPrefix + std::to_string(FPresses) +
                          ".png");
        return KeyEnter();
    }
    bool PollEvent(TInputEvent&) override { return false; }
    int Presses() const { return FPresses; }

private:
    int FLimit;
    std::string FPrefix;
    int FPresses = 0;
};

class ParameterSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RtStartup());
        PushMainWindow();
        SetDefaultEntries();
        CalcFromComponents();
        SaveParameters();
        TooSmallFlag = 0;
        DutyBeforeEdit = RealDutyCycle;
        DrawnCalls().clear();
        PopupShots().clear();
        DosSetVector(DriverInterruptVector, RecordCall);
    }
    void TearDown() override
    {
        SetInputSource(nullptr);
        InstallDriver();
    }

    // A text typed into its field: the field keeps what fits and its link converts it.
    static void Type(RtText& Field, const char* Text, void (*Link)())
    {
        Field = Text;
        Link();
    }
    static void TypeRA(const char* T) { Type(TextRA, T, ConvertRAStub); }
    static void TypeRB(const char* T) { Type(TextRB, T, ConvertRBStub); }
    static void TypeC(const char* T) { Type(TextC, T, ConvertCStub); }
    static void TypeFrequency(const char* T) { Type(TextFrequency, T, ConvertFrequencyStub); }
    static void TypeDutyCycle(const char* T) { Type(TextDutyCycle, T, ConvertDutyCycleStub); }
    // One entry of the previous set, saved with the value of its text.
    static void Saved(RtText& Previous, double& PreviousReal, const char* Text)
    {
        Previous = Text;
        TextToDecimalEntry0(Text, 1, PreviousReal);
    }

    // Runs Step with Popups presses of READY available; expects exactly that many.
    template <typename F>
    void WithPopups(int Popups, F Step, const std::string& LookPrefix = "")
    {
        TReadyPresser presser(Popups, LookPrefix);
        SetInputSource(&presser);
        Step();
        EXPECT_EQ(presser.Presses(), Popups);
        SetInputSource(nullptr);
    }

    // The first text drawn after each popup opened, in order.
    static std::vector<std::string> PopupTexts()
    {
        return PopupTextsBetween(0, DrawnCalls().size());
    }
    // How many calls of the service began with these arguments.
    static int Count(uint8_t Service, std::initializer_list<int32_t> Args = {})
    {
        int n = 0;
        for (const TDrawn& c : DrawnCalls())
            if (c.Service == Service && std::equal(Args.begin(), Args.end(), c.Args.begin()))
                ++n;
        return n;
    }
    // The texts drawn as text blocks from the cell (Row, Column).
    static std::vector<std::string> TextsAt(int Row, int Column)
    {
        std::vector<std::string> texts;
        for (const TDrawn& c : DrawnCalls())
            if (c.Service == SvcTextBlock && c.Args[0] == Row && c.Args[1] == Column)
                texts.push_back(c.Text);
        return texts;
    }
    // The drawing colour (driver index) current when the n-th call of the service ran.
    static int ColourAt(uint8_t Service, int N = 0)
    {
        int colour = -1;
        for (const TDrawn& c : DrawnCalls()) {
            if (c.Service == SvcSetColor)
                colour = c.Args[0];
            else if (c.Service == Service && N-- == 0)
                return colour;
        }
        return -2;
    }
    // The popups opened, each known by the start of its first text.
    static void ExpectPopups(const std::vector<const char*>& Expected, const std::string& Label)
    {
        const auto texts = PopupTexts();
        ASSERT_EQ(texts.size(), Expected.size()) << Label;
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(StartsWith(texts[i], Expected[i]))
                << Label << ": popup " << i << " " << texts[i];
    }
};
