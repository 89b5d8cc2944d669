#pragma once
// A started main window on its design page, with recorded error boxes and beeps, and
// the adjust dialog driven by a script instead of a user.
#include <functional>
#include <string>
#include <vector>

#include "design/Global.h"
#include "frontend/Adjust.h"
#include "frontend/Main.h"
#include "platform/vcl/Forms.h"
#include "platform/win32/Windows.h"
#include "tests/frontend/MainFixture.h"

struct DesignFixture : MainFixture {
    int Beeps = 0;
    // What the user does in the adjust dialog; empty: the real modal loop runs.
    std::function<void(TfmAdjust* dialog)> InDialog;

    void SetUp() override
    {
        MainFixture::SetUp();
        SetBeepHandler([this](UINT) { ++Beeps; });
        SetModalHandler([this](TForm* f) {
            if (InDialog)
                InDialog(static_cast<TfmAdjust*>(f));
        });
        Start();
        ClickDesign();
    }
    void TearDown() override
    {
        SetModalHandler(nullptr);
        SetBeepHandler(nullptr);
        MainFixture::TearDown();
    }
    void ClickDesign()
    {
        Form->Image1MouseDown(Form, mbLeft, 0, (MenuRects[0].Left + MenuRects[0].Right) / 2, 5);
    }
    // A click in the mode's quadrant of the design page.
    void ChooseMode(int mode)
    {
        ClickDesign();
        const int x = mode == 1 || mode == 3 ? 100 : 500;
        const int y = mode <= 2 ? 50 : 250;
        Form->Image2MouseDown(Form, mbLeft, 0, x, y);
    }
    void Enter(const std::string& first, const std::string& second)
    {
        Form->NumEdit1->SetText(first);
        Form->NumEdit2->SetText(second);
    }
    void Calculate() { Form->Image3Click(Form); }
    void Solve(int mode, const std::string& first, const std::string& second)
    {
        ChooseMode(mode);
        Enter(first, second);
        Calculate();
    }
    // An arrow click at the share r of the strip's width.
    void ArrowAt(int x) { Form->Image4MouseDown(Form, mbLeft, 0, x, 5); }
    void Up() { ArrowAt(0); }
    void Down() { ArrowAt(Form->Image4->Width() - 1); }
    void MoveTo(int x, int y) { Form->Image2MouseMove(Form, 0, x, y); }
    static TPoint Centre(const TRect& r)
    {
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Hover over a part, then click it.
    void ClickPart(int slot)
    {
        const TPoint p = Centre(PartRects[slot]);
        MoveTo(p.X, p.Y);
        Form->Image2MouseDown(Form, mbLeft, 0, p.X, p.Y);
    }
    // The adjust dialog's user types Text and presses OK.
    void AnswerDialog(const std::string& text)
    {
        InDialog = [text](TfmAdjust* d) {
            d->NumEdit1->SetText(text);
            d->BitBtn1->Click();
        };
    }
};
