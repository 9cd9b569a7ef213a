/** @file CPlayerInfoMiniMap.cpp The marked province: the dot it puts on the mini map and the mode it gives back. */
#include "windows/CPlayerInfoMiniMap.h"

#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "widgets/CInterface.h"
#include "widgets/CShowDots.h"

namespace {

/// The player's dots; none without an interface.
CShowDots* Dots()
{
    const CInterface* face = GetInterface();
    return face != nullptr ? face->GetShowDots() : nullptr;
}

} // namespace

CPlayerInfoMiniMap::CPlayerInfoMiniMap(std::int32_t province, const CDate& offset) : CPlayerInfo(offset)
{
    SetName("info-dot");
    if (CShowDots* dots = Dots()) {
        modeBefore_ = dots->GetMode();
        dots->SetMode(CShowDots::kMarkMode);
        dots->AddDot(province, CShowDots::kRedDot);
    }
}

CPlayerInfoMiniMap::~CPlayerInfoMiniMap()
{
    CShowDots* dots = Dots();
    if (dots != nullptr && modeBefore_ != CShowDots::kMarkMode) {
        dots->SetMode(modeBefore_);
    }
}

int CPlayerInfoMiniMap::HandleEvent(CTQEvent* event)
{
    if (HasRunOutOfRunningTicks()) {
        return 1;
    }
    if (event != nullptr && event->GetType() == CTQEVT_REMOVE_PLAYER_INFO) {
        return 1;
    }
    return IsPastExpiryDate() ? 1 : 0;
}
