/** @file CCharacterEventWindow.cpp The character event's window: the portrait and the arms it adds. */
#include "windows/CCharacterEventWindow.h"

#include "graphics/CImageNode.h"
#include "realm/CCharacter.h"
#include "script/EventScopeObjects.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/COverlapBox.h"

namespace {

constexpr std::int32_t kHalfSize = 1;
/// Where the portrait's box is made; drawing and input place it anew.
constexpr std::int32_t kPortraitMadeTop = 12;

} // namespace

CCharacterEventWindow::CCharacterEventWindow(CNewGameEvent* event, const TQEventScope& scope)
    : CNewEventWindow(event, scope)
{
}

CCharacterEventWindow::~CCharacterEventWindow() = default;

void CCharacterEventWindow::Build()
{
    CNewEventWindow::Build();
    const CCharacter* character = GetCharacter(GetScope());
    portrait_ = std::make_unique<COverlapBox>(kExtrasInset, kPortraitMadeTop, kPortraitSide, kPortraitSide,
                                              new CCharacterBoxEntry(character != nullptr ? character->GetId() : CTQID{}),
                                              kHalfSize, 0U);
    portrait_->SetSurface(GetSurface());
    // Without a character the arms are those of id 0, as for a character without a country.
    arms_ = character != nullptr ? std::make_unique<CCoatOfArms>(*character) : std::make_unique<CCoatOfArms>(0, 0, 0);
    arms_->SetZoom(kHalfSize);
    if (CImageNode* image = arms_->GetImage()) {
        image->MarkKeyed();
    }
    arms_->SetSurface(GetSurface());
}

std::int32_t CCharacterEventWindow::ArmsLeft() const
{
    return kWidth - arms_->GetWidth() - kExtrasInset;
}

void CCharacterEventWindow::BeforeDraw()
{
    if (portrait_ == nullptr) {
        return;
    }
    portrait_->SetPosition(kExtrasInset, kExtrasTop);
    portrait_->Draw(0);
    arms_->SetPosition(ArmsLeft(), kExtrasTop);
    arms_->Draw(0);
}

int CCharacterEventWindow::PreHandleEvent(CTQEvent* event)
{
    if (portrait_ == nullptr) {
        return 0;
    }
    portrait_->SetPosition(GetX() + kExtrasInset, GetY() + kExtrasTop);
    if (const int answer = portrait_->HandleEvent(event); answer != 0) {
        return answer;
    }
    arms_->SetPosition(GetX() + ArmsLeft(), GetY() + kExtrasTop);
    return arms_->HandleEvent(event);
}
