/*
 * Drives the main window through start-up and compares what it leaves behind with expected values:
 * control bounds, cursors, the painted bar and splash, and the files and locks of the private font
 * copy. A test that needs a special font list, font file or runtime folder sets it before Start,
 * since start-up acts on it there. Drawing is checked by painting the same picture again on a
 * bitmap and comparing pixels. Where the end of a run matters, the test calls Close and then looks
 * at what is left on disk. The helpers at the top read files, compare bitmaps, probe folder locks
 * and supply the id of an ended process.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <fstream>
#include <iterator>

#include "frontend/Privfont.h"
#include "frontend/resources/Resources.h"
#include "platform/win32/Fonts.h"
#include "tests/frontend/MainFixture.h"

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every pixel of a and b agree.
bool SamePixels(TBitmap* a, TBitmap* b)
{
    // The sizes must agree first, because the loops below read both bitmaps within the bounds of
    // a.
    if (a->Width() != b->Width() || a->Height() != b->Height())
        return false;
    for (int y = 0; y < a->Height(); ++y)
        for (int x = 0; x < a->Width(); ++x)
            if (a->Canvas()->Pixel(x, y) != b->Canvas()->Pixel(x, y))
                return false;
    return true;
}

// Whether a lock on the folder can be had (not while another holder keeps one).
bool CanLock(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A flock lock belongs to the open file description, so this fresh open conflicts even with a
    // lock held by this same process. LOCK_NB makes a held lock fail at once instead of waiting. A
    // folder that cannot be opened also counts as not lockable.
    const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Closing also drops the lock just won, so the probe leaves the folder as it found it.
    if (fd >= 0)
        ::close(fd);
    return free;
}

// The id of a process that has ended.
pid_t EndedPid()
{
    // The child leaves through _exit, which skips the exit handlers and buffered output it
    // inherited from the test run. The wait then reaps it, as an unreaped child would still be
    // found as an existing process.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

}  // namespace

TEST_F(MainFixture, WindowAndControlBoundsAfterStartUp)
{
    Start();
    EXPECT_EQ(Form->Caption(), "Version 1.2");
    const QImage icon = Form->Widget()->windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(icon.pixelColor(3, 3), QColor(128, 0, 0));
    EXPECT_EQ(icon.pixelColor(5, 4), QColor(255, 0, 0));
    EXPECT_EQ(icon.pixelColor(3, 28), QColor(0, 128, 0));
    EXPECT_EQ(Form->Left(), 33);
    EXPECT_EQ(Form->Top(), 114);
    EXPECT_EQ(Form->ClientWidth(), 650);
    EXPECT_EQ(Form->ClientHeight(), 350);
    EXPECT_EQ(ScaleFactor, 1.2);
    EXPECT_EQ(CurrentPage, 0);
    EXPECT_EQ(AppPath, Folder.string() + "/");
    // Right and bottom edges are exclusive: Image1 ends at 42 where Image2 begins, and Image2 is
    // 350 - 42 = 308 high, the same as its picture below.
    struct {
        TControl* Control;
        TRect Bounds;
    } const table[] = {
        {Form->Image1, Rect(0, 0, 650, 42)},      {Form->Image2, Rect(0, 42, 650, 350)},
        {Form->GB1, Rect(391, 56, 624, 190)},     {Form->Image3, Rect(90, 95, 186, 122)},
        {Form->NumEdit1, Rect(112, 23, 186, 48)}, {Form->NumEdit2, Rect(112, 58, 186, 83)},
        {Form->GB2, Rect(391, 193, 624, 250)},    {Form->Image4, Rect(146, 22, 208, 44)},
        {Form->RB1, Rect(17, 25, 66, 46)},        {Form->LMDRadioButton1, Rect(62, 25, 131, 46)},
        {Form->GB3, Rect(391, 253, 624, 341)},    {Form->Image5, Rect(13, 25, 216, 83)},
    };
    for (const auto& row : table)
        EXPECT_EQ(row.Control->BoundsRect(), row.Bounds) << row.Control->Left();
    const std::pair<TLabel*, TPoint> labels[] = {{Form->Label1, Point(17, 28)},
                                                 {Form->Label2, Point(17, 62)},
                                                 {Form->Label3, Point(193, 62)},
                                                 {Form->Label4, Point(193, 28)}};
    for (const auto& [label, at] : labels)
        EXPECT_EQ(Point(label->Left(), label->Top()), at) << label->Caption();
    EXPECT_EQ(Form->Image2->Picture()->Width(), 650);
    EXPECT_EQ(Form->Image2->Picture()->Height(), 308);
    // The control is 208 - 146 = 62 wide, so its 57 pixel picture does not fill it unscaled.
    EXPECT_EQ(Form->Image4->Picture()->Width(), 57);  // the arrows, stretched
    // A negative height follows the Windows convention: it measures the characters without the
    // internal leading, where a positive one measures the whole cell.
    EXPECT_EQ(Form->GB1->Font().Height(), -19);
    EXPECT_EQ(Form->GB1->Font().Style, static_cast<TFontStyles>(fsBold));
    EXPECT_EQ(Form->Label1->Font().Height(), -16);
    EXPECT_EQ(Form->NumEdit1->MaxLength(), 10);
    // Zero means no limit on the length, not that nothing can be typed.
    EXPECT_EQ(Form->NumEdit2->MaxLength(), 0);
    EXPECT_FALSE(Form->ListBox1->Visible());
    EXPECT_EQ(Form->ListBox1->Items().Count(), 12);
    EXPECT_TRUE(Form->RB1->Checked());
    EXPECT_FALSE(Form->LMDRadioButton1->Checked());
    // FormShow: the panels hidden, the button painted, the part cursors registered
    EXPECT_FALSE(Form->GB1->Visible() || Form->GB2->Visible() || Form->GB3->Visible());
    TCanvas* button = Form->Image3->Canvas();
    EXPECT_EQ(button->Pixel(0, 0), clBlack);
    // Image3 is 186 - 90 = 96 wide and 122 - 95 = 27 high, so this is its last pixel, the corner
    // opposite (0, 0).
    EXPECT_EQ(button->Pixel(95, 26), clBlack);
    EXPECT_EQ(button->Pixel(1, 1), clBtnFace);
    for (TCursor c : {22, 23}) {
        auto* cursor = static_cast<const QCursor*>(Screen->Cursors(c));
        ASSERT_NE(cursor, nullptr) << c;
        EXPECT_EQ(cursor->hotSpot(), QPoint(15, 15));
        EXPECT_EQ(cursor->bitmap().size(), QSize(32, 32));
    }
}

TEST_F(MainFixture, PartCursorsAreTheBlackSymbolOnAClearGround)
{
    Start();
    const std::pair<TCursor, const char*> cursors[] = {{22, "CAPACITOR"}, {23, "RESISTOR"}};
    for (const auto& [number, name] : cursors) {
        SCOPED_TRACE(name);
        auto* cursor = static_cast<const QCursor*>(Screen->Cursors(number));
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->hotSpot(), QPoint(15, 15));
        const QImage picture = TestSupport::CursorPicture(*cursor);
        picture.save(QString::fromStdString(TestSupport::OutputDir() + "/cursor-" + name + ".png"));
        // Must stop the test on a mismatch, since the loops below index a full 32 x 32 picture.
        ASSERT_EQ(picture.size(), QSize(32, 32));
        const auto rows = ResourceLines(name);
        // Together the three counts prove an exact match without comparing masks. If black equals
        // symbol, every '#' is an opaque black pixel; if opaque equals symbol too, no other pixel
        // is painted.
        int symbol = 0, opaque = 0, black = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QColor c = picture.pixelColor(x, y);
                symbol += rows[static_cast<size_t>(y + 1)][static_cast<size_t>(x)] == '#';
                opaque += c.alpha() != 0;
                black += c == QColor(Qt::black) &&
                         rows[static_cast<size_t>(y + 1)][static_cast<size_t>(x)] == '#';
            }
        // Without this an empty resource and a fully clear cursor would pass as equal.
        EXPECT_GT(symbol, 0);
        EXPECT_EQ(opaque, symbol);
        EXPECT_EQ(black, symbol);
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            EXPECT_EQ(picture.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    }
}

TEST_F(MainFixture, MenuBarAndSplashAreDrawnWhereTheyBelong)
{
    Start();
    TBitmap bar(650, 42);
    TCanvas* c = bar.Canvas();
    // LineTo leaves out its end point, so a line to 650 is what paints column 649, the last one.
    c->MoveTo(0, 41);
    c->LineTo(650, 41);
    c->Font->Name = "Technical";
    c->Font->SetSize(21);
    c->Font->Style = fsBold;
    const char* words[] = {"Design", "Applications", "Data", "Quit", "Help"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(MenuTextWidths[k], c->TextWidth(words[k])) << words[k];
    // The gap is a sixth of the first word's width, rounded down. With a width of 90, g is 15 and
    // the first rectangle runs from 15 to 120; the word starts at 30 and so ends at the right
    // edge.
    const int g = MenuTextWidths[0] / 6;
    EXPECT_EQ(MenuRects[0], Rect(g, 0, MenuTextWidths[0] + 2 * g, 42));
    for (int k = 1; k < 5; ++k) {
        // Carrying on with g = 15: after a right edge of 120 the next rectangle starts at 136 and
        // its word at 151. A word 150 wide gives a right edge of 136 + 15 + 150 - 1 = 300.
        EXPECT_EQ(MenuRects[k].Left, MenuRects[k - 1].Right + g + 1);
        EXPECT_EQ(MenuRects[k].Right - MenuRects[k].Left, g + MenuTextWidths[k] - 1);
    }
    c->TextOut(2 * g, 5, words[0]);
    for (int k = 1; k < 5; ++k)
        c->TextOut(MenuRects[k].Left + g, 5, words[k]);
    EXPECT_TRUE(SamePixels(Form->Image1->Picture(), &bar));

    TBitmap splash(650, 308);
    c = splash.Canvas();
    c->Font->Name = "Technical";
    c->Font->SetHeight(61);
    c->Font->Color = clNavy;
    c->TextOut(162, 38, "555");
    c->TextOut(243, 96, "Timer");
    c->TextOut(325, 154, "Design");
    EXPECT_TRUE(SamePixels(Form->Image2->Picture(), &splash));
    // Two blank bitmaps would also agree, so this makes sure that the words left some ink.
    EXPECT_FALSE(AllWhite(&splash));
}

TEST_F(MainFixture, InstalledFontIsUsedWithoutACopy)
{
    WithFontFile();
    Start();
    EXPECT_EQ(FontName, "Technical");
    // An empty path means that no copy was made, although the font file was at hand.
    EXPECT_EQ(PrivateFontCopy(), "");
    EXPECT_TRUE(Errors.empty());
    Close();
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"appfont.dat"});
}

TEST_F(MainFixture, MissingFontIsCopiedToAPrivateFolderForTheRun)
{
    WithFontFile();
    // The list lacks the Technical family, which sends start-up down the copying path.
    Screen->FontsSource = [] { return std::vector<std::string>{"DejaVu Sans", "osifont"}; };
    Start();
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ(FontName, "Technical");
    // Taken while the run lasts, because the checks after Close need the path of a file that is
    // gone by then.
    const std::string copy = PrivateFontCopy();
    ASSERT_NE(copy, "");
    const std::filesystem::path copyPath(copy);
    EXPECT_EQ(copyPath.filename(), "TECHNCLN.TTF");
    EXPECT_NE(copyPath.parent_path(), Folder);
    struct stat st;
    // lstat does not follow links, so the mode checked is that of the entry itself and not of a
    // folder it might point to.
    ASSERT_EQ(::lstat(copyPath.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // named for this process and locked while the run lasts: no later start takes it
    const std::string own = "quorvel-font-" + std::to_string(::getpid()) + "-";
    EXPECT_EQ(copyPath.parent_path().filename().string().substr(0, own.size()), own);
    // Six more characters follow the process id and its dash, the same shape as the stale names in
    // the next test.
    EXPECT_EQ(copyPath.parent_path().filename().string().size(), own.size() + 6);
    EXPECT_FALSE(CanLock(copyPath.parent_path()));
    EXPECT_EQ(Bytes(copy), Bytes((Folder / "appfont.dat").string()));
    // registered for the process: one registration to take back
    EXPECT_TRUE(Fonts::UnregisterFontFile(copy));
    // Puts back the registration that the line above took away, so that Close finds the state
    // start-up left.
    EXPECT_TRUE(Fonts::RegisterFontFile(copy));
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"appfont.dat"});
    Close();
    EXPECT_FALSE(std::filesystem::exists(copyPath));
    EXPECT_FALSE(std::filesystem::exists(copyPath.parent_path()));
    // Fails because Close has already taken the registration back.
    EXPECT_FALSE(Fonts::UnregisterFontFile(copy));
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"appfont.dat"});
    EXPECT_TRUE(Fonts::IsFamilyInstalled("Technical"));  // the tests' own registration stays
}

TEST_F(MainFixture, StartUpRemovesOnlyTheFontFoldersOfEndedRuns)
{
    namespace fs = std::filesystem;
    const fs::path base = Folder / "runtime";
    fs::create_directory(base);
    fs::permissions(base, fs::perms::owner_all);
    const std::string ended = std::to_string(EndedPid());
    // The parent process outlives this test, so its id stands for a run that is still going.
    const std::string running = std::to_string(::getppid());
    const std::string stale = "quorvel-font-" + ended + "-";
    // From here on Folder names the enumerator and hides the fixture's path, which is why base is
    // built above.
    enum TKind { Folder, Empty, Locked, Extra, Foreign, Link, File };
    // Only the first two rows are expected to go. The others each miss one condition: an ended
    // process, a free lock, no strange files, the same owner, a real folder, or a name made of the
    // prefix, a numeric id, a dash and exactly six letters or digits.
    struct {
        std::string Name;
        TKind Kind;
        bool Gone;
    } const entries[] = {
        {stale + "aB3dE9", Folder, true},
        {stale + "000000", Empty, true},
        {"quorvel-font-" + running + "-aB3dE9", Folder, false},
        {stale + "Locked", Locked, false},  // alive where its process is out of sight
        {stale + "Extra1", Extra, false},   // a file not of ours stays, and its folder
        {stale + "Owner1", Foreign, false},
        {stale + "Link01", Link, false},
        {stale + "File01", File, false},
        {"quorvel-font-aB3dE9", Folder, false},
        {"quorvel-font--aB3dE9", Folder, false},
        {"quorvel-fonts-" + ended + "-aB3dE9", Folder, false},
        {"xquorvel-font-" + ended + "-aB3dE9", Folder, false},
        {stale + "aB3dE", Folder, false},
        {stale + "aB3dE9x", Folder, false},
        {stale + "aB3.E9", Folder, false},
        {"quorvel-font-" + ended + "x-aB3dE9", Folder, false},
    };
    const bool root = ::geteuid() == 0;  // only root can give a folder away
    // The link entry points here. If the clean-up followed links, this font file would be lost,
    // which the last check would show.
    fs::create_directory(base / "target");
    std::ofstream(base / "target" / "TECHNCLN.TTF") << "font";
    int lock = -1;
    for (const auto& e : entries) {
        const fs::path path = base / e.Name;
        if (e.Kind == Link) {
            fs::create_directory_symlink(base / "target", path);
            continue;
        }
        if (e.Kind == File) {
            std::ofstream(path) << "font";
            continue;
        }
        fs::create_directory(path);
        if (e.Kind != Empty)
            std::ofstream(path / "TECHNCLN.TTF") << "font";
        if (e.Kind == Extra)
            std::ofstream(path / "notes.txt") << "notes";
        if (e.Kind == Foreign && root) {
            ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        }
        if (e.Kind == Locked) {
            // The descriptor has to stay open until Start has returned, as closing it would
            // release the lock.
            lock = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
        }
    }
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", base.c_str(), 1);
    Start();
    if (saved)
        ::setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    ::close(lock);
    for (const auto& e : entries) {
        SCOPED_TRACE(e.Name);
        const fs::path path = base / e.Name;
        // Without root the chown is skipped and the folder still belongs to this user, so it is an
        // ordinary stale folder and must go.
        const bool gone = e.Gone || (e.Kind == Foreign && !root);
        // symlink_status looks at the link itself, so a link counts as present whatever became of
        // its target.
        EXPECT_EQ(fs::exists(fs::symlink_status(path)), !gone);
        if (gone || e.Kind == Link || e.Kind == File || e.Kind == Empty)
            continue;
        // In the folder with the extra file the font copy is still removed; only the folder and
        // notes.txt stay.
        EXPECT_EQ(fs::exists(path / "TECHNCLN.TTF"), e.Kind != Extra);
        if (e.Kind == Extra) {
            EXPECT_TRUE(fs::exists(path / "notes.txt"));
        }
    }
    EXPECT_TRUE(fs::is_symlink(base / (stale + "Link01")));
    EXPECT_TRUE(fs::exists(base / "target" / "TECHNCLN.TTF"));
}

TEST_F(MainFixture, MissingFontFileIsReportedAndTheBarStaysEmpty)
{
    Screen->FontsSource = [] { return std::vector<std::string>{"DejaVu Sans"}; };
    Start();
    EXPECT_EQ(Errors,
              std::vector<std::string>{"Error: Unable to find application file \"appxfont.dat.\" "
                                       "Re-installation required."});
    EXPECT_EQ(FontName, "");
    // The rectangles stay empty because the words were never measured, which leaves the click
    // below nothing to hit.
    for (const auto& r : MenuRects)
        EXPECT_EQ(r, TRect{});
    // A complete start gives this bar a height of 42 and NumEdit1 one of 48 - 23 = 25; here both
    // keep their earlier heights.
    EXPECT_EQ(Form->Image1->Height(), 44);
    EXPECT_TRUE(AllWhite(Form->Image1->Picture()));
    EXPECT_TRUE(AllWhite(Form->Image2->Picture()));
    EXPECT_EQ(Form->NumEdit1->Height(), 29);  // the later steps did not run
    EXPECT_EQ(PrivateFontCopy(), "");
    EXPECT_FALSE(Form->GB1->Visible());  // FormShow still ran
    EXPECT_TRUE(FolderContents().empty());
    // a click on the bar finds no word
    Form->Image1MouseDown(Form, mbLeft, 0, 5, 5);
    EXPECT_EQ(CurrentPage, 0);
    Close();
    EXPECT_TRUE(FolderContents().empty());
}
