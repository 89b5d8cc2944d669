/*
 * Draws shapes, text and bitmaps into the 32-bit pixels of a TBitmap and works out the face and
 * cell that text gets. A TCanvas drawing call logs itself if a recorder is attached, has the
 * Raster functions paint on a surface over the target's image (QPainter for glyphs), then passes
 * the box it may have painted through Touch to TBitmap::Changed. Font requests go through Face for
 * family and em size, and through Resolve where the cell is needed too; both rest on caches that a
 * new Fonts::Generation() empties. TBitmap::SetSize only notes the size, and MakeSize builds the
 * pixels at the next Image() call, so pixels must be reached through Image().
 */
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
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include "platform/vcl/Primitives.h"
#include "platform/vcl/Surface.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/MulDiv.h"

namespace {

// TColor keeps red in the low byte and QRgb keeps it in the third, so neither can stand in for the
// other: clRed, 0x0000FF, becomes 0xFFFF0000, with alpha set to opaque.
QRgb ToRgb(TColor c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }
TColor FromRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

std::string Hex(TColor c)
{
    // Holds exactly the hash sign, six digits and the terminating zero; clNavy gives "#000080".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

// Fonts -----------------------------------------------------------------------

bool HasBoldFace(const std::string& family)
{
    const QString f = QString::fromStdString(family);
    // Weights are compared, not style names, and a semi-bold face is enough. A family unknown to
    // Qt lists no styles, so the answer is false and bold gets simulated.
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
    // Qt accepts only pixel sizes above zero.
    f.setPixelSize(std::max(1, pixelSize));
    // With overstrike the regular face is requested; asking for bold as well would let Qt thicken
    // glyphs that TextOut already draws twice.
    f.setBold((style & fsBold) != 0 && !overstrike);
    if (overstrike)
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    f.setItalic((style & fsItalic) != 0);
    f.setUnderline((style & fsUnderline) != 0);
    f.setStrikeOut((style & fsStrikeOut) != 0);
    // Without kerning a character's advance does not depend on its neighbours.
    f.setKerning(false);
    // NoFontMerging keeps Qt from taking missing glyphs out of other families, whose metrics would
    // not match the cell worked out here.
    f.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The bytes go through uint8_t because char may be signed: a low byte of 0xFF would otherwise
// extend to all ones and wipe out the high byte. The caller must make sure that offset + 1 lies
// inside the table.
uint16_t BigEndian16(const QByteArray& table, int offset)
{
    return static_cast<uint16_t>((static_cast<uint8_t>(table[offset]) << 8) |
                                 static_cast<uint8_t>(table[offset + 1]));
}

// The font's line ascent and descent in font units, from its OS/2 table: the Windows
// values (usWinAscent, usWinDescent), or the typographic ones when the font asks for
// them (fsSelection bit 7, USE_TYPO_METRICS).
struct LineMetrics {
    int64_t Upem = 0, Ascent = 0, Descent = 0;
    // The zero defaults are not valid, so metrics that could not be read send the callers to their
    // fallback. It also guards the divisions by Upem and by Ascent + Descent.
    bool Valid() const { return Upem > 0 && Ascent >= 0 && Descent >= 0 && Ascent + Descent > 0; }
};

LineMetrics ReadLineMetrics(const QFont& font)
{
    LineMetrics m;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return m;
    const QByteArray os2 = raw.fontTable("OS/2");
    // The last field read is the two bytes at offset 76, hence 78 bytes at least.
    if (os2.size() < 78)
        return m;
    m.Upem = static_cast<int64_t>(raw.unitsPerEm());
    const bool useTypo = (BigEndian16(os2, 62) & 0x80) != 0;
    if (useTypo) {
        m.Ascent = static_cast<int16_t>(BigEndian16(os2, 68));
        // The typographic descender is signed and negative below the baseline, while Descent
        // counts downwards as a positive number: -434 becomes 434. The Windows pair below is
        // unsigned and taken as it stands.
        m.Descent = -static_cast<int16_t>(BigEndian16(os2, 70));
    } else {
        m.Ascent = BigEndian16(os2, 74);
        m.Descent = BigEndian16(os2, 76);
    }
    return m;
}

// a * b / c rounded half up, all positive.
int Scale(int64_t a, int64_t b, int64_t c) { return static_cast<int>((2 * a * b + c) / (2 * c)); }

// The caches below hold what the registered fonts give; a registration empties them.
template <class Map>
Map& ForThisGeneration(Map& cache, unsigned& generation)
{
    if (generation != Fonts::Generation()) {
        // This destroys the entries, so a reference handed out by Face, Resolve or FaceMetrics
        // must not be kept across a font registration. Mere insertions leave references into a
        // std::map intact.
        cache.clear();
        generation = Fonts::Generation();
    }
    return cache;
}

// The line metrics of a face (a family's regular, bold or italic face), read once from a
// font of that face: they are the face's, whatever the size.
const LineMetrics& FaceMetrics(const std::string& family, bool boldFace, bool italic,
                               const QFont& sample)
{
    using Key = std::tuple<std::string, bool, bool>;
    static std::map<Key, LineMetrics> cache;
    static unsigned generation = ~0u;
    auto& faces = ForThisGeneration(cache, generation);
    const Key key{family, boldFace, italic};
    if (auto it = faces.find(key); it != faces.end())
        return it->second;
    // The sample is read only on a miss, so it must be of the face that the key names; its size
    // does not matter, as the metrics are in font units.
    return faces.emplace(key, ReadLineMetrics(sample)).first->second;
}

// The face a font is drawn with. The cell (Ascent, Descent) is worked out on first use,
// as it needs the font loaded; the em size only does for Height > 0.
struct ResolvedFont {
    std::string Family;
    TFontStyles Style = 0;
    int PixelSize = 0;
    QFont Font;
    bool Overstrike = false;  // simulated bold: drawn twice, one pixel apart
    bool HasCell = false;
    int Ascent = 0;
    int Descent = 0;

    const LineMetrics& Metrics(const QFont& sample) const
    {
        // Simulated bold is drawn with the regular face, so it is filed under that face and shares
        // its metrics.
        return FaceMetrics(Family, (Style & fsBold) && !Overstrike, (Style & fsItalic) != 0,
                           sample);
    }
};

// The cell as the class library measures it, from the font's line metrics.
// Height < 0: em size -Height; ascent and descent are the metrics scaled to it, rounded.
// Height > 0: the cell is Height pixels, split in the metrics' proportion; the em
// size is the one that gives that cell, rounded. Height 0: the default 8 points.
// Fonts without those metrics use Qt's at an em size of |Height|.
ResolvedFont& Face(const TFont& font)
{
    using Key = std::tuple<std::string, int, TFontStyles>;
    static std::map<Key, ResolvedFont> cache;
    static unsigned generation = ~0u;
    auto& fonts = ForThisGeneration(cache, generation);
    // The key holds the name and height as requested, before any resolving, and leaves out the
    // colour, which has no influence on the face.
    const Key key{font.Name, font.Height(), font.Style};
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;

    ResolvedFont r;
    r.Family = Fonts::ResolveFamily(font.Name);
    r.Style = font.Style;
    r.Overstrike = (font.Style & fsBold) != 0 && !HasBoldFace(r.Family);
    // 8 points at 96 pixels per inch are 8 * 96 / 72 = 10.67 pixels, rounded to 11; the minus sign
    // makes it an em size.
    const int h = font.Height() == 0 ? -11 : font.Height();
    r.PixelSize = std::abs(h);
    if (h > 0) {
        const LineMetrics& m = r.Metrics(MakeQFont(r.Family, h, font.Style, r.Overstrike));
        if (m.Valid()) {
            // For example, with h = 20, Upem = 2048, Ascent = 1854 and Descent = 434, the em size
            // is 20 * 2048 / 2288 = 17.9, so 18, and the ascent is 20 * 1854 / 2288 = 16.2, so 16.
            r.PixelSize = std::max(1, Scale(h, m.Upem, m.Ascent + m.Descent));
            r.Ascent = Scale(h, m.Ascent, m.Ascent + m.Descent);
            // Taking the rest keeps the cell at exactly h. Rounding both parts could overshoot: a
            // height of 5 split evenly would give 3 + 3, where this gives 3 + 2.
            r.Descent = h - r.Ascent;
            r.HasCell = true;
        }
    }
    // Built only now, because a positive height may have replaced PixelSize above. If the metrics
    // were not valid, h stays the em size and Resolve fills in the cell.
    r.Font = MakeQFont(r.Family, r.PixelSize, font.Style, r.Overstrike);
    return fonts.emplace(key, std::move(r)).first->second;
}

// The face with its cell.
const ResolvedFont& Resolve(const TFont& font)
{
    // This refers to the cached entry itself, so the cell stored below is worked out once for each
    // key.
    ResolvedFont& r = Face(font);
    if (!r.HasCell) {
        const LineMetrics& m = r.Metrics(r.Font);
        if (m.Valid()) {
            // With PixelSize = 11, Upem = 2048, Ascent = 1854 and Descent = 434 this gives 9.96
            // and 2.33, rounded to 10 and 2: a cell of 12 pixels. Both parts are rounded on their
            // own, as no total has to be met here.
            r.Ascent = Scale(m.Ascent, r.PixelSize, m.Upem);
            r.Descent = Scale(m.Descent, r.PixelSize, m.Upem);
        } else {
            const QFontMetrics qm(MakeQFont(r.Family, r.PixelSize, r.Style));
            r.Ascent = qm.ascent();
            r.Descent = qm.descent();
        }
        r.HasCell = true;
    }
    return r;
}

// Qt's font classes need the application object. Without one, TextWidth and TextHeight give 0 and
// TextOut paints nothing, while shapes still work.
bool CanDrawText() { return QGuiApplication::instance() != nullptr; }

// Text is taken as UTF-8; passing the length keeps any zero bytes inside the string.
QString ToQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// TFont -----------------------------------------------------------------------

int TFont::Size() const { return -MulDiv(FHeight, 72, PixelsPerInch); }

// 8 points give -11, and Size turns that back into 11 * 72 / 96 = 8.25, so 8. Negative points
// would give a positive Height, which means a cell height instead of an em size.
void TFont::SetSize(int points) { FHeight = -MulDiv(points, PixelsPerInch, 72); }

// Returns copies, so the result outlives a clearing of the caches. Going through Resolve, it loads
// the font if the cell is not known yet.
TFontFace FontFace(const TFont& Font)
{
    const ResolvedFont& r = Resolve(Font);
    return {r.Family, r.PixelSize, r.Ascent, r.Descent, r.Overstrike};
}

TFontEm FontEm(const TFont& Font)
{
    const ResolvedFont& r = Face(Font);
    return {r.Family, r.PixelSize};
}

// TCanvas ---------------------------------------------------------------------

TCanvas::TCanvas(TBitmap* target)
    : Pen{new TPen}, Brush{new TBrush}, Font{new TFont}, FTarget{target}, FPen{Pen}, FBrush{Brush},
      FFont{Font}
{
}

// Pen, Brush and Font are plain pointers to what FPen, FBrush and FFont own, so they end with the
// canvas.
TCanvas::~TCanvas() = default;

// Does not test FRecorder: callers must do so first, which also saves them building the line when
// nothing is recorded.
void TCanvas::Record(std::string line) { FRecorder->push_back(std::move(line)); }

namespace {

std::string PenText(const TPen& p) { return "pen=" + Hex(p.Color) + "/" + std::to_string(p.Width); }
std::string BrushText(const TBrush& b) { return "brush=" + Hex(b.Color); }

// Each number brings its own leading space, so the result can directly follow the name of the
// call.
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

// The image's pixels as a surface to draw on (Format_RGB32: one 32-bit word a pixel).
Raster::Surface SurfaceOf(QImage& image)
{
    if (image.isNull())
        return {};
    // bits() first gives the image its own copy of the pixels if they are shared, so writing
    // leaves other copies alone. The pointer holds only until the image is resized or detached
    // again.
    return Raster::Surface(reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
                           image.bytesPerLine());
}

// The same, only to be read: the image is not detached from its copies.
Raster::Surface ReadSurfaceOf(const QImage& image)
{
    if (image.isNull())
        return {};
    // The const is cast away only to fit the Surface constructor; writing through this surface
    // would change every image that shares the pixels.
    return Raster::Surface(
        const_cast<uint32_t*>(reinterpret_cast<const uint32_t*>(image.constBits())), image.width(),
        image.height(), image.bytesPerLine());
}

Raster::Surface SurfaceOf(TBitmap* target)
{
    // Image() applies a pending size first. Without a target the surface is empty, which lets the
    // drawing calls run without a test of their own.
    return target ? SurfaceOf(target->Image()) : Raster::Surface();
}

Raster::Pen PenOf(const TPen& p) { return Raster::Pen{ToRgb(p.Color), p.Width}; }

// The box of the points, widened by the reach of the pen's squares: what a path through
// them, or a shape with two of them as corners, may paint.
struct Bounds {
    // Starts inside out, so the first point sets all four sides. The 64-bit sides leave room to
    // widen coordinates near the limits of int.
    int64_t Left = INT64_MAX, Top = INT64_MAX, Right = INT64_MIN, Bottom = INT64_MIN;
};

Bounds PenBounds(std::span<const TPoint> points, const TPen& pen)
{
    Bounds b;
    for (const TPoint& p : points) {
        b.Left = std::min<int64_t>(b.Left, p.X);
        b.Top = std::min<int64_t>(b.Top, p.Y);
        b.Right = std::max<int64_t>(b.Right, p.X);
        b.Bottom = std::max<int64_t>(b.Bottom, p.Y);
    }
    // The full width is more than the squares reach, so the box errs on the large side. A pen of
    // width 3 from (10, 10) to (20, 10) gives 7 to 24 across and 7 to 14 down; the extra 1 is
    // there because Right and Bottom are exclusive. With no points the box stays inside out and
    // Touch drops it.
    const int64_t reach = std::max(1, pen.Width);
    return {b.Left - reach, b.Top - reach, b.Right + 1 + reach, b.Bottom + 1 + reach};
}

// Marks what of the box lies on the target as changed.
void Touch(TBitmap* target, const Bounds& b)
{
    if (!target)
        return;
    // Clipping comes before the casts: what is left lies between 0 and the bitmap's size, so it
    // fits int32_t. A box wholly outside ends up empty and is not reported.
    const int64_t l = std::max<int64_t>(b.Left, 0);
    const int64_t t = std::max<int64_t>(b.Top, 0);
    const int64_t r = std::min<int64_t>(b.Right, target->Width());
    const int64_t bottom = std::min<int64_t>(b.Bottom, target->Height());
    if (l < r && t < bottom)
        target->Changed(Rect(static_cast<int32_t>(l), static_cast<int32_t>(t),
                             static_cast<int32_t>(r), static_cast<int32_t>(bottom)));
}

}  // namespace

void TCanvas::MoveTo(int x, int y)
{
    if (FRecorder)
        Record("MoveTo" + Numbers({x, y}));
    // Nothing is painted, so nothing is marked as changed.
    FPenPos = Point(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    if (FRecorder)
        Record("LineTo" + Numbers({x, y}) + " " + PenText(*Pen));
    Raster::Surface surface = SurfaceOf(FTarget);
    Raster::Line(surface, PenOf(*Pen), FPenPos.X, FPenPos.Y, x, y);
    const TPoint ends[] = {FPenPos, Point(x, y)};
    Touch(FTarget, PenBounds(ends, *Pen));
    // Has to come last, as both the line and its box start from the old pen position.
    FPenPos = Point(x, y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (FRecorder)
        Record("Rectangle" + Numbers({x1, y1, x2, y2}) + " " + PenText(*Pen) + " " +
               BrushText(*Brush));
    Raster::Surface surface = SurfaceOf(FTarget);
    Raster::Rectangle(surface, PenOf(*Pen), ToRgb(Brush->Color),
                      Raster::Box::Corners(x1, y1, x2, y2));
    // The corners may come in any order, since PenBounds takes the smallest and largest of each
    // coordinate.
    const TPoint corners[] = {Point(x1, y1), Point(x2, y2)};
    Touch(FTarget, PenBounds(corners, *Pen));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (FRecorder)
        Record("Ellipse" + Numbers({x1, y1, x2, y2}) + " " + PenText(*Pen) + " " +
               BrushText(*Brush));
    Raster::Surface surface = SurfaceOf(FTarget);
    Raster::Ellipse(surface, PenOf(*Pen), ToRgb(Brush->Color),
                    Raster::Box::Corners(x1, y1, x2, y2));
    const TPoint corners[] = {Point(x1, y1), Point(x2, y2)};
    Touch(FTarget, PenBounds(corners, *Pen));
}

void TCanvas::FillRect(const TRect& r)
{
    if (FRecorder)
        Record("FillRect" + Numbers({r.Left, r.Top, r.Right, r.Bottom}) + " " + BrushText(*Brush));
    Raster::Surface surface = SurfaceOf(FTarget);
    surface.Fill(r.Left, r.Top, r.Right, r.Bottom, ToRgb(Brush->Color));
    // No pen is involved, so the box is not widened. A rectangle with its sides reversed counts as
    // empty and marks nothing.
    Touch(FTarget, {r.Left, r.Top, r.Right, r.Bottom});
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (FRecorder)
        Record("Arc" + Numbers({x1, y1, x2, y2, x3, y3, x4, y4}) + " " + PenText(*Pen));
    Raster::Surface surface = SurfaceOf(FTarget);
    Raster::Arc(surface, PenOf(*Pen), Raster::Box::Corners(x1, y1, x2, y2), x3, y3, x4, y4);
    const TPoint corners[] = {Point(x1, y1), Point(x2, y2)};
    Touch(FTarget, PenBounds(corners, *Pen));
}

void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    if (FRecorder)
        Record("Polygon" + Points(points) + " " + PenText(*Pen) + " " + BrushText(*Brush));
    Raster::Surface surface = SurfaceOf(FTarget);
    Raster::Polygon(surface, PenOf(*Pen), ToRgb(Brush->Color), points);
    Touch(FTarget, PenBounds(points, *Pen));
}

void TCanvas::Polyline(const std::vector<TPoint>& points)
{
    if (FRecorder)
        Record("Polyline" + Points(points) + " " + PenText(*Pen));
    Raster::Surface surface = SurfaceOf(FTarget);
    Raster::Polyline(surface, PenOf(*Pen), points);
    Touch(FTarget, PenBounds(points, *Pen));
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
    // Measured even when nothing can be drawn, because the pen moves by this width in every case.
    const int w = TextWidth(text);
    if (CanDrawText() && FTarget && !FTarget->Image().isNull() && !text.empty()) {
        const ResolvedFont& f = Resolve(*Font);
        const int64_t right = int64_t{x} + w;
        const int64_t bottom = int64_t{y} + f.Ascent + f.Descent;
        Raster::Surface surface = SurfaceOf(FTarget);
        // Glyphs may overhang their cell a little; past that, nothing can reach the bitmap.
        const int64_t slack = f.Ascent + f.Descent;
        // For example, text 40 wide with a cell of 12 at x = -60 ends at -20, and even 12 pixels
        // of overhang stop at -8, so it is skipped. The sums are 64-bit so that far-off positions
        // do not overflow.
        if (right + slack > 0 && bottom + slack > 0 && x - slack < surface.Width() &&
            y - slack < surface.Height()) {
            // The background goes first, or it would cover the glyphs. It fills the exact cell,
            // without the slack.
            surface.Fill(x, y, right, bottom, ToRgb(Brush->Color));
            QPainter painter(&FTarget->Image());
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(f.Font);
            painter.setPen(QColor(ToRgb(Font->Color)));
            // Qt places text by its baseline while y is the top of the cell: y = 6 with an ascent
            // of 10 puts the baseline at 16.
            painter.drawText(QPoint(x, y + f.Ascent), ToQString(text));
            if (f.Overstrike)
                painter.drawText(QPoint(x + 1, y + f.Ascent), ToQString(text));
            // The box includes the slack, so overhanging glyph pixels are marked as well.
            Touch(FTarget, {x - slack, y - slack, right + slack, bottom + slack});
        }
    }
    FPenPos = Point(static_cast<int32_t>(int64_t{x} + w), y);
}

int TCanvas::TextWidth(const std::string& text)
{
    if (!CanDrawText() || text.empty())
        return 0;
    // Face is enough, as a width needs no cell. For simulated bold the letter spacing set in
    // MakeQFont already adds the one pixel for each character.
    return QFontMetrics(Face(*Font).Font).horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(const std::string&)
{
    if (!CanDrawText())
        return 0;
    // The height depends on the font alone, so an empty text has the full cell height too.
    const ResolvedFont& f = Resolve(*Font);
    return f.Ascent + f.Descent;
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& source)
{
    if (FRecorder)
        Record("StretchDraw" + Numbers({dest.Left, dest.Top, dest.Right, dest.Bottom}) + " " +
               std::to_string(source.Width()) + "x" + std::to_string(source.Height()));
    // The target first: should it be detached from a copy, a source drawn onto itself
    // then shares its new pixels.
    Raster::Surface surface = SurfaceOf(FTarget);
    Raster::StretchBlit(surface, dest.Left, dest.Top, dest.Right, dest.Bottom,
                        ReadSurfaceOf(source.Image()));
    Touch(FTarget, {dest.Left, dest.Top, dest.Right, dest.Bottom});
}

void TCanvas::Draw(int x, int y, const TBitmap& source)
{
    if (FRecorder)
        Record("Draw" + Numbers({x, y}) + " " + std::to_string(source.Width()) + "x" +
               std::to_string(source.Height()));
    auto* log = FRecorder;  // one line for the call, not a second for the copy
    FRecorder = nullptr;
    // The destination has the source's own size, so pixels are copied one to one; StretchDraw also
    // marks the change.
    StretchDraw(Rect(x, y, x + source.Width(), y + source.Height()), source);
    FRecorder = log;
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!FTarget)
        return clBlack;
    // The const reference selects the const Image(), so reading a pixel does not detach the image
    // from its copies.
    const TBitmap& target = *FTarget;
    return FromRgb(ReadSurfaceOf(target.Image()).Pixel(x, y, ToRgb(clBlack)));
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    if (FRecorder)
        Record("SetPixel" + Numbers({x, y}) + " " + Hex(c));
    Raster::Surface surface = SurfaceOf(FTarget);
    surface.Plot(x, y, ToRgb(c));
    // The 64-bit sums keep x + 1 from overflowing at the largest int. Off the bitmap the clipped
    // box is empty, so nothing is marked.
    Touch(FTarget, {x, y, int64_t{x} + 1, int64_t{y} + 1});
}

// TBitmap ---------------------------------------------------------------------

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()), FCanvas(std::make_unique<TCanvas>(this)) {}

// Going through SetSize means that a bitmap made with a size starts with its whole extent marked
// as changed.
TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

// Defined here because QImage is only declared in the header, and deleting it needs the full type.
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == FWidth && height == FHeight)
        return;
    // Covers the old extent as well as the new one, so that whoever presents the bitmap also
    // refreshes the part given up by shrinking.
    const TRect extent = Rect(0, 0, std::max(width, FWidth), std::max(height, FHeight));
    // The smallest size passed through counts: a width of 100 set to 50 and then to 80 before any
    // use keeps 50 columns, and MakeSize leaves the other 30 white.
    FKeptWidth = std::min(FKeptWidth, width);
    FKeptHeight = std::min(FKeptHeight, height);
    FWidth = width;
    FHeight = height;
    // Comes after the fields are set, since it may run OnChange, which can ask for the new size.
    Changed(extent);
}

void TBitmap::MakeSize() const
{
    if (FImage->width() == FWidth && FImage->height() == FHeight)
        return;
    QImage next;
    // If either side is 0 the image stays null, and drawing then gets an empty surface.
    if (FWidth > 0 && FHeight > 0) {
        next = QImage(FWidth, FHeight, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so all are made white before the kept ones are copied
        // in.
        next.fill(qRgb(255, 255, 255));
        // Copied row by row, because rows of the two images differ in length and start at
        // different distances.
        for (int y = 0; y < FKeptHeight; ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(FImage->constScanLine(y));
            std::copy(from, from + FKeptWidth, reinterpret_cast<QRgb*>(next.scanLine(y)));
        }
    }
    *FImage = std::move(next);
    // From here on the whole image counts as kept, until SetSize lowers the limits again.
    FKeptWidth = FWidth;
    FKeptHeight = FHeight;
}

// The reference stays good when the size changes, as MakeSize assigns into the same QImage;
// pointers to its scan lines do not.
QImage& TBitmap::Image()
{
    MakeSize();
    return *FImage;
}

const QImage& TBitmap::Image() const
{
    MakeSize();
    return *FImage;
}

void TBitmap::Changed(const TRect& Area)
{
    // Empty areas must not be stored: an empty FChanged is what tells that nothing has changed
    // yet.
    if (Area.Left >= Area.Right || Area.Top >= Area.Bottom)
        return;
    const bool first = FChanged.Left >= FChanged.Right;
    if (first) {
        FChanged = Area;
    } else {
        // One box is kept for everything, so two far corners mark all between them: (0, 0, 10, 10)
        // and (90, 90, 100, 100) become (0, 0, 100, 100).
        FChanged.Left = std::min(FChanged.Left, Area.Left);
        FChanged.Top = std::min(FChanged.Top, Area.Top);
        FChanged.Right = std::max(FChanged.Right, Area.Right);
        FChanged.Bottom = std::max(FChanged.Bottom, Area.Bottom);
    }
    // Called after the area is stored, so that a handler calling TakeChanges gets it. Later
    // changes only widen the box, without another call, until it is taken.
    if (first && OnChange)
        OnChange();
}

TRect TBitmap::TakeChanges() { return std::exchange(FChanged, TRect{}); }

bool TBitmap::SaveToPng(const std::string& path) const
{
    // Image() applies a pending size first, so the file has the current one. A bitmap without
    // pixels gives false, as does a failed write.
    if (Image().isNull())
        return false;
    return Image().save(QString::fromStdString(path), "PNG");
}
