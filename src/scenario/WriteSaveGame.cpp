/** @file WriteSaveGame.cpp The save writer: every section of the running game in the reader's order. */
#include "scenario/WriteSaveGame.h"

#include "core/CLID.h"
#include "core/CPoint.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/MousePosition.h"
#include "countries/CRelations.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CLLiteral.h"
#include "data/CLSList.h"
#include "data/CLString.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/DebugLog.h"
#include "data/Keywords.h"
#include "events/SystemReceivers.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatList.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "scenario/CTQScenarioInformation.h"
#include "scenario/CountryBlock.h"
#include "scenario/InterfaceState.h"
#include "scenario/TutorialPosition.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <memory>

namespace {

// Turns the running game into text one section at a time, all through a single SectionWriter.
// WriteSaveGame hands that writer a keyword and a lambda per section, so a tree is built when its
// turn comes and freed before the next one. The writer's status is sticky: once a write fails,
// later sections become no-ops and the first error code is what the function returns.
// WriteInterfaceState builds one of these trees and writes nothing itself. The order of the calls
// is the order of the file, so moving a call moves its section.
constexpr const char* kDynastiesLine = "\n\n\ninclude = \"db\\dynasties.txt\"\n\n";
constexpr const char* kEventsLine = "\n\ninclude = \"db\\events.txt\"\n\n\n";

// The line goes in as an argument to "%s", so a percent sign in it is not taken as a format.
void Trace(const char* line)
{
    if (IsDebugFlagSet()) {
        LogSaveDebug("%s", line);
    }
}

/// Writes one section and frees its tree; sections after a failed write are skipped
/// (and their trees never built).
class SectionWriter {
public:
    explicit SectionWriter(CScriptReader& writer) : writer_(writer) {}

    int GetStatus() const { return status_; }

    void NewLines(int count)
    {
        // Once the status is nonzero nothing more is written here, so the first failure code
        // survives.
        if (status_ == 0) {
            CToken lineEnd;
            lineEnd.Set(kTokenLineEnd, "\n");
            status_ = writer_.WriteTokens(lineEnd, count);
        }
    }

    /// Two line ends, then the section (when its tree is built).
    template <typename MakeTree>
    void Section(std::uint32_t keyword, MakeTree makeTree, int lineEnds = 2)
    {
        // The line ends can fail too, which is why the status is tested again before makeTree
        // runs.
        NewLines(lineEnds);
        if (status_ == 0) {
            const std::unique_ptr<CLSymbol> section(new CLSymbol(keyword, makeTree()));
            status_ = section->Write(writer_, 0);
        }
    }

    /// A raw text written whatever the status; a failure still counts.
    void RawLine(const char* text)
    {
        CToken line;
        line.Set(kTokenString, text);
        const int result = writer_.WriteToken(line);
        // An earlier failure wins: with status_ at -2 and a result of 0, the status stays -2.
        if (status_ == 0) {
            status_ = result;
        }
    }

private:
    CScriptReader& writer_;
    int status_ = 0;
};

} // namespace

int WriteSaveGame(CScriptReader& writer)
{
    CTQGlobal* global = GetGlobal();
    SectionWriter out(writer);

    out.Section(kw_name, [global] { return new CLString(global->GetName()); }, 0);
    Trace("Saving: Name Written\n");
    out.Section(kw_header, [global] {
        CTQScenarioInformation* info = global->GetScenarioInfo();
        // Without scenario information the header is still written, as an empty block.
        return info != nullptr ? info->Write() : new CLSList;
    }, 0);
    Trace("Saving: Header Written\n");
    out.Section(kw_globaldata, [global] { return global->Write(); });
    Trace("Saving: Globaldata Written\n");

    // Slot 0 is included here, while the combat loop below starts at 1. Testing the status ends
    // the walk at the first failure.
    for (std::int32_t id = 0; id < kProvinceCount && out.GetStatus() == 0; ++id) {
        if (CProvince* province = GetProvince(id)) {
            out.Section(kw_province, [province] { return province->Write(); });
        }
    }
    Trace("Saving: Provinces Written\n");

    if (CRelations* relations = GetRelationList()) {
        out.Section(kw_relations, [relations] { return relations->Write(); });
    }
    Trace("Saving: Relations Written\n");

    // This loop and the title and country loops do not test the status; after a failure they run
    // on, but Section neither builds nor writes.
    if (CCharacterServer* characters = global->GetCharacterServer()) {
        for (CCharacter* character : characters->GetCharacters()) {
            out.Section(kw_character, [character] { return character->Write(); });
        }
    }
    Trace("Saving: Characters Written\n");

    for (std::int32_t index = 0; index < kCountrySlotCount; ++index) {
        CTitle* title = LookupTitle(index);
        // Titles with no holdings recorded are left out of the file.
        if (title != nullptr && !title->GetHoldings().IsEmpty()) {
            out.Section(kw_title, [title] { return title->Write(); });
        }
    }
    Trace("Saving: Titles Written\n");

    out.RawLine(kDynastiesLine);
    // The include text ends in line ends of its own; this adds one more, unless a write has
    // already failed.
    out.NewLines(1);
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            out.Section(kw_country, [country] { return WriteCountryBlock(*country); });
        }
    }
    out.RawLine(kEventsLine);
    Trace("Saving: Countries Written\n");

    if (!IsMultiplayerGame()) {
        out.Section(kw_interface, [] { return WriteInterfaceState(); });
    }
    for (std::int32_t id = 1; id < kProvinceCount && out.GetStatus() == 0; ++id) {
        CProvince* province = GetProvince(id);
        // Provinces without combat are passed over before GetCombats is dereferenced.
        if (province == nullptr || !province->HasCombat()) {
            continue;
        }
        for (CTQCombat* combat : *province->GetCombats()) {
            out.Section(kw_combat, [combat] { return combat->Write(); });
        }
    }
    Trace("Saving: Combats Written");
    return out.GetStatus();
}

CLScript* WriteInterfaceState()
{
    // The returned list belongs to the caller; WriteSaveGame wraps it in a symbol that is freed
    // after writing.
    const InterfaceState& state = GetInterfaceState();
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_mouse, WritePoint(QueryMousePosition())));
    block->Add(new CLSymbol(kw_map, WritePoint(CGameMapBase::GetViewCentre())));
    block->Add(new CLSymbol(kw_zoom, new CLInteger(CGameMapBase::GetMapZoom())));
    if (IsTutorial()) {
        block->Add(new CLSymbol(kw_tutorial, new CLInteger(GetTutorialPartsStarted())));
    }
    for (std::size_t group = 0; group < InterfaceState::kGroupCount; ++group) {
        auto* ids = new CLSList;
        for (const CTQID& id : state.groups[group]) {
            ids->Add(new CLSymbol(kw_id, new CLID(id)));
        }
        // The file names group 0 "group1" and group 9 "group0".
        const std::uint32_t key = group + 1 < InterfaceState::kGroupCount ? static_cast<std::uint32_t>(kw_group1 + group) : std::uint32_t{kw_group0};
        // The sum relies on kw_group1 to the ninth group keyword having consecutive values. With
        // ten groups, group 0 gets kw_group1, group 8 gets kw_group1 + 8, and group 9 fails the
        // test 10 < 10 and gets kw_group0. An empty group is still written, as an empty block.
        block->Add(new CLSymbol(key, ids));
    }
    return block;
}
