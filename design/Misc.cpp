#include "design/Misc.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "design/Global.h"

namespace {

// Adds one to the digit at index i of s, carrying left over the point; a carry out of
// the first digit puts a 1 in front.
void IncrementDigit(std::string& s, int i)
{
    for (; i >= 0; --i) {
        if (s[i] == '.')
            continue;
        if (s[i] == '9') {
            s[i] = '0';
            continue;
        }
        if (s[i] >= '0' && s[i] < '9') {
            ++s[i];
            return;
        }
        break;  // a sign or blank: the carry goes in after it
    }
    s.insert(static_cast<size_t>(i + 1), 1, '1');
}

}  // namespace

std::string FloatToFixed(double Value, int32_t Width, int32_t Decimals)
{
    if (Decimals < 0)
        Decimals = 0;
    const bool negative = std::signbit(Value) && Value != 0;
    const double mag = std::fabs(Value);
    if (!std::isfinite(Value)) {
        std::string out = std::isnan(Value) ? "NAN" : negative ? "-INF" : "INF";
        if (static_cast<int32_t>(out.size()) < Width)
            out.insert(0, static_cast<size_t>(Width) - out.size(), ' ');
        return out;
    }

    // 18 significant digits: d.ddddddddddddddddde+XX
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, 17);
    std::string sci(buf, res.ptr);
    std::string digits;
    digits.reserve(18);
    for (char c : sci.substr(0, sci.find('e')))
        if (c != '.')
            digits += c;
    int exp10 = std::atoi(sci.c_str() + sci.find('e') + 1);
    if (mag == 0)
        exp10 = 0;

    // Digit j of `digits` has weight 10^(exp10 - j). Keep those with weight >= 10^-Decimals.
    const int keep = exp10 + 1 + Decimals;  // number of leading digits kept
    // Build a plain digit string covering weights 10^max(exp10,0) .. 10^-Decimals.
    const int top = exp10 > 0 ? exp10 : 0;
    std::string fixed;  // digits from weight 10^top down to 10^-Decimals
    for (int w = top; w >= -Decimals; --w) {
        int j = exp10 - w;
        fixed += (j >= 0 && j < static_cast<int>(digits.size())) ? digits[j] : '0';
    }
    if (keep >= 0 && keep < static_cast<int>(digits.size()) && digits[keep] >= '5') {
        // round half up at the last kept decimal
        int i = static_cast<int>(fixed.size()) - 1;
        for (; i >= 0; --i) {
            if (fixed[i] == '9') {
                fixed[i] = '0';
            } else {
                ++fixed[i];
                break;
            }
        }
        if (i < 0)
            fixed.insert(fixed.begin(), '1');
    }
    const size_t intLen = fixed.size() - static_cast<size_t>(Decimals);
    std::string out = negative ? "-" : "";
    out += fixed.substr(0, intLen);
    if (Decimals > 0) {
        out += '.';
        out += fixed.substr(intLen);
    }
    if (static_cast<int32_t>(out.size()) < Width)
        out.insert(0, static_cast<size_t>(Width) - out.size(), ' ');
    return out;
}

std::string StripLeadingSpaces(const std::string& S)
{
    size_t i = 0;
    while (i < S.size() && S[i] == ' ')
        ++i;
    return S.substr(i);
}

std::string StripTrailingZeros(const std::string& S)
{
    std::string s = S;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return StripLeadingSpaces(s);
}

std::string RoundDigits(const std::string& S, int32_t N)
{
    if (static_cast<int32_t>(S.size()) <= N + 1)
        return S;
    std::string s = S;
    const size_t point = s.find('.');
    const size_t intDigits = point == std::string::npos ? s.size() : point;
    if (intDigits > static_cast<size_t>(N) + 1) {
        // Six or more integer digits: round to N significant digits and keep the
        // magnitude with zeros, dropping the fraction.
        std::string head = s.substr(0, intDigits);
        const size_t lead = head.find_first_of("0123456789");
        if (lead == std::string::npos)
            return S;
        const size_t cut = lead + static_cast<size_t>(N);
        if (cut > intDigits)  // a late first digit, fewer than N after it: round from it
            return s.substr(0, lead) + RoundDigits(s.substr(lead), N);
        const bool up = cut < head.size() && head[cut] >= '5' && head[cut] <= '9';
        std::string kept = head.substr(0, cut);
        if (up)
            IncrementDigit(kept, static_cast<int>(kept.size()) - 1);
        return kept + std::string(intDigits - cut, '0');
    }
    const char next = s[static_cast<size_t>(N) + 1];
    if (next >= '5' && next <= '9') {
        int at = N;  // index of position N + 1
        if (s[static_cast<size_t>(at)] == '.')
            --at;
        IncrementDigit(s, at);
    }
    if (s[static_cast<size_t>(N)] == '.')
        return s.substr(0, static_cast<size_t>(N));
    return s.substr(0, static_cast<size_t>(N) + 1);
}

namespace {

std::string ValueDigits(double v)
{
    return RoundDigits(StripTrailingZeros(FloatToFixed(v, 7, 4)), 4);
}

std::string Scaled(double value, long double divisor, const char* suffix)
{
    const double q = static_cast<double>(static_cast<long double>(value) / divisor);
    return ValueDigits(q) + suffix;
}

}  // namespace

std::string FormatFarads(double Value)
{
    const long double v = Value;
    if (v < 9.9999e-10L)
        return Scaled(Value, 1e-12L, "pF");
    if (v < 9.9999e-7L)
        return Scaled(Value, 1e-9L, "nF");
    if (v < 9.9999e-4L)
        return Scaled(Value, 1e-6L, "uF");
    return ValueDigits(Value);
}

std::string FormatOhms(double Value)
{
    if (Value == 0)
        return "  N/A";
    const long double v = Value;
    if (v >= 1e9L)
        return Scaled(Value, 1e9L, "G");
    if (v >= 1e6L)
        return Scaled(Value, 1e6L, "M");
    if (v >= 1e3L)
        return Scaled(Value, 1e3L, "K");
    return ValueDigits(Value);
}

double TextToReal(const std::string& S)
{
    if (S.empty())
        return 0;
    size_t i = 0;
    while (i < S.size() && S[i] == ' ')
        ++i;
    std::string num;  // what from_chars reads: optional '-', mantissa, exponent
    if (i < S.size() && (S[i] == '+' || S[i] == '-')) {
        if (S[i] == '-')
            num += '-';
        ++i;
    }
    auto isDigit = [&](size_t k) { return k < S.size() && S[k] >= '0' && S[k] <= '9'; };
    size_t mantissa = 0;
    bool digitSeen = false;
    while (isDigit(i)) {
        num += S[i++];
        ++mantissa;
        digitSeen = true;
    }
    if (i < S.size() && S[i] == '.') {
        num += S[i++];
        ++mantissa;
        while (isDigit(i)) {
            num += S[i++];
            digitSeen = true;
        }
    }
    if (mantissa == 0)
        return 0;  // nothing, or a sign with nothing after it
    if (i < S.size() && (S[i] == 'E' || S[i] == 'e')) {
        num += 'e';
        ++i;
        if (i < S.size() && (S[i] == '+' || S[i] == '-'))
            num += S[i++];
        if (!isDigit(i))
            return 0;
        while (isDigit(i))
            num += S[i++];
    }
    if (i != S.size())
        return 0;
    if (!digitSeen)
        return 0;  // a lone point
    double value = 0;
    auto r = std::from_chars(num.data(), num.data() + num.size(), value);
    if (r.ec != std::errc() || r.ptr != num.data() + num.size() || !std::isfinite(value))
        return 0;
    return value;
}

double Power10(double X)
{
    return static_cast<double>(std::exp(static_cast<long double>(X) * std::log(10.0L)));
}

double LowTimeError(double x)
{
    const long double r1 = R1, c1 = C1, lx = x;
    const long double v =
        c1 * (r1 * lx / (r1 + lx)) * std::log((lx - 2 * r1) / (2 * lx - r1)) - TimeHigh;
    return static_cast<double>(v);
}

namespace {

// The tolerance is relative: one part per million of the wanted half period.
bool WithinTolerance(double err)
{
    return std::fabs(static_cast<long double>(err)) < 1e-6L * static_cast<long double>(TimeHigh);
}

bool OppositeSigns(double a, double b)
{
    return static_cast<long double>(a) * static_cast<long double>(b) < 0;
}

// Halving on [Lo, Hi] with fLo at Lo; capped so that it always ends.
void Bisect(double Lo, double Hi, double fLo, bool& Found, double& Root)
{
    constexpr int MaxHalvings = 10000;
    for (int step = 0; step < MaxHalvings; ++step) {
        const double mid = static_cast<double>((static_cast<long double>(Lo) + Hi) / 2);
        const double fm = LowTimeError(mid);
        if (WithinTolerance(fm)) {
            Root = mid;
            Found = true;
            return;
        }
        if (static_cast<long double>(fm) * fLo > 0) {
            Lo = mid;
            fLo = fm;
        } else {
            Hi = mid;
        }
    }
}

}  // namespace

void FindRoot(double Lo, double Hi, bool& Found, double& Root)
{
    Found = false;
    // The formula is defined on 0 < x < R1 / 2 only: outside it, no root.
    const long double half = static_cast<long double>(R1) / 2;
    if (!(Lo > 0) || !(Lo <= Hi) || !(static_cast<long double>(Hi) < half) || !std::isfinite(Hi))
        return;
    const double fLo = LowTimeError(Lo);
    const double fHi = LowTimeError(Hi);
    if (WithinTolerance(fLo)) {
        Found = true;
        Root = Lo;
        return;
    }
    if (WithinTolerance(fHi)) {
        Found = true;
        Root = Hi;
        return;
    }
    if (OppositeSigns(fLo, fHi)) {
        Bisect(Lo, Hi, fLo, Found, Root);
        return;
    }
    for (int n = 2; n <= 500; n *= 2) {
        const double step = static_cast<double>((static_cast<long double>(Hi) - Lo) / n);
        for (int i = 1; i <= n / 2; ++i) {
            const double x = static_cast<double>(Lo + static_cast<long double>(2 * i - 1) * step);
            const double f = LowTimeError(x);
            if (OppositeSigns(f, fLo)) {
                Bisect(Lo, x, fLo, Found, Root);
                return;
            }
        }
    }
}
