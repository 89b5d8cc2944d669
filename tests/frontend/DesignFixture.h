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
    int beeps = 0;
    // What the user does in the adjust dialog; empty: the real modal loop runs.
    std::function<void(TfmAdjust* dialog)> inDialog;

    void SetUp() override
    {
        MainFixture::SetUp();
        SetBeepHandler([this](UINT) { ++beeps; });
        SetModalHandler([this](TForm* f) {
            if (inDialog)
                inDialog(static_cast<TfmAdjust*>(f));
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
        form->Image1MouseDown(form, mbLeft, 0, (MenuRects[0].Left + MenuRects[0].Right) / 2, 5);
    }
    // A click in the mode's quadrant of the design page.
    void ChooseMode(int mode)
    {
        ClickDesign();
        const int x = mode == 1 || mode == 3 ? 100 : 500;
        const int y = mode <= 2 ? 50 : 250;
        form->Image2MouseDown(form, mbLeft, 0, x, y);
    }
    void Enter(const std::string& first, const std::string& second)
    {
        form->NumEdit1->SetText(first);
        form->NumEdit2->SetText(second);
    }
    void Calculate() { form->Image3Click(form); }
    void Solve(int mode, const std::string& first, const std::string& second)
    {
        ChooseMode(mode);
        Enter(first, second);
        Calculate();
    }
    // An arrow click at the share r of the strip's width.
    void ArrowAt(int x) { form->Image4MouseDown(form, mbLeft, 0, x, 5); }
    void Up() { ArrowAt(0); }
    void Down() { ArrowAt(form->Image4->Width() - 1); }
    void MoveTo(int x, int y) { form->Image2MouseMove(form, 0, x, y); }
    static TPoint Centre(const TRect& r)
    {
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Hover over a part, then click it.
    void ClickPart(int slot)
    {
        const TPoint p = Centre(PartRects[slot]);
        MoveTo(p.X, p.Y);
        form->Image2MouseDown(form, mbLeft, 0, p.X, p.Y);
    }
    // The adjust dialog's user types Text and presses OK.
    void AnswerDialog(const std::string& text)
    {
        inDialog = [text](TfmAdjust* d) {
            d->NumEdit1->SetText(text);
            d->BitBtn1->Click();
        };
    }
};
