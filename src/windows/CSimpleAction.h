/** @file CSimpleAction.h The actions without candidates, which act on the viewed country itself: a description and lines of their own on the common plate. */
#pragma once

#include "windows/CAction.h"

#include <cstdint>

class CNewListBox;

/// An action whose panel is its description and the lines it adds below it, on the
/// common plate.
class CSimpleAction : public CAction {
public:
    static constexpr const char* kPlateFile = "gfx\\interface\\action_plate.bmp";

    /// The name and description are already looked up and stay the caller's.
    CSimpleAction(const char* name, const char* iconFile, const char* description);
    ~CSimpleAction() override;

    /// The base's icon and plate, then at (x + 12, y + 330) a box 216 x 140 of white
    /// lines: the description, a line break, the action's own lines.
    void Draw(std::int32_t x, std::int32_t y, CImage* surface) override;
    /// Appends the action's own lines to its panel text; none in the base.
    virtual void AddDetailLines(CNewListBox& box);

    const char* GetDescription() const { return description_; }

private:
    const char* description_;
};
