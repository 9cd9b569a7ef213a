/** @file CTQScenarioInformation.cpp Reading and writing the header block of scenarios and saves. */
#include "scenario/CTQScenarioInformation.h"

#include "core/CConfig.h"
#include "core/CLID.h"
#include "core/CParseOption.h"
#include "core/ConfigBlock.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/ReadIdentity.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/CopyText.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "game/CTQGlobal.h"
#include "game/GameHooks.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

// Moves a header between script statements and this object. Reading fills the fields statement by
// statement, keeps nations in a table indexed by country slot beside a list of their order, and
// after the closing brace readies the id registries and passes the save and tutorial flags to the
// game state. Writing is no mirror of that: name, years, tutorial data and option mode come from
// the fields, while settings, id counters, nations, capitals and owners are collected from the
// running game, so the world must stand before a save is written.
constexpr const char* kUnexpectedField = "ScenarioInfo : Unexpected field";
/// Dynamic id kinds whose counters a save keeps: 4712 and the 4,710 after it.
constexpr std::size_t kDynamicKinds = 4711;

/// Reads a brace list of numbers into the table from its start; numbers past its end
/// are passed over. Anything but numbers and commas is a script error.
void ReadNumberTable(CScriptReader& reader, std::span<std::int32_t> table)
{
    RequireBlock(reader, kUnexpectedField);
    std::size_t count = 0;
    // A number's place in the list is its index: the third goes to table[2]. Entries beyond a
    // short list keep what they held.
    reader.ReadWordList([&](const char* word) {
        if (reader.GetLexer()->GetCurrentToken().id != kTokenNumber) {
            reader.ScriptError("ScenarioInfo : a list holds something else than numbers");
        }
        if (count < table.size()) {
            table[count] = reader.IntegerOf<std::int32_t>(word);
        }
        // Counting goes on past the end, so with 1,004 entries the 1,005th number arrives at count
        // 1004, fails the size test and is dropped while the list is still read to its close.
        ++count;
    });
}

// Zeros are written like other numbers, because ReadNumberTable assigns by position and one entry
// left out would shift all that follow.
CLSList* NumberList(std::span<const std::int32_t> numbers)
{
    auto* list = new CLSList;
    for (const std::int32_t number : numbers) {
        list->Add(new CLInteger(number));
    }
    return list;
}

/// A country whose nation a save offers: a real, feudal country whose ruler holds a
/// title and is Catholic or Orthodox.
CCharacter* SelectableRuler(std::int32_t slot)
{
    CTQCountry* country = GetCountryAt(slot);
    if (country == nullptr || !IsRealCountryId(slot) || country->GetGovernment() != CTQCountry::kFeudal) {
        return nullptr;
    }
    CCharacter* ruler = country->GetRuler();
    // Religion numbers 0 and 1 pass. The title test matters because FromRuler would otherwise
    // present a ruler without a title as a county.
    if (ruler == nullptr || ruler->GetPrimaryTitle() == nullptr || ruler->GetReligion() > 1) {
        return nullptr;
    }
    return ruler;
}

} // namespace

CTQScenarioInformation::CTQScenarioInformation() = default;

CTQScenarioInformation::~CTQScenarioInformation() = default;

void CTQScenarioInformation::Release()
{
    // The table and the order list are emptied together: ReadNation adds a slot to the order when
    // its entry is null, so an order left behind would name slots twice after the next header.
    for (auto& nation : nations_) {
        nation.reset();
    }
    nationOrder_.clear();
}

const CTQSelectableNation* CTQScenarioInformation::GetNation(std::int32_t slot) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. The object keeps
    // ownership, so the pointer dies with Release or when a later block for the slot replaces the
    // nation.
    return slot >= 0 && slot < kCountrySlotCount ? nations_[static_cast<std::size_t>(slot)].get() : nullptr;
}

std::int32_t CTQScenarioInformation::GetProvinceOwner(std::int32_t province) const
{
    return province >= 0 && static_cast<std::size_t>(province) < kProvinceCount
               ? provinceOwners_[static_cast<std::size_t>(province)]
               : 0;
}

std::int32_t CTQScenarioInformation::GetCapital(std::int32_t slot) const
{
    return slot >= 0 && slot < kCountrySlotCount ? capitals_[static_cast<std::size_t>(slot)] : 0;
}

void CTQScenarioInformation::ReadNation(CScriptReader& reader, std::int32_t slot)
{
    // The slot must lie inside the table, as it is used as an index directly. The block goes into
    // a fresh nation, since reading appends titles and a second block would otherwise add to those
    // of the first.
    RequireBlock(reader, kUnexpectedField);
    auto nation = std::make_unique<CTQSelectableNation>(slot);
    nation->Read(reader);
    // A tag named twice keeps its one place in the order and its last block.
    auto& kept = nations_[static_cast<std::size_t>(slot)];
    if (kept == nullptr) {
        nationOrder_.push_back(slot);
    }
    kept = std::move(nation);
}

int CTQScenarioInformation::Read(CScriptReader& reader)
{
    // Statements may come in varying order. A field that is not named keeps its value, and a
    // repeated plain setting takes the last one given.
    while (ReadBlockStatement(reader, "end of file inside a header")) {
        const CToken& rhs = reader.GetRhs();
        switch (reader.GetLhs().id) {
        case kw_name:
            // A value that is not a quoted string is passed over and leaves the earlier name in
            // place.
            if (RequireValue(reader, kUnexpectedField).id == kTokenString) {
                CopyText(name_, rhs.text);
            }
            break;
        case kw_tutorial:
            tutorial_ = RequireValue(reader, kUnexpectedField).id == kw_yes;
            break;
        case kw_startyear:
            startYear_ = reader.IntegerOf<std::int32_t>(rhs.text);
            break;
        case kw_endyear:
            endYear_ = reader.IntegerOf<std::int32_t>(rhs.text);
            break;
        case kw_saved:
            RequireValue(reader, kUnexpectedField);
            // The value is required but not looked at: the statement's presence marks a save,
            // whatever word follows it.
            saved_ = 1;
            break;
        case kw_option: {
            RequireBlock(reader, kUnexpectedField);
            auto option = std::make_unique<CParseOption>();
            option->Read(reader);
            // Getting the same pointer back is taken as the sign that the configuration now owns
            // the option. In the other cases, including no configuration at all, the unique_ptr
            // deletes it.
            if (CConfig* config = GetConfig(); config != nullptr && config->AddParseOption(option.get()) == option.get()) {
                option.release();
            }
            break;
        }
        case kw_optionmode:
            optionMode_ = reader.IntegerOf<std::int32_t>(rhs.text);
            break;
        case kw_optionfile:
            if (RequireValue(reader, kUnexpectedField).id == kTokenString) {
                CopyText(optionFile_, rhs.text);
            }
            break;
        case kw_tutorialfile:
            if (RequireValue(reader, kUnexpectedField).id == kTokenString) {
                CopyText(tutorialFile_, rhs.text);
            }
            break;
        case kw_set_ai_aggresive:
            aiAggressiveness_ = reader.IntegerOf<std::int32_t>(rhs.text);
            break;
        case kw_set_difficulty:
            difficulty_ = reader.IntegerOf<std::int32_t>(rhs.text);
            break;
        case kw_set_gamespeed:
            gameSpeed_ = reader.IntegerOf<std::int32_t>(rhs.text);
            break;
        case kw_id: {
            RequireBlock(reader, kUnexpectedField);
            CTQID id = kNullId;
            if (ReadIdentity(id, reader) != 0) {
                reader.ScriptError(kUnexpectedField);
            }
            // Only a counter of a dynamic kind is restored: the null id would throw
            // away the registries and everything registered so far.
            if (id.type >= kFirstDynamicKind) {
                InitIdRegistries(id, GetSessionPlayerIndex());
            }
            break;
        }
        case kw_province:
            ReadNumberTable(reader, provinceOwners_);
            break;
        case kw_capital:
            ReadNumberTable(reader, capitals_);
            break;
        default: {
            // A key that is no header keyword is tried as a country tag. Playable slots start at
            // 1, so 0 or less means that the tag is unusable.
            const int slot = GetIdFromTag(reader.GetLhs().text);
            if (slot < 1) {
                reader.ScriptError(kUnexpectedField);
            }
            ReadNation(reader, slot);
            break;
        }
        }
    }
    // Covers a header without a usable id counter. The test for an existing registry keeps a later
    // header from discarding objects that are already registered.
    if (GetIdentityRegistry() == nullptr) {
        InitIdRegistries(kNullId, GetSessionPlayerIndex());
    }
    // Told to the game state after the loop, because "saved" and "tutorial" may stand anywhere in
    // the block.
    SetLoadedFromSave(IsSaved());
    SetTutorial(tutorial_);
    return 0;
}

CLScript* CTQScenarioInformation::Write()
{
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_name, new CLString(name_)));
    block->Add(new CLSymbol(kw_tutorial, new CLBool(tutorial_ ? 1 : 0)));
    // A saved tutorial goes on with its own lesson when it is loaded again, not with
    // the file a scenario without one would read.
    if (tutorialFile_[0] != '\0') {
        block->Add(new CLSymbol(kw_tutorialfile, new CLString(tutorialFile_)));
    }
    block->Add(new CLSymbol(kw_startyear, new CLInteger(startYear_)));
    block->Add(new CLSymbol(kw_endyear, new CLInteger(endYear_)));
    // Written as set even when this header came from a plain scenario; the object's own flag does
    // not change.
    block->Add(new CLSymbol(kw_saved, new CLBool(1)));
    block->Add(new CLSymbol(kw_optionmode, new CLInteger(optionMode_)));

    // The settings of the game being saved, not those the scenario fixed.
    const CConfig* config = GetConfig();
    // The scenario's own value serves as the fallback when there is no configuration, here and for
    // the two settings below.
    block->Add(new CLSymbol(kw_set_ai_aggresive,
                            new CLInteger(config != nullptr ? config->GetBlock().GetAiAggressiveness() : aiAggressiveness_)));
    block->Add(new CLSymbol(kw_set_difficulty,
                            new CLInteger(config != nullptr ? config->GetBlock().GetDifficulty() : difficulty_)));
    block->Add(new CLSymbol(kw_set_gamespeed,
                            new CLInteger(config != nullptr ? config->GetBlock().GetGameSpeed() : gameSpeed_)));

    const CTQGlobal* global = GetGlobal();
    char optionFile[kFileNameSize];
    // A name too long for the field loses its end, never the extension.
    constexpr int kNameRoom = static_cast<int>(sizeof optionFile) - 5;
    // The 5 characters held back are ".cfg" and the NUL: in 256 bytes a name of 300 characters is
    // cut to 251, which gives 255 with the extension. Without global data the result is ".cfg"
    // alone.
    std::snprintf(optionFile, sizeof optionFile, "%.*s.cfg", kNameRoom, global != nullptr ? global->GetName() : "");
    CopyText(optionFile_, optionFile);
    block->Add(new CLSymbol(kw_optionfile, new CLString(optionFile_)));

    std::vector<CTQID> counters(kDynamicKinds);
    UpdateDynamicIdCounters(counters);
    for (const CTQID& counter : counters) {
        // A counter at zero gets no statement. Each one written comes back through the "id" case
        // of Read, which restores the registries from it.
        if (counter.number != 0) {
            block->Add(new CLSymbol(kw_id, new CLID(counter)));
        }
    }

    // Nations are made anew from the living rulers, not taken from those the header held. They go
    // out by ascending slot, so a loaded save lists them in that order whatever the scenario's
    // order was.
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CCharacter* ruler = SelectableRuler(slot)) {
            CTQSelectableNation nation = CTQSelectableNation::FromRuler(slot, *ruler);
            block->Add(new CLSymbol(new CLIdentifier(GetTagFromId(slot)), nation.Write()));
        }
    }

    // Starts as zeros so that a slot without a country still fills its place in the list.
    std::array<std::int32_t, kCountrySlotCount> capitals = {};
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (const CTQCountry* country = GetCountryAt(slot)) {
            capitals[static_cast<std::size_t>(slot)] = country->GetCapitalId();
        }
    }
    block->Add(new CLSymbol(kw_capital, NumberList(capitals)));

    std::array<std::int32_t, kProvinceCount> owners = {};
    for (std::size_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(static_cast<std::int32_t>(id));
        const CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
        // A missing province and one without an owner both give 0, the value GetProvinceOwner
        // reports for none.
        owners[id] = owner != nullptr ? owner->GetId().number : 0;
    }
    block->Add(new CLSymbol(kw_province, NumberList(owners)));
    return block;
}
