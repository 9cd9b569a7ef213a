/** @file CTQInterfaceHoldButton.h The command button of "db\buttons.txt" that keeps telling its handler while it is down (`hold`). */
#pragma once

#include "widgets/CTQInterfaceBaseBtn.h"

#include <cstdint>

/// Down, it counts the frame ticks and from the seventh on tells its handler once a
/// tick for every seven counted, faster the longer it stays down; the click that
/// completes tells it once more.
class CTQInterfaceHoldButton : public CTQInterfaceBaseBtn {
public:
    static constexpr std::int32_t kTicksPerStep = 7;

    using CTQInterfaceBaseBtn::CTQInterfaceBaseBtn;

    int HandleEvent(CTQEvent* event) override;

    std::int32_t GetHoldTicks() const { return holdTicks_; }

private:
    std::int32_t holdTicks_ = 0;
};
