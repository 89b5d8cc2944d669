// Font records: name and the font number handed to DrvSelectFont.
#include "dos/Store.h"

const TFontRecord FontHelvNormal12{"Helv Normal 12", 1};
const TFontRecord FontHelvNormal8{"Helv Normal 8", 2};
const TFontRecord FontTmsRmnBold16{"Tms Rmn Bold 16", 3};
const TFontRecord FontHelvNarrow8pt{"Helv Narrow 8pt", 4};
const TFontRecord FontHelvNarrow24{"Helv Narrow 24", 5};
const TFontRecord FontHelvNarrow12{"Helv Narrow 12", 6};
const TFontRecord FontTmsRmnBold12{"Tms Rmn Bold 12", 7};
const TFontRecord FontParthenon24{"Parthenon 24", 8};
