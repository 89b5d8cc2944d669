// What the window shows on the screen: drawings, captions and texts show after one pass
// of the event loop, also when drawn hidden or during a modal dialog; events that change
// nothing paint nothing, and a change repaints only the controls over it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <string>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "tests/support/QtTestSupport.h"

namespace {

using TestSupport::RenderedPixels;
using TestSupport::ScreenPixels;
using TestSupport::TPaintCounter;

// Builds a form with a page image, a group box and the controls in it, then checks what reaches
// the screen against what was drawn. The fixture lays out and shows the form and waits for its
// first paint, so each test starts from a settled window. Tests act on the controls, mostly
// through tables of named actions run in order on that one form, let the event loop run, and then
// compare pictures of the window or count paints. Since an action inherits the state the one
// before it left, the order of a table matters.
TFont Font(int height)
{
    TFont f;
    f.Name = "Technical";
    // A negative height sets the em height, a positive one the cell height, so Font(13) asks for
    // an em of 13 pixels.
    f.SetHeight(-height);
    return f;
}

template <class T>
T* Place(TForm* form, TWinControl* parent, int l, int t, int w, int h)
{
    auto* c = new T(form);
    c->SetFont(Font(13));
    c->SetBounds(l, t, w, h);
    c->SetParent(parent);
    return c;
}

// A page image under a group box that holds a label, an entry and an image of its own,
// and a small stretched image beside them: as the main window is built.
struct RepaintFixture : ::testing::Test {
    TForm Form{nullptr};
    TImage* Page = nullptr;
    TImage* Thumb = nullptr;
    TGroupBox* Box = nullptr;
    TLabel* Label = nullptr;
    TEdit* Edit = nullptr;
    TImage* Panel = nullptr;

    void SetUp() override
    {
        Form.SetBounds(0, 0, 300, 200);
        Form.SetColor(clWhite);
        Page = Place<TImage>(&Form, &Form, 0, 0, 300, 200);
        Thumb = Place<TImage>(&Form, &Form, 10, 150, 40, 20);
        Thumb->SetStretch(true);
        // Four by two bitmap pixels fill 40 by 20 on the form, so one bitmap pixel covers a 10 by
        // 10 block. Pixel (3, 1) lands on x 40 to 49 and y 160 to 169.
        Thumb->Picture()->SetSize(4, 2);
        Box = Place<TGroupBox>(&Form, &Form, 180, 20, 110, 130);
        Box->SetCaption("Enter:");
        Label = Place<TLabel>(&Form, Box, 10, 22, 0, 0);
        Label->SetCaption("Frequency");
        Edit = Place<TEdit>(&Form, Box, 10, 45, 80, 24);
        Panel = Place<TImage>(&Form, Box, 10, 80, 80, 40);
        TCanvas* c = Page->Canvas();
        c->Font->Name = "Technical";
        c->Font->SetHeight(-20);
        c->TextOut(10, 10, "555 Timer");
        Form.Show();
        // Without this wait the first paint could still be pending, and would be counted or
        // compared as if a test's action had caused it.
        TestSupport::WaitPainted(Form.Widget());
    }
    // FocusEntry changes the flash time for the whole application, so it is set back here even for
    // tests that did not call it.
    void TearDown() override { QApplication::setCursorFlashTime(1000); }

    // The part of the screen an image covers, and what its bitmap holds there.
    QImage Shown(TImage* image, const QRect& area)
    {
        // ScreenPixels covers the whole form, so the area is moved from image to form coordinates:
        // the panel's (0, 0) becomes (180 + 10, 20 + 80) = (190, 100).
        const QPoint at = image->Widget()->mapTo(Form.Widget(), area.topLeft());
        return ScreenPixels(Form.Widget()).copy(QRect(at, area.size()));
    }
    static QImage Drawn(TImage* image, const QRect& area)
    {
        // QImage compares unequal when formats differ, so the copy gets one fixed format before it
        // is set against the screen's.
        return image->Picture()->Image().copy(area).convertToFormat(QImage::Format_RGB32);
    }
    // Sent to the window, which hands it to the control under the pointer.
    void MoveMouse(int x, int y)
    {
        QWindow* window = Form.Widget()->windowHandle();
        const QPointF at(x, y);
        QMouseEvent e(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(window, &e);
    }
    void Key(QEvent::Type type, int key, const QString& text = {})
    {
        QKeyEvent e(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(Form.Widget()->windowHandle(), &e);
    }
    // The entry in focus, its cursor still: focus changes paint, blinking paints.
    void FocusEntry()
    {
        QApplication::setCursorFlashTime(0);
        // The window has to be active before the entry can take the focus, and the pass at the end
        // lets the paints of the focus change happen before counting starts.
        QApplication::setActiveWindow(Form.Widget());
        Edit->SetFocus();
        QCoreApplication::processEvents();
    }
};

struct TAction {
    const char* Name;
    std::function<void(RepaintFixture&)> Run;
};

TEST_F(RepaintFixture, WhatChangesShowsAfterOnePassOfTheEventLoop)
{
    // The actions build on each other: the page stays 250 by 170 after the second, and brush
    // colours carry over until set again. Hiding the group box comes last, because the label and
    // entry inside it must be visible for their changes to show.
    const TAction actions[] = {
        {"lines to the image's far edges",
         [](RepaintFixture& f) {
             // LineTo leaves out its end point, so the lines run on to 300 and 200 to reach the
             // last column and row, 299 and 199.
             TCanvas* c = f.Page->Canvas();
             c->MoveTo(0, 199);
             c->LineTo(300, 199);
             c->MoveTo(299, 0);
             c->LineTo(299, 200);
         }},
        {"a smaller image, cut off at the lines",
         [](RepaintFixture& f) { f.Page->SetBounds(0, 0, 250, 170); }},
        {"text drawn through the bitmap by another holder of it",
         [](RepaintFixture& f) {
             TCanvas* c = f.Page->Picture()->Canvas();
             c->Font->Name = "Technical";
             c->Font->SetHeight(-16);
             c->TextOut(20, 60, "R1 2.885K");
         }},
        {"a fill under the group box",
         [](RepaintFixture& f) {
             f.Page->Canvas()->Brush->Color = clRed;
             f.Page->Canvas()->FillRect(Rect(170, 0, 300, 160));
         }},
        {"the image in the group box",
         [](RepaintFixture& f) { f.Panel->Canvas()->Rectangle(5, 5, 60, 30); }},
        {"a pixel of the stretched image",
         [](RepaintFixture& f) { f.Thumb->Picture()->Canvas()->SetPixel(3, 1, clBlue); }},
        {"the page redrawn white and its text again elsewhere",
         [](RepaintFixture& f) {
             TCanvas* c = f.Page->Canvas();
             c->Brush->Color = clWhite;
             c->FillRect(Rect(0, 0, 300, 200));
             c->TextOut(12, 30, "555 Timer");
         }},
        {"a mark painted before the look and taken back",
         [](RepaintFixture& f) {
             TCanvas* c = f.Page->Canvas();
             c->Brush->Color = clBlack;
             c->FillRect(Rect(100, 100, 140, 120));
             // repaint() paints at once, so the black mark really reaches the screen before it is
             // erased. The T is what keeps the final picture different from the first, as the
             // check for a change demands.
             f.Page->Widget()->repaint();
             c->Brush->Color = clWhite;
             c->FillRect(Rect(100, 100, 140, 120));
             c->TextOut(100, 100, "T");
         }},
        {"a caption", [](RepaintFixture& f) { f.Label->SetCaption("Pulse length"); }},
        {"an entry's text", [](RepaintFixture& f) { f.Edit->SetText("1000"); }},
        {"a group box hidden", [](RepaintFixture& f) { f.Box->Hide(); }},
    };
    for (const TAction& a : actions) {
        SCOPED_TRACE(a.Name);
        // Taken anew for each action: a picture that stayed the same would match its rendering
        // too, so the test also demands a difference.
        const QImage before = ScreenPixels(Form.Widget());
        a.Run(*this);
        QCoreApplication::processEvents();
        // Read before RenderedPixels runs, because a grab paints and could hide a missing update.
        const QImage shown = ScreenPixels(Form.Widget());
        EXPECT_NE(shown, before);
        EXPECT_EQ(shown, RenderedPixels(Form.Widget()));
    }
}

TEST_F(RepaintFixture, WhatIsDrawnHiddenShowsWhenShown)
{
    const TAction actions[] = {
        {"the image", [](RepaintFixture& f) { f.Panel->Hide(); }},
        {"its group box", [](RepaintFixture& f) { f.Box->Hide(); }},
        {"the window", [](RepaintFixture& f) { f.Form.Hide(); }},
    };
    for (const TAction& a : actions) {
        SCOPED_TRACE(a.Name);
        a.Run(*this);
        QCoreApplication::processEvents();
        Panel->Canvas()->Brush->Color = clNavy;
        Panel->Canvas()->FillRect(Rect(0, 0, 80, 40));
        Page->Canvas()->Brush->Color = clNavy;
        Page->Canvas()->FillRect(Rect(0, 120, 300, 200));
        // With the target hidden, this pass may have nothing to paint; the drawing has to survive
        // it and appear on showing.
        QCoreApplication::processEvents();
        Form.Show();
        Box->Show();
        Panel->Show();
        TestSupport::WaitPainted(Form.Widget());
        EXPECT_EQ(Shown(Panel, QRect(0, 0, 80, 40)), Drawn(Panel, QRect(0, 0, 80, 40)));
        EXPECT_EQ(ScreenPixels(Form.Widget()), RenderedPixels(Form.Widget()));
        // Back to white, or the next round's navy would match pixels left from this one and prove
        // nothing.
        Panel->Canvas()->Brush->Color = clWhite;
        Panel->Canvas()->FillRect(Rect(0, 0, 80, 40));
        Page->Canvas()->Brush->Color = clWhite;
        Page->Canvas()->FillRect(Rect(0, 120, 300, 200));
        QCoreApplication::processEvents();
    }
}

// Hidden controls put their fonts on, measure their texts and set their titles when they
// show: what was changed while they were hidden shows with them.
TEST_F(RepaintFixture, CaptionsFontsAndTextsChangedHiddenShowWhenShown)
{
    const TAction hide[] = {
        {"the group box", [](RepaintFixture& f) { f.Box->Hide(); }},
        {"the window", [](RepaintFixture& f) { f.Form.Hide(); }},
    };
    int round = 0;
    for (const TAction& a : hide) {
        SCOPED_TRACE(a.Name);
        a.Run(*this);
        QCoreApplication::processEvents();
        // Gives 16 in the first round and 18 in the second, with the box's font 3 larger. Both
        // differ from the 13 of SetUp and from each other, so a font left over from before cannot
        // pass.
        const int height = 14 + 2 * ++round;
        TFont bold = Font(height + 3);
        bold.Style = fsBold;
        Box->SetFont(bold);
        Box->SetCaption(round == 1 ? "Adjust:" : "Vout");
        Label->SetFont(Font(height));
        Label->SetCaption(round == 1 ? "Pulse length" : "Duty Cycle");
        Edit->SetFont(Font(height));
        Edit->SetText(round == 1 ? "985.342" : "60.6");
        QCoreApplication::processEvents();
        Form.Show();
        Box->Show();
        TestSupport::WaitPainted(Form.Widget());
        QCoreApplication::processEvents();
        EXPECT_EQ(static_cast<QGroupBox*>(Box->Widget())->title(),
                  QString::fromStdString(Box->Caption()));
        EXPECT_EQ(Edit->Widget()->font().pixelSize(), FontFace(Edit->Font()).PixelSize);
        EXPECT_EQ(Label->Widget()->font().pixelSize(), FontFace(Label->Font()).PixelSize);
        // Measured with the widget's own font, whose pixel size was checked just above; the label
        // must be exactly as wide as its caption and one line high.
        const QFontMetrics m(Label->Widget()->font());
        EXPECT_EQ(Label->Widget()->geometry(),
                  QRect(Label->Left(), Label->Top(),
                        m.horizontalAdvance(QString::fromStdString(Label->Caption())), m.height()));
        EXPECT_EQ(ScreenPixels(Form.Widget()), RenderedPixels(Form.Widget()));
    }
}

TEST_F(RepaintFixture, WhatIsDrawnDuringAModalDialogShowsWhileItIsOpen)
{
    TForm dialog(nullptr);
    dialog.SetBounds(50, 50, 120, 40);
    const QRect area(0, 0, 170, 140);  // the page beside the group box, above the thumb
    bool shown = false;
    // ShowModal does not return until the dialog closes, so the drawing, the looking and the time
    // limit all run from timers inside its event loop.
    QTimer draw;
    draw.setSingleShot(true);
    QObject::connect(&draw, &QTimer::timeout, [&] {
        TCanvas* c = Page->Canvas();
        c->Brush->Color = clNavy;
        c->Ellipse(20, 40, 150, 100);
        c->TextOut(30, 110, "tH = 600.0us");
    });
    // Looks at the screen alone (a grab would paint), until it shows the drawing.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        // Until draw has fired, screen and bitmap already agree on the old picture, so a match
        // before that must not count.
        if (!draw.isActive() && Shown(Page, area) == Drawn(Page, area)) {
            shown = true;
            dialog.ModalResult = mrOk;
        }
    });
    QTimer guard;  // never hangs
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { dialog.ModalResult = mrCancel; });
    draw.start(0);
    look.start(5);
    guard.start(5000);
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_TRUE(shown);
}

TEST_F(RepaintFixture, EventsThatChangeNothingPaintNothing)
{
    const TAction actions[] = {
        {"mouse moves over the page",
         [](RepaintFixture& f) {
             for (int x = 20; x < 160; x += 7)
                 f.MoveMouse(x, 100 + x % 3);
         }},
        {"mouse moves over the group box and its controls",
         [](RepaintFixture& f) {
             for (int y = 30; y < 140; y += 5)
                 f.MoveMouse(200, y);
         }},
        {"Shift pressed and released in the entry",
         [](RepaintFixture& f) {
             f.Key(QEvent::KeyPress, Qt::Key_Shift);
             f.Key(QEvent::KeyRelease, Qt::Key_Shift);
         }},
        {"a character the entry refuses",
         [](RepaintFixture& f) {
             // Setting the key to 0 refuses the character. The handler is removed afterwards so
             // that it does not stay for later actions.
             f.Edit->OnKeyPress = [](TObject*, char& key) { key = 0; };
             f.Key(QEvent::KeyPress, Qt::Key_A, "a");
             f.Key(QEvent::KeyRelease, Qt::Key_A, "a");
             f.Edit->OnKeyPress = nullptr;
         }},
        {"the page's text drawn again",
         [](RepaintFixture& f) {
             f.Page->Canvas()->Brush->Color = clWhite;
             // Text is opaque and drawn with the font of SetUp, so the pixels come out as they
             // were and no paint may follow.
             f.Page->Canvas()->TextOut(10, 10, "555 Timer");
         }},
        {"a white fill on white",
         [](RepaintFixture& f) {
             f.Page->Canvas()->Brush->Color = clWhite;
             f.Page->Canvas()->FillRect(Rect(0, 100, 300, 200));
         }},
        {"the same caption, bounds, visibility and state",
         [](RepaintFixture& f) {
             f.Label->SetCaption("Frequency");
             f.Page->SetBounds(0, 0, 300, 200);
             f.Box->SetVisible(true);
             f.Label->SetEnabled(true);
         }},
    };
    // Comes before the first counter, since gaining focus paints; the key events in the table also
    // need the entry focused.
    FocusEntry();
    for (const TAction& a : actions) {
        SCOPED_TRACE(a.Name);
        TPaintCounter paints;
        a.Run(*this);
        TestSupport::ProcessEventsAFewTimes();
        EXPECT_EQ(paints.Total(), 0);
    }
}

TEST_F(RepaintFixture, AChangeRepaintsOnlyTheControlsOverIt)
{
    // The flags say which widgets must paint and which must not; the small stretched image is in
    // no case allowed to.
    struct Case {
        const char* Name;
        std::function<void(RepaintFixture&)> Run;
        bool Page, Box, Label, Edit, Panel;
    };
    // The second mark covers rows 18 to 23 and so straddles the group box's top at 20, while the
    // label starts at 42 and stays out of it. The box's own image is expected to paint alone, but
    // a new caption needs the box and page behind the label painted too.
    const Case cases[] = {
        {"a mark on the page away from the group box",
         [](RepaintFixture& f) { f.Page->Canvas()->Rectangle(20, 60, 60, 90); }, true, false, false,
         false, false},
        {"a mark on the page under the group box's caption",
         [](RepaintFixture& f) { f.Page->Canvas()->Rectangle(230, 18, 250, 24); }, true, true,
         false, false, false},
        {"the group box's own image",
         [](RepaintFixture& f) { f.Panel->Canvas()->Rectangle(20, 10, 40, 30); }, false, false,
         false, false, true},
        {"the caption", [](RepaintFixture& f) { f.Label->SetCaption("Frequency?"); }, true, true,
         true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        TPaintCounter paints;
        k.Run(*this);
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.Of(Page->Widget()) > 0, k.Page);
        EXPECT_EQ(paints.Of(Box->Widget()) > 0, k.Box);
        EXPECT_EQ(paints.Of(Label->Widget()) > 0, k.Label);
        EXPECT_EQ(paints.Of(Edit->Widget()) > 0, k.Edit);
        EXPECT_EQ(paints.Of(Panel->Widget()) > 0, k.Panel);
        EXPECT_EQ(paints.Of(Thumb->Widget()), 0);
    }
}

}  // namespace
