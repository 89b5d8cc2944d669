#pragma once
// Helpers of the test main in QtTestMain.cpp (library test_support_qt).
#include <QBitmap>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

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
