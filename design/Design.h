#pragma once
// Set-ups and solvers of the four design modes, what they keep of a solution, the
// recalculation after a part adjustment, the output panel and the reference pages.
#include <functional>
#include <string>

class TBitmap;
class TCanvas;
class TStringList;

// What the engine reaches of the main window. The window fills these in; tests put
// bitmaps, lists and recorders in their place. A missing bitmap or list is not drawn
// on or filled; an empty hook does nothing (an empty entry text).
struct TDesignHooks {
    TBitmap* PageImage = nullptr;      // Image2: every page and schematic
    TBitmap* VoutImage = nullptr;      // Image5: the output panel
    TStringList* Circuits = nullptr;   // SHCircuits: the drawing scripts
    TStringList* Buffer = nullptr;     // SHBuffer: the script block on show
    TStringList* Apps = nullptr;       // SHApps: the application titles
    TStringList* Specs = nullptr;      // SHSpecs: the specification cells, row by row
    TStringList* Component = nullptr;  // SHComponent: the component notes
    // DrawCircuit(SHBuffer, Image2's canvas, SchematicRect, ShowValues)
    std::function<void(bool ShowValues)> DrawSchematic;
    // the modal error box with one OK button
    std::function<void(const std::string& Text)> ErrorBox;
    // texts of NumEdit1 (1) and NumEdit2 (2)
    std::function<std::string(int Entry)> EntryText;
    std::function<void(int Entry, const std::string& Text)> SetEntryText;
    // ShowInputPanels of the window: group boxes, labels and the duty entry reset
    std::function<void(bool Show)> ShowInputPanels;
    std::function<void(const std::string& Text)> SetCaption;
    // captions of Label1 to Label4 (1 to 4)
    std::function<void(int Label, const std::string& Text)> SetLabelCaption;
    // enabled state of a label (1 to 4) or of an entry (EntryControl + 1 or + 2)
    std::function<void(int Control, bool Enabled)> SetEnabled;
    // the adjust dialog: created, shown modally and freed; it reads AdjustingCap,
    // SelectedResistor and CalcC1, CalcR1, CalcR2 and may write C1, R1 or R2
    std::function<void()> RunAdjustDialog;
};
constexpr int EntryControl = 10;
extern TDesignHooks DesignHooks;

// Set-ups of the four design modes: panels, caption, entries, bare schematic, start C1.
void SetupAstableAbove50();
void SetupAstable50();
void SetupAstableBelow50();
void SetupMonostable();

void SolveAstableAbove50();
void SolveAstable50();
void SolveAstableBelow50();
void SolveMonostable();
// The solver of DesignMode; none in mode 0.
void RunSolver();
// Whether the solver of DesignMode can start from C1: C1 itself and the resistances of
// its first pass must be positive, finite numbers.
bool PartsUsable(double C1);
void StoreCalcValues();

// The output panel on Image5: sets TimeHigh and TimeLow in the astable modes, draws the
// wave and the two time texts.
void DrawVout(bool OneShot);
// Its two time texts ("tH = 600.0us", "tL = 400.0us"; the monostable's second is empty).
void VoutTexts(bool OneShot, std::string& High, std::string& Low);

// The adjust dialog for C1, or for the resistor SelectedResistor, then RecalcFromParts.
// A part that RecalcFromParts refuses is put back as it was before the dialog.
void AdjustCapacitor();
void AdjustResistor();
// Timing, entry texts, schematic and output panel from the parts as they stand. False
// (after an error box, nothing changed) when the parts give no timing: in mode 2 R2
// must lie between 0 and R1 / 2.
bool RecalcFromParts();

// The reference pages on Image2.
void ShowApplication(int N);  // 1 to 14
void ShowComponentNotes();
void ShowTimerSpecs();
// Single blue pixels at the odd coordinates of a column or a row, ends included.
void DottedVertical(TCanvas* Canvas, int X, int Y1, int Y2);
void DottedHorizontal(TCanvas* Canvas, int Y, int X1, int X2);
