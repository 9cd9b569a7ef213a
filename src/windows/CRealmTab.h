/** @file CRealmTab.h The base of the realm window's tabs: a radio list of choices, the chosen one's heading and description, and the seal's action. */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CImage;
class CNewListBox;
class CRadioListBox;
class CRadioListBoxEntry;
class CTQCountry;
class CTQEvent;
class CTQPlayer;

/// A tab of the realm window. The derived tab fills the radio list and says what the
/// selected row stands for (its heading and description) and what the seal does with it.
class CRealmTab {
public:
    static constexpr const char* kFont = "gfx\\fonts\\proforma12.bmp";
    static constexpr std::int32_t kDescriptionWidth = 192;
    static constexpr std::int32_t kDescriptionHeight = 104;

    virtual ~CRealmTab();
    CRealmTab(const CRealmTab&) = delete;
    CRealmTab& operator=(const CRealmTab&) = delete;

    /// The description box, then, when it took nothing, the radio list: the taker's answer.
    virtual int HandleEvent(CTQEvent* event);
    /// The heading and the description of the selected row, refilling the description
    /// only when the selection changed, then the radio list; the tab's origin is (x, y).
    virtual void Draw(CImage* surface, std::int32_t x, std::int32_t y);
    /// What the seal carries out for the selected row; nothing without one.
    virtual void Apply() = 0;
    /// The heading and the description from the selected row; left as they were without one.
    virtual void Prepare() = 0;
    /// No text in the base.
    virtual const char* GetCursorTooltip(std::int32_t x, std::int32_t y);
    /// No text in the base.
    virtual const char* GetCursorDropDown(std::int32_t x, std::int32_t y);
    /// True once for each new value of the selected row, which becomes the shown value.
    virtual bool SelectionChanged();

    /// The realm the window shows: the player's selected country, the player's own
    /// while he has selected none.
    static CTQCountry& RealmOf(CTQPlayer& player);

    CRadioListBox& GetRadioList() const { return *radioList_; }
    CNewListBox& GetDescriptionBox() const { return *descriptionBox_; }
    /// The selected row; null until one is clicked.
    CRadioListBoxEntry* GetSelection() const;
    const std::optional<std::string>& GetHeading() const { return heading_; }
    const std::optional<std::string>& GetDescription() const { return description_; }

protected:
    /// A radio list of the size, which the derived tab fills.
    CRealmTab(CTQPlayer& player, std::int32_t listWidth, std::int32_t listHeight);

    CTQPlayer& GetPlayer() const { return player_; }
    void SetTexts(const char* heading, const char* description);
    /// The map painted anew in the mode as the player's country sees it, drawn again
    /// whole, and the player's interface refreshed: the tab shows a new choice there.
    void ShowOnMap(std::int32_t mode);
    /// The shown value's comparison alone, which the advances tab makes after its own.
    bool ValueChanged();

private:
    CTQPlayer& player_;
    std::unique_ptr<CRadioListBox> radioList_;
    std::unique_ptr<CNewListBox> descriptionBox_;
    std::optional<std::string> heading_;
    std::optional<std::string> description_;
    /// The value whose description the box holds; none at first, so that the first
    /// choice fills it whatever its value.
    std::optional<std::int32_t> shownValue_;
};
