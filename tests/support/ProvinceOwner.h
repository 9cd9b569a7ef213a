/** @file ProvinceOwner.h A country made the owner of a province the way the game makes it: through the county title. */
#pragma once

#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <cstdint>

class CTQCountry;

/// A holder at the owner's court holds the county title that bears the province's id.
/// The province takes that id, and land terrain when it lies on water, since water has
/// no owner. The title leaves the title table again with the helper.
class ProvinceOwner {
public:
    ProvinceOwner(CProvince& province, std::int32_t id, CTQCountry* owner)
        : id_(id), title_(static_cast<std::uint32_t>(id))
    {
        province.SetProvinceId(id);
        if (IsWaterTerrain(province.GetTerrain())) {
            province.SetTerrain(kTerrainPlains);
        }
        holder_.SetCountry(owner);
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
    ~ProvinceOwner() { SetTitleAt(id_, nullptr); }

    ProvinceOwner(const ProvinceOwner&) = delete;
    ProvinceOwner& operator=(const ProvinceOwner&) = delete;

    /// The holder moves to another court (null: to none).
    void SetOwner(CTQCountry* owner) { holder_.SetCountry(owner); }
    CTitle& GetTitle() { return title_; }
    CCharacter& GetHolder() { return holder_; }

private:
    std::int32_t id_;
    CCharacter holder_;
    CTitle title_;
};
