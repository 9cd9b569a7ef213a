/** @file CIWReorgSide.cpp A side of the reorganisation window. */
#include "windows/CIWReorgSide.h"

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CSprite.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/TroopTypes.h"
#include "realm/CCharacter.h"
#include "widgets/COverlapBox.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CIWReorgSlot.h"
#include "windows/CInformationWindow.h"

CIWReorgSide::CIWReorgSide()
    : CNewListBox(kWidth, kHeight, 0, 0), troopsPanel_(std::make_unique<CSprite>("gfx\\interface\\unit_panel1.bmp")),
      troopIcons_(std::make_unique<CSprite>("gfx\\interface\\unit_icons.bmp"))
{
}

CIWReorgSide::~CIWReorgSide() = default;

CTQUnit* CIWReorgSide::GetUnit() const
{
    return FindArmy(army_);
}

// The top row's division is read before DeleteEntries, because the old rows cannot be asked
// afterwards. An empty id means there was no such row and skips the search at the end.
void CIWReorgSide::Rebuild(CTQID own, CTQID other)
{
    army_ = own;
    const CTQUnit* army = GetUnit();
    // The position 100, 100 is only a start, since Draw places the portrait above the list. A
    // missing army is passed on as a null commander.
    commander_ = MakeArmyPortrait(army != nullptr ? army->GetBestCommander() : nullptr, 100, 100, kWindowPortraitSide);
    const EntryNode* top = GetFirstVisible();
    const auto* topRow = top != nullptr ? dynamic_cast<const CIWReorgSlot*>(top->data) : nullptr;
    const CTQID kept = topRow != nullptr ? topRow->GetDivisionId() : CTQID{};
    DeleteEntries();
    if (army != nullptr) {
        for (const CDivision* division : *army) {
            // The row gets ids and not pointers, so a division or army that goes later can be
            // noticed by lookup.
            AddEntry(new CIWReorgSlot(division->GetId(), other));
        }
    }
    // Going to the top first settles the case where the kept division has left the army: the loop
    // finds no match and the list starts at its first row.
    ScrollToTop();
    for (EntryNode* node = GetHead(); node != nullptr && kept != CTQID{}; node = node->next) {
        if (static_cast<const CIWReorgSlot*>(node->data)->GetDivisionId() == kept) {
            SetFirstVisible(node);
            break;
        }
    }
}

bool CIWReorgSide::HasGoneDivision() const
{
    for (const CNewListBoxEntry* entry : *this) {
        // The cast relies on Rebuild, which adds rows of this one type only; another kind of row
        // would break it here and in the text methods.
        if (static_cast<const CIWReorgSlot*>(entry)->GetDivision() == nullptr) {
            return true;
        }
    }
    return false;
}

int CIWReorgSide::HandleEvent(CTQEvent* event)
{
    const int r = CNewListBox::HandleEvent(event);
    // The portrait gets only events the list did not answer, and there is none before the first
    // Rebuild.
    if (r != 0 || commander_ == nullptr) {
        return r;
    }
    return commander_->HandleEvent(event);
}

int CIWReorgSide::Draw(std::int32_t pass)
{
    SetSurface(CVideo::GetDrawingImage());
    // The list is drawn even when the army is gone; only the totals above it need the army.
    CNewListBox::Draw(pass);
    const CTQUnit* army = GetUnit();
    if (army == nullptr) {
        return 0;
    }
    const std::int32_t sx = GetX();
    const std::int32_t sy = GetY();
    // Negative offsets place the totals above the list's top edge, so the window must leave at
    // least 96 pixels free there.
    DrawArmySprite(*troopIcons_, sx + 92, sy - 72);
    DrawArmySprite(*troopsPanel_, sx + 20, sy - 96);
    DrawArmyText(kArmyBoldFont, FormatLiteral("%.f", static_cast<double>(army->GetTotalTroops())).c_str(), sx + 36,
                 sy - 91);
    if (commander_ != nullptr) {
        DrawArmyBox(*commander_, sx + 20, sy - 72);
    }
    CInformationWindow::DrawComposition(army->GetComposition(), sx, sy - 76);
    return 0;
}

const char* CIWReorgSide::GridText(std::int32_t x, std::int32_t y) const
{
    // The cells start 22 below the panel's top, which is 96 above the list. With the list at y 300
    // the panel starts at 204 and the cells at 226, so a point at y 230 is passed as 4.
    const std::int32_t type = CInformationWindow::GetCompositionCell(x - GetX(), y - (GetY() - 96) - 22);
    if (type != CInformationWindow::kNoCell) {
        return GetTroopTypeName(type);
    }
    // The panel is tried after the cells, so a troop type's name wins over the general text.
    return troopsPanel_->HitTest(x, y) != 0 ? LookupText("TOTALMEN_INFO") : nullptr;
}

const char* CIWReorgSide::PortraitText(const CTQUnit& army, std::int32_t x, std::int32_t y)
{
    if (commander_ == nullptr || !commander_->IsInside(x, y)) {
        return nullptr;
    }
    return CommanderTooltip(army.GetBestCommander(), text_);
}

const char* CIWReorgSide::GetTooltip(std::int32_t x, std::int32_t y)
{
    const CTQUnit* army = GetUnit();
    if (army == nullptr) {
        return nullptr;
    }
    // The row under the point has the last word: its answer is returned even when it is null
    // because the division is gone.
    for (CNewListBoxEntry* entry : *this) {
        if (entry->HitTest(x, y)) {
            return static_cast<CIWReorgSlot*>(entry)->GetTooltip();
        }
    }
    if (const char* text = PortraitText(*army, x, y)) {
        return text;
    }
    return GridText(x, y);
}

const char* CIWReorgSide::GetDropDownText(std::int32_t x, std::int32_t y)
{
    const CTQUnit* army = GetUnit();
    if (army == nullptr) {
        return nullptr;
    }
    for (const CNewListBoxEntry* entry : *this) {
        if (entry->HitTest(x, y)) {
            // A division's row has no longer text.
            return nullptr;
        }
    }
    // From here on the order matches GetTooltip, so portrait and troop cells give the same text in
    // both.
    if (const char* text = PortraitText(*army, x, y)) {
        return text;
    }
    return GridText(x, y);
}
