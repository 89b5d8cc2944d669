#pragma once
// The machine's interrupts: the interrupt vector table, and the driver's interrupt (F3h) through
// which every service is reachable by number, with a chainable handler in its vector. Nothing here
// knows the driver: the driver installs its handler in the vector as the machine starts.
#include <array>
#include <cstdint>
#include <vector>

constexpr uint8_t DriverInterruptVector = 0xF3;

// One call of a driver service: its number and its arguments in the order of the service's
// parameter list. Texts and records travel by address; values come back in Result (and through
// Out for services that fill a table).
struct TDriverCall {
    uint8_t Service = 0;
    std::array<int32_t, 8> Args{};
    const char* Text = nullptr;
    const void* Record = nullptr;
    void* Out = nullptr;
    int32_t Result = 0;
};

using TInterruptHandler = void (*)(TDriverCall& call);

// The interrupt vector table: the handler each vector holds (nullptr where none is set). Programs
// read and set it through the DOS functions of DosServices.h.
TInterruptHandler& InterruptVector(uint8_t vector);
// Every vector emptied.
void ClearInterruptVectors();

// Raises the driver's interrupt: the handler now in vector F3h serves the call (an empty vector
// serves nothing).
void DriverInterrupt(TDriverCall& call);

// Service numbers.
enum TDriverServiceNumber : uint8_t {
    SvcClearCells = 0x11,
    SvcDitherCells = 0x13,
    SvcService15h = 0x15,
    SvcSaveBlock = 0x1C,
    SvcRestoreBlock = 0x1D,
    SvcScreenFacts = 0x23,
    SvcWindowMode = 0x27,
    SvcSaveArea = 0x2A,
    SvcRestoreArea = 0x2B,
    SvcTitledWindow = 0x2C,
    SvcService2Dh = 0x2D,
    SvcSetColor = 0x32,
    SvcGetColor = 0x33,
    SvcService42h = 0x42,
    SvcTextBlock = 0x47,
    SvcLine = 0x48,
    SvcRectangle = 0x49,
    SvcService50h = 0x50,
    SvcService51h = 0x51,
    SvcEllipse = 0x5E,
    SvcEndDirectDraw = 0x77,
    SvcBeginDirectDraw = 0x78,
    SvcEndText = 0x80,
    SvcService89h = 0x89,
    SvcText = 0x8B,
    SvcSelectFont = 0x8C,
    SvcService92h = 0x92,
    SvcFillRect = 0x9B,
    SvcService9Ch = 0x9C,
    SvcServiceA3h = 0xA3,
    SvcServiceA4h = 0xA4,
    SvcAdapterMode = 0xA6,
    SvcServiceAAh = 0xAA,
    SvcServiceABh = 0xAB,
    SvcButtonBar = 0xC2,
    SvcSetClip = 0xC5,
    SvcFillRectColor = 0xC6,
    SvcServiceC7h = 0xC7,
    SvcServiceC8h = 0xC8,
};

// Every call the built-in driver served, in order (service number and numeric arguments), so
// tests can read the services without a visible effect. Bounded: the oldest half is dropped when
// it grows past a limit.
struct TDriverLogEntry {
    uint8_t Service;
    std::array<int32_t, 8> Args;
};
const std::vector<TDriverLogEntry>& DriverLog();
void ClearDriverLog();
void LogDriverCall(const TDriverCall& call);  // by the built-in driver
// Every call raised through the interrupt, whichever handler served it (a hook's own services
// included), bounded as the driver's log. Emptied with it.
const std::vector<TDriverLogEntry>& InterruptLog();
