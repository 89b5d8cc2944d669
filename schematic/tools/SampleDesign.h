#pragma once
// What the renderer and the benchmark draw: a solved design and the shipped blocks.
#include <cstdio>
#include <string>
#include <vector>

#include "design/Global.h"
#include "frontend/resources/Resources.h"
#include "platform/vcl/Types.h"
#include "platform/win32/Fonts.h"
#include "schematic/Stringhl.h"

namespace SampleDesign {

// The design state of a solved mode-1 design (1 kHz, 60 %) and the parts the
// applications add, at the program's scale, on the design page.
inline void Set()
{
    ResetDesignState();
    ScaleFactor = 1.2;
    CurrentPage = 1;
    C1 = 1e-7;
    C2 = 1e-8;
    C3 = 1e-6;
    C4 = 2.2e-4;
    R1 = 2885.39;
    R2 = 5770.78;
}

inline const std::vector<std::string>& Circuits()
{
    static const std::vector<std::string> lines = ResourceLines("SHCircuits");
    return lines;
}

// Block b (0 to 17) of the circuit scripts: its name, and its ten lines into Holder.
inline std::string LoadBlock(TStringHolder& Holder, int b)
{
    Holder.Strings().Clear();
    for (int i = 1; i <= 10; ++i)
        Holder.Strings().Add(Circuits().at(static_cast<size_t>(11 * b + i)));
    return Circuits().at(static_cast<size_t>(11 * b));
}

// Design blocks take the whole 650 x 308 page image, applications 40 pixels less.
inline TRect BlockArea(int b) { return Rect(0, 0, b < 4 ? 650 : 610, 308); }

// The drawing font, from the generated file (needs a running Qt GUI application).
inline bool RegisterAppFont()
{
    if (Fonts::RegisterFontFile(QUORVEL_APPFONT))
        return true;
    std::fprintf(stderr, "cannot register %s\n", QUORVEL_APPFONT);
    return false;
}

}  // namespace SampleDesign
