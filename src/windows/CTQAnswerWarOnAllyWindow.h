/** @file CTQAnswerWarOnAllyWindow.h The pop-up that asks the local player to join a war of his ally. */
#pragma once

#include "windows/CTQAnswerWarWindow.h"

/// Asks the player to join his ally's war. Declining costs nothing.
class CTQAnswerWarOnAllyWindow : public CTQAnswerWarWindow {
public:
    /// Built and on top at once; the owner keeps no pointer to it.
    CTQAnswerWarOnAllyWindow(CTQPlayer* owner, std::int32_t ally, std::int32_t enemy);
    ~CTQAnswerWarOnAllyWindow() override;

    /// War on the enemy, as the ally's ally.
    void OnAccept() override;
};
