/** @file CCharacterInherit.cpp An heir takes what a dead ruler left him: titles, perhaps a new realm, wars, claims and gold. */
#include "realm/CCharacter.h"

#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CPapacy.h"
#include "countries/CTQCountry.h"
#include "countries/CreateRealm.h"
#include "countries/SInheritance.h"
#include "events/CTQInheritEvent.h"
#include "military/CWar.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "realm/ScriptedEventTrigger.h"
#include "realm/TitleTable.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int32_t kInheritanceMessage = 27;
constexpr std::int32_t kPapalTitleMessage = 89;
/// The scripted event of each vassal of a dead ruler.
constexpr std::int32_t kVassalOfDeadRulerEvent = 1096;

bool IsPapalTitle(const CTitle* title)
{
    return title != nullptr && title->GetIndex() == static_cast<std::uint32_t>(kPapalSlot);
}

/// The titles of the record that exist, in the record's order.
std::vector<CTitle*> TitlesOf(const SInheritance& inheritance)
{
    std::vector<CTitle*> titles;
    for (const CTQID& id : inheritance.GetTitles()) {
        if (CTitle* title = GetTitleById(id)) {
            titles.push_back(title);
        }
    }
    return titles;
}

/// Two wars of one pair of rulers, whichever attacks.
bool AreOneQuarrel(const CWar& a, const CWar& b)
{
    return (a.GetAttackerId() == b.GetAttackerId() && a.GetDefenderId() == b.GetDefenderId()) ||
           (a.GetAttackerId() == b.GetDefenderId() && a.GetDefenderId() == b.GetAttackerId());
}

/// Every two wars of the country against one ruler become one. The wars are found by
/// their ids, so that one merged away is passed over.
void MergeWarsOf(const CTQCountry& country)
{
    std::vector<CTQID> ids;
    for (const CWar* war : country.GetWars()) {
        ids.push_back(war->GetId());
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            CWar* first = CRef<CWar>(ids[i]).Get();
            CWar* second = CRef<CWar>(ids[j]).Get();
            if (first != nullptr && second != nullptr && AreOneQuarrel(*first, *second)) {
                first->Merge(second);
            }
        }
    }
}

} // namespace

int CCharacter::OnInherit(CTQEvent* event)
{
    // The dead ruler may be gone (a vacant county names nobody): then nobody is told,
    // his vassals get no event and no war changes sides, but the rest is handed on.
    CCharacter* dead = CRef<CCharacter>(CTQInheritEvent(*event).Get(CTQInheritEventData::second)).Get();
    const SInheritance inheritance(*event);
    const std::vector<CTitle*> titles = TitlesOf(inheritance);

    const CTQCountry* country = GetCountry();
    if (dead != nullptr && country != nullptr && country->IsLocalPlayer()) {
        PostCharacterMessage(kInheritanceMessage, realm_,
                             {"", GetFullName().c_str(), dead->GetFullName().c_str(), inheritance.GetText(dead), nullptr, nullptr});
    }
    const bool ruled = IsRuler();

    if (std::any_of(titles.begin(), titles.end(), IsPapalTitle)) {
        if (dead != nullptr) {
            PostCharacterMessage(kPapalTitleMessage, kPapalSlot, "", dead->GetFullName().c_str(), GetFullName().c_str());
        }
        // A pope serves no liege but the pope: what he held goes up to his liege.
        CCharacter* liege = GetLiege();
        CPapacy* papacy = GetPapacy();
        if (liege != nullptr && (papacy == nullptr || liege != papacy->GetPope())) {
            const CList<CTitle*> held(titles_);
            for (CTitle* title : held) {
                title->SetHolder(liege);
            }
        }
    }

    const bool county = std::any_of(titles.begin(), titles.end(), [](const CTitle* t) { return t->IsCounty(); });
    const CTitle* best = nullptr;
    for (const CTitle* title : titles) {
        if (best == nullptr || CompareTitleTiers(*title, *best)) {
            best = title;
        }
    }
    const CTitle* primary = GetPrimaryTitle();
    if (primary != nullptr && ruled) {
        // A ruler who gains land of a higher realm takes that realm's ways.
        CTQCountry* own = GetCountry();
        const CCharacter* holder = best != nullptr ? best->GetHolder() : nullptr;
        const CTQCountry* higher = holder != nullptr ? holder->GetCountry() : nullptr;
        if (county && best != nullptr && primary->GetTierRank() < best->GetTierRank() && higher != nullptr) {
            own->CopyLawsFrom(*higher);
            own->SetBadboy(std::max(0.0F, own->GetBadboy() - own->GetBadboy() / 3.0F));
        }
    } else if (!ruled && county) {
        // A landless heir of a county founds a realm of the dead ruler's government;
        // with no slot free he founds none and holds his titles at his old court.
        if (CTQCountry* realm = CreateRealm(inheritance.GetTitles(), this, 0)) {
            realm->SetGovernment(static_cast<std::int32_t>(inheritance.GetGovernment()));
        }
    }

    for (CTitle* title : titles) {
        title->SetHolder(this);
    }
    for (const CTQID& id : inheritance.GetWars()) {
        if (CWar* war = CRef<CWar>(id).Get(); war != nullptr && dead != nullptr) {
            war->ReplaceParty(dead, this);
        }
    }
    if (IsRuler()) {
        MergeWarsOf(*GetCountry());
    }
    if (IsServer() && dead != nullptr) {
        for (const CRef<CCharacter>& vassal : dead->GetVassals()) {
            if (const CCharacter* ruler = vassal.Get()) {
                PostTriggerEvent(kVassalOfDeadRulerEvent, *ruler);
            }
        }
    }
    for (const CTQID& id : inheritance.GetClaims()) {
        if (CClaim* claim = GetClaimById(id)) {
            claim->SetClaimant(this);
        }
    }
    AddScore(inheritance.GetScore());
    if (dead != nullptr) {
        dead->AddScore(CSimpleScore::CSimpleScoreNegated(CSimpleScore(inheritance.GetScore().GetGold(), 0.0F, 0.0F)));
    }
    if (IsServer()) {
        for (const CTitle* title : titles) {
            if (CPapacy* papacy = GetPapacy(); papacy != nullptr && IsPapalTitle(title)) {
                papacy->UpdateController();
            }
        }
    }
    return 0;
}
