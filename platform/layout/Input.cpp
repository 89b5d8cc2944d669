/*
 * Key and mouse events are built here as plain values, and a scripted queue hands them out in the
 * order they were added. Code that wants input asks Input(), which gives the source last set, or a
 * stand-by source that never has an event. One process-wide pointer holds that choice.
 */
#include "platform/layout/Input.h"

TInputEvent KeyEvent(uint8_t scan, uint8_t ascii)
{
    TInputEvent e;
    e.Kind = TInputKind::Key;
    e.Scan = scan;
    e.Ascii = ascii;
    return e;
}

TInputEvent KeyTab() { return KeyEvent(ScanTab, 9); }
TInputEvent KeyShiftTab() { return KeyEvent(ScanTab, 0); }
TInputEvent KeyEnter() { return KeyEvent(ScanEnter, 13); }
TInputEvent KeyEscape() { return KeyEvent(ScanEscape, 27); }
TInputEvent KeyBackspace() { return KeyEvent(ScanBackspace, 8); }
TInputEvent KeyUp() { return KeyEvent(ScanUp, 0); }
TInputEvent KeyDown() { return KeyEvent(ScanDown, 0); }
TInputEvent KeyLeft() { return KeyEvent(ScanLeft, 0); }
TInputEvent KeyRight() { return KeyEvent(ScanRight, 0); }
// The scan code is 0 here, so a reader must tell characters by Ascii. The cast keeps bytes above
// 127 as 128 to 255.
TInputEvent KeyChar(char c) { return KeyEvent(0, static_cast<uint8_t>(c)); }

static TInputEvent Mouse(TInputKind kind, int x, int y, int buttons)
{
    TInputEvent e;
    e.Kind = kind;
    e.X = x;
    e.Y = y;
    e.Buttons = buttons;
    return e;
}

TInputEvent MouseMove(int x, int y, int buttons)
{
    return Mouse(TInputKind::MouseMove, x, y, buttons);
}
TInputEvent MousePress(int x, int y) { return Mouse(TInputKind::MousePress, x, y, 1); }
TInputEvent MouseRelease(int x, int y) { return Mouse(TInputKind::MouseRelease, x, y, 0); }

TScriptedInput& TScriptedInput::Add(const TInputEvent& event)
{
    FEvents.push_back(event);
    return *this;
}

TScriptedInput& TScriptedInput::Type(const std::string& text)
{
    for (char c : text)
        FEvents.push_back(KeyChar(c));
    return *this;
}

TScriptedInput& TScriptedInput::Click(int x, int y)
{
    FEvents.push_back(MousePress(x, y));
    FEvents.push_back(MouseRelease(x, y));
    return *this;
}

TInputEvent TScriptedInput::WaitEvent()
{
    // Popping an empty deque is undefined, so the check comes first; the count in the message
    // tells how far the script got.
    if (FEvents.empty())
        throw TInputExhausted(
            "scripted input ran out after " + std::to_string(FTaken) +
            " events: the code under test waited for more input than the script holds");
    TInputEvent e = FEvents.front();
    FEvents.pop_front();
    ++FTaken;
    return e;
}

bool TScriptedInput::PollEvent(TInputEvent& event)
{
    if (FEvents.empty())
        return false;
    // Going through WaitEvent keeps FTaken right for polled events too. On an empty queue the
    // caller's event is left untouched.
    event = WaitEvent();
    return true;
}

namespace {
TInputSource*& Source()
{
    static TInputSource* source = nullptr;
    return source;
}

// The source while none is set: every wait fails at once.
class TNoInput : public TInputSource {
public:
    TInputEvent WaitEvent() override
    {
        throw TInputExhausted("no input source is set: nothing can be waited for");
    }
    bool PollEvent(TInputEvent&) override { return false; }
};
}  // namespace

// Only the pointer is kept, so the source must outlive its use; null brings back the stand-by
// source.
void SetInputSource(TInputSource* source) { Source() = source; }

TInputSource& Input()
{
    static TNoInput none;
    return Source() ? *Source() : none;
}
