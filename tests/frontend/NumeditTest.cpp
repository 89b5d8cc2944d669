#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include "platform/win32/Windows.h"
#include "tests/frontend/MainFixture.h"

namespace {

struct NumEditFixture : MainFixture {
    int beeps = 0;

    void SetUp() override
    {
        MainFixture::SetUp();
        Start();
        SetBeepHandler([this](UINT) { ++beeps; });
        ShowInputPanels(true);
        QApplication::setActiveWindow(form->Widget());
        form->NumEdit1->SetFocus();
    }
    void TearDown() override
    {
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
        for (char c : chars)
            Key(edit, QChar(c).toUpper().unicode(), Qt::NoModifier, QString(QChar(c)));
    }
};

}  // namespace

TEST_F(NumEditFixture, OnlyDigitsPointAndBackspaceGetThrough)
{
    TNumEdit* edit = form->NumEdit2;
    Type(edit, "0123456789.");
    EXPECT_EQ(edit->Text(), "0123456789.");
    EXPECT_EQ(beeps, 0);
    for (const char* refused : {"-", " ", ",", "a", "e", "E", "+", "%"}) {
        Type(edit, refused);
        EXPECT_EQ(edit->Text(), "0123456789.") << refused;
    }
    EXPECT_EQ(beeps, 8);
    Key(edit, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(edit->Text(), "0123456789");
    Type(edit, "..");
    EXPECT_EQ(edit->Text(), "0123456789..");  // the field does not check the number
    Key(edit, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"));
    EXPECT_EQ(edit->Text(), "0123456789..");
    EXPECT_EQ(beeps, 9);
}

TEST_F(NumEditFixture, ShortcutsAndInputMethodsBringNoOtherCharacters)
{
    TNumEdit* edit = form->NumEdit2;
    edit->SetText("12");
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
        EXPECT_EQ(beeps, n) << key;
    }
    QInputMethodEvent commit;
    commit.setCommitString("3a-4");
    QApplication::sendEvent(edit->Widget(), &commit);
    EXPECT_EQ(edit->Text(), "1234");
    EXPECT_EQ(beeps, n + 2);
}

TEST_F(NumEditFixture, EnterMovesTheFocusToTheNextEntry)
{
    ASSERT_TRUE(form->NumEdit1->Focused());
    Type(form->NumEdit1, "5");
    Key(form->NumEdit1, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(form->NumEdit2->Focused());
    EXPECT_EQ(form->NumEdit1->Text(), "5");
    EXPECT_EQ(beeps, 0);
}
