#pragma once
// Forms, the application object and the screen object of the class library.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/win32/Windows.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;

// Asked before a form closes; setting CanClose to false keeps it open.
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// Window-creation parameters: the window style bits (WS_...).
struct TCreateParams {
    UINT Style = 0;
};

// A top-level window. Its client area is the control's size; Left and Top are its
// position on the screen. OnCreate runs when the window class calls DoCreate (at the end
// of its constructor), OnDestroy when it calls DoDestroy (first in its destructor),
// OnShow every time it is made visible (just before its window shows), OnCloseQuery
// whenever the form is asked to close (by Close, or by the close box of its title bar).
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    HWND Handle() const;

    void SetClientWidth(int Value) { SetWidth(Value); }
    void SetClientHeight(int Value) { SetHeight(Value); }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);

    // The window's icon (a module icon resource).
    void SetIcon(HICON Icon);

    // The whole window by M / D: client area, every control's edges, every font size.
    void ScaleBy(int M, int D);
    void SetVisible(bool Value) override;
    // Asks CloseQuery; if the form may close, hides it, and the main form's closing ends
    // the application's message loop.
    void Close();
    // Whether the form may close: what OnCloseQuery answers, yes without it.
    virtual bool CloseQuery();
    bool Closed() const { return FClosed; }
    TModalResult ModalResult = mrNone;
    // Shows the form modally and returns its ModalResult once a button or Close sets it.
    TModalResult ShowModal();
    // Moves the focus to the next control in tab order (after the focused one).
    void SelectNext();
    // The control whose Default is set, if any (Enter presses it).
    TBitBtn* DefaultButton();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;
    TCloseQueryEvent OnCloseQuery;
    TKeyEvent OnKeyDown;  // Key: the Qt key code

    void DoCreate();
    void DoDestroy();
    void DoShow();

protected:
    // The style the window is made with, from the border style and icons; a window class
    // may change it. Asked when the window is first shown.
    virtual void CreateParams(TCreateParams& Params);
    void CaptionChanged() override;
    void BoundsChanged() override;

private:
    class TFormWidget;
    void UpdateFlags();
    LRESULT WindowProc(UINT Msg, WPARAM W, LPARAM L);
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    bool FClosed = false;
    bool FCreated = false;  // the window exists (CreateParams asked)
    bool FDestroyed = false;
    bool FInModal = false;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    // Creates a form owned by the application; the first one becomes the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& Reference)
    {
        Reference = new TFormClass(this);
        if (!FMainForm)
            FMainForm = Reference;
    }
    TForm* MainForm() const { return FMainForm; }
    // Shows the main form and runs the message loop until it closes.
    void Run();
    void ProcessMessages();
    // Ends the message loop and every modal loop running in it.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // From now on SIGTERM, SIGINT and SIGHUP close the main form, which ends the message
    // loop and any modal one (before the main form exists, the signal is only noted). The
    // handler only writes to a pipe that the message loop watches. A signal that was
    // ignored when the program started stays ignored.
    void CloseOnTerminationSignals();
    // The first of these signals that arrived, or 0.
    int TerminationSignal() const;
    // Frees the forms the application owns (the main form last).
    void DestroyForms();

    // The program file's full name. SetExeName replaces it (a seam for tests).
    std::string ExeName() const;
    void SetExeName(const std::string& Value) { FExeName = Value; }

    // For the platform layer: a form is going away.
    void FormDestroyed(TForm* Form);

private:
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    std::string FExeName;
};

class TScreen {
public:
    // Families of the fonts installed for the process.
    std::vector<std::string> Fonts() const;
    // The numbered cursor table; 0 is the arrow. An unknown number shows the arrow.
    HCURSOR Cursors(TCursor Index) const;
    void SetCursors(TCursor Index, HCURSOR Cursor);

    // Seam: where Fonts() comes from (empty: the font registry).
    std::function<std::vector<std::string>()> FontsSource;

private:
    std::map<TCursor, HCURSOR> FCursors;
};

extern TApplication* Application;
extern TScreen* Screen;

// Seam for modal forms: when set, ShowModal runs OnShow, then calls the handler instead
// of a nested message loop, and returns the form's ModalResult afterwards.
void SetModalHandler(std::function<void(TForm* Form)> Handler);
