/** @file CTQConstruction.cpp A construction's figure, progress bar and tooltip. */
#include "military/CTQConstruction.h"

#include "core/GameState.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"

// Ties a figure, a progress bar and two dates into one map marker. The start is the current date
// at creation; each timer tick measures today against both dates to fill the bar, then goes on to
// the figure. Either display part may be null, so the methods check before using one. SetPosition
// places both parts together. Tooltips are appended to one string shared by all constructions, so
// it must be emptied between uses.
CTQConstruction::CTQConstruction(std::int32_t action, std::int32_t flags, const CDate& end, std::int32_t province,
                                 std::int32_t tag, std::int32_t level, bool success)
    : sprite_(MakeUnitFigure()),
      success_(success ? 1 : 0),
      flags_(flags),
      start_(GetCurrentDate()),
      end_(end),
      bar_(MakeConstructionBar()),
      tag_(tag),
      province_(province)
{
    if (sprite_ == nullptr) {
        return;
    }
    sprite_->SetKeyPart(UnitFigure::kAction, action);
    if (level != 0) {
        sprite_->SetKeyPart(UnitFigure::kVariant, level);
    }
}

int CTQConstruction::HandleEvent(CTQEvent* event)
{
    if (event->GetType() != CTQEVT_TIMER_TICK_LOOP) {
        return 0;
    }
    const std::int32_t progress = GetProgress();
    // The shown value starts at -1, so the first tick sets the bar even at 0 percent.
    if (progress != shownProgress_) {
        if (bar_ != nullptr) {
            bar_->SetValueCountryColour(progress, tag_);
        }
        shownProgress_ = progress;
    }
    return sprite_ != nullptr ? sprite_->HandleEvent(event) : 0;
}

std::int32_t CTQConstruction::GetProgress() const
{
    const std::int64_t length = end_.GetOrdinal() - start_.GetOrdinal();
    // Guards the division below when start and end are the same.
    if (length == 0) {
        return 100;
    }
    const std::int64_t gone = GetCurrentDate().GetOrdinal() - start_.GetOrdinal();
    // Multiplying before dividing keeps the percentage: 10 gone out of 30 gives 1000 / 30 = 33,
    // whereas 10 / 30 would already be 0.
    return static_cast<std::int32_t>(gone * 100 / length);
}

void CTQConstruction::SetPosition(std::int32_t x, std::int32_t y)
{
    if (sprite_ != nullptr) {
        sprite_->SetPosition(x, y);
    }
    if (bar_ != nullptr) {
        // Without a figure the bar sits on the point itself.
        bar_->SetMapPosition(x, y + (sprite_ != nullptr ? sprite_->GetHeight() / 2 : 0));
    }
}

void CTQConstruction::Draw() const
{
    if (sprite_ != nullptr) {
        DrawUnitFigure(*sprite_);
    }
    if (bar_ != nullptr) {
        DrawUnitBar(*bar_);
    }
}

bool CTQConstruction::HitTest(std::int32_t x, std::int32_t y) const
{
    return (bar_ != nullptr && bar_->HitTestMap(x, y)) || (sprite_ != nullptr && sprite_->HitTest(x, y));
}

const char* CTQConstruction::GetTooltip(std::int32_t x, std::int32_t y) const
{
    if (!HitTest(x, y)) {
        return nullptr;
    }
    std::string& text = GetSharedTooltip();
    const CDate& today = GetCurrentDate();
    // Once the end date is reached nothing is appended, but the result is still not null.
    if (end_ > today) {
        const CDate remaining = CDate::CDateDifference(end_, today);
        const int months = remaining.year * CDate::kMonthsPerYear + remaining.month;
        // Leftover days are dropped, so less than a month counts as 0 and takes the text without a
        // number.
        text += months < 1 ? FormatText(LookupText("CONSTRUCTIONREMAIN2")) : FormatText(LookupText("CONSTRUCTIONREMAIN"), months);
    }
    return text.c_str();
}

std::string& CTQConstruction::GetSharedTooltip()
{
    static std::string text;
    return text;
}
