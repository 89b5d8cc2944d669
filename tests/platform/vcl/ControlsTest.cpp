/*
 * Drives the VCL-style controls, forms and Win32 calls through their public interface and checks
 * the result on the Qt widgets behind them: geometry, focus, selection, window flags and grabbed
 * pixels. Most input is sent straight to a widget as a synthetic event, so its effect can be
 * checked on the next line. Message box, modal, beep and resource handlers are process-wide, as
 * are font registrations, the clipboard and the screen's cursor table. A test that installs a
 * handler therefore sets it back to nullptr before its captured locals go away, and the font test
 * registers its font again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/lmd/LMDRadioButton.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Windows.h"
#include "tests/support/QtTestSupport.h"

namespace {

// The height is passed as a positive number and stored negated: Font(13) has Height() -13. In
// Win32 terms a negative height is the em size without the internal leading, so the sizes in these
// tests are em sizes.
TFont Font(int height, TFontStyles style = 0)
{
    TFont f;
    f.Name = "Technical";
    f.SetHeight(-height);
    f.Style = style;
    return f;
}

// Bounds are set before the parent, so the control joins its parent with its final position. The
// form goes to the constructor as owner, and the tests never delete what they get back. Labels are
// placed with size 0 by 0 because they take their size from caption and font.
template <class T>
T* Place(TForm* form, TWinControl* parent, int l, int t, int w, int h)
{
    auto* c = new T(form);
    c->SetBounds(l, t, w, h);
    c->SetParent(parent);
    return c;
}

}  // namespace

TEST(MulDiv, RoundsToNearestHalvesAwayFromZero)
{
    // Columns are number, numerator, denominator and expected result. 158 * 120 / 100 is 189.6 and
    // gives 190; 5 * 1 / 2 is 2.5 and gives 3, while -2.5 gives -3, away from zero. A zero
    // denominator gives -1 instead of a division fault.
    const int cases[][4] = {{326, 120, 100, 391}, {47, 120, 100, 56}, {158, 120, 100, 190},
                            {79, 120, 100, 95},   {37, 120, 100, 44}, {5, 1, 2, 3},
                            {-5, 1, 2, -3},       {7, -1, 2, -4},     {1, 1, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c[0], c[1], c[2]), c[3]) << c[0] << "*" << c[1] << "/" << c[2];
}

// The rule checked here is that left, top, right and bottom are scaled and rounded separately, and
// width and height are the differences. Neighbours that touched before scaling still touch after
// it, which rounding widths on their own would not ensure.
TEST(ScaleBy, EdgesAndFontSizesScaleToTheNearestInteger)
{
    TForm form(nullptr);
    form.SetBounds(33, 114, 542, 292);
    form.SetFont(Font(13));
    auto* top = Place<TImage>(&form, &form, 0, 0, 542, 37);
    top->SetAlign(alTop);
    auto* rest = Place<TImage>(&form, &form, 0, 37, 542, 255);
    rest->SetAlign(alClient);
    auto* box = Place<TGroupBox>(&form, &form, 326, 47, 194, 111);
    box->SetFont(Font(16, fsBold));
    auto* inner = Place<TImage>(&form, box, 75, 79, 80, 19);
    auto* edit = Place<TEdit>(&form, box, 93, 19, 62, 24);
    edit->SetFont(Font(13));
    auto* radio = Place<TLMDRadioButton>(&form, box, 52, 21, 57, 17);
    auto* label = Place<TLabel>(&form, box, 161, 23, 0, 0);
    label->SetFont(Font(13));
    label->SetCaption("Hz");
    form.ScaleBy(120, 100);

    // The form keeps its position on the screen; only its size grows: 542 * 1.2 = 650.4 gives 650,
    // and 292 * 1.2 = 350.4 gives 350.
    EXPECT_EQ(form.BoundsRect(), Rect(33, 114, 33 + 650, 114 + 350));
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 650, 44));
    EXPECT_EQ(rest->BoundsRect(), Rect(0, 44, 650, 350));
    // This height tells edge rounding from size rounding. The bottom edge 47 + 111 = 158 scales to
    // 190 and the top to 56, so the height is 134; 111 * 1.2 = 133.2 alone would give 133.
    EXPECT_EQ(box->BoundsRect(), Rect(391, 56, 391 + 233, 56 + 134));
    EXPECT_EQ(inner->BoundsRect(), Rect(90, 95, 90 + 96, 95 + 23));
    EXPECT_EQ(edit->BoundsRect(), Rect(112, 23, 112 + 74, 23 + 29));
    // Both sizes differ from plain rounding here: right edge 109 goes to 131 and left to 62,
    // giving 69 where 57 * 1.2 would give 68. Likewise 46 - 25 gives 21, not 20.
    EXPECT_EQ(radio->BoundsRect(), Rect(62, 25, 62 + 69, 25 + 21));
    const QFontMetrics scaled(label->Widget()->font());
    // Only the label's corner is scaled, 161 to 193 and 23 to 28. Its size is measured again from
    // the scaled font, so the expected value comes from that font's metrics and not from a fixed
    // number.
    EXPECT_EQ(label->BoundsRect(),
              Rect(193, 28, 193 + scaled.horizontalAdvance("Hz"), 28 + scaled.height()));
    // Font heights keep their sign while their magnitude is rounded: 13 * 1.2 = 15.6 gives 16, and
    // 16 * 1.2 = 19.2 gives 19.
    EXPECT_EQ(form.Font().Height(), -16);
    EXPECT_EQ(box->Font().Height(), -19);
    EXPECT_EQ(edit->Font().Height(), -16);
    // the widgets follow
    EXPECT_EQ(box->Widget()->geometry(), QRect(391, 56, 233, 134));
    // The drawing surface must grow with the control's bounds, or drawing after scaling would
    // still be limited to 80 by 19.
    EXPECT_EQ(inner->Picture()->Width(), 96);
    EXPECT_EQ(inner->Picture()->Height(), 23);

    // Changing the height of the alTop control lays out the parent again at once: the alClient
    // control moves up to 42 and still ends at 350.
    top->SetHeight(42);
    EXPECT_EQ(rest->BoundsRect(), Rect(0, 42, 650, 350));
}

TEST(Controls, FontsFollowARegistrationMadeAfterThem)
{
    // The test needs the font to be registered on entry and takes it away, so that the label below
    // is created while the family is unknown.
    ASSERT_TRUE(Fonts::UnregisterFontFile(TestSupport::AppFontPath()));
    {
        TForm form(nullptr);
        auto* label = Place<TLabel>(&form, &form, 0, 0, 0, 0);
        label->SetFont(Font(16));
        label->SetCaption("Frequency");
        EXPECT_NE(QFontInfo(label->Widget()->font()).family(), "Technical");
        ASSERT_TRUE(Fonts::RegisterFontFile(TestSupport::AppFontPath()));
        // The broadcast is what makes existing controls look their font up again. The label is not
        // touched between the two checks, so both its new family and its new width must come from
        // this message.
        SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
        EXPECT_EQ(QFontInfo(label->Widget()->font()).family(), "Technical");
        EXPECT_EQ(label->Width(),
                  QFontMetrics(label->Widget()->font()).horizontalAdvance("Frequency"));
    }
    // Later tests ask for the same family, so it must be installed when this one ends. The check
    // avoids registering the file a second time.
    if (!Fonts::IsFamilyInstalled("Technical"))
        Fonts::RegisterFontFile(TestSupport::AppFontPath());
}

TEST(Controls, RadioButtonsOnOneParentExcludeEachOther)
{
    TForm form(nullptr);
    auto* a = Place<TLMDRadioButton>(&form, &form, 0, 0, 40, 17);
    auto* b = Place<TLMDRadioButton>(&form, &form, 50, 0, 40, 17);
    a->SetChecked(true);
    EXPECT_FALSE(b->Checked());
    // The first change went through SetChecked; this one goes through the Qt button as a user's
    // click would. Exclusion has to hold both ways, and Checked() has to follow the widget.
    static_cast<QRadioButton*>(b->Widget())->click();
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    // the colour fills the button's background beyond its mark
    a->SetColor(clWhite);
    const QImage face = a->Widget()->grab().toImage();
    // The sample lies one pixel in from the right edge at half height. The button has no caption,
    // so only its background can be there, far from the mark on the left.
    EXPECT_EQ(face.pixelColor(face.width() - 2, face.height() / 2), QColor(255, 255, 255));
}

TEST(Controls, DisabledTextIsTheSystemGreyText)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* label = Place<TLabel>(&form, &form, 10, 10, 90, 24);
    label->SetCaption("Duty 41.3");
    auto* edit = Place<TEdit>(&form, &form, 10, 50, 90, 24);
    edit->SetText("Duty 41.3");
    // The darkest pixel inside the frame: the text's own colour.
    const auto darkest = [](TControl* c) {
        // Grabbing renders the widget without the form ever being shown. The loops skip three
        // pixels on every side so that the edit's frame does not count as text.
        const QImage image = c->Widget()->grab().toImage();
        int least = 255;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    for (TControl* c : {static_cast<TControl*>(label), static_cast<TControl*>(edit)}) {
        SCOPED_TRACE(c == label ? "label" : "edit");
        c->SetFont(Font(16));
        EXPECT_LE(darkest(c), 40);
        c->SetEnabled(false);
        // A band is used instead of one value because smoothed glyph edges may never reach the
        // full text colour. The lower bound rules out black text, the upper one text that is too
        // faint or missing.
        EXPECT_GE(darkest(c), 128);
        EXPECT_LE(darkest(c), 140);
        TFont navy = Font(16);
        navy.Color = clNavy;
        c->SetFont(navy);  // a new font colour leaves the disabled grey alone
        EXPECT_GE(darkest(c), 128);
        EXPECT_LE(darkest(c), 140);
        c->SetEnabled(true);
        // The navy font set while disabled appears now. Navy has a grey value of about 20, since
        // blue weighs little in qGray, so 60 leaves room for smoothing and is still far below the
        // disabled grey.
        EXPECT_LE(darkest(c), 60);
    }
}

TEST(Controls, EditLimitAndNextControlInTabOrder)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* box = Place<TGroupBox>(&form, &form, 0, 0, 200, 100);
    box->SetTabOrder(0);
    // The lower edit is created first but gets the later tab position, so creation order and tab
    // order disagree and the test can tell which one decides.
    auto* second = Place<TEdit>(&form, box, 10, 50, 60, 24);
    auto* first = Place<TEdit>(&form, box, 10, 10, 60, 24);
    second->SetTabOrder(1);
    first->SetTabOrder(0);
    form.Show();
    // Qt gives a widget the focus only within the active window, so the form has to be made active
    // before SetFocus can take effect.
    QApplication::setActiveWindow(form.Widget());
    first->SetFocus();
    ASSERT_TRUE(first->Focused());
    SendMessageA(form.Handle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_TRUE(second->Focused());
    second->SetEnabled(false);
    first->SetFocus();
    // With the second edit disabled the search wraps round and arrives at the control it started
    // from.
    SendMessageA(form.Handle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_TRUE(first->Focused());  // a disabled control is skipped
    form.Close();
}

// The limit holds for what the user types or pastes; a text the program sets is kept whole
// and can be edited down. What the limit leaves no room for is refused whole, the
// selection kept; a paste brings its first line only.
TEST(Controls, EditLimitRefusesTypedAndPastedCharactersOnly)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* edit = Place<TEdit>(&form, &form, 10, 10, 60, 24);
    edit->SetMaxLength(10);
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    form.Show();
    // The event goes straight to the line edit and is handled before sendEvent returns, so the
    // text can be compared right after it. Neither the window nor the edit needs the real focus.
    const auto key = [&](int k, const QString& text = {}, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(line, &press);
    };
    const auto type = [&](const std::string& chars) {
        for (char c : chars)
            key(QChar(c).unicode(), QString(QChar(c)));
    };
    const auto menuPaste = [&](const QString& clip) {
        EXPECT_TRUE(TestSupport::MenuPaste(line, clip));
    };
    // The room is 10 minus what remains after the selection is removed. "12345678" with "345"
    // selected keeps 5 characters, so 5 of "abcdef" fit: "12abcde678". "0.00000001150" has 13:
    // selecting 3 leaves 10 and no room, so the key is refused and the selection kept; selecting 4
    // leaves 9, and "5" fits. Backspace works above the limit because it only shortens.
    const struct {
        const char* Before;
        int SelectFrom, SelectLength;  // -1: the caret at the end
        std::function<void()> Do;
        const char* After;
    } cases[] = {
        {"", -1, 0, [&] { type("123456789012"); }, "1234567890"},
        {"12345678", -1, 0, [&] { menuPaste("abcdef"); }, "12345678ab"},
        {"12345678", -1, 0, [&] { key(Qt::Key_V, {}, Qt::ControlModifier); }, "12345678ab"},
        {"12345678", 2, 3, [&] { menuPaste("abcdef"); }, "12abcde678"},
        {"12345.672345", -1, 0, [&] { type("9"); }, "12345.672345"},
        {"12345.672345", -1, 0, [&] { menuPaste("9"); }, "12345.672345"},
        {"12345.672345", -1, 0, [&] { key(Qt::Key_Backspace); }, "12345.67234"},
        {"12345.672345", 9, 3, [&] { type("9"); }, "12345.6729"},
        {"12345.672345", 0, 12, [&] { type("5"); }, "5"},
        {"0.00000001150", 0, 3, [&] { type("5"); }, "0.00000001150"},
        {"0.00000001150", 0, 4, [&] { type("5"); }, "5000001150"},
        {"959.386567711", 0, 3, [&] { type("1000"); }, "959.386567711"},
        {"1.208473517535", 11, 3, [&] { menuPaste("5"); }, "1.208473517535"},
        {"1.208473517535", 11, 3, [&] { key(Qt::Key_V, {}, Qt::ControlModifier); },
         "1.208473517535"},
        {"", -1, 0, [&] { menuPaste("1000\n"); }, "1000"},
        {"", -1, 0, [&] { menuPaste("2500\r\n7\n"); }, "2500"},
        {"12", -1, 0, [&] { menuPaste("34\r5"); }, "1234"},
        {"1", -1, 0,
         [&] {
             // This runs inside the case, after the loop has put "abcdef" on the clipboard, and
             // replaces it. Shift+Insert must take the first line only, just like the menu and
             // Ctrl+V.
             QGuiApplication::clipboard()->setText("2500\r\n7\n");
             key(Qt::Key_Insert, {}, Qt::ShiftModifier);
         },
         "12500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Before) + " to " + c.After);
        // Set anew for every case, since a menu paste or the last case may have left other text
        // there. The Ctrl+V cases rely on it.
        QGuiApplication::clipboard()->setText("abcdef");
        edit->SetText(c.Before);
        EXPECT_EQ(edit->Text(), c.Before);  // set whole
        EXPECT_EQ(line->cursorPosition(), 0);
        if (c.SelectFrom >= 0)
            line->setSelection(c.SelectFrom, c.SelectLength);
        else
            line->end(false);
        // Recorded after the selection is made and before the action, so a refused edit can be
        // shown to have changed neither.
        const int cursor = line->cursorPosition();
        const QString selected = line->selectedText();
        c.Do();
        EXPECT_EQ(edit->Text(), c.After);
        // Equal texts before and after mark a refused case. Wrapping one side in std::string
        // compares the characters; two const char pointers would compare addresses.
        if (c.After == std::string(c.Before)) {  // refused: caret and selection stay
            EXPECT_EQ(line->cursorPosition(), cursor);
            EXPECT_EQ(line->selectedText(), selected);
        }
    }
    form.Close();
}

// An entry selects its text when it takes the focus by any way but a click, and not when
// the focus only comes back to it from another window or a popup menu.
TEST(Controls, EditSelectsItsTextWhenTheFocusComesOtherThanByAClick)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* edit = Place<TEdit>(&form, &form, 10, 10, 60, 24);
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    form.Show();
    // Only the event is delivered; the application's real focus does not move. That lets the table
    // pair any reason for leaving with any reason for coming back.
    const auto focus = [&](QEvent::Type type, Qt::FocusReason reason) {
        QFocusEvent e(type, reason);
        QApplication::sendEvent(line, &e);
    };
    // Both reasons matter together. Coming back with the window selects nothing if the focus left
    // with the window, but does select if it had left by Tab before. Tab selects whatever the
    // earlier reason was.
    const struct {
        Qt::FocusReason Away;  // how the focus left before (NoFocusReason: it never had it)
        Qt::FocusReason Back;
        bool Selected;
    } cases[] = {
        {Qt::NoFocusReason, Qt::TabFocusReason, true},
        {Qt::NoFocusReason, Qt::BacktabFocusReason, true},
        {Qt::NoFocusReason, Qt::ActiveWindowFocusReason, true},  // the window opens
        {Qt::NoFocusReason, Qt::OtherFocusReason, true},         // SetFocus
        {Qt::NoFocusReason, Qt::MouseFocusReason, false},
        {Qt::TabFocusReason, Qt::ActiveWindowFocusReason, true},
        {Qt::ActiveWindowFocusReason, Qt::ActiveWindowFocusReason, false},
        {Qt::PopupFocusReason, Qt::PopupFocusReason, false},
        {Qt::ActiveWindowFocusReason, Qt::TabFocusReason, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Away) + " then " + std::to_string(c.Back));
        edit->SetText("2.885");  // the caret at the end, nothing selected
        focus(QEvent::FocusIn, Qt::MouseFocusReason);
        if (c.Away != Qt::NoFocusReason)
            focus(QEvent::FocusOut, c.Away);
        // Clears any selection and parks the caret in the middle, so a caret at 0 further down can
        // only come from the field selecting its text.
        line->setCursorPosition(3);
        focus(QEvent::FocusIn, c.Back);
        EXPECT_EQ(line->selectedText(), c.Selected ? "2.885" : "");
        if (c.Selected) {
            EXPECT_EQ(line->cursorPosition(), 0);  // the caret at the start of the selection
        }
        // Ends the case with an ordinary departure, so a remembered window or popup reason cannot
        // leak into the next one.
        focus(QEvent::FocusOut, Qt::TabFocusReason);
    }
    form.Close();
}

// A text longer than the field shows its start when the program sets it and when the
// field takes the focus and selects it; only the user's own moves scroll it.
TEST(Controls, EditShowsTheStartOfALongText)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* edit = Place<TEdit>(&form, &form, 10, 10, 60, 24);
    auto* other = Place<TEdit>(&form, &form, 10, 50, 60, 24);
    auto* line = static_cast<QLineEdit*>(edit->Widget());
    form.Show();
    QApplication::setActiveWindow(form.Widget());
    const auto key = [](QWidget* w, int k, Qt::KeyboardModifiers mods = {}) {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(w, &press);
    };
    // The focus is put elsewhere first, so the text below is set on a field that does not have it;
    // the focused case comes at the end.
    other->SetFocus();
    edit->SetText("1.208473517535");
    // A guard for the test itself: if the text fitted into the field, its start would always show
    // and the checks below would prove nothing.
    ASSERT_GT(QFontMetrics(line->font()).horizontalAdvance(line->text()), line->width());
    EXPECT_TRUE(TestSupport::ShowsItsStart(line));

    edit->SetFocus();
    EXPECT_EQ(line->selectedText(), line->text());
    EXPECT_TRUE(TestSupport::ShowsItsStart(line));
    // End moves the caret to the last character, which scrolls the start out of view. It is needed
    // before each later check so that a return to the start is a real change.
    key(line, Qt::Key_End);
    EXPECT_FALSE(TestSupport::ShowsItsStart(line));
    key(line, Qt::Key_Tab);
    ASSERT_TRUE(other->Focused());
    EXPECT_FALSE(TestSupport::ShowsItsStart(line));  // as the user left it
    key(other->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(edit->Focused());
    EXPECT_EQ(line->selectedText(), line->text());
    EXPECT_TRUE(TestSupport::ShowsItsStart(line));

    key(line, Qt::Key_End);
    edit->SetText("1.208473517535");  // set while focused
    EXPECT_TRUE(TestSupport::ShowsItsStart(line));
    form.Close();
}

TEST(Seams, ErrorBoxModalFormAndBeepRunWithoutADisplay)
{
    std::vector<TMessageDlgCall> boxes;
    // The handler stands in for the dialog: it notes the call and answers OK at once, so nothing
    // waits for a user.
    SetMessageDlgHandler([&](const TMessageDlgCall& c) {
        boxes.push_back(c);
        return mrOk;
    });
    ShowErrorBox("Frequency not entered.");
    SetMessageDlgHandler(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Frequency not entered.");
    EXPECT_EQ(boxes[0].Title, "Error");
    EXPECT_EQ(boxes[0].Type, mtError);
    EXPECT_EQ(boxes[0].Buttons, static_cast<TMsgDlgButtons>(mbOK));

    TForm dialog(nullptr);
    auto* ok = Place<TBitBtn>(&dialog, &dialog, 0, 0, 37, 25);
    ok->ModalResult = mrOk;
    ok->SetDefault(true);
    int shown = 0;
    dialog.OnShow = [&](TObject*) { ++shown; };
    // Runs in place of the modal loop. The click passes the button's ModalResult to the form, and
    // ShowModal returns it; OnShow must still have run once.
    SetModalHandler([&](TForm* f) {
        EXPECT_EQ(f, &dialog);
        ok->Click();
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    SetModalHandler(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialog.DefaultButton(), ok);

    std::vector<UINT> beeps;
    SetBeepHandler([&](UINT t) { beeps.push_back(t); });
    MessageBeep(0);
    SetBeepHandler(nullptr);
    EXPECT_EQ(beeps, std::vector<UINT>{0});
}

TEST(Win32, CursorResourcesAreThirtyTwoSquareWithTheirHotSpot)
{
    // Resources are lists of text lines: the hot spot first, then one string per pixel row. An
    // empty list means that the name does not exist, and LoadCursorA then returns null.
    SetResourceSource([](std::string_view name) -> std::vector<std::string> {
        if (name != "PLUS")
            return {};
        std::vector<std::string> lines{"hotspot 15 15"};
        for (int y = 0; y < 32; ++y)
            lines.push_back(std::string(32, y == 15 ? '#' : '.'));
        return lines;
    });
    auto* cursor = static_cast<QCursor*>(LoadCursorA(HInstance, "PLUS"));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->hotSpot(), QPoint(15, 15));
    EXPECT_EQ(cursor->bitmap().size(), QSize(32, 32));
    EXPECT_EQ(LoadCursorA(HInstance, "MISSING"), nullptr);
    // A null instance finds nothing, even though "PLUS" exists in the source.
    EXPECT_EQ(LoadCursorA(nullptr, "PLUS"), nullptr);
    // Controls refer to cursors by number, so the loaded cursor is entered under 22 before the
    // image asks for that number.
    Screen->SetCursors(22, cursor);
    TForm form(nullptr);
    auto* image = Place<TImage>(&form, &form, 0, 0, 10, 10);
    image->SetCursor(22);
    EXPECT_EQ(image->Cursor(), 22);
    EXPECT_EQ(image->Widget()->cursor().hotSpot(), QPoint(15, 15));
    image->SetCursor(crDefault);
    EXPECT_EQ(image->Widget()->cursor().shape(), Qt::ArrowCursor);
    SetResourceSource(nullptr);
}

TEST(Win32, CursorShowsBlackWhiteAndClearPixelsAsItsResourceDraws)
{
    // A black bar with a white rim on a clear ground; short rows end clear.
    const std::vector<std::string> rows = {"", "........", "..oooo..", "..o##o..", "..oooo", "."};
    SetResourceSource([&](std::string_view) {
        std::vector<std::string> lines{"hotspot 4 3"};
        lines.insert(lines.end(), rows.begin(), rows.end());
        return lines;
    });
    auto* cursor = static_cast<QCursor*>(LoadCursorA(HInstance, "BAR"));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->hotSpot(), QPoint(4, 3));
    const QImage picture = TestSupport::CursorPicture(*cursor);
    // The longest row sets the width of 8 and the number of rows the height of 6; the empty first
    // row counts too.
    ASSERT_EQ(picture.size(), QSize(8, 6));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            // Pads short rows in the same way as the loader is expected to: row 4, "..oooo", has
            // no characters at x = 6 and 7, which must come out clear.
            const char c = x < static_cast<int>(rows[y].size()) ? rows[y][x] : '.';
            const QColor expected = c == '#'   ? QColor(Qt::black)
                                    : c == 'o' ? QColor(Qt::white)
                                               : QColor(Qt::transparent);
            EXPECT_EQ(picture.pixelColor(x, y), expected) << x << "," << y;
        }
    SetResourceSource(nullptr);
}

TEST(Win32, FileCopyAndDelete)
{
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("vcl-files-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string src = (dir / "a").string(), dst = (dir / "b").string(),
                      link = (dir / "link").string(), target = (dir / "target").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first copy reads the file.
    std::ofstream(src) << "font bytes";
    EXPECT_TRUE(CopyFileA(src.c_str(), dst.c_str(), FALSE));
    EXPECT_TRUE(CopyFileA(src.c_str(), dst.c_str(), FALSE));  // replaces
    EXPECT_FALSE(CopyFileA(src.c_str(), dst.c_str(), TRUE));  // exists
    std::ifstream in(dst);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "font bytes");
    // an exclusive copy does not write through a planted link
    fs::create_symlink(target, link);
    // The link's target does not exist, so a check that follows links would find nothing there and
    // the copy would create the target. The call must fail on the link itself.
    EXPECT_FALSE(CopyFileA(src.c_str(), link.c_str(), TRUE));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(CopyFileA((dir / "none").string().c_str(), dst.c_str(), FALSE));
    EXPECT_TRUE(DeleteFileA(dst.c_str()));
    EXPECT_FALSE(DeleteFileA(dst.c_str()));
    fs::remove_all(dir);
}

namespace {

// A dialog that drops its caption bar, as a window class does through CreateParams.
class TCaptionless : public TForm {
public:
    using TForm::TForm;

protected:
    // The inherited call comes first because it fills in the style that is then changed.
    // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME; clearing only the latter removes the
    // caption bar and leaves the thin border.
    void CreateParams(TCreateParams& Params) override
    {
        TForm::CreateParams(Params);
        Params.Style = (Params.Style | WS_POPUP) & ~WS_DLGFRAME;
    }
};

}  // namespace

TEST(Forms, BorderStylesAndCreateParamsGiveTheWindowFrame)
{
    TForm main(nullptr);
    main.SetBorderStyle(bsSingle);
    main.SetBorderIcons(biSystemMenu | biMinimize);
    main.SetBounds(33, 114, 650, 350);
    main.Show();
    const Qt::WindowFlags m = main.Widget()->windowFlags();
    EXPECT_TRUE(m & Qt::WindowTitleHint);
    EXPECT_TRUE(m & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(m & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(m & Qt::WindowMaximizeButtonHint);
    // A single border cannot be resized, which Qt expresses as equal minimum and maximum sizes.
    EXPECT_EQ(main.Widget()->minimumSize(), main.Widget()->maximumSize());  // fixed size
    EXPECT_EQ(main.Widget()->size(), QSize(650, 350));

    TCaptionless dialog(nullptr);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetBorderIcons(0);
    dialog.Show();
    const Qt::WindowFlags d = dialog.Widget()->windowFlags();
    EXPECT_TRUE(d & Qt::FramelessWindowHint);
    EXPECT_EQ(d & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(d & Qt::WindowCloseButtonHint);
    // the border that stays without the caption bar: one black pixel round the edge
    dialog.SetColor(clWhite);
    dialog.SetBounds(309, 239, 193, 45);
    const QImage edge = dialog.Widget()->grab().toImage();
    // For a form of 193 by 45 these are two opposite corners and the middles of the top and left
    // edges. Pixel (1, 1) below must already be white, so the border is exactly one pixel wide
    // there.
    for (const QPoint at : {QPoint(0, 0), QPoint(192, 44), QPoint(96, 0), QPoint(0, 22)})
        EXPECT_EQ(edge.pixelColor(at), QColor(0, 0, 0)) << at.x() << "," << at.y();
    EXPECT_EQ(edge.pixelColor(1, 1), QColor(255, 255, 255));
    main.SetColor(clWhite);
    EXPECT_EQ(main.Widget()->grab().toImage().pixelColor(0, 0), QColor(255, 255, 255));
    dialog.Close();
    main.Close();
}

TEST(Forms, OnShowRunsBeforeTheWindowAndItsControlsShow)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    auto* box = Place<TGroupBox>(&form, &form, 10, 10, 100, 60);
    box->SetCaption("Enter:");
    struct TShows : QObject {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Adds 1 for a show event and 0 for others. Returning false lets the box handle the
            // event as usual.
            Count += e->type() == QEvent::Show;
            return false;
        }
    } shows;
    box->Widget()->installEventFilter(&shows);
    int shown = 0;
    bool windowShown = true;
    form.OnShow = [&](TObject*) {
        ++shown;
        windowShown = form.Widget()->isVisible();
        // Hiding works here only because OnShow runs before Qt shows the window and its children.
        // If it ran later, the box would get a show event first and appear briefly.
        box->Hide();  // as the main window hides its entry panels
    };
    form.Show();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(windowShown);
    EXPECT_TRUE(form.Widget()->isVisible());
    EXPECT_EQ(shows.Count, 0);  // the hidden box never showed
    form.Show();
    EXPECT_EQ(shown, 1);  // already visible
    form.Hide();
    form.Show();
    EXPECT_EQ(shown, 2);
    // The filter object is declared after the form and so is destroyed before it; the box must not
    // keep using it.
    box->Widget()->removeEventFilter(&shows);
}

TEST(Forms, CloseAsksOnCloseQueryFirst)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    int asked = 0;
    bool allow = false;
    form.OnCloseQuery = [&](TObject* Sender, bool& CanClose) {
        EXPECT_EQ(Sender, &form);
        // The handler gets the answer preset to true, so one that leaves it alone allows the
        // close.
        EXPECT_TRUE(CanClose);
        ++asked;
        CanClose = allow;
    };
    form.Show();
    form.Close();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(form.Closed());
    EXPECT_TRUE(form.Widget()->isVisible());
    // the close box of the title bar asks the same
    EXPECT_FALSE(form.Widget()->close());
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(form.Widget()->isVisible());
    allow = true;
    // Now that the handler agrees, closing through the Qt widget must also mark the form itself as
    // closed, not just hide its window.
    form.Widget()->close();
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(form.Closed());
    EXPECT_FALSE(form.Widget()->isVisible());
}

TEST(Controls, ShowTheirFontAtTheCanvasEmSize)
{
    TForm form(nullptr);
    auto* label = Place<TLabel>(&form, &form, 0, 0, 0, 0);
    // Covers the three meanings of a Win32 font height: negative for the em size, positive for the
    // whole cell including internal leading, and zero for a default size. The label must arrive at
    // the same pixel size as FontFace in each case.
    for (const int height : {-13, -16, 20, 0}) {
        TFont font = Font(13);
        font.SetHeight(height);
        label->SetFont(font);
        EXPECT_EQ(label->Widget()->font().pixelSize(), FontFace(font).PixelSize) << height;
    }
}
