#include "dos/Palette.h"

#include "platform/layout/Driver.h"
#include "platform/layout/Screen.h"
#include "platform/layout/VideoMemory.h"

namespace {

constexpr int ReadRegister = 0x80;  // the value with which C7h and C8h are read
constexpr uint32_t RetraceWaitLimit = 65536;

// The BIOS data word at 40h:63h: the CRT controller's base port of the colour adapter.
uint16_t BiosCrtcBase() { return CrtcIndexPort; }

// The input status register lies six ports above the CRT controller's base.
uint16_t StatusPort() { return BiosCrtcBase() + 6; }

bool MonochromeScreen() { return DrvScreenFacts().Colours <= 2; }

// Video BIOS, interrupt 10h function 1000h: one palette register set through the attribute
// controller, the palette shown again afterwards.
void BiosSetPaletteRegister(int Register, int Value)
{
    TVideoMemory& vga = VideoMemory();
    vga.In(StatusPort());
    vga.Out(AttributePort, static_cast<uint8_t>(Register & 0x1F));
    vga.Out(AttributePort, static_cast<uint8_t>(Value));
    vga.In(StatusPort());
    vga.Out(AttributePort, AttributePaletteSource);
}

// Video BIOS, interrupt 10h function 1007h: one palette register read.
uint8_t BiosReadPaletteRegister(int Register) { return Palette().Register(Register & 15); }

// The end of one vertical retrace and the start of the next, together bounded.
void WaitForRetrace()
{
    TVideoMemory& vga = VideoMemory();
    uint32_t reads = 0;
    while (reads < RetraceWaitLimit && (vga.In(StatusPort()) & StatusVerticalRetrace))
        ++reads;
    while (reads < RetraceWaitLimit && !(vga.In(StatusPort()) & StatusVerticalRetrace))
        ++reads;
}

}  // namespace

void PaletteControlEntry0() { DrvServiceABh(); }

void PaletteControlEntry3() { DrvServiceAAh(); }

void PaletteControlEntry6(int N1, int N2, int N3, int N4, int N5, int N6, int N7, int N8)
{
    const uint8_t values[8] = {
        static_cast<uint8_t>(N1 - 1), static_cast<uint8_t>(N2 - 1), static_cast<uint8_t>(N3 - 1),
        static_cast<uint8_t>(N4 - 1), static_cast<uint8_t>(N5 - 1), static_cast<uint8_t>(N6 - 1),
        static_cast<uint8_t>(N7 - 1), static_cast<uint8_t>(N8 - 1),
    };
    DrvServiceA3h(values);
}

void PaletteControlEntry9(uint8_t& N1, uint8_t& N2, uint8_t& N3, uint8_t& N4, uint8_t& N5,
                          uint8_t& N6, uint8_t& N7, uint8_t& N8)
{
    uint8_t values[8] = {};
    DrvServiceA4h(values);
    N1 = static_cast<uint8_t>(values[0] + 1);
    N2 = static_cast<uint8_t>(values[1] + 1);
    N3 = static_cast<uint8_t>(values[2] + 1);
    N4 = static_cast<uint8_t>(values[3] + 1);
    N5 = static_cast<uint8_t>(values[4] + 1);
    N6 = static_cast<uint8_t>(values[5] + 1);
    N7 = static_cast<uint8_t>(values[6] + 1);
    N8 = static_cast<uint8_t>(values[7] + 1);
}

void PaletteControlEntry0Ch(int N) { DrvServiceC7h((N - 1) & 0xFF); }

void PaletteControlEntry0Fh(int N) { DrvServiceC8h(15 - (N & 15)); }

void PaletteControlEntry12h(uint8_t& N)
{
    N = static_cast<uint8_t>(DrvServiceC7h(ReadRegister) + 1);
}

void PaletteControlEntry15h(uint8_t& N)
{
    N = static_cast<uint8_t>(15 - (DrvServiceC8h(ReadRegister) & 15));
}

void PaletteControlEntry18h(const uint16_t (&Values)[16], uint8_t& Status)
{
    if (MonochromeScreen()) {
        Status = 2;
        return;
    }
    WaitForRetrace();
    TVideoMemory& vga = VideoMemory();
    for (int reg = 15; reg >= 0; --reg) {
        vga.Out(AttributePort, static_cast<uint8_t>(reg));
        vga.Out(AttributePort, static_cast<uint8_t>(Values[reg] & 0xFF));
    }
    vga.In(StatusPort());
    vga.Out(AttributePort, AttributePaletteSource);
    Status = 1;
}

void PaletteControlEntry1Bh(uint16_t* const (&Values)[16], uint8_t& Status)
{
    if (MonochromeScreen()) {
        Status = 2;
        return;
    }
    for (int reg = 15; reg >= 0; --reg)
        *Values[reg] = BiosReadPaletteRegister(reg);
    Status = 1;
}

void PaletteControlEntry1Eh(int Register, int Value) { BiosSetPaletteRegister(Register, Value); }

void PaletteControlEntry21h(int Register, uint16_t& Value)
{
    Value = BiosReadPaletteRegister(Register);
}
