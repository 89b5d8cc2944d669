/*
 * Draws a form's fields through the driver and runs the form as an event loop until a button is
 * chosen or the form is escaped. The run sorts the selectable fields into reading order, and for
 * each event it hides the focus, handles the key or mouse action and shows the focus again. A text
 * field is edited in a working copy, which is stored, and its links run, when the focus leaves it.
 * Choices are written to their variable at once. The caller's result reference gives the starting
 * field and receives the chosen one.
 */
#include "platform/layout/Forms.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/layout/Driver.h"
#include "platform/layout/Input.h"
#include "platform/layout/Screen.h"

namespace {

constexpr int InkIndex = 0;    // texts, boxes and marks
constexpr int FocusIndex = 4;  // the focus frame, the focused box and the caret

bool Selectable(const RtField& F) { return F.Kind != RtFieldKind::Real; }

// An invisible button is selectable but not drawn, so only its focus frame shows where it is.
bool Visible(const RtField& F)
{
    return F.Kind == RtFieldKind::Text || F.Kind == RtFieldKind::Button ||
           F.Kind == RtFieldKind::Choice;
}

int CellRow(const RtForm& Form, const RtField& F) { return Form.PlaceRow + F.Row; }
int CellColumn(const RtForm& Form, const RtField& F) { return Form.PlaceColumn + F.Column; }

// The screen pixels a field covers.
TPixelBox FieldBox(const RtForm& Form, const RtField& F)
{
    // An invisible button keeps its position and size in pixels from the form's place, the other
    // kinds in cells. With PlaceColumn 2 and Column 5 its left edge is pixel 21, while a cell
    // field starts at pixel 56.
    if (F.Kind == RtFieldKind::InvisibleButton) {
        const int x = 8 * Form.PlaceColumn + F.Column, y = 8 * Form.PlaceRow + F.Row;
        return {x, y, x + F.Width - 1, y + F.Height - 1};
    }
    const int x = 8 * CellColumn(Form, F), y = 8 * CellRow(Form, F);
    return {x, y, x + 8 * F.Width - 1, y + 8 * F.Height - 1};
}

// The box drawn around a text field, two pixels above and below its row.
TPixelBox TextFrame(const RtForm& Form, const RtField& F)
{
    const TPixelBox b = FieldBox(Form, F);
    return {b.X0 - 5, b.Y0 - 2, b.X1 + 5, b.Y1 + 2};
}

// Number counts from 1. With a spacing of 2 the third choice lies four rows below the field's row.
int ChoiceRow(const RtForm& Form, const RtField& F, int Number)
{
    return CellRow(Form, F) + (Number - 1) * F.ChoiceSpacing;
}

// The mark and the number of one choice: columns 1 to 3 of the field.
TPixelBox ChoiceBox(const RtForm& Form, const RtField& F, int Number)
{
    const int x = 8 * (CellColumn(Form, F) + 1), y = 8 * ChoiceRow(Form, F, Number);
    return {x, y, x + 23, y + 7};
}

// Keeps the drawing colour of the program while the engine draws.
class ColourGuard {
public:
    ColourGuard() : FSaved(DrvGetColor()) {}
    ~ColourGuard() { DrvSetColor(FSaved); }

private:
    int FSaved;
};

void DrawTextField(const RtForm& Form, const RtField& F, const std::string& Text, bool Focused,
                   int Cursor)
{
    ColourGuard guard;
    const TPixelBox frame = TextFrame(Form, F);
    // Blanks the inside without the outline, which wipes the old text and caret before they are
    // drawn anew.
    DrvFillRect(frame.X0 + 1, frame.Y0 + 1, frame.X1 - frame.X0 - 1, frame.Y1 - frame.Y0 - 1);
    DrvSetColor(Focused ? FocusIndex : InkIndex);
    DrvRectangle(frame.X0, frame.Y0, frame.X1, frame.Y1);
    const std::string shown = Text.substr(0, F.Width);
    if (!shown.empty()) {
        DrvSetColor(InkIndex);
        DrvTextBlock(CellRow(Form, F), CellColumn(Form, F), F.Width, 1, shown.c_str());
    }
    if (Focused) {
        // With the cursor past the last visible cell the caret stays under that cell: width 10 and
        // cursor 10 give cell 9. The text does not scroll; characters beyond the width are kept
        // but not shown.
        const int cell = std::min(Cursor, F.Width - 1);
        // For a field one row high this is the pixel row just below the characters and still
        // inside the frame, so the next redraw removes the caret.
        const int x = 8 * (CellColumn(Form, F) + cell), y = 8 * CellRow(Form, F) + 8;
        DrvSetColor(FocusIndex);
        DrvLine(x, y, x + 7, y);
    }
}

void DrawButton(const RtForm& Form, const RtField& F)
{
    // The two caps take one cell each, so the middle gets the width less two.
    DrvButtonBar(CellRow(Form, F), CellColumn(Form, F), F.Width - 2, F.Caption, 0);
}

void DrawChoice(const RtForm& Form, const RtField& F)
{
    ColourGuard guard;
    DrvSetColor(InkIndex);
    // Without a variable the value is 0, which matches no number, so no mark is filled.
    const int value = F.Choice ? *F.Choice : 0;
    for (int n = 1; n <= F.ChoiceCount; ++n) {
        const TPixelBox b = ChoiceBox(Form, F, n);
        DrvFillRect(b.X0, b.Y0, b.X1 - b.X0 + 1, b.Y1 - b.Y0 + 1);
        DrvEllipse(b.X0 + 4, b.Y0 + 3, 3, 3, n == value ? 2 : 0);
        // The label is one digit: choice 10 shows 0.
        const char label[2] = {static_cast<char>('0' + n % 10), 0};
        DrvTextBlock(ChoiceRow(Form, F, n), CellColumn(Form, F) + 3, 1, 1, label);
    }
}

void DrawField(const RtForm& Form, const RtField& F)
{
    switch (F.Kind) {
    case RtFieldKind::Text:
        DrawTextField(Form, F, F.Text ? F.Text->str() : std::string(), false, 0);
        break;
    case RtFieldKind::Button: DrawButton(Form, F); break;
    case RtFieldKind::Choice: DrawChoice(Form, F); break;
    default: break;
    }
}

// A rectangle outline in the focus colour; the pixels under it come back when it goes.
class FocusFrame {
public:
    void Show(const TPixelBox& B)
    {
        // An older frame must go first, or its own pixels would be saved as background and come
        // back on the next Hide.
        Hide();
        FBox = B;
        TScreen& s = Screen();
        FSaved.clear();
        ForEachPixel([&](int x, int y) { FSaved.push_back(s.Pixel(x, y)); });
        ColourGuard guard;
        DrvSetColor(FocusIndex);
        DrvRectangle(B.X0, B.Y0, B.X1, B.Y1);
        FShown = true;
    }
    void Hide()
    {
        if (!FShown)
            return;
        TScreen& s = Screen();
        std::size_t i = 0;
        ForEachPixel([&](int x, int y) { s.SetPixel(x, y, FSaved[i++]); });
        FShown = false;
    }

private:
    // Visits the outline in a fixed order. Show saves and Hide restores by position in that order,
    // so both must use this walk. The second loop leaves out the corners, which the first has
    // already visited.
    template <class Fn>
    void ForEachPixel(Fn F) const
    {
        for (int x = FBox.X0; x <= FBox.X1; ++x) {
            F(x, FBox.Y0);
            F(x, FBox.Y1);
        }
        for (int y = FBox.Y0 + 1; y < FBox.Y1; ++y) {
            F(FBox.X0, y);
            F(FBox.X1, y);
        }
    }
    TPixelBox FBox;
    std::vector<uint8_t> FSaved;
    bool FShown = false;
};

TPixelBox Grown(const TPixelBox& B, int By) { return {B.X0 - By, B.Y0 - By, B.X1 + By, B.Y1 + By}; }

class FormRun {
public:
    // FOrder holds indices into Form.Fields, and Press keeps a field reference while links run, so
    // the list of fields must not change size during the run.
    FormRun(RtForm& Form, int Mode, RtObjectRef& Result) : FForm(Form), FMode(Mode), FResult(Result)
    {
        for (int i = 0; i < static_cast<int>(Form.Fields.size()); ++i)
            if (Selectable(Form.Fields[i]))
                FOrder.push_back(i);
        // Pixel boxes put cell fields and invisible buttons on one scale. Fields are ordered by
        // top edge, then left edge; equal positions keep their order in the form.
        std::stable_sort(FOrder.begin(), FOrder.end(), [&](int a, int b) {
            const TPixelBox pa = FieldBox(Form, Form.Fields[a]),
                            pb = FieldBox(Form, Form.Fields[b]);
            return pa.Y0 != pb.Y0 ? pa.Y0 < pb.Y0 : pa.X0 < pb.X0;
        });
    }

    void Run()
    {
        RtShowForm(FForm);
        // With nothing to select the form is only drawn, and the result keeps its value.
        if (FOrder.empty())
            return;
        FFocus = 0;
        // A result left from an earlier run of the same form puts the focus back on that field;
        // otherwise the first in reading order gets it.
        if (FResult.Form == &FForm) {
            auto it = std::find(FOrder.begin(), FOrder.end(), FResult.Field);
            if (it != FOrder.end())
                FFocus = static_cast<int>(it - FOrder.begin());
        }
        Enter();
        while (!FDone) {
            const TInputEvent e = Input().WaitEvent();
            // The focus is taken off before the event is handled, because handling may redraw a
            // mark under the frame. Restoring the saved pixels afterwards would bring the old mark
            // back.
            HideFocus();
            Handle(e);
            if (!FDone)
                ShowFocus();
        }
    }

private:
    RtField& Current() { return FForm.Fields[FOrder[FFocus]]; }

    // The focus arrives on a field: a text field starts editing at its end.
    void Enter()
    {
        RtField& f = Current();
        if (f.Kind == RtFieldKind::Text) {
            FOriginal = f.Text ? f.Text->str() : std::string();
            FEdit = FOriginal;
            FCursor = static_cast<int>(FEdit.size());
        }
        ShowFocus();
    }

    // The focus leaves a field: a text field stores its text and runs its links when the
    // text changed.
    void Leave()
    {
        RtField& f = Current();
        // This comparison regards case, so changing only the case of a letter counts as a change.
        if (f.Kind != RtFieldKind::Text || FEdit == FOriginal)
            return;
        if (f.Text)
            *f.Text = FEdit;
        // Set before the links run, so that a later Leave without further typing does not run them
        // again.
        FOriginal = FEdit;
        for (const RtLink& l : FForm.Links)
            if (l.Source == FOrder[FFocus] && l.Stub)
                l.Stub();
    }

    void ShowFocus()
    {
        const RtField& f = Current();
        switch (f.Kind) {
        case RtFieldKind::Text: DrawTextField(FForm, f, FEdit, true, FCursor); break;
        case RtFieldKind::Choice: {
            // Left of the mark stands what the program draws beside the choice.
            TPixelBox b = Grown(
                ChoiceBox(FForm, f, std::clamp(f.Choice ? *f.Choice : 1, 1, f.ChoiceCount)), 2);
            b.X0 += 2;
            FFrame.Show(b);
        } break;
        default: FFrame.Show(Grown(FieldBox(FForm, f), 1)); break;
        }
    }

    void HideFocus()
    {
        FFrame.Hide();
        const RtField& f = Current();
        // A text field has no saved pixels; it is redrawn in the ink colour without a caret, from
        // the working copy since the edit may not be stored yet.
        if (f.Kind == RtFieldKind::Text)
            DrawTextField(FForm, f, FEdit, false, FCursor);
    }

    void MoveFocus(int To)
    {
        // Comes before the new field's text is read, so a text that a link has just changed is
        // picked up.
        Leave();
        const int n = static_cast<int>(FOrder.size());
        // Wraps at both ends. With four fields, -1 becomes 3 and 4 becomes 0; the added n is
        // needed because % keeps the sign of a negative number.
        FFocus = ((To % n) + n) % n;
        const RtField& f = Current();
        if (f.Kind == RtFieldKind::Text) {
            FOriginal = f.Text ? f.Text->str() : std::string();
            FEdit = FOriginal;
            FCursor = static_cast<int>(FEdit.size());
        }
    }

    // Field is an index into the form's fields, not into FOrder. Leave comes first because a mouse
    // click can choose a button while the focus is still in an edited text field.
    void Choose(int Field)
    {
        Leave();
        FResult = {&FForm, Field};
        FDone = true;
    }

    void Escape()
    {
        // Escaping does not discard the edit: a changed text is stored and its links run as on any
        // other leave.
        Leave();
        FResult = {};
        FDone = true;
    }

    void SetChoice(RtField& F, int Number)
    {
        // Numbers outside the range are ignored rather than wrapped, so Up on the first choice
        // asks for 0 and changes nothing.
        if (!F.Choice || Number < 1 || Number > F.ChoiceCount)
            return;
        *F.Choice = Number;
        DrawChoice(FForm, F);
    }

    void Handle(const TInputEvent& E)
    {
        if (E.Kind == TInputKind::MousePress && (E.Buttons & 1))
            return Press(E.X, E.Y);
        if (E.Kind == TInputKind::MouseRelease)
            return Release(E.X, E.Y);
        if (E.Kind != TInputKind::Key)
            return;
        RtField& f = Current();
        const bool text = f.Kind == RtFieldKind::Text;
        const bool choice = f.Kind == RtFieldKind::Choice;
        switch (E.Scan) {
        case ScanEscape:
            if (FMode == RtFormEscape)
                Escape();
            return;
        // A Tab key without a character code moves backwards, one with a code forwards.
        case ScanTab: return MoveFocus(FFocus + (E.Ascii == 0 ? -1 : 1));
        case ScanEnter:
            if (text || choice)
                return MoveFocus(FFocus + 1);
            return Choose(FOrder[FFocus]);
        case ScanUp:
        case ScanDown:
            // In a choice Up and Down change the value, so the focus leaves it by Tab, Enter, Left
            // or Right.
            if (choice)
                return SetChoice(f, (f.Choice ? *f.Choice : 0) + (E.Scan == ScanUp ? -1 : 1));
            return MoveFocus(FFocus + (E.Scan == ScanUp ? -1 : 1));
        case ScanLeft:
        case ScanRight:
            // In a text Left and Right move the cursor between 0 and the text's length and never
            // leave the field.
            if (text) {
                FCursor = std::clamp(FCursor + (E.Scan == ScanLeft ? -1 : 1), 0,
                                     static_cast<int>(FEdit.size()));
                return;
            }
            return MoveFocus(FFocus + (E.Scan == ScanLeft ? -1 : 1));
        case ScanHome:
            if (text)
                FCursor = 0;
            return;
        case ScanEnd:
            if (text)
                FCursor = static_cast<int>(FEdit.size());
            return;
        case ScanBackspace:
            // The cursor steps back first and then names the character to remove: in "abc" with
            // cursor 3, index 2 goes and the cursor stays at 2.
            if (text && FCursor > 0)
                FEdit.erase(--FCursor, 1);
            return;
        case ScanDelete:
            if (text && FCursor < static_cast<int>(FEdit.size()))
                FEdit.erase(FCursor, 1);
            return;
        default: break;
        }
        Typed(f, E.Ascii);
    }

    void Typed(RtField& F, uint8_t C)
    {
        // Control characters and DEL are dropped; bytes from 80h up pass as text.
        if (C < 0x20 || C == 0x7F)
            return;
        if (F.Kind == RtFieldKind::Text) {
            // The limit is the variable's maximum length, which may exceed the visible width. The
            // width counts only when there is no variable.
            const std::size_t max =
                F.Text ? F.Text->MaxLength() : static_cast<std::size_t>(F.Width);
            if (FEdit.size() >= max)
                return;  // a key past the maximum length is refused
            FEdit.insert(FEdit.begin() + FCursor++, static_cast<char>(C));
        } else if (F.Kind == RtFieldKind::Choice) {
            // The digits reach choices 1 to 9; later ones need the arrow keys or the mouse.
            if (C >= '1' && C <= '9')
                SetChoice(F, C - '0');
        } else if (C == ' ') {
            Choose(FOrder[FFocus]);
        }
    }

    // A button is chosen when the left button is let go over the button it went down on.
    void Release(int X, int Y)
    {
        const int armed = FArmed;
        // Cleared whether or not the button is hit, so one press can choose at most once.
        FArmed = -1;
        if (armed >= 0 && HitBox(FForm.Fields[armed]).Contains(X, Y))
            Choose(armed);
    }

    TPixelBox HitBox(const RtField& F) const
    {
        // A click on the frame of a text field counts as a click in the field.
        return F.Kind == RtFieldKind::Text ? TextFrame(FForm, F) : FieldBox(FForm, F);
    }

    void Press(int X, int Y)
    {
        FArmed = -1;
        // Fields are tried in reading order and the first hit wins where boxes overlap.
        for (int k = 0; k < static_cast<int>(FOrder.size()); ++k) {
            RtField& f = FForm.Fields[FOrder[k]];
            if (f.Kind == RtFieldKind::Choice) {
                for (int n = 1; n <= f.ChoiceCount; ++n)
                    if (ChoiceBox(FForm, f, n).Contains(X, Y)) {
                        if (k != FFocus)
                            MoveFocus(k);
                        return SetChoice(f, n);
                    }
                // Only the marks and numbers of a choice react; a click elsewhere in it may still
                // hit a later field.
                continue;
            }
            if (!HitBox(f).Contains(X, Y))
                continue;
            if (f.Kind == RtFieldKind::Text) {
                if (k != FFocus)
                    MoveFocus(k);
                // Set after MoveFocus, which puts the cursor at the end. With the field at column
                // 10, X 103 gives 23 / 8 = 2, before the third character; a click beyond the text
                // goes to its end.
                FCursor = std::clamp((X - 8 * CellColumn(FForm, f)) / 8, 0,
                                     static_cast<int>(FEdit.size()));
                return;
            }
            // Stored as an index into the form's fields. The focus stays where it is, and nothing
            // is chosen until the release.
            FArmed = FOrder[k];
            return;
        }
    }

    RtForm& FForm;
    int FMode;
    RtObjectRef& FResult;
    std::vector<int> FOrder;  // selectable fields in reading order
    int FFocus = 0;           // index into FOrder
    std::string FOriginal, FEdit;
    int FCursor = 0;
    FocusFrame FFrame;
    int FArmed = -1;  // the button the mouse went down on
    bool FDone = false;
};

}  // namespace

// Shows the stored values without a focus. Fields are drawn in list order, so a later one covers
// an earlier one where they overlap.
void RtShowForm(const RtForm& Form)
{
    for (const RtField& f : Form.Fields)
        if (Visible(f))
            DrawField(Form, f);
}

// Returns once the run has ended. Result is both read and written: an escape leaves it empty, a
// chosen button sets it to this form and the field's index.
void RtRunForm(RtForm& Form, int Mode, RtObjectRef& Result)
{
    FormRun run(Form, Mode, Result);
    run.Run();
}
