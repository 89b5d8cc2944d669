// The popups of the program: kind, window (screen cells), title, closing form with its
// placement (screen cell) and the result variable.
#include "dos/Forms.h"
#include "dos/Popups.h"

using P = PopupKind;

// Windows and form placements are both absolute cells, so moving a popup means changing both.
// FINISHED in the options popup lands in row 38 + 12 = 50, inside rows 34 to 53. Framed entries
// carry a title; Block entries leave it empty. Texts placed relative to a popup move with its
// corner, and so does NearZeroBlank: 40 - 24 = row 16 holds only while WarnResistorNearZero starts
// in row 40. More entries than PopupCount do not compile, while fewer leave empty ones at the end.
// FormOptions and FormGetColors repeat here the placement from their own definitions.
const PopupSpec Popups[PopupCount] = {
    {"RunTitleChoice", P::Framed, 10, 6, 37, 51, " ABOUT THIS PROGRAM ", &FormReady, 33, 24, &OptionChoice},
    {"ShowUserOptions", P::Framed, 34, 52, 53, 77, " USER OPTIONS ", &FormOptions, 38, 58, &OptionChoice},
    {"ShowTimerInfo", P::Framed, 5, 6, 40, 78, " 555 TIMER INFORMATON ", &FormReady, 37, 37, &PageChoice},
    {"ShowSuggestions", P::Framed, 6, 8, 41, 75, " SUGGESTIONS ", &FormReady, 38, 37, &PageChoice},
    {"ShowComponentRanges", P::Framed, 6, 27, 38, 78, " COMPONENT RANGES ", &FormReady, 35, 47, &WarningChoice},
    {"SelectColors", P::Framed, 24, 32, 48, 52, " COLOR SELECT ", &FormGetColors, 33, 35, &PopupChoice},
    {"RefreshScopeGuarded", P::Framed, 3, 49, 14, 77, " OVERANGE ", &FormReady, 11, 60, &WarningChoice},
    {"CalcFromFrequency", P::Block, 40, 43, 53, 75, "", &FormReady, 50, 56, &WarningChoice},
    {"ValidateEntries (RA, RB, C)", P::Framed, 7, 27, 17, 70, " ENTRY ERROR ", &FormReady, 14, 43, &WarningChoice},
    {"ValidateEntries (duty cycle, frequency)", P::Framed, 7, 27, 17, 67, " ENTRY ERROR ", &FormReady, 14, 48, &WarningChoice},
    {"CheckTooSmall", P::Block, 36, 41, 47, 77, "", &FormReady, 44, 55, &WarningChoice},
    {"CheckEnteredFrequency (high)", P::Framed, 40, 39, 51, 78, " FREQUENCY TOO HIGH ", &FormReady, 48, 55, &WarningChoice},
    {"CheckEnteredFrequency (low)", P::Framed, 40, 41, 51, 77, " FREQUENCY TOO LOW ", &FormReady, 48, 55, &WarningChoice},
    {"ClampCapacitor", P::Block, 18, 40, 32, 72, "", &FormReady, 28, 61, &WarningChoice},
    {"CheckEnteredDuty", P::Framed, 17, 39, 27, 77, " OUT OF RANGE ", &FormReady, 24, 54, &WarningChoice},
    {"CheckRALow, CheckRAHigh", P::Block, 18, 40, 31, 74, "", &FormReady, 28, 57, &WarningChoice},
    {"CheckRBLow, CheckRBHigh", P::Block, 18, 40, 30, 77, "", &FormReady, 27, 57, &WarningChoice},
    {"ForceRAMinimum, ForceRBMinimum", P::Framed, 36, 36, 46, 77, " RESISTOR OUT OF RANGE ", &FormReady, 43, 52, &WarningChoice},
    {"CheckResistorRatio", P::Block, 21, 35, 31, 74, "", &FormReady, 28, 50, &WarningChoice},
    {"CheckCapacitor", P::Block, 40, 43, 53, 75, "", &FormReady, 50, 55, &WarningChoice},
    {"CheckFrequencyRange", P::Block, 40, 39, 49, 78, "", &FormReady, 46, 54, &WarningChoice},
    {"CheckCalculatedResistors (Resistor A)", P::Block, 40, 40, 49, 78, "", &FormReady, 46, 54, &WarningChoice},
    {"CheckCalculatedResistors (Resistor B)", P::Block, 40, 40, 50, 78, "", &FormReady, 47, 54, &WarningChoice},
    {"WarnResistorNearZero", P::Framed, 40, 39, 53, 75, " RESISTOR NEAR ZERO OHMS ", &FormReady, 50, 53, &WarningChoice},
    {"WarnDutyZero, WarnDutyHundred", P::Block, 25, 39, 39, 76, "", &FormReady, 35, 53, &PopupChoice},
    {"WarnDutyAbove100", P::Block, 22, 35, 34, 73, "", &FormReady, 30, 50, &PopupChoice},
    {"WarnDutyNear50, WarnDutyNear100", P::Block, 25, 39, 35, 77, "", &FormReady, 32, 54, &PopupChoice},
    {"WarnDutyBelow50", P::Block, 15, 40, 38, 78, "", &FormReady, 35, 55, &PopupChoice},
    {"WarnDutyFifty", P::Block, 25, 39, 40, 77, "", &FormReady, 37, 54, &PopupChoice},
};
