/** @file CProvinceImprovementType.cpp Reading, naming, building rules, requirements and icons of an improvement type. */
#include "world/CProvinceImprovementType.h"

#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/FormatText.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "drawing/CSpriteHandle.h"
#include "platform/win32/WinStrings.h"
#include "realm/CTier.h"
#include "world/CProvince.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kUnknownKey = "unknown lhs in provinceimprovement file";
/// The build button's bitmap: normal, under the mouse, pressed, and a fourth state.
constexpr std::int32_t kBuildButtonFrames = 4;

/// The terrain keys of a block and the types they name. The water types are not
/// among them: their flags always stay 1.
struct STerrainKey {
    const char* name;
    TerrainType type;
};
// ReadTerrainFlag compares these names with the text of the key, ignoring case. They are the
// spellings used in the files, so the marsh terrain is found under "march".
constexpr STerrainKey kTerrainKeys[] = {
    {"mountain", kTerrainMountain}, {"hills", kTerrainHill}, {"forest", kTerrainForest},
    {"plains", kTerrainPlains}, {"march", kTerrainMarsh}, {"desert", kTerrainDesert},
};

/// "PI_" and the keyword of the improvement in capitals; empty outside 0..43.
std::string NameKey(int index)
{
    if (!IsProvinceImprovementIndex(index)) {
        return std::string();
    }
    std::string key = "PI_";
    for (const char* c = GetKeywordText(GetImprovementToken(index)); *c != 0; ++c) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char above 127 may have. A keyword "abc" gives "PI_ABC".
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    return key;
}

/// Two icons at their offsets, right and bottom edges excluded, share a pixel.
bool IconsOverlap(const CProvinceImprovementType& a, const CProvinceImprovementType& b)
{
    const CSpriteHandle* iconA = a.GetCompletedIcon();
    const CSpriteHandle* iconB = b.GetCompletedIcon();
    if (iconA == nullptr || iconB == nullptr) {
        return false;
    }
    // In 64 bits: offsets and sizes come from data files and may lie anywhere in 32.
    const auto overlaps = [](std::int64_t startA, std::int64_t sizeA, std::int64_t startB, std::int64_t sizeB) {
        // Strict comparisons make touching icons count as apart: one from 0 with width 10 and one
        // from 10 do not overlap, since 10 < 10 is false.
        return startA < startB + sizeB && startB < startA + sizeA;
    };
    return overlaps(a.GetXOffset(), iconA->GetWidth(), b.GetXOffset(), iconB->GetWidth())
        && overlaps(a.GetYOffset(), iconA->GetHeight(), b.GetYOffset(), iconB->GetHeight());
}

} // namespace

CProvinceImprovementType::CProvinceImprovementType(int index) : index_(index), requiredTier_(GetCountyTier())
{
    // The array has no initializer of its own, so its flags would be indeterminate without this.
    // Starting at 1 makes every terrain allowed until a block says otherwise.
    terrainAllowed_.fill(1);
}

// The destructor and the moves are defined here, where CSpriteHandle is complete; the header only
// declares it, and the unique_ptr members need the full type to delete their icons.
CProvinceImprovementType::~CProvinceImprovementType() = default;
CProvinceImprovementType::CProvinceImprovementType(CProvinceImprovementType&&) noexcept = default;
CProvinceImprovementType& CProvinceImprovementType::operator=(CProvinceImprovementType&&) noexcept = default;

std::uint32_t CProvinceImprovementType::ReadFlag(const CScriptReader& reader)
{
    return RequireValue(reader).id == kw_yes ? 1 : 0;
}

// Goes by the key's text instead of its keyword id. Read falls back on it for keys its switch does
// not know, and a false return, which leaves the flags untouched, is what makes Read report the
// key.
bool CProvinceImprovementType::ReadTerrainFlag(const CScriptReader& reader)
{
    for (const STerrainKey& key : kTerrainKeys) {
        if (Windows::stricmp(reader.GetLhs().text, key.name) == 0) {
            terrainAllowed_[key.type] = ReadFlag(reader);
            return true;
        }
    }
    return false;
}

void CProvinceImprovementType::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a province improvement")) {
        // Fetched before the key is known. Only the number and bitmap keys use it; the block keys
        // call RequireBlock and the flags and the tier call RequireValue.
        const char* value = reader.GetRhs().text;
        switch (reader.GetLhs().id) {
        case kw_cost:
            // The value must be a block before the member takes over the reader. The nested Read
            // also consumes the closing brace, so this loop goes on with the next key of the type.
            RequireBlock(reader);
            cost_.Read(reader);
            break;
        case kw_onetime_bonus:
            RequireBlock(reader);
            completionBonus_.Read(reader);
            break;
        case kw_onetime_loyalty_bonus:
            RequireBlock(reader);
            completionLoyaltyBonus_.Read(reader);
            break;
        case kw_lasting_effects:
            RequireBlock(reader);
            lastingEffects_.Read(reader);
            break;
        case kw_required_province_improvements:
            RequireBlock(reader);
            // The tuple keeps flags that a block does not name, so a second block adds to the
            // requirements of the first; only a value other than "yes" removes one.
            requiredImprovements_.Read(reader);
            break;
        case kw_prohibiting_province_improvements:
            RequireBlock(reader);
            prohibitingImprovements_.Read(reader);
            break;
        case kw_required_advances:
            RequireBlock(reader);
            requiredAdvances_.Read(reader);
            break;
        case kw_construction_time:
            constructionTime_ = reader.FloatOf(value);
            break;
        case kw_minimum_income:
            minimumIncome_ = reader.FloatOf(value);
            break;
        case kw_additional_return_on_investment:
            returnOnInvestment_ = reader.FloatOf(value);
            break;
        case kw_x_offset:
            xOffset_ = reader.IntegerOf<std::int32_t>(value);
            break;
        case kw_y_offset:
            yOffset_ = reader.IntegerOf<std::int32_t>(value);
            break;
        case kw_require_capital:
            requireCapital_ = ReadFlag(reader);
            break;
        case kw_require_coastal:
            requireCoastal_ = ReadFlag(reader);
            break;
        case kw_upgradeable:
            upgradeable_ = ReadFlag(reader);
            break;
        case kw_required_tier:
            requiredTier_ = GetTierByToken(RequireValue(reader).id);
            break;
        case kw_completed_bitmap:
            completedIcon_ = MakeSprite(value);
            break;
        case kw_possible_bitmap:
            buildButton_ = MakeSprite(value);
            // MakeSprite may give no sprite; the button then stays null, and HitTestBuilt never
            // hits it.
            if (buildButton_ != nullptr) {
                buildButton_->SetFrameCount(kBuildButtonFrames);
            }
            break;
        default:
            if (!ReadTerrainFlag(reader)) {
                reader.ScriptError(kUnknownKey);
            }
        }
    }
}

// Separate from Read because the path is fixed and no key names it. Until this has run,
// DrawUnderConstruction draws nothing and HitTestUnderConstruction is false, as both need the sign
// as well as the completed icon.
void CProvinceImprovementType::LoadUnderConstructionIcon()
{
    underConstructionIcon_ = MakeSprite("gfx\\interface\\BDG_UC.bmp");
}

bool CProvinceImprovementType::IsTerrainAllowed(int terrain) const
{
    // The range is checked before the array is indexed, so an unknown terrain number such as -1
    // counts as not allowed.
    return terrain >= 0 && terrain < kTerrainTypeCount && terrainAllowed_[terrain] != 0;
}

const char* CProvinceImprovementType::GetName() const
{
    const std::string key = NameKey(index_);
    return key.empty() ? nullptr : LookupText(key.c_str());
}

const char* CProvinceImprovementType::GetDescriptionKeyText() const
{
    const std::string key = NameKey(index_);
    return key.empty() ? nullptr : LookupText((key + "_DESC").c_str());
}

const char* CProvinceImprovementType::GetModifierText() const
{
    return lastingEffects_.GetDescription();
}

const char* CProvinceImprovementType::GetDescription(const CProvince& province) const
{
    struct SBonusLine {
        const char* key;
        float amount;
    };
    // The order of the entries is the order of the lines in the text.
    const SBonusLine bonuses[] = {
        {"GOLD_COMPLETION_BONUS", completionBonus_.GetGold()},
        {"PRESTIGE_COMPLETION_BONUS", completionBonus_.GetPrestige()},
        {"PIETY_COMPLETION_BONUS", completionBonus_.GetPiety()},
        {"PEASANTS_LOYALTY_COMPLETION_BONUS", completionLoyaltyBonus_.GetPeasants()},
        {"BURGHERS_LOYALTY_COMPLETION_BONUS", completionLoyaltyBonus_.GetBurghers()},
        {"CLERGY_LOYALTY_COMPLETION_BONUS", completionLoyaltyBonus_.GetClergy()},
        {"NOBLES_LOYALTY_COMPLETION_BONUS", completionLoyaltyBonus_.GetNobles()},
    };
    // Static so that the returned pointer stays valid after the return; a caller who needs two
    // descriptions at once must copy the first.
    static std::string text;

    text.clear();
    text += FormatText("%s %.0f\n", LookupText("GOLD_COST"), static_cast<double>(cost_.GetGold()));
    // The province's own build time, not the type's plain construction time, so the same type can
    // show different months in two provinces.
    text += FormatText("%s %.0f %s\n", LookupText("CONSTRUCTION_TIME"),
                       static_cast<double>(province.GetModifier().GetBuildTime(*this)), LookupText("MONTHS"));
    for (const SBonusLine& bonus : bonuses) {
        // Tests the exact value while the line prints whole numbers, so a bonus of 0.4 is listed
        // and shown as 0.
        if (bonus.amount != 0.0F) {
            text += FormatText("%s %.0f\n", LookupText(bonus.key), static_cast<double>(bonus.amount));
        }
    }
    text += lastingEffects_.GetDescription();
    text += "\n";
    return text.c_str();
}

bool CProvinceImprovementType::CanBuildIn(const CTQCountry* country, const CProvince& province) const
{
    // Starts empty, so this overload works out the income afresh whenever the other rules are met.
    std::optional<float> income;
    return CanBuildIn(country, province, income);
}

bool CProvinceImprovementType::CanBuildIn(const CTQCountry*, const CProvince& province,
                                          std::optional<float>& income) const
{
    // The province's income is dear to reckon: it is asked last, of the few types whose
    // other needs the province meets.
    if (!province.GetImprovements().ContainsAll(requiredImprovements_)
        || !province.GetAdvances().ContainsAll(requiredAdvances_) || (requireCoastal_ != 0 && !province.IsCoastal())
        || !IsTerrainAllowed(province.GetTerrain()) || (requireCapital_ != 0 && !province.IsCapital())) {
        return false;
    }
    // A caller passing the same optional for many types pays for the income once. It must be
    // emptied before another province is asked about, or the old income would be used. It stays
    // empty when an earlier rule already refused.
    if (!income) {
        income = GetProvinceStandsScore(province.GetModifier(), province).GetGold();
    }
    // The income must exceed the minimum: with a minimum of 2.5, an income of exactly 2.5 is
    // refused.
    return minimumIncome_ < *income;
}

// Looks this type up in the complete chain of each improvement in the set. If A requires B and B
// requires C, then C is required by a set holding only A. Before the loader has called
// SetAllRequirements the chains are empty and the answer is false.
bool CProvinceImprovementType::IsRequiredByAny(const CProvinceImprovementTuple& improvements) const
{
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (improvements.Get(index) != 0
            && GetProvinceImprovementType(index)->GetAllRequirements().Get(index_) != 0) {
            return true;
        }
    }
    return false;
}

bool CProvinceImprovementType::OverlapsPresentIcon(const CProvinceImprovementTuple& improvements) const
{
    if (upgradeable_ == 0) {
        return false;
    }
    // This type is not skipped: if the set already holds it, its icon overlaps itself and the
    // answer is true, provided the icon exists and has a size.
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (improvements.Get(index) != 0 && IconsOverlap(*GetProvinceImprovementType(index), *this)) {
            return true;
        }
    }
    return false;
}
