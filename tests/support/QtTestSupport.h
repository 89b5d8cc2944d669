#pragma once
// Helpers of the test main in QtTestMain.cpp (library test_support_qt).
#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace TestSupport {

// The generated font file of the family "Technical", registered before the tests run.
inline std::string AppFontPath() { return QUORVEL_APPFONT; }

// Folder for pictures written by tests for inspection (created on demand):
// $TEST_OUTPUT_DIR if set, else the system's temporary folder + "/quorvel-tests".
std::string OutputDir();

// A bitmap cursor as it shows: black where shape and mask are set, white where only the
// mask is, transparent where neither is (the two bitmaps read by colour, Qt::color1 set).
inline QImage CursorPicture(const QCursor& Cursor)
{
    const QImage shape = Cursor.bitmap().toImage();
    const QImage mask = Cursor.mask().toImage();
    QImage picture(shape.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QColor set(Qt::color1);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            if (mask.pixelColor(x, y) == set)
                picture.setPixelColor(x, y, shape.pixelColor(x, y) == set ? Qt::black : Qt::white);
    return picture;
}

// What a window shows on the screen: the pixels its backing store holds.
inline QImage ScreenPixels(QWidget* Window)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(Window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window painted afresh from its widgets, into a picture of its own.
inline QImage RenderedPixels(QWidget* Window)
{
    return Window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events of every widget while it lives.
class TPaintCounter : public QObject {
public:
    TPaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~TPaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    std::map<const QObject*, int> Paints;
    std::set<const QWidget*> Windows;  // of the widgets painted
    int Total() const
    {
        int n = 0;
        for (const auto& [widget, count] : Paints)
            n += count;
        return n;
    }
    int Of(const QWidget* Widget) const
    {
        const auto it = Paints.find(Widget);
        return it == Paints.end() ? 0 : it->second;
    }

protected:
    bool eventFilter(QObject* Target, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            ++Paints[Target];
            if (Target->isWidgetType())
                Windows.insert(static_cast<QWidget*>(Target)->window());
        }
        return false;
    }
};

// Puts Clip on the clipboard and chooses Paste in the line's own context menu; false when
// no menu came up.
inline bool MenuPaste(QLineEdit* Line, const QString& Clip)
{
    QGuiApplication::clipboard()->setText(Clip);
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), Line->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Line, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    for (QAction* action : menu->actions())
        if (action->text().startsWith("&Paste"))
            action->trigger();
    menu->close();
    return true;
}

// Whether a line shows the start of its text: left of where its first characters end, its
// picture is that of the line holding only those characters, in the same focus and, where
// the whole text is selected, with them all selected. The line is put back as it was.
inline bool ShowsItsStart(QLineEdit* Line)
{
    const QString text = Line->text();
    const int from = Line->selectionStart();
    const int length = static_cast<int>(Line->selectedText().size());
    const int cursor = Line->cursorPosition();
    const auto picture = [&](const QString& t) {
        Line->setText(t);
        Line->setSelection(length > 0 ? t.size() : 0, length > 0 ? -t.size() : 0);
        return Line->grab().toImage();
    };
    const QImage shown = Line->grab().toImage();
    const QFontMetrics m(Line->font());
    int n = 0;
    while (n < text.size() && m.horizontalAdvance(text.left(n + 1)) <= Line->width() / 2)
        ++n;
    const QImage start = picture(text.left(n));
    // The caret before the first character blinks: its column is left out.
    const QRect caret =
        Line->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, 0, 1, 0);
    const QImage blank = picture({});
    Line->setText(text);
    if (length > 0 && cursor == from)
        Line->setSelection(from + length, -length);
    else if (length > 0)
        Line->setSelection(from, length);
    else
        Line->setCursorPosition(cursor);
    const QRect left(0, 0, m.horizontalAdvance(text.left(n)), shown.height());
    const auto region = [&](QImage image) {
        image = image.copy(left);
        QPainter(&image).fillRect(caret, Qt::magenta);
        return image;
    };
    return n > 0 && region(shown) == region(start) && region(start) != region(blank);
}

// A few passes of the event loop: what one pass posts or times for "at once" is done too.
inline void ProcessEventsAFewTimes()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Runs the event loop until the window has been painted once.
inline void WaitPainted(QWidget* Window)
{
    TPaintCounter counter;
    for (int i = 0; i < 1000 && !counter.Windows.count(Window); ++i)
        QCoreApplication::processEvents();
}

}  // namespace TestSupport
