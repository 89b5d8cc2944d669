/*
 * Turns reals into integers, compares numbers and texts, folds condition lists and cuts stored
 * texts to length, in functions that share no state.
 */
#include "platform/layout/Evaluate.h"

#include <cmath>

int32_t RtRealToInteger(double Value)
{
    if (std::isnan(Value))
        return 0;
    const double f = std::floor(Value);
    // The limits are tested on the floored value before the cast, because casting a double outside
    // the 32-bit range is undefined. The floor takes -2.5 to -3.
    if (f >= 2147483648.0)
        return INT32_MAX;
    if (f < -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(f);
}

int16_t RtRealToInteger16(double Value)
{
    // The mask works on the unsigned bits, so 40000 comes back as -25536.
    const uint32_t bits = static_cast<uint32_t>(RtRealToInteger(Value));
    return static_cast<int16_t>(static_cast<uint16_t>(bits & 0xFFFFu));
}

// Folds only a to z, so bytes above 127 must match exactly.
static char Folded(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C; }

bool RtTextEqual(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (Folded(A[i]) != Folded(B[i]))
            return false;
    return true;
}

bool RtCompareNumbers(double A, RtCompare Op, double B)
{
    switch (Op) {
    case RtCompare::Equal: return A == B;
    case RtCompare::NotEqual: return A != B;
    case RtCompare::Less: return A < B;
    case RtCompare::LessEqual: return A <= B;
    case RtCompare::Greater: return A > B;
    case RtCompare::GreaterEqual: return A >= B;
    }
    return false;
}

bool RtCompareTexts(std::string_view A, RtCompare Op, std::string_view B)
{
    if (Op == RtCompare::Equal)
        return RtTextEqual(A, B);
    if (Op == RtCompare::NotEqual)
        return !RtTextEqual(A, B);
    return false;
}

bool RtTestConditions(std::initializer_list<RtTerm> Terms)
{
    bool result = false;
    bool first = true;
    for (const RtTerm& t : Terms) {
        // True, Or true, And false gives false here; with And binding tighter it would be true. An
        // empty list gives false.
        if (first)
            result = t.Value;
        else if (t.Join == RtJoin::And)
            result = result && t.Value;
        else
            result = result || t.Value;
        first = false;
    }
    return result;
}

RtText& RtText::operator=(std::string_view S)
{
    FText.assign(S.substr(0, FMaxLength));
    return *this;
}
