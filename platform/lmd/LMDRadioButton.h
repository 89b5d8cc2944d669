#pragma once
// The component pack's radio button: radio buttons on the same parent exclude each other.
#include "platform/vcl/Controls.h"

enum TLMDAlignment { agTopLeft, agCenterLeft };

class TLMDRadioButton : public TWinControl {
public:
    explicit TLMDRadioButton(TComponent* AOwner);
    bool Checked() const;
    void SetChecked(bool Value);
    TLMDAlignment Alignment = agTopLeft;  // where the caption sits
    int Spacing = 4;                      // between the mark and the caption

    TNotifyEvent OnClick;

protected:
    void CaptionChanged() override;
};
