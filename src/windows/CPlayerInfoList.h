/** @file CPlayerInfoList.h The one list of player-information widgets: swept of the expired ones at every event, the rest drawn in order. */
#pragma once

#include "data/CList.h"
#include "graphics/CDrawable.h"

#include <cstdint>

class CPlayerInfo;

/// Owns its widgets, in the order they were added: later ones are drawn over earlier
/// ones. It lives in the display list for the whole run.
class CPlayerInfoList : public CList<CPlayerInfo*>, public CDrawable {
public:
    CPlayerInfoList();
    /// Leaves the display list and deletes every widget.
    ~CPlayerInfoList() override;
    CPlayerInfoList(const CPlayerInfoList&) = delete;
    CPlayerInfoList& operator=(const CPlayerInfoList&) = delete;

    /// Removes and deletes every widget that expired with this event (one its owner
    /// controls: at its owner's word, without asking it). 0: it takes no event.
    int HandleEvent(CTQEvent* event) override;
    /// Every widget, first to last. 0.
    int Draw(std::int32_t pass) override;
};

/// Makes the one list and puts it in the display list at layer 3000; at start-up, once
/// the interface and the display list exist.
void CreatePlayerInfoList();
/// Deletes the list and its widgets, when there is one; at shutdown.
void DeletePlayerInfoList();
/// Null before CreatePlayerInfoList and after DeletePlayerInfoList.
CPlayerInfoList* GetPlayerInfoList();

/// A notice of the text that goes after that many 30-day months, or, with the flag
/// set, after today.
void AddPlayerInfoMessage(const char* text, std::int32_t months, std::uint32_t flag);
/// An arrow at the local player's interface button of the id, until the button is
/// pressed or today has passed.
void AddPlayerInfoButtonArrow(std::int32_t button);
/// An arrow at the province that goes, as a notice does, after that many months or
/// with the flag set after today; the flag is kept.
void AddPlayerInfoArrow(std::int32_t province, std::int32_t months, std::uint32_t flag);
/// The same arrow at the province's centre with a label of the text.
void AddPlayerInfoLabelledArrow(std::int32_t province, const char* label, std::int32_t months, std::uint32_t flag);
/// A countdown of the seconds with the text.
void AddPlayerInfoTimer(std::int32_t seconds, const char* text);
/// A blip on the mini map at the province, for that many seconds of running game time,
/// or with none until it is taken away.
void AddPlayerInfoBlip(std::int32_t province, std::int32_t seconds);
