/** @file CTQTutorialStep.cpp The tutorial's step machine: one part taken a tick, and what each command does or waits for. */
#include "windows/CTQTutorial.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/DebugLog.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "game/CTQGame.h"
#include "graphics/CSpriteList.h"
#include "graphics/MapModes.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageHandler.h"
#include "widgets/CWindow.h"
#include "windows/CPlayerInfoArrow.h"
#include "windows/CTutorialWindow.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cstddef>

namespace {

/// The message type of the tutorial's boxes.
constexpr std::int32_t kTutorialMessage = 0;

// Only the pointer is handed on and nothing is read through it, so this can be asked about a
// window that has already been deleted. Without an interface the answer is false.
bool IsInInterface(CWindow* window)
{
    const CInterface* ui = GetInterface();
    return ui != nullptr && ui->GetWindows().Contains(window);
}

/// The divisions of every army in the province; 0 for an id of no province.
std::uint32_t DivisionsIn(std::int32_t province)
{
    const CProvince* where = FindProvince(province);
    std::uint32_t divisions = 0;
    if (where != nullptr) {
        for (const CTQUnit* unit : where->GetUnits()) {
            divisions += unit->GetDivisionCount();
        }
    }
    return divisions;
}

} // namespace

// Each owner other than this country counts, friends included, so NoEnemyIn waits for their armies
// to leave as well.
bool CTQTutorial::HasForeignArmyIn(std::int32_t province) const
{
    if (const CProvince* where = FindProvince(province)) {
        for (const CTQUnit* unit : where->GetUnits()) {
            if (unit->GetOwnerCountry() != this) {
                return true;
            }
        }
    }
    return false;
}

// Runs at most one part a call: when a part is done, the next is taken on the following tick, not
// in the same one. The local first is true only in the call that takes a part from the queue, and
// ShowMessage relies on that to open its box once.
void CTQTutorial::Step()
{
    if (IsWaitingForPlayers()) {
        return;
    }
    bool first = false;
    if (current_ == nullptr) {
        if (parts_.empty()) {
            return;
        }
        current_ = std::move(parts_.front());
        parts_.pop_front();
        // Counted when taken, not when done, so the number includes the part still running. With
        // the third part waiting it reads 3; RestorePosition(3) then removes two parts, and the
        // third is taken and counted again.
        ++partsStarted_;
        first = true;
        DebugMessage("tutorial part:%s", GetTutorialCommandName(current_->command));
    }
    // A part answering false stays in current_ and is run again next tick with first false. It is
    // released only after Execute has returned, since Execute works on it by reference.
    if (Execute(*current_, first)) {
        current_.reset();
    }
}

// True lets Step drop the part and false brings it back every tick. A case that acts must
// therefore return true once it has acted, or its effect would be repeated on each tick.
bool CTQTutorial::Execute(SPart& part, bool first)
{
    const std::int32_t n = part.number;
    const std::vector<std::int32_t>& values = part.values;
    switch (part.command) {
    case TutorialCommand::ShowMessage:
        return ShowMessage(part, first);
    case TutorialCommand::CheckNumArmies:
        // The count is widened to a signed 64-bit number so that a negative n is compared as
        // negative; with n at 0 or below the test holds at once.
        return static_cast<std::int64_t>(GetUnits().GetCount()) >= n;
    case TutorialCommand::AlwaysSuccess:
    case TutorialCommand::EnableCavalry:
    case TutorialCommand::LockScroll:
    case TutorialCommand::OfferRoyalMarriage:
    case TutorialCommand::TerritorialClaim:
    case TutorialCommand::FinishBuild:
        return true;
    case TutorialCommand::RemoveArrows:
        arrows_.clear();
        return true;
    case TutorialCommand::SetProvinceIW:
        // The file's numbers name provinces only where one has that number.
        if (CGameMap* map = GetGameMap(); map != nullptr && !values.empty() && EventProvince(values.front()) != nullptr) {
            map->SelectProvince(values.front());
        }
        // The mode changes even when no province was picked, so a number that names none does not
        // stop the tutorial here.
        SetMapMode(GetId().number, kMapModeRealms);
        RefreshButtons();
        RequestRefresh();
        return true;
    case TutorialCommand::CheckMilAlliance: {
        const auto friends = std::count_if(values.begin(), values.end(), [this](std::int32_t id) { return IsFriendOf(id); });
        // A set flag asks for every listed country, a clear one for at least one. With values 3
        // and 7 and only 3 a friend, the count is 1: 1 == 2 fails with the flag, 1 != 0 passes
        // without it. An empty list passes with the flag and waits without it.
        return part.flag != 0 ? static_cast<std::size_t>(friends) == values.size() : friends != 0;
    }
    case TutorialCommand::CheckForCities:
        return part.flag != 0 && values.empty();
    case TutorialCommand::CheckForArmies:
        // The province comes from spare and the threshold from number. Divisions of all owners are
        // added up, not just the player's.
        return static_cast<std::int64_t>(DivisionsIn(part.spare)) >= n;
    case TutorialCommand::DeclareWar:
        // The values are read in pairs, attacker then target, and a last one without a partner is
        // ignored. For 4, 9, 2 the loop posts 4 against 9 and stops at i = 2, because 3 < 3 fails.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            if (CTQCountry* attacker = GetCountryAt(values[i])) {
                attacker->PostReqSetupWarEvent(values[i + 1], false, false);
            }
        }
        return true;
    case TutorialCommand::DisableButtons:
        return DisableButtons(part);
    case TutorialCommand::EnableButtons:
        return EnableButtons(part);
    case TutorialCommand::IsButtonPress:
        // The last press is kept from part to part, so a press made before this part was taken
        // satisfies it as long as no other button has been pressed since.
        return std::find(part.buttons.begin(), part.buttons.end(), lastPressedButton_) != part.buttons.end();
    case TutorialCommand::WaitForScroll:
        // Steps scrolled before this part was taken count too. Finishing sets the counter to zero
        // instead of subtracting n: with n = 5 and 7 steps the part is done and the 2 extra are
        // lost to the next wait.
        if (scrollCount_ < n) {
            return false;
        }
        scrollCount_ = 0;
        return true;
    case TutorialCommand::EndTutorial:
        if (CTQGame* game = GetGame()) {
            game->SetLeaveCode(static_cast<std::uint32_t>(GetId().number));
        }
        return true;
    case TutorialCommand::BuildArmy:
        for (const std::int32_t province : values) {
            // Numbers that name no province are passed over before an id is drawn for them, and
            // the part is done even if no army was ordered.
            if (EventProvince(province) != nullptr) {
                PostCreateArmyEvent(NewDynamicId(), province);
            }
        }
        return true;
    case TutorialCommand::StopTime:
        SetWindowPause(true);
        return true;
    case TutorialCommand::StartTime:
        SetWindowPause(false);
        return true;
    case TutorialCommand::ArmySelected:
        return static_cast<std::int64_t>(GetSelectedUnits().GetCount()) >= n;
    case TutorialCommand::ArmyIn:
        return OwnArmyIn(n) != nullptr;
    case TutorialCommand::SelectArmy:
        return SelectArmy(part);
    case TutorialCommand::NoEnemyIn:
        return !HasForeignArmyIn(n);
    case TutorialCommand::WeControl: {
        const CProvince* province = FindProvince(n);
        // A number without a province keeps the part waiting, whereas CenterMap below merely skips
        // the centring and is done.
        return province != nullptr && province->GetController() == this;
    }
    case TutorialCommand::IsProvinceSelected:
        return GetSelectedProvince() == n;
    case TutorialCommand::CenterMap:
        if (FindProvince(n) != nullptr) {
            const CProvince::Point centre = GetProvinceCenter(n);
            CGameMapBase::CenterMapOn(centre.x, centre.y);
        }
        InvalidateMap();
        return true;
    case TutorialCommand::AddMessage: {
        auto* window = new CTutorialWindow(LookupText(part.texts.at(0).c_str()), LookupText(part.texts.at(1).c_str()));
        window->Build();
        // The part is done while its panel stays open; this list is how a later RemoveMessage
        // finds it.
        messageWindows_.push_back(window);
        return true;
    }
    case TutorialCommand::RemoveMessage:
        DeleteMessageWindows();
        return true;
    case TutorialCommand::IsIW:
        return GetMapModeRecord().mode == n;
    case TutorialCommand::CheckWar:
        return IsAtWar();
    default:
        // The commands without behaviour, and an unknown one, hold the tutorial here.
        return false;
    }
}

// Works over at least two ticks. The first posts the message and pauses; later ones wait until the
// box has left the interface and then unpause. When no box was opened the second tick unpauses
// straight away, so each pause is still matched.
bool CTQTutorial::ShowMessage(const SPart& part, bool first)
{
    if (first) {
        // Noted before posting, since a new box can only be told by the last created window
        // differing from this one.
        const CWindow* before = GetLastCreatedWindow();
        CMessageHandler::PostMessage3(kTutorialMessage, GetId().number, "", LookupText(part.texts.at(0).c_str()),
                                      LookupText(part.texts.at(1).c_str()));
        QueuePause(CTQEVT_PAUSE);
        // A message set to show no box opens none; the window made last before it, such
        // as a panel that stays, would hold the tutorial for good.
        CWindow* made = GetLastCreatedWindow();
        messageWindow_ = made != before ? made : nullptr;
        return false;
    }
    // The box is not owned here, so its absence from the interface's windows is the sign that it
    // was closed. The pointer must not be used in any other way at this point.
    if (messageWindow_ != nullptr && IsInInterface(messageWindow_)) {
        return false;
    }
    messageWindow_ = nullptr;
    QueuePause(CTQEVT_UNPAUSE);
    return true;
}

bool CTQTutorial::DisableButtons(const SPart& part)
{
    for (const std::int32_t button : part.buttons) {
        DisableInterfaceButton(GetButtonTable(), button);
        disabledButtons_.push_back(button);
    }
    return true;
}

bool CTQTutorial::EnableButtons(const SPart& part)
{
    for (const std::int32_t button : part.buttons) {
        // Removes a single entry for each number. After two DisableButtons of button 5 the list
        // holds 5 twice, and one EnableButtons leaves one 5 in it.
        if (const auto at = std::find(disabledButtons_.begin(), disabledButtons_.end(), button);
            at != disabledButtons_.end()) {
            disabledButtons_.erase(at);
        }
        EnableInterfaceButton(GetButtonTable(), button);
    }
    return true;
}

// The selection is emptied before the army is looked for, so while the part waits for an army to
// arrive, each tick clears what the player has selected.
bool CTQTutorial::SelectArmy(const SPart& part)
{
    CTQSelectedUnitList& selected = GetSelectedUnits();
    if (!selected.IsEmpty()) {
        selected.DeselectAll();
    }
    CTQUnit* army = OwnArmyIn(part.number);
    if (army == nullptr) {
        return false;
    }
    SelectUnit(*army);
    return true;
}

CTQUnit* CTQTutorial::OwnArmyIn(std::int32_t province)
{
    for (CTQUnit* unit : GetUnits()) {
        // Compared as signed 64-bit numbers, so a negative number from the file cannot match a
        // province id by wrapping round.
        if (static_cast<std::int64_t>(unit->GetProvinceId()) == province) {
            return unit;
        }
    }
    return nullptr;
}

void CTQTutorial::QueuePause(std::uint32_t type) const
{
    auto pause = MakeEvent<CTQPauseEvent>(type, kSystemId);
    pause->Set(CTQPauseEventData::slot, GetSessionSlot());
    QueueEvent(pause.release());
}

void CTQTutorial::DeleteMessageWindows()
{
    // At a game's end the interface deletes its windows, these among them, before the
    // player goes; without an interface they are the tutorial's alone.
    for (CTutorialWindow* window : messageWindows_) {
        // With an interface present, a window it no longer lists has been deleted already, and
        // deleting it here would do so twice.
        if (GetInterface() == nullptr || IsInInterface(window)) {
            delete window;
        }
    }
    // Also drops the pointers that were skipped above, so a second call finds nothing to delete.
    messageWindows_.clear();
}
