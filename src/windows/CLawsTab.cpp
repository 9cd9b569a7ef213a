/** @file CLawsTab.cpp The realm window's laws tab. */
#include "windows/CLawsTab.h"

#include "realm/CLawType.h"
#include "realm/LawTable.h"
#include "windows/CLawRadioListBoxEntry.h"
#include "windows/CRadioListBox.h"
#include "windows/CTQPlayer.h"
#include "world/MapModeRecord.h"

namespace {

// Fills the radio list with one row per law and turns the selected row into texts, a map repaint
// or a request. The chosen law is not stored but read from the selection each time, and both
// Prepare and Apply do nothing without one.
constexpr std::int32_t kLawListWidth = 172;
constexpr std::int32_t kLawListHeight = 184;

} // namespace

CLawsTab::CLawsTab(CTQPlayer& player) : CRealmTab(player, kLawListWidth, kLawListHeight)
{
    for (int index = 0; index < kLawCount; ++index) {
        const CLawType* law = GetLawType(index);
        GetRadioList().AddEntry(new CLawRadioListBoxEntry(player, law->GetGroup(), law->GetIndex()));
    }
}

std::int32_t CLawsTab::GetChosenLaw() const
{
    const CRadioListBoxEntry* selected = GetSelection();
    return selected != nullptr ? selected->GetValue() : -1;
}

void CLawsTab::Prepare()
{
    const CLawType* law = GetLawType(GetChosenLaw());
    if (law == nullptr) {
        return;
    }
    SetTexts(law->GetName(), law->GetDescription());
    CTQPlayer& player = GetPlayer();
    // The player remembers the law last shown, so preparing the same one again renews the texts
    // but does not call for another repaint.
    if (player.GetShownLaw() != law->GetIndex()) {
        player.SetShownLaw(law->GetIndex());
        ShowOnMap(kMapModeLaw);
    }
}

void CLawsTab::Apply()
{
    const std::int32_t law = GetChosenLaw();
    if (law >= 0) {
        GetPlayer().PostInstituteLawEvent(law);
    }
}
