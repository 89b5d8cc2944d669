#pragma once
// The class library's message box.
#include <functional>
#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
using TMsgDlgButtons = unsigned;

// Modal box with the type's icon and title ("Error" for mtError) and the buttons given;
// returns the modal result of the button pressed (mrOk for OK).
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);

// The platform's error box: error icon, title "Error", one "OK" button.
inline void ShowErrorBox(const std::string& Msg) { MessageDlg(Msg, mtError, mbOK, 0); }

// Seam: when set, MessageDlg calls it instead of showing a box and returns its result.
struct TMessageDlgCall {
    std::string Text;
    std::string Title;
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
};
void SetMessageDlgHandler(std::function<int(const TMessageDlgCall& Call)> Handler);
