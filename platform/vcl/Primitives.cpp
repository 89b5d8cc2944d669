#include "platform/vcl/Primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace Raster {

namespace {

// What a pen paints for one pixel, or one run of pixels, of a one-pixel path.
struct PenStamp {
    Surface& Target;
    uint32_t Color;
    int64_t Width;

    PenStamp(Surface& s, const Pen& pen)
        : Target(s), Color(pen.Color), Width(std::max<int64_t>(1, pen.Width))
    {
    }

    int64_t Before() const { return Width / 2; }
    int64_t After() const { return Width - 1 - Width / 2; }

    void Pixel(int64_t x, int64_t y) const
    {
        if (Width <= 1) {
            Target.Plot(x, y, Color);
            return;
        }
        Target.Fill(x - Before(), y - Before(), x + After() + 1, y + After() + 1, Color);
    }

    // Pixels x0..x1 (inclusive) of row y.
    void Span(int64_t x0, int64_t x1, int64_t y) const
    {
        if (x0 > x1)
            return;
        if (Width <= 1) {
            Target.Span(x0, x1, y, Color);
            return;
        }
        Target.Fill(x0 - Before(), y - Before(), x1 + After() + 1, y + After() + 1, Color);
    }
};

void DrawLine(const PenStamp& pen, int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    const int64_t dx = x1 - x0;
    const int64_t dy = y1 - y0;
    const int64_t adx = std::llabs(dx);
    const int64_t ady = std::llabs(dy);
    const int64_t sx = dx < 0 ? -1 : 1;
    const int64_t sy = dy < 0 ? -1 : 1;
    const int64_t steps = std::max(adx, ady);
    if (steps == 0)
        return;
    const bool xMajor = adx >= ady;
    const int64_t major0 = xMajor ? x0 : y0;
    const int64_t smajor = xMajor ? sx : sy;
    const int64_t extent = xMajor ? pen.Target.Width() : pen.Target.Height();
    // Steps i with major0 + smajor * i inside [-margin, extent + margin).
    const int64_t margin = pen.Width;
    int64_t first = 0;
    int64_t last = steps - 1;
    if (smajor > 0) {
        first = std::max(first, -margin - major0);
        last = std::min(last, extent + margin - 1 - major0);
    } else {
        first = std::max(first, major0 - (extent + margin - 1));
        last = std::min(last, major0 + margin);
    }
    if (first > last)
        return;
    // Minor offset floor((2 i minor + steps) / (2 steps)), walked with its remainder.
    const int64_t minorLen = xMajor ? ady : adx;
    const int64_t den = 2 * steps;
    const __int128 n0 = static_cast<__int128>(2 * first) * minorLen + steps;
    int64_t m = static_cast<int64_t>(n0 / den);
    int64_t rem = static_cast<int64_t>(n0 % den);
    for (int64_t i = first; i <= last; ++i) {
        if (xMajor)
            pen.Pixel(x0 + sx * i, y0 + sy * m);
        else
            pen.Pixel(x0 + sx * m, y0 + sy * i);
        rem += 2 * minorLen;
        if (rem >= den) {
            rem -= den;
            ++m;
        }
    }
}

// Floor of the square root of n, for 0 <= n <= 2^64: estimated in double precision, within
// a step or two of the floor for every such n, then stepped onto it.
int64_t ISqrt(__int128 n)
{
    if (n <= 0)
        return 0;
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (static_cast<__int128>(r) * r > n)
        --r;
    while (static_cast<__int128>(r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// Pixels of the ellipse inscribed in a box of W x H pixels from column Left: a pixel
// belongs to it when its centre lies inside or on the ellipse through the box's edges.
// Worked in doubled coordinates relative to the centre, so the sets are exact and
// symmetric for even and odd sizes. Rows count from the box's top and are computed once,
// for rows first..last only.
class EllipseShape {
public:
    EllipseShape(int64_t left, int64_t w, int64_t h, int64_t first, int64_t last)
        : FLeft(left), FW(w), FH(h), FFirst(first - 1)
    {
        for (int64_t j = first - 1; j <= last + 1; ++j) {
            Span s;
            s.Inside = Compute(j, s.L, s.R);
            FRows.push_back(s);
        }
    }

    // Row j split into its outline pixels [l, r] minus the interior [il, ir] (empty when
    // il > ir); outline pixels are those with a 4-neighbour outside.
    bool Outline(int64_t j, int64_t& l, int64_t& r, int64_t& il, int64_t& ir) const
    {
        const Span& s = At(j);
        if (!s.Inside)
            return false;
        l = s.L;
        r = s.R;
        il = l + 1;
        ir = r - 1;
        for (const Span* n : {&At(j - 1), &At(j + 1)}) {
            if (!n->Inside) {
                il = r + 1;
                break;
            }
            il = std::max(il, n->L);
            ir = std::min(ir, n->R);
        }
        return true;
    }

private:
    struct Span {
        bool Inside = false;
        int64_t L = 0, R = 0;
    };

    const Span& At(int64_t j) const { return FRows[static_cast<size_t>(j - FFirst)]; }

    // Columns (absolute) of row j inside the ellipse; false when none.
    bool Compute(int64_t j, int64_t& l, int64_t& r) const
    {
        if (j < 0 || j >= FH)
            return false;
        using U = unsigned __int128;
        const U w = static_cast<U>(FW), h = static_cast<U>(FH);
        const int64_t dyAbs = std::llabs(2 * j + 1 - FH);
        const U dy = static_cast<U>(dyAbs);
        // dx^2 <= W^2 (H^2 - dy^2) / H^2, dx of the parity of W - 1.
        const U lim = w * w * (h * h - dy * dy) / (h * h);
        int64_t m = ISqrt(static_cast<__int128>(lim));
        if (((m - (FW - 1)) & 1) != 0)
            --m;
        if (m < 0)
            return false;
        l = FLeft + (FW - 1 - m) / 2;
        r = FLeft + (FW - 1 + m) / 2;
        return true;
    }

    int64_t FLeft, FW, FH, FFirst;
    std::vector<Span> FRows;
};

// Rows (0-based within the box) that can touch the surface, with a pen's margin.
void VisibleRows(const Box& b, const Surface& s, int64_t margin, int64_t& j0, int64_t& j1)
{
    j0 = std::max<int64_t>(0, -margin - b.Top);
    j1 = std::min<int64_t>(b.Bottom - b.Top - 1, s.Height() + margin - 1 - b.Top);
}

// Angle of a vector given with y pointing down, counter-clockwise on screen, in [0, 2 pi).
double ScreenAngle(int64_t dx, int64_t dy)
{
    double a = std::atan2(static_cast<double>(-dy), static_cast<double>(dx));
    if (a < 0)
        a += 2 * std::numbers::pi;
    return a;
}

}  // namespace

Box Box::Corners(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void Line(Surface& s, const Pen& pen, int64_t x0, int64_t y0, int64_t x1, int64_t y1)
{
    DrawLine(PenStamp(s, pen), x0, y0, x1, y1);
}

void Polyline(Surface& s, const Pen& pen, std::span<const TPoint> points)
{
    const PenStamp stamp(s, pen);
    for (size_t i = 1; i < points.size(); ++i)
        DrawLine(stamp, points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
}

void Rectangle(Surface& s, const Pen& pen, uint32_t fill, const Box& b)
{
    if (b.Empty())
        return;
    const PenStamp stamp(s, pen);
    s.Fill(b.Left, b.Top, b.Right, b.Bottom, fill);
    stamp.Span(b.Left, b.Right - 1, b.Top);
    stamp.Span(b.Left, b.Right - 1, b.Bottom - 1);
    const int64_t t0 = std::max(b.Top + 1, -stamp.Width);
    const int64_t t1 = std::min(b.Bottom - 2, s.Height() + stamp.Width);
    for (int64_t y = t0; y <= t1; ++y) {
        stamp.Pixel(b.Left, y);
        stamp.Pixel(b.Right - 1, y);
    }
}

void Ellipse(Surface& s, const Pen& pen, uint32_t fill, const Box& b)
{
    if (b.Empty())
        return;
    const PenStamp stamp(s, pen);
    int64_t j0, j1;
    VisibleRows(b, s, stamp.Width, j0, j1);
    if (j0 > j1)
        return;
    const EllipseShape e(b.Left, b.Right - b.Left, b.Bottom - b.Top, j0, j1);
    for (int64_t j = j0; j <= j1; ++j) {
        int64_t l, r, il, ir;
        if (e.Outline(j, l, r, il, ir) && il <= ir)
            s.Span(il, ir, b.Top + j, fill);
    }
    for (int64_t j = j0; j <= j1; ++j) {
        int64_t l, r, il, ir;
        if (!e.Outline(j, l, r, il, ir))
            continue;
        if (il > ir) {
            stamp.Span(l, r, b.Top + j);
        } else {
            stamp.Span(l, il - 1, b.Top + j);
            stamp.Span(ir + 1, r, b.Top + j);
        }
    }
}

void Arc(Surface& s, const Pen& pen, const Box& b, int64_t x3, int64_t y3, int64_t x4, int64_t y4)
{
    if (b.Empty())
        return;
    const PenStamp stamp(s, pen);
    int64_t j0, j1;
    VisibleRows(b, s, stamp.Width, j0, j1);
    if (j0 > j1)
        return;
    const EllipseShape e(b.Left, b.Right - b.Left, b.Bottom - b.Top, j0, j1);
    // Doubled coordinates: the centre is (l + r, t + b), pixel centres 2x + 1.
    const int64_t cx = b.Left + b.Right;
    const int64_t cy = b.Top + b.Bottom;
    const double start = ScreenAngle(2 * x3 - cx, 2 * y3 - cy);
    double sweep = ScreenAngle(2 * x4 - cx, 2 * y4 - cy) - start;
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    auto onArc = [&](int64_t x, int64_t y) {
        double a = ScreenAngle(2 * x + 1 - cx, 2 * y + 1 - cy) - start;
        if (a < 0)
            a += 2 * std::numbers::pi;
        return a <= sweep;
    };
    auto segment = [&](int64_t x0, int64_t x1, int64_t y) {
        x0 = std::max(x0, -stamp.Width);
        x1 = std::min(x1, s.Width() + stamp.Width);
        for (int64_t x = x0; x <= x1; ++x)
            if (onArc(x, y))
                stamp.Pixel(x, y);
    };
    for (int64_t j = j0; j <= j1; ++j) {
        int64_t l, r, il, ir;
        if (!e.Outline(j, l, r, il, ir))
            continue;
        if (il > ir) {
            segment(l, r, b.Top + j);
        } else {
            segment(l, il - 1, b.Top + j);
            segment(ir + 1, r, b.Top + j);
        }
    }
}

void Polygon(Surface& s, const Pen& pen, uint32_t fill, std::span<const TPoint> points)
{
    if (points.empty())
        return;
    const PenStamp stamp(s, pen);
    const size_t n = points.size();
    int64_t ymin = points[0].Y, ymax = points[0].Y;
    for (const TPoint& p : points) {
        ymin = std::min<int64_t>(ymin, p.Y);
        ymax = std::max<int64_t>(ymax, p.Y);
    }
    ymin = std::max<int64_t>(ymin, 0);
    ymax = std::min<int64_t>(ymax, s.Height());
    std::vector<int64_t> xs;
    for (int64_t y = ymin; y < ymax; ++y) {
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            const TPoint& a = points[i];
            const TPoint& c = points[(i + 1) % n];
            if (a.Y == c.Y)
                continue;
            const TPoint& lo = a.Y < c.Y ? a : c;
            const TPoint& hi = a.Y < c.Y ? c : a;
            if (y < lo.Y || y >= hi.Y)
                continue;
            // Crossing rounded up: the first pixel centre at or right of the edge.
            const __int128 num = static_cast<__int128>(y - lo.Y) * (int64_t{hi.X} - lo.X);
            const int64_t den = int64_t{hi.Y} - lo.Y;
            int64_t q = static_cast<int64_t>(num / den);
            if (num % den != 0 && num > 0)
                ++q;
            xs.push_back(lo.X + q);
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            s.Span(xs[k], xs[k + 1] - 1, y, fill);
    }
    for (size_t i = 0; i < n; ++i) {
        const TPoint& a = points[i];
        const TPoint& c = points[(i + 1) % n];
        DrawLine(stamp, a.X, a.Y, c.X, c.Y);
    }
    if (n == 1)
        stamp.Pixel(points[0].X, points[0].Y);
}

void StretchBlit(Surface& dest, int64_t l, int64_t t, int64_t r, int64_t b, const Surface& source)
{
    const int64_t dw = r - l;
    const int64_t dh = b - t;
    const int64_t sw = source.Width();
    const int64_t sh = source.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || dest.Width() <= 0)
        return;
    // The destination's own pixels are read from a copy, so that no pixel is read after it
    // was written.
    std::vector<uint32_t> pixels;
    Surface copy;
    const Surface* from = &source;
    if (source.Row(0) == std::as_const(dest).Row(0)) {
        pixels.resize(static_cast<size_t>(sw * sh));
        for (int64_t y = 0; y < sh; ++y)
            std::copy(source.Row(y), source.Row(y) + sw, pixels.data() + y * sw);
        copy = Surface(pixels.data(), sw, sh, static_cast<std::ptrdiff_t>(sw * sizeof(uint32_t)));
        from = &copy;
    }
    const int64_t i0 = std::max<int64_t>(0, -t);
    const int64_t i1 = std::min<int64_t>(dh, dest.Height() - t);
    const int64_t k0 = std::max<int64_t>(0, -l);
    const int64_t k1 = std::min<int64_t>(dw, dest.Width() - l);
    for (int64_t i = i0; i < i1; ++i) {
        const uint32_t* row = from->Row(i * sh / dh);
        for (int64_t k = k0; k < k1; ++k)
            dest.Plot(l + k, t + i, row[k * sw / dw]);
    }
}

}  // namespace Raster
