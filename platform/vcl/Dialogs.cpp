/*
 * Asks the user a question in a modal box and reports the answer as a modal result. MessageDlg
 * packs text, title, type and buttons into one record and offers it to the installed handler.
 * Without a handler it builds a QMessageBox, and one table both picks the buttons and translates
 * the pressed one back.
 */
#include "platform/vcl/Dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/vcl/Controls.h"

namespace {

// Built on first use, so a handler can be set even during static initialisation of another file.
std::function<int(const TMessageDlgCall&)>& Handler()
{
    static std::function<int(const TMessageDlgCall&)> handler;
    return handler;
}

const char* TitleOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    default: return "";
    }
}

}  // namespace

void SetMessageDlgHandler(std::function<int(const TMessageDlgCall&)> handler)
{
    Handler() = std::move(handler);
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int)
{
    const TMessageDlgCall call{Msg, TitleOf(DlgType), DlgType, Buttons};
    if (Handler())
        return Handler()(call);
    QMessageBox box;
    box.setWindowTitle(QString::fromUtf8(call.Title.c_str()));
    box.setText(QString::fromStdString(Msg));
    switch (DlgType) {
    case mtWarning: box.setIcon(QMessageBox::Warning); break;
    case mtError: box.setIcon(QMessageBox::Critical); break;
    case mtInformation: box.setIcon(QMessageBox::Information); break;
    case mtConfirmation: box.setIcon(QMessageBox::Question); break;
    default: break;
    }
    // Read in both directions: Buttons = 3 (mbYes | mbNo) shows Yes and No, and pressing No
    // returns 7.
    struct {
        TMsgDlgBtn Button;
        QMessageBox::StandardButton Standard;
        int Result;
    } const map[] = {{mbYes, QMessageBox::Yes, 6},
                     {mbNo, QMessageBox::No, 7},
                     {mbOK, QMessageBox::Ok, mrOk},
                     {mbCancel, QMessageBox::Cancel, mrCancel}};
    QMessageBox::StandardButtons standard;
    for (const auto& m : map)
        if (Buttons & m.Button)
            standard |= m.Standard;
    // A box needs a way out, so a mask with none of the four bits gets OK.
    box.setStandardButtons(standard ? standard : QMessageBox::Ok);
    const int pressed = box.exec();
    for (const auto& m : map)
        if (pressed == m.Standard)
            return m.Result;
    return mrCancel;
}
