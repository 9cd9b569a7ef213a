/** @file CountryBlock.cpp Reading and writing the country block of scenarios and saves. */
#include "scenario/CountryBlock.h"

#include "core/CDate.h"
#include "core/CLID.h"
#include "core/CTQTimeID.h"
#include "countries/CTQCountry.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "military/CTQLosses.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTypeGroup.h"
#include "realm/CTier.h"
#include "realm/CTitleHolding.h"
#include "scenario/ReadDatedIdList.h"
#include "scenario/UnitSections.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// Applies a country block to a country that already exists, and builds such a block from one.
// Reading sets starting values, then carries out each statement as it is met through setters,
// small helpers or the unit readers, and lastly has the country check its capital against the
// ruler's demesne. Writing covers fewer statements than reading accepts: base values, event
// chances, victory points and archived events are read here but not written here. Both directions
// share the government table and the numbering of the law date keywords, so a change to either
// affects old saves.
constexpr const char* kEndOfFile = "end of file inside a country";
constexpr const char* kNoLeftCurly = "No Left curly";
/// The id kind of the scripted events a country remembers.
constexpr std::uint16_t kGameEventKind = 7;
/// Country slots below this are counties, from it duchies, from kFirstKingdomSlot kingdoms.
constexpr std::int32_t kFirstDuchySlot = 1000;
constexpr std::int32_t kFirstKingdomSlot = 1263;
/// The forms of government by their number.
constexpr std::array<std::uint32_t, 4> kGovernmentWords = {kw_feudal, kw_republican, kw_ecclestical, kw_knight_order};

bool IsNumber(const CToken& token)
{
    return token.id == kTokenNumber;
}

// Slot 999 is a county, 1000 and 1262 are duchies and 1263 is a kingdom.
const CTier* TierOfSlot(std::int32_t slot)
{
    if (slot < kFirstDuchySlot) {
        return GetCountyTier();
    }
    return slot < kFirstKingdomSlot ? GetDuchyTier() : GetKingdomTier();
}

/// Drops the first token after the "{" unexamined, then every token up to and
/// including the second "}": a block holding one nested block goes whole.
void SkipReplacement(CScriptReader& reader)
{
    CLexer* lexer = reader.GetLexer();
    // Closing braces are counted, not depth, so the block must hold exactly one nested block. In
    // "{ a = { b } }" the token "a" lifts the count from -1 to 0, the inner brace makes it 1 and
    // the outer one 2, which ends the loop.
    for (int closes = -1; closes < 2;) {
        // End of input must be caught here, since no further brace would come to end the loop.
        if (lexer->GetToken() == 0) {
            reader.ScriptError("end of file inside a replacement");
        }
        if (closes < 0) {
            closes = 0;
        } else if (lexer->GetCurrentToken().id == kTokenClose) {
            ++closes;
        }
    }
}

void ReadEventChances(CTQCountry& country, CScriptReader& reader)
{
    RequireBlock(reader, kNoLeftCurly);
    auto& chances = country.GetEventChances();
    // A later block replaces the chances of an earlier one instead of adding to them.
    chances.clear();
    while (ReadBlockStatement(reader, kEndOfFile)) {
        // The key is itself a number, so its text is converted rather than its keyword id used.
        // Order and duplicates are kept.
        chances.push_back({reader.IntegerOf<std::int32_t>(reader.GetLhs().text), reader.FloatOf(reader.GetRhs().text)});
    }
}

void ReadControlledProvinces(CTQCountry& country, CScriptReader& reader)
{
    RequireBlock(reader, "country.controlledprovinces");
    CList<int> ids;
    reader.ReadIntList(ids);
    for (const int id : ids) {
        // Province 0 is refused as well as ids past the end, and the test stands before the lookup
        // because its result is used at once.
        if (id < 1 || id >= kProvinceCount) {
            char message[64];
            // The text needs at most 33 bytes: 21 fixed characters, 11 for the longest negative
            // number and the NUL.
            std::snprintf(message, sizeof message, "Illegal province ID  %d", id);
            reader.ScriptError(message);
        }
        GetProvince(id)->LinkController(&country);
    }
}

void ReadDate(CScriptReader& reader, CDate& date)
{
    RequireBlock(reader, kNoLeftCurly);
    date.Read(reader);
}

void ReadFocus(const CScriptReader& reader, CTQCountry& country, const CToken& value)
{
    const std::int32_t group = reader.IntegerOf<std::int32_t>(value.text);
    // The category comes from the group found, not from the keyword, which is why three keywords
    // share this path. A number without a group leaves the focus as it was.
    if (const CAdvanceTypeGroup* found = GetAdvanceTypeGroup(group)) {
        country.SetFocus(found->GetCategory(), group);
    }
}

} // namespace

int ReadCountryBlock(CTQCountry& country, CScriptReader& reader)
{
    // Set before the statements are read, so that a "tier" in the block overrides the rank derived
    // from the slot.
    country.SetTier(TierOfSlot(country.GetId().number));
    country.SetAIFile("default.ai");
    bool firstVictoryPoints = true;
    while (ReadBlockStatement(reader, kEndOfFile)) {
        const CToken& value = reader.GetRhs();
        switch (reader.GetLhs().id) {
        case kw_basevp:
            RequireBlock(reader, kNoLeftCurly);
            country.GetBaseValues().Read(reader);
            break;
        case kw_replacement:
            SkipReplacement(reader);
            break;
        case kw_scutage:
            country.SetScutageRate(reader.FloatOf(value.text));
            break;
        case kw_crown_duty:
            country.SetCrownDutyRate(reader.FloatOf(value.text));
            break;
        case kw_census_tax:
            country.SetCensusTaxRate(reader.FloatOf(value.text));
            break;
        case kw_tolls:
            country.SetTollsRate(reader.FloatOf(value.text));
            break;
        case kw_upkeep:
            country.SetUpkeepRate(reader.FloatOf(value.text));
            break;
        case kw_church:
            country.SetChurchRate(reader.FloatOf(value.text));
            break;
        case kw_event_chance:
            ReadEventChances(country, reader);
            break;
        case kw_capital:
            // A value that is not a number is passed over. A number sets the starting capital too,
            // and as the writer saves just the current one, a loaded save begins with both equal.
            if (IsNumber(RequireValue(reader))) {
                country.SetCapitalId(reader.IntegerOf<std::int32_t>(value.text));
                country.SetStartingCapitalId(reader.IntegerOf<std::int32_t>(value.text));
            }
            break;
        case kw_unit:
            RequireBlock(reader, kNoLeftCurly);
            ReadCountryUnit(country, reader);
            break;
        case kw_division:
            RequireBlock(reader, kNoLeftCurly);
            ReadCountryDivision(country, reader);
            break;
        case kw_controlledprovinces:
            ReadControlledProvinces(country, reader);
            break;
        case kw_lastwar:
            ReadDate(reader, country.GetLastWar());
            break;
        case kw_lastpeace:
            ReadDate(reader, country.GetLastPeace());
            break;
        case kw_vp:
            if (IsNumber(RequireValue(reader))) {
                country.SetVictoryPoints(reader.FloatOf(value.text));
                // The first value is also kept as the initial one: "vp = 10" followed by "vp = 25"
                // leaves 10 as initial and 25 as current.
                if (firstVictoryPoints) {
                    country.SetInitialVictoryPoints(country.GetVictoryPoints());
                    firstVictoryPoints = false;
                }
            }
            break;
        case kw_disbandlosses:
        case kw_combatlosses:
        case kw_attritionlosses:
            RequireBlock(reader, kNoLeftCurly);
            // Read into a temporary and dropped. The reading is still needed, to bring the reader
            // past the block to the next statement.
            CTQLosses().Read(reader);
            break;
        case kw_tier:
            country.SetTier(GetTierByToken(RequireValue(reader).id));
            break;
        case kw_ruler: {
            RequireBlock(reader, kNoLeftCurly);
            // A temporary holding parses the block, and its holder is all that reaches the
            // country; a start date in it is lost.
            CTitleHolding holding(nullptr);
            holding.Read(reader);
            country.SetRuler(holding.holder);
            break;
        }
        case kw_badboy:
            country.SetBadboy(reader.FloatOf(value.text));
            break;
        case kw_archivedgameevents:
            RequireBlock(reader, "country.archivedgameevents");
            if (ReadDatedIdList(reader, kGameEventKind, country.GetArchivedGameEvents()) != 0) {
                reader.ScriptError("country.archivedgameevents");
            }
            break;
        case kw_form_of_goverment:
            RequireValue(reader);
            // The position in the table is the form's number, so "republican" gives 1. An unknown
            // word leaves the government unchanged.
            for (std::size_t form = 0; form < kGovernmentWords.size(); ++form) {
                if (value.id == kGovernmentWords[form]) {
                    country.SetGovernment(static_cast<std::int32_t>(form));
                }
            }
            break;
        case kw_law_date_1:
        case kw_law_date_2:
        case kw_law_date_3: {
            // Relies on the three keywords having consecutive ids: the second minus the first
            // gives group 1. The writer adds the group to the first keyword in the same way.
            const auto group = static_cast<std::int32_t>(reader.GetLhs().id - kw_law_date_1);
            // The date is read into a copy, so it has to be handed back through SetLawDate to take
            // effect.
            CDate date = country.GetLawDate(group);
            ReadDate(reader, date);
            country.SetLawDate(group, date);
            break;
        }
        case kw_laws: {
            // The old laws go whole: the block names those in force.
            RequireBlock(reader, kNoLeftCurly);
            CLawTuple laws;
            laws.Read(reader);
            country.SetLaws(laws);
            break;
        }
        case kw_warfare_dev_focus:
        case kw_production_dev_focus:
        case kw_culture_dev_focus:
            ReadFocus(reader, country, value);
            break;
        default:
            reader.ScriptError("Country : Unexpected field");
        }
    }
    // The capital the block named stands only while it is the best of the ruler's
    // demesne; without a demesne it stays as read.
    country.UpdateCapital();
    return 0;
}

CLScript* WriteCountryBlock(CTQCountry& country)
{
    auto* block = new CLSList;
    // ReadCountryBlock takes a country already chosen and has no case for the tag, so the tag must
    // be consumed before it is called.
    block->Add(new CLSymbol(kw_tag, new CLID(country.GetId())));
    block->Add(new CLSymbol(kw_lastpeace, country.GetLastPeace().Write()));
    block->Add(new CLSymbol(kw_lastwar, country.GetLastWar().Write()));
    block->Add(new CLSymbol(kw_badboy, new CLFloat(country.GetBadboy())));
    const auto form = static_cast<std::size_t>(country.GetGovernment());
    // A form outside the table, including a negative one that the cast makes huge, is left out
    // instead of indexing past the end.
    if (form < kGovernmentWords.size()) {
        block->Add(new CLSymbol(kw_form_of_goverment, new CLIdentifier(kGovernmentWords[form])));
    }
    block->Add(new CLSymbol(kw_capital, new CLInteger(country.GetCapitalId())));
    // Without a tier the statement is omitted, and a reload falls back to the rank of the slot.
    if (country.GetTier() != nullptr) {
        block->Add(new CLSymbol(kw_tier, new CLIdentifier(country.GetTier()->GetToken())));
    }
    if (country.GetRuler() != nullptr) {
        CTitleHolding holding(country.GetRuler());
        // The default date fills the start, which the reader does not keep anyway.
        holding.start = CDate();
        block->Add(new CLSymbol(kw_ruler, holding.Write()));
    }
    for (std::int32_t group = 0; group < static_cast<std::int32_t>(CTQCountry::kLawGroups); ++group) {
        CDate date = country.GetLawDate(group);
        // Year 0 counts as no date. The statement is then missing, and reading leaves that group's
        // date untouched.
        if (date.year != 0) {
            block->Add(new CLSymbol(kw_law_date_1 + static_cast<std::uint32_t>(group), date.Write()));
        }
    }
    CLawTuple laws = country.GetLaws();
    block->Add(new CLSymbol(kw_laws, laws.Write()));
    // Each focus is saved as a bare group number, from which ReadFocus finds the category again.
    block->Add(new CLSymbol(kw_warfare_dev_focus, new CLInteger(country.GetWarfareFocus())));
    block->Add(new CLSymbol(kw_production_dev_focus, new CLInteger(country.GetProductionFocus())));
    block->Add(new CLSymbol(kw_culture_dev_focus, new CLInteger(country.GetCultureFocus())));
    block->Add(new CLSymbol(kw_scutage, new CLFloat(country.GetScutageRate())));
    block->Add(new CLSymbol(kw_crown_duty, new CLFloat(country.GetCrownDutyRate())));
    block->Add(new CLSymbol(kw_census_tax, new CLFloat(country.GetCensusTaxRate())));
    block->Add(new CLSymbol(kw_tolls, new CLFloat(country.GetTollsRate())));
    block->Add(new CLSymbol(kw_upkeep, new CLFloat(country.GetUpkeepRate())));
    block->Add(new CLSymbol(kw_church, new CLFloat(country.GetChurchRate())));
    // Written even when empty; reading an empty list links no province.
    auto* provinces = new CLSList;
    for (const std::int32_t id : country.GetControlledProvinces()) {
        provinces->Add(new CLInteger(id));
    }
    block->Add(new CLSymbol(kw_controlledprovinces, provinces));
    // Adds its statements to this same block, so it has to run before the block is returned.
    WriteCountryUnits(country, *block);
    return block;
}
