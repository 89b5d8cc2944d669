/*
 * Implements top-level windows on Qt widgets, together with the application's message loop and a
 * cursor and font registry. Form settings become window style bits, and UpdateFlags turns those
 * into Qt window flags. Showing a form goes through SetVisible, which fixes the tab order and runs
 * OnShow before the widget appears; closing goes through Close, which asks CloseQuery first. Modal
 * forms run a nested loop that watches ModalResult, FClosed and the application's terminated flag.
 * The list of live forms is shared by the Enter key filter and by DestroyForms.
 */
#include "platform/vcl/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QWidget>

#include <algorithm>

#include "platform/win32/Fonts.h"

namespace {

std::function<void(TForm*)>& ModalHandler()
{
    static std::function<void(TForm*)> handler;
    return handler;
}

// Plain pointers that own nothing: the TForm constructor adds each form and the destructor removes
// it, so an entry is valid only while its form lives.
std::vector<TForm*>& LiveForms()
{
    static std::vector<TForm*> forms;
    return forms;
}

}  // namespace

TApplication* Application = new TApplication;
TScreen* Screen = new TScreen;

void SetModalHandler(std::function<void(TForm*)> Handler) { ModalHandler() = std::move(Handler); }

// ---------------------------------------------------------------------------------------

class TForm::TFormWidget : public QWidget {
public:
    explicit TFormWidget(TForm* owner) : FOwner(owner) {}
    // Called from the form's destructor. The close and key handlers test FOwner, so an event that
    // reaches the widget later no longer touches the form.
    void Detach() { FOwner = nullptr; }
    // A window without a frame of the window system that keeps its border: a one-pixel
    // black line round its edge.
    void SetBorder(bool Value)
    {
        FBorder = Value;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        if (!FBorder)
            return;
        QPainter p(this);
        p.setPen(QPen(Qt::black, 0));
        // A one-pixel outline covers one pixel more than the rectangle's size, so a 100 by 50
        // widget needs 99 by 49 to keep its right and bottom lines inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The close box: the same as Close().
        e->ignore();
        // With the event ignored, Qt leaves the window open; it disappears only if Close() gets
        // consent and hides it.
        if (FOwner)
            FOwner->Close();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (FOwner && FOwner->OnKeyDown) {
            uint16_t key = static_cast<uint16_t>(e->key());
            FOwner->OnKeyDown(FOwner, key, 0);
        }
        QWidget::keyPressEvent(e);
    }

private:
    TForm* FOwner;
    bool FBorder = false;
};

namespace {

// Delivers Enter to the default button of the focused control's form.
class TDefaultButtonFilter : public QObject {
public:
    // Installed on the application object, so it sees a key press before the target does.
    // Returning true swallows the key; false lets it travel on as usual.
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        // Events for objects that are not widgets pass here too and are left alone.
        auto* w = qobject_cast<QWidget*>(target);
        if (!w)
            return false;
        QWidget* window = w->window();
        for (TForm* f : LiveForms())
            if (f->Widget() == window)
                if (TBitBtn* b = f->DefaultButton()) {
                    // A disabled or hidden default button is not clicked, but Enter is still
                    // consumed.
                    if (b->Enabled() && b->Visible())
                        b->Click();
                    // Click may close or delete a form and so change LiveForms; the loop must not
                    // take another step after it.
                    return true;
                }
        return false;
    }
};

// Each form's constructor calls this. The filter is installed once, as soon as an application
// object exists, and then stays for the life of the process.
void InstallDefaultButtonFilter()
{
    static TDefaultButtonFilter* filter = nullptr;
    if (!filter && QCoreApplication::instance()) {
        filter = new TDefaultButtonFilter;
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new TFormWidget(this))
{
    LiveForms().push_back(this);
    InstallDefaultButtonFilter();
    // A virtual call in a constructor stays in this class, so no derived override runs here. The
    // form begins hidden and waits for Show.
    SetVisible(false);
    SetColor(clBtnFace);
    // The callback captures this, so the destructor has to unregister the handle before the form
    // is gone.
    RegisterWindow(
        Handle(), [this](UINT m, WPARAM w, LPARAM l) { return WindowProc(m, w, l); }, true);
    UpdateFlags();
}

// OnDestroy runs first, while the form and its controls are still usable; if a derived destructor
// has already called DoDestroy, this call does nothing.
TForm::~TForm()
{
    DoDestroy();
    UnregisterWindow(Handle());
    LiveForms().erase(std::remove(LiveForms().begin(), LiveForms().end(), this), LiveForms().end());
    if (auto* w = static_cast<TFormWidget*>(Widget()))
        w->Detach();
    if (Application)
        Application->FormDestroyed(this);
}

HWND TForm::Handle() const { return static_cast<HWND>(Widget()); }

void TForm::SetBorderStyle(TFormBorderStyle Value)
{
    FBorderStyle = Value;
    UpdateFlags();
}

void TForm::SetBorderIcons(TBorderIcons Value)
{
    FBorderIcons = Value;
    UpdateFlags();
}

// The handle is a pointer to a QIcon, and a null one leaves the icon as it is.
void TForm::SetIcon(HICON Icon)
{
    if (Widget() && Icon)
        Widget()->setWindowIcon(*static_cast<const QIcon*>(Icon));
}

// The default bsSizeable form with all three icons gets caption, thick frame, system menu,
// minimise and maximise bits. With bsDialog the last two are dropped, whatever the icons say, and
// WS_POPUP is added.
void TForm::CreateParams(TCreateParams& Params)
{
    Params.Style = 0;
    if (FBorderStyle != bsNone)
        Params.Style |= WS_CAPTION;
    if (FBorderStyle == bsSizeable)
        Params.Style |= WS_THICKFRAME;
    if (FBorderStyle == bsDialog)
        Params.Style |= WS_POPUP;
    if (FBorderIcons & biSystemMenu)
        Params.Style |= WS_SYSMENU;
    if ((FBorderIcons & biMinimize) && FBorderStyle != bsDialog)
        Params.Style |= WS_MINIMIZEBOX;
    if ((FBorderIcons & biMaximize) && FBorderStyle == bsSizeable)
        Params.Style |= WS_MAXIMIZEBOX;
}

void TForm::UpdateFlags()
{
    QWidget* w = Widget();
    if (!w)
        return;
    TCreateParams params;
    // Until the first showing the base version is called explicitly, because a derived constructor
    // may set the border style before its own members are ready for its CreateParams.
    if (FCreated)
        CreateParams(params);
    else
        TForm::CreateParams(params);
    Qt::WindowFlags flags = (params.Style & WS_POPUP) ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint;
    // A caption bar needs the dialog frame; without it the window has no title, no menu
    // and no close box.
    if ((params.Style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
        if (params.Style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (params.Style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (params.Style & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    // WS_CAPTION includes the WS_BORDER bit, so an override that leaves only WS_BORDER gets a
    // frameless window with the drawn line.
    static_cast<TFormWidget*>(w)->SetBorder(!(flags & Qt::WindowTitleHint) &&
                                            (params.Style & WS_BORDER));
    // setWindowFlags hides the widget, so its visibility is noted beforehand and restored at the
    // end.
    const bool shown = w->isVisible();
    w->setWindowFlags(flags);
    // Applies the size again, since a changed border style decides whether it is fixed.
    BoundsChanged();
    if (shown)
        w->show();
}

void TForm::BoundsChanged()
{
    if (QWidget* w = Widget()) {
        w->move(Left(), Top());
        // Only a sizeable form may be resized by the user; setFixedSize pins the minimum and
        // maximum size together.
        if (FBorderStyle == bsSizeable)
            w->resize(Width(), Height());
        else
            w->setFixedSize(Width(), Height());
    }
    Realign();
}

void TForm::CaptionChanged()
{
    if (Widget())
        Widget()->setWindowTitle(QString::fromStdString(Caption()));
}

// At M = 120 and D = 96 a client width of 400 becomes 500.
void TForm::ScaleBy(int M, int D)
{
    // The form's position stays; its client area, font and controls scale.
    const int width = MulDiv(Width(), M, D);
    const int height = MulDiv(Height(), M, D);
    Font().SetSize(MulDiv(Font().Size(), M, D));
    ApplyFont();
    TControl::SetBounds(Left(), Top(), width, height);
    // Works on a copy, so the loop holds even if scaling a child changes the list of controls.
    const std::vector<TControl*> children = Controls();
    for (TControl* c : children)
        c->ChangeScale(M, D);
    Realign();
}

void TForm::SetVisible(bool Value)
{
    TControl::SetVisible(Value);
    if (Value && !FCreated) {
        // Set before UpdateFlags, which reads it to decide that the derived CreateParams may now
        // be asked.
        FCreated = true;
        UpdateFlags();
    }
    if (Value) {
        if (Widget())
            Widget()->move(Left(), Top());
        // Clears an earlier Close; otherwise ShowModal's loop would end at once when the form is
        // used again.
        FClosed = false;
        // Tab order as the controls give it.
        std::vector<TControl*> chain;
        TabChain(chain);
        QWidget* previous = nullptr;
        for (TControl* c : chain) {
            QWidget* w = c->Widget();
            // Controls that cannot take focus are passed over without moving previous, so the
            // links join their neighbours directly.
            if (!w || w->focusPolicy() == Qt::NoFocus)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    if (!Widget())
        return;
    // OnShow runs before the window and its controls show, so that what it hides or
    // changes is never shown as it was.
    if (Value && !Widget()->isVisible())
        DoShow();
    Widget()->setVisible(Value);
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close()
{
    if (!CloseQuery())
        return;
    FClosed = true;
    // A result already chosen is kept; only an unanswered modal form counts as cancelled.
    if (FInModal && ModalResult == mrNone)
        ModalResult = mrCancel;
    SetVisible(false);
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

TModalResult TForm::ShowModal()
{
    ModalResult = mrNone;
    FInModal = true;
    // The handler is expected to set ModalResult; if neither it nor OnShow does, the caller gets
    // mrNone.
    if (ModalHandler()) {
        DoShow();
        ModalHandler()(this);
    } else {
        QPointer<QWidget> w = Widget();
        // Must come before Show, as Qt applies a change of modality only when the window is next
        // shown.
        w->setWindowModality(Qt::ApplicationModal);
        Show();
        QEventLoop loop;
        // Sleeps until events arrive, handles them, then tests the end conditions again.
        while (w && ModalResult == mrNone && !FClosed && !Application->Terminated())
            loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        // Terminating the application answers an open modal form with mrCancel, unless a result
        // was set first.
        if (ModalResult == mrNone && Application->Terminated())
            ModalResult = mrCancel;
        if (w)
            Hide();
    }
    FInModal = false;
    return ModalResult;
}

void TForm::SelectNext()
{
    std::vector<TControl*> chain;
    TabChain(chain);
    std::vector<QWidget*> stops;
    for (TControl* c : chain) {
        QWidget* w = c->Widget();
        if (w && w->focusPolicy() != Qt::NoFocus && c->Enabled() && c->Visible())
            stops.push_back(w);
    }
    if (stops.empty())
        return;
    QWidget* focused = QApplication::focusWidget();
    auto it = std::find(stops.begin(), stops.end(), focused);
    // With stops A, B and C, focus moves from A to B and from C back to A. Focus outside the list
    // also leads to A.
    QWidget* next = (it == stops.end() || it + 1 == stops.end()) ? stops.front() : *(it + 1);
    next->setFocus(Qt::TabFocusReason);
}

// Searches containers with an explicit stack: the direct children of one are tested before nested
// ones are opened. Enabled and visible are not considered; the key filter checks them.
TBitBtn* TForm::DefaultButton()
{
    std::vector<TWinControl*> todo{this};
    while (!todo.empty()) {
        TWinControl* w = todo.back();
        todo.pop_back();
        for (TControl* c : w->Controls()) {
            if (auto* b = dynamic_cast<TBitBtn*>(c); b && b->Default())
                return b;
            if (auto* wc = dynamic_cast<TWinControl*>(c))
                todo.push_back(wc);
        }
    }
    return nullptr;
}

LRESULT TForm::WindowProc(UINT Msg, WPARAM, LPARAM)
{
    switch (Msg) {
    case WM_FONTCHANGE: ReapplyFonts(); return 0;
    case WM_NEXTDLGCTL: SelectNext(); return 0;
    default: return 0;
    }
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::DoDestroy()
{
    if (FDestroyed)
        return;
    // Set before the event runs, so a nested call cannot fire OnDestroy twice.
    FDestroyed = true;
    if (OnDestroy)
        OnDestroy(this);
}

void TForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

// ---------------------------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {}

void TApplication::Run()
{
    if (!FMainForm)
        return;
    FTerminated = false;
    FMainForm->Show();
    // The main form may already have closed during Show, for example from OnShow. An exit() made
    // before exec() has no effect, so the flag must be tested here.
    if (!FTerminated && QCoreApplication::instance())
        QCoreApplication::exec();
}

void TApplication::ProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void TApplication::Terminate()
{
    // ShowModal drives its loop with processEvents, which exit() does not end; that loop stops by
    // reading this flag.
    FTerminated = true;
    // Every running loop ends, whatever the windows say: quit() would first ask each
    // window to close and give up when one refuses.
    if (QCoreApplication::instance())
        QCoreApplication::exit(0);
}

void TApplication::DestroyForms()
{
    // The others first, then the main form.
    for (TForm* f : std::vector<TForm*>(LiveForms()))
        if (f != FMainForm && f->Owner() == this)
            delete f;
    delete FMainForm;
    FMainForm = nullptr;
}

std::string TApplication::ExeName() const
{
    if (!FExeName.empty())
        return FExeName;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath().toStdString()
                                        : std::string();
}

// Keeps MainForm() from returning a deleted form; other forms need no action.
void TApplication::FormDestroyed(TForm* Form)
{
    if (FMainForm == Form)
        FMainForm = nullptr;
}

// ---------------------------------------------------------------------------------------

std::vector<std::string> TScreen::Fonts() const
{
    // The leading :: is needed because plain Fonts means this method here.
    return FontsSource ? FontsSource() : ::Fonts::InstalledFamilies();
}

HCURSOR TScreen::Cursors(TCursor Index) const
{
    // Uses find, so asking for an unknown number returns null without adding an entry.
    const auto it = FCursors.find(Index);
    return it == FCursors.end() ? nullptr : it->second;
}

void TScreen::SetCursors(TCursor Index, HCURSOR Cursor) { FCursors[Index] = Cursor; }
