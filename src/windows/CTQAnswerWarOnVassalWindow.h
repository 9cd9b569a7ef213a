/** @file CTQAnswerWarOnVassalWindow.h The pop-up that asks the local player to join a war of his vassal. */
#pragma once

#include "windows/CTQAnswerWarWindow.h"

/// Asks the liege to join his vassal's war. Joining a war on an attacked vassal defends
/// him; leaving an attacked vassal alone costs the liege prestige.
class CTQAnswerWarOnVassalWindow : public CTQAnswerWarWindow {
public:
    static constexpr float kRefusalPrestige = -100.0F;

    /// Built and on top at once; the owner keeps no pointer to it.
    CTQAnswerWarOnVassalWindow(CTQPlayer* owner, std::int32_t vassal, std::int32_t enemy);
    ~CTQAnswerWarOnVassalWindow() override;

    /// War on the enemy, in the vassal's defence when the enemy attacked him.
    void OnAccept() override;
    /// The prestige the refusal costs, when the enemy attacked the vassal and the player
    /// does not fight the enemy already.
    void OnDecline() override;
};
