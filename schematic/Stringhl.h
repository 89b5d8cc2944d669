#pragma once
// A non-visual component that carries a list of text lines in a window's resource.
#include "platform/vcl/Classes.h"

class TStringHolder : public TComponent {
public:
    explicit TStringHolder(TComponent* AOwner = nullptr);
    ~TStringHolder() override;

    // Reading gives the holder's own list; writing copies the given lines into it.
    TStrings& Strings() { return *FStrings; }
    const TStrings& Strings() const { return *FStrings; }
    void SetStrings(const TStrings& value);

private:
    TStringList* FStrings;
};
