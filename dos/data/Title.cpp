// The credits of the about popup.
#include "dos/data/Title.h"

// Supplies the popup's text as thirteen lines parted by carriage returns and indented with spaces;
// the longest, at 42 characters, exactly fills columns 8 to 49, so a longer line needs a wider
// box.
const FrameText AboutCredits{13, 8, 31, 49,
                             "             5 5 5   T I M E R S\r"
                             "\r"
                             "               RELEASE 95\r"
                             "\r"
                             "\r"
                             "   A design aid for astable multivibrators\r"
                             "\r"
                             "       built around the 555 timer.\r"
                             "\r"
                             "\r"
                             "            BRENFOLD PRODUCTS\r"
                             "\r"
                             "              Copyright 1995"};
