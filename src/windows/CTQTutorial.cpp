/** @file CTQTutorial.cpp The tutorial's country: its making, its file, its position and what it answers while it lives. */
#include "windows/CTQTutorial.h"

#include "core/CDate.h"
#include "countries/CountryClasses.h"
#include "data/CExcelParse.h"
#include "drawing/CVideo.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "game/CTQGlobal.h"
#include "scenario/CTQScenarioInformation.h"
#include "scenario/TutorialPosition.h"
#include "widgets/TutorialButtons.h"
#include "windows/CPlayerInfoArrow.h"
#include "windows/CTutorialWindow.h"
#include "world/CGameMap.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The one tutorial, the local player's, while it lives.
CTQTutorial* g_tutorial = nullptr;

/// The layout width of the file's arrow points, and the part of it kept centred.
constexpr std::int32_t kLayoutWidth = 800;
constexpr std::int32_t kCentredPart = 600;
/// The lifetime of the province arrows of "AddArrowsPid".
const CDate kProvinceArrowLife{0, 0, 300};
// MakeArrows runs in the earlier pass and the arrows are drawn in the later one, so new arrows
// already show in the same round of passes.
constexpr std::int32_t kArrowsPass = 2;
constexpr std::int32_t kArrowDrawPass = 5;

} // namespace

// The hooks are static functions that use g_tutorial without testing it, so the pointer is set
// before any of them is installed.
CTQTutorial::CTQTutorial(std::int32_t slot) : CTQPlayer(slot)
{
    g_tutorial = this;
    SetTutorialButtonHooks({IsButtonLocked, NoteButtonPress});
    CGameMap::SetScrollStepNotice(NoteScrollStep);
    SetTutorialPositionHooks({PartsStartedOfTutorial, RestoreTutorialPosition});
}

CTQTutorial::~CTQTutorial()
{
    DeleteMessageWindows();
    // Only the registered tutorial takes the hooks down. If a newer one has replaced it, the hooks
    // serve that one and must stay. They are removed before the pointer is cleared, so none can
    // run on null.
    if (g_tutorial == this) {
        SetTutorialPositionHooks({});
        CGameMap::SetScrollStepNotice(nullptr);
        SetTutorialButtonHooks({});
        g_tutorial = nullptr;
    }
}

void CTQTutorial::ReadParts(const char* file)
{
    CExcelParse table(file == nullptr || *file == '\0' ? kDefaultFile : file);
    // The first line is a header and is skipped: a file of 12 lines gives 11 parts, queued in file
    // order.
    const int records = table.CountLines() - 1;
    table.SkipLines(1);
    std::vector<std::string> fields;
    for (int record = 0; record < records; ++record) {
        table.ReadRecord(fields);
        parts_.push_back(std::make_unique<SPart>(ReadPart(fields)));
    }
}

// Must run after ReadParts has filled the queue. For n = 3 two parts are removed and partsStarted_
// becomes 2, so the third part is at the front again. For n = 1 nothing is removed and the count
// is 0.
void CTQTutorial::RestorePosition(std::int32_t n)
{
    partsStarted_ = n >= 1 ? n - 1 : n;
    // Also keeps n - 1 from going negative, which would turn into a huge size in the cast below.
    if (n < 2) {
        return;
    }
    // The count comes from a save: it never removes more parts than the queue holds.
    const auto removed = std::min(static_cast<std::size_t>(n - 1), parts_.size());
    parts_.erase(parts_.begin(), parts_.begin() + static_cast<std::ptrdiff_t>(removed));
}

// On a timer tick the tutorial steps first and its arrows follow. The player part gets every
// event, ticks included, and its answer is the one returned.
int CTQTutorial::HandleEvent(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_TIMER_TICK_LOOP) {
        Step();
        for (const auto& arrow : arrows_) {
            arrow->HandleEvent(event);
        }
    }
    return CTQPlayer::HandleEvent(event);
}

int CTQTutorial::Draw(std::int32_t pass)
{
    CTQPlayer::Draw(pass);
    // The current row is dropped once its arrows are made, otherwise every later round would add
    // them again. Rows with other commands stay current.
    if (pass == kArrowsPass && MakeArrows()) {
        current_.reset();
    }
    if (pass == kArrowDrawPass) {
        for (const auto& arrow : arrows_) {
            arrow->Draw(kArrowDrawPass);
        }
    }
    return 0;
}

std::int32_t CTQTutorial::ArrowScreenX(std::int32_t x, std::int32_t screenWidth)
{
    // At a screen width of 1024, x = 500 moves by half the extra width to 612, while x = 700 moves
    // by all of it to 924 and so keeps its distance from the right edge. At 800 nothing moves.
    return x < kCentredPart ? x + (screenWidth - kLayoutWidth) / 2 : x + screenWidth - kLayoutWidth;
}

// True means the current row was an arrow row and is used up, even if it listed no targets.
bool CTQTutorial::MakeArrows()
{
    if (current_ == nullptr) {
        return false;
    }
    const std::vector<std::int32_t>& values = current_->values;
    switch (current_->command) {
    case TutorialCommand::AddArrows:
        // The named buttons are what the row means: each arrow points at its button.
        for (const std::int32_t button : current_->buttons) {
            arrows_.push_back(std::make_unique<CPlayerInfoArrow>(button, nullptr));
        }
        return true;
    case TutorialCommand::AddArrowsPos:
        // The values are x and y pairs; with five values two arrows are made and the last value is
        // ignored.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            arrows_.push_back(
                std::make_unique<CPlayerInfoArrow>(ArrowScreenX(values[i], CVideo::GetWidth()), values[i + 1], nullptr));
        }
        return true;
    case TutorialCommand::AddArrowsPid:
        for (const std::int32_t province : values) {
            arrows_.push_back(std::make_unique<CPlayerInfoArrow>(province, 0, kProvinceArrowLife));
        }
        return true;
    default:
        return false;
    }
}

// Like the other static hooks, it may run only while a tutorial is registered.
bool CTQTutorial::IsButtonLocked(std::int32_t id)
{
    const std::vector<std::int32_t>& disabled = g_tutorial->disabledButtons_;
    return std::find(disabled.begin(), disabled.end(), id) != disabled.end();
}

void CTQTutorial::NoteButtonPress(std::int32_t id)
{
    g_tutorial->lastPressedButton_ = id;
}

void CTQTutorial::NoteScrollStep()
{
    // Counts up by one for each notice from the map.
    ++g_tutorial->scrollCount_;
}

std::int32_t CTQTutorial::PartsStartedOfTutorial()
{
    return g_tutorial->partsStarted_;
}

void CTQTutorial::RestoreTutorialPosition(std::int32_t n)
{
    g_tutorial->RestorePosition(n);
}

// Registers the function that makes the tutorial country. The parts are read before the new
// country is handed back, so its queue is ready for a position to be restored.
void InstallTutorialCountry()
{
    GetCountryClasses().tutorial = [](std::int32_t slot) {
        auto* tutorial = new CTQTutorial(slot);
        // Both the global object and its scenario may be absent, so each is tested before the file
        // name is asked for.
        const CTQGlobal* global = GetGlobal();
        const CTQScenarioInformation* scenario = global != nullptr ? global->GetScenarioInfo() : nullptr;
        tutorial->ReadParts(scenario != nullptr ? scenario->GetTutorialFile() : "");
        return tutorial;
    };
}
