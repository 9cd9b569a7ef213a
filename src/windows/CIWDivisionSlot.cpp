/** @file CIWDivisionSlot.cpp The army window's row of one division. */
#include "windows/CIWDivisionSlot.h"

#include "data/FormatText.h"
#include "military/CDivision.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CTQPlayer.h"

// The base class is set up before the members, so x_ and y_ can already be read here. The
// background starts at 0, 0, and SetPosition moves both parts to the row's place.
CIWDivisionSlot::CIWDivisionSlot(const CDivision& division, CTQPlayer& player)
    : portrait_(MakeArmyPortrait(division.GetOwner(), x_ + 4, y_ + 4, kRowPortraitSide)),
      division_(division.GetId()), player_(player),
      background_(std::make_unique<CTQBtn>("gfx\\interface\\unit_regbg.bmp", 0, 0))
{
}

CIWDivisionSlot::~CIWDivisionSlot() = default;

CDivision* CIWDivisionSlot::GetDivision() const
{
    return FindArmyDivision(division_);
}

void CIWDivisionSlot::SetPosition(std::int32_t x, std::int32_t y)
{
    CNewListBoxEntry::SetPosition(x, y);
    background_->SetPosition(x, y);
    // The inset of 4 must agree with the constructor and Draw, or the portrait's own area would
    // part from its picture.
    portrait_->SetPosition(x + 4, y + 4);
}

int CIWDivisionSlot::HandleEvent(CTQEvent* event)
{
    CDivision* division = GetDivision();
    // A row whose division is gone answers 0 and leaves the event to others.
    if (division == nullptr) {
        return 0;
    }
    const int r = background_->HandleEvent(event);
    if (background_->WasReleased()) {
        // The division is chosen before the window is shown, so the window opens with the choice
        // already made.
        player_.SetSelectedDivision(division);
        player_.ShowWindow(CTQPlayer::kDivisionWindow, 0);
    }
    return r;
}

int CIWDivisionSlot::Draw(std::int32_t)
{
    // The background needs no division, so it is drawn before the lookup can end the method.
    DrawArmySprite(*background_, x_, y_);
    const CDivision* division = GetDivision();
    if (division == nullptr) {
        return 0;
    }
    DrawArmyBox(*portrait_, x_ + 4, y_ + 4);
    DrawArmyText(kArmyBoldFont, division->GetName(), x_ + 40, y_ + 6);
    DrawArmyText(kArmyFont, FormatLiteral("%d", division->GetTotalTroops()).c_str(), x_ + 66, y_ + 20,
                 ArmyTextAlign::kCentre);
    return 0;
}

const char* CIWDivisionSlot::GetTooltip()
{
    const CDivision* division = GetDivision();
    if (division == nullptr) {
        return nullptr;
    }
    // The string is reused between calls, so the previous counts must go first.
    tooltip_.clear();
    division->GetComposition().Format(tooltip_, false);
    return tooltip_.c_str();
}
