/** @file CTQPlayerKeys.cpp The local player's game-screen keys and his answer to the quit questions. */
#include "windows/CTQPlayer.h"

#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/CTQQuestionEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "frontend/CInfoBox.h"
#include "game/CTQGame.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "widgets/CHints.h"
#include "widgets/CInput.h"
#include "widgets/CTQBtn.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"
#include "world/MapModeRecord.h"

#include <algorithm>
#include <vector>

namespace {

// The key codes of the input translation.
constexpr std::int32_t kHome = 16;
constexpr std::int32_t kPageUp = 260;
constexpr std::int32_t kPageDown = 261;
constexpr std::int32_t kTab = 267;
constexpr std::int32_t kPauseKey = '/';
constexpr std::int32_t kF1 = 255;
constexpr std::int32_t kF2 = 254;
constexpr std::int32_t kF11 = 266;

constexpr int kGroupStoredSound = 31;
constexpr int kGroupRecalledSound = 32;

/// The quit questions (and the host-dropped question) carry this id.
constexpr std::uint32_t kQuitQuestion = 0;

void CentreMapOn(CPoint map)
{
    CGameMapBase::CenterMapOn(map.x, map.y);
    InvalidateMap();
}

/// Where the army's figure stands on the map.
CPoint SpritePosition(const CTQUnit& army)
{
    return army.GetFigure() != nullptr ? army.GetFigure()->GetPosition() : CPoint{0, 0};
}

} // namespace

int CTQPlayer::HandleKey(CTQEvent* event)
{
    const std::int32_t code = CTQInputEvent(*event).Get(CTQInputEventData::code);
    switch (code) {
    case kHome:
        // The capital the country holds, else the province standing in for it.
        if (const CProvince* capital = GetProvince(GetActiveCapitalId())) {
            CentreMapOn(CPoint{capital->GetCentrePoint().x, capital->GetCentrePoint().y});
        }
        return kTaken;
    case kPageUp:
        StepThroughArmies(1);
        return 0;
    case kPageDown:
        StepThroughArmies(-1);
        return 0;
    case kTab:
        return OpenChatBox() ? kTaken : 0;
    case kPauseKey: {
        auto pause = MakeEvent<CTQPauseEvent>(CTQEVT_PAUSE, kSystemId);
        pause->Set(CTQPauseEventData::slot, GetSessionSlot());
        QueueEventLocalAndNet(pause.release());
        return kTaken;
    }
    case kF1:
        CHints::Open();
        return 0;
    case kF2:
        OpenInfoBox();
        return kTaken;
    case kF11:
        CVideo::SaveScreenshot();
        return kTaken;
    default:
        break;
    }
    if (code >= '0' && code <= '9') {
        if (IsMapLayerOn(kVisibilityLayer)) {
            UseArmyGroup(code - '0');
        }
        return kTaken;
    }
    return 0;
}

void CTQPlayer::StepThroughArmies(std::int32_t step)
{
    if (selectedUnits_->IsEmpty()) {
        return;
    }
    const CTQUnit* first = selectedUnits_->GetHead()->data;
    std::vector<CTQUnit*> order;
    for (CTQUnit* army : GetUnits()) {
        order.push_back(army);
    }
    const auto at = std::find(order.begin(), order.end(), first);
    if (at == order.end()) {
        return;
    }
    const auto count = static_cast<std::int32_t>(order.size());
    const std::int32_t next = (static_cast<std::int32_t>(at - order.begin()) + step + count) % count;
    CTQUnit& army = *order[static_cast<std::size_t>(next)];
    selectedUnits_->DeselectAll();
    SelectUnit(army);
    CentreMapOn(SpritePosition(army));
    ShowWindowForSelection(1);
}

void CTQPlayer::UseArmyGroup(std::int32_t digit)
{
    std::vector<CTQID>& group = unitGroups_[static_cast<std::size_t>(digit)];
    if (CInput::IsControlHeld()) {
        group.clear();
        for (const CTQUnit* army : *selectedUnits_) {
            group.push_back(army->GetId());
        }
        CTQBtn::Play(kGroupStoredSound);
        return;
    }
    if (digit == lastRecalledGroup_ && !selectedUnits_->IsEmpty()) {
        // The second press of the digit goes to the group: the plain mean of where its
        // armies stand on the map.
        std::int32_t sumX = 0;
        std::int32_t sumY = 0;
        for (const CTQUnit* army : *selectedUnits_) {
            sumX += SpritePosition(*army).x;
            sumY += SpritePosition(*army).y;
        }
        const auto count = static_cast<std::int32_t>(selectedUnits_->GetCount());
        CentreMapOn(CPoint{sumX / count, sumY / count});
    }
    selectedUnits_->DeselectAll();
    // An army destroyed since the group was stored is passed over; its id stays, as
    // the group was stored.
    for (const CTQID id : group) {
        auto* army = dynamic_cast<CTQUnit*>(FindDynamicObject(id));
        if (army != nullptr && !army->IsBeingDeleted()) {
            SelectUnit(*army);
        }
    }
    CTQBtn::Play(kGroupRecalledSound);
    ShowWindowForSelection(1);
    lastRecalledGroup_ = digit;
}

int CTQPlayer::OnQuestionAnswer(CTQEvent* event)
{
    const auto* answer = dynamic_cast<const CTQQuestionEvent*>(event);
    if (event->GetType() != CTQEVT_QUESTIONBOX_OK || answer == nullptr
        || answer->Get(CTQQuestionData::context) != kQuitQuestion) {
        return kTaken;
    }
    ShowWindow(kPlainWindow, 1);
    if (CTQGame* game = GetGame()) {
        game->SetGameOverConfirmed(true);
    }
    auto end = MakeEvent<CTQGenericEvent>(CTQEVT_GAME_END, kSystemId);
    // Only the host ends the game for everyone; a client who quits leaves alone.
    const CDirectPlay* session = GetDirectPlay();
    if (session != nullptr && session->IsSessionOpen() && CNetwork::IsHost()) {
        ProcessEventLocalAndNet(end.release());
    } else {
        ProcessAndDeleteEvent(end.release());
    }
    return kTaken;
}
