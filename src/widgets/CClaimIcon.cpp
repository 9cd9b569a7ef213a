/** @file CClaimIcon.cpp A claim as two live pictures. */
#include "widgets/CClaimIcon.h"

#include "graphics/CPortrait.h"
#include "realm/CClaim.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/ClaimSubject.h"

// Turns a claim's id into at most two pictures, a portrait and a coat of arms, and passes surface,
// position and draw calls on to whichever exists. The zoom is set here, before any placing,
// because the arms' offset is taken from the portrait's size. The pictures stay as built, while
// GetClaim looks the id up anew.
CClaimIcon::CClaimIcon(CTQID claimId) : claimId_(claimId)
{
    const ClaimSubject subject(claimId);
    portrait_ = subject.MakePortrait();
    arms_ = subject.MakeArms();
    if (portrait_ != nullptr) {
        portrait_->SetZoom(kZoom);
    }
    if (arms_ != nullptr) {
        arms_->SetZoom(kZoom);
    }
}

CClaimIcon::~CClaimIcon() = default;

void CClaimIcon::Draw(CImage* surface)
{
    SetSurface(surface);
    if (portrait_ != nullptr) {
        portrait_->Draw(0);
    }
    if (arms_ != nullptr) {
        arms_->Draw(0);
    }
}

void CClaimIcon::SetPosition(std::int32_t x, std::int32_t y)
{
    if (portrait_ != nullptr) {
        portrait_->SetPosition(x, y);
    }
    if (arms_ != nullptr) {
        // A portrait 32 pixels wide moves the arms 16 to the right; without one they take the
        // point itself.
        const std::int32_t dx = portrait_ != nullptr ? portrait_->GetWidth() / 2 : 0;
        const std::int32_t dy = portrait_ != nullptr ? portrait_->GetHeight() / 2 : 0;
        arms_->SetPosition(x + dx, y + dy);
    }
}

void CClaimIcon::SetSurface(CImage* surface)
{
    if (portrait_ != nullptr) {
        portrait_->SetSurface(surface);
    }
    if (arms_ != nullptr) {
        arms_->SetSurface(surface);
    }
}

CClaim* CClaimIcon::GetClaim() const
{
    return GetClaimById(claimId_);
}
