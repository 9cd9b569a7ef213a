/** @file CTitleBoxEntry.cpp A title in an overlap box. */
#include "widgets/CTitleBoxEntry.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "widgets/CCoatOfArms.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMap.h"
#include "world/MapLoader.h"

namespace {

/// The culture and religion of no holder: the arms take the frame of the title's tier.
constexpr std::int32_t kNoHolder = -1;

} // namespace

CTitleBoxEntry::CTitleBoxEntry(std::uint32_t titleIndex) : titleIndex_(titleIndex)
{
    // An index without a title and a title without a holder end alike: holder is null and the arms
    // get kNoHolder for both culture and religion.
    const CTitle* title = LookupTitle(static_cast<std::int32_t>(titleIndex_));
    const CCharacter* holder = title != nullptr ? title->GetHolder() : nullptr;
    arms_ = std::make_unique<CCoatOfArms>(static_cast<std::int32_t>(titleIndex_),
                                          holder != nullptr ? holder->GetCulture() : kNoHolder,
                                          holder != nullptr ? holder->GetReligion() : kNoHolder);
}

// Defined here, where CCoatOfArms is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
CTitleBoxEntry::~CTitleBoxEntry() = default;

int CTitleBoxEntry::HandleEvent(CTQEvent* event)
{
    // The arms get the event before they are asked about a release, and their answer is returned
    // whether or not the realm was shown.
    const int answer = arms_->HandleEvent(event);
    if (arms_->WasReleased()) {
        ShowRealm();
    }
    return answer;
}

CSprite* CTitleBoxEntry::GetDrawable()
{
    // The entry keeps ownership: the pointer is good only as long as the entry lives.
    return arms_.get();
}

const char* CTitleBoxEntry::GetTooltip(CPoint)
{
    const CTitle* title = LookupTitle(static_cast<std::int32_t>(titleIndex_));
    return title != nullptr ? title->GetName() : nullptr;
}

void CTitleBoxEntry::ShowRealm() const
{
    // The title's index serves as the country's index too, so no search through the holder is
    // needed.
    CTQCountry* country = GetCountryAt(static_cast<std::int32_t>(titleIndex_));
    if (country == nullptr || country->GetCapital() == nullptr) {
        return;
    }
    const std::int32_t capital = country->GetCapitalId();
    // The map and the player are each optional: if one is null its step is skipped and the others
    // still run.
    if (CGameMap* map = GetGameMap()) {
        map->SelectProvince(capital);
    }
    const CProvince::Point centre = GetProvinceCenter(capital);
    CGameMapBase::CenterMapOn(centre.x, centre.y);
    if (CTQPlayer* player = GetLocalPlayer()) {
        player->SetViewedCountry(country);
        player->ShowWindow(CTQPlayer::kActionWindow, 0);
    }
}
