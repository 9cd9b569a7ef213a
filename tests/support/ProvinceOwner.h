/** @file ProvinceOwner.h A country made the owner of a province the way the game makes it: through the county title. */
#pragma once

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <cstdint>
#include <vector>

/// A holder at the owner's court holds the county title that bears the province's id.
/// The province takes that id, and land terrain when it lies on water, since water has
/// no owner. A court is a slot of the country table: an owner whose slot is empty
/// is entered there. The title, and the owners it entered, leave their tables again
/// with the helper.
class ProvinceOwner {
public:
    ProvinceOwner(CProvince& province, std::int32_t id, CTQCountry* owner)
        : id_(id), title_(static_cast<std::uint32_t>(id))
    {
        province.SetProvinceId(id);
        if (IsWaterTerrain(province.GetTerrain())) {
            province.SetTerrain(kTerrainPlains);
        }
        SetOwner(owner);
        // A test may make several owners of one province: their titles keep out of the
        // identity registry, where a second title of one index is a fatal mismatch.
        title_.Unregister();
        // Ownership alone: the tests give control themselves, so the province of the
        // table that the title hands to its holder's country keeps its controller.
        CProvince* tabled = GetProvince(id);
        CTQCountry* controller = tabled != nullptr ? tabled->GetController() : nullptr;
        title_.SetHolder(&holder_);
        if (tabled != nullptr && tabled->GetController() != controller) {
            tabled->LinkController(controller);
        }
        SetTitleAt(id, &title_);
    }
    ~ProvinceOwner()
    {
        SetTitleAt(id_, nullptr);
        for (const std::int32_t slot : entered_) {
            SetCountryAt(slot, nullptr);
        }
    }

    ProvinceOwner(const ProvinceOwner&) = delete;
    ProvinceOwner& operator=(const ProvinceOwner&) = delete;

    /// The holder moves to another court (null: to none).
    void SetOwner(CTQCountry* owner)
    {
        if (owner != nullptr && GetCountryAt(owner->GetId().number) == nullptr) {
            SetCountryAt(owner->GetId().number, owner);
            entered_.push_back(owner->GetId().number);
        }
        holder_.SetCountry(owner);
    }
    CTitle& GetTitle() { return title_; }
    CCharacter& GetHolder() { return holder_; }

private:
    std::int32_t id_;
    std::vector<std::int32_t> entered_;
    CCharacter holder_;
    CTitle title_;
};
