/** @file CNewEventWindow.cpp The scripted event's window: its layout, its options' texts and the choice it sends. */
#include "windows/CNewEventWindow.h"

#include "core/FormatDate.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/HandsOffSwitch.h"
#include "core/LocalPlayerState.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/LocalPlayerCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/CTQEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/ScriptEvents.h"
#include "game/CTQGame.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "platform/sound/PlaySample.h"
#include "platform/win32/WinStrings.h"
#include "script/CNewGameEvent.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/KeyCodes.h"
#include "widgets/MessageHistoryBand.h"
#include "windows/CCharacterEventWindow.h"

#include <algorithm>

namespace {

/// The kind of the events that fire for a character.
constexpr std::int32_t kCharacterEvent = 0;
// Shows a scripted event as a picture, a title, a text and a button for each option, and sends the
// chosen option to the server. Build stacks these from top to bottom by their measured heights and
// creates the window last, when the total height is known. A button's id is its option's index,
// which OnButton sends on and GetOptionText describes. No effect is applied here: the texts are
// descriptions, and the choice leaves as a queued event.
constexpr std::int32_t kPictureTop = 16;
constexpr std::int32_t kTitleGap = 32;
constexpr std::int32_t kBodyGap = 44;
constexpr std::int32_t kButtonsGap = 5;
constexpr std::int32_t kHeightStep = 16;
constexpr std::int32_t kTitleArea = 1;
constexpr std::int32_t kBodyArea = 3;

constexpr const char* kBold = "gfx\\fonts\\proformaB12.bmp";

CFont* FindFont(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

/// The lines the area holds times its font's height.
std::int32_t LinesHeight(const CNewListBox& area)
{
    // An area without a font counts as 0 high, so the next piece then follows after the gap alone.
    const std::int32_t height = area.GetFont() != nullptr ? area.GetFont()->GetLineHeight() : 0;
    return static_cast<std::int32_t>(area.GetCount()) * height;
}

std::int32_t LocalCountrySlot()
{
    const CTQCountry* local = LocalPlayerCountry();
    return local != nullptr ? local->GetId().number : -1;
}

} // namespace

CNewEventWindow* CreateEventWindow(CNewGameEvent* event, const TQEventScope& scope)
{
    if (event->GetKind() == kCharacterEvent) {
        return new CCharacterEventWindow(event, scope);
    }
    return new CNewEventWindow(event, scope);
}

CNewEventWindow::CNewEventWindow(CNewGameEvent* event, const TQEventScope& scope)
    : CInterfaceWindow(0, LocalCountrySlot()), event_(event), scope_(scope)
{
    // The pause is asked for only outside multiplayer and with the hands-off switch off. The
    // destructor takes it back, so it lasts as long as the window object.
    if (!IsMultiplayerGame() && !IsHandsOffOn()) {
        SetWindowPause(true);
    }
}

CNewEventWindow::~CNewEventWindow()
{
    SetWindowPause(false);
}

std::string CNewEventWindow::GetTitle()
{
    return event_->GetName();
}

std::string CNewEventWindow::GetPictureName()
{
    return event_->GetPicture();
}

int CNewEventWindow::GetOptionCount()
{
    // An event without actions still counts as having one option, so that Build makes a button for
    // it.
    return std::max(event_->GetActionCount(), 1);
}

std::string CNewEventWindow::GetOptionName(int index)
{
    std::string name = event_->GetActionName(index);
    // Only the first option falls back to the OK text; a later one shows its name as it is.
    if (index == 0 && Windows::stricmp(name.c_str(), CNewText::kUnknownString) == 0) {
        name = LookupText("OK");
    }
    return name;
}

std::string CNewEventWindow::GetImmediateEffectsText()
{
    // Described on this machine alone: the game's generator must not feel it.
    const GameRandGuard guard;
    // The description works on a copy, so the scope that OnButton later sends stays as it was
    // given.
    TQEventScope scope = scope_;
    return event_->DescribeImmediate(scope);
}

const char* CNewEventWindow::GetOptionText(std::int32_t partId)
{
    const GameRandGuard guard;
    TQEventScope scope = scope_;
    // The text is kept in a member so that the returned pointer outlives the call. It holds until
    // the next call, which overwrites it, so a caller that needs two texts must copy the first.
    optionText_ = event_->DescribeAction(partId, scope);
    return optionText_.c_str();
}

bool CNewEventWindow::EffectsFitInline()
{
    if (GetOptionCount() != 1) {
        return false;
    }
    // This list is never shown: it only breaks the text into lines at the inline width, so that
    // they can be counted.
    CNewListBox scratch(kInlineWidth, kInlineHeight, 0, 0);
    scratch.SetFont(FindFont(kBold));
    scratch.AddText(GetOptionText(0));
    return scratch.GetCount() <= kInlineLines;
}

bool CNewEventWindow::IsPartDisabled(std::int32_t)
{
    return false;
}

void CNewEventWindow::Build()
{
    PlaySample(kOpenSound);
    ResetAreas(kColumn, kAreaHeight);
    const std::string name = GetPictureName();
    const std::string path =
        name.empty() ? std::string(kDefaultPicture) : FormatLiteral("gfx\\interface\\events\\%s.bmp", name.c_str());
    // The picture is loaded before the window exists because its size decides the layout. It is
    // drawn once at the end and may then go with this method.
    CSprite picture;
    picture.LoadImage(path.c_str());
    picture.SetPosition(kWidth / 2 - picture.GetWidth() / 2, kPictureTop);

    const std::int32_t left = (kWidth - kColumn) / 2;
    CNewListBox& title = GetArea(kTitleArea);
    // The gap is added to the height alone while the picture starts at 16: one 120 high ends at
    // 136 and the title starts at 152, 16 below it.
    const std::int32_t titleTop = picture.GetHeight() + kTitleGap;
    title.AddText(GetTitle().c_str());
    title.SetPosition(left, titleTop);

    CNewListBox& body = GetArea(kBodyArea);
    const std::int32_t bodyTop = titleTop + LinesHeight(title) + kBodyGap;
    body.SetColour(CVideo::MakeColor(255, 255, 255));
    body.AddText(GetImmediateEffectsText().c_str());
    // A single option with short effects has them written out here; in the other cases a general
    // hint stands in their place.
    body.AddText(EffectsFitInline() ? GetOptionText(0) : LookupText("EVENTBUTTON_INFO"));
    body.SetPosition(left, bodyTop);

    std::int32_t y = bodyTop + LinesHeight(body) + kButtonsGap;
    CFont* font = FindFont(kBold);
    for (int option = 0; option < GetOptionCount(); ++option) {
        auto button = std::make_unique<CTQGenericButton>(GetOptionName(option).c_str(), font, kColumn);
        button->SetId(option);
        button->SetPosition(kWidth / 2 - button->GetFrameWidth() / 2, y);
        // The height is read before the next line gives the button away, since the pointer is null
        // after release.
        y += button->GetHeight() + kPartGap;
        AddPart(button.release());
    }
    // Return answers only when there is one button; with several, the key is not tied to any
    // choice.
    if (GetParts().size() == 1) {
        GetParts().front()->SetHotkey(kReturnKey);
    }

    // The height is rounded up to a multiple of 16 and one more step is added: y = 400 gives 416
    // and y = 401 gives 432. The surface handed out below is the created window's, so this call
    // must come first.
    Create(nullptr, kWidth, (y + kHeightStep - 1) / kHeightStep * kHeightStep + kHeightStep, kFrameKind);
    for (std::int32_t i = 0; i < kAreaCount; ++i) {
        GetArea(i).SetSurface(GetSurface());
    }
    for (const auto& part : GetParts()) {
        part->SetSurface(GetSurface());
    }
    picture.SetSurface(GetSurface());
    // The picture goes down before the areas, so their text lies on top should they overlap.
    picture.Draw(0);
    for (std::int32_t i = 0; i < kAreaCount; ++i) {
        GetArea(i).Draw(0);
    }
}

int CNewEventWindow::HandleEvent(CTQEvent* event)
{
    // The base window has the first say, and PreHandleEvent sees only what it left unanswered.
    int answer = CInterfaceWindow::HandleEvent(event);
    if (answer == 0) {
        answer = PreHandleEvent(event);
    }
    if (answer == 0 && GetParts().empty()) {
        return 1;
    }
    return answer;
}

int CNewEventWindow::OnButton(std::int32_t partId)
{
    auto selection = std::make_unique<CTQSelectEffectEventEvent>();
    selection->SetType(CTQEVT_SELECT_EFFECT_EVENT);
    selection->SetReceiver(kScriptedEventManagerId);
    // The event travels as its id together with the option's index and the scope, not as a
    // pointer.
    selection->Set(CTQSelectEffectEventEventData::event, event_->GetId());
    selection->Set(CTQSelectEffectEventEventData::option, static_cast<std::uint32_t>(partId));
    selection->Set(CTQSelectEffectEventEventData::scope, scope_);
    QueueEventOnServer(selection.release());

    char date[kFormattedDateSize];
    FormatDate(date, sizeof(date), GetCurrentDate());
    const std::string title = GetTitle();
    // The line names the chosen option only if there was a choice; with one option it has just the
    // date and the title.
    const std::string line =
        GetOptionCount() > 1
            ? FormatText(LookupText("EVENT_SELECTION"), static_cast<const char*>(date), GetOptionName(partId).c_str(),
                         title.c_str())
            : FormatText(LookupText("EVENT_SIMPLE"), static_cast<const char*>(date), title.c_str());
    if (MessageHistoryBand* history = GetMessageHistoryBand()) {
        history->AddEntry(line.c_str(), -1);
    }
    return 1;
}
