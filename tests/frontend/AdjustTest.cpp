/*
 * Exercises the adjust dialog that lets a user change one calculated part, C1, R1 or R2, by a
 * limited amount. A test sets the calculated value in the shared design globals, opens the dialog
 * through RunAdjustDialog() and reads the result back from those globals. In most tests a modal
 * handler plays the user in place of the event loop, so a call returns as soon as the scripted
 * actions are done. The last test removes that handler and drives the real loop with timers and
 * key events.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "design/Global.h"
#include "frontend/Adjust.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/win32/Windows.h"

namespace {

// The dialog alone, opened as its creator opens it, with a scripted user.
struct AdjustFixture : ::testing::Test {
    std::vector<std::string> Errors;
    // Called while the dialog is open. When empty, the dialog closes without an action.
    std::function<void(TfmAdjust*)> User;
    int Beeps = 0;

    void SetUp() override
    {
        ResetDesignState();
        SetMessageDlgHandler([this](const TMessageDlgCall& c) {
            Errors.push_back(c.Title + ": " + c.Text);
            return 1;
        });
        // The cast holds because the adjust dialog is the one form these tests show modally.
        SetModalHandler([this](TForm* f) {
            if (User)
                User(static_cast<TfmAdjust*>(f));
        });
        SetBeepHandler([this](UINT) { ++Beeps; });
    }
    void TearDown() override
    {
        // The handlers capture this fixture and must go before it is destroyed.
        SetModalHandler(nullptr);
        SetMessageDlgHandler(nullptr);
        SetBeepHandler(nullptr);
    }
    // Opens the dialog for C1 (slot 0) or a resistor (1, 2) with that calculated value.
    static void Part(int slot, double calculated)
    {
        AdjustingCap = slot == 0;
        SelectedResistor = slot;
        (slot == 0 ? CalcC1 : slot == 1 ? CalcR1 : CalcR2) = calculated;
        C1 = R1 = R2 = -1;  // marks: nothing stored
    }
    static double Stored(int slot) { return slot == 0 ? C1 : slot == 1 ? R1 : R2; }
    // The user types Text and presses OK.
    void Answer(const std::string& text)
    {
        // The text is captured by value, since User outlives this call.
        User = [text](TfmAdjust* d) {
            d->NumEdit1->SetText(text);
            d->BitBtn1->Click();
        };
        RunAdjustDialog();
    }
    static std::string Text(double v)
    {
        char buffer[40];
        // 17 significant digits bring a double back unchanged, which the tests at the edge of the
        // window rely on.
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        return buffer;
    }
    static void Key(QWidget* w, int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent() delivers at once, so the effect can be checked on the next line.
        QCoreApplication::sendEvent(w, &press);
    }
};

}  // namespace

TEST_F(AdjustFixture, ShowsThePartSplitIntoNumberAndUnit)
{
    const struct {
        int Slot;
        double Calculated;
        const char *Name, *Number, *Unit;
        // The number as shown, not as calculated: 2885.39 appears as 2.885 K, so later limits are
        // taken from 2.885. "N/A" counts as 0.
        double Original;
    } cases[] = {
        {0, 1e-7, "C1", "100", "nF", 100},
        {0, 4.7e-11, "C1", "47", "pF", 47},
        {0, 2.2e-4, "C1", "220", "uF", 220},
        {0, 1e-3, "C1", "0.001", "F", 0.001},  // no prefix: farads
        {0, 1, "C1", "1", "F", 1},             // a one-character text
        {0, 0, "C1", "0", "pF", 0},
        {1, 2885.39, "R1", "2.885", "K", 2.885},
        {2, 470, "R2", "470", "", 470},
        {1, 12345678, "R1", "12.35", "M", 12.35},
        {2, 7.2e9, "R2", "7.2", "G", 7.2},
        {1, 0, "R1", "  N/A", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Number);
        Part(c.Slot, c.Calculated);
        std::string name, number, unit;
        int editHeight = 0;
        bool sameDialog = false;
        // Values are copied out here, because the dialog no longer exists after RunAdjustDialog().
        User = [&](TfmAdjust* d) {
            name = d->Label1->Caption();
            number = d->NumEdit1->Text();
            unit = d->Label2->Caption();
            editHeight = d->NumEdit1->Height();
            sameDialog = d == fmAdjust;
        };
        RunAdjustDialog();
        EXPECT_EQ(name, c.Name);
        EXPECT_EQ(number, c.Number);
        EXPECT_EQ(unit, c.Unit);
        EXPECT_EQ(AdjOriginal, c.Original);
        EXPECT_EQ(editHeight, 25);
        EXPECT_TRUE(sameDialog);
        EXPECT_EQ(fmAdjust, nullptr);   // freed, and not left pointing at the freed dialog
        EXPECT_EQ(Stored(c.Slot), -1);  // closing without OK stores nothing
    }
}

TEST_F(AdjustFixture, StoresEntriesWithinTwentyPercentInTheShownUnit)
{
    // The window runs from the shown number divided by 1.2 to the number times 1.2. For 100 nF
    // that is 83.33... to 120, so 83.34 and 120 pass while 83.33 and 121 do not. An accepted entry
    // is scaled by the shown unit: 3.1 in K is stored as 3100.
    const struct {
        int Slot;
        double Calculated;
        const char* Entry;
        double Stored;  // -1: refused
    } cases[] = {
        {0, 1e-7, "120", 1.2e-7},
        {0, 1e-7, "121", -1},
        {0, 1e-7, "83.34", 8.334e-8},
        {0, 1e-7, "83.33", -1},
        {0, 4.7e-11, "50", 5e-11},
        {0, 2.2e-4, "200", 2e-4},
        {0, 1e-3, "0.0012", 0.0012},
        {0, 1, "1.1", 1.1},
        {1, 2885.39, "3.1", 3100},
        {1, 2885.39, "3.5", -1},
        {1, 2885.39, "", -1},  // read as 0
        {1, 2885.39, "1.2.3", -1},
        {2, 470, "500", 500},
        {2, 12345678, "12", 1.2e7},
        {1, 7.2e9, "8", 8e9},
        // a shown 0 is a window of one value, which is no part: refused as well
        {1, 0, "0", -1},
        {0, 0, "0", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Entry) + " for " + Text(c.Calculated));
        Part(c.Slot, c.Calculated);
        // Messages pile up over the loop, and a refusal must add exactly one.
        Errors.clear();
        Answer(c.Entry);
        if (c.Stored < 0) {
            EXPECT_EQ(Errors, std::vector<std::string>{"Error: Maximum adjustment is +/- 20%."});
            // All three parts are checked, so a value stored in the wrong one shows too.
            EXPECT_EQ(C1, -1);
            EXPECT_EQ(R1, -1);
            EXPECT_EQ(R2, -1);
        } else {
            EXPECT_TRUE(Errors.empty());
            EXPECT_DOUBLE_EQ(Stored(c.Slot), c.Stored);
        }
    }
}

TEST_F(AdjustFixture, WindowEdgesAsComputedAreIncluded)
{
    // shown as 2.885 K: from 2.885 / 1.2 to 2.885 * 1.2 at extended precision
    const long double high = 2.885L * 1.2L;
    const long double low = 2.885L / 1.2L;
    double top = static_cast<double>(high);
    // Conversion to double may round above the limit. One step down then gives the largest double
    // still inside; the lower edge is treated in mirror fashion.
    if (top > high)
        top = std::nextafter(top, 0.0);
    double bottom = static_cast<double>(low);
    if (bottom < low)
        bottom = std::nextafter(bottom, 10.0);
    // Each edge is paired with its neighbouring double just outside, the narrowest possible miss.
    const struct {
        double Entry;
        bool Accepted;
    } cases[] = {
        {top, true},
        {std::nextafter(top, 10.0), false},
        {bottom, true},
        {std::nextafter(bottom, 0.0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text(c.Entry));
        Part(1, 2885.39);
        Errors.clear();
        Answer(Text(c.Entry));
        EXPECT_EQ(Errors.empty(), c.Accepted);
        if (c.Accepted) {
            // Scaled in long double and rounded once at the end, so the exact comparison holds.
            EXPECT_EQ(R1, static_cast<double>(c.Entry * 1e3L));
        }
    }
}

TEST_F(AdjustFixture, RealModalLoopEndsOnlyThroughEnter)
{
    // Without a handler the dialog runs its own event loop.
    SetModalHandler(nullptr);
    Part(1, 2885.39);
    bool stillOpen = false, closeRefused = false;
    std::string textAfterEscape;
    bool flagsWithoutTitle = false;
    TRect bounds;
    QTimer user;
    user.setSingleShot(true);
    // Fires once the modal loop runs, which is when fmAdjust points to an open dialog.
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* edit = fmAdjust->NumEdit1->Widget();
        QWidget* window = fmAdjust->Widget();
        bounds = Rect(window->x(), window->y(), window->x() + window->width(),
                      window->y() + window->height());
        flagsWithoutTitle = !(window->windowFlags() & Qt::WindowTitleHint) &&
                            !(window->windowFlags() & Qt::WindowCloseButtonHint);
        Key(edit, Qt::Key_Escape);
        // close() returns false when the window rejects the request.
        closeRefused = !window->close();
        QCoreApplication::processEvents();
        textAfterEscape = fmAdjust->NumEdit1->Text();
        stillOpen = window->isVisible() && fmAdjust->ModalResult == mrNone;
        // Replaces the text by "3", which lies inside 2.404 to 3.462, the window around 2.885.
        fmAdjust->NumEdit1->SetText("");
        Key(edit, Qt::Key_3, "3");
        Key(edit, Qt::Key_Return);
    });
    user.start(0);
    // never hangs: gives up after five seconds
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        // The pointer is tested because it is null whenever no dialog is open.
        if (fmAdjust)
            fmAdjust->ModalResult = mrCancel;
    });
    guard.start(5000);
    RunAdjustDialog();
    EXPECT_TRUE(closeRefused);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(textAfterEscape, "2.885");
    EXPECT_EQ(Beeps, 1);  // Escape is no number character
    EXPECT_TRUE(flagsWithoutTitle);
    EXPECT_EQ(bounds, Rect(309, 239, 502, 284));
    EXPECT_EQ(R1, 3000);  // Enter pressed OK
    // A guard still waiting proves that Enter ended the loop and not the timeout.
    EXPECT_TRUE(guard.isActive());
}
