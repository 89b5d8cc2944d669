// The run time's popups and form engine on scripted input.
#include <benchmark/benchmark.h>

#include "dos/Forms.h"
#include "dos/Popups.h"
#include "platform/layout/Input.h"
#include "platform/layout/Runtime.h"

namespace {

void Start()
{
    RtStartup();
    RtPushOrigin(RtMapCellWindow(RtAbsolute(12), -27, 0, 27, 79));
}

// A framed warning popup: save, frame, text, form ready run to READY, restore, free.
void BM_PopupOpenAndClose(benchmark::State& State)
{
    Start();
    const Popup& p = Popups[PopupEntryErrorComponent];
    for (auto _ : State) {
        TScriptedInput script{KeyEnter()};
        SetInputSource(&script);
        OpenPopup(p);
        DrvSetColor(0);
        DrvTextBlock(
            p.Top + 3, p.Left + 1, 42, 7,
            "R  must be a positive real number. The \r\rentry  will be set to the prior value.");
        RunPopupForm(p);
        ClosePopup(p);
    }
    SetInputSource(nullptr);
}
BENCHMARK(BM_PopupOpenAndClose);

// Form userinput: 20 keystrokes editing RA, RB and C (links fire), ending on RECALCULATE.
void BM_FormRun20Keys(benchmark::State& State)
{
    Start();
    for (auto _ : State) {
        TextRA = "1";
        TextRB = "1";
        TextC = "1";
        RtObjectRef choice;
        TScriptedInput script;
        script.Add(KeyBackspace()).Type("4.7").Add(KeyTab());
        script.Add(KeyBackspace()).Type("10").Add(KeyTab());
        script.Add(KeyBackspace()).Type("0.22").Add(KeyLeft()).Add(KeyLeft());
        script.Add(KeyTab()).Add(KeyDown()).Add(KeyUp()).Add(KeyEnter());
        SetInputSource(&script);
        RtRunForm(FormUserinput, RtFormEntry, choice);
        benchmark::DoNotOptimize(RealC);
    }
    SetInputSource(nullptr);
}
BENCHMARK(BM_FormRun20Keys);

}  // namespace

BENCHMARK_MAIN();
