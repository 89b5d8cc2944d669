#pragma once
// The presenter: a window that shows the emulated screen and feeds its keys and mouse, the
// driver's fonts rendered on first use, and a PNG dump of the screen. No Qt type in this
// interface.
#include <memory>
#include <string>

// The Qt application that the window and the fonts need. The program's entry makes it and it
// lives to the entry's end; argc must outlive it. Where no display can be opened and noDisplay is
// given, Qt's messages are dropped, noDisplay is called and the process ends with 0; else Qt's
// messages of the start go out once the application is made.
class TMachineApplication {
public:
    TMachineApplication(int& argc, char** argv, void (*noDisplay)() = nullptr);
    ~TMachineApplication();
    TMachineApplication(const TMachineApplication&) = delete;
    TMachineApplication& operator=(const TMachineApplication&) = delete;

private:
    class TQtApplication;
    std::unique_ptr<TQtApplication> FApplication;
};

// Makes the driver's fonts available, opens the window and makes it the machine's input source
// (needs the application).
void StartMachineWindow();
// Closes the window; the input source is reset to none.
void StopMachineWindow();
// Shows the screen as it is now: converts and repaints what changed since it was last shown (the
// window does so too whenever it waits for input).
void RefreshMachineWindow();

// Makes the eight named fonts the driver's faces, each rendered when it is first selected and each
// glyph when it is first drawn (needs a Qt GUI application then). Deterministic: fixed font
// files, no antialiasing.
void LoadDriverFonts();

// Writes the screen through the palette to a PNG file; works headless.
bool SaveScreenPng(const std::string& path);
