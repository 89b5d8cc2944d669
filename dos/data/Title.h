#pragma once
// Texts and places of the title screen (screen cells and pixels); its pictures are in Pictures.h.
#include <cstdint>

#include "dos/data/Frame.h"

// The banner: dithered cells in two colours, the title with its shadow.
constexpr FrameText BackgroundDither{0, 0, 31, 79, ""};
constexpr FrameText BannerDither{1, 1, 10, 77, ""};
constexpr uint16_t DitherPattern = 0xAA55;
constexpr FontLine TitleShadow{201, 31, 585, 56, "5 5 5   T I M E R S"};
constexpr FontLine TitleFace{195, 25, 581, 50, "5 5 5   T I M E R S"};

// The introduction panel: blanked, two window texts, then its pattern fill.
constexpr FrameText PanelBlank{8, 1, 30, 77, ""};
constexpr FrameText FirstIntroduction{
    9, 3, 42, 79,
    "      This program can be used to rapidly design 555 astable multivibrators \r"
    "\r"
    "with a minimum of effort. You are allowed to \"cut and try\" component values \r"
    "\r"
    "in the design process.  The program will recalculate all circuit parameters \r"
    "\r"
    "and redraw the graphs for any component change. \r"
    "\r"
    "\r"
    "\r"
    "\r"
    "\r"
    "\r"
    "\r"
    "\r"
    "\r"
    "      Use  the  mouse  or  keyboard  keys  to  select  the items to change. \r"
    "\r"
    "Selections are made with the  left  mouse button or the keyboard enter key. \r"
    "\r"
    "You must select \"recalculate\" to get new parameters and graphic updates.\r"
    "\r"
    "\r"};
// Code page 437: EAh is the omega, E6h the micro sign.
constexpr FrameText SecondIntroduction{
    17, 3, 28, 79,
    "       Resistors  are set initially to  1K\xEA while capacitor C is set to the \r"
    "\r"
    " initial value of 1\xE6"
    "F. Type in the values you wish to use. The program will\r"
    "\r"
    " also calculate appropriate values for the  timing  resistors and capacitor \r"
    "\r"
    " when the frequency and duty cycle are changed.\r"};
constexpr FrameText PanelFill{8, 2, 30, 77, ""};

// The frame around banner and panel: bars in colour 13 (x, y, width, height), then outlines.
struct FrameBar {
    int X, Y, Width, Height;
};
constexpr FrameBar FrameBars[4] = {
    {623, 6, 9, 242}, {7, 14, 8, 234}, {7, 6, 625, 9}, {13, 64, 7, 184}};
constexpr FrameBox BannerOutline{15, 15, 622, 63};
constexpr FrameBox PanelOutline{7, 6, 631, 247};
constexpr FrameBox RuleUpper{0, 256, 638, 256};
constexpr FrameBox RuleLower{0, 257, 638, 257};
constexpr FrameBox BannerEdgeDark{14, 13, 623, 64};
constexpr FrameBox BannerEdgeLight{15, 14, 622, 63};

// The credit plate and its seal, each drawn at the top-left of its box.
constexpr FrameBox CreditPlateBox{434, 446, 619, 475};
constexpr FrameBox CreditSealBox{488, 445, 514, 459};

constexpr FrameLetter ReadyPrompt{419, 275, "  Select READY to start the program."};
constexpr FrameLetter AboutPrompt{426, 288, "Select ABOUT for  more information."};

// The end of the title screen: every cell above the last row, then the rest of the plate.
constexpr FrameText TitleBlank{0, 0, 58, 79, ""};
constexpr FrameBox PlateRestBlank{454, 467, 599, 476};

// The maker's logo: a diagonal edge line and a band of 180 parallel lines in three colours.
constexpr FrameBox LogoEdge{228, 439, 350, 318};
constexpr int LogoLines = 180;
constexpr int LogoBandLines = 59;
constexpr int LogoBandColors[3] = {13, 10, 3};  // program colours of bands 0, 1, 2
constexpr FrameBox LogoFirstLine{80, 439, 201, 318};
constexpr FontLine LogoNameUpper{196, 351, 344, 378, "B R E N F O L D"};
constexpr FontLine LogoNameLower{151, 388, 302, 415, "Products "};
constexpr FontLine LogoShadowUpper{196, 353, 354, 378, "B R E N F O L D"};
constexpr FontLine LogoShadowLower{151, 390, 322, 419, "Products"};

// The release line and the two picture buttons.
constexpr FrameLetter ReleaseLine{9, 406, "RELEASE 95"};
constexpr FrameBox AboutPictureBox{541, 343, 623, 412};
constexpr FrameBox ReadyPictureBox{447, 343, 527, 404};
constexpr FrameLetter ReadyCaptionShadow{460, 366, "READY"};
constexpr FrameLetter AboutCaptionShadow{554, 366, "ABOUT"};
constexpr FrameText ReadyFace{44, 57, 48, 63, ""};
constexpr FrameText AboutFace{44, 69, 48, 74, ""};
constexpr FontLine ReadyCaption{459, 364, 511, 385, "READY"};
constexpr FontLine AboutCaption{553, 364, 605, 388, "ABOUT"};
constexpr int InvisiblePlaceRow = 42;
constexpr int InvisiblePlaceColumn = 56;

// The about popup: the button area blanked outside its window, then the credits.
constexpr FrameBox TitleButtonsBlank{444, 340, 615, 405};
extern const FrameText AboutCredits;
