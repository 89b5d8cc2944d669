#pragma once
// Draws short scripts on a recorded 650 x 306 canvas (grid 9 x 9) with the program's scale.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "design/Global.h"
#include "platform/vcl/Graphics.h"
#include "schematic/Draw555.h"
#include "schematic/Stringhl.h"

inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

struct TTextRecord {
    int X = 0;
    int Y = 0;
    std::string Text;
    std::string Line;  // the whole recorded line (font, colour, brush)
};

struct SchematicTest : testing::Test {
    void SetUp() override
    {
        ResetDesignState();
        ScaleFactor = 1.2;
        CurrentPage = 1;
        TimerKind = 0;
        Canvas()->SetRecorder(&Log);
    }

    TCanvas* Canvas() { return Bitmap.Canvas(); }

    bool Draw(const std::vector<std::string>& lines, bool values = false,
              TRect area = Rect(0, 0, 650, 306))
    {
        Holder.Strings().Clear();
        for (const auto& l : lines)
            Holder.Strings().Add(l);
        Log.clear();
        return DrawCircuit(&Holder, Canvas(), area, values);
    }

    // The recorded texts, in drawing order.
    std::vector<TTextRecord> Texts() const
    {
        std::vector<TTextRecord> out;
        for (const auto& l : Log) {
            TTextRecord t;
            if (std::sscanf(l.c_str(), "TextOut %d %d", &t.X, &t.Y) != 2)
                continue;
            const size_t open = l.find('"');
            const size_t close = l.find("\" font=");
            t.Text = l.substr(open + 1, close - open - 1);
            t.Line = l;
            out.push_back(t);
        }
        return out;
    }

    // The recorded text with these characters; fails the test when there is none.
    TTextRecord TextOf(const std::string& text) const
    {
        for (const auto& t : Texts())
            if (t.Text == text)
                return t;
        ADD_FAILURE() << "no text \"" << text << "\"";
        return {};
    }

    // The recorded calls whose line starts with prefix ("LineTo", "TextOut", ...).
    std::vector<std::string> Calls(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& l : Log)
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }

    // Width and height in the drawing font ("Technical", scaled size 11).
    int DrawingTextWidth(const std::string& s)
    {
        SetDrawingFont();
        return Canvas()->TextWidth(s);
    }
    int DrawingTextHeight(const std::string& s)
    {
        SetDrawingFont();
        return Canvas()->TextHeight(s);
    }

    TBitmap Bitmap{650, 306};
    TStringHolder Holder;
    std::vector<std::string> Log;

private:
    void SetDrawingFont()
    {
        Canvas()->Font->Name = "Technical";
        Canvas()->Font->Style = 0;
        Canvas()->Font->SetSize(Scaled(10));
    }
};
