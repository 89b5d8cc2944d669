#pragma once
// The run time's forms: fields bound to program variables, buttons, choices, invisible
// pixel buttons and conversion links; run with keyboard and mouse, or shown again.
#include <string>
#include <vector>

#include "platform/layout/Evaluate.h"

enum class RtFieldKind {
    Text,             // a text of a fixed maximum length, edited in a box
    Real,             // a double, never drawn, never selected
    Button,           // a bar two cells high with its caption; choosing it ends the run
    Choice,           // numbered choices one under the other; the value is the chosen number
    InvisibleButton,  // a rectangle of pixels that picks the button when clicked
};

struct RtField {
    const char* Name;
    RtFieldKind Kind;
    int Row, Column;    // cells from the placement; pixels (y, x) for an invisible button
    int Width, Height;  // cells; pixels for an invisible button
    const char* Caption = "";
    RtText* Text = nullptr;  // text: its maximum length is the field's
    double* Real = nullptr;
    int* Choice = nullptr;
    int ChoiceCount = 0;    // choice: numbered 1 to ChoiceCount
    int ChoiceSpacing = 2;  // rows between two choices
};

// Runs Stub whenever the form engine stores a new value into field Source.
struct RtLink {
    const char* Name;
    int Source;
    void (*Stub)();
};

struct RtForm {
    const char* Name;
    int PlaceRow = 0, PlaceColumn = 0;  // screen cell of the top-left corner
    std::vector<RtField> Fields;
    std::vector<RtLink> Links;
};

// An object reference: a button of a form, or none.
struct RtObjectRef {
    const RtForm* Form = nullptr;
    int Field = -1;
    friend bool operator==(const RtObjectRef&, const RtObjectRef&) = default;
};

// Mode 0: Escape also ends the run, with a result that names no button. Mode 2: it does not.
constexpr int RtFormEscape = 0;
constexpr int RtFormEntry = 2;

// Draws every visible field and button of the form at its placement with the present
// values. Stores nothing and runs no link.
void RtShowForm(const RtForm& Form);
// Draws the form, then lets the user move between its fields and buttons (Tab, Shift-Tab,
// arrows, Enter, mouse) and edit its texts until a button is chosen; Result then names
// it. The focus starts on the field Result names, else on the first in reading order.
// A text field's links run when the field is left with a changed text.
void RtRunForm(RtForm& Form, int Mode, RtObjectRef& Result);
