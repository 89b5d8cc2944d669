#include "platform/vcl/Graphics.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <numbers>
#include <tuple>

#include "platform/vcl/Fonts.h"

namespace {

// a * b / c rounded half away from zero, as the class library scales sizes.
int MulDivRound(int a, int b, int c)
{
    const int64_t p = static_cast<int64_t>(a) * b;
    const int64_t q = (p >= 0) == (c >= 0) ? (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c)
                                           : -((std::llabs(p) + std::llabs(c) / 2) / std::llabs(c));
    return static_cast<int>(q);
}

QRgb ToRgb(TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
TColor FromRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

std::string Hex(TColor c)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// Pixel writes on an image, clipped to it. Coordinates are 64-bit so that far-off
// geometry cannot overflow on its way to the clip.
class Raster {
public:
    explicit Raster(QImage* image)
        : FBits(image && !image->isNull() ? image->bits() : nullptr),
          FStride(FBits ? image->bytesPerLine() : 0), FWidth(FBits ? image->width() : 0),
          FHeight(FBits ? image->height() : 0)
    {
    }

    int64_t Width() const { return FWidth; }
    int64_t Height() const { return FHeight; }

    void Plot(int64_t x, int64_t y, QRgb c)
    {
        if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
            return;
        Row(y)[x] = c;
    }

    // Pixels x0..x1 (inclusive) of row y.
    void Span(int64_t x0, int64_t x1, int64_t y, QRgb c)
    {
        if (y < 0 || y >= FHeight)
            return;
        x0 = std::max<int64_t>(x0, 0);
        x1 = std::min<int64_t>(x1, FWidth - 1);
        if (x0 > x1)
            return;
        QRgb* row = Row(y);
        std::fill(row + x0, row + x1 + 1, c);
    }

    // Right and bottom excluded.
    void Fill(int64_t l, int64_t t, int64_t r, int64_t b, QRgb c)
    {
        t = std::max<int64_t>(t, 0);
        b = std::min<int64_t>(b, FHeight);
        for (int64_t y = t; y < b; ++y)
            Span(l, r - 1, y, c);
    }

private:
    QRgb* Row(int64_t y) const { return reinterpret_cast<QRgb*>(FBits + y * FStride); }

    uchar* FBits;
    int64_t FStride;
    int64_t FWidth;
    int64_t FHeight;
};

// What a pen paints for one pixel of a one-pixel path.
struct PenStamp {
    Raster& raster;
    QRgb color;
    int64_t width;

    int64_t Before() const { return width / 2; }
    int64_t After() const { return width - 1 - width / 2; }

    void Pixel(int64_t x, int64_t y) const
    {
        if (width <= 1) {
            raster.Plot(x, y, color);
            return;
        }
        raster.Fill(x - Before(), y - Before(), x + After() + 1, y + After() + 1, color);
    }

    // Pixels x0..x1 (inclusive) of row y.
    void Span(int64_t x0, int64_t x1, int64_t y) const
    {
        if (x0 > x1)
            return;
        if (width <= 1) {
            raster.Span(x0, x1, y, color);
            return;
        }
        raster.Fill(x0 - Before(), y - Before(), x1 + After() + 1, y + After() + 1, color);
    }
};

// The line from (x0, y0) to (x1, y1) without its last pixel. Step i along the major
// axis puts the minor coordinate at round(i * minor / major), halves away from the
// start, so a line and its mirror image are mirror images. Only the steps that can
// reach the bitmap are walked.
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
    const int64_t extent = xMajor ? pen.raster.Width() : pen.raster.Height();
    // Steps i with major0 + smajor * i inside [-margin, extent + margin).
    const int64_t margin = pen.width;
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

// Floor of the square root of n >= 0.
int64_t ISqrt(__int128 n)
{
    if (n <= 0)
        return 0;
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<long double>(n)));
    while (static_cast<__int128>(r) * r > n)
        --r;
    while (static_cast<__int128>(r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

// Pixels of the ellipse inscribed in a box of W x H pixels at (Left, Top): a pixel
// belongs to it when its centre lies inside or on the ellipse through the box's edges.
// Worked in doubled coordinates relative to the centre, so the sets are exact and
// symmetric for even and odd sizes. Rows are computed once, for rows first..last only.
class EllipseShape {
public:
    EllipseShape(int64_t left, int64_t top, int64_t w, int64_t h, int64_t first, int64_t last)
        : FLeft(left), FTop(top), FW(w), FH(h), FFirst(first - 1)
    {
        for (int64_t j = first - 1; j <= last + 1; ++j) {
            Span s;
            s.inside = Compute(j, s.l, s.r);
            FRows.push_back(s);
        }
    }

    // Row j split into its outline pixels [l, r] minus the interior [il, ir] (empty when
    // il > ir); outline pixels are those with a 4-neighbour outside.
    bool Outline(int64_t j, int64_t& l, int64_t& r, int64_t& il, int64_t& ir) const
    {
        const Span& s = At(j);
        if (!s.inside)
            return false;
        l = s.l;
        r = s.r;
        il = l + 1;
        ir = r - 1;
        for (const Span* n : {&At(j - 1), &At(j + 1)}) {
            if (!n->inside) {
                il = r + 1;
                break;
            }
            il = std::max(il, n->l);
            ir = std::min(ir, n->r);
        }
        return true;
    }

private:
    struct Span {
        bool inside = false;
        int64_t l = 0, r = 0;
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

    int64_t FLeft, FTop, FW, FH, FFirst;
    std::vector<Span> FRows;
};

struct Box {
    int64_t l, t, r, b;
    bool Empty() const { return r <= l || b <= t; }
};

Box Normalised(int x1, int y1, int x2, int y2)
{
    return Box{std::min<int64_t>(x1, x2), std::min<int64_t>(y1, y2), std::max<int64_t>(x1, x2),
               std::max<int64_t>(y1, y2)};
}

// Rows (0-based within the box) that can touch the bitmap, with a pen's margin.
void VisibleRows(const Box& b, const Raster& raster, int64_t margin, int64_t& j0, int64_t& j1)
{
    j0 = std::max<int64_t>(0, -margin - b.t);
    j1 = std::min<int64_t>(b.b - b.t - 1, raster.Height() + margin - 1 - b.t);
}

// Angle of a vector given with y pointing down, counter-clockwise on screen, in [0, 2 pi).
double ScreenAngle(int64_t dx, int64_t dy)
{
    double a = std::atan2(static_cast<double>(-dy), static_cast<double>(dx));
    if (a < 0)
        a += 2 * std::numbers::pi;
    return a;
}

// Fonts -----------------------------------------------------------------------

struct ResolvedFont {
    QFont font;
    int ascent = 0;
    int descent = 0;
    bool overstrike = false;  // simulated bold: drawn twice, one pixel apart
};

bool HasBoldFace(const std::string& family)
{
    const QString f = QString::fromStdString(family);
    for (const QString& style : QFontDatabase::styles(f))
        if (QFontDatabase::weight(f, style) >= QFont::DemiBold)
            return true;
    return false;
}

// Bold without a bold face is simulated as the class library's platform does it: the
// regular glyphs overstruck one pixel to the right, each advance one pixel wider.
QFont MakeQFont(const std::string& family, int pixelSize, TFontStyles style,
                bool overstrike = false)
{
    QFont f(QString::fromStdString(family));
    f.setFamilies({QString::fromStdString(family)});
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold((style & fsBold) != 0 && !overstrike);
    if (overstrike)
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    f.setItalic((style & fsItalic) != 0);
    f.setUnderline((style & fsUnderline) != 0);
    f.setStrikeOut((style & fsStrikeOut) != 0);
    f.setKerning(false);
    f.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

uint16_t BigEndian16(const QByteArray& table, int offset)
{
    return static_cast<uint16_t>((static_cast<uint8_t>(table[offset]) << 8) |
                                 static_cast<uint8_t>(table[offset + 1]));
}

// The font's line ascent and descent in font units, from its OS/2 table: the Windows
// values (usWinAscent, usWinDescent), or the typographic ones when the font asks for
// them (fsSelection bit 7, USE_TYPO_METRICS).
struct LineMetrics {
    int64_t upem = 0, ascent = 0, descent = 0;
    bool Valid() const { return upem > 0 && ascent >= 0 && descent >= 0 && ascent + descent > 0; }
};

LineMetrics ReadLineMetrics(const QFont& font)
{
    LineMetrics m;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return m;
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() < 78)
        return m;
    m.upem = static_cast<int64_t>(raw.unitsPerEm());
    const bool useTypo = (BigEndian16(os2, 62) & 0x80) != 0;
    if (useTypo) {
        m.ascent = static_cast<int16_t>(BigEndian16(os2, 68));
        m.descent = -static_cast<int16_t>(BigEndian16(os2, 70));
    } else {
        m.ascent = BigEndian16(os2, 74);
        m.descent = BigEndian16(os2, 76);
    }
    return m;
}

// a * b / c rounded half up, all positive.
int Scale(int64_t a, int64_t b, int64_t c) { return static_cast<int>((2 * a * b + c) / (2 * c)); }

// The cell as the class library measures it, from the font's line metrics.
// Height < 0: em size -Height; ascent and descent are the metrics scaled to it, rounded.
// Height > 0: the cell is Height pixels, split in the metrics' proportion; the em
// size is the one that gives that cell, rounded. Height 0: the default 8 points.
// Fonts without those metrics use Qt's at an em size of |Height|.
const ResolvedFont& Resolve(const TFont& font)
{
    using Key = std::tuple<std::string, int, TFontStyles>;
    static std::map<Key, ResolvedFont> cache;
    static unsigned generation = ~0u;
    if (generation != Fonts::Generation()) {
        cache.clear();
        generation = Fonts::Generation();
    }
    const Key key{font.Name, font.Height(), font.Style};
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    const std::string family = Fonts::ResolveFamily(font.Name);
    const int h = font.Height() == 0 ? -11 : font.Height();
    const LineMetrics m = ReadLineMetrics(MakeQFont(family, 64, font.Style));
    ResolvedFont r;
    int px = std::abs(h);
    if (!m.Valid()) {
        r.font = MakeQFont(family, px, font.Style);
        const QFontMetrics qm(r.font);
        r.ascent = qm.ascent();
        r.descent = qm.descent();
    } else if (h < 0) {
        r.ascent = Scale(m.ascent, px, m.upem);
        r.descent = Scale(m.descent, px, m.upem);
    } else {
        px = std::max(1, Scale(h, m.upem, m.ascent + m.descent));
        r.ascent = Scale(h, m.ascent, m.ascent + m.descent);
        r.descent = h - r.ascent;
    }
    r.overstrike = (font.Style & fsBold) != 0 && !HasBoldFace(family);
    if (m.Valid() || r.overstrike)
        r.font = MakeQFont(family, px, font.Style, r.overstrike);
    return cache.emplace(key, std::move(r)).first->second;
}

bool CanDrawText() { return QGuiApplication::instance() != nullptr; }

QString ToQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// TFont -----------------------------------------------------------------------

int TFont::Size() const { return -MulDivRound(FHeight, 72, PixelsPerInch); }

void TFont::SetSize(int points) { FHeight = -MulDivRound(points, PixelsPerInch, 72); }

// TCanvas ---------------------------------------------------------------------

TCanvas::TCanvas(TBitmap* target)
    : Pen(new TPen), Brush(new TBrush), Font(new TFont), FTarget(target), FPen(Pen), FBrush(Brush),
      FFont(Font)
{
}

TCanvas::~TCanvas() = default;

void TCanvas::Record(const std::string& line)
{
    if (FRecorder)
        FRecorder->push_back(line);
}

namespace {

std::string PenText(const TPen& p) { return "pen=" + Hex(p.Color) + "/" + std::to_string(p.Width); }
std::string BrushText(const TBrush& b) { return "brush=" + Hex(b.Color); }

std::string Numbers(std::initializer_list<int> v)
{
    std::string s;
    for (int n : v) {
        s += ' ';
        s += std::to_string(n);
    }
    return s;
}

std::string Points(const std::vector<TPoint>& pts)
{
    std::string s;
    for (const TPoint& p : pts)
        s += " " + std::to_string(p.X) + "," + std::to_string(p.Y);
    return s;
}

}  // namespace

namespace {
Raster RasterOf(TBitmap* target) { return Raster(target ? &target->Image() : nullptr); }
PenStamp StampOf(Raster& raster, const TPen& p)
{
    return PenStamp{raster, ToRgb(p.Color), std::max(1, p.Width)};
}
}  // namespace

void TCanvas::MoveTo(int x, int y)
{
    Record("MoveTo" + Numbers({x, y}));
    FPenPos = Point(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    Record("LineTo" + Numbers({x, y}) + " " + PenText(*Pen));
    Raster raster = RasterOf(FTarget);
    const PenStamp pen = StampOf(raster, *Pen);
    DrawLine(pen, FPenPos.X, FPenPos.Y, x, y);
    FPenPos = Point(x, y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Record("Rectangle" + Numbers({x1, y1, x2, y2}) + " " + PenText(*Pen) + " " + BrushText(*Brush));
    const Box b = Normalised(x1, y1, x2, y2);
    if (b.Empty())
        return;
    Raster raster = RasterOf(FTarget);
    const PenStamp pen = StampOf(raster, *Pen);
    raster.Fill(b.l, b.t, b.r, b.b, ToRgb(Brush->Color));
    pen.Span(b.l, b.r - 1, b.t);
    pen.Span(b.l, b.r - 1, b.b - 1);
    const int64_t t0 = std::max(b.t + 1, -pen.width);
    const int64_t t1 = std::min(b.b - 2, raster.Height() + pen.width);
    for (int64_t y = t0; y <= t1; ++y) {
        pen.Pixel(b.l, y);
        pen.Pixel(b.r - 1, y);
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Record("Ellipse" + Numbers({x1, y1, x2, y2}) + " " + PenText(*Pen) + " " + BrushText(*Brush));
    const Box b = Normalised(x1, y1, x2, y2);
    if (b.Empty())
        return;
    Raster raster = RasterOf(FTarget);
    const PenStamp pen = StampOf(raster, *Pen);
    int64_t j0, j1;
    VisibleRows(b, raster, pen.width, j0, j1);
    if (j0 > j1)
        return;
    const EllipseShape e(b.l, b.t, b.r - b.l, b.b - b.t, j0, j1);
    const QRgb fill = ToRgb(Brush->Color);
    for (int64_t j = j0; j <= j1; ++j) {
        int64_t l, r, il, ir;
        if (e.Outline(j, l, r, il, ir) && il <= ir)
            raster.Span(il, ir, b.t + j, fill);
    }
    for (int64_t j = j0; j <= j1; ++j) {
        int64_t l, r, il, ir;
        if (!e.Outline(j, l, r, il, ir))
            continue;
        if (il > ir) {
            pen.Span(l, r, b.t + j);
        } else {
            pen.Span(l, il - 1, b.t + j);
            pen.Span(ir + 1, r, b.t + j);
        }
    }
}

void TCanvas::FillRect(const TRect& r)
{
    Record("FillRect" + Numbers({r.Left, r.Top, r.Right, r.Bottom}) + " " + BrushText(*Brush));
    Raster raster = RasterOf(FTarget);
    raster.Fill(r.Left, r.Top, r.Right, r.Bottom, ToRgb(Brush->Color));
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    Record("Arc" + Numbers({x1, y1, x2, y2, x3, y3, x4, y4}) + " " + PenText(*Pen));
    const Box b = Normalised(x1, y1, x2, y2);
    if (b.Empty())
        return;
    Raster raster = RasterOf(FTarget);
    const PenStamp pen = StampOf(raster, *Pen);
    int64_t j0, j1;
    VisibleRows(b, raster, pen.width, j0, j1);
    if (j0 > j1)
        return;
    const EllipseShape e(b.l, b.t, b.r - b.l, b.b - b.t, j0, j1);
    // Doubled coordinates: the centre is (l + r, t + b), pixel centres 2x + 1.
    const int64_t cx = b.l + b.r;
    const int64_t cy = b.t + b.b;
    const double start = ScreenAngle(2 * int64_t{x3} - cx, 2 * int64_t{y3} - cy);
    double sweep = ScreenAngle(2 * int64_t{x4} - cx, 2 * int64_t{y4} - cy) - start;
    if (sweep <= 0)
        sweep += 2 * std::numbers::pi;
    auto onArc = [&](int64_t x, int64_t y) {
        double a = ScreenAngle(2 * x + 1 - cx, 2 * y + 1 - cy) - start;
        if (a < 0)
            a += 2 * std::numbers::pi;
        return a <= sweep;
    };
    auto segment = [&](int64_t x0, int64_t x1, int64_t y) {
        x0 = std::max(x0, -pen.width);
        x1 = std::min(x1, raster.Width() + pen.width);
        for (int64_t x = x0; x <= x1; ++x)
            if (onArc(x, y))
                pen.Pixel(x, y);
    };
    for (int64_t j = j0; j <= j1; ++j) {
        int64_t l, r, il, ir;
        if (!e.Outline(j, l, r, il, ir))
            continue;
        if (il > ir) {
            segment(l, r, b.t + j);
        } else {
            segment(l, il - 1, b.t + j);
            segment(ir + 1, r, b.t + j);
        }
    }
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    Record("Polygon" + Points(points) + " " + PenText(*Pen) + " " + BrushText(*Brush));
    if (points.empty())
        return;
    Raster raster = RasterOf(FTarget);
    const PenStamp pen = StampOf(raster, *Pen);
    // Fill: vertices on pixel centres, even-odd rule; a scanline meets an edge over
    // [ymin, ymax) and fills from each left crossing up to, not including, the right one.
    const size_t n = points.size();
    int64_t ymin = points[0].Y, ymax = points[0].Y;
    for (const TPoint& p : points) {
        ymin = std::min<int64_t>(ymin, p.Y);
        ymax = std::max<int64_t>(ymax, p.Y);
    }
    ymin = std::max<int64_t>(ymin, 0);
    ymax = std::min<int64_t>(ymax, raster.Height());
    const QRgb fill = ToRgb(Brush->Color);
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
            raster.Span(xs[k], xs[k + 1] - 1, y, fill);
    }
    for (size_t i = 0; i < n; ++i) {
        const TPoint& a = points[i];
        const TPoint& c = points[(i + 1) % n];
        DrawLine(pen, a.X, a.Y, c.X, c.Y);
    }
    if (n == 1)
        pen.Pixel(points[0].X, points[0].Y);
}

void TCanvas::Polyline(const std::vector<TPoint>& points)
{
    Record("Polyline" + Points(points) + " " + PenText(*Pen));
    Raster raster = RasterOf(FTarget);
    const PenStamp pen = StampOf(raster, *Pen);
    for (size_t i = 1; i < points.size(); ++i)
        DrawLine(pen, points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
}

void TCanvas::TextOut(int x, int y, const std::string& text)
{
    if (FRecorder) {
        std::string style;
        if (Font->Style & fsBold)
            style += "/bold";
        if (Font->Style & fsItalic)
            style += "/italic";
        if (Font->Style & fsUnderline)
            style += "/underline";
        if (Font->Style & fsStrikeOut)
            style += "/strikeout";
        Record("TextOut" + Numbers({x, y}) + " \"" + text + "\" font=" + Font->Name + "/" +
               std::to_string(Font->Height()) + style + " color=" + Hex(Font->Color) + " " +
               BrushText(*Brush));
    }
    const int w = TextWidth(text);
    if (CanDrawText() && FTarget && !FTarget->Image().isNull() && !text.empty()) {
        const ResolvedFont& f = Resolve(*Font);
        const int64_t right = int64_t{x} + w;
        const int64_t bottom = int64_t{y} + f.ascent + f.descent;
        Raster raster = RasterOf(FTarget);
        // Glyphs may overhang their cell a little; past that, nothing can reach the bitmap.
        const int64_t slack = f.ascent + f.descent;
        if (right + slack > 0 && bottom + slack > 0 && x - slack < raster.Width() &&
            y - slack < raster.Height()) {
            raster.Fill(x, y, right, bottom, ToRgb(Brush->Color));
            QPainter painter(&FTarget->Image());
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(f.font);
            painter.setPen(QColor(ToRgb(Font->Color)));
            painter.drawText(QPoint(x, y + f.ascent), ToQString(text));
            if (f.overstrike)
                painter.drawText(QPoint(x + 1, y + f.ascent), ToQString(text));
        }
    }
    FPenPos = Point(static_cast<int32_t>(int64_t{x} + w), y);
}

int TCanvas::TextWidth(const std::string& text)
{
    if (!CanDrawText() || text.empty())
        return 0;
    return QFontMetrics(Resolve(*Font).font).horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(const std::string&)
{
    if (!CanDrawText())
        return 0;
    const ResolvedFont& f = Resolve(*Font);
    return f.ascent + f.descent;
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& source)
{
    Record("StretchDraw" + Numbers({dest.Left, dest.Top, dest.Right, dest.Bottom}) + " " +
           std::to_string(source.Width()) + "x" + std::to_string(source.Height()));
    const int64_t dw = int64_t{dest.Right} - dest.Left;
    const int64_t dh = int64_t{dest.Bottom} - dest.Top;
    const int64_t sw = source.Width();
    const int64_t sh = source.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || !FTarget)
        return;
    // Drawing a bitmap onto itself reads a copy, so no pixel is read after it was written.
    const QImage src = &source == FTarget ? source.Image().copy() : source.Image();
    Raster raster = RasterOf(FTarget);
    const int64_t i0 = std::max<int64_t>(0, -dest.Top);
    const int64_t i1 = std::min<int64_t>(dh, raster.Height() - dest.Top);
    const int64_t k0 = std::max<int64_t>(0, -dest.Left);
    const int64_t k1 = std::min<int64_t>(dw, raster.Width() - dest.Left);
    for (int64_t i = i0; i < i1; ++i) {
        const QRgb* row =
            reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>(i * sh / dh)));
        for (int64_t k = k0; k < k1; ++k)
            raster.Plot(dest.Left + k, dest.Top + i, row[k * sw / dw]);
    }
}

void TCanvas::Draw(int x, int y, const TBitmap& source)
{
    Record("Draw" + Numbers({x, y}) + " " + std::to_string(source.Width()) + "x" +
           std::to_string(source.Height()));
    auto* log = FRecorder;  // one line for the call, not a second for the copy
    FRecorder = nullptr;
    StretchDraw(Rect(x, y, x + source.Width(), y + source.Height()), source);
    FRecorder = log;
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!FTarget)
        return clBlack;
    const QImage& img = FTarget->Image();
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return clBlack;
    return FromRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    Record("SetPixel" + Numbers({x, y}) + " " + Hex(c));
    Raster raster = RasterOf(FTarget);
    raster.Plot(x, y, ToRgb(c));
}

// TBitmap ---------------------------------------------------------------------

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()), FCanvas(std::make_unique<TCanvas>(this)) {}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return FImage->width(); }
int TBitmap::Height() const { return FImage->height(); }

void TBitmap::SetSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height())
        return;
    if (width == 0 || height == 0) {
        *FImage = QImage();
        return;
    }
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(qRgb(255, 255, 255));
    const int w = std::min(width, Width());
    const int h = std::min(height, Height());
    for (int y = 0; y < h; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(FImage->constScanLine(y));
        std::copy(from, from + w, reinterpret_cast<QRgb*>(next.scanLine(y)));
    }
    *FImage = std::move(next);
}

QImage& TBitmap::Image() { return *FImage; }
const QImage& TBitmap::Image() const { return *FImage; }

bool TBitmap::SaveToPng(const std::string& path) const
{
    if (FImage->isNull())
        return false;
    return FImage->save(QString::fromStdString(path), "PNG");
}
