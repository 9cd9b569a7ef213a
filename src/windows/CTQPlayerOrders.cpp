/** @file CTQPlayerOrders.cpp The local player's move orders by the right button, and the mark that shows where they go. */
#include "windows/CTQPlayer.h"

#include "core/CDate.h"
#include "data/CNewText.h"
#include "drawing/CPaletteDB.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CDisplayList.h"
#include "graphics/CMiniMap.h"
#include "graphics/CSpriteWorld.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "widgets/CInput.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageBox.h"
#include "widgets/CNavalTransportConfirmDialog.h"
#include "widgets/CTQBtn.h"
#include "world/CGameMapBase.h"
#include "world/CGameMapCodec.h"
#include "world/CProvince.h"
#include "world/CTQLandPath.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

namespace {

constexpr int kErrorSound = 27;    ///< "sfx\wave\Interface_ErrorClick.wav"
constexpr int kArmyMoveSound = 34; ///< "sfx\wave\Unit_ArmyMove.wav"

constexpr const char* kMoveOrderFile = "gfx\\interface\\moveorderanim.bmp";
constexpr const char* kMoveOrderPalette = "moveorder.bmp";
constexpr std::int32_t kMoveOrderFrames = 21;
constexpr std::int32_t kMoveOrderTicks = 4;
constexpr std::int32_t kMoveOrderLayer = 401;
constexpr std::int32_t kMoveOrderPass = 0;

} // namespace

/// A move order's mark: it plays once where the order points and then leaves the
/// display list, which deletes it; the player's slot forgets it as it goes.
class CTQPlayer::MoveOrderMark : public CSpriteWorld {
public:
    // The mark holds a reference to the slot, which must outlive it; the slot's destructor sees to
    // that by deleting a mark still playing.
    MoveOrderMark(MoveOrderMarkSlot& slot, CPoint target) : CSpriteWorld(kMoveOrderFile), slot_(slot)
    {
        SetFrameCount(kMoveOrderFrames);
        SetPalette(::GetPalette(kMoveOrderPalette));
        SetMapPosition(target.x, target.y);
        RestartAnimation(kMoveOrderTicks);
        SetFrame(0);
        SetStopAtEnd(true);
        SetReportFinished(true);
        slot_.mark = this;
    }
    ~MoveOrderMark() override
    {
        // Only the mark the slot currently names may clear it, so an older mark going late cannot
        // wipe out a newer one's entry.
        if (slot_.mark == this) {
            slot_.mark = nullptr;
        }
    }
    MoveOrderMark(const MoveOrderMark&) = delete;
    MoveOrderMark& operator=(const MoveOrderMark&) = delete;

private:
    MoveOrderMarkSlot& slot_;
};

// The mark leaves the display list before it is deleted, or the list would keep a dangling
// pointer. Deleting it writes null back into this slot, whose member is still alive while this
// body runs.
CTQPlayer::MoveOrderMarkSlot::~MoveOrderMarkSlot()
{
    if (mark == nullptr) {
        return;
    }
    if (CDisplayList* list = GetDisplayList()) {
        list->Remove(mark);
    }
    delete mark;
}

// Without a display list no mark is made, as nothing would own it. The old mark must go before the
// new one is built, because the constructor overwrites the slot and the old pointer would be lost.
void CTQPlayer::ShowMoveOrderMark(CPoint target)
{
    CDisplayList* list = GetDisplayList();
    if (list == nullptr) {
        return;
    }
    // One mark at a time: the newest order's.
    if (moveOrderMark_.mark != nullptr) {
        list->Remove(moveOrderMark_.mark);
        delete moveOrderMark_.mark;
    }
    list->Add(new MoveOrderMark(moveOrderMark_, target), kMoveOrderLayer, kMoveOrderPass);
}

// Returns 0 when the event is no right-button release or falls on the interface outside the mini
// map, and 3 once the release has been dealt with, even if the order was refused.
int CTQPlayer::IssueMoveOrder(CTQEvent* event)
{
    if (event == nullptr || event->GetType() != CTQEVT_MOUSERBUP) {
        return 0;
    }
    const CPoint mouse = CInput::GetMousePosition();
    if (IsOverInterface(mouse.x, mouse.y) == 0) {
        ClassifyMapClick(mouse.x, mouse.y);
    }

    const CTQInputEvent input(*event);
    const std::int32_t x = input.Get(CTQInputEventData::x);
    const std::int32_t y = input.Get(CTQInputEventData::y);
    CMiniMap* miniMap = GetMiniMap();
    // The mini map is the one part of the interface that takes orders, and its points need its own
    // conversion to map coordinates.
    const bool onMiniMap = miniMap != nullptr && miniMap->Contains(x, y);
    if (IsOverInterface(x, y) != 0 && !onMiniMap) {
        return 0;
    }
    const CPoint target = onMiniMap ? miniMap->ScreenToMap(x, y) : CGameMapBase::ScreenToMap(x, y);

    ClassifyMapClick(x, y);
    const CProvince* clicked = IsMapProvince(clickedProvince_) ? GetProvince(clickedProvince_) : nullptr;
    // This looks at clickedProvince_, not at the target: when a harbour over water is hit, the
    // port's province is the one tested. A refusal here comes before the mark is shown.
    if (clicked != nullptr && (clicked->GetTerrain() == kTerrainOcean || clicked->GetTerrain() == kTerrainLake)) {
        CTQBtn::Play(kErrorSound);
        return 3;
    }

    ShowMoveOrderMark(target);

    // Ids past the map's last province name no place either.
    const std::int32_t destinationId = GetProvinceIdAt(target.x, target.y);
    if (!IsMapProvince(destinationId)) {
        CTQBtn::Play(kErrorSound);
        // The interface owns the box from its making; without one nobody would.
        if (GetInterface() != nullptr) {
            new CMessageBox(LookupText("RIKTIGTERRA"), CMessageBox::kLongSeconds);
        }
        return 3;
    }
    CProvince& destination = *GetProvince(destinationId);
    const bool shift = CInput::IsShiftHeld();

    bool needsShips = false;
    for (CTQUnit* unit : *selectedUnits_) {
        // With shift held, a moving army's path is measured from the province it is about to
        // enter, not from where it stands. A next id outside the table leaves the start unchanged.
        CProvince* start = unit->GetProvince();
        if (const std::uint32_t next = unit->GetNextProvinceId();
            shift && unit->IsMoving() && next < static_cast<std::uint32_t>(kProvinceCount)) {
            start = GetProvince(static_cast<std::int32_t>(next));
        }
        CTQLandPath path;
        // An army without a start or a path is passed over and has no say in whether ships are
        // needed.
        if (start == nullptr || !path.FindPath(unit, *start, destination)) {
            continue;
        }
        for (const CProvince* step : path) {
            // One water step in a single army's path is enough: if two armies can walk and a third
            // must cross water, the whole selection goes to the dialog.
            needsShips = needsShips || step->IsWater();
        }
    }
    if (needsShips) {
        // No order is posted on this path; the dialog receives the units, the destination and the
        // shift state instead.
        ShowConfirmDialog(new CNavalTransportConfirmDialog(*this, *selectedUnits_, destination, shift));
        return 3;
    }

    const CDate noDate;
    if (shift) {
        selectedUnits_->PostMoveOrders(static_cast<std::uint32_t>(destinationId), noDate, false);
        return 3;
    }
    // An empty selection gives no move sound, and the shift branch above returns without one too.
    if (!selectedUnits_->IsEmpty()) {
        CTQBtn::Play(kArmyMoveSound);
    }
    selectedUnits_->PostQueuedMoveOrders(static_cast<std::uint32_t>(destinationId), noDate);
    return 3;
}
