/** @file InputRoutingStandIn.cpp The mini map's and the map's share of the player's input, until the interface routes it. */
#include "app/InputRoutingStandIn.h"

#include "core/GameState.h"
#include "graphics/CDrawable.h"
#include "graphics/CMiniMap.h"
#include "world/CGameMap.h"

int OfferInputToMap(CTQEvent* input)
{
    if (IsFrontEndActive()) {
        return 0;
    }
    if (CMiniMap* mini = GetMiniMap(); mini != nullptr) {
        if (const int answer = mini->HandleEvent(input); answer != kNotTaken) {
            return answer;
        }
    }
    CGameMap* map = GetGameMap();
    return map != nullptr ? map->HandleInput(input) : 0;
}
