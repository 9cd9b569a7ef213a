/** @file TitleTable.cpp The titles by index, their creation, deletion and the link pass. */
#include "realm/TitleTable.h"

#include "data/CScriptReader.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/LiegeChains.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <array>
#include <cstddef>

std::array<CTitle*, kCountrySlotCount> title_table::g_titles = {};

namespace {

using title_table::g_titles;

bool IsTitleIndex(std::int32_t index)
{
    return index >= 0 && index < kCountrySlotCount;
}

/// Gives the holder his title and the claimants their claims; a claim whose claimant
/// no longer exists goes.
void LinkHolderAndClaims(CTitle& title)
{
    CCharacter* holder = title.GetHolder();
    if (holder == nullptr) {
        return;
    }
    holder->AddTitle(title);
    CList<CClaim*>& claims = title.GetClaims();
    for (auto* node = claims.GetHead(); node != nullptr;) {
        auto* next = node->next;
        CClaim* claim = node->data;
        if (CCharacter* claimant = claim->GetClaimant()) {
            claimant->AddClaim(*claim);
        } else {
            claims.RemoveNode(CList<CClaim*>::Position(node));
            delete claim;
        }
        node = next;
    }
}

/// The provinces keep the county title they once looked up: a table emptied of its
/// titles leaves none of them holding one, or the next game's province would ask a
/// deleted title for its holder.
void ForgetProvinceTitles()
{
    for (std::int32_t id = 0; id < kProvinceSlotCount; ++id) {
        CProvince* province = GetProvince(id);
        if (province == nullptr) {
            return;
        }
        province->ForgetOwnerTitle();
    }
}

} // namespace

void CreateAllTitles()
{
    for (std::int32_t index = 0; index < kCountrySlotCount; ++index) {
        g_titles[static_cast<std::size_t>(index)] = new CTitle(static_cast<std::uint32_t>(index));
    }
    NoteLiegeChainChanged();
    SetTitleLinker(&LinkAllTitles);
}

void DeleteAllTitles()
{
    SetTitleLinker(nullptr);
    ForgetProvinceTitles();
    for (CTitle*& title : g_titles) {
        delete title;
        title = nullptr;
    }
    NoteLiegeChainChanged();
}

CTitle* GetTitleById(CTQID id)
{
    return id.type == kTitleKind ? LookupTitle(id.number) : nullptr;
}

void ForgetHolder(const CCharacter& character)
{
    for (CTitle* title : g_titles) {
        if (title == nullptr) {
            continue;
        }
        for (CTitleHolding* holding : title->GetHoldings()) {
            if (holding->holder == &character) {
                holding->holder = nullptr;
                NoteLiegeChainChanged();
            }
        }
    }
}

void LinkAllTitles()
{
    for (CTitle* title : g_titles) {
        if (title == nullptr) {
            continue;
        }
        LinkHolderAndClaims(*title);
        if (CTitle* liege = title->GetLiegeTitle()) {
            liege->GetVassals().AddTail(title->GetId());
        }
    }
}

void SetTitleAt(std::int32_t index, CTitle* title)
{
    if (IsTitleIndex(index)) {
        g_titles[static_cast<std::size_t>(index)] = title;
        NoteLiegeChainChanged();
    }
}

void ClearTitleTable()
{
    ForgetProvinceTitles();
    g_titles.fill(nullptr);
    NoteLiegeChainChanged();
}
