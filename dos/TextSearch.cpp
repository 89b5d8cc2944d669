/*
 * Searches a text for a pattern and copies part of one text over another, with positions counted
 * from 1. Both entries cut their texts at the first NUL and answer through Status: 1 for success,
 * 2 for nothing found or a shortened copy, 3 for a bad start or source position, 4 for a bad
 * target position.
 */
#include "dos/TextSearch.h"

#include <string>

namespace {

constexpr int TextWidth = 80;

bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// With any mode but exact, a letter also matches the same letter in the other case.
bool Matches(char TextChar, char PatternChar, int Mode)
{
    if (TextChar == PatternChar)
        return true;
    // The two cases of an ASCII letter differ only in bit 0x20, as in 'A' 0x41 and 'a' 0x61. The
    // letter tests keep '[' from matching '{', which differ by the same bit.
    return Mode != FindExact && IsLetter(TextChar) && IsLetter(PatternChar) &&
           (TextChar ^ 0x20) == PatternChar;
}

// The text as the module sees it: up to its terminator.
std::string_view UpToTerminator(std::string_view Text) { return Text.substr(0, Text.find('\0')); }

}  // namespace

void FindTextEntry0(std::string_view Text, int Start, std::string_view Pattern, int Mode,
                    uint8_t& Status, uint16_t& Found)
{
    // Found keeps its old value on this path.
    if (Start < 1) {
        Status = 3;
        return;
    }
    Text = UpToTerminator(Text);
    Pattern = UpToTerminator(Pattern);
    // Candidates from the start on; a match lies wholly inside the text.
    for (std::size_t at = Start - 1; at < Text.size(); ++at) {
        std::size_t k = 0;
        while (k < Pattern.size() && at + k < Text.size() &&
               Matches(Text[at + k], Pattern[k], Mode))
            ++k;
        // An empty pattern matches at once, at Start itself, provided that Start lies within the
        // text.
        if (k == Pattern.size()) {
            Status = 1;
            Found = static_cast<uint16_t>(at + 1);
            return;
        }
        if (at + k == Text.size())
            break;  // the text ended inside the match
    }
    Status = 2;
    Found = 0;
}

void InsertTextEntry0(std::string_view Source, int SourcePosition, RtText& Target,
                      int TargetPosition, int Count, uint8_t& Status)
{
    Source = UpToTerminator(Source);
    if (SourcePosition <= 0 || SourcePosition >= TextWidth ||
        SourcePosition > static_cast<int>(Source.size())) {
        Status = 3;
        return;
    }
    if (TargetPosition <= 0 || TargetPosition >= TextWidth) {
        Status = 4;
        return;
    }
    std::string t(UpToTerminator(Target.str()));
    // Blanks fill the gap up to the target: a text of 2 characters with TargetPosition 5 gets 2
    // blanks.
    if (t.size() < static_cast<std::size_t>(TargetPosition - 1))
        t.append(TargetPosition - 1 - t.size(), ' ');
    uint8_t status = 1;
    // With TargetPosition 78 and Count 5 the count is cut to 2, so positions 78 and 79 are written
    // and 80 is not.
    if (TargetPosition + Count > TextWidth) {
        Count = TextWidth - TargetPosition;
        status = 2;
    }
    std::size_t from = SourcePosition - 1;
    std::size_t to = TargetPosition - 1;
    for (int n = 0; n < Count; ++n, ++from, ++to) {
        if (from >= Source.size()) {
            status = 2;
            break;
        }
        if (to < t.size())
            t[to] = Source[from];
        else
            t.push_back(Source[from]);
    }
    Target = t;
    Status = status;
}
