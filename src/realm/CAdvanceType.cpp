/** @file CAdvanceType.cpp The advance block of the advance file, and the name and description of an advance. */
#include "realm/CAdvanceType.h"

#include "data/CScriptReader.h"
#include "data/FormatText.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceBlock.h"
#include "realm/AdvanceTable.h"
#include "world/CProvinceImprovementType.h"
#include "data/CNewText.h"

#include <cctype>
#include <string>

namespace {

/// Reads a new part of an advance into the record's place for it, replacing the old one.
template <typename Part>
void ReadPart(CScriptReader& reader, std::unique_ptr<Part>& part)
{
    // The block check comes first, so a key without a block is caught before the present part is
    // dropped. The fresh object starts from its defaults: a second "weapon" block in one advance
    // replaces the first and merges nothing from it.
    RequireBlock(reader);
    part = std::make_unique<Part>();
    part->Read(reader);
}

} // namespace

CAdvanceType::CAdvanceType(int index) : index_(index)
{
}

// CAdvanceTypeGroup::Read calls this just before it reads the advance's block, so the record knows
// its index and group while its parts are being read.
void CAdvanceType::Place(int index, int groupId, int categoryId)
{
    index_ = index;
    groupId_ = groupId;
    categoryId_ = categoryId;
    TouchAdvanceTable();
}

int CAdvanceType::Read(CScriptReader& reader)
{
    TouchAdvanceTable();
    while (NextAdvanceStatement(reader)) {
        switch (reader.GetLhs().id) {
        case kw_weapon:
            ReadPart(reader, weapon_);
            break;
        case kw_armor:
            ReadPart(reader, armor_);
            break;
        case kw_combat_multiplier:
            ReadPart(reader, combatMultiplier_);
            break;
        case kw_siege:
            // A plain number, not a block, so there is no RequireBlock as for the other keys.
            siege_ = reader.FloatOf(reader.GetRhs().text);
            break;
        case kw_lasting_effects:
            RequireBlock(reader);
            lastingEffects_.Read(reader);
            break;
        default:
            reader.ScriptError(kUnknownInAdvanceFile);
        }
    }
    return 0;
}

const char* CAdvanceType::GetName() const
{
    // A null keyword also falls back to "NO_SUCH_ADVANCE", whether the index is out of range or
    // the table has no text for it.
    const char* keyword = IsAdvanceIndex(index_) ? GetKeywordText(GetAdvanceKeyword(index_)) : nullptr;
    std::string key = keyword != nullptr ? keyword : "NO_SUCH_ADVANCE";
    for (char& c : key) {
        // The cast to unsigned char is needed because std::toupper is undefined for negative char
        // values. A keyword "abc" ends up asking for "ABC_NAME".
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    key += "_NAME";
    return LookupText(key.c_str());
}

const char* CAdvanceType::GetDescription() const
{
    // Grows to whatever the description needs.
    static std::string description;
    // The buffer still holds the last advance's text and every part below appends, so it must be
    // emptied first. A caller that needs two descriptions at once has to copy the first.
    description.clear();
    if (weapon_ != nullptr) {
        weapon_->GetDescription(description);
    }
    if (armor_ != nullptr) {
        armor_->GetDescription(description);
    }
    if (combatMultiplier_ != nullptr) {
        combatMultiplier_->GetDescription(description);
    }
    description += lastingEffects_.GetDescription();
    // An advance does not know what it unlocks; the improvement types name the advances they
    // require. The link is therefore found backwards, by asking every type whether its required
    // set holds this index.
    for (int improvement = 0; improvement < kProvinceImprovementCount; ++improvement) {
        const CProvinceImprovementType& type = *GetProvinceImprovementType(improvement);
        if (type.GetRequiredAdvances().HasAdvance(index_)) {
            description += FormatText("%s: %s\n", LookupText("ADV_IMPR"), GetProvinceImprovementName(type));
        }
    }
    // Zero means no bonus and gives no line. The format prints the sign and no decimals: 2.0 reads
    // "+2", and 0.4 still gets a line, reading "+0".
    if (siege_ != 0.0F) {
        description += FormatText("%s %+.0f\n", LookupText("ADV_SIEGE"), siege_);
    }
    return description.c_str();
}
