/** @file PlayerPopUps.h The pop-ups a local player lists, found by their class. */
#pragma once

#include "windows/CPopupDialog.h"
#include "windows/CTQPlayer.h"

#include <vector>

/// The player's pop-ups of the class, oldest first.
template <class PopUp = CPopupDialog>
std::vector<PopUp*> PopUpsOf(CTQPlayer& player)
{
    std::vector<PopUp*> popUps;
    player.GetPopups().FindFirst([&popUps](CDrawable& listed) {
        if (auto* popUp = dynamic_cast<PopUp*>(&listed)) {
            popUps.push_back(popUp);
        }
        return false;
    });
    return popUps;
}
