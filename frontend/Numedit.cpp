/*
 * Filters typed characters by setting a refused Key to 0, so that the base edit sees the accepted
 * ones alone.
 */
#include "frontend/Numedit.h"

#include "platform/vcl/Forms.h"
#include "platform/win32/Windows.h"

void TNumEdit::KeyPress(char& Key)
{
    if (Key == 13) {
        if (TForm* form = ParentForm())
            SendMessageA(form->Handle(), WM_NEXTDLGCTL, 0, 0);
        // Zeroed so that Enter does not beep below.
        Key = 0;
    }
    if (!((Key >= '0' && Key <= '9') || Key == '.' || Key == 8 || Key == 0)) {
        MessageBeep(0);
        Key = 0;
    }
    if (Key != 0)
        TEdit::KeyPress(Key);
}
