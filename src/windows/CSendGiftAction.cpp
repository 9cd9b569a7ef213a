/** @file CSendGiftAction.cpp Sending a gift: the slider within our ruler's gold, the sum and the gift event. */
#include "windows/CSendGiftAction.h"

#include "core/CSimpleScore.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/EconomyEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "realm/CCharacter.h"
#include "widgets/CSlider.h"
#include "windows/ActionPanel.h"
#include "windows/CTQPlayer.h"

#include <algorithm>

namespace {

// Offers a gift of gold to the viewed country, the sum set by a slider. Rebuilding the candidates
// limits the slider to what our ruler has and sets a first sum; drawing and performing then read
// the sum straight from the slider, which is its only store. RebuildCandidates therefore has to
// run again for a change in the ruler's gold to move the limit.
constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";

} // namespace

CSendGiftAction::CSendGiftAction(const char* name, const char* iconFile, const char* plateFile)
    : CAction(name, iconFile, plateFile),
      slider_(std::make_unique<CSlider>(0.0F, kMostGold, "gfx\\interface\\hslider_dec.bmp",
                                        "gfx\\interface\\hslider_inc.bmp", "gfx\\interface\\hslider_handle.bmp",
                                        "gfx\\interface\\hslider_bar.bmp", 0.0F, 1.0F))
{
}

CSendGiftAction::~CSendGiftAction() = default;

void CSendGiftAction::RebuildCandidates()
{
    const CCharacter* ruler = GetActionSides().ourRuler;
    const float gold = ruler != nullptr ? ruler->GetScore().GetGold() : 0.0F;
    // The span is a fraction of the slider's full range: 250 gold gives 0.25, 5000 is held at 1,
    // and a debt or a missing ruler gives 0.
    const float affordable = std::clamp(gold / kMostGold, 0.0F, 1.0F);
    slider_->SetSpan(0.0F, affordable);
    // The first offer stays within what he has: a ruler of 50 gold who seals at once
    // gives 50, one in debt nothing, never a sum that would put him in debt.
    slider_->SetValue(std::min(kFirstOffer, affordable * kMostGold));
}

void CSendGiftAction::Draw(std::int32_t x, std::int32_t y, CImage* surface)
{
    CAction::Draw(x, y, surface);
    slider_->SetSurface(surface);
    slider_->SetPosition(x + 40, y + 528);
    slider_->Draw(0);
    if (CFont* font = CFontDB::GetFont(GetFontDatabase(), kFont)) {
        // The sum is cut to whole gold for the text only; Perform sends the slider's value as it
        // is.
        const std::string text = FormatText(LookupText("IW_GIVE_GOLD_TEXT"), static_cast<int>(slider_->GetValue()));
        font->DrawTextCentered(text.c_str(), x + 112, y + 508, surface, CVideo::MakeColor(255, 255, 255), nullptr);
    }
}

int CSendGiftAction::HandleInput(CTQEvent* event)
{
    // The slider goes first, and the base sees just the events it leaves.
    const int taken = slider_->HandleEvent(event);
    return taken != 0 ? taken : CAction::HandleInput(event);
}

bool CSendGiftAction::IsAvailable()
{
    return true;
}

void CSendGiftAction::Perform()
{
    const CTQCountry* viewed = GetActionSides().viewed;
    if (viewed == nullptr) {
        return;
    }
    // The event is addressed to the receiving country; the giver travels in its data.
    auto gift = MakeEvent<CTQGiftEvent>(CTQEVT_SENDGIFT, viewed->GetId());
    gift->Set(CTQGiftEventData::amount, slider_->GetValue());
    gift->Set(CTQGiftEventData::country, GetActionSides().local->GetId().number);
    // Ownership of the event passes on here, so it must not be used afterwards.
    ProcessEventLocalAndNet(gift.release());
}
