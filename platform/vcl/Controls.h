#pragma once
// Visual controls of the class library: thin wrappers of Qt widgets placed at absolute
// pixel positions relative to their parent. Properties are read with Name() and written
// with SetName(); events are plain function objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Types.h"
#include "platform/win32/MulDiv.h"

class QWidget;

using TObject = TComponent;

enum TAlign { alNone, alTop, alClient };
enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32
};
using TShiftState = unsigned;

// Screen cursor numbers; the program registers its own above these.
using TCursor = int;
constexpr TCursor crDefault = 0;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

class TWinControl;
class TForm;

class TControl : public TComponent {
public:
    ~TControl() override;

    QWidget* Widget() const;  // for the platform layer

    TWinControl* Parent() const { return FParent; }
    void SetParent(TWinControl* Parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return Settled().FWidth; }
    int Height() const { return Settled().FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int Left, int Top, int Width, int Height);
    TRect BoundsRect() const
    {
        Settled();
        return Rect(FLeft, FTop, FLeft + FWidth, FTop + FHeight);
    }
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // The control's own font; change it through SetFont or change Font() and call FontChanged().
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value);
    void FontChanged();

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value);

    // Left, top, right and bottom edges and the font size times M / D, to the nearest integer.
    virtual void ChangeScale(int M, int D);

    TForm* ParentForm();

protected:
    TControl(TComponent* AOwner, QWidget* Widget);
    virtual void CaptionChanged() {}
    virtual void ColorChanged();
    // Puts the font on the widget: at once if the widget shows, else when it is shown or
    // painted, so that nothing is measured in a font that may change again unseen.
    virtual void ApplyFont();
    // Puts the font on the widget now.
    void PutFont();
    virtual void BoundsChanged() {}
    void PlaceWidget();
    // A size that depends on text measured in the control's font (an auto-sized label's)
    // is worked out when the control's size is read, or its widget shown or painted:
    // SizeLater asks for that, FitSize does it.
    void SizeLater();
    virtual void FitSize() {}

private:
    friend class TWinControl;
    class TShowWatch;
    const TControl& Settled() const
    {
        if (FSizePending)
            const_cast<TControl*>(this)->Settle();
        return *this;
    }
    void Settle();  // the font and size left for the widget's showing
    bool FFontPending = false;
    bool FSizePending = false;
    struct TWidgetRef;
    std::unique_ptr<TWidgetRef> FWidget;
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    std::string FCaption;
    TColor FColor = clBtnFace;
    TFont FFont;
    TCursor FCursor = crDefault;
    int FTabOrder = -1;
};

class TWinControl : public TControl {
public:
    ~TWinControl() override;
    const std::vector<TControl*>& Controls() const { return FControls; }
    void ChangeScale(int M, int D) override;
    // Lays out the aligned children (top-aligned from the top, then the client-aligned one).
    void Realign();
    // Re-resolves the fonts of the control and everything on it (after a font change).
    void ReapplyFonts();
    // Children in tab order, depth first.
    void TabChain(std::vector<TControl*>& Chain);

protected:
    TWinControl(TComponent* AOwner, QWidget* Widget);
    void BoundsChanged() override { Realign(); }

private:
    friend class TControl;
    std::vector<TControl*> FControls;
    bool FRealigning = false;
};

// An image that keeps its own bitmap and shows it. Unstretched, the bitmap follows the
// image's size (new pixels white); stretched, it keeps its own size and is drawn scaled.
// Whatever is drawn on the bitmap, through this canvas or another holder of the bitmap,
// shows once the current event is done; only the pixels that changed are repainted.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;
    TBitmap* Picture() { return FPicture.get(); }
    TCanvas* Canvas();
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    void SetBounds(int Left, int Top, int Width, int Height) override;
    // Repaints the whole image.
    void Invalidate();

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnClick;

private:
    class TImageWidget;
    std::unique_ptr<TBitmap> FPicture;
    bool FStretch = false;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    void CaptionChanged() override;

private:
    class TGroupBoxWidget;
};

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

protected:
    void CaptionChanged() override;
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    void ChangeScale(int M, int D) override;

protected:
    void CaptionChanged() override;
    void ApplyFont() override;
    void ColorChanged() override {}

    void FitSize() override;

private:
    void AdjustSize();
    bool FAutoSize = true;
};

// Single-line edit. Every character typed reaches KeyPress before the field inserts it;
// KeyPress may replace it or drop it (Key = 0). Enter arrives as 13, Backspace as 8,
// Ctrl+letter as the control character (Ctrl+V is 22).
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
    std::string Text() const;
    void SetText(const std::string& Value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);  // 0: no limit
    void SetFocus();
    bool Focused() const;

    TKeyPressEvent OnKeyPress;

protected:
    virtual void KeyPress(char& Key);
    void ColorChanged() override {}

private:
    class TEditWidget;
    int FMaxLength = 0;
};

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }
    void SetItems(const TStrings& Value);
    int ItemHeight = 16;

private:
    TStringList FItems;
};

// Modal results of buttons and forms.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* AOwner);
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    TModalResult ModalResult = mrNone;
    // Runs OnClick, then hands ModalResult to the form.
    void Click();

    TNotifyEvent OnClick;

protected:
    void CaptionChanged() override;
    void ColorChanged() override {}

private:
    bool FDefault = false;
};
