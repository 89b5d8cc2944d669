/*
 * Sends key and input-method events to the main window's number entries and checks which
 * characters reach the text, when a refusal beeps and when the focus moves on. The fixture starts
 * the window and swaps the beep for a counter that runs through a whole test, so a later expected
 * count includes the earlier refusals. The last test instead compares the pixels of one entry
 * drawn enabled and then disabled.
 */
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "platform/win32/Windows.h"
#include "tests/frontend/MainFixture.h"

namespace {

struct NumEditFixture : MainFixture {
    int Beeps = 0;

    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
        SetBeepHandler([this](UINT) { ++Beeps; });
        ShowInputPanels(true);
        QApplication::setActiveWindow(Form->Widget());
        Form->NumEdit1->SetFocus();
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it is taken out before the fixture goes.
        SetBeepHandler(nullptr);
        MainFixture::TearDown();
    }
    void Key(TEdit* edit, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(edit->Widget(), &press);
    }
    void Type(TEdit* edit, const std::string& chars)
    {
        // Qt numbers letter keys by their capitals, so 'a' goes out as key 0x41 with the text "a".
        for (char c : chars)
            Key(edit, QChar(c).toUpper().unicode(), Qt::NoModifier, QString(QChar(c)));
    }
};

}  // namespace

TEST_F(NumEditFixture, OnlyDigitsPointAndBackspaceGetThrough)
{
    TNumEdit* edit = Form->NumEdit2;
    Type(edit, "0123456789.");
    EXPECT_EQ(edit->Text(), "0123456789.");
    EXPECT_EQ(Beeps, 0);
    for (const char* refused : {"-", " ", ",", "a", "e", "E", "+", "%"}) {
        Type(edit, refused);
        EXPECT_EQ(edit->Text(), "0123456789.") << refused;
    }
    EXPECT_EQ(Beeps, 8);
    Key(edit, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(edit->Text(), "0123456789");
    Type(edit, "..");
    EXPECT_EQ(edit->Text(), "0123456789..");  // the field does not check the number
    // A letter outside ASCII is refused too: this is the ninth beep, since the backspace and the
    // two points added none.
    Key(edit, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"));
    EXPECT_EQ(edit->Text(), "0123456789..");
    EXPECT_EQ(Beeps, 9);
}

TEST_F(NumEditFixture, ShortcutsAndInputMethodsBringNoOtherCharacters)
{
    TNumEdit* edit = Form->NumEdit2;
    edit->SetText("12");
    Key(edit, Qt::Key_End);
    // The text holds a digit, so a paste that was merely filtered would still show as a 5.
    QGuiApplication::clipboard()->setText("-5x");
    const std::pair<int, Qt::KeyboardModifiers> chords[] = {
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    };
    int n = 0;
    for (const auto& [key, mods] : chords) {
        Key(edit, key, mods);
        ++n;
        EXPECT_EQ(edit->Text(), "12") << key;
        EXPECT_EQ(Beeps, n) << key;
    }
    // Committed text is filtered character by character: 3 and 4 join the 12, while a and - beep
    // once each.
    QInputMethodEvent commit;
    commit.setCommitString("3a-4");
    QApplication::sendEvent(edit->Widget(), &commit);
    EXPECT_EQ(edit->Text(), "1234");
    EXPECT_EQ(Beeps, n + 2);
}

TEST_F(NumEditFixture, EnterMovesTheFocusToTheNextEntry)
{
    ASSERT_TRUE(Form->NumEdit1->Focused());
    Type(Form->NumEdit1, "5");
    // The key carries a carriage return as its text, which must neither beep nor enter the field.
    Key(Form->NumEdit1, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(Form->NumEdit2->Focused());
    EXPECT_EQ(Form->NumEdit1->Text(), "5");
    EXPECT_EQ(Beeps, 0);
}

TEST_F(NumEditFixture, DisabledTextKeepsEveryCharacterLegible)
{
    // The duty field as a mode-2 adjustment leaves it: greyed, its point between digits.
    Form->NumEdit2->SetText("  41.3");
    const QImage enabled = Form->NumEdit2->Widget()->grab().toImage();
    Form->NumEdit2->SetEnabled(false);
    const QImage disabled = Form->NumEdit2->Widget()->grab().toImage();
    for (const auto& [image, name] : {std::pair{&enabled, "enabled"}, {&disabled, "disabled"}})
        image->scaled(image->size() * 4)
            .save(QString::fromStdString(TestSupport::OutputDir() + "/edit-" + name + ".png"));
    ASSERT_EQ(enabled.size(), disabled.size());
    // Inside the frame: the ground, and text blended from it towards grey 128. Every
    // pixel keeps at least 0.4 of its contrast with the ground (128 on 239 keeps 0.43),
    // the faint point included.
    const int inkGround = qGray(enabled.pixel(3, enabled.height() / 2));
    const int ground = qGray(disabled.pixel(3, disabled.height() / 2));
    int darkest = 255, inked = 0, coloured = 0, faint = 0;
    for (int y = 3; y < disabled.height() - 3; ++y)
        for (int x = 3; x < disabled.width() - 3; ++x) {
            const QColor c = disabled.pixelColor(x, y);
            coloured += c.red() != c.green() || c.green() != c.blue();
            darkest = std::min(darkest, c.red());
            const int contrast = inkGround - qGray(enabled.pixel(x, y));
            inked += contrast > 0;
            // Faint means under 0.4 of the enabled contrast, with 2 levels of slack, all scaled by
            // ten to stay in integers. Black on white has contrast 255 and so a limit of 1000: on
            // a ground of 239, grey 139 gives 1000 and passes, 140 gives 990 and counts.
            faint += 10 * (ground - c.red()) < 4 * contrast - 20;
        }
    // Without this, an entry drawn blank both times would pass the faint check.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(coloured, 0);
    EXPECT_EQ(faint, 0);
    EXPECT_GE(darkest, 128);
    EXPECT_LE(darkest, 140);
}
