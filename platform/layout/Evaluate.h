#pragma once
// The run time's evaluation rules: integer stores, comparisons and condition chains.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A real stored into an integer: the largest integer not above it. NaN stores 0;
// values beyond the 32-bit range (infinities included) store the nearest limit.
int32_t RtRealToInteger(double Value);
// A 16-bit integer keeps the low 16 bits of the 32-bit store.
int16_t RtRealToInteger16(double Value);

// Texts compare character by character to their ends, letters without regard to case.
bool RtTextEqual(std::string_view A, std::string_view B);

enum class RtCompare { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
// Numbers compare exactly as doubles.
bool RtCompareNumbers(double A, RtCompare Op, double B);
// Texts support Equal and NotEqual; any other operator is false.
bool RtCompareTexts(std::string_view A, RtCompare Op, std::string_view B);

enum class RtJoin { And, Or };
struct RtTerm {
    RtJoin Join;  // ignored on the first term
    bool Value;
};
// A condition list: the first result, then result := result AND/OR each next one,
// strictly from left to right without precedence.
bool RtTestConditions(std::initializer_list<RtTerm> Terms);

// A text variable of a fixed maximum length: every store keeps at most that many
// characters, and = compares as the run time does (letters without regard to case).
class RtText {
public:
    static constexpr std::size_t Width = 80;  // the run time's text width
    explicit RtText(std::size_t MaxLength = Width) : FMaxLength(MaxLength) {}
    RtText(const RtText& Other) = default;
    RtText& operator=(const RtText& Other) { return *this = std::string_view(Other.FText); }
    RtText& operator=(std::string_view S);
    RtText& operator=(const char* S) { return *this = std::string_view(S); }
    RtText& operator=(const std::string& S) { return *this = std::string_view(S); }

    const std::string& str() const { return FText; }
    const char* c_str() const { return FText.c_str(); }
    std::size_t size() const { return FText.size(); }
    bool empty() const { return FText.empty(); }
    std::size_t MaxLength() const { return FMaxLength; }
    operator std::string_view() const { return FText; }

    friend bool operator==(const RtText& A, std::string_view B) { return RtTextEqual(A.FText, B); }
    friend bool operator==(const RtText& A, const RtText& B)
    {
        return RtTextEqual(A.FText, B.FText);
    }
    friend bool operator==(const RtText& A, const char* B) { return RtTextEqual(A.FText, B); }

private:
    std::string FText;
    std::size_t FMaxLength;
};
