/** @file CFrontendScenario.cpp The chosen file's countries: read from its header, sorted into the rank lists, picked through the tabs. */
#include "frontend/CFrontendScenario.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "frontend/CSelectCountryEntry.h"
#include "frontend/ReadGameFileHeader.h"
#include "platform/win32/WinStrings.h"
#include "scenario/CTQScenarioInformation.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// Turns the header of a scenario or save into three lists of countries, one per rank and sorted by
// name, and keeps track of the row picked in them. The constructor reads the header, fills the
// lists from it and, for a save, copies its stored settings into the configuration. Afterwards an
// event goes to the list shown, and reaches the tab buttons only when that list holds no clicked
// row. HandleEvent and SelectCountry both write tab_ and chosen_; changing the tab by its button
// leaves chosen_ as it was until a row is picked in the new list.
constexpr std::int32_t kListX = 290;
constexpr std::int32_t kListY = 120;
constexpr std::int32_t kTabY = 32;

/// The tab buttons by tab: counties, duchies, kingdoms.
constexpr const char* kTabFiles[] = {"gfx\\interface\\frontend\\btn_county.bmp",
                                     "gfx\\interface\\frontend\\btn_duchy.bmp",
                                     "gfx\\interface\\frontend\\btn_kingdom.bmp"};
// Indexed by tab like kTabFiles, so the x values run from right to left: kingdoms stand leftmost
// at 290, flush with the list's left edge, and counties rightmost at 436.
constexpr std::int32_t kTabX[] = {436, 364, 290};
/// The order the lists are searched and the tabs handed an event in.
constexpr std::uint32_t kRankOrder[] = {CFrontendScenario::kKingdomTab, CFrontendScenario::kDuchyTab,
                                        CFrontendScenario::kCountyTab};

/// The tab of a rank's keyword; none for any other word.
std::optional<std::uint32_t> TabOfRank(std::uint32_t rank)
{
    // The value returned is used directly as an index into lists_. A country whose rank gives no
    // tab is left out by FillLists.
    switch (rank) {
    case kw_county:
        return CFrontendScenario::kCountyTab;
    case kw_duchy:
        return CFrontendScenario::kDuchyTab;
    case kw_kingdom:
        return CFrontendScenario::kKingdomTab;
    default:
        return std::nullopt;
    }
}

// The cast is unchecked, so these lists may hold nothing but CSelectCountryEntry rows, which is
// what FillLists adds.
CSelectCountryEntry* FindRow(const CNewListBox& list, std::int32_t titleId)
{
    for (const CNewListBox::EntryNode* node = list.GetHead(); node != nullptr; node = node->next) {
        auto* row = static_cast<CSelectCountryEntry*>(node->data);
        if (row->GetTitleId() == titleId) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

// A null path becomes an empty string, because building a std::string from null is undefined. The
// lists must exist before FillLists runs, since it adds rows to them without a check.
CFrontendScenario::CFrontendScenario(const char* path) : path_(path != nullptr ? path : "")
{
    for (std::uint32_t tab = 0; tab < lists_.size(); ++tab) {
        lists_[tab] = std::make_unique<CNewListBox>(kListWidth, kListHeight, 0, 0);
        lists_[tab]->SetPosition(kListX, kListY);
    }
    Load();
    FillLists();
    const CTQScenarioInformation* header = information_;
    // Only a save overrides the player's settings. A value the header marks as kNotSet leaves the
    // configured one alone.
    if (header != nullptr && header->IsSaved()) {
        if (CConfig* config = GetConfig()) {
            ConfigBlock& block = config->GetBlock();
            if (header->GetAiAggressiveness() != CTQScenarioInformation::kNotSet) {
                block.SetAiAggressiveness(header->GetAiAggressiveness());
            }
            if (header->GetDifficulty() != CTQScenarioInformation::kNotSet) {
                block.SetDifficulty(header->GetDifficulty());
            }
            if (header->GetGameSpeed() != CTQScenarioInformation::kNotSet) {
                block.SetGameSpeed(header->GetGameSpeed());
            }
        }
    }
    for (std::uint32_t tab = 0; tab < tabButtons_.size(); ++tab) {
        tabButtons_[tab] = std::make_unique<CTQBtn>(kTabFiles[tab], 0, 0);
        tabButtons_[tab]->SetPosition(kTabX[tab], kTabY);
    }
}

// Defined here, where the widget and reader types are complete; the header only forward-declares
// them, and unique_ptr needs the full type to delete.
CFrontendScenario::~CFrontendScenario() = default;

// The reader is owned and stays alive with the panel, while information_ is a plain pointer that
// is not deleted here. A null result leaves the lists empty.
void CFrontendScenario::Load()
{
    reader_ = std::make_unique<CScriptReader>();
    information_ = ReadGameFileHeader(path_, *reader_);
}

void CFrontendScenario::FillLists()
{
    if (information_ == nullptr) {
        return;
    }
    // The names are copied first: a county's name may be formatted into a shared buffer.
    std::vector<std::string> names;
    names.reserve(kCountrySlotCount);
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        names.emplace_back(GetIdName(slot));
    }
    // Slot numbers are sorted rather than the names, so each name keeps its slot as index. Names
    // "Wales", "Anjou", "Mercia" in slots 0 to 2 give the order 1, 2, 0. Names equal but for case
    // stay in slot order.
    std::vector<std::int32_t> slots(kCountrySlotCount);
    std::iota(slots.begin(), slots.end(), 0);
    std::stable_sort(slots.begin(), slots.end(), [&names](std::int32_t a, std::int32_t b) {
        return Windows::stricmp(names[static_cast<std::size_t>(a)].c_str(), names[static_cast<std::size_t>(b)].c_str()) < 0;
    });
    // One pass in name order serves all three lists, so none needs a sort of its own. Slots
    // without a nation in the header are skipped.
    for (const std::int32_t slot : slots) {
        const CTQSelectableNation* nation = information_->GetNation(slot);
        if (nation == nullptr) {
            continue;
        }
        if (const std::optional<std::uint32_t> tab = TabOfRank(nation->GetType())) {
            lists_[*tab]->AddEntry(new CSelectCountryEntry(nation->GetCountry()));
        }
    }
}

int CFrontendScenario::HandleEvent(CTQEvent* event)
{
    if (information_ != nullptr) {
        // Repeated on each event. Every list is searched because the nation's rank is not looked
        // at here, and a null nation skips the search.
        for (const std::int32_t slot : information_->GetNationOrder()) {
            const CTQSelectableNation* nation = information_->GetNation(slot);
            for (const std::unique_ptr<CNewListBox>& list : lists_) {
                if (CSelectCountryEntry* row = nation != nullptr ? FindRow(*list, nation->GetCountry()) : nullptr) {
                    row->SetData(1);
                }
            }
        }
    }
    CNewListBox& shown = *lists_[tab_];
    // The list's own answer is dropped: what counts is whether it holds a clicked row afterwards.
    // While it does, the tab buttons below are not asked.
    shown.HandleEvent(event);
    if (const auto* row = static_cast<const CSelectCountryEntry*>(shown.GetClickedEntry())) {
        chosen_ = row->GetTitleId();
        return kTaken;
    }
    // Only the button that took this event may switch the tab: the others keep what
    // they reported of an earlier event.
    for (const std::uint32_t tab : kRankOrder) {
        CTQBtn& button = *tabButtons_[tab];
        const int answer = button.HandleEvent(event);
        if (answer == 0) {
            continue;
        }
        // A button can take an event without having been released; its answer is then passed on
        // and the tab stays.
        if (button.WasReleased()) {
            tab_ = tab;
        }
        return answer;
    }
    return 0;
}

int CFrontendScenario::Draw(std::int32_t pass)
{
    // Every list and tab keeps the place it was given when the panel was built.
    lists_[tab_]->Draw(pass);
    for (const std::unique_ptr<CTQBtn>& button : tabButtons_) {
        button->Draw(pass);
    }
    return 0;
}

std::int32_t CFrontendScenario::GetChosenCountry() const
{
    // Inside the class 0 stands for no choice, and callers see it as -1.
    return chosen_ != 0 ? chosen_ : -1;
}

int CFrontendScenario::SelectCountry(std::int32_t titleId)
{
    for (const std::uint32_t tab : kRankOrder) {
        CSelectCountryEntry* row = FindRow(*lists_[tab], titleId);
        // A null row clears that list's old pick. The search stops at the first match: for a
        // duchy's id the kingdoms lose their pick, the duchies get the new one and the counties
        // keep theirs.
        lists_[tab]->SetClickedEntry(row);
        if (row != nullptr) {
            tab_ = tab;
            chosen_ = titleId;
            return 1;
        }
    }
    // All three picks are cleared by now, but tab_ and chosen_ still hold their earlier values.
    return 0;
}
