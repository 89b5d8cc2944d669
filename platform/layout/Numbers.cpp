/*
 * Decimal text is turned into doubles, and numbers into display text. RtFormatNumber picks the
 * real or the integer path by type. Reals, and integers in exponent form, pass through one step
 * that rounds to significant digits and a decimal exponent; the rest is string work on those
 * digits. No state is kept between calls.
 */
#include "platform/layout/Numbers.h"

#include "platform/layout/Evaluate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

// Signs are not accepted: "-5" stops at its first character with no digit and gives 0. Collecting
// the accepted characters first means strtod sees only a checked number.
double RtDecimalToReal(const char* Text)
{
    std::string mantissa;
    std::string exponent;
    bool point = false;
    bool digits = false;
    const char* p = Text;
    for (; *p; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            mantissa += c;
            digits = true;
        } else if (c == '.') {
            // The return skips the exponent step, so "1.2.3e5" gives 1.2.
            if (point)
                return digits ? std::strtod(mantissa.c_str(), nullptr) : 0.0;
            point = true;
            mantissa += c;
        } else if (c == 'e' || c == 'E') {
            break;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (*p == 'e' || *p == 'E') {
        // At most three exponent digits are taken, so "1e1234" reads as 1e123. A sign stops the
        // loop at once, so "1e-5" gives 1.
        for (++p; *p >= '0' && *p <= '9' && exponent.size() < 3; ++p)
            exponent += *p;
        // An exponent letter without digits adds nothing: the mantissa stands alone.
        if (!exponent.empty())
            mantissa += "e" + exponent;
    }
    return std::strtod(mantissa.c_str(), nullptr);
}

int32_t RtRealToLong(double Value)
{
    return RtRealToInteger(Value);  // the same store rule as any real into an integer
}

namespace {

// Significant digits of |Value| rounded to 14 (half up on the exact fifteenth digit),
// trailing zeros removed, and the decimal exponent of the first digit.
void SignificantDigits(double Value, std::string& Digits, int& Exponent)
{
    // Printed rounding at digit 24 can reach the fifteenth only through a run of
    // nines, which prints as zeros; then the exact expansion (767 digits) decides.
    char buf[800];
    // The value must be finite, which RealText ensures before calling. The text has the first
    // digit at buf[0], the point at buf[1] and the other digits from buf + 2.
    std::snprintf(buf, sizeof buf, "%.23e", std::fabs(Value));
    // These nine characters are digits 16 to 24; when all are zero, the fifteenth may itself be
    // the product of a carry.
    if (std::string_view(buf + 2 + 14, 9).find_first_not_of('0') == std::string_view::npos)
        std::snprintf(buf, sizeof buf, "%.766e", std::fabs(Value));
    std::string d;
    d += buf[0];
    d.append(buf + 2, 14);
    Exponent = std::atoi(std::strchr(buf, 'e') + 1);
    std::string kept = d.substr(0, 14);
    // The carry runs left through nines. If all fourteen are nines, as in 99999999999999.5, they
    // become zeros, a 1 goes in front, the last zero is dropped and the exponent rises from 13 to
    // 14.
    if (d[14] >= '5') {
        int i = 13;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++Exponent;
        }
    }
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();
    Digits = kept;
}

std::string Grouped(const std::string& IntegerDigits)
{
    std::string out;
    const std::size_t n = IntegerDigits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: with 1234567,
        // before the digits at i = 1 and i = 4, giving 1,234,567.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += IntegerDigits[i];
    }
    return out;
}

std::string ExponentForm(double Value)
{
    if (Value == 0)
        return "0.E+000";
    std::string digits;
    int exponent = 0;
    SignificantDigits(Value, digits, exponent);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    // 1500 has digits "15" and exponent 3, giving "1.5E+003". With one digit the part after the
    // point is empty, so 2000 gives "2.E+003".
    return std::string(Value < 0 ? "-" : "") + digits[0] + "." + digits.substr(1) + exp;
}

std::string RealText(double Value, int Decimals, unsigned Options)
{
    if (std::isnan(Value))
        return "NAN";
    if (std::isinf(Value))
        return Value < 0 ? "-INF" : "INF";
    if (Options & RtNumExponent)
        return ExponentForm(Value);
    if (Options & RtNumMoney)
        Decimals = 2;
    Decimals = std::clamp(Decimals, 0, 15);

    std::string integer = "0";
    std::string fraction;
    if (Value != 0) {
        std::string digits;
        int exponent = 0;
        SignificantDigits(Value, digits, exponent);
        // Very large and very small values take the exponent form even when the option is not set,
        // which bounds the zeros added below.
        if (exponent >= 50 || exponent < -49)
            return ExponentForm(Value);
        // The exponent places the point: "12345" with exponent 3 splits into 1234 and 5, while
        // "15" with exponent 3 is first padded to 1500. A negative exponent puts zeros in front,
        // so 0.05 (digit 5, exponent -2) has the fraction "05".
        if (exponent >= 0) {
            if (digits.size() < static_cast<std::size_t>(exponent) + 1)
                digits.append(exponent + 1 - digits.size(), '0');
            integer = digits.substr(0, exponent + 1);
            fraction = digits.substr(exponent + 1);
        } else {
            fraction = std::string(-exponent - 1, '0') + digits;
        }
    }
    // This cuts without rounding: 2.999 with two decimals shows 2.99.
    fraction.resize(Decimals, '0');
    if (Options & RtNumGroup)
        integer = Grouped(integer);
    std::string text = (Value < 0 ? "-" : "");
    if (Options & RtNumMoney)
        text += '$';
    text += integer;
    if (Decimals > 0)
        text += "." + fraction;
    return text;
}

std::string IntegerText(int64_t Value, int Decimals, unsigned Options)
{
    if (Options & RtNumExponent)
        return ExponentForm(static_cast<double>(Value));
    const int width = std::clamp(Decimals, 1, 15);
    // Callers pass values of at most 32 bits or fewer, so the negation cannot overflow in 64 bits.
    std::string digits = std::to_string(Value < 0 ? -Value : Value);
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, width - digits.size(), '0');
    std::string cents;
    // In money form the integer counts hundredths: 1234 gives $12.34, and 5 is padded to 005 and
    // gives $0.05. The last two digits come off before grouping, so commas count from the whole
    // part.
    if (Options & RtNumMoney) {
        if (digits.size() < 3)
            digits.insert(0, 3 - digits.size(), '0');
        cents = "." + digits.substr(digits.size() - 2);
        digits.resize(digits.size() - 2);
    }
    if (Options & RtNumGroup)
        digits = Grouped(digits);
    std::string text = (Value < 0 ? "-" : "");
    if (Options & RtNumMoney)
        text += '$';
    return text + digits + cents;
}

}  // namespace

std::string RtFormatNumber(double Value, RtNumberType Type, int Decimals, unsigned Options)
{
    switch (Type) {
    case RtNumberType::Real: return RealText(Value, Decimals, Options);
    case RtNumberType::Integer:
        // Only the low 16 bits are kept and read as signed, so 40000 shows as -25536.
        return IntegerText(static_cast<int16_t>(RtRealToLong(Value) & 0xFFFF), Decimals, Options);
    case RtNumberType::Long: return IntegerText(RtRealToLong(Value), Decimals, Options);
    }
    return {};
}
