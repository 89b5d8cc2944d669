/*
 * Provides Win32-style calls for fonts, messages, files, cursors, icons and beeps on top of Qt and
 * POSIX. Messages go straight to the procedures held in a window table, so a window must be
 * registered before it can receive any. Cursors and icons are parsed from text lines that a
 * replaceable source supplies by name, then cached; the handles given out point into those caches.
 * Font calls pass to the Fonts registry, and beeps go to an installed handler or else to Qt.
 */
#include "platform/win32/Windows.h"

#include <QApplication>
#include <QBitmap>
#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

#include "platform/win32/Fonts.h"

// The resource loaders only compare an instance with this value and answer null for any other;
// nothing here reads through it.
HINSTANCE HInstance = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x400000));

namespace {

struct TWindowEntry {
    TWindowProc Proc;
    bool TopLevel;
};

// A function-local static is built on first use, so code that runs during static initialisation
// can already register a window. The other tables below follow the same pattern.
std::map<HWND, TWindowEntry>& Windows()
{
    static std::map<HWND, TWindowEntry> windows;
    return windows;
}

std::function<std::vector<std::string>(std::string_view)>& ResourceSource()
{
    static std::function<std::vector<std::string>(std::string_view)> source;
    return source;
}

std::function<void(UINT)>& BeepHandler()
{
    static std::function<void(UINT)> handler;
    return handler;
}

// Owns the cursors whose raw pointers LoadCursorA returns. Each sits behind its own unique_ptr, so
// adding entries never moves one already given out.
std::map<std::string, std::unique_ptr<QCursor>>& Cursors()
{
    static std::map<std::string, std::unique_ptr<QCursor>> cursors;
    return cursors;
}

// Cursor resource text: "hotspot X Y", then rows of '#' black, 'o' white, '.' clear.
std::unique_ptr<QCursor> CursorFromLines(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return nullptr;
    // Coordinates absent from the first line stay 0, which puts the hotspot at the top left.
    int hotX = 0, hotY = 0;
    std::string word;
    std::istringstream(lines[0]) >> word >> hotX >> hotY;
    if (word != "hotspot")
        return nullptr;
    const int height = static_cast<int>(lines.size()) - 1;
    int width = 0;
    // The widest row sets the width. The rows "#o" and "." make a 2 x 2 cursor: black and white
    // above, two clear pixels below, the second because its row is short.
    for (int r = 1; r <= height; ++r)
        width = std::max(width, static_cast<int>(lines[static_cast<size_t>(r)].size()));
    if (width == 0 || height == 0)
        return nullptr;
    // A set bit is Qt::color1 in both bitmaps: black in the shape, shown in the mask.
    const QList<QRgb> bits = {QColor(Qt::color0).rgb(), QColor(Qt::color1).rgb()};
    QImage shape(width, height, QImage::Format_MonoLSB);
    QImage mask(width, height, QImage::Format_MonoLSB);
    shape.setColorTable(bits);
    mask.setColorTable(bits);
    // A new QImage holds uninitialised pixels; zero in both bitmaps means clear, which covers '.',
    // unknown characters and the ends of short rows.
    shape.fill(0);
    mask.fill(0);
    for (int y = 0; y < height; ++y) {
        const std::string& row = lines[static_cast<size_t>(y + 1)];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[static_cast<size_t>(x)] == '#') {
                shape.setPixel(x, y, 1);
                mask.setPixel(x, y, 1);
            } else if (row[static_cast<size_t>(x)] == 'o') {
                // White is a pixel shown by the mask but left 0 in the shape.
                mask.setPixel(x, y, 1);
            }
        }
    }
    return std::make_unique<QCursor>(QBitmap::fromImage(shape), QBitmap::fromImage(mask), hotX,
                                     hotY);
}

std::map<std::string, std::unique_ptr<QIcon>>& Icons()
{
    static std::map<std::string, std::unique_ptr<QIcon>> icons;
    return icons;
}

// One letter per pixel, looked up in a sixteen-colour palette. The first line fixes the width, so
// longer rows are cut; unknown letters and the missing ends of short rows keep the black fill. The
// lines "RW" and "B" give red and white above, blue and black below.
std::unique_ptr<QIcon> IconFromLines(const std::vector<std::string>& lines)
{
    static const std::map<char, QRgb> palette = {
        {'K', qRgb(0, 0, 0)},      {'M', qRgb(128, 0, 0)},     {'G', qRgb(0, 128, 0)},
        {'O', qRgb(128, 128, 0)},  {'N', qRgb(0, 0, 128)},     {'P', qRgb(128, 0, 128)},
        {'T', qRgb(0, 128, 128)},  {'S', qRgb(192, 192, 192)}, {'Y', qRgb(128, 128, 128)},
        {'R', qRgb(255, 0, 0)},    {'L', qRgb(0, 255, 0)},     {'E', qRgb(255, 255, 0)},
        {'B', qRgb(0, 0, 255)},    {'F', qRgb(255, 0, 255)},   {'A', qRgb(0, 255, 255)},
        {'W', qRgb(255, 255, 255)}};
    if (lines.empty() || lines[0].empty())
        return nullptr;
    QImage image(static_cast<int>(lines[0].size()), static_cast<int>(lines.size()),
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0;
             x < image.width() && x < static_cast<int>(lines[static_cast<size_t>(y)].size()); ++x) {
            const auto it = palette.find(lines[static_cast<size_t>(y)][static_cast<size_t>(x)]);
            if (it != palette.end())
                image.setPixel(x, y, it->second);
        }
    return std::make_unique<QIcon>(QPixmap::fromImage(image));
}

}  // namespace

// The result is 1 for a registered file however many fonts it holds, and 0 for a null name or a
// failure.
int AddFontResourceA(const char* FileName)
{
    return FileName && Fonts::RegisterFontFile(FileName) ? 1 : 0;
}

BOOL RemoveFontResourceA(const char* FileName)
{
    return FileName && Fonts::UnregisterFontFile(FileName) ? TRUE : FALSE;
}

// Calls the procedure directly and returns its result, so the message is fully handled when this
// returns. A broadcast reaches top-level windows only, drops their results and returns 0, as does
// a handle that is not registered.
LRESULT SendMessageA(HWND Window, UINT Msg, WPARAM W, LPARAM L)
{
    if (Window == HWND_BROADCAST) {
        // A procedure may register or unregister windows: walk a copy.
        std::vector<TWindowProc> procs;
        for (const auto& [handle, entry] : Windows())
            if (entry.TopLevel)
                procs.push_back(entry.Proc);
        for (const auto& proc : procs)
            proc(Msg, W, L);
        return 0;
    }
    const auto it = Windows().find(Window);
    if (it == Windows().end())
        return 0;
    // Copied because the procedure may unregister its own window, which would destroy the stored
    // function while it is still running.
    const TWindowProc proc = it->second.Proc;
    return proc(Msg, W, L);
}

BOOL CopyFileA(const char* ExistingFileName, const char* NewFileName, BOOL FailIfExists)
{
    if (!ExistingFileName || !NewFileName)
        return FALSE;
    const int in = ::open(ExistingFileName, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return FALSE;
    // Failing when the name exists also refuses a link planted under that name.
    const int flags =
        O_WRONLY | O_CREAT | O_CLOEXEC | (FailIfExists ? O_EXCL | O_NOFOLLOW : O_TRUNC);
    // The mode is narrowed by the process's umask and applies only when the file is created here.
    const int out = ::open(NewFileName, flags, 0644);
    if (out < 0) {
        ::close(in);
        return FALSE;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        // A write that takes fewer bytes than were read counts as a failure; it is not continued.
        if (n < 0 || ::write(out, buffer, static_cast<size_t>(n)) != n) {
            ok = false;
            break;
        }
    }
    ::close(in);
    // Some file systems report a delayed write error only at close, so its result decides success
    // too.
    if (::close(out) != 0)
        ok = false;
    return ok ? TRUE : FALSE;
}

BOOL DeleteFileA(const char* FileName)
{
    return FileName && ::unlink(FileName) == 0 ? TRUE : FALSE;
}

HCURSOR LoadCursorA(HINSTANCE Instance, const char* Name)
{
    if (Instance != HInstance || !Name || !ResourceSource())
        return nullptr;
    // Creates an empty slot for a new name. If parsing fails the slot stays null, so the next call
    // asks the source again instead of remembering the failure.
    auto& slot = Cursors()[Name];
    if (!slot)
        slot = CursorFromLines(ResourceSource()(Name));
    // The cache keeps ownership: the caller must not delete the cursor, and the handle ends with
    // the next SetResourceSource.
    return slot.get();
}

HICON LoadIconA(HINSTANCE Instance, const char* Name)
{
    if (Instance != HInstance || !Name || !ResourceSource())
        return nullptr;
    // Same caching as in LoadCursorA: one icon per name, shared by all callers and owned by the
    // cache.
    auto& slot = Icons()[Name];
    if (!slot)
        slot = IconFromLines(ResourceSource()(Name));
    return slot.get();
}

BOOL MessageBeep(UINT Type)
{
    if (BeepHandler())
        BeepHandler()(Type);
    else
        QApplication::beep();
    return TRUE;
}

void RegisterWindow(HWND Window, TWindowProc Proc, bool TopLevel)
{
    // Registering a handle again replaces both its procedure and its top-level flag.
    Windows()[Window] = TWindowEntry{std::move(Proc), TopLevel};
}

void UnregisterWindow(HWND Window) { Windows().erase(Window); }

void SetResourceSource(std::function<std::vector<std::string>(std::string_view)> Source)
{
    // Cached cursors and icons came from the previous source, so both caches are emptied. This
    // destroys the objects, and handles loaded earlier must not be used after this call.
    ResourceSource() = std::move(Source);
    Cursors().clear();
    Icons().clear();
}

// An empty handler brings back QApplication::beep.
void SetBeepHandler(std::function<void(UINT)> Handler) { BeepHandler() = std::move(Handler); }
