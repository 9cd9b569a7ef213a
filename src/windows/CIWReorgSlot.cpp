/** @file CIWReorgSlot.cpp The reorganisation window's row of one division. */
#include "windows/CIWReorgSlot.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "widgets/CTQBtn.h"
#include "windows/ArmyWindowParts.h"

namespace {

// Shows one division as a clickable row and turns a completed click into a posted move request to
// the target army. Both sides are kept as ids and looked up again whenever they are needed, so a
// row can outlast its division. The sprite and the click area sit 20 pixels right of the row's x,
// while the texts are placed from the row's x itself.
constexpr std::int32_t kButtonIndent = 20;

} // namespace

CIWReorgSlot::CIWReorgSlot(CTQID division, CTQID target)
    : target_(target), background_(std::make_unique<CTQBtn>("gfx\\interface\\unit_regbg.bmp", 0, 0)),
      division_(division)
{
}

CIWReorgSlot::~CIWReorgSlot() = default;

CDivision* CIWReorgSlot::GetDivision() const
{
    return FindArmyDivision(division_);
}

void CIWReorgSlot::SetPosition(std::int32_t x, std::int32_t y)
{
    CNewListBoxEntry::SetPosition(x, y);
    background_->SetPosition(x + kButtonIndent, y);
}

int CIWReorgSlot::HandleEvent(CTQEvent* event)
{
    // The background has to handle the event first, because WasReleased tells how this event left
    // the button.
    const int r = background_->HandleEvent(event);
    if (!background_->WasReleased()) {
        return r;
    }
    // The handler of the move decides whether the division may go: the row asks only.
    if (const CDivision* division = GetDivision(); division != nullptr && division->GetCountry() != nullptr) {
        division->GetCountry()->PostAddDivisionEvent(target_, division);
    }
    // Answered for each completed click, also when the lookup failed and nothing was posted.
    return kMoved;
}

int CIWReorgSlot::Draw(std::int32_t)
{
    DrawArmySprite(*background_, x_ + kButtonIndent, y_);
    if (const CDivision* division = GetDivision()) {
        DrawArmyText(kArmyBoldFont, division->GetName(), x_ + 36, y_ + 6);
        // Right-aligned: the count ends at x + 56 and longer numbers grow to the left.
        DrawArmyText(kArmyBoldFont, FormatLiteral("%d", division->GetTotalTroops()).c_str(), x_ + 56, y_ + 20,
                     ArmyTextAlign::kRight);
    }
    return 0;
}

const char* CIWReorgSlot::GetTooltip()
{
    const CTQUnit* target = FindArmy(target_);
    if (GetDivision() == nullptr || target == nullptr) {
        return nullptr;
    }
    tooltip_ = FormatText(LookupText("REORG_TO"), target->GetName());
    return tooltip_.c_str();
}
