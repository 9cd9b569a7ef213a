/** @file CreateRealm.cpp The making of a new realm for a county holder. */
#include "countries/CreateRealm.h"

#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryObjectList.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/LiegeChains.h"
#include "realm/TitleTable.h"

namespace {

bool HasCounty(const CList<CTQID>& titles)
{
    for (const CTQID& id : titles) {
        const CTitle* title = GetTitleById(id);
        if (title != nullptr && title->IsCounty()) {
            return true;
        }
    }
    return false;
}

} // namespace

std::int32_t FindFreeCountrySlot()
{
    for (std::int32_t slot = kRebelSlot - 1; slot >= 1; --slot) {
        if (GetCountryAt(slot) == nullptr) {
            return slot;
        }
    }
    return 0;
}

CTQCountry* CreateRealm(const CList<CTQID>& titles, CCharacter* character, std::int32_t slot)
{
    if (character == nullptr || !HasCounty(titles)) {
        return nullptr;
    }
    if (slot == 0) {
        slot = FindFreeCountrySlot();
    }
    // With every slot taken the search ends on the placeholder slot 0, which is no
    // country: a realm made there would be lost to every lookup by id.
    if (slot <= 0 || slot >= kCountrySlotCount || GetCountryAt(slot) != nullptr) {
        return nullptr;
    }
    CreateCountryObject(slot);
    CTQCountry* country = GetCountryAt(slot);
    // The founder is no successor: he rules at once, with none of a new ruler's steps,
    // and then joins the court, among the members but not the courtiers, as a rebuild
    // of the lists would leave him.
    country->ruler_ = character;
    NoteLiegeChainChanged();
    character->SetCountry(country);
    country->UpdateCapital();
    country->ResetAI();
    return country;
}
