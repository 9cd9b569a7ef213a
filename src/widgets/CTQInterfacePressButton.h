/** @file CTQInterfacePressButton.h The plain command button of "db\buttons.txt" (`press`). */
#pragma once

#include "widgets/CTQInterfaceBaseBtn.h"

/// Tells its handler once a click completes, and pops up again unless it is one of a
/// radio group.
class CTQInterfacePressButton : public CTQInterfaceBaseBtn {
public:
    using CTQInterfaceBaseBtn::CTQInterfaceBaseBtn;
};
