/*
 * Keeps caption and checked state in a Qt radio button, reading as unchecked once that widget is
 * gone.
 */
#include "platform/lmd/LMDRadioButton.h"

#include <QRadioButton>

TLMDRadioButton::TLMDRadioButton(TComponent* AOwner) : TWinControl(AOwner, new QRadioButton)
{
    auto* button = static_cast<QRadioButton*>(Widget());
    button->setAutoExclusive(true);
    // Qt emits clicked for user clicks, not for setChecked, so SetChecked does not run OnClick.
    QObject::connect(button, &QRadioButton::clicked, [this] {
        if (OnClick)
            OnClick(this);
    });
}

bool TLMDRadioButton::Checked() const
{
    return Widget() && static_cast<QRadioButton*>(Widget())->isChecked();
}

// False leaves a checked button checked while other radio buttons share its parent; checking
// another one clears it.
void TLMDRadioButton::SetChecked(bool Value)
{
    if (Widget())
        static_cast<QRadioButton*>(Widget())->setChecked(Value);
}

void TLMDRadioButton::CaptionChanged()
{
    if (Widget())
        static_cast<QRadioButton*>(Widget())->setText(QString::fromStdString(Caption()));
}
