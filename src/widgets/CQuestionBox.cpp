/** @file CQuestionBox.cpp The yes-or-no question put to the local player: its layout, its buttons and its answer. */
#include "widgets/CQuestionBox.h"

#include "core/CIdentity.h"
#include "core/LocalPlayerState.h"
#include "countries/CTQCountry.h"
#include "countries/LocalPlayerCountry.h"
#include "data/CNewText.h"
#include "events/CTQQuestionEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "game/CTQGame.h"
#include "graphics/CFontDB.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/MessageBoxText.h"

#include <string>

namespace {

// With no local country the slot is -1, the same value the base class starts its country with.
std::int32_t LocalCountrySlot()
{
    const CTQCountry* local = LocalPlayerCountry();
    return local != nullptr ? local->GetId().number : -1;
}

CTQID LocalCountryId()
{
    const CTQCountry* local = LocalPlayerCountry();
    return local != nullptr ? local->GetId() : CTQID{};
}

std::unique_ptr<CTQGenericButton> MakeButton(const std::string& key)
{
    return std::make_unique<CTQGenericButton>(LookupText(key.c_str()),
                                              CFontDB::GetFont(GetFontDatabase(), CQuestionBox::kFont), 0);
}

// Centres the button on left + centre and keeps it kBottomGap above the bottom edge. With left
// 100, centre 80 and a frame 60 wide, x is 150; with top 0, height 200 and a button 24 high, y is
// 160.
void Place(CTQGenericButton& button, std::int32_t centre, std::int32_t left, std::int32_t top, std::int32_t height)
{
    button.SetPosition(left + centre - button.GetFrameWidth() / 2,
                       top + height - button.GetHeight() - CQuestionBox::kBottomGap);
}

} // namespace

// A null key becomes an empty string, because a std::string cannot be built from null.
CQuestionBox::CQuestionBox(const char* key, std::int32_t context)
    : CNiceMsgBoxBase(LocalCountrySlot()), key_(key != nullptr ? key : ""), receiver_(LocalCountryId()),
      context_(context)
{
    if (!IsMultiplayerGame()) {
        SetWindowPause(true);
    }
    BuildButtons();
}

CQuestionBox::~CQuestionBox()
{
    if (!IsMultiplayerGame()) {
        SetWindowPause(false);
    }
}

void CQuestionBox::BuildButtons()
{
    // The order matters: Build lays out the text set before it and creates the box, whose surface
    // and size the buttons then need.
    SetText(MessageBoxText(key_.c_str()).c_str());
    Build();
    first_ = MakeButton(key_ + "_BTN1");
    first_->SetSurface(GetSurface());
    first_->SetHotkey(kReturnKey);
    second_ = MakeButton(key_ + "_BTN2");
    second_->SetSurface(GetSurface());
    DrawButtons(GetX(), GetY());
}

// Each button is placed twice: first relative to the picture's own corner for drawing, then at its
// screen position so that mouse events meet it there. A box 320 wide puts the centres at 80 and
// 240; with left 100 they end at 180 and 340.
void CQuestionBox::DrawButtons(std::int32_t left, std::int32_t top)
{
    const std::int32_t w = GetWidth();
    Place(*first_, w / 2 - w / 4, 0, 0, GetHeight());
    Place(*second_, w / 4 + w / 2, 0, 0, GetHeight());
    first_->Draw(0);
    second_->Draw(0);
    Place(*first_, w / 2 - w / 4, left, top, GetHeight());
    Place(*second_, w / 4 + w / 2, left, top, GetHeight());
}

int CQuestionBox::Draw(std::int32_t pass)
{
    CWindow::Draw(pass);
    DrawButtons(GetX(), GetY());
    return 0;
}

void CQuestionBox::Answer(std::uint32_t type) const
{
    // Ownership of the event passes to the queue, so it is not deleted here.
    auto* answer = new CTQQuestionEvent();
    answer->SetType(type);
    answer->SetReceiver(receiver_);
    // A negative context goes through as its unsigned bit pattern, -1 as 4294967295, and a cast
    // back to signed restores it.
    answer->Set(CTQQuestionData::context, static_cast<std::uint32_t>(context_));
    answer->SetSendToNet(false);
    answer->SetProcessLocal(true);
    QueueEvent(answer);
}

int CQuestionBox::HandleEvent(CTQEvent* event)
{
    const std::pair<CTQGenericButton*, std::uint32_t> buttons[] = {{first_.get(), CTQEVT_QUESTIONBOX_OK},
                                                                    {second_.get(), CTQEVT_QUESTIONBOX_CANCEL}};
    for (const auto& [button, type] : buttons) {
        const int answer = button->HandleEvent(event);
        if (answer == 0) {
            continue;
        }
        // The button took the event but was not released, so its answer is passed on and the
        // question stays open.
        if (!button->WasReleased()) {
            return answer;
        }
        Answer(type);
        return 1;
    }
    return CNiceMsgBoxBase::HandleEvent(event);
}
