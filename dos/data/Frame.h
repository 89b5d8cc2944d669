#pragma once
// Texts and places of the program frame (screen cells and pixels).

// The main window: absolute anchor 12 (row 30), offsets -27, 0, +27, +79.
constexpr int MainWindowAnchor = 12;
constexpr int MainWindowOffsets[4] = {-27, 0, 27, 79};
constexpr const char* MainWindowTitle = " t ";

struct FrameText {
    int Top, Left, Bottom, Right;
    const char* Text;  // lines end at carriage returns
};

constexpr FrameText ResultsLabels{27, 0, 36, 15,
                                  "\r"
                                  "  FREQUENCY\r"
                                  "\r"
                                  " DUTY CYCLE \r"
                                  "\r"
                                  "    ON TIME   \r"
                                  "\r"
                                  "   OFF TIME \r"};

// Code page 437: EAh is the omega, E6h the micro sign.
constexpr FrameText EntryPanel{3, 2, 30, 27,
                               "\r"
                               "  ENTER COMPONENT VALUES\r"
                               "\r"
                               "\r"
                               "\r"
                               "     R             K\xEA\r"
                               "\r"
                               "\r"
                               "     R             K\xEA\r"
                               "\r"
                               "\r"
                               "     C             \xE6"
                               "F\r"};

// A text drawn with the driver's text service: its top-left pixel.
struct FrameLetter {
    int X, Y;
    const char* Text;
};
constexpr FrameLetter SubscriptA{65, 69, "A"};
constexpr FrameLetter SubscriptB{65, 93, "B"};

struct FrameBox {
    int X0, Y0, X1, Y1;
};

// A dot or ellipse: its centre and radii in screen pixels.
struct FrameEllipse {
    int X, Y, RadiusX, RadiusY;
};

// A text drawn by FONT TEXT: its top-left pixel and the clip's right and bottom pixel.
struct FontLine {
    int X, Y, ClipRight, ClipBottom;
    const char* Text;
};
constexpr FrameBox ResultFieldsBlank{96, 224, 221, 252};  // frequency and duty cycle
constexpr FrameBox EntryFieldsBlank{72, 54, 167, 130};    // RA, RB and C
constexpr FrameBox StatusLineBlank{73, 464, 591, 477};
constexpr FrameText ButtonColumnBlank{16, 7, 24, 23, ""};

// Form userinput's placement, offset from the main window's top-left cell.
constexpr int UserinputOffsetRow = 5;
constexpr int UserinputOffsetColumn = 9;
