/** @file CTQPlayerTooltip.cpp The local player's tooltip and drop-down texts: what lies under the mouse, said in the top bar, the panel and the map. */
#include "windows/CTQPlayer.h"

#include "core/TagTable.h"
#include "countries/CCrusade.h"
#include "data/CNewText.h"
#include "data/CopyText.h"
#include "data/FormatText.h"
#include "events/SystemReceivers.h"
#include "graphics/CMiniMap.h"
#include "graphics/CSprite.h"
#include "realm/CCharacter.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CInput.h"
#include "widgets/CInterface.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "windows/CInformationWindow.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <string>

namespace {

/// Ids from here on are the borders between provinces, not unknown land.
constexpr std::int32_t kFirstBorderId = 1004;

/// The colouring modes whose map tells a province's owner.
bool ShowsOwners(std::int32_t mode)
{
    // In any other mode TellProvinceUnderMouse writes no text for a province, so both buffers stay
    // empty there.
    return mode == kMapModeTerrain || mode == kMapModeDiplomacy || mode == kMapModeEconomy ||
           mode == kMapModeRealms || mode == kMapModeReligion;
}

// A null sprite counts as a miss, so callers can pass icons and table entries that may not exist
// without testing them first.
bool Hits(CSprite* sprite, CPoint point)
{
    return sprite != nullptr && sprite->HitTest(point.x, point.y) != 0;
}

/// The text, when there is one, in place of the buffer's.
void Use(char (&buffer)[CTQPlayer::kTextBufferSize], const char* text)
{
    // A null or empty text leaves the buffer alone. UpdateTooltip has already cleared it, so a
    // window with nothing to say shows nothing.
    if (text != nullptr && text[0] != '\0') {
        CopyText(buffer, text);
    }
}

} // namespace

// Works from the topmost element down to the map and stops at the first one under the mouse, even
// when that one has no text. Without those early returns a covered element or province would speak
// through whatever lies on top of it. Buffer A takes the tooltip and buffer B the drop-down text.
// A new element belongs at the place in this chain that matches what it covers.
void CTQPlayer::UpdateTooltip()
{
    const CPoint mouse = CInput::GetMousePosition();
    // The code is taken here but used only at the very end, when no test below has returned.
    const int code = ClassifyMapClick(mouse.x, mouse.y);
    // Both buffers are cleared before the first possible return, otherwise the text of the element
    // last pointed at would stay.
    textBufferA_[0] = '\0';
    textBufferB_[0] = '\0';
    CCharacter* ruler = GetRuler();

    // The pause button ends the search with both texts empty.
    if (pauseButton_ != nullptr && Hits(pauseButton_, mouse)) {
        return;
    }
    if (Hits(ownCoatOfArms_, mouse)) {
        CopyText(textBufferA_, LookupText("OUROWNCOA"));
        return;
    }
    // The portrait box ends the search even without a ruler; the texts then stay empty.
    if (rulerPortraitBox_ != nullptr && rulerPortraitBox_->IsInside(mouse.x, mouse.y)) {
        if (ruler != nullptr) {
            CopyText(textBufferA_, ruler->GetTooltipText().c_str());
        }
        return;
    }
    // The icons are tested only within the top bar. A point on the bar but between the icons
    // returns with empty texts, and so does the whole bar while the country has no ruler, since
    // the ruler supplies the prestige and piety texts.
    if (Hits(topBar_, mouse)) {
        if (ruler == nullptr) {
            return;
        }
        if (Hits(prestigeIcon_, mouse)) {
            // The joined string is a temporary that lives until the end of the full statement, so
            // its c_str() stays valid while CopyText reads it.
            CopyText(textBufferA_, (std::string(LookupText("PRESTIGE")) + "\n" + ruler->GetPrestigeChangeText()).c_str());
            CopyText(textBufferB_,
                     (std::string(LookupText("PRESTIGE_DRO")) + "\n" + ruler->GetPrestigeBreakdownText()).c_str());
        } else if (Hits(pietyIcon_, mouse)) {
            CopyText(textBufferA_, (std::string(LookupText("PIETY")) + "\n" + ruler->GetPietyChangeText()).c_str());
            CopyText(textBufferB_, (std::string(LookupText("PIETY_DRO")) + "\n" + ruler->GetPietyBreakdownText()).c_str());
        } else if (Hits(moneyIcon_, mouse)) {
            CopyText(textBufferA_, LookupText("SCOREGOLD"));
            CopyText(textBufferB_, LookupText("GOLD_DRO"));
        }
        return;
    }
    // The options page, while open, says what its own controls do.
    if (GetSystemReceivers().optionsPage) {
        return;
    }
    if (CCrusade* crusade = GetCrusade(); crusade != nullptr && crusade->IsActive() && Hits(GetCrusadeIcon(), mouse)) {
        CopyText(textBufferA_, crusade->GetTargetRolloverText(*this));
        CopyText(textBufferB_, CCrusade::GetDelayedRolloverText());
        return;
    }
    CInterface* ui = GetInterface();
    // A point covered by an interface window ends the search whether or not that window offers a
    // text.
    if (ui != nullptr && ui->IsPointCovered(mouse.x, mouse.y)) {
        Use(textBufferA_, ui->GetWindowTooltipAt(mouse));
        Use(textBufferB_, ui->GetWindowDropDownTextAt(mouse));
        return;
    }
    // The first button hit in table order wins; null entries are passed over by Hits.
    for (CTQInterfaceBaseBtn* button : buttonTable_) {
        if (Hits(button, mouse)) {
            CopyText(textBufferA_, FormatText(button->GetUpperTooltip()).c_str());
            CopyText(textBufferB_, FormatText(button->GetLowerTooltip()).c_str());
            return;
        }
    }
    if (const CMiniMap* miniMap = GetMiniMap(); miniMap != nullptr && miniMap->Contains(mouse.x, mouse.y)) {
        CopyText(textBufferB_, LookupText("MINIMAP_DRO"));
        return;
    }
    // The buttons and the mini map were tested before this, so their own texts win over those of
    // the shown window. The point returns here even when no window exists at the current index.
    if (IsOverInterface(mouse.x, mouse.y) != 0) {
        if (CInformationWindow* shown = windows_[currentWindow_]) {
            Use(textBufferA_, shown->GetTooltip(mouse.x, mouse.y));
            Use(textBufferB_, shown->GetDropDownText(mouse.x, mouse.y));
        }
        return;
    }
    TellProvinceUnderMouse(code);
}

// Relies on clickedProvince_ belonging to the same mouse position as the code, because the
// province itself is not passed in.
void CTQPlayer::TellProvinceUnderMouse(int code)
{
    // The result can be null, so each case that reads the province tests it first. Code 0 needs
    // only the id.
    const CProvince* province = FindProvince(clickedProvince_);
    switch (code) {
    case 0:
        // Id 1003 still gives the unknown land text, while 1004 gives the border text.
        CopyText(textBufferA_, LookupText(clickedProvince_ < kFirstBorderId ? "TERRAINCOGNITA" : "BORDER"));
        break;
    case 6:
    case 7:
    case 8:
        if (province != nullptr && ShowsOwners(GetMapModeRecord().mode)) {
            const CTQCountry* owner = province->GetOwner();
            const CTQCountry* controller = province->GetController();
            if (owner != nullptr) {
                // One name is enough when the owner also controls the province or nobody does. If
                // one country owns it and another holds it, the second format names both, owner
                // first.
                const std::string line = owner == controller || controller == nullptr
                                             ? FormatText(LookupText("ROWN"), owner->GetName())
                                             : FormatText(LookupText("ROWNCON"), owner->GetName(), controller->GetName());
                CopyText(textBufferB_, ("\n" + line).c_str());
            }
            // A province may have no duchy or kingdom name. The null is turned into an empty text
            // before it reaches %s, so a missing duchy gives " (, Kingdom)".
            const char* duchy = GetTagEntryName(province->GetDuchyId());
            const char* kingdom = GetTagEntryName(province->GetKingdomId());
            const std::string titles =
                FormatLiteral(" (%s, %s)", duchy != nullptr ? duchy : "", kingdom != nullptr ? kingdom : "");
            CopyText(textBufferA_, (FormatText(LookupText("RINFO"), province->GetName()) + titles).c_str());
        }
        // Runs for codes 6 to 8 even when the province is null or the map mode shows no owners.
        UpdateHover();
        break;
    case 9:
        if (province != nullptr) {
            CopyText(textBufferA_, FormatLiteral("%s %s", LookupText("RPPORT"), province->GetName()).c_str());
        }
        break;
    case 10:
        if (province != nullptr) {
            CopyText(textBufferA_, province->GetName());
        }
        break;
    default:
        // Stand-in until the armies and constructions tell their texts: an army (codes
        // 1 to 4) or a construction (11) under the mouse says nothing.
        break;
    }
}

// Reads the mouse position afresh and classifies it again, dropping the returned code, then sets
// cursor 0 if there is an interface.
void CTQPlayer::UpdateHover()
{
    const CPoint mouse = CInput::GetMousePosition();
    ClassifyMapClick(mouse.x, mouse.y);
    if (CInterface* ui = GetInterface()) {
        ui->SetCursor(0);
    }
}
