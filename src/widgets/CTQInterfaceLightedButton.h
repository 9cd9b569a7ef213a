/** @file CTQInterfaceLightedButton.h The command button of "db\buttons.txt" that lights up through its palette variants (`lighted`). */
#pragma once

#include "widgets/CTQInterfaceBaseBtn.h"

/// Its background comes from the buildings' pictures, and its looks are the palette
/// variants of the picture's first frame: its own palette normally, the bright one
/// pressed or under the pointer, the half one disabled.
class CTQInterfaceLightedButton : public CTQInterfaceBaseBtn {
public:
    using CTQInterfaceBaseBtn::CTQInterfaceBaseBtn;

    void ShowNormal() override;
    void ShowPressed() override;
    void ShowHighlighted() override;
    void ShowFourthFrame() override;
    bool UsesBuildingArt() const override { return true; }
};
