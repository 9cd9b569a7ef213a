/** @file CProvinceBlock.cpp The province block of scenarios and saves: reading it and building its save tree. */
#include "world/CProvince.h"

#include "core/CLID.h"
#include "core/ReadIdentity.h"
#include "core/WellKnownIds.h"
#include "data/CLIdentifier.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"

namespace {

// Converts a province's block of statements into its fields, and the fields back into a tree for a
// save. Reading picks the field by the statement's keyword: plain values are converted on the
// spot, while a nested block goes to the field's own reader, which has to take the closing brace
// so that the loop resumes at the next statement. Writing puts the statements out in a fixed order
// and leaves out an empty division, siege, regiment size or construction, so reading such a block
// leaves those fields as they were.
constexpr const char* kUnexpectedField = "Province : Unexpected field";

/// Appends key = value to the block.
void Put(CLSList& block, std::uint32_t key, CLScript* value)
{
    block.Add(new CLSymbol(key, value));
}

} // namespace

// Statements may come in any order, and a plain value given twice keeps the last one. The result
// is 0 for every block read to its end; errors go through the reader instead.
int CProvince::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside a province block")) {
        const CToken& value = reader.GetRhs();
        switch (reader.GetLhs().id) {
        case kw_culture:
            RequireValue(reader, kUnexpectedField);
            // Culture is looked up by the token's text, religion by the token's id. Write mirrors
            // this with a string for the one and an identifier for the other, so both sides have
            // to change together.
            culture_ = GetCultureIndex(value.text);
            break;
        case kw_religion:
            RequireValue(reader, kUnexpectedField);
            religion_ = GetReligionFromToken(value.id);
            break;
        case kw_loyalty:
            RequireBlock(reader);
            loyalty_.Read(reader);
            break;
        case kw_privileges:
            RequireBlock(reader);
            privileges_.Read(reader);
            privileges_.Normalize();
            break;
        case kw_division:
            RequireBlock(reader);
            // An id block with a key of its own would leave its "}" to end this block.
            if (ReadIdentity(divisionId_, reader) != 0) {
                reader.ScriptError(kUnexpectedField);
            }
            break;
        case kw_occupied:
            RequireValue(reader, kUnexpectedField);
            occupied_ = reader.FloatOf(value.text);
            break;
        case kw_improvements:
            RequireBlock(reader);
            improvements_.Read(reader);
            break;
        case kw_effects:
            RequireBlock(reader);
            effects_.Read(reader);
            break;
        case kw_advances:
            RequireBlock(reader);
            advances_.Read(reader);
            break;
        case kw_construction_cost:
            RequireBlock(reader);
            constructionCost_.Read(reader);
            break;
        case kw_start_construction_date:
            RequireBlock(reader);
            startConstructionDate_.Read(reader);
            break;
        case kw_completion_date:
            RequireBlock(reader);
            completionDate_.Read(reader);
            break;
        case kw_under_construction:
            RequireValue(reader, kUnexpectedField);
            underConstruction_ = GetImprovementIndexFromToken(value.id);
            break;
        case kw_current_regiment_size:
            RequireBlock(reader);
            currentRegimentSize_.Read(reader);
            break;
        case kw_maximum_regiment_size:
            RequireBlock(reader);
            maximumRegimentSize_.Read(reader);
            break;
        default:
            reader.ScriptError(kUnexpectedField);
        }
    }
    return 0;
}

CLScript* CProvince::Write()
{
    auto* block = new CLSList;
    Put(*block, kw_id, new CLInteger(provinceId_));
    // A water province saves none of the fields in this branch, from religion to advances; the
    // statements after it are written for land and water alike.
    if (!IsWaterTerrain(terrain_)) {
        Put(*block, kw_religion, new CLIdentifier(GetReligionKeyword(religion_)));
        Put(*block, kw_culture, new CLString(GetCultureKeyword(culture_)));
        // An estate event leaves its change unbounded until the day's pass or the next
        // look bounds it. A reload bounds it at once (the reader normalises privileges,
        // the start's first look clamps loyalty), so the save holds the bounded values a
        // reload gives; the running game keeps its own until its pass.
        CStandsTuple loyalty = loyalty_;
        loyalty.Clamp();
        CStandsTuple privileges = privileges_;
        // Clamp comes before Normalize, the same order as in the daily event, and both work on the
        // copy so that saving does not alter the running province.
        privileges.Clamp();
        privileges.Normalize();
        Put(*block, kw_loyalty, loyalty.Write());
        Put(*block, kw_privileges, privileges.Write());
        Put(*block, kw_improvements, improvements_.Write());
        Put(*block, kw_effects, effects_.Write());
        Put(*block, kw_advances, advances_.Write());
    }
    if (!(divisionId_ == kNullId)) {
        Put(*block, kw_division, new CLID(divisionId_));
    }
    // Any nonzero value is saved, even 0.01, the floor that a siege change leaves.
    if (occupied_ != 0.0F) {
        Put(*block, kw_occupied, new CLFloat(occupied_));
    }
    if (currentRegimentSize_.GetTotal() != 0) {
        Put(*block, kw_current_regiment_size, currentRegimentSize_.Write());
    }
    if (maximumRegimentSize_.GetTotal() != 0) {
        Put(*block, kw_maximum_regiment_size, maximumRegimentSize_.Write());
    }
    // The four construction statements are saved together or not at all, so the block holds no
    // cost without its dates and its improvement.
    if (IsConstructing()) {
        Put(*block, kw_construction_cost, constructionCost_.Write());
        Put(*block, kw_start_construction_date, startConstructionDate_.Write());
        Put(*block, kw_under_construction, new CLIdentifier(GetImprovementToken(underConstruction_)));
        Put(*block, kw_completion_date, completionDate_.Write());
    }
    return block;
}
