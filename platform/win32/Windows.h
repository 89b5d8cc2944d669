#pragma once
// The few system calls of the windowing system that the program uses, over Qt.
// Window handles are opaque; a window takes part in messages once it registers a
// procedure for its handle.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using BOOL = int;
using UINT = unsigned;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using HWND = void*;
using HINSTANCE = void*;
using HCURSOR = void*;
using HICON = void*;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;
inline const HWND HWND_BROADCAST = reinterpret_cast<HWND>(static_cast<uintptr_t>(0xFFFF));
constexpr UINT WM_FONTCHANGE = 0x001D;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WS_POPUP = 0x80000000u;
constexpr UINT WS_BORDER = 0x00800000u;
constexpr UINT WS_DLGFRAME = 0x00400000u;
constexpr UINT WS_CAPTION = WS_BORDER | WS_DLGFRAME;
constexpr UINT WS_SYSMENU = 0x00080000u;
constexpr UINT WS_THICKFRAME = 0x00040000u;
constexpr UINT WS_MINIMIZEBOX = 0x00020000u;
constexpr UINT WS_MAXIMIZEBOX = 0x00010000u;
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONERROR = 0x0010;

// The program's own module; resources are looked up there.
extern HINSTANCE HInstance;

// Font files registered for this process; results as the system gives them
// (the number of fonts added; nonzero when one was removed).
int AddFontResourceA(const char* FileName);
BOOL RemoveFontResourceA(const char* FileName);

// Sends synchronously to one window, or to every registered top-level window.
LRESULT SendMessageA(HWND Window, UINT Msg, WPARAM W, LPARAM L);

BOOL CopyFileA(const char* ExistingFileName, const char* NewFileName, BOOL FailIfExists);
BOOL DeleteFileA(const char* FileName);

// A cursor resource of the module: a QCursor owned by the module, or nullptr.
HCURSOR LoadCursorA(HINSTANCE Instance, const char* Name);

// An icon resource of the module: rows of colour letters of the 16-colour palette
// (K black, M maroon, G green, O olive, N navy, P purple, T teal, S silver, Y grey,
// R red, L lime, E yellow, B blue, F fuchsia, A aqua, W white); a QIcon or nullptr.
HICON LoadIconA(HINSTANCE Instance, const char* Name);

BOOL MessageBeep(UINT Type);

// --- For the class library above: the windows that take messages.
using TWindowProc = std::function<LRESULT(UINT Msg, WPARAM W, LPARAM L)>;
void RegisterWindow(HWND Window, TWindowProc Proc, bool TopLevel);
void UnregisterWindow(HWND Window);

// --- Seams: the module's resources, the beep.
// The lines of a named resource of the program (set by the program at start).
void SetResourceSource(std::function<std::vector<std::string>(std::string_view Name)> Source);
// When set, MessageBeep calls it instead of sounding.
void SetBeepHandler(std::function<void(UINT Type)> Handler);
