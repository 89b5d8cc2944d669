/*
 * Lets the user retype one part value in a small modal dialog. Showing the form splits the
 * formatted value into a number and a unit; OK multiplies the typed number by that unit and stores
 * it if it lies close enough to the number shown. AdjustingCap and SelectedResistor choose the
 * part both times, so they must be set before RunAdjustDialog and stay unchanged until it returns.
 */
#include "frontend/Adjust.h"

#include <cmath>

#include "design/Global.h"
#include "design/Misc.h"
#include "frontend/Placement.h"
#include "platform/vcl/Dialogs.h"

TfmAdjust* fmAdjust = nullptr;
std::string AdjCapText;
std::string AdjCapUnit;
std::string AdjResText;
std::string AdjResUnit;
double AdjOriginal = 0;

namespace {

// The window is a ratio both ways: for a shown 10, numbers from 10 / 1.2, about 8.33, up to 12
// pass.
constexpr long double AdjustLimit = 1.2L;

long double CapMultiplier(const std::string& unit)
{
    if (unit == "pF")
        return 1e-12L;
    if (unit == "nF")
        return 1e-9L;
    if (unit == "uF")
        return 1e-6L;
    return 1;
}

long double ResMultiplier(const std::string& unit)
{
    if (unit == "G")
        return 1e9L;
    if (unit == "M")
        return 1e6L;
    if (unit == "K")
        return 1e3L;
    return 1;
}

}  // namespace

TfmAdjust::TfmAdjust(TComponent* AOwner) : TForm(AOwner)
{
    SetBounds(309, 239, 193, 45);
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    const TFont font = FormFont(16);
    SetFont(font);
    Label1 = Place<TLabel>(this, this, 4, 14, 0, 0, font);
    NumEdit1 = Place<TNumEdit>(this, this, 36, 12, 65, 25, font);
    NumEdit1->SetTabOrder(0);
    Label2 = Place<TLabel>(this, this, 108, 14, 0, 0, font);
    BitBtn1 = Place<TBitBtn>(this, this, 148, 12, 37, 25, font);
    BitBtn1->SetCaption("OK");
    BitBtn1->SetDefault(true);
    BitBtn1->ModalResult = mrOk;
    BitBtn1->SetTabOrder(1);
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
    DoCreate();
}

void TfmAdjust::CreateParams(TCreateParams& Params)
{
    TForm::CreateParams(Params);
    // WS_CAPTION is WS_BORDER together with WS_DLGFRAME, so clearing the latter takes the caption
    // bar away and leaves the border.
    Params.Style = (Params.Style | WS_POPUP) & ~WS_DLGFRAME;
}

void TfmAdjust::FormShow(TObject*)
{
    fmAdjust->NumEdit1->SetHeight(25);
    if (AdjustingCap) {
        fmAdjust->Label1->SetCaption("C1");
        AdjCapText = FormatFarads(CalcC1);
        const size_t n = AdjCapText.size();
        // The length test keeps n - 2 from wrapping round on a short text. For 10nF the prefix is
        // n, which leaves 10 as the number and nF as the unit.
        const char prefix = n >= 2 ? AdjCapText[n - 2] : '\0';
        if (prefix == 'n' || prefix == 'p' || prefix == 'u') {
            AdjCapUnit = AdjCapText.substr(n - 2);
            AdjCapText.resize(n - 2);
        } else {
            AdjCapUnit = "F";
        }
        fmAdjust->NumEdit1->SetText(AdjCapText);
        fmAdjust->Label2->SetCaption(AdjCapUnit);
        // The centre is read back from the displayed text, not from CalcC1, so the limits match
        // the number the user sees.
        AdjOriginal = TextToReal(AdjCapText);
    } else {
        const bool first = SelectedResistor == 1;
        fmAdjust->Label1->SetCaption(first ? "R1" : "R2");
        AdjResText = FormatOhms(first ? CalcR1 : CalcR2);
        const char last = AdjResText.empty() ? '\0' : AdjResText.back();
        if (last == 'G' || last == 'K' || last == 'M') {
            AdjResUnit = std::string(1, last);
            AdjResText.pop_back();
        } else {
            AdjResUnit.clear();
        }
        fmAdjust->NumEdit1->SetText(AdjResText);
        fmAdjust->Label2->SetCaption(AdjResUnit);
        AdjOriginal = TextToReal(AdjResText);
    }
}

void TfmAdjust::FormCloseQuery(TObject*, bool& CanClose)
{
    // The dialog has no close box, but a window manager may still ask: only OK or Enter
    // leaves it (OK sets the modal result, which closes without asking).
    CanClose = false;
}

void TfmAdjust::BitBtn1Click(TObject*)
{
    const long double v = TextToReal(NumEdit1->Text());
    const long double centre = AdjOriginal;
    // The typed number is taken in the unit shown: 22 beside nF gives 22e-9 farads.
    const long double value =
        v * (AdjustingCap ? CapMultiplier(AdjCapUnit) : ResMultiplier(AdjResUnit));
    // The negated test that follows also refuses a NaN, for which the two window comparisons are
    // false.
    const double stored = static_cast<double>(value);
    // A part of 0 (or beyond a Double) gives no timing: refused like a value out of range.
    if (v > centre * AdjustLimit || v < centre / AdjustLimit || !(stored > 0) ||
        !std::isfinite(stored)) {
        ShowErrorBox("Maximum adjustment is +/- 20%.");
        return;
    }
    if (AdjustingCap)
        C1 = stored;
    else if (SelectedResistor == 1)
        R1 = stored;
    else
        R2 = stored;
}

void RunAdjustDialog()
{
    // FormShow reaches the controls through fmAdjust, so the pointer must be set before ShowModal.
    fmAdjust = new TfmAdjust(Application);
    fmAdjust->ShowModal();
    delete fmAdjust;
    // Nothing may reach the freed dialog through it.
    fmAdjust = nullptr;
}
