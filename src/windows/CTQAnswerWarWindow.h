/** @file CTQAnswerWarWindow.h What the two pop-ups share that ask the local player to join a war of his vassal or of his ally. */
#pragma once

#include "windows/CPopupDialog.h"

#include <cstdint>
#include <vector>

class CCharacter;
class CTQCountry;

/// The question about the war between the player's vassal or ally P and the enemy Q:
/// who attacked, whether one of P's own friends already fights Q, two lines of texts and
/// P's arms. It stands while both countries exist and the player fights neither.
class CTQAnswerWarWindow : public CPopupDialog {
public:
    /// The message type of both questions.
    static constexpr std::uint32_t kMessageType = 2;

    /// The text keys of one of the two windows.
    struct Keys {
        const char* firstIfAttacking;  ///< filled with P's name
        const char* secondIfAttacking; ///< filled with Q's name
        const char* joined;            ///< added to the second line when a friend of P fights Q
        const char* firstIfAttacked;   ///< shown as it stands
        const char* secondIfAttacked;  ///< filled with Q's name, then P's
        const char* last;
    };

    /// Both countries exist and the local player is at war with neither.
    bool IsValid() override;

    std::int32_t GetFriend() const { return friend_; }
    std::int32_t GetEnemy() const { return enemy_; }

protected:
    /// The question for the slots of P and Q, built and on top; the candidates are the
    /// rulers whose war on Q counts, when P attacked, as P's side having joined.
    CTQAnswerWarWindow(CTQPlayer* owner, std::int32_t friendSlot, std::int32_t enemySlot, const Keys& keys,
                       const std::vector<CCharacter*>& candidates);
    /// The enemy started the war on P; false once their war has ended, as if P had.
    bool WasAttacked() const;

private:
    std::int32_t friend_;
    std::int32_t enemy_;
};
