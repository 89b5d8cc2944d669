/*
 * Keeps one heap list for each component, freed with it, and skips assigning that list to itself.
 */
#include "schematic/Stringhl.h"

TStringHolder::TStringHolder(TComponent* AOwner) : TComponent(AOwner), FStrings(new TStringList) {}

TStringHolder::~TStringHolder() { delete FStrings; }

void TStringHolder::SetStrings(const TStrings& value)
{
    if (&value != FStrings)
        FStrings->Assign(value);
}
