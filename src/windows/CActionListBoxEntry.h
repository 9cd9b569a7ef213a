/** @file CActionListBoxEntry.h One row of the action list: an action's name, coloured by what the player can do with it. */
#pragma once

#include "widgets/CNewListBoxEntry.h"

#include <cstdint>

class CAction;

/// The row of one offered action. Its data word holds the action's availability, which
/// the window stores at every input event; the current flag marks the current action's
/// row until another row is taken.
class CActionListBoxEntry : public CNewListBoxEntry {
public:
    static constexpr std::int32_t kWidth = 216;

    /// The action stays the window's.
    explicit CActionListBoxEntry(CAction* action);
    ~CActionListBoxEntry() override;

    /// The action's name at (x + 16, y): grey while unavailable, sand under the pointer,
    /// white while current, light grey else.
    int Draw(std::int32_t pass) override;
    /// The line height of the list's font.
    std::int32_t GetHeight() const override;
    std::int32_t GetWidth() const override;
    /// The action's tooltip for the point.
    virtual const char* GetTooltip(std::int32_t x, std::int32_t y);

    CAction* GetAction() const { return action_; }
    bool IsCurrent() const { return current_ != 0; }
    void SetCurrent(bool current) { current_ = current ? 1 : 0; }

private:
    CAction* action_;
    std::int32_t current_ = 0;
};
