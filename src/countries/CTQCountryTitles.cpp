/** @file CTQCountryTitles.cpp The country's handlers that move titles: grants, grabs, usurpations, claims pressed and new bishoprics. */
#include "countries/CTQCountry.h"

#include "core/CRef.h"
#include "core/CSimpleScore.h"
#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CountryMessages.h"
#include "countries/CountryObjectList.h"
#include "countries/TitleClaims.h"
#include "events/TitleEvents.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/ScriptedEventTrigger.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What a vassal's loyalty gains with a duchy or a county granted by his liege.
constexpr float kDuchyGrantLoyalty = 0.5F;
constexpr float kCountyGrantLoyalty = 0.2F;
// A grant makes the realm look generous: less badboy, more for each vassal moved.
constexpr float kGrantBadboy = -0.5F;
constexpr float kMovedVassalBadboy = -0.3F;
constexpr float kGrabBadboy = 1.0F;
/// The scripted event of an eldest son's first great title.
constexpr std::int32_t kEldestSonTitleEvent = 1095;
/// The last province id that a title's de jure land is searched in.
constexpr std::int32_t kLastProvinceId = 1003;

/// The character and the title of a title command.
struct TitleCommand {
    CCharacter* character = nullptr;
    CTitle* title = nullptr;
};

TitleCommand ReadTitleCommand(CTQEvent* event)
{
    const CTQCountryTwoIdEvent record(*event);
    return TitleCommand{CRef<CCharacter>(record.Get(CTQCountryTwoIdEventData::first)).Get(),
                        GetTitleById(record.Get(CTQCountryTwoIdEventData::second))};
}

/// The country the slot's title heads, made for the character as a computer's country
/// when the slot is empty and the character may lead it.
CTQCountry* MakeTitleCountry(const CTitle& title, CCharacter& ruler)
{
    const auto slot = static_cast<std::int32_t>(title.GetIndex());
    if (GetCountryAt(slot) != nullptr) {
        return nullptr;
    }
    SetCountryController(slot, kComputerController);
    CreateCountryObject(slot);
    CTQCountry* country = GetCountryAt(slot);
    if (country != nullptr) {
        country->SetRuler(&ruler);
        ruler.SetCountry(country);
    }
    return country;
}

/// A claimant of one of the title's claims belongs to the local player's country.
bool IsClaimedByLocalPlayer(CTitle& title)
{
    for (const CClaim* claim : title.GetClaims()) {
        const CCharacter* claimant = claim->GetClaimant();
        const CTQCountry* country = claimant != nullptr ? claimant->GetCountry() : nullptr;
        if (country != nullptr && country->IsLocalPlayer()) {
            return true;
        }
    }
    return false;
}

/// A province the local player's country owns lies de jure in the title.
bool HasLocalPlayerLandIn(const CTitle& title)
{
    const auto index = static_cast<std::int32_t>(title.GetIndex());
    for (std::int32_t id = 0; id <= kLastProvinceId; ++id) {
        const CProvince* province = GetProvince(id);
        const CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
        if (owner != nullptr && owner->IsLocalPlayer()
            && (province->GetDuchyId() == index || province->GetKingdomId() == index)) {
            return true;
        }
    }
    return false;
}

/// Tells of a title taken: the concerned player's message, else the message for
/// everybody but the acting country's player.
void PostTitleMessage(const CTQCountry& country, bool concerned, std::int32_t concernedType, std::int32_t otherType,
                      const CCharacter& character, const CTitle& title)
{
    if (!concerned && country.IsLocalPlayer()) {
        return;
    }
    const std::string titles = character.GetTitlesText();
    PostCountryMessage(concerned ? concernedType : otherType, country.GetId().number,
                       {"", character.GetName(), title.GetFullName(character), titles.c_str(), nullptr, nullptr});
}

/// The ruler's vassals, taken before their lieges change.
std::vector<CCharacter*> VassalsOf(CCharacter& ruler)
{
    std::vector<CCharacter*> vassals;
    for (const CRef<CCharacter>& vassal : ruler.GetVassals()) {
        if (CCharacter* character = vassal.Get()) {
            vassals.push_back(character);
        }
    }
    return vassals;
}

/// The primary title of a count vassal; null for any other.
const CTitle* CountyOf(const CCharacter& vassal)
{
    const CTitle* primary = vassal.GetPrimaryTitle();
    return primary != nullptr && primary->IsCounty() ? primary : nullptr;
}

/// The character is the ruler's eldest living son: of the living sons, the one born
/// first (of two born on one day, the later listed).
bool IsEldestLivingSon(const CCharacter& ruler, const CCharacter& character)
{
    CDate eldestBirth = GetCurrentDate();
    const CCharacter* eldest = nullptr;
    for (const CRef<CCharacter>& ref : ruler.GetChildren()) {
        CCharacter* child = ref.Get();
        if (child != nullptr && child->IsAlive() && child->GetGender() == CCharacter::kMale
            && eldestBirth >= child->GetBirthDate()) {
            eldestBirth = child->GetBirthDate();
            eldest = child;
        }
    }
    return eldest == &character;
}

} // namespace

void CTQCountry::RefreshMap()
{
    RefreshMapMode();
    RequestRefresh();
    InvalidateMap();
}

int CTQCountry::OnGrantTitle(CTQEvent* event)
{
    const auto [character, title] = ReadTitleCommand(event);
    if (character == nullptr || title == nullptr || ruler_ == nullptr) {
        return 3;
    }
    const CTQCountry* court = character->GetCountry();
    if (court == this || (court != nullptr && court->GetId().number == kNoneSlot)) {
        MakeTitleCountry(*title, *character);
    }
    if (character->GetLiege() == ruler_) {
        character->AddLoyalty(title->IsDuchy() ? kDuchyGrantLoyalty : title->IsCounty() ? kCountyGrantLoyalty : 0.0F);
    }
    // The counts who answered to the duchy answer to this ruler once it has a holder.
    std::vector<CCharacter*> dukeless;
    if (title->IsDuchy()) {
        for (CCharacter* vassal : VassalsOf(*ruler_)) {
            const CTitle* county = CountyOf(*vassal);
            if (vassal != character && county != nullptr && county->GetLiegeTitle() == title) {
                dukeless.push_back(vassal);
            }
        }
    }
    title->SetHolder(character);
    CTitle* primary = ruler_->GetPrimaryTitle();
    if (primary != nullptr && primary->IsHigherTier(*title)) {
        title->SetLiege(primary);
    } else {
        title->SetLiege(primary != nullptr ? primary->GetLiegeTitle() : nullptr);
        if (IsServer() && character->GetFather() == ruler_ && character->GetTitles().GetCount() == 1
            && IsEldestLivingSon(*ruler_, *character)) {
            PostTriggerEvent(kEldestSonTitleEvent, *ruler_);
        }
    }
    for (CCharacter* vassal : dukeless) {
        vassal->SetLiege(ruler_);
    }
    // The vassals whose land lies de jure in the title now answer to its holder.
    const auto index = static_cast<std::int32_t>(title->GetIndex());
    float moved = 0.0F;
    for (CCharacter* vassal : VassalsOf(*ruler_)) {
        if (vassal == character) {
            continue;
        }
        if (title->IsDuchy()) {
            const CTitle* county = CountyOf(*vassal);
            const CProvince* province = county != nullptr ? GetProvince(county->GetId().number) : nullptr;
            if (province != nullptr && province->GetDuchyId() == index) {
                vassal->SetLiege(character);
                moved += 1.0F;
            }
        } else if (title->IsKingdom()) {
            CTQCountry* country = vassal->GetCountry();
            const CProvince* capital = country != nullptr ? country->GetCapital() : nullptr;
            if (capital != nullptr && capital->GetKingdomId() == index) {
                moved += 1.0F + static_cast<float>(country->GetVassals().GetCount());
                vassal->SetLiege(character);
            }
        }
    }
    UpdateBorders();
    RefreshMap();
    const float afterGrant = std::max(badboy_ + kGrantBadboy, 0.0F);
    badboy_ = std::max(afterGrant + kMovedVassalBadboy * moved, 0.0F);
    character->AddScore(CSimpleScore(0.0F, title->GetValue(), 0.0F));
    return 3;
}

int CTQCountry::OnGrabTitle(CTQEvent* event)
{
    TakeTitleByForce(event, false);
    return 3;
}

int CTQCountry::OnUsurpTitle(CTQEvent* event)
{
    TakeTitleByForce(event, true);
    return 3;
}

void CTQCountry::TakeTitleByForce(CTQEvent* event, bool usurp)
{
    const auto [character, title] = ReadTitleCommand(event);
    if (character == nullptr || title == nullptr || title->GetHolder() == nullptr) {
        return;
    }
    const bool concerned = IsClaimedByLocalPlayer(*title);
    if (usurp) {
        PostTitleMessage(*this, concerned, kTitleUsurpedMessage, kTitleUsurpedOtherMessage, *character, *title);
        character->AddScore(CSimpleScore(0.0F, title->GetLossValue(), 0.0F));
    } else {
        PostTitleMessage(*this, concerned, kTitleGrabbedMessage, kTitleGrabbedOtherMessage, *character, *title);
        badboy_ = std::max(badboy_ + kGrabBadboy, 0.0F);
        character->AddScore(CSimpleScore(0.0F, -title->GetClaimValue(*this), 0.0F));
    }
    if (IsServer()) {
        character->PostCreateClaimEvent(static_cast<std::int32_t>(title->GetIndex()));
    }
}

int CTQCountry::OnClaimTitle(CTQEvent* event)
{
    const auto [character, title] = ReadTitleCommand(event);
    if (character == nullptr || title == nullptr) {
        if (title != nullptr) {
            title->SetLiege(nullptr);
        }
        return 3;
    }
    const bool concerned = IsClaimedByLocalPlayer(*title) || HasLocalPlayerLandIn(*title);
    PostTitleMessage(*this, concerned, kTitleClaimedMessage, kTitleClaimedOtherMessage, *character, *title);
    // Pressing the claim costs gold and brings prestige, both of the title's value.
    const float value = title->GetValue();
    character->AddScore(CSimpleScore(-value, value, 0.0F));
    const CTitle* primary = character->GetPrimaryTitle();
    CTitle* liegeTitle = primary != nullptr ? primary->GetLiegeTitle() : nullptr;
    title->SetHolder(character);
    if (liegeTitle == nullptr || liegeTitle->GetIndex() == 0) {
        return 3;
    }
    if (liegeTitle->IsHigherTier(*title)) {
        title->SetLiege(liegeTitle);
        return 3;
    }
    // A title as great as his liege's sets him free, or under his liege's own liege.
    if (IsServer()) {
        if (CCharacter* liege = character->GetLiege()) {
            ClaimTitlesOf(*liege, *character);
        }
    }
    CCharacter* liegeHolder = liegeTitle->GetHolder();
    CTQCountry* liegeCountry = liegeHolder != nullptr ? liegeHolder->GetCountry() : nullptr;
    CTitle* upper = liegeTitle->GetLiegeTitle();
    if (upper != nullptr && upper->GetIndex() != 0 && liegeTitle->GetTierRank() == title->GetTierRank()) {
        title->SetLiege(upper);
        CCharacter* upperHolder = upper->GetHolder();
        CTQCountry* upperCountry = upperHolder != nullptr ? upperHolder->GetCountry() : nullptr;
        for (CTQCountry* country : {liegeCountry, upperCountry}) {
            if (country != nullptr) {
                country->RebuildVassals();
            }
        }
        character->SetLiege(upperHolder);
        return 3;
    }
    title->SetLiege(nullptr);
    if (liegeCountry != nullptr) {
        liegeCountry->RebuildVassals();
    }
    character->SetLiege(nullptr);
    return 3;
}

int CTQCountry::OnCreateBishopry(CTQEvent* event)
{
    const CTQCountryTwoIdEvent record(*event);
    CTitle* title = GetTitleById(record.Get(CTQCountryTwoIdEventData::first));
    CCharacter* bishop = CRef<CCharacter>(record.Get(CTQCountryTwoIdEventData::second)).Get();
    if (title == nullptr || bishop == nullptr || ruler_ == nullptr) {
        return 3;
    }
    if (bishop->GetCountry() == this) {
        if (CTQCountry* bishopric = MakeTitleCountry(*title, *bishop)) {
            bishopric->SetGovernment(kEcclesiastical);
        }
    }
    title->SetHolder(bishop);
    CTitle* liege = ruler_->GetPrimaryTitle();
    if (liege != nullptr && !liege->IsHigherTier(*title)) {
        liege = liege->GetLiegeTitle();
    }
    title->SetLiege(liege);
    ruler_->AddScore(CSimpleScore(0.0F, 0.0F, title->GetScaledValue()));
    bishop->AddScore(CSimpleScore(0.0F, title->GetValue(), 0.0F));
    UpdateBorders();
    RefreshMap();
    return 3;
}
