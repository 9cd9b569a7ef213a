/** @file CTQInterfaceGenericButton.h The captioned command button of "db\buttons.txt" (`generic`). */
#pragma once

#include "widgets/CTQInterfaceBaseBtn.h"

/// Its `bitmap` names the text key of its caption; composing the caption makes it a
/// push button again.
class CTQInterfaceGenericButton : public CTQInterfaceBaseBtn {
public:
    using CTQInterfaceBaseBtn::CTQInterfaceBaseBtn;

    bool IsTextButton() const override { return true; }
};
