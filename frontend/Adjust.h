#pragma once
// The adjust dialog: a new value for C1, R1 or R2, within 20 % of the value shown.
#include <string>

#include "frontend/Numedit.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

class TfmAdjust : public TForm {
public:
    explicit TfmAdjust(TComponent* AOwner);

    TLabel* Label1;      // the part's name
    TNumEdit* NumEdit1;  // the number
    TLabel* Label2;      // the unit
    TBitBtn* BitBtn1;    // "OK", the default button

    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void BitBtn1Click(TObject* Sender);

protected:
    // A popup with a border and no caption bar: no title, no system menu, no close box.
    void CreateParams(TCreateParams& Params) override;
};

// The dialog on show; its creator sets it before showing it.
extern TfmAdjust* fmAdjust;
// The shown value text split into its number and its unit.
extern std::string AdjCapText;
extern std::string AdjCapUnit;  // "pF", "nF", "uF" or "F"
extern std::string AdjResText;
extern std::string AdjResUnit;  // "G", "M", "K" or empty
// The shown number: the centre of the accepted window, in the shown unit.
extern double AdjOriginal;

// Creates the dialog owned by the application, shows it modally and frees it.
void RunAdjustDialog();
