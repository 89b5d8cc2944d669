// The forms' content: fields with their positions (cells from the placement), sizes,
// captions and variables, and the conversion links of userinput with their stubs.
#include "dos/Forms.h"
#include "dos/TextToDecimal.h"

// Built with 9, the width that the TEXT RA, TEXT RB and TEXT C fields have in FormUserinput, so a
// change to one number calls for the other. The frequency and duty cycle texts pair with their
// fields in the same way at 14.
RtText TextRA{9}, TextRB{9}, TextC{9};
RtText TextFrequency{14}, TextDutyCycle{14};
// Each number is shared by a REAL field, which points to it, and by the convert stub that passes
// it to TextToDecimalEntry0 with the matching text.
double RealRA = 0, RealRB = 0, RealC = 0, RealFrequency = 0, RealDutyCycle = 0;
int ScopeBackColor = 0;
int GradiculeColor = 0;

// The stubs take no arguments so that the link table of FormUserinput can hold them as plain
// functions. Each one ties a text to its own number, and a crossed pair would compile without
// complaint.
void ConvertDutyCycleStub() { TextToDecimalEntry0(TextDutyCycle, 1, RealDutyCycle); }
void ConvertCStub() { TextToDecimalEntry0(TextC, 1, RealC); }
void ConvertFrequencyStub() { TextToDecimalEntry0(TextFrequency, 1, RealFrequency); }
void ConvertRAStub() { TextToDecimalEntry0(TextRA, 1, RealRA); }
void ConvertRBStub() { TextToDecimalEntry0(TextRB, 1, RealRB); }

using K = RtFieldKind;

// The placement 8, 9 is the main window's top row 3 plus UserinputOffsetRow 5, and
// UserinputOffsetColumn 9. TEXT RA at offset 0, 2 therefore covers row 8, columns 11 to 19, which
// is where InfinityOverRA writes. Moving the form means moving such absolute positions too.
RtForm FormUserinput{
    "userinput",
    8,
    9,
    {
        {"TEXT RA", K::Text, 0, 2, 9, 1, "", &TextRA},
        {"TEXT RB", K::Text, 3, 2, 9, 1, "", &TextRB},
        {"TEXT C", K::Text, 6, 2, 9, 1, "", &TextC},
        {"REAL RA", K::Real, 0, 0, 12, 1, "", nullptr, &RealRA},
        {"REAL RB", K::Real, 3, 0, 12, 1, "", nullptr, &RealRB},
        {"REAL C", K::Real, 6, 0, 12, 1, "", nullptr, &RealC},
        {"RECALCULATE", K::Button, 9, 0, 13, 2, "RECALCULATE"},
        {"QUIT", K::Button, 15, 0, 13, 2, "   QUIT"},
        {"USER OPTION", K::Button, 12, 0, 13, 2, "USER OPTION"},
        {"REAL FREQUENCY", K::Real, 20, 8, 18, 1, "", nullptr, &RealFrequency},
        {"TEXT FREQUENCY", K::Text, 20, 4, 14, 1, "", &TextFrequency},
        {"REAL DUTY CYCLE", K::Real, 22, 8, 19, 1, "", nullptr, &RealDutyCycle},
        {"TEXT DUTY CYCLE", K::Text, 22, 4, 14, 1, "", &TextDutyCycle},
    },
    {
        {"convert duty cycle", UiTextDutyCycle, ConvertDutyCycleStub},
        {"convert C", UiTextC, ConvertCStub},
        {"convert frequency", UiTextFrequency, ConvertFrequencyStub},
        {"convert RA", UiTextRA, ConvertRAStub},
        {"convert RB", UiTextRB, ConvertRBStub},
    },
};

// The row offsets, not the list order, decide what stands where: COLORS at row 3 appears above
// SUGGESTIONS at row 6, though it is listed after it.
RtForm FormOptions{
    "options",
    38,
    58,
    {
        {"555 IC DATA", K::Button, 0, 0, 14, 2, "555 IC  DATA"},
        {"FINISHED", K::Button, 12, 0, 14, 2, "  FINISHED"},
        {"SUGGESTIONS", K::Button, 6, 0, 14, 2, "SUGGESTIONS"},
        {"COLORS", K::Button, 3, 0, 14, 2, "   COLORS"},
        {"VALUE RANGE", K::Button, 9, 0, 14, 2, "VALUE RANGE"},
    },
    {},
};

// Its own placement is 0, 0 because many popups share this form; each entry in Popups gives the
// cell where it goes.
RtForm FormReady{
    "ready",
    0,
    0,
    {
        {"DONE", K::Button, 0, 0, 9, 2, " READY"},
    },
    {},
};

// The two choices write straight into ScopeBackColor and GradiculeColor through their pointers.
// From column 35 they cover columns 35 to 38 and 45 to 48.
RtForm FormGetColors{
    "get colors",
    33,
    35,
    {
        {"scope back color", K::Choice, 0, 0, 4, 11, "", nullptr, nullptr, &ScopeBackColor, 6, 2},
        {"gradicule color", K::Choice, 0, 10, 4, 11, "", nullptr, nullptr, &GradiculeColor, 6, 2},
        {"CONTINUE", K::Button, 12, 2, 10, 2, "CONTINUE"},
    },
    {},
};

// Offers the same two answers as FormOpening, but the buttons carry no captions.
RtForm FormInvisible{
    "invisible",
    42,
    56,
    {
        {"READY", K::InvisibleButton, 10, 2, 67, 55},
        {"ABOUT", K::InvisibleButton, 10, 96, 67, 55},
    },
    {},
};

RtForm FormOpening{
    "opening",
    46,
    47,
    {
        {"READY", K::Button, 0, 0, 7, 2, "READY"},
        {"ABOUT", K::Button, 3, 0, 7, 2, "ABOUT"},
    },
    {},
};
