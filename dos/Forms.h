#pragma once
// The six forms of the program and the variables their fields hold.
#include "platform/layout/Forms.h"

extern RtForm FormUserinput;
extern RtForm FormOptions;
extern RtForm FormReady;
extern RtForm FormGetColors;
extern RtForm FormInvisible;
extern RtForm FormOpening;

// Fields of form userinput, in the form's own order.
enum UserinputField {
    UiTextRA,
    UiTextRB,
    UiTextC,
    UiRealRA,
    UiRealRB,
    UiRealC,
    UiRecalculate,
    UiQuit,
    UiUserOption,
    UiRealFrequency,
    UiTextFrequency,
    UiRealDutyCycle,
    UiTextDutyCycle,
};
enum OptionsField { OpIcData, OpFinished, OpSuggestions, OpColors, OpValueRange };
enum ReadyField { RdDone };
enum GetColorsField { GcScopeBackColor, GcGradiculeColor, GcContinue };
enum InvisibleField { InReady, InAbout };
enum OpeningField { OgReady, OgAbout };

// The PARAMETER SET as the fields of form userinput hold it.
extern RtText TextRA, TextRB, TextC;         // at most 9 characters
extern RtText TextFrequency, TextDutyCycle;  // at most 14 characters
extern double RealRA, RealRB, RealC, RealFrequency, RealDutyCycle;

// The choice fields of form get colors: 1 to 6.
extern int ScopeBackColor;
extern int GradiculeColor;

// The stubs of the five conversion links of form userinput: each puts its text's value (TEXT TO
// DECIMAL, entry 0, from position 1) into the REAL field beside it.
void ConvertDutyCycleStub();
void ConvertCStub();
void ConvertFrequencyStub();
void ConvertRAStub();
void ConvertRBStub();

// The buttons, as values of object references.
inline constexpr RtObjectRef Recalculate{&FormUserinput, UiRecalculate};
inline constexpr RtObjectRef Quit{&FormUserinput, UiQuit};
inline constexpr RtObjectRef UserOption{&FormUserinput, UiUserOption};
inline constexpr RtObjectRef IcData{&FormOptions, OpIcData};
inline constexpr RtObjectRef Finished{&FormOptions, OpFinished};
inline constexpr RtObjectRef Suggestions{&FormOptions, OpSuggestions};
inline constexpr RtObjectRef Colors{&FormOptions, OpColors};
inline constexpr RtObjectRef ValueRange{&FormOptions, OpValueRange};
inline constexpr RtObjectRef Done{&FormReady, RdDone};
inline constexpr RtObjectRef Continue{&FormGetColors, GcContinue};
inline constexpr RtObjectRef InvisibleReady{&FormInvisible, InReady};
inline constexpr RtObjectRef InvisibleAbout{&FormInvisible, InAbout};
inline constexpr RtObjectRef OpeningReady{&FormOpening, OgReady};
inline constexpr RtObjectRef OpeningAbout{&FormOpening, OgAbout};
