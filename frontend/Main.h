#pragma once
// The main window: menu bar, page image, the three entry group boxes, the E12 list and
// the string holders that carry the scripts and texts.
#include "frontend/Numedit.h"
#include "platform/lmd/LMDRadioButton.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "schematic/Stringhl.h"

class TfmMain : public TForm {
public:
    explicit TfmMain(TComponent* AOwner);
    ~TfmMain() override;

    TImage* Image1;  // the menu bar
    TImage* Image2;  // the page image
    TStringHolder* SHDesign;
    TStringHolder* SHCircuits;
    TStringHolder* SHBuffer;
    TGroupBox* GB1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TGroupBox* GB2;
    TLabel* Label4;
    TImage* Image3;  // "Calculate"
    TImage* Image4;  // the arrows
    TGroupBox* GB3;
    TImage* Image5;  // the output panel
    TNumEdit* NumEdit1;
    TNumEdit* NumEdit2;
    TListBox* ListBox1;
    TStringHolder* SHApps;
    TStringHolder* SHSpecs;
    TStringHolder* SHHelp;
    TStringHolder* SHComponent;
    TLMDRadioButton* RB1;
    TLMDRadioButton* LMDRadioButton1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);
    void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Image3Click(TObject* Sender);
    void Image4MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

private:
    // One arrow step "up" (+1) or "down" (-1): C1 through the E12 values, then a solve,
    // or the timer package of the drawing.
    void ArrowStep(int Direction);
    bool FShown = false;
};

extern TfmMain* fmMain;

// Reads the entries into the design state and checks them; a failure shows its error
// box and gives false.
bool InputsValid();

// Shows or hides the three entry group boxes and resets the entry labels.
void ShowInputPanels(bool Show);

// The four pages that the menu bar opens on Image2.
void ShowDesignPage();
void ShowApplicationsPage();
void ShowDataPage();
void ShowHelpPage();
