/** @file CTQAnswerWarWindow.cpp The war pop-ups' question: who attacked, who joined, its texts and when it stands. */
#include "windows/CTQAnswerWarWindow.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/LocalPlayerCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "widgets/CMessageHandler.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"

#include <algorithm>
#include <string>

namespace {

/// The areas of the two lines and of the closing one.
constexpr std::int32_t kFirstLineArea = 2;
constexpr std::int32_t kSecondLineArea = 3;
constexpr std::int32_t kLastLineArea = 4;

bool AttackedFirst(const CTQCountry& side, std::int32_t other)
{
    const CWar* war = side.FindWarWith(other);
    return war != nullptr && war->GetAttacker() != nullptr && war->GetAttacker() == side.GetRuler();
}

/// One of the candidates already fights the enemy's ruler in a war of the country he rules.
bool OneFights(const std::vector<CCharacter*>& candidates, const CCharacter* enemy)
{
    return std::any_of(candidates.begin(), candidates.end(), [enemy](const CCharacter* candidate) {
        if (candidate == nullptr || enemy == nullptr) {
            return false;
        }
        for (const CWar* war : candidate->GetWars()) {
            if (war->GetOpponent(candidate) == enemy) {
                return true;
            }
        }
        return false;
    });
}

} // namespace

CTQAnswerWarWindow::CTQAnswerWarWindow(CTQPlayer* owner, std::int32_t friendSlot, std::int32_t enemySlot,
                                       const Keys& keys, const std::vector<CCharacter*>& candidates)
    : CPopupDialog(owner, friendSlot), friend_(friendSlot), enemy_(enemySlot)
{
    SetMessageType(kMessageType);
    GetAcceptButton().SetHotkey(kNoKey);
    const CTQCountry* side = GetCountryAt(friend_);
    const CTQCountry* enemy = GetCountryAt(enemy_);
    const char* sideName = side != nullptr ? side->GetName() : "";
    const char* enemyName = enemy != nullptr ? enemy->GetName() : "";
    std::string first;
    std::string second;
    // The form of address goes in before the filling: the checked formatter would take
    // its marker for a conversion and leave the whole line unfilled.
    if (side != nullptr && AttackedFirst(*side, enemy_)) {
        first = LookupText(keys.firstIfAttacking);
        ReplaceMasterCallCode(first);
        first = FormatText(first.c_str(), sideName);
        second = FormatText(LookupText(keys.secondIfAttacking), enemyName);
        if (OneFights(candidates, enemy != nullptr ? enemy->GetRuler() : nullptr)) {
            second += LookupText(keys.joined);
        }
    } else {
        first = LookupText(keys.firstIfAttacked);
        ReplaceMasterCallCode(first);
        second = FormatText(LookupText(keys.secondIfAttacked), enemyName, sideName);
    }
    GetArea(kFirstLineArea).AddText(first.c_str());
    GetArea(kSecondLineArea).AddText(second.c_str());
    GetArea(kLastLineArea).AddText(LookupText(keys.last));
    Build();
}

bool CTQAnswerWarWindow::IsValid()
{
    const CTQCountry* player = LocalPlayerCountry();
    return GetCountryAt(friend_) != nullptr && GetCountryAt(enemy_) != nullptr &&
           !(player != nullptr && (player->IsAtWarWith(friend_) || player->IsAtWarWith(enemy_)));
}

bool CTQAnswerWarWindow::WasAttacked() const
{
    const CTQCountry* side = GetCountryAt(friend_);
    const CWar* war = side != nullptr ? side->FindWarWith(enemy_) : nullptr;
    return war != nullptr && !AttackedFirst(*side, enemy_);
}
