#include "dos/FontText.h"

#include "platform/layout/Driver.h"

namespace {

constexpr int ClipModeLimits = 3;
constexpr int ClipNone = 0xFFFF;
constexpr int ReadRegister = 0x80;  // the value with which colour register C7h is read

using TTextService = void (*)(const char* Text, int X, int Y);

// The steps both entries share: the font, the clip limits, the text, then no clip again.
void DrawClipped(TTextService Service, const TFontRecord& Font, int ClipBottom, int ClipRight,
                 int Y, int X, const char* Text)
{
    DrvSelectFont(&Font, Font.Number);
    DrvService50h();
    DrvSetClip(ClipModeLimits, 0, 0, ClipRight, ClipBottom);
    Service(Text, X, Y);
    DrvSetClip(ClipModeLimits, ClipNone, ClipNone, ClipNone, ClipNone);
    DrvEndText(0);
}

}  // namespace

void FontTextEntry0(const TFontRecord& Font, int ClipBottom, int ClipRight, int Y, int X,
                    const char* Text)
{
    const int saved = DrvServiceC7h(ReadRegister);
    DrvServiceC7h(1);
    DrawClipped(DrvService89h, Font, ClipBottom, ClipRight, Y, X, Text);
    DrvServiceC7h(saved);
}

void FontTextEntry3(const TFontRecord& Font, int ClipBottom, int ClipRight, int Y, int X,
                    const char* Text)
{
    DrawClipped(DrvService92h, Font, ClipBottom, ClipRight, Y, X, Text);
}
