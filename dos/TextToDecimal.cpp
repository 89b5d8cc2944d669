/*
 * Reads a number out of a text and writes one back into a text. Entries 0, 3 and 6 share
 * CollectNumber, which filters the characters into a plain string for RtDecimalToReal, and differ
 * only in the type the real is turned into. Entries 9, 0Ch and 0Fh format a real, 16-bit or 32-bit
 * value and pass the string to PlaceNumber, which writes it over the target. Nothing is kept
 * between calls.
 */
#include "dos/TextToDecimal.h"

#include <algorithm>
#include <string>

#include "platform/layout/Numbers.h"

namespace {

constexpr int TextWidth = 80;

// The number read from Position on: 0 for a position outside the text or with a line end before
// it; else "$" signs and blanks are skipped, then digits, points and exponent letters taken up
// to the first other character, commas passed over.
double CollectNumber(std::string_view Text, int Position)
{
    // Positions 1 to 79 are accepted; column 80 is refused, both here and in PlaceNumber.
    if (Position <= 0 || Position >= TextWidth)
        return 0.0;
    if (Text.size() < static_cast<std::size_t>(Position))
        return 0.0;  // the text ends before the position
    // The character at Position itself is part of this check, so a number cannot start on a line
    // end.
    for (int i = 0; i < Position; ++i)
        if (Text[i] == '\0' || Text[i] == '\r' || Text[i] == '\n')
            return 0.0;
    std::size_t p = Position - 1;
    while (p < Text.size() && (Text[p] == '$' || Text[p] == ' '))
        ++p;
    std::string number;
    // "$ 1,250.5 Hz" from position 1 collects "1250.5": the sign and blank are skipped, the comma
    // is dropped and the blank before "Hz" ends the number.
    for (; p < Text.size(); ++p) {
        const char c = Text[p];
        if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E')
            number += c;
        else if (c != ',')
            break;
    }
    return RtDecimalToReal(number.c_str());
}

void PlaceNumber(const std::string& Number, RtText& Target, int Position, int Flags)
{
    if (Position <= 0 || Position >= TextWidth)
        return;
    std::string t = Target.str();
    // Pads a short text with blanks up to the column before Position: 3 characters with Position 6
    // grow to 5.
    if (t.size() < static_cast<std::size_t>(Position - 1))
        t.append(Position - 1 - t.size(), ' ');
    int start = Position;
    // "12.5" right-aligned at Position 10 starts at 6 and fills columns 6 to 9. A number too long
    // for the space starts at column 1 and runs on to the right.
    if (Flags & TtdRightAlign)
        start = std::max(1, Position - static_cast<int>(Number.size()));
    for (std::size_t i = 0; i < Number.size(); ++i) {
        const int at = start + static_cast<int>(i);
        // Column 79 is the last one written; the rest of the number is dropped.
        if (at > TextWidth - 1)
            break;
        // The padding guarantees that a character past the end belongs exactly at the end, so
        // push_back puts it in the right column.
        if (static_cast<std::size_t>(at - 1) < t.size())
            t[at - 1] = Number[i];
        else
            t.push_back(Number[i]);
    }
    Target = t;
}

// Moves the low byte up one bit for RtFormatNumber: TtdGroup 0x02 becomes 0x04. The right-align
// bit goes along as 0x02.
unsigned Options(int Flags) { return static_cast<unsigned>(Flags & 0xFF) << 1; }

}  // namespace

void TextToDecimalEntry0(std::string_view Text, int Position, double& Result)
{
    Result = CollectNumber(Text, Position);
}

void TextToDecimalEntry3(std::string_view Text, int Position, int16_t& Result)
{
    // Keeps the low 16 bits instead of limiting the value: 70000 comes out as 4464.
    Result = static_cast<int16_t>(RtRealToLong(CollectNumber(Text, Position)) & 0xFFFF);
}

void TextToDecimalEntry6(std::string_view Text, int Position, int32_t& Result)
{
    Result = RtRealToLong(CollectNumber(Text, Position));
}

void TextToDecimalEntry9(const double& Source, RtText& Target, int Position, int Decimals,
                         int Flags)
{
    const std::string number =
        RtFormatNumber(Source, RtNumberType::Real, Decimals & 0xFF, Options(Flags));
    PlaceNumber(number, Target, Position, Flags);
}

void TextToDecimalEntry0Ch(const int16_t& Source, RtText& Target, int Position, int Decimals,
                           int Flags)
{
    const std::string number =
        RtFormatNumber(Source, RtNumberType::Integer, Decimals & 0xFF, Options(Flags));
    PlaceNumber(number, Target, Position, Flags);
}

void TextToDecimalEntry0Fh(const int32_t& Source, RtText& Target, int Position, int Decimals,
                           int Flags)
{
    const std::string number =
        RtFormatNumber(Source, RtNumberType::Long, Decimals & 0xFF, Options(Flags));
    PlaceNumber(number, Target, Position, Flags);
}
