/** @file CProvinceImprovementTypeIcons.cpp The improvement's icons as the province window places, draws and hit-tests them. */
#include "world/CProvinceImprovementType.h"

#include "drawing/CSpriteHandle.h"

namespace {

/// The sprite moved to its place in the window; false when there is none.
bool Place(CSpriteHandle* sprite, std::int32_t x, std::int32_t y)
{
    if (sprite == nullptr) {
        return false;
    }
    sprite->SetPosition(x, y);
    return true;
}

/// The icon at the point and the sign centred on it: half of each difference, truncated
/// toward zero as the division does. False when either is missing.
bool PlaceCentred(CSpriteHandle* icon, CSpriteHandle* sign, std::int32_t x, std::int32_t y)
{
    if (icon == nullptr || sign == nullptr) {
        return false;
    }
    icon->SetPosition(x, y);
    sign->SetPosition(x + (icon->GetWidth() - sign->GetWidth()) / 2, y + (icon->GetHeight() - sign->GetHeight()) / 2);
    return true;
}

bool IsHit(CSpriteHandle* sprite, std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py)
{
    return Place(sprite, x, y) && sprite->HitTest(px, py);
}

} // namespace

void CProvinceImprovementType::DrawCompletedIcon(CSpriteHandle& surface, std::int32_t windowX, std::int32_t windowY)
{
    if (Place(completedIcon_.get(), windowX + xOffset_, windowY + yOffset_)) {
        completedIcon_->DrawInto(surface);
    }
}

void CProvinceImprovementType::DrawUnderConstruction(CSpriteHandle& surface, std::int32_t windowX,
                                                     std::int32_t windowY)
{
    if (PlaceCentred(completedIcon_.get(), underConstructionIcon_.get(), windowX + xOffset_, windowY + yOffset_)) {
        completedIcon_->DrawInto(surface);
        underConstructionIcon_->DrawInto(surface);
    }
}

bool CProvinceImprovementType::HitTestBuilt(std::int32_t windowX, std::int32_t windowY, std::int32_t x,
                                            std::int32_t y)
{
    const std::int32_t left = windowX + xOffset_;
    const std::int32_t top = windowY + yOffset_;
    return IsHit(completedIcon_.get(), left, top, x, y) || IsHit(buildButton_.get(), left, top, x, y);
}

bool CProvinceImprovementType::HitTestUnderConstruction(std::int32_t windowX, std::int32_t windowY, std::int32_t x,
                                                        std::int32_t y)
{
    return PlaceCentred(completedIcon_.get(), underConstructionIcon_.get(), windowX + xOffset_, windowY + yOffset_) &&
           (underConstructionIcon_->HitTest(x, y) || completedIcon_->HitTest(x, y));
}
