// What the main window shows on the screen along one design, with mouse and keys as the
// window system delivers them: every step shows after one pass of the event loop, and
// moving the mouse over the solved page paints nothing.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <string>

#include "frontend/Adjust.h"
#include "tests/frontend/MainFixture.h"

namespace {

using TestSupport::RenderedPixels;
using TestSupport::ScreenPixels;

struct ScreenFixture : MainFixture {
    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
        TestSupport::WaitPainted(Form->Widget());
    }
    // A mouse event at (X, Y) of a control, sent to the window that holds it.
    static void Mouse(TControl* c, QEvent::Type type, int x, int y)
    {
        QWidget* top = c->Widget()->window();
        const QPointF at = c->Widget()->mapTo(top, QPointF(x, y));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent e(type, at, top->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(top->windowHandle(), &e);
    }
    static void Click(TControl* c, int x, int y)
    {
        Mouse(c, QEvent::MouseButtonPress, x, y);
        Mouse(c, QEvent::MouseButtonRelease, x, y);
    }
    static void Type(TEdit* edit, const std::string& text)
    {
        edit->SetFocus();
        for (const char ch : text) {
            const int key = ch == '.' ? Qt::Key_Period : Qt::Key_0 + (ch - '0');
            for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(type, key, Qt::NoModifier, QString(QChar(ch)));
                QCoreApplication::sendEvent(edit->Widget()->window()->windowHandle(), &e);
            }
        }
    }
    // One pass of the event loop; then the screen shows what the widgets paint afresh.
    void ExpectShown()
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(ScreenPixels(Form->Widget()), RenderedPixels(Form->Widget()));
    }
    void Solve()
    {
        Click(Form->Image1, (MenuRects[0].Left + MenuRects[0].Right) / 2, 10);
        Click(Form->Image2, 100, 50);
        Type(Form->NumEdit1, "1000");
        Type(Form->NumEdit2, "60");
        Click(Form->Image3, 40, 10);
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST_F(ScreenFixture, EveryStepOfADesignShowsAfterOnePass)
{
    QApplication::setActiveWindow(Form->Widget());
    ExpectShown();  // the splash
    Click(Form->Image1, (MenuRects[0].Left + MenuRects[0].Right) / 2, 10);
    ExpectShown();
    Click(Form->Image2, 100, 50);
    ExpectShown();
    Type(Form->NumEdit1, "1000");
    Type(Form->NumEdit2, "60");
    ExpectShown();
    Click(Form->Image3, 40, 10);
    ExpectShown();
    Click(Form->Image4, 5, 5);  // C1 one step up
    ExpectShown();
    Click(Form->Image1, (MenuRects[4].Left + MenuRects[4].Right) / 2, 10);
    ExpectShown();
    EXPECT_TRUE(Errors.empty());
}

TEST_F(ScreenFixture, AnAdjustmentInTheDialogShowsOnceItCloses)
{
    Solve();
    const TRect r = PartRects[1];
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    QTimer user;  // in the dialog's own loop
    user.setSingleShot(true);
    QObject::connect(&user, &QTimer::timeout, [] {
        fmAdjust->NumEdit1->SetText("");
        Type(fmAdjust->NumEdit1, "3.1");
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(fmAdjust->NumEdit1->Widget(), &e);
    });
    QTimer guard;  // never hangs
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (fmAdjust)
            fmAdjust->ModalResult = mrCancel;
    });
    user.start(0);
    guard.start(5000);
    Mouse(Form->Image2, QEvent::MouseMove, x, y);
    Click(Form->Image2, x, y);
    EXPECT_TRUE(guard.isActive());
    EXPECT_EQ(R1, 3100);
    ExpectShown();
}

TEST_F(ScreenFixture, MouseMovesOverTheSolvedPagePaintNothing)
{
    Solve();
    ASSERT_TRUE(SolutionShown);
    TestSupport::TPaintCounter paints;
    // across the page beside the group boxes (their controls light up under the mouse),
    // over the parts (their cursors) and back
    for (int x = 0; x < Form->GB1->Left(); x += 3)
        Mouse(Form->Image2, QEvent::MouseMove, x, (x * 7) % Form->Image2->Height());
    for (int k = 0; k < 3; ++k) {
        const TRect& r = PartRects[k];
        Mouse(Form->Image2, QEvent::MouseMove, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    TestSupport::ProcessEventsAFewTimes();
    EXPECT_EQ(paints.Total(), 0);
}
