/** @file CProvinceImprovementType.h One kind of building of a province: its price, its building rules, its effects and its icons. */
#pragma once

#include "core/CSimpleScore.h"
#include "data/CLScripter.h"
#include "realm/CAdvanceTuple.h"
#include "realm/CModifier.h"
#include "realm/CStandsTuple.h"
#include "world/CProvinceImprovementTuple.h"
#include "world/ProvinceImprovementTable.h"
#include "world/TerrainTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class CProvince;
class CScriptReader;
class CSpriteHandle;
class CTQCountry;
class CTier;

/// A province improvement (a harbour, a mill, a church, a castle ...): what it costs
/// and how long it takes, where it may be built, what its completion gives once, what
/// it changes while it stands, and its icons for the province window. Types come from
/// the two improvement files and are never saved; a type that no file names keeps the
/// defaults below and may be built anywhere with an income above 0.
class CProvinceImprovementType : public CLScripter {
public:
    /// The type of improvement 0..43 with every default: free, instant, no bonuses, a
    /// neutral modifier, every terrain allowed, nothing required, the county tier, no
    /// icons.
    explicit CProvinceImprovementType(int index);
    ~CProvinceImprovementType() override;
    CProvinceImprovementType(CProvinceImprovementType&&) noexcept;
    CProvinceImprovementType& operator=(CProvinceImprovementType&&) noexcept;

    /// Types are not saved: no tree.
    CLScript* Write() override { return nullptr; }
    /// Reads the statements of the type's block and takes its "}". Each key replaces
    /// what it names and leaves the rest, so a second block for the type, in the same
    /// file or the next, changes only what it names. A key that is neither a field nor
    /// one of the six land terrain names is fatal, as is the end of the file.
    void Read(CScriptReader& reader);
    /// Loads the icon shown over the completed icon while the improvement is being
    /// built, "gfx\interface\BDG_UC.bmp"; every type holds its own.
    void LoadUnderConstructionIcon();

    int GetIndex() const { return index_; }
    const CSimpleScore& GetCost() const { return cost_; }
    /// Months, before the province's build time factor.
    float GetConstructionTime() const { return constructionTime_; }
    const CSimpleScore& GetCompletionBonus() const { return completionBonus_; }
    const CStandsTuple& GetCompletionLoyaltyBonus() const { return completionLoyaltyBonus_; }
    /// What the improvement changes in its province while it stands.
    const CModifier& GetModifiers() const { return lastingEffects_; }
    const CAdvanceTuple& GetRequiredAdvances() const { return requiredAdvances_; }
    const CProvinceImprovementTuple& GetRequiredImprovements() const { return requiredImprovements_; }
    /// Kept from the files; no building rule consults it.
    const CProvinceImprovementTuple& GetProhibitingImprovements() const { return prohibitingImprovements_; }
    /// Kept from the files; no building rule consults it. Null for none.
    const CTier* GetRequiredTier() const { return requiredTier_; }
    bool IsTerrainAllowed(int terrain) const;
    bool IsUpgradeable() const { return upgradeable_ != 0; }
    /// What the computer players add to the improvement's worth when they choose.
    float GetAdditionalReturnOnInvestment() const { return returnOnInvestment_; }
    std::int32_t GetXOffset() const { return xOffset_; }
    std::int32_t GetYOffset() const { return yOffset_; }
    /// The icons; null while the files name none.
    const CSpriteHandle* GetCompletedIcon() const { return completedIcon_.get(); }
    /// Four frames side by side: normal, under the mouse, pressed, and a fourth state.
    const CSpriteHandle* GetBuildButton() const { return buildButton_.get(); }
    const CSpriteHandle* GetUnderConstructionIcon() const { return underConstructionIcon_.get(); }

    /// Tests set the values that the improvement files would give.
    void SetCost(const CSimpleScore& cost) { cost_ = cost; }
    void SetConstructionTime(float months) { constructionTime_ = months; }
    void SetRequiredAdvances(const CAdvanceTuple& advances) { requiredAdvances_ = advances; }

    /// The text of "PI_" and the keyword in capitals; null outside 0..43.
    const char* GetName() const;
    /// The text of the name key followed by "_DESC"; null outside 0..43.
    const char* GetDescriptionKeyText() const;
    /// The description of the lasting effects.
    const char* GetModifierText() const;
    // The province window's pictures of the type, each at the window's point moved by
    // the type's offsets; a missing picture draws nothing and is never hit.
    /// The completed icon drawn into the surface.
    void DrawCompletedIcon(CSpriteHandle& surface, std::int32_t windowX, std::int32_t windowY);
    /// The completed icon with the under-construction sign centred on it.
    void DrawUnderConstruction(CSpriteHandle& surface, std::int32_t windowX, std::int32_t windowY);
    /// The point is on the completed icon, or else on the build button.
    bool HitTestBuilt(std::int32_t windowX, std::int32_t windowY, std::int32_t x, std::int32_t y);
    /// The point is on the under-construction sign, or else on the completed icon.
    bool HitTestUnderConstruction(std::int32_t windowX, std::int32_t windowY, std::int32_t x, std::int32_t y);

    /// The lines of the province window about building it in the province: the gold
    /// cost, the months it takes there, each completion bonus that is not 0, and the
    /// lasting effects. One buffer shared by all types, overwritten by the next call.
    const char* GetDescription(const CProvince& province) const;

    /// Whether the type's own rules allow building it in the province: an income above
    /// the minimum, the required improvements and advances, the coast and the capital
    /// when required, and an allowed terrain. The country does not enter the rules; the
    /// province and the country add their own checks.
    bool CanBuildIn(const CTQCountry* country, const CProvince& province) const;
    /// The same, the province's income taken from `income` when it holds one, else
    /// worked out and kept there: one who weighs every type for a province that does not
    /// change meanwhile works it out once.
    bool CanBuildIn(const CTQCountry* country, const CProvince& province, std::optional<float>& income) const;

    /// The required improvements, the improvements they require, and so on; empty until
    /// the loader has read both files and linked the requirements.
    const CProvinceImprovementTuple& GetAllRequirements() const { return allRequirements_; }
    /// The loader stores the whole chain once both files are read: asking each type's
    /// chain afresh on every call would cost twice as much for every further link.
    void SetAllRequirements(const CProvinceImprovementTuple& all) { allRequirements_ = all; }
    /// True when an improvement of the set requires this one, directly or through others.
    bool IsRequiredByAny(const CProvinceImprovementTuple& improvements) const;
    /// For an upgradeable type: true when the completed icon of an improvement of the set
    /// overlaps this type's on both axes, so that the upgrade hides it. False for every
    /// other type, and where an icon is missing.
    bool OverlapsPresentIcon(const CProvinceImprovementTuple& improvements) const;

private:
    /// The one-way flags of the block: yes gives 1, any other value 0.
    static std::uint32_t ReadFlag(const CScriptReader& reader);
    /// The six land terrain keys; false for any other key.
    bool ReadTerrainFlag(const CScriptReader& reader);

    int index_;
    CSimpleScore cost_;
    float constructionTime_ = 0.0F;
    CSimpleScore completionBonus_;
    CStandsTuple completionLoyaltyBonus_;
    CModifier lastingEffects_;
    std::array<std::uint32_t, kTerrainTypeCount> terrainAllowed_;
    std::uint32_t requireCoastal_ = 0;
    CProvinceImprovementTuple requiredImprovements_;
    CProvinceImprovementTuple prohibitingImprovements_;
    CProvinceImprovementTuple allRequirements_; ///< required ones and theirs, set by the loader
    float minimumIncome_ = 0.0F;
    const CTier* requiredTier_;
    std::uint32_t requireCapital_ = 0;
    std::uint32_t upgradeable_ = 0;
    CAdvanceTuple requiredAdvances_;
    float returnOnInvestment_ = 0.0F;
    std::int32_t xOffset_ = 0;
    std::int32_t yOffset_ = 0;
    std::unique_ptr<CSpriteHandle> completedIcon_;
    std::unique_ptr<CSpriteHandle> buildButton_;
    std::unique_ptr<CSpriteHandle> underConstructionIcon_;
};

/// The display name of an improvement type.
inline const char* GetProvinceImprovementName(const CProvinceImprovementType& type)
{
    return type.GetName();
}
