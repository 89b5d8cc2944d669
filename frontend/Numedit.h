#pragma once
// The edit field for numbers: digits, "." and Backspace get through; every other
// character beeps and is dropped; Enter moves the focus to the next control.
#include "platform/vcl/Controls.h"

class TNumEdit : public TEdit {
public:
    using TEdit::TEdit;

protected:
    void KeyPress(char& Key) override;
};
