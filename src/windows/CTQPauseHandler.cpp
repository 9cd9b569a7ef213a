/** @file CTQPauseHandler.cpp The game's pause on this machine: who may lift it, the clock it stops and the text it draws. */
#include "windows/CTQPauseHandler.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "data/CopyText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/CTQTimer.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "windows/CPauseOwner.h"
#include "windows/CPlayerInfoTimer.h"

namespace {

// Runs the pause as a small state machine fed by events. In a connected session a pause first
// counts down, then stops the clock, then counts down a second span in which only the pausing
// player can lift it. Without a session the clock stops at once. paused_ selects the handler,
// while startPending_ tells which of the two countdowns countdown_ holds; a null countdown_ means
// that neither runs.
constexpr const char* kPauseFont = "gfx\\fonts\\proformaB12.bmp";
/// The interface panel holds the screen's left 244 pixels: the text sits over the map's middle.
constexpr std::int32_t kPanelWidth = 244;
constexpr std::int32_t kTextY = 40;
constexpr std::uint16_t kTextColour = 0xFFFF;
/// A machine's own pause is told to it again five years on, which only releases its button.
const CDate kPauseAddDelay(0, 0, 5);

void StopClock()
{
    if (CTQTimer* clock = GetTimer()) {
        clock->Stop();
    }
}

/// A pause event of the type for the system, carrying the slot.
CTQPauseEvent* MakePauseEvent(std::uint32_t type, std::uint32_t slot)
{
    // The unique pointer gives up the event, so the caller must pass it on to a queue.
    auto event = MakeEvent<CTQPauseEvent>(type, kSystemId);
    event->Set(CTQPauseEventData::slot, slot);
    return event.release();
}

} // namespace

CTQPauseHandler::CTQPauseHandler(CPauseOwner& owner) : owner_(owner) {}

CTQPauseHandler::~CTQPauseHandler() = default;

int CTQPauseHandler::HandleEvent(CTQEvent* event)
{
    return paused_ == 0 ? HandleWhileRunning(event) : HandleWhilePaused(event);
}

int CTQPauseHandler::HandleWhileRunning(CTQEvent* event)
{
    const auto* pause = dynamic_cast<CTQPauseEvent*>(event);
    switch (event->GetType()) {
    case CTQEVT_UNPAUSE:
        return 3;
    case CTQEVT_PAUSEADD:
        // Only the machine whose slot the event carries reacts; the others leave it unhandled.
        if (pause == nullptr || pause->Get(CTQPauseEventData::slot) != owner_.GetSessionSlot()) {
            return 0;
        }
        owner_.ReleasePauseButton();
        return 3;
    case CTQEVT_PAUSE:
        if (pause == nullptr) {
            return 0;
        }
        pausingPlayer_ = pause->Get(CTQPauseEventData::slot);
        paused_ = 1;
        // With other players connected the clock keeps running until the first countdown ends in
        // DriveForward.
        if (IsSessionConnected()) {
            countdown_ = std::make_unique<CPlayerInfoTimer>(kStartSeconds, nullptr);
            startPending_ = 1;
        } else {
            SetText(LookupText("PAUSE"));
            countdown_.reset();
            startPending_ = 0;
            StopClock();
        }
        return 3;
    default:
        return 0;
    }
}

int CTQPauseHandler::HandleWhilePaused(CTQEvent* event)
{
    switch (event->GetType()) {
    case CTQEVT_UNPAUSE:
        startPending_ = 1;
        paused_ = 0;
        if (CTQTimer* clock = GetTimer()) {
            clock->CheckRunning();
        }
        countdown_.reset();
        return 3;
    case CTQEVT_PAUSE:
        if (const auto* pause = dynamic_cast<CTQPauseEvent*>(event)) {
            // A second pause event asks for the pause to end. If slot 2 paused, a request from
            // slot 5 is swallowed while a countdown runs, but works once countdown_ is null. The
            // state changes only when the queued unpause event comes back.
            if (pause->Get(CTQPauseEventData::slot) == pausingPlayer_ || countdown_ == nullptr) {
                QueueEventLocalAndNet(MakePauseEvent(CTQEVT_UNPAUSE, pausingPlayer_));
            }
            return 3;
        }
        break;
    default:
        break;
    }
    // Events not dealt with above move the countdown on, yet still return 0 as unhandled.
    DriveForward(event);
    return 0;
}

void CTQPauseHandler::DriveForward(CTQEvent* event)
{
    if (countdown_ == nullptr) {
        return;
    }
    const bool runOut = countdown_->HandleEvent(event) != 0;
    // Here the clock already stands and the protection span is running; when it ends, anybody may
    // lift the pause.
    if (startPending_ == 0) {
        if (!runOut) {
            SetCountdownText(text_, "PAUSEREMOVAL");
            return;
        }
        countdown_.reset();
        SetText(LookupText("PAUSE"));
        return;
    }
    if (!runOut) {
        return;
    }
    countdown_.reset();
    startPending_ = 0;
    StopClock();
    if (owner_.IsOwnCountryAtSlot(pausingPlayer_)) {
        QueueEventAtDate(MakePauseEvent(CTQEVT_PAUSEADD, owner_.GetSessionSlot()),
                         CDate::CDateSum(event->GetDate(), kPauseAddDelay));
        SetText(LookupText("PAUSE"));
    }
    // Replaces the finished start countdown on every machine, whoever paused. With startPending_
    // now 0, the next event takes the protection branch.
    countdown_ = std::make_unique<CPlayerInfoTimer>(kProtectionSeconds, nullptr);
}

void CTQPauseHandler::SetText(const char* text)
{
    CopyText(text_, sizeof(text_), text != nullptr ? text : "");
}

void CTQPauseHandler::SetCountdownText(char* out, const char* key) const
{
    // Needs a live countdown_; both callers check it first.
    const std::string text = FormatText(LookupText(key), countdown_->GetSecondsLeft());
    CopyText(out, kTextSize, text.c_str());
}

const char* CTQPauseHandler::GetShownText()
{
    shown_[0] = '\0';
    if (paused_ == 0 && !owner_.IsDialogOpen()) {
        return shown_;
    }
    // The start countdown is written to shown_ and leaves text_ alone, so the stored pause text is
    // not overwritten by drawing.
    if (startPending_ != 0 && countdown_ != nullptr) {
        SetCountdownText(shown_, "PAUSETIMEOUT");
        return shown_;
    }
    CopyText(shown_, sizeof(shown_), text_);
    return shown_;
}

int CTQPauseHandler::Draw(std::int32_t)
{
    const char* text = GetShownText();
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kPauseFont);
    // Into the image the frame is composed in: the screen image gets that image's copy
    // over whatever was drawn on it.
    CImage* screen = CVideo::GetDrawingImage();
    if (text[0] == '\0' || font == nullptr || screen == nullptr) {
        return 0;
    }
    // Half of the width right of the panel, moved past the panel: a screen 1024 wide gives 244 +
    // 780 / 2 = 634.
    const std::int32_t x = kPanelWidth + (CVideo::GetWidth() - kPanelWidth) / 2;
    font->DrawTextCenteredInColor(text, x, kTextY, screen, kTextColour, nullptr);
    return 0;
}
