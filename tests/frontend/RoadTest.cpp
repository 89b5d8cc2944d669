// The road of one design, through the real window: mouse and keys as Qt events, the
// adjust dialog in its real nested loop.
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "design/Misc.h"
#include "frontend/Adjust.h"
#include "tests/frontend/MainFixture.h"

namespace {

struct RoadFixture : MainFixture {
    std::vector<std::string> PageLog, VoutLog;

    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
        Form->Image2->Canvas()->SetRecorder(&PageLog);
        Form->Image5->Canvas()->SetRecorder(&VoutLog);
    }
    void TearDown() override
    {
        if (Form) {
            Form->Image2->Canvas()->SetRecorder(nullptr);
            Form->Image5->Canvas()->SetRecorder(nullptr);
        }
        MainFixture::TearDown();
    }
    static void Mouse(TControl* c, QEvent::Type type, int x, int y)
    {
        const QPointF p(x, y);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, p, c->Widget()->mapToGlobal(p), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(c->Widget(), &e);
    }
    static void Click(TControl* c, int x, int y)
    {
        Mouse(c, QEvent::MouseButtonPress, x, y);
        Mouse(c, QEvent::MouseButtonRelease, x, y);
    }
    static void Key(TControl* c, int key, const QString& text = {},
                    Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(c->Widget(), &e);
    }
    // A real click gives the focus before the press reaches the entry; sent events do not.
    static void ClickEntry(TControl* entry)
    {
        entry->Widget()->setFocus(Qt::MouseFocusReason);
        Click(entry, 30, 12);
    }
    static QLineEdit* Line(TControl* entry) { return static_cast<QLineEdit*>(entry->Widget()); }
    static void Type(TControl* c, const std::string& text)
    {
        for (char ch : text)
            Key(c, ch == '.' ? Qt::Key_Period : Qt::Key_0 + (ch - '0'), QString(QChar(ch)));
    }
    // "Design", then the mode's quadrant.
    void ChooseMode(int mode)
    {
        Click(Form->Image1, (MenuRects[0].Left + MenuRects[0].Right) / 2, 10);
        Click(Form->Image2, mode == 2 || mode == 4 ? 500 : 100, mode <= 2 ? 50 : 250);
    }
    void Calculate() { Click(Form->Image3, 40, 10); }
    // A mode, its entries typed and "Calculate".
    void Design(int mode, const std::string& entry, const std::string& duty = {})
    {
        ChooseMode(mode);
        Type(Form->NumEdit1, entry);
        Type(Form->NumEdit2, duty);
        Calculate();
        EXPECT_TRUE(Errors.empty());
    }
    // The events until the window has come up and is active, as a user waits for it.
    static void WaitUntilActive(TControl* window)
    {
        for (int i = 0; i < 100 && QApplication::activeWindow() != window->Widget(); ++i)
            QCoreApplication::processEvents();
    }
    // Hovers over the centre of a part and returns the cursor number shown.
    int Hover(int slot)
    {
        const TRect& r = PartRects[slot];
        Mouse(Form->Image2, QEvent::MouseMove, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        return Form->Image2->Cursor();
    }
    // Clicks a part; the user of the dialog types Entry over its number, which the dialog
    // opens selected, and presses Enter. Returns what the dialog showed: name, number and
    // unit.
    std::string Adjust(int slot, const std::string& entry)
    {
        Hover(slot);
        std::string shown;
        QTimer user;
        user.setSingleShot(true);
        QObject::connect(&user, &QTimer::timeout, [&] {
            WaitUntilActive(fmAdjust);
            auto* edit = Line(fmAdjust->NumEdit1);
            shown = fmAdjust->Label1->Caption() + " " + fmAdjust->NumEdit1->Text() + " " +
                    fmAdjust->Label2->Caption();
            EXPECT_TRUE(edit->hasFocus());
            EXPECT_EQ(edit->selectedText().toStdString(), edit->text().toStdString())
                << "the number is not selected";
            Type(fmAdjust->NumEdit1, entry);
            Key(fmAdjust->NumEdit1, Qt::Key_Return);
        });
        user.start(0);
        QTimer guard;  // never hangs
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (fmAdjust)
                fmAdjust->ModalResult = mrCancel;
        });
        guard.start(5000);
        const TRect& r = PartRects[slot];
        Click(Form->Image2, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        EXPECT_TRUE(guard.isActive()) << "the dialog did not close on Enter";
        return shown;
    }
    bool PageShows(const std::string& text) const
    {
        for (const auto& l : PageLog)
            if (l.find("\"" + text + "\"") != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> PanelTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& l : VoutLog) {
            if (l.rfind("FillRect", 0) == 0)
                texts.clear();
            if (l.rfind("TextOut", 0) == 0)
                texts.push_back(l.substr(l.find('"') + 1, l.rfind('"') - l.find('"') - 1));
        }
        return texts;
    }
};

}  // namespace

TEST_F(RoadFixture, OneDesignFromTheQuadrantToAnAdjustedPart)
{
    // "Design", then the upper left quadrant
    Click(Form->Image1, (MenuRects[0].Left + MenuRects[0].Right) / 2, 10);
    Click(Form->Image2, 100, 50);
    EXPECT_EQ(Form->Caption(), "Astable, Duty Cycle > 50%");
    EXPECT_TRUE(Form->GB1->Visible());

    Type(Form->NumEdit1, "1000");
    Type(Form->NumEdit2, "60");
    PageLog.clear();
    Click(Form->Image3, 40, 10);
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(PageShows("2.885K"));
    EXPECT_TRUE(PageShows("5.771K"));
    EXPECT_TRUE(PageShows("100nF"));
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{"tH = 600.0us", "tL = 400.0us"}));

    // the cursors over C1, R1, R2 and elsewhere
    EXPECT_EQ(Hover(0), 22);
    EXPECT_EQ(Form->Image2->Widget()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(Hover(1), 23);
    EXPECT_EQ(SelectedResistor, 1);
    EXPECT_EQ(Hover(2), 23);
    EXPECT_EQ(SelectedResistor, 2);
    Mouse(Form->Image2, QEvent::MouseMove, 649, 2);
    EXPECT_EQ(Form->Image2->Cursor(), 0);
    EXPECT_EQ(Form->Image2->Widget()->cursor().shape(), Qt::ArrowCursor);

    // a digit typed over the shown number replaces it
    EXPECT_EQ(Adjust(1, "3"), "R1 2.885 K");
    EXPECT_EQ(R1, 3000);
    EXPECT_TRUE(Errors.empty());

    // R1 within the window: 2.885 K shown, 3.1 K entered
    PageLog.clear();
    EXPECT_EQ(Adjust(1, "3.1"), "R1 2.885 K");
    EXPECT_EQ(R1, 3100);
    EXPECT_EQ(Form->NumEdit1->Text(), "985.342");
    EXPECT_EQ(Form->NumEdit2->Text(), "  60.6");
    EXPECT_TRUE(PageShows("3.1K"));
    EXPECT_EQ(PanelTexts(), (std::vector<std::string>{"tH = 614.9us", "tL = 400.0us"}));

    // outside it: the box, nothing stored; the window is still the calculated value's
    EXPECT_EQ(Adjust(1, "3.5"), "R1 2.885 K");
    EXPECT_EQ(Errors, std::vector<std::string>{"Error: Maximum adjustment is +/- 20%."});
    EXPECT_EQ(R1, 3100);
    EXPECT_EQ(Form->NumEdit1->Text(), "985.342");

    // C1 to 120 nF
    EXPECT_EQ(Adjust(0, "120"), "C1 100 nF");
    EXPECT_DOUBLE_EQ(C1, 1.2e-7);
    const double f = 1 / (std::log(2.0) * 1.2e-7 * (3100 + 2 * R2));
    EXPECT_EQ(Form->NumEdit1->Text(), FloatToFixed(f, 6, 3));
    EXPECT_NEAR(Frequency, f, 1e-9);
    EXPECT_EQ(Errors.size(), 1u);
}

// A text the program writes into the frequency or pulse entry is kept whole, however long:
// what the entry and the panel show is what the next Calculate designs for.
TEST_F(RoadFixture, WrittenEntryTextsAreNotCutToTheTypingLimit)
{
    // the longest pulse, C1 up by a fifth: twelve seconds short of 12e9
    Design(4, "9999999999");
    EXPECT_EQ(Adjust(0, "0.0012"), "C1 0.001 F");
    EXPECT_EQ(Form->NumEdit1->Text(), "11999999998.800");
    EXPECT_EQ(PanelTexts(), std::vector<std::string>{"tH = 11999999998.800 sec"});

    // the shortest pulse, C1 from 1 to 1.15 pF: the next Calculate designs for 11.5 ns, a
    // length longer than can be typed, and so keeps R1 with the new C1
    Design(4, "0.00000001");
    EXPECT_EQ(Adjust(0, "1.15"), "C1 1 pF");
    EXPECT_EQ(Form->NumEdit1->Text(), "0.00000001150");
    EXPECT_EQ(PanelTexts(), std::vector<std::string>{"tH = 0.00000001150 sec"});
    const double r1 = R1;
    Click(Form->Image3, 40, 10);
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(PulseLength, 1.15e-8);
    EXPECT_EQ(C1, 1.15e-12);
    EXPECT_NEAR(R1, r1, 1e-6);

    // the 50 % mode's recomputed frequency with its six decimals
    Design(2, "12345.678");
    EXPECT_EQ(Adjust(0, "10"), "C1 10 nF");
    EXPECT_EQ(Form->NumEdit1->Text(), "12345.672334");
    EXPECT_EQ(Form->NumEdit1->Text(), FloatToFixed(Frequency, 6, 6));
}

// Tab and Shift+Tab select the text of the entry they move to; a click places the caret.
TEST_F(RoadFixture, TabSelectsAnEntrysTextAndAClickPlacesTheCaret)
{
    ChooseMode(1);
    WaitUntilActive(Form);
    auto* first = Line(Form->NumEdit1);
    auto* second = Line(Form->NumEdit2);
    Form->NumEdit1->SetText("1000");
    Form->NumEdit2->SetText("60");

    ClickEntry(Form->NumEdit1);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_FALSE(first->hasSelectedText());
    Key(Form->NumEdit1, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), "60");
    Type(Form->NumEdit2, "75");
    EXPECT_EQ(Form->NumEdit2->Text(), "75");

    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(second, &back);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(first->selectedText(), "1000");

    ClickEntry(Form->NumEdit2);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_FALSE(second->hasSelectedText());
}

// An entry holding more than it can show shows the start of its text, at rest and when
// Shift+Tab selects it; what the limit leaves no room for is refused whole; a pasted line
// brings no line break.
TEST_F(RoadFixture, LongEntryTextsShowTheirStartAndKeepTheirNumber)
{
    WaitUntilActive(Form);
    const auto shiftTabInto = [&](TControl* entry, TControl* next) {
        // The window manager gives the window back its activation after the dialog.
        QApplication::setActiveWindow(Form->Widget());
        ClickEntry(entry);
        Key(entry, Qt::Key_End);  // the user's own move scrolls to the end
        EXPECT_FALSE(TestSupport::ShowsItsStart(Line(entry)));
        if (next)
            ClickEntry(next);
        else
            Key(entry, Qt::Key_Tab);
        QWidget* from = QApplication::focusWidget();
        ASSERT_NE(from, nullptr);
        ASSERT_NE(from, entry->Widget());
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::sendEvent(from, &back);
        ASSERT_TRUE(Line(entry)->hasFocus());
        EXPECT_EQ(Line(entry)->selectedText(), Line(entry)->text());
        EXPECT_TRUE(TestSupport::ShowsItsStart(Line(entry)));
    };
    const auto selectFromStart = [&](TControl* entry, int n) {
        Key(entry, Qt::Key_Home);
        for (int i = 0; i < n; ++i)
            Key(entry, Qt::Key_Right, {}, Qt::ShiftModifier);
    };

    // the pulse of 11.5 ns: "0.0" typed over leaves it, "0.00" gives way to the 5
    Design(4, "0.00000001");
    Adjust(0, "1.15");
    ASSERT_EQ(Form->NumEdit1->Text(), "0.00000001150");
    EXPECT_TRUE(TestSupport::ShowsItsStart(Line(Form->NumEdit1)));
    shiftTabInto(Form->NumEdit1, nullptr);
    selectFromStart(Form->NumEdit1, 3);
    Type(Form->NumEdit1, "5");
    EXPECT_EQ(Form->NumEdit1->Text(), "0.00000001150");
    EXPECT_EQ(Line(Form->NumEdit1)->selectedText(), "0.0");
    selectFromStart(Form->NumEdit1, 4);
    Type(Form->NumEdit1, "5");
    EXPECT_EQ(Form->NumEdit1->Text(), "5000001150");

    // a frequency with nine decimals after three adjustments of R1
    Design(1, "1000", "60");
    Adjust(1, "3.1");
    Calculate();
    Adjust(1, "3.3");
    Calculate();
    Adjust(1, "3.5");
    ASSERT_EQ(Form->NumEdit1->Text(), "959.386567711");
    EXPECT_TRUE(TestSupport::ShowsItsStart(Line(Form->NumEdit1)));
    shiftTabInto(Form->NumEdit1, Form->NumEdit2);
    selectFromStart(Form->NumEdit1, 3);
    Type(Form->NumEdit1, "1000");
    EXPECT_EQ(Form->NumEdit1->Text(), "959.386567711");
    Calculate();
    EXPECT_TRUE(Errors.empty());
    EXPECT_DOUBLE_EQ(Frequency, 959.386567711);

    // a line copied with its break
    ChooseMode(1);
    ASSERT_TRUE(TestSupport::MenuPaste(Line(Form->NumEdit1), "1000\n"));
    ASSERT_TRUE(TestSupport::MenuPaste(Line(Form->NumEdit2), "60\r\n7\n"));
    EXPECT_EQ(Form->NumEdit1->Text(), "1000");
    EXPECT_EQ(Form->NumEdit2->Text(), "60");
    PageLog.clear();
    Calculate();
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(PageShows("2.885K"));
}
