/** @file AnswerPopUps.h The pop-ups that ask the local player to join a war or to answer a trade, as records. */
#pragma once

#include <cstdint>
#include <vector>

/// Stand-in until the in-game windows arrive: what a pop-up asking the player would
/// show, kept in the order the pop-ups opened until they are all closed. The real ones
/// are drawn among the player's pop-ups and send his answer.
struct AnswerPopUp {
    enum class Kind {
        warOnVassal, ///< a vassal at war asks its liege to join
        warOnAlly,   ///< an ally at war asks to be joined
        trade,       ///< a country offers a trade
    };
    Kind kind;
    std::int32_t playerSlot;
    /// The vassal or the ally at war, or the country offering the trade.
    std::int32_t first;
    /// The enemy of the war; 0 for a trade.
    std::int32_t second;
};

void OpenAnswerPopUp(const AnswerPopUp& popUp);
/// The pop-ups opened, oldest first.
const std::vector<AnswerPopUp>& GetAnswerPopUps();
void CloseAnswerPopUps();
