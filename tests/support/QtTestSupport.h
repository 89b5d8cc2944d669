#pragma once
// Helpers of the test main in QtTestMain.cpp (library test_support_qt).
#include <QBitmap>
#include <QCursor>
#include <QImage>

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

}  // namespace TestSupport
