#pragma once
// Keyboard and mouse input of the emulated machine, from a source: the window, or a script.
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

enum class TInputKind { Key, MouseMove, MousePress, MouseRelease };

// A key carries its BIOS scan code and ASCII code (code page 437; 0 for keys without one, such
// as the arrows and Shift-Tab). A mouse event carries its screen pixel and the buttons held
// (bit 0 left, bit 1 right) after it.
struct TInputEvent {
    TInputKind Kind = TInputKind::Key;
    uint8_t Scan = 0;
    uint8_t Ascii = 0;
    int X = 0, Y = 0;
    int Buttons = 0;
    bool operator==(const TInputEvent&) const = default;
};

// Scan codes of the keys the forms use.
enum TScanCode : uint8_t {
    ScanEscape = 0x01,
    ScanBackspace = 0x0E,
    ScanTab = 0x0F,
    ScanEnter = 0x1C,
    ScanHome = 0x47,
    ScanUp = 0x48,
    ScanLeft = 0x4B,
    ScanRight = 0x4D,
    ScanEnd = 0x4F,
    ScanDown = 0x50,
    ScanDelete = 0x53,
};

TInputEvent KeyEvent(uint8_t scan, uint8_t ascii);
TInputEvent KeyTab();
TInputEvent KeyShiftTab();  // scan 0Fh, ASCII 0
TInputEvent KeyEnter();
TInputEvent KeyEscape();
TInputEvent KeyBackspace();
TInputEvent KeyUp();
TInputEvent KeyDown();
TInputEvent KeyLeft();
TInputEvent KeyRight();
TInputEvent KeyChar(char c);  // a printable character (code page 437 byte)
TInputEvent MouseMove(int x, int y, int buttons = 0);
TInputEvent MousePress(int x, int y);    // left button
TInputEvent MouseRelease(int x, int y);  // left button

class TInputSource {
public:
    virtual ~TInputSource() = default;
    // Blocks until an event is there and returns it.
    virtual TInputEvent WaitEvent() = 0;
    // Takes an event if one is waiting.
    virtual bool PollEvent(TInputEvent& event) = 0;
};

// Thrown by a scripted source that has run out: a test never waits on input that cannot come.
class TInputExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by the window's source when the user closes the window.
class TMachineClosed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TScriptedInput : public TInputSource {
public:
    TScriptedInput() = default;
    TScriptedInput(std::initializer_list<TInputEvent> events) : FEvents(events) {}
    TScriptedInput& Add(const TInputEvent& event);
    TScriptedInput& Type(const std::string& text);  // one KeyChar per character
    TScriptedInput& Click(int x, int y);            // press and release
    TInputEvent WaitEvent() override;               // throws TInputExhausted when empty
    bool PollEvent(TInputEvent& event) override;
    size_t Remaining() const { return FEvents.size(); }

private:
    std::deque<TInputEvent> FEvents;
    size_t FTaken = 0;
};

// The machine's present input source (none at start: a wait on Input() then throws
// TInputExhausted).
void SetInputSource(TInputSource* source);
TInputSource& Input();
