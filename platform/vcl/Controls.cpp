#include "platform/vcl/Controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/vcl/Forms.h"
#include "platform/win32/Windows.h"

namespace {

// The Qt font a control shows a class-library font with: the canvas's family and em size.
QFont QtFont(const TFont& Font)
{
    const TFontEm face = FontEm(Font);
    QFont f(QString::fromStdString(face.Family));
    f.setPixelSize(face.PixelSize);
    f.setBold(Font.Style & fsBold);
    f.setItalic(Font.Style & fsItalic);
    f.setUnderline(Font.Style & fsUnderline);
    f.setStrikeOut(Font.Style & fsStrikeOut);
    return f;
}

TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    if (b & Qt::LeftButton)
        s |= ssLeft;
    if (b & Qt::RightButton)
        s |= ssRight;
    if (b & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

TMouseButton ButtonOf(Qt::MouseButton b)
{
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

QColor QtColor(TColor c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

// ---------------------------------------------------------------------------------------

struct TControl::TWidgetRef {
    QPointer<QWidget> Widget;
};

// Does what controls left for their widgets' showing as the widgets are shown or painted
// (a grab paints without showing).
class TControl::TShowWatch : public QObject {
public:
    static TShowWatch& Instance()
    {
        static TShowWatch* watch = new TShowWatch;  // outlives every control
        return *watch;
    }
    void Watch(TControl* Control)
    {
        QWidget* w = Control->Widget();
        if (w && Controls.emplace(w, Control).second)
            w->installEventFilter(this);
    }
    void Forget(TControl* Control)
    {
        if (std::erase_if(Controls, [Control](const auto& e) { return e.second == Control; }) &&
            Control->Widget())
            Control->Widget()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Target, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show || Event->type() == QEvent::Paint)
            if (const auto it = Controls.find(Target); it != Controls.end())
                it->second->Settle();
        return false;
    }

private:
    std::map<QObject*, TControl*> Controls;
};

TControl::TControl(TComponent* AOwner, QWidget* Widget)
    : TComponent(AOwner), FWidget(std::make_unique<TWidgetRef>())
{
    FWidget->Widget = Widget;
    FFont.Name = "Technical";
}

TControl::~TControl()
{
    TShowWatch::Instance().Forget(this);
    SetParent(nullptr);
    delete FWidget->Widget.data();
}

QWidget* TControl::Widget() const { return FWidget->Widget.data(); }

void TControl::SetParent(TWinControl* Parent)
{
    if (Parent == FParent)
        return;
    if (FParent) {
        auto& list = FParent->FControls;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        if (Widget())
            Widget()->setParent(nullptr);
    }
    FParent = Parent;
    if (FParent) {
        FParent->FControls.push_back(this);
        if (Widget() && FParent->Widget()) {
            Widget()->setParent(FParent->Widget());
            PlaceWidget();
            Widget()->setVisible(FVisible);
        }
        FParent->Realign();
    }
}

void TControl::SetBounds(int Left, int Top, int Width, int Height)
{
    Width = std::max(0, Width);
    Height = std::max(0, Height);
    if (Left == FLeft && Top == FTop && Width == FWidth && Height == FHeight)
        return;
    FLeft = Left;
    FTop = Top;
    FWidth = Width;
    FHeight = Height;
    PlaceWidget();
    BoundsChanged();
    if (FParent && FAlign != alNone)
        FParent->Realign();
}

void TControl::SizeLater()
{
    if (!Widget())
        return;
    FSizePending = true;
    TShowWatch::Instance().Watch(this);
}

void TControl::Settle()
{
    TShowWatch::Instance().Forget(this);
    if (FFontPending)
        PutFont();
    if (FSizePending) {
        FSizePending = false;
        FitSize();
    }
}

void TControl::PlaceWidget()
{
    if (!Widget() || Widget()->isWindow())
        return;
    Widget()->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetAlign(TAlign Value)
{
    FAlign = Value;
    if (FParent)
        FParent->Realign();
}

void TControl::SetVisible(bool Value)
{
    FVisible = Value;
    if (Widget() && (FParent || !Value))
        Widget()->setVisible(Value);
}

void TControl::SetEnabled(bool Value)
{
    FEnabled = Value;
    if (Widget())
        Widget()->setEnabled(Value);
}

void TControl::SetCaption(const std::string& Value)
{
    FCaption = Value;
    CaptionChanged();
}

void TControl::SetColor(TColor Value)
{
    FColor = Value;
    ColorChanged();
}

void TControl::ColorChanged()
{
    if (!Widget())
        return;
    QPalette p = Widget()->palette();
    // Buttons fill their background with the button role, not the window role.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QtColor(FColor));
        p.setColor(group, QPalette::Base, QtColor(FColor));
        p.setColor(group, Widget()->backgroundRole(), QtColor(FColor));
    }
    Widget()->setPalette(p);
    Widget()->setAutoFillBackground(true);
}

void TControl::SetFont(const TFont& Value)
{
    FFont = Value;
    FontChanged();
}

void TControl::FontChanged() { ApplyFont(); }

void TControl::ApplyFont()
{
    if (!Widget())
        return;
    if (Widget()->isVisible()) {
        PutFont();
        return;
    }
    if (!FFontPending) {
        // Until it shows, the widget keeps the font it has as its own, so that a new font
        // of its parent does not reach it either (its own font would keep that off).
        QFont kept = Widget()->font();
        kept.setResolveMask(QFont::AllPropertiesResolved);
        Widget()->setFont(kept);
        FFontPending = true;
        TShowWatch::Instance().Watch(this);
    }
}

void TControl::PutFont()
{
    FFontPending = false;
    if (!Widget())
        return;
    Widget()->setFont(QtFont(FFont));
    // Disabled controls draw their text in the system's grey-text colour.
    QPalette p = Widget()->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = QtColor(group == QPalette::Disabled ? clGrayText : FFont.Color);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
    }
    Widget()->setPalette(p);
}

void TControl::SetCursor(TCursor Value)
{
    FCursor = Value;
    if (!Widget())
        return;
    const auto* cursor = static_cast<const QCursor*>(Screen->Cursors(Value));
    if (cursor)
        Widget()->setCursor(*cursor);
    else
        Widget()->unsetCursor();
}

void TControl::SetTabOrder(int Value) { FTabOrder = Value; }

void TControl::ChangeScale(int M, int D)
{
    const int left = MulDiv(FLeft, M, D);
    const int top = MulDiv(FTop, M, D);
    const int right = MulDiv(FLeft + FWidth, M, D);
    const int bottom = MulDiv(FTop + FHeight, M, D);
    FFont.SetSize(MulDiv(FFont.Size(), M, D));
    ApplyFont();
    SetBounds(left, top, right - left, bottom - top);
}

TForm* TControl::ParentForm()
{
    TControl* c = this;
    while (c->FParent)
        c = c->FParent;
    return dynamic_cast<TForm*>(c);
}

// ---------------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner, QWidget* Widget) : TControl(AOwner, Widget) {}

TWinControl::~TWinControl()
{
    // Children outlive nothing of ours: take them off before our widget goes.
    while (!FControls.empty())
        FControls.back()->SetParent(nullptr);
}

void TWinControl::ChangeScale(int M, int D)
{
    TControl::ChangeScale(M, D);
    const std::vector<TControl*> children = FControls;
    for (TControl* c : children)
        c->ChangeScale(M, D);
    Realign();
}

void TWinControl::Realign()
{
    if (FRealigning)
        return;
    FRealigning = true;
    int top = 0;
    for (TControl* c : FControls)
        if (c->Align() == alTop) {
            c->SetBounds(0, top, ClientWidth(), c->Height());
            top += c->Height();
        }
    for (TControl* c : FControls)
        if (c->Align() == alClient)
            c->SetBounds(0, top, ClientWidth(), ClientHeight() - top);
    FRealigning = false;
}

void TWinControl::ReapplyFonts()
{
    ApplyFont();
    for (TControl* c : FControls) {
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->ReapplyFonts();
        else
            c->ApplyFont();
    }
}

void TWinControl::TabChain(std::vector<TControl*>& Chain)
{
    std::vector<TControl*> ordered = FControls;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* c : ordered) {
        if (c->TabOrder() < 0)
            continue;
        Chain.push_back(c);
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->TabChain(Chain);
    }
}

// ---------------------------------------------------------------------------------------

// Shows the owner's bitmap. A change of the bitmap queues a look at the area it marked:
// where the pixels differ from those of the last look (kept in FShown), the image is
// repainted. Once those repaints are done, the screen shows FShown wherever the image is
// not covered.
class TImage::TImageWidget : public QWidget {
public:
    explicit TImageWidget(TImage* owner) : FOwner(owner)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Detach() { FOwner = nullptr; }
    // The bitmap was drawn on: looked at once the current event is done, and repainted in
    // the same pass of the event loop. The window's own request for the repaint, which
    // update() posts, would only be handled in the next pass; this one follows the look.
    void BitmapChanged()
    {
        QMetaObject::invokeMethod(
            this, [this] { ShowChanges(); }, Qt::QueuedConnection);
        QCoreApplication::postEvent(window(), new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (!FOwner)
            return;
        // Painted before the queued look (on an expose, or into a grab): the look comes
        // first, so that FShown stays what the screen shows.
        ShowChanges();
        QPainter p(this);
        const QImage& image = FOwner->FPicture->Image();
        if (FOwner->FStretch) {
            p.fillRect(rect(), Qt::white);
            p.drawImage(rect(), image);
            return;
        }
        for (const QRect& r : e->region()) {
            const QRect inside = r & image.rect();
            if (inside != r)
                p.fillRect(r, Qt::white);
            if (!inside.isEmpty())
                p.drawImage(inside.topLeft(), image, inside);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (FOwner && FOwner->OnMouseDown)
            FOwner->OnMouseDown(FOwner, ButtonOf(e->button()),
                                ShiftOf(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                                e->position().toPoint().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!FOwner)
            return;
        const QPoint pt = e->position().toPoint();
        if (FOwner->OnMouseUp)
            FOwner->OnMouseUp(FOwner, ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()),
                              pt.x(), pt.y());
        if (FOwner && FOwner->OnClick && e->button() == Qt::LeftButton && rect().contains(pt))
            FOwner->OnClick(FOwner);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (FOwner && FOwner->OnMouseMove)
            FOwner->OnMouseMove(FOwner, ShiftOf(e->modifiers(), e->buttons()),
                                e->position().toPoint().x(), e->position().toPoint().y());
    }

private:
    // Tiles of the comparison: a repaint covers the tiles with a changed pixel.
    static constexpr int TileWidth = 32;
    static constexpr int TileHeight = 16;

    void ShowChanges()
    {
        if (!FOwner)
            return;
        const TRect changed = FOwner->FPicture->TakeChanges();
        if (changed.Left >= changed.Right)
            return;
        // Hidden, it is painted whole when it shows; what it showed before is of no use.
        if (!isVisible()) {
            FShown = QImage();
            return;
        }
        const QImage& image = FOwner->FPicture->Image();
        if (FShown.size() != image.size()) {
            FShown = image;  // shared until the bitmap is next drawn on
            update();
            return;
        }
        const QRegion region = Differences(
            image, FShown,
            QRect(changed.Left, changed.Top, changed.Width(), changed.Height()) & image.rect());
        if (region.isEmpty())
            return;
        // Copied at once: where opaque controls cover the image, it is not painted now,
        // but it will be once they go.
        for (const QRect& r : region) {
            const size_t offset = static_cast<size_t>(r.left()) * sizeof(QRgb);
            const size_t bytes = static_cast<size_t>(r.width()) * sizeof(QRgb);
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(FShown.scanLine(y) + offset, image.constScanLine(y) + offset, bytes);
        }
        if (FOwner->FStretch)
            update();
        else
            update(region);
    }

    // Whether Now and Before differ in the columns l..r and rows t..b (inclusive).
    static bool Differs(const QImage& now, const QImage& before, int l, int t, int r, int b)
    {
        const size_t offset = static_cast<size_t>(l) * sizeof(QRgb);
        const size_t bytes = static_cast<size_t>(r - l + 1) * sizeof(QRgb);
        for (int y = t; y <= b; ++y)
            if (std::memcmp(now.constScanLine(y) + offset, before.constScanLine(y) + offset,
                            bytes) != 0)
                return true;
        return false;
    }

    // The tiles of Area in which Now and Before (of one size) differ, the neighbours in a
    // row of tiles joined.
    static QRegion Differences(const QImage& now, const QImage& before, const QRect& area)
    {
        QRegion region;
        for (int top = area.top(); top <= area.bottom(); top += TileHeight) {
            const int bottom = std::min(top + TileHeight - 1, area.bottom());
            int run = -1;  // left edge of the changed tiles so far in this row
            for (int left = area.left(); left <= area.right(); left += TileWidth) {
                const int right = std::min(left + TileWidth - 1, area.right());
                if (Differs(now, before, left, top, right, bottom)) {
                    if (run < 0)
                        run = left;
                } else if (run >= 0) {
                    region += QRect(QPoint(run, top), QPoint(left - 1, bottom));
                    run = -1;
                }
            }
            if (run >= 0)
                region += QRect(QPoint(run, top), QPoint(area.right(), bottom));
        }
        return region;
    }

    TImage* FOwner;
    QImage FShown;
};

TImage::TImage(TComponent* AOwner)
    : TControl(AOwner, new TImageWidget(this)), FPicture(std::make_unique<TBitmap>())
{
    FPicture->OnChange = [this] {
        if (auto* w = static_cast<TImageWidget*>(Widget()))
            w->BitmapChanged();
    };
}

TImage::~TImage()
{
    if (auto* w = static_cast<TImageWidget*>(Widget()))
        w->Detach();
}

TCanvas* TImage::Canvas() { return FPicture->Canvas(); }

void TImage::SetStretch(bool Value)
{
    FStretch = Value;
    Invalidate();
}

void TImage::SetBounds(int Left, int Top, int Width, int Height)
{
    TControl::SetBounds(Left, Top, Width, Height);
    if (!FStretch && (FPicture->Width() != this->Width() || FPicture->Height() != this->Height()))
        FPicture->SetSize(this->Width(), this->Height());
}

void TImage::Invalidate()
{
    if (Widget())
        Widget()->update();
}

// ---------------------------------------------------------------------------------------

// A group box measures its title in its font whenever either changes; while it is
// hidden, the title waits until it is shown or painted.
class TGroupBox::TGroupBoxWidget : public QGroupBox {
public:
    void SetTitle(const QString& Title)
    {
        FTitle = Title;
        if (isVisible())
            setTitle(FTitle);
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        setTitle(FTitle);
        QGroupBox::showEvent(e);
    }
    void paintEvent(QPaintEvent* e) override
    {
        setTitle(FTitle);
        QGroupBox::paintEvent(e);
    }

private:
    QString FTitle;
};

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner, new TGroupBoxWidget) {}

void TGroupBox::CaptionChanged()
{
    if (Widget())
        static_cast<TGroupBoxWidget*>(Widget())->SetTitle(QString::fromStdString(Caption()));
}

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, new QWidget) {}

void TPanel::CaptionChanged() {}

// ---------------------------------------------------------------------------------------

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, new QLabel)
{
    auto* label = static_cast<QLabel*>(Widget());
    label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustSize();
}

void TLabel::ChangeScale(int M, int D)
{
    TControl::ChangeScale(M, D);
    AdjustSize();  // an auto-sized label fits its text in the scaled font
}

void TLabel::CaptionChanged()
{
    if (Widget())
        static_cast<QLabel*>(Widget())->setText(QString::fromStdString(Caption()));
    AdjustSize();
}

// A label measures nothing when its font changes: the font is put on at once.
void TLabel::ApplyFont()
{
    PutFont();
    AdjustSize();
}

// A hidden label measures its text only once its size is needed: its font may still
// change (a registration, a new scale) before it shows.
void TLabel::AdjustSize()
{
    if (!FAutoSize || !Widget())
        return;
    if (Widget()->isVisible())
        FitSize();
    else
        SizeLater();
}

void TLabel::FitSize()
{
    if (!FAutoSize || !Widget())
        return;
    const QFontMetrics m(Widget()->font());
    SetBounds(Left(), Top(), m.horizontalAdvance(QString::fromStdString(Caption())), m.height());
}

// ---------------------------------------------------------------------------------------

class TEdit::TEditWidget : public QLineEdit {
public:
    explicit TEditWidget(TEdit* owner) : FOwner(owner)
    {
        setAcceptDrops(false);
        setDragEnabled(false);
        setFocusPolicy(Qt::StrongFocus);
    }
    void Detach() { FOwner = nullptr; }
    // The most characters the user may type or paste (0: no limit). A text the program
    // sets is kept whole, and a longer one can still be edited down.
    void SetLimit(int Value) { FLimit = Value; }
    // A text the program sets shows from its start, the caret before its first character.
    void Assign(const QString& Value)
    {
        setText(Value);
        setCursorPosition(0);
    }

protected:
    // Every character goes through the owner's KeyPress; what it lets through is typed.
    bool Pass(char& key)
    {
        if (FOwner)
            FOwner->KeyPress(key);
        return key != 0;
    }

    // Enter, Backspace, Escape and Ctrl+letter come as control characters.
    static bool ControlCharacter(const QKeyEvent* e, char& key)
    {
        const int k = e->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            key = 13;
        else if (k == Qt::Key_Backspace)
            key = 8;
        else if (k == Qt::Key_Escape)
            key = 27;
        else if ((e->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
            key = static_cast<char>(k - Qt::Key_A + 1);
        else
            return false;
        return true;
    }

    // The clipboard and undo chords that bring no character of their own (Shift+Insert...).
    static bool EditChord(const QKeyEvent* e)
    {
        for (auto chord : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy,
                           QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
            if (e->matches(chord))
                return true;
        return false;
    }

    static char Ascii(QChar ch)
    {
        return ch.unicode() < 128 ? static_cast<char>(ch.unicode()) : '\x7f';
    }

    void InsertPassed(const QString& text)
    {
        for (const QChar ch : text) {
            char c = Ascii(ch);
            if (Pass(c))
                InsertWithin(QString(QChar(c)));
        }
    }

    // Replaces the selection by as much of the text as the limit leaves room for; where
    // none of it fits, the field stays as it was.
    void InsertWithin(const QString& text)
    {
        const qsizetype kept = this->text().size() - selectedText().size();
        const qsizetype room = FLimit > 0 ? std::max<qsizetype>(FLimit - kept, 0) : text.size();
        if (room == 0 && !text.isEmpty())
            return;
        insert(text.left(room));
    }

    // The clipboard's text up to its first line break: the field holds one line.
    void PasteWithin()
    {
        QString clip = QGuiApplication::clipboard()->text();
        const auto lineEnd = std::find_if(clip.cbegin(), clip.cend(),
                                          [](QChar c) { return c == u'\r' || c == u'\n'; });
        clip.truncate(lineEnd - clip.cbegin());
        if (!clip.isEmpty() || hasSelectedText())
            InsertWithin(clip);
    }

    // What a key can change: the text, the cursor and the selection.
    struct TFieldState {
        QString Text;
        int Cursor, SelectionStart, SelectionLength;
        bool operator==(const TFieldState&) const = default;
    };
    TFieldState State() const
    {
        return {text(), cursorPosition(), selectionStart(),
                static_cast<int>(selectedText().size())};
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        const TFieldState before = State();
        Press(e);
        FPressChanged = State() != before;
    }

    // The field restarts its cursor's blinking when a key is released, repainting itself;
    // after a key that changed nothing (Shift, a refused character), nothing is repainted.
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (FPressChanged)
            QLineEdit::keyReleaseEvent(e);
        else
            e->ignore();
    }

    void Press(QKeyEvent* e)
    {
        char key = 0;
        if (ControlCharacter(e, key)) {
            const char typed = key;
            if (!Pass(key))
                return;
            if (key != typed) {
                InsertWithin(QString(QChar(key)));
                return;
            }
        } else {
            const QString text = e->text();
            if (!text.isEmpty() && text.at(0).isPrint()) {
                InsertPassed(text);
                return;
            }
            if (EditChord(e)) {
                char c = '\x7f';
                if (!Pass(c))
                    return;
            }
        }
        if (e->matches(QKeySequence::Paste)) {
            PasteWithin();
            return;
        }
        // Moving and deleting as usual.
        QLineEdit::keyPressEvent(e);
    }

    // The standard menu, its Paste kept within the limit.
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        QMenu* menu = createStandardContextMenu();
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* action : menu->actions())
            if (action->text().section(u'\t', 0, 0) == paste) {
                action->disconnect(this);
                connect(action, &QAction::triggered, this, [this] { PasteWithin(); });
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }

    void inputMethodEvent(QInputMethodEvent* e) override
    {
        InsertPassed(e->commitString());
        e->accept();
    }

    // Taking the focus by any way but a click (Tab, Enter, the window opening, SetFocus)
    // selects the whole text, so that what is typed replaces it; a click places the caret.
    // The caret goes to the start of the selection, so a long text shows its start.
    // Coming back after the window or a popup menu had the focus keeps caret and selection.
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        const Qt::FocusReason reason = e->reason();
        const bool back =
            FAway && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
        FAway = false;
        if (!back && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
            setSelection(text().size(), -text().size());
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        FAway = e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
        QLineEdit::focusOutEvent(e);
    }

    // The X11 selection is not pasted with the middle button.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::MiddleButton)
            QLineEdit::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::MiddleButton)
            QLineEdit::mouseReleaseEvent(e);
    }

private:
    TEdit* FOwner;
    bool FPressChanged = true;
    int FLimit = 0;
    bool FAway = false;  // the focus left with the window or for a popup
};

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new TEditWidget(this))
{
    static_cast<QLineEdit*>(Widget())->setAttribute(Qt::WA_InputMethodEnabled, true);
    SetColor(clWhite);
}

std::string TEdit::Text() const
{
    return Widget() ? static_cast<QLineEdit*>(Widget())->text().toStdString() : std::string();
}

void TEdit::SetText(const std::string& Value)
{
    if (Widget())
        static_cast<TEditWidget*>(Widget())->Assign(QString::fromStdString(Value));
}

void TEdit::SetMaxLength(int Value)
{
    FMaxLength = Value;
    if (Widget())
        static_cast<TEditWidget*>(Widget())->SetLimit(Value);
}

void TEdit::SetFocus()
{
    if (Widget())
        Widget()->setFocus(Qt::OtherFocusReason);
}

bool TEdit::Focused() const { return Widget() && Widget()->hasFocus(); }

void TEdit::KeyPress(char& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

// ---------------------------------------------------------------------------------------

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner, new QListWidget) {}

void TListBox::SetItems(const TStrings& Value)
{
    FItems.Assign(Value);
    if (auto* list = static_cast<QListWidget*>(Widget())) {
        list->clear();
        for (const auto& s : FItems.Lines())
            list->addItem(QString::fromStdString(s));
    }
}

// ---------------------------------------------------------------------------------------

TBitBtn::TBitBtn(TComponent* AOwner) : TWinControl(AOwner, new QPushButton)
{
    auto* button = static_cast<QPushButton*>(Widget());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
}

void TBitBtn::SetDefault(bool Value)
{
    FDefault = Value;
    if (Widget())
        static_cast<QPushButton*>(Widget())->setDefault(Value);
}

void TBitBtn::CaptionChanged()
{
    if (Widget())
        static_cast<QPushButton*>(Widget())->setText(QString::fromStdString(Caption()));
}

void TBitBtn::Click()
{
    if (OnClick)
        OnClick(this);
    if (ModalResult != mrNone)
        if (TForm* form = ParentForm())
            form->ModalResult = ModalResult;
}
