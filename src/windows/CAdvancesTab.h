/** @file CAdvancesTab.h The realm window's advances tab: the groups of advances with what the capital knows of them, the chosen group's strip of five, its spread on the map, and the development focus. */
#pragma once

#include "graphics/CSprite.h"
#include "windows/CRealmTab.h"

#include <string>

class CAdvanceTypeGroup;

/// One row for each advance group in the order of the group list. The chosen advance
/// is a position 0..4 of the selected group, kept across groups.
class CAdvancesTab : public CRealmTab {
public:
    static constexpr std::int32_t kColumnWidth = 36;

    explicit CAdvancesTab(CTQPlayer& player);
    ~CAdvancesTab() override;

    /// A click on the strip chooses the advance of its column; then the base's handling.
    int HandleEvent(CTQEvent* event) override;
    /// The base's draw, then the selected group's strip with the chosen advance marked
    /// and those the capital lacks covered; the map repainted in the advance mode the
    /// first time a group is shown.
    void Draw(CImage* surface, std::int32_t x, std::int32_t y) override;
    /// Asks the server to make the selected group a development focus of the realm.
    void Apply() override;
    /// The chosen advance's name and description.
    void Prepare() override;
    /// Over the strip, whether the capital knows the advance of the column; over a row,
    /// the same for each of its group's advances, a line each.
    const char* GetCursorTooltip(std::int32_t x, std::int32_t y) override;
    /// Over the strip, how many of the group's advances the capital knows.
    const char* GetCursorDropDown(std::int32_t x, std::int32_t y) override;
    /// A new chosen advance, else a new group, becomes the shown one: true once for each.
    bool SelectionChanged() override;

    std::int32_t GetChosenAdvance() const { return chosenAdvance_; }
    const CSprite& GetStrip() const { return strip_; }

private:
    /// The selected row's group; null without a selection or for an id no group has.
    CAdvanceTypeGroup* SelectedGroup() const;
    /// The strip column under the point: 0..4, or -1 off the strip or without a group.
    std::int32_t ColumnAt(std::int32_t x, std::int32_t y);
    /// The "ISKNOWN" line of the group's advance at the position.
    std::string KnownLine(const CAdvanceTypeGroup& group, std::int32_t position);

    std::int32_t shownAdvance_ = 0;
    std::int32_t chosenAdvance_ = 0;
    CSprite strip_;
    CSprite overlay_;
    std::string text_; ///< the tooltip or drop-down text handed out last
};
