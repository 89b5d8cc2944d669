#pragma once
// Solvers of the four design modes and what they keep of a solution.
#include <functional>
#include <string>

// What the engine asks of the window around it. The main window fills these in;
// tests put recorders in their place. An empty hook does nothing (an empty entry text).
struct TDesignHooks {
    // DrawCircuit(SHBuffer, Image2's canvas, SchematicRect, ShowValues)
    std::function<void(bool ShowValues)> DrawSchematic;
    // paints the output panel on Image5: OneShot, the "tH = " and "tL = " texts
    std::function<void(bool OneShot, const std::string& High, const std::string& Low)> PaintVout;
    // the modal error box with one OK button
    std::function<void(const std::string& Text)> ErrorBox;
    // texts of NumEdit1 (1) and NumEdit2 (2)
    std::function<std::string(int Entry)> EntryText;
    std::function<void(int Entry, const std::string& Text)> SetEntryText;
};
extern TDesignHooks DesignHooks;

void SolveAstableAbove50();
void SolveAstable50();
void SolveAstableBelow50();
void SolveMonostable();
void StoreCalcValues();

// The output panel: sets TimeHigh and TimeLow in the astable modes and paints.
void DrawVout(bool OneShot);
// Its two time texts ("tH = 600.0us", "tL = 400.0us"; the monostable's second is empty).
void VoutTexts(bool OneShot, std::string& High, std::string& Low);
