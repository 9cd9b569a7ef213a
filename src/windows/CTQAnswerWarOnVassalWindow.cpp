/** @file CTQAnswerWarOnVassalWindow.cpp The vassal's war pop-up: its texts and what joining or refusing costs. */
#include "windows/CTQAnswerWarOnVassalWindow.h"

#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/LocalPlayerCountry.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "realm/CCharacter.h"
#include "windows/CTQPlayer.h"

namespace {

// Supplies the vassal's version of the war question and settles what each answer does. The base
// class composes the text from these keys and the vassal's own vassals. Accepting requests a war,
// and declining may queue a loss of prestige; both depend on WasAttacked, which reads the war as
// it stands at that moment.
constexpr CTQAnswerWarWindow::Keys kKeys{"ANSWERVASSAL1B", "ANSWERVASSAL2B", "ANSWERVASSAL3B",
                                         "ANSWERVASSAL1",  "ANSWERVASSAL2",  "ANSWERVASSAL3"};

/// The rulers of the vassal's own vassals.
std::vector<CCharacter*> VassalRulers(std::int32_t vassal)
{
    std::vector<CCharacter*> rulers;
    CTQCountry* country = GetCountryAt(vassal);
    if (country == nullptr || country->GetRuler() == nullptr) {
        return rulers;
    }
    for (const CRef<CCharacter>& ruler : country->GetRuler()->GetVassals()) {
        // An entry may be null here, as the base skips null candidates when it looks for one who
        // fights the enemy.
        rulers.push_back(ruler.Get());
    }
    return rulers;
}

} // namespace

CTQAnswerWarOnVassalWindow::CTQAnswerWarOnVassalWindow(CTQPlayer* owner, std::int32_t vassal, std::int32_t enemy)
    : CTQAnswerWarWindow(owner, vassal, enemy, kKeys, VassalRulers(vassal))
{
}

CTQAnswerWarOnVassalWindow::~CTQAnswerWarOnVassalWindow() = default;

void CTQAnswerWarOnVassalWindow::OnAccept()
{
    if (CTQPlayer* owner = GetOwner()) {
        // The second argument marks a defence, so it is false when the vassal started the war or
        // the war is already over.
        owner->PostReqSetupWarEvent(GetEnemy(), WasAttacked(), false);
    }
}

void CTQAnswerWarOnVassalWindow::OnDecline()
{
    const CTQCountry* player = LocalPlayerCountry();
    // Refusing is free if either country is gone, the vassal was not attacked, or the player
    // already fights the enemy.
    if (GetOwner() == nullptr || GetCountryAt(GetFriend()) == nullptr || GetCountryAt(GetEnemy()) == nullptr ||
        !WasAttacked() || (player != nullptr && player->IsAtWarWith(GetEnemy()))) {
        return;
    }
    // Prestige is a character's: the country's own id would name nobody the server knows.
    const CCharacter* ruler = GetOwner()->GetRuler();
    if (ruler == nullptr) {
        return;
    }
    auto* cost = new CTQCharacterFloatEvent;
    cost->SetType(CTQEVT_PRESTIGE);
    cost->SetReceiver(kCharacterServerId);
    // The amount is added with its sign: -100 takes prestige away.
    cost->Set(CTQCharacterFloatEventData::amount, kRefusalPrestige);
    cost->Set(CTQCharacterFloatEventData::character, ruler->GetId());
    QueueEventOnServer(cost);
}
