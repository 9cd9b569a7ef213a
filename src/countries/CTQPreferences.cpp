/** @file CTQPreferences.cpp Reading and writing the "ai-prefs" text form of a country's computer preferences. */
#include "countries/CTQPreferences.h"

#include "core/CLID.h"
#include "core/ReadTitleTagList.h"
#include "core/SkipBlock.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

namespace {

// Passed only when skipping a nested block, which must close with its own brace; the top-level
// loop passes null instead, as the file may end there.
constexpr const char* kEndOfFile = "end of file inside an ai-prefs block";

/// The list of country ids, each written as its tag.
CLSList* WriteCountryIds(const CList<std::int32_t>& ids)
{
    // An id is a bare number in the list, so it is paired with the country type before being
    // written. No ids give an empty block, not a missing one.
    auto* list = new CLSList;
    for (const std::int32_t id : ids) {
        list->Add(new CLID(CTQID{CLID::kTypeCountry, id}));
    }
    return list;
}

} // namespace

int CTQPreferences::Read(CScriptReader& reader)
{
    // The top block also ends with the file: an AI file holds it alone.
    while (ReadBlockStatement(reader, nullptr)) {
        const CToken& rhs = reader.GetRhs();
        switch (reader.GetLhs().id) {
        case kw_war:
            war = reader.IntegerOf<std::int32_t>(rhs.text);
            break;
        case kw_ferocity:
            // Only the keyword yes gives 1; any other value accepted by RequireValue gives 0.
            ferocity = RequireValue(reader).id == kw_yes ? 1 : 0;
            break;
        case kw_influence:
            RequireBlock(reader);
            ReadTitleTagList(reader, influence);
            break;
        case kw_combat:
            RequireBlock(reader);
            ReadTitleTagList(reader, combat);
            break;
        case kw_invasion:
            RequireBlock(reader);
            // The nested Read takes its own closing brace, so this loop goes on with the statement
            // after the block.
            invasion.Read(reader);
            break;
        case kw_admiral:
            RequireBlock(reader);
            admiral.Read(reader);
            break;
        // These four contents are passed over, so the matching members keep the values they had,
        // whatever the text says.
        case kw_garrison:
        case kw_military:
        case kw_front:
        case kw_construction:
            RequireBlock(reader);
            SkipBlock(reader, kEndOfFile);
            break;
        default:
            reader.ScriptError(kPreferencesUnexpectedField);
        }
    }
    return 0;
}

// Every key written here has a case in Read. A key added to one must be added to the other, since
// Read treats an unknown key as an error.
CLScript* CTQPreferences::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_war, new CLInteger(war)));
    block->Add(new CLSymbol(kw_ferocity, new CLBool(ferocity)));
    block->Add(new CLSymbol(kw_combat, WriteCountryIds(combat)));
    block->Add(new CLSymbol(kw_influence, WriteCountryIds(influence)));
    block->Add(new CLSymbol(kw_admiral, admiral.Write()));
    block->Add(new CLSymbol(kw_invasion, invasion.Write()));
    block->Add(new CLSymbol(kw_garrison, garrison.Write()));
    block->Add(new CLSymbol(kw_military, military.Write()));
    block->Add(new CLSymbol(kw_front, front.Write()));
    block->Add(new CLSymbol(kw_construction, construction.Write()));
    return block;
}

// Only the four lists held directly are emptied. Numbers such as war stay as they are, and so do
// the nested records, including the lists in garrison and construction, which have a Clear of
// their own.
void CTQPreferences::Clear()
{
    firstIds.RemoveAll();
    secondIds.RemoveAll();
    combat.RemoveAll();
    influence.RemoveAll();
}
