// The presenter: the Qt window that shows the emulated screen, the rendering of the driver's
// named fonts, and the PNG dump.
#include "platform/layout/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <unistd.h>

#include "platform/layout/Fonts.h"
#include "platform/layout/Input.h"
#include "platform/layout/Screen.h"

namespace {

// The free fonts that stand in for the driver's named fonts: file, pixel size, stretch (percent).
struct TFontSource {
    const char* File;
    int PixelSize;
    int Stretch;
};
constexpr const char* Sans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
constexpr const char* Narrow =
    "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf";
constexpr const char* SerifBold = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf";
constexpr const char* Display = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
// The sizes keep the program's texts within the clip boxes it gives them ("READY" within 52
// pixels, the spaced maker's name within 148).
const std::map<std::string, TFontSource> FontSources = {
    {"Helv Normal 12", {Sans, 12, 100}},       {"Helv Normal 8", {Sans, 8, 100}},
    {"Tms Rmn Bold 16", {SerifBold, 16, 100}}, {"Helv Narrow 8pt", {Narrow, 11, 100}},
    {"Helv Narrow 24", {Narrow, 18, 100}},     {"Helv Narrow 12", {Narrow, 12, 100}},
    {"Tms Rmn Bold 12", {SerifBold, 12, 100}}, {"Parthenon 24", {Display, 22, 72}},
};

// One font rendered 1-bit, a glyph at a time: the glyph box runs from one row above the capitals
// to the descent.
class TQtGlyphRenderer final : public TGlyphRenderer {
public:
    TQtGlyphRenderer(const QString& family, const TFontSource& source)
        : FFont(DriverFont(family, source)), FMetrics(FFont), FBaseline(FMetrics.capHeight() + 1),
          FHeight(FBaseline + FMetrics.descent())
    {
    }

    int Height() const { return FHeight; }

    TGlyph Render(uint8_t c) const override
    {
        TGlyph glyph;
        if (c < 32 || c == 127)
            return glyph;
        const QChar ch(static_cast<char16_t>(Cp437ToUnicode(c)));
        // Drawn before it is measured, so that the advance comes with the glyph just rendered
        // instead of a second load of it; the box is wider than the glyphs of these fonts.
        QImage image = Draw(ch, 4 * FFont.pixelSize());
        const int width = FMetrics.horizontalAdvance(ch);
        if (width <= 0)
            return glyph;
        if (width > image.width())
            image = Draw(ch, width);
        glyph.Width = width;
        const int stride = (width + 7) / 8;
        glyph.Bits.assign(static_cast<size_t>(stride) * FHeight, 0);
        for (int y = 0; y < FHeight; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (qGray(row[x]) < 128)
                    glyph.Bits[static_cast<size_t>(y) * stride + x / 8] |= uint8_t(0x80 >> (x % 8));
        }
        return glyph;
    }

private:
    // The character in black on white from the left edge, its baseline at FBaseline.
    QImage Draw(QChar ch, int width) const
    {
        QImage image(width, FHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setFont(FFont);
            painter.setPen(Qt::black);
            painter.drawText(0, FBaseline, QString(ch));
        }
        return image;
    }

    static QFont DriverFont(const QString& family, const TFontSource& source)
    {
        QFont font(family);
        font.setPixelSize(source.PixelSize);
        font.setBold(std::string(source.File).find("Bold") != std::string::npos);
        if (source.Stretch != 100)
            font.setStretch(source.Stretch);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setKerning(false);
        return font;
    }

    QFont FFont;
    QFontMetrics FMetrics;
    int FBaseline, FHeight;
};

// The family of a font file, added to the application's fonts the first time; empty where the
// file is missing.
QString FontFamily(const char* file)
{
    static std::map<std::string, QString> families;
    auto it = families.find(file);
    if (it == families.end()) {
        const QStringList added =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
        it = families.emplace(file, added.isEmpty() ? QString() : added.first()).first;
    }
    return it->second;
}

// The face of a named font, its glyphs rendered on first use; none where the name has no font
// or its font file is missing (the cell font stands in).
std::optional<TFontFace> MakeFontFace(const std::string& name)
{
    auto it = FontSources.find(name);
    if (it == FontSources.end())
        return std::nullopt;
    const TFontSource& source = it->second;
    const QString family = FontFamily(source.File);
    if (family.isEmpty())
        return std::nullopt;
    auto renderer = std::make_shared<TQtGlyphRenderer>(family, source);
    TFontFace face;
    face.Name = name;
    face.Height = renderer->Height();
    face.Glyphs = TGlyphTable(std::move(renderer));
    return face;
}

QImage ScreenImage()
{
    QImage image(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    PresentScreen(Screen(), Palette(), reinterpret_cast<uint32_t*>(image.bits()),
                  image.bytesPerLine() / 4);
    return image;
}

// Code page 437 byte of a typed character, 0 where the code page has none.
uint8_t Cp437Of(char32_t code)
{
    static const std::map<char32_t, uint8_t> bytes = [] {
        std::map<char32_t, uint8_t> m;
        for (int c = 255; c >= 32; --c)
            m[Cp437ToUnicode(static_cast<uint8_t>(c))] = static_cast<uint8_t>(c);
        return m;
    }();
    auto it = bytes.find(code);
    return it == bytes.end() ? 0 : it->second;
}

class TMachineWidget final : public QWidget, public TInputSource {
public:
    TMachineWidget() : FImage(ScreenWidth, ScreenHeight, QImage::Format_RGB32)
    {
        setWindowTitle("Ambrith");
        setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel painted: the screen or a margin
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setMinimumSize(ScreenWidth, ScreenHeight);
        int scale = 1;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QSize room = screen->availableSize() * 9 / 10;
            scale = std::max(1, std::min(room.width() / ScreenWidth, room.height() / ScreenHeight));
        }
        resize(ScreenWidth * scale, ScreenHeight * scale);
        FImage.fill(Qt::black);  // until the first present
    }

    TInputEvent WaitEvent() override
    {
        while (FQueue.empty()) {
            if (FClosed)
                throw TMachineClosed("the machine's window was closed");
            Present();
            QEventLoop loop;
            FLoop = &loop;
            loop.exec();
            FLoop = nullptr;
        }
        TInputEvent event = FQueue.front();
        FQueue.pop_front();
        return event;
    }

    bool PollEvent(TInputEvent& event) override
    {
        Present();
        QCoreApplication::processEvents();
        if (FQueue.empty())
            return false;
        event = FQueue.front();
        FQueue.pop_front();
        return true;
    }

    // Converts what changed on the screen since the last present (all of it when the palette
    // changed) and repaints it at once.
    void Present()
    {
        std::array<uint32_t, ScreenColours> colours;
        for (int i = 0; i < ScreenColours; ++i)
            colours[i] = Palette().Rgb(i);
        std::vector<TPixelBox> changed = Screen().TakeChanges();
        if (colours != FColours) {
            FColours = colours;
            changed = {ScreenBox};
        }
        const QRect place = Placement();
        const int scale = place.width() / ScreenWidth;
        QRegion region;
        for (const TPixelBox& box : changed) {
            PresentScreen(Screen(), Palette(), reinterpret_cast<uint32_t*>(FImage.bits()),
                          FImage.bytesPerLine() / 4, box);
            region += QRect(place.x() + box.X0 * scale, place.y() + box.Y0 * scale,
                            (box.X1 - box.X0 + 1) * scale, (box.Y1 - box.Y0 + 1) * scale);
        }
        if (!region.isEmpty())
            repaint(region);
    }

protected:
    // Paints the asked-for part: of the screen the whole pixels under it, scaled from the
    // presented image, and the margins black.
    void paintEvent(QPaintEvent* e) override
    {
        const QRect place = Placement();
        const int scale = place.width() / ScreenWidth;
        QPainter painter(this);
        for (const QRect& r : e->region()) {
            const QRect part = r & place;
            if (part.isEmpty())
                continue;
            const QPoint first = (part.topLeft() - place.topLeft()) / scale;
            const QPoint last = (part.bottomRight() - place.topLeft()) / scale;
            const QRect source(first, last);
            painter.drawImage(
                QRect(place.topLeft() + source.topLeft() * scale, source.size() * scale), FImage,
                source);
        }
        for (const QRect& margin : e->region() - place)
            painter.fillRect(margin, Qt::black);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        bool shift = e->modifiers() & Qt::ShiftModifier;
        switch (e->key()) {
        case Qt::Key_Tab: Push(shift ? KeyShiftTab() : KeyTab()); return;
        case Qt::Key_Backtab: Push(KeyShiftTab()); return;
        case Qt::Key_Return:
        case Qt::Key_Enter: Push(KeyEnter()); return;
        case Qt::Key_Escape: Push(KeyEscape()); return;
        case Qt::Key_Backspace: Push(KeyBackspace()); return;
        case Qt::Key_Up: Push(KeyUp()); return;
        case Qt::Key_Down: Push(KeyDown()); return;
        case Qt::Key_Left: Push(KeyLeft()); return;
        case Qt::Key_Right: Push(KeyRight()); return;
        case Qt::Key_Home: Push(KeyEvent(ScanHome, 0)); return;
        case Qt::Key_End: Push(KeyEvent(ScanEnd, 0)); return;
        case Qt::Key_Delete: Push(KeyEvent(ScanDelete, 0)); return;
        default: break;
        }
        QString text = e->text();
        if (text.size() == 1 && text[0].unicode() >= 32)
            if (uint8_t c = Cp437Of(text[0].unicode()))
                Push(KeyChar(static_cast<char>(c)));
    }

    // Tab and Shift-Tab are the program's keys: Qt's focus chain neither takes them nor
    // repaints the window for them.
    bool focusNextPrevChild(bool) override { return false; }

    void mouseMoveEvent(QMouseEvent* e) override { PushMouse(TInputKind::MouseMove, e); }
    void mousePressEvent(QMouseEvent* e) override { PushMouse(TInputKind::MousePress, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { PushMouse(TInputKind::MouseRelease, e); }

    void closeEvent(QCloseEvent* e) override
    {
        FClosed = true;
        if (FLoop)
            FLoop->quit();
        e->accept();
    }

private:
    // The screen integer-scaled and centred; the 640 x 480 screen keeps its 4:3 shape.
    QRect Placement() const
    {
        int scale = std::max(1, std::min(width() / ScreenWidth, height() / ScreenHeight));
        int w = ScreenWidth * scale, h = ScreenHeight * scale;
        return {(width() - w) / 2, (height() - h) / 2, w, h};
    }

    void Push(const TInputEvent& event)
    {
        FQueue.push_back(event);
        if (FLoop)
            FLoop->quit();
    }

    void PushMouse(TInputKind kind, QMouseEvent* e)
    {
        QRect place = Placement();
        QPoint p = e->position().toPoint() - place.topLeft();
        int scale = place.width() / ScreenWidth;
        int x = p.x() / scale, y = p.y() / scale;
        if (p.x() < 0 || p.y() < 0 || x >= ScreenWidth || y >= ScreenHeight)
            return;
        int buttons =
            ((e->buttons() & Qt::LeftButton) ? 1 : 0) | ((e->buttons() & Qt::RightButton) ? 2 : 0);
        TInputEvent event;
        event.Kind = kind;
        event.X = x;
        event.Y = y;
        event.Buttons = buttons;
        Push(event);
    }

    QImage FImage;                                   // the screen as last presented
    std::array<uint32_t, ScreenColours> FColours{};  // its palette; none at first
    std::deque<TInputEvent> FQueue;
    QEventLoop* FLoop = nullptr;
    bool FClosed = false;
};

std::unique_ptr<TMachineWidget>& Window()
{
    static std::unique_ptr<TMachineWidget> window;
    return window;
}

}  // namespace

class TMachineApplication::TQtApplication : public QApplication {
public:
    using QApplication::QApplication;
};

namespace {

// Qt's messages while the application is made: held, and dropped when Qt gives up.
struct THeldMessage {
    QtMsgType Type;
    QString Text;
    QByteArray File, Function, Category;
    int Line;
};
std::vector<THeldMessage> HeldMessages;
void (*NoDisplay)() = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {  // the platform cannot start: no window can be opened
        NoDisplay();
        _exit(0);
    }
    HeldMessages.push_back(
        {type, text, context.file, context.function, context.category, context.line});
}

}  // namespace

TMachineApplication::TMachineApplication(int& argc, char** argv, void (*noDisplay)())
{
    if (!noDisplay) {
        FApplication = std::make_unique<TQtApplication>(argc, argv);
        return;
    }
    NoDisplay = noDisplay;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    FApplication = std::make_unique<TQtApplication>(argc, argv);
    qInstallMessageHandler(previous);
    auto text = [](const QByteArray& a) { return a.isNull() ? nullptr : a.constData(); };
    for (const THeldMessage& m : HeldMessages)
        previous(m.Type,
                 QMessageLogContext(text(m.File), m.Line, text(m.Function), text(m.Category)),
                 m.Text);
    HeldMessages.clear();
}

TMachineApplication::~TMachineApplication() = default;

void StartMachineWindow()
{
    LoadDriverFonts();
    Window() = std::make_unique<TMachineWidget>();
    Window()->show();
    SetInputSource(Window().get());
}

void StopMachineWindow()
{
    SetInputSource(nullptr);
    Window().reset();
}

void RefreshMachineWindow()
{
    if (!Window())
        return;
    Window()->Present();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LoadDriverFonts()
{
    SetFontFaceSource(MakeFontFace);
    // The faces hold Qt fonts: they go before the application does.
    qRemovePostRoutine(ClearFontFaces);
    qAddPostRoutine(ClearFontFaces);
}

bool SaveScreenPng(const std::string& path)
{
    return ScreenImage().save(QString::fromStdString(path), "PNG");
}
