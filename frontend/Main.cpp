/*
 * Builds and runs the main window of the 555 timer design program. The constructor places the
 * controls, connects their events and fills DesignHooks, through which the design code reaches the
 * form; DoCreate then leads to FormCreate, which finds a font, measures the menu bar and draws the
 * splash. A click on the bar draws a page and records it in CurrentPage, and the next click on the
 * page image is read by that number. Once a design is shown, DesignShown and SolutionShown turn
 * mouse moves and clicks there into part adjustments. InputsValid must accept the entries before
 * RunSolver is called.
 */
#include "frontend/Main.h"

#include <sys/stat.h>
#include <algorithm>
#include <cctype>

#include "design/Design.h"
#include "design/Global.h"
#include "design/Misc.h"
#include "frontend/Adjust.h"
#include "frontend/Placement.h"
#include "frontend/Privfont.h"
#include "frontend/resources/Resources.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win32/Windows.h"
#include "schematic/Draw555.h"

TfmMain* fmMain = nullptr;

namespace {

constexpr TCursor CapacitorCursor = 22;
constexpr TCursor ResistorCursor = 23;
constexpr long double LowestFrequency = 0.01L;
constexpr double HighestFrequency = 2000000;
// Pulse lengths as the ten-character entry holds them typed, in seconds.
constexpr double ShortestPulse = 0.00000001;
constexpr double LongestPulse = 9999999999;
// Fractions of the arrow picture's width: with a width of 100, X = 44 still steps up, 54 already
// steps down and 50, in between, does nothing.
constexpr long double UpArrowLimit = 0.44L;
constexpr long double DownArrowLimit = 0.54L;
// The order is shared with MenuTextWidths, MenuRects and the switch in Image1MouseDown; moving a
// word means moving its case there as well.
const char* const MenuWords[5] = {"Design", "Applications", "Data", "Quit", "Help"};
const std::string FontFile = "appfont.dat";
const std::string FontCopyName = "TECHNCLN.TTF";

// The form is the holder's owner and frees it, so callers keep a plain pointer. The resource of
// the same name supplies the lines.
TStringHolder* Holder(TfmMain* form, const char* name)
{
    auto* h = new TStringHolder(form);
    h->Name = name;
    for (auto& line : ResourceLines(name))
        h->Strings().Add(std::move(line));
    return h;
}

bool SameText(const std::string& a, const std::string& b)
{
    // The lengths are compared first because std::equal reads as many characters from b as a has.
    // The lambda takes unsigned char since std::tolower is undefined for negative values.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool FileExists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The arrow bitmap resource: one text row per pixel row, K black, S silver, W white.
void LoadArrowBitmap(TBitmap* bitmap)
{
    const auto rows = ResourceLines("ArrowBitmap");
    const int height = static_cast<int>(rows.size());
    // The first row sets the width; an empty resource gives a 0 by 0 bitmap. Shorter rows end
    // early instead of being read past their end, and longer ones are cut.
    const int width = height ? static_cast<int>(rows[0].size()) : 0;
    bitmap->SetSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width && x < static_cast<int>(rows[static_cast<size_t>(y)].size());
             ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            bitmap->Canvas()->SetPixel(x, y, c == 'K' ? clBlack : c == 'S' ? clSilver : clWhite);
        }
}

// Common start of the four pages: returns Image2's canvas, white, with the page font.
TCanvas* StartPage(uint8_t page)
{
    ShowInputPanels(false);
    CurrentPage = page;
    TCanvas* canvas = fmMain->Image2->Canvas();
    canvas->Brush->Color = clWhite;
    canvas->FillRect(Rect(0, 0, fmMain->Image2->Width(), fmMain->Image2->Height()));
    canvas->Font->Name = FontName;
    canvas->Font->Color = clBlack;
    return canvas;
}

const std::string& Line(const TStringHolder* holder, int index)
{
    // A static string, because the function returns a reference; a missing resource line is thus
    // drawn as empty text.
    static const std::string empty;
    return index < holder->Strings().Count() ? holder->Strings()[index] : empty;
}

}  // namespace

TfmMain::TfmMain(TComponent* AOwner) : TForm(AOwner)
{
    fmMain = this;
    SetResourceSource(ResourceLines);
    const TFont plain = FormFont(13);
    const TFont bold = FormFont(16, fsBold);

    // Positions and sizes here are at 100 percent; ScaleBy in FormCreate enlarges them, so later
    // drawing asks the controls for their size instead of reusing these numbers.
    SetBounds(33, 114, 542, 292);
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetColor(clWhite);
    SetFont(plain);
    SetIcon(LoadIconA(HInstance, "MAINICON"));

    Image1 = Place<TImage>(this, this, 0, 0, 542, 37, plain);
    Image1->SetAlign(alTop);
    Image2 = Place<TImage>(this, this, 0, 37, 542, 255, plain);
    Image2->SetAlign(alClient);
    SHDesign = Holder(this, "SHDesign");
    SHCircuits = Holder(this, "SHCircuits");
    SHBuffer = Holder(this, "SHBuffer");
    GB1 = Place<TGroupBox>(this, this, 326, 47, 194, 111, bold);
    GB1->SetCaption("Enter:");
    GB1->SetTabOrder(0);
    Label1 = Place<TLabel>(this, GB1, 14, 23, 0, 0, plain);
    Label1->SetCaption("Frequency");
    Label2 = Place<TLabel>(this, GB1, 14, 52, 0, 0, plain);
    Label2->SetCaption("Duty Cycle");
    Label3 = Place<TLabel>(this, GB1, 161, 52, 0, 0, plain);
    Label3->SetCaption("%");
    GB2 = Place<TGroupBox>(this, this, 326, 161, 194, 47, bold);
    GB2->SetCaption("Adjust:");
    GB2->SetTabOrder(1);
    Label4 = Place<TLabel>(this, GB1, 161, 23, 0, 0, plain);
    Label4->SetCaption("Hz");
    Image3 = Place<TImage>(this, GB1, 75, 79, 80, 19, plain);
    Image4 = Place<TImage>(this, GB2, 122, 18, 51, 19, plain);
    Image4->SetStretch(true);
    LoadArrowBitmap(Image4->Picture());
    GB3 = Place<TGroupBox>(this, this, 326, 211, 194, 73, bold);
    GB3->SetCaption("Vout");
    GB3->SetTabOrder(2);
    Image5 = Place<TImage>(this, GB3, 11, 21, 169, 48, plain);
    NumEdit1 = Place<TNumEdit>(this, GB1, 93, 19, 62, 24, plain);
    NumEdit1->SetMaxLength(10);
    NumEdit1->SetTabOrder(0);
    NumEdit2 = Place<TNumEdit>(this, GB1, 93, 48, 62, 24, plain);
    NumEdit2->SetTabOrder(1);
    // Kept hidden: the list serves as the table of capacitor values that ArrowStep indexes from 0
    // to 11, so the resource must hold at least twelve numbers.
    ListBox1 = Place<TListBox>(this, this, 218, 233, 48, 26, plain);
    ListBox1->SetVisible(false);
    ListBox1->ItemHeight = 16;
    ListBox1->SetTabOrder(3);
    {
        TStringList items;
        for (auto& line : ResourceLines("ListBox1"))
            items.Add(std::move(line));
        ListBox1->SetItems(items);
    }
    SHApps = Holder(this, "SHApps");
    SHSpecs = Holder(this, "SHSpecs");
    SHHelp = Holder(this, "SHHelp");
    SHComponent = Holder(this, "SHComponent");
    RB1 = Place<TLMDRadioButton>(this, GB2, 14, 21, 41, 17, plain);
    RB1->SetCaption("C1");
    RB1->SetColor(clWhite);
    RB1->SetTabOrder(0);
    // ArrowStep tests this button alone: checked means the arrows step the capacitor, otherwise
    // the timer kind.
    RB1->SetChecked(true);
    LMDRadioButton1 = Place<TLMDRadioButton>(this, GB2, 52, 21, 57, 17, plain);
    LMDRadioButton1->SetCaption("Timer");
    LMDRadioButton1->SetColor(clWhite);
    LMDRadioButton1->SetTabOrder(1);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) {
        // Runs once, when the window is first shown.
        if (!FShown) {
            FShown = true;
            FormShow(s);
        }
    };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    OnKeyDown = [this](TObject* s, uint16_t& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    Image1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Image1MouseDown(s, b, sh, x, y);
    };
    Image2->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Image2MouseDown(s, b, sh, x, y);
    };
    Image2->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
        Image2MouseMove(s, sh, x, y);
    };
    Image3->OnClick = [this](TObject* s) { Image3Click(s); };
    Image4->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Image4MouseDown(s, b, sh, x, y);
    };

    // The hooks point into controls of this form or capture the form itself, so they are valid
    // only as long as it lives; the destructor resets them.
    DesignHooks.PageImage = Image2->Picture();
    DesignHooks.VoutImage = Image5->Picture();
    DesignHooks.Circuits = &SHCircuits->Strings();
    DesignHooks.Buffer = &SHBuffer->Strings();
    DesignHooks.Apps = &SHApps->Strings();
    DesignHooks.Specs = &SHSpecs->Strings();
    DesignHooks.Component = &SHComponent->Strings();
    DesignHooks.RunAdjustDialog = RunAdjustDialog;
    DesignHooks.DrawSchematic = [this](bool showValues) {
        DrawCircuit(SHBuffer, Image2->Canvas(), SchematicRect, showValues);
    };
    DesignHooks.ErrorBox = [](const std::string& text) { ShowErrorBox(text); };
    DesignHooks.EntryText = [this](int entry) {
        return (entry == 1 ? NumEdit1 : NumEdit2)->Text();
    };
    DesignHooks.SetEntryText = [this](int entry, const std::string& text) {
        (entry == 1 ? NumEdit1 : NumEdit2)->SetText(text);
    };
    DesignHooks.ShowInputPanels = ShowInputPanels;
    DesignHooks.SetCaption = [this](const std::string& text) { SetCaption(text); };
    DesignHooks.SetLabelCaption = [this](int label, const std::string& text) {
        TLabel* labels[] = {Label1, Label2, Label3, Label4};
        if (label >= 1 && label <= 4)
            labels[label - 1]->SetCaption(text);
    };
    DesignHooks.SetEnabled = [this](int control, bool enabled) {
        TControl* controls[] = {Label1, Label2, Label3, Label4};
        if (control >= 1 && control <= 4)
            controls[control - 1]->SetEnabled(enabled);
        else if (control == EntryControl + 1)
            NumEdit1->SetEnabled(enabled);
        else if (control == EntryControl + 2)
            NumEdit2->SetEnabled(enabled);
    };

    // Runs OnCreate, so it must come after the controls exist and the handlers are assigned.
    DoCreate();
}

TfmMain::~TfmMain()
{
    // OnDestroy runs first, while the controls are still there. The pointer is cleared only if it
    // still names this form, so a later form that replaced it keeps its own.
    DoDestroy();
    DesignHooks = TDesignHooks{};
    if (fmMain == this)
        fmMain = nullptr;
}

void TfmMain::FormCreate(TObject*)
{
    // This factor and the 120 to 100 of ScaleBy state the same enlargement and have to be changed
    // together.
    ScaleFactor = 1.2;
    ScaleBy(120, 100);
    CurrentPage = 0;
    SetCaption(VersionText);
    const std::string exe = Application->ExeName();
    // Keeps the path up to and including the last slash: /opt/demo/timer gives /opt/demo/. Without
    // a slash, npos + 1 wraps to 0 and AppPath is empty.
    AppPath = exe.substr(0, exe.find_last_of('/') + 1);

    // Copies that runs ended by force left behind.
    RemoveStalePrivateFontCopies(FontCopyName);
    const auto fonts = Screen->Fonts();
    if (std::any_of(fonts.begin(), fonts.end(),
                    [](const std::string& f) { return SameText(f, "Technical"); })) {
        FontName = "Technical";
    } else {
        // The copy goes to a folder made for this run, never to the program's folder.
        const std::string copy = MakePrivateFontCopy(AppPath + FontFile, FontCopyName);
        if (!FileExists(AppPath + FontFile)) {
            ShowErrorBox(
                "Unable to find application file \"appxfont.dat.\" Re-installation required.");
            return;
        }
        if (!copy.empty())
            AddFontResourceA(copy.c_str());
        SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
        Application->ProcessMessages();
        FontName = "Technical";
    }

    NumEdit1->SetHeight(Scaled(21));
    NumEdit2->SetHeight(Scaled(21));
    Image3->SetHeight(Scaled(Image3->Height()));

    // The menu bar.
    Image1->SetHeight(TruncProduct(ClientHeight(), 0.12L));
    const int h = Image1->Height();
    const int w = Image1->Width();
    TCanvas* bar = Image1->Canvas();
    bar->MoveTo(0, h - 1);
    bar->LineTo(w, h - 1);
    bar->Font->Name = FontName;
    bar->Font->SetSize(h / 2);
    bar->Font->Style = fsBold;
    bar->Font->Color = clBlack;
    // Measured after the font is set, because these widths fix both where the words stand and
    // which X positions count as clicks on them.
    for (int k = 0; k < 5; ++k)
        MenuTextWidths[k] = bar->TextWidth(MenuWords[k]);
    // The gap is a sixth of the first word's width. With widths 60 and 120 it is 10: the first
    // zone spans 10 to 80 with its word at 20, the second 91 to 220 with its word at 101.
    const int g = MenuTextWidths[0] / 6;
    MenuRects[0] = Rect(g, 0, MenuTextWidths[0] + 2 * g, h);
    for (int k = 1; k < 5; ++k)
        MenuRects[k] = Rect(MenuRects[k - 1].Right + g + 1, 0,
                            MenuRects[k - 1].Right + 2 * g + MenuTextWidths[k], h);
    bar->Brush->Color = clWhite;
    bar->TextOut(2 * g, h / 8, MenuWords[0]);
    for (int k = 1; k < 5; ++k)
        bar->TextOut(MenuRects[k].Left + g, h / 8, MenuWords[k]);

    // The page image and the splash.
    Image2->SetWidth(ClientWidth());
    Image2->SetHeight(ClientHeight() - Image1->Height());
    const int pw = Image2->Width();
    const int ph = Image2->Height();
    TCanvas* page = Image2->Canvas();
    page->Font->Name = FontName;
    page->Font->SetHeight(ph / 5);
    page->Font->Color = clNavy;
    page->Brush->Color = clWhite;
    page->TextOut(pw / 4, (2 * ph) / 16, "555");
    page->TextOut((3 * pw) / 8, (5 * ph) / 16, "Timer");
    page->TextOut((2 * pw) / 4, (8 * ph) / 16, "Design");
}

void TfmMain::FormShow(TObject*)
{
    ShowInputPanels(false);

    const int w = Image3->Width();
    const int h = Image3->Height();
    TCanvas* button = Image3->Canvas();
    button->Pen->Color = clBlack;
    button->Pen->Width = 1;
    button->Brush->Color = clWhite;
    button->Rectangle(0, 0, w, h);
    button->Font->Name = FontName;
    button->Font->SetSize(Scaled(11));
    button->Brush->Color = clBtnFace;
    button->FillRect(Rect(1, 1, w - 1, h - 1));
    button->Font->Color = clBlack;
    button->TextOut((w - button->TextWidth("Calculate")) / 2,
                    (h - button->TextHeight("Calculate")) / 2, "Calculate");

    Screen->SetCursors(CapacitorCursor, LoadCursorA(HInstance, "CAPACITOR"));
    Screen->SetCursors(ResistorCursor, LoadCursorA(HInstance, "RESISTOR"));
}

void TfmMain::FormDestroy(TObject*)
{
    // An empty path means there is no private copy to undo, for instance because the font was
    // already installed. The font is released before its file is deleted.
    if (!PrivateFontCopy().empty()) {
        RemoveFontResourceA(PrivateFontCopy().c_str());
        SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
    }
    RemovePrivateFontCopy();
}

void TfmMain::FormKeyDown(TObject*, uint16_t&, TShiftState) {}

void TfmMain::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int)
{
    SetCaption(VersionText);
    // Cleared before the zones are tested, so clicks on the page image are read by CurrentPage
    // again, even when this click falls between two words.
    DesignShown = false;
    SolutionShown = false;
    for (int k = 0; k < 5; ++k) {
        if (MenuRects[k].Left <= X && X <= MenuRects[k].Right) {
            switch (k) {
            case 0: ShowDesignPage(); break;
            case 1: ShowApplicationsPage(); break;
            case 2: ShowDataPage(); break;
            case 3: Close(); break;
            default: ShowHelpPage(); break;
            }
            return;
        }
    }
}

void TfmMain::Image2MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    // The position is not tested here: the cursor last set by Image2MouseMove tells which kind of
    // part lies under the mouse, and SelectedResistor which resistor.
    if (DesignShown) {
        if (Image2->Cursor() == CapacitorCursor)
            AdjustCapacitor();
        else if (Image2->Cursor() == ResistorCursor)
            AdjustResistor();
        return;
    }
    const int w = Image2->Width();
    const int h = Image2->Height();
    switch (CurrentPage) {
    case 1:
        // The quarters number the modes 1 and 2 above, 3 and 4 below, as ShowDesignPage draws
        // them. With a page of 600 by 300, a click at 400, 200 gives 1 + 1 + 2 = 4, the
        // monostable.
        DesignMode = 1;
        NumEdit1->SetText("");
        NumEdit2->SetText("");
        Image5->Canvas()->Brush->Color = clWhite;
        Image5->Canvas()->FillRect(Rect(0, 0, Image5->Width(), Image5->Height()));
        if (X > w / 2)
            DesignMode += 1;
        if (Y > h / 2)
            DesignMode += 2;
        switch (DesignMode) {
        case 1: SetupAstableAbove50(); break;
        case 2: SetupAstable50(); break;
        case 3: SetupAstableBelow50(); break;
        default: SetupMonostable(); break;
        }
        DesignShown = true;
        break;
    case 2:
        // Seven rows in two columns: with h = 280, Y = 100 gives 700 / 280 + 1 = 3, and the right
        // half makes it 10, matching the tenth line of SHApps.
        AppIndex = (Y * 7) / h + 1;
        if (X > w / 2)
            AppIndex += 7;
        ShowApplication(AppIndex);
        SetCaption(VersionText);
        // Page 0 has no case in this switch, so further clicks on the picture do nothing until a
        // menu word is chosen.
        CurrentPage = 0;
        break;
    case 3:
        if (X < w / 2)
            ShowComponentNotes();
        else
            ShowTimerSpecs();
        SetCaption(VersionText);
        CurrentPage = 0;
        break;
    default: break;
    }
}

void TfmMain::Image2MouseMove(TObject*, TShiftState, int X, int Y)
{
    const auto inside = [X, Y](const TRect& r) {
        return r.Left <= X && X <= r.Right && r.Top <= Y && Y <= r.Bottom;
    };
    if (DesignShown && SolutionShown) {
        if (inside(PartRects[0])) {
            Image2->SetCursor(CapacitorCursor);
            return;
        }
        for (int k = 1; k <= 2; ++k)
            if (inside(PartRects[k])) {
                Image2->SetCursor(ResistorCursor);
                // Passing over a resistor also selects it; the choice lasts after the mouse has
                // left and is read later by the adjust dialog.
                SelectedResistor = k;
                return;
            }
    }
    Image2->SetCursor(crDefault);
}

void TfmMain::Image3Click(TObject*)
{
    if (InputsValid())
        RunSolver();
}

void TfmMain::Image4MouseDown(TObject*, TMouseButton, TShiftState, int X, int)
{
    if (InputsValid()) {
        // Converted before dividing, because a whole-number division would give 0 for all
        // positions inside the picture.
        const long double r = static_cast<long double>(X) / Image4->Width();
        if (r <= UpArrowLimit)
            ArrowStep(+1);
        else if (r >= DownArrowLimit)
            ArrowStep(-1);
    }
    StoreCalcValues();
}

void TfmMain::ArrowStep(int Direction)
{
    if (!RB1->Checked()) {
        // 555, then the two halves of the 556, one way or the other
        if (Direction > 0)
            TimerKind = TimerKind == 0 ? 2 : TimerKind == 2 ? 3 : TimerKind == 3 ? 0 : TimerKind;
        else
            TimerKind = TimerKind == 0 ? 3 : TimerKind == 3 ? 2 : TimerKind == 2 ? 0 : TimerKind;
        DrawCircuit(SHBuffer, Image2->Canvas(), SchematicRect, true);
        return;
    }
    // Index and decade are worked out in copies and stored only after PartsUsable accepts the
    // part, so a refused step leaves the current capacitor unchanged.
    int index = CapIndex + Direction;
    int decade = CapDecade;
    // The value is the list number divided by 10 to the decade, so a lower decade is a larger
    // capacitor. Up from index 11 in decade 9 goes to index 0 in decade 8; down from there goes
    // back to index 11 in decade 9.
    if (index > 11) {
        index = 0;
        --decade;
    } else if (index < 0) {
        index = 11;
        ++decade;
    }
    const double c1 = static_cast<double>(
        static_cast<long double>(TextToReal(ListBox1->Items()[index])) / Power10(decade));
    if (!PartsUsable(c1)) {
        MessageBeep(0);
        return;
    }
    CapIndex = index;
    CapDecade = decade;
    C1 = c1;
    RunSolver();
}

// Checks the entries for the current DesignMode and, on the way, stores them in the global values,
// so a number refused for its range stays stored too. The first failing test shows its message and
// ends the check.
bool InputsValid()
{
    const std::string first = fmMain->NumEdit1->Text();
    const std::string second = fmMain->NumEdit2->Text();
    if (first.empty()) {
        ShowErrorBox(DesignMode == 4 ? "Pulse length not entered." : "Frequency not entered.");
        return false;
    }
    if (second.empty() && DesignMode != 4) {
        ShowErrorBox("Duty cycle not entered.");
        return false;
    }
    if (DesignMode == 4) {
        PulseLength = TextToReal(first);
        // Pasted texts bring signs and exponents: a negative length the solver cannot
        // reach, or one so long or short that the parts' values run out of range.
        if (!(PulseLength >= ShortestPulse && PulseLength <= LongestPulse)) {
            ShowErrorBox("Invalid pulse length.");
            return false;
        }
        return true;
    }
    Frequency = TextToReal(first);
    // The percentage becomes a fraction: 60 is stored as 0.6, the form in which the limits below
    // are written.
    DutyCycle = static_cast<double>(static_cast<long double>(TextToReal(second)) / 100);
    if (Frequency < LowestFrequency || Frequency > HighestFrequency) {
        ShowErrorBox("Frequency not realistic.");
        return false;
    }
    // Mode 1 accepts fractions above 0.5 and below 1, so 50 percent is refused. Mode 3 takes those
    // between 0 and 1, both excluded; mode 2 has no range test for the duty cycle here.
    if (DesignMode == 1) {
        if (DutyCycle <= 0.5) {
            ShowErrorBox("Duty cycle not realistic for this mode.");
            return false;
        }
        if (DutyCycle >= 1) {
            ShowErrorBox("Duty cycle invalid.");
            return false;
        }
    }
    if (DesignMode == 3 && (DutyCycle <= 0 || DutyCycle >= 1)) {
        ShowErrorBox("Duty cycle invalid.");
        return false;
    }
    return true;
}

void ShowInputPanels(bool Show)
{
    fmMain->GB1->SetVisible(Show);
    fmMain->GB2->SetVisible(Show);
    fmMain->GB3->SetVisible(Show);
    // Labels and entries go back to the astable defaults whatever Show is, so a mode with other
    // captions or disabled fields must set them after this call.
    fmMain->Label2->SetEnabled(true);
    fmMain->Label3->SetEnabled(true);
    fmMain->NumEdit2->SetEnabled(true);
    fmMain->Label1->SetCaption("Frequency");
    fmMain->Label4->SetCaption("Hz");
}

void ShowDesignPage()
{
    TCanvas* canvas = StartPage(1);
    const int w = fmMain->Image2->Width();
    const int h = fmMain->Image2->Height();
    DottedVertical(canvas, w / 2, 1, h - 1);
    DottedHorizontal(canvas, h / 2, 1, w - 1);
    canvas->Font->SetHeight(h / 12);
    // The page is 120 units wide, 60 for a quarter; the digits of a pattern are segment lengths in
    // these units.
    const long double u = static_cast<long double>(w) / 120;
    for (int k = 1; k <= 4; ++k) {
        const int x0 = (k == 1 || k == 3) ? 0 : w / 2;
        const int y0 = (k == 1 || k == 2) ? 0 : h / 2;
        const int top = y0 + h / 8;
        const std::string& title = Line(fmMain->SHDesign, 3 * k - 3);
        const std::string& subtitle = Line(fmMain->SHDesign, 3 * k - 2);
        const std::string& pattern = Line(fmMain->SHDesign, 3 * k - 1);

        canvas->Font->Style = fsBold;
        const int th = canvas->TextHeight(title);
        canvas->TextOut(x0 + ((w / 2) - canvas->TextWidth(title)) / 2, top, title);
        canvas->Font->Style = 0;
        canvas->TextOut(x0 + ((w / 2) - canvas->TextWidth(subtitle)) / 2, top + th, subtitle);

        canvas->Pen->Color = clGreen;
        canvas->Pen->Width = 2;
        int sum = 0;
        for (char d : pattern)
            sum += d - '0';
        // Centres the wave in its quarter: digits 8484 add up to 24, so it starts (60 - 24) / 2 =
        // 18 units in, 90 pixels on a page 600 wide.
        int x = x0 + static_cast<int>(((60 - sum) / 2) * u);
        const int yHigh = top + (7 * th) / 3;
        const int yLow = top + 3 * th;
        for (size_t j = 1; j <= pattern.size(); ++j) {
            // Odd segments are high, even ones low. The edge is drawn first, from the opposite
            // level, so the wave opens with a rise from low.
            const int level = (j % 2 == 1) ? yHigh : yLow;
            canvas->MoveTo(x, j % 2 == 1 ? yLow : yHigh);
            canvas->LineTo(x, level);
            x += static_cast<int>((pattern[j - 1] - '0') * u);
            canvas->LineTo(x, level);
        }
    }
}

void ShowApplicationsPage()
{
    TCanvas* canvas = StartPage(2);
    const int w = fmMain->Image2->Width();
    const int h = fmMain->Image2->Height();
    canvas->Font->SetHeight(h / 12);
    canvas->Font->Style = 0;
    const int half = w / 2;
    const int rowH = h / 7;
    DottedVertical(canvas, half, 1, h - 1);
    for (int r = 1; r <= 6; ++r)
        DottedHorizontal(canvas, r * rowH, 1, w - 1);
    for (int r = 1; r <= 7; ++r) {
        const std::string& left = Line(fmMain->SHApps, r - 1);
        const std::string& right = Line(fmMain->SHApps, r + 6);
        const int top = (r - 1) * rowH;
        canvas->TextOut((half - canvas->TextWidth(left)) / 2,
                        top + (rowH - canvas->TextHeight(left)) / 2, left);
        canvas->TextOut(half + (half - canvas->TextWidth(right)) / 2,
                        top + (rowH - canvas->TextHeight(right)) / 2, right);
    }
}

void ShowDataPage()
{
    TCanvas* canvas = StartPage(3);
    const int w = fmMain->Image2->Width();
    const int h = fmMain->Image2->Height();
    canvas->Font->SetHeight(h / 12);
    canvas->Font->Style = fsBold;
    const int half = w / 2;
    // The divider stands where Image2MouseDown splits the clicks: component notes left, timer
    // specifications right.
    DottedVertical(canvas, half, 1, h - 1);
    const std::string left = "Selecting components";
    const std::string right = "Typical Timer specifications";
    canvas->TextOut((half - canvas->TextWidth(left)) / 2, h / 3, left);
    canvas->TextOut(half + (half - canvas->TextWidth(right)) / 2, h / 3, right);
    canvas->Font->Style = 0;
}

void ShowHelpPage()
{
    TCanvas* canvas = StartPage(4);
    const int w = fmMain->Image2->Width();
    const int h = fmMain->Image2->Height();
    const int m = w / 20;
    canvas->Font->SetHeight(h / 13);
    // Lines are as high as the font, a thirteenth of the page, so thirteen fit and further ones
    // would fall below the image.
    const int lh = h / 13;
    for (int i = 0; i < fmMain->SHHelp->Strings().Count(); ++i) {
        canvas->Font->Style = i == 0 ? TFontStyles{fsUnderline} : TFontStyles{0};
        canvas->TextOut(m, i * lh, fmMain->SHHelp->Strings()[i]);
    }
}
