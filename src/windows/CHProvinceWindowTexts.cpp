/** @file CHProvinceWindowTexts.cpp The province window's tooltips and drop-down texts: levy, construction, buildings, banners, pillage, effects and the rows of the lower half. */
#include "windows/CHProvinceWindow.h"

#include "realm/CAttributeTuple.h"
#include "core/GameState.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "military/CMilitaryComposition.h"
#include "realm/CCharacter.h"
#include "realm/CModifier.h"
#include "widgets/COverlapBox.h"
#include "windows/CTQPlayer.h"
#include "windows/ProvinceModifierSources.h"
#include "world/CProvince.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <cmath>

namespace {

/// Factors this close to 1 change nothing worth a line.
constexpr float kNeutral = 0.001F;

/// "name +p\%" for a factor that is not neutral.
void AddFactorLine(std::string& text, const char* name, float factor)
{
    // The text carries a backslash before the percent sign. A factor of 1.15 adds "+15\%" and 0.9
    // adds "-10\%", while 1.0005 lies within kNeutral and adds no line.
    if (std::fabs(factor - 1.0F) > kNeutral) {
        text += FormatLiteral("%s %+.0f\\%%\n", name != nullptr ? name : "", static_cast<double>((factor - 1.0F) * 100.0F));
    }
}

} // namespace

// The first check that applies decides the text, so the order ranks the reasons: no men, then a
// foreign ruler, then occupation, then a disloyal vassal. Moving a check changes which reason the
// player reads when several hold.
const char* CHProvinceWindow::LevyTooltip(CProvince& province)
{
    CTQCountry* owner = province.GetOwner();
    if (owner_->CanMobilizeProvince(province.GetId().number)) {
        return LookupText(owner != owner_ ? "CLICK_TO_MOB_VAS" : "CLICK_TO_MOB");
    }
    if (province.GetCurrentRegimentSize().GetTotal() <= 0) {
        return LookupText("NO_MOB_RESERVES");
    }
    if (!province.IsRuledBy(owner_->GetRuler())) {
        return LookupText("OTHER_MOB");
    }
    if (owner != province.GetController()) {
        return LookupText("NO_MOB_OCCU");
    }
    const CCharacter* ruler = owner != nullptr ? owner->GetRuler() : nullptr;
    // An owner without a ruler counts as disloyal. The test applies only when the province belongs
    // to someone other than the player.
    if (owner != owner_ && (ruler == nullptr || !ruler->IsHighLoyalty())) {
        return LookupText("NO_MOB_DISL");
    }
    // Null is not the end of the search: GetTooltip then goes on to what lies under the levy
    // figure.
    return nullptr;
}

// The text is built in text_, which the other texts of this window reuse, so the returned pointer
// holds only until the next of them is built.
const char* CHProvinceWindow::ConstructionTooltip(const CProvince& province, std::int32_t x, std::int32_t y)
{
    text_.clear();
    // The cancel line needs both the marker under the point and the player's own province; over
    // the construction picture alone only the remaining time is shown.
    if (GetBuildMarker().HitTest(x, y) != 0 && province.GetOwner() == owner_) {
        text_ += FormatLiteral("%s\n", LookupText("IW_BUILDING_CANCEL"));
    }
    // Integer division drops the remainder: a difference of 75 gives 2, 30 gives 1, and 29 gives
    // 0, which takes the "less than 1" wording below. Both 0 and 1 use the singular unit.
    const std::int32_t months = (province.GetCompletionDate().GetOrdinal() - GetCurrentDate().GetOrdinal()) / 30;
    const char* unit = LookupText(months <= 1 ? "MONTH_REMAINING" : "MONTHS_REMAINING");
    if (months == 0) {
        text_ += FormatLiteral("%s %s %s", LookupText("IW_BUILDING"), LookupText("IW_LESS_THAN_1"), unit);
    } else {
        text_ += FormatLiteral("%s %d %s", LookupText("IW_BUILDING"), months, unit);
    }
    return text_.c_str();
}

std::int32_t CHProvinceWindow::BuildingAt(const CProvince& province, std::int32_t x, std::int32_t y)
{
    // Counting down makes the higher index win where the hit areas of two buildings overlap.
    for (std::int32_t index = kProvinceImprovementCount - 1; index >= 0; --index) {
        if ((ShowsBuildButton(province, index) || ShowsBuilt(province, index)) &&
            GetProvinceImprovementType(index)->HitTestBuilt(GetX(), GetY(), x, y)) {
            return index;
        }
    }
    return kNoProvinceImprovement;
}

// The tests run from the most specific area to the least, and the first that answers ends the
// search. Buildings must come before the terrain picture, and the row bands come last because they
// look at the height alone.
const char* CHProvinceWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    CProvince* province = Shown();
    if (province == nullptr) {
        return nullptr;
    }
    if (IsOnLevy(*province, x, y)) {
        if (const char* levy = LevyTooltip(*province)) {
            return levy;
        }
    }
    // The type stays null unless something is being built, so the marker's area counts only during
    // construction.
    if (CProvinceImprovementType* type = province->IsConstructing() ? province->GetConstructionType() : nullptr;
        type != nullptr &&
        (type->HitTestUnderConstruction(GetX(), GetY(), x, y) || GetBuildMarker().HitTest(x, y) != 0)) {
        return ConstructionTooltip(*province, x, y);
    }
    if (const std::int32_t building = BuildingAt(*province, x, y); building != kNoProvinceImprovement) {
        return GetProvinceImprovementType(building)->GetName();
    }
    if (CSprite* terrain = TerrainOf(*province); terrain != nullptr && terrain->HitTest(x, y) != 0) {
        // The hint to pick an improvement is left out in build mode and during construction, yet
        // the point still counts as taken and nothing further down is tried.
        return IsBuildMode() || province->IsConstructing() ? nullptr
                                                           : LookupText("IW_ROLLOVER_PROVINCE_IMPROVEMENT_SELECT");
    }
    // The siege view replaces the lower half, so banners, pillage button, effects and rows give no
    // tooltip from here on.
    if (IsBesieged(*province)) {
        return nullptr;
    }
    for (const auto& banner : banners_) {
        if (banner->IsOnBanner(x, y)) {
            return banner->GetTooltip(x, y, *province, *owner_);
        }
    }
    if (pillageButton_.HitTest(x, y) != 0) {
        if (!pillageButton_.IsDisabled()) {
            return LookupText("PILLAGE_IRO_0");
        }
        // For a disabled button the controller picks the reason: one text when someone else
        // controls the province, the other when the player does.
        return LookupText(province->GetController() != owner_ ? "PILLAGE_IRO_2" : "PILLAGE_IRO_1");
    }
    if (effectBox_ != nullptr && effectBox_->IsInside(x, y)) {
        return effectBox_->GetTooltip(CPoint{x, y});
    }
    // The height is made relative to the window's top, so the bands in RowText stay right wherever
    // the window stands.
    return RowText(*province, y - GetY());
}

// Each band includes its first row and excludes its last, so 489 belongs to the cultures and not
// to the religion. Rows 455 to 472 have no text. These numbers must match where the lower half
// draws its lines.
const char* CHProvinceWindow::RowText(const CProvince& province, std::int32_t row)
{
    if (row >= 440 && row < 455) {
        return IncomeReport(province);
    }
    if (row >= 473 && row < 489) {
        return LookupText("RELIGION_DESC");
    }
    if (row >= 489 && row < 503) {
        return LookupText("CULTURES_DESC");
    }
    if (row >= 503 && row < 517) {
        return GetTerrainDescription(province.GetTerrain());
    }
    if (row >= 517 && row < 531) {
        const std::int32_t fort = HighestFort(province);
        return fort != kNoProvinceImprovement ? GetProvinceImprovementType(fort)->GetDescriptionKeyText()
                                              : LookupText("NOFORT_EXPLANATION");
    }
    if (row >= 531 && row < 545) {
        return province.GetSupportText();
    }
    return nullptr;
}

// The report starts with the base income, then lists the factors that multiply it, their total as
// a percentage, and last the fixed gold of the buildings. It replaces whatever text_ held.
const char* CHProvinceWindow::IncomeReport(const CProvince& province)
{
    const CModifier& modifier = province.GetModifier();
    const CTQCountry* owner = province.GetOwner();
    text_ = FormatText(LookupText("IW_PROV_BASEINC"),
                       static_cast<double>(modifier.GetProvinceBaseIncome(province).GetTotal().GetGold()));
    text_ += "\n";
    // Without an owner the factor is 1, which AddFactorLine drops as neutral and which leaves the
    // total unchanged.
    const float demesne = owner != nullptr ? owner->GetDemesneFactor(modifier.GetDemesneTerm()) : 1.0F;
    AddFactorLine(text_, LookupText("DEMESNE_EFF"), demesne);
    const float stewardship = owner != nullptr ? owner->GetCouncilAttributes().GetStewardshipFactor() : 1.0F;
    AddFactorLine(text_, LookupText("RULER_EFF"), stewardship);
    ForEachModifierSource(province, [this](const char* name, const CModifier& source) {
        // A gold value of 0 is taken as a source that says nothing about gold. Without this test
        // it would be listed as "-100\%".
        if (const float gold = source.GetScoreModifier().GetGold(); gold != 0.0F) {
            AddFactorLine(text_, name, gold);
        }
    });
    // The total takes the province's own combined modifier instead of multiplying the lines above.
    // With 1.1, 1.2 and 0.9 it is 1.188, passed on as 118.8.
    text_ += FormatText(LookupText("TOTAL_EFFECT"),
                        static_cast<double>(demesne * stewardship * modifier.GetScoreModifier().GetGold() * 100.0F));
    for (std::int32_t index = 0; index < kProvinceImprovementCount; ++index) {
        const CProvinceImprovementType& type = *GetProvinceImprovementType(index);
        // This is an amount and not a factor: 2 is printed as "+2$", and 0 leaves the building
        // out.
        const float gold = type.GetModifiers().GetPeriodicScore().GetGold();
        if (province.HasImprovement(index) && gold != 0.0F) {
            text_ += FormatLiteral("%s %+.0f$\n", type.GetName(), static_cast<double>(gold));
        }
    }
    return text_.c_str();
}

const char* CHProvinceWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    CProvince* province = Shown();
    if (province == nullptr) {
        return nullptr;
    }
    if (IsOnLevy(*province, x, y)) {
        // The buffer still holds the last text built, so it is emptied before the troop counts go
        // in.
        text_.clear();
        province->GetCurrentRegimentSize().Format(text_, false);
        return text_.c_str();
    }
    if (const std::int32_t building = BuildingAt(*province, x, y); building != kNoProvinceImprovement) {
        const CProvinceImprovementType& type = *GetProvinceImprovementType(building);
        // A building that stands shows its effects, while one offered by a build button shows the
        // description worked out for this province.
        return ShowsBuilt(*province, building) ? type.GetModifierText() : type.GetDescription(*province);
    }
    if (CSprite* terrain = TerrainOf(*province); terrain != nullptr && terrain->HitTest(x, y) != 0) {
        // The bare terrain picture has no longer text, and returning here keeps the areas below
        // from being tried.
        return nullptr;
    }
    if (pillageButton_.HitTest(x, y) != 0) {
        return LookupText("PILLAGE_DRO");
    }
    if (effectBox_ != nullptr && effectBox_->IsInside(x, y)) {
        return effectBox_->GetDropDownText(CPoint{x, y});
    }
    if (IsBesieged(*province)) {
        return nullptr;
    }
    for (const auto& banner : banners_) {
        if (banner->IsOnBanner(x, y)) {
            return banner->GetDropDownText(x, y);
        }
    }
    return nullptr;
}
