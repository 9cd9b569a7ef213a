/** @file CInformationWindow.h The base of the local player's information windows in the side panel: the player's menu commands, the country backgrounds, the troop grid and the tidying of empty armies. */
#pragma once

#include "data/CTQID.h"
#include "graphics/CSprite.h"
#include "widgets/CButtonHandler.h"

#include <cstdint>

class CMilitaryComposition;
class CProvince;
class CTQCountry;

/// One window of the side panel, shown while the local player's information mode
/// selects it; the player places it through the sprite's position, which the windows
/// take as their drawing origin. Button clicks of a window become the player's menu
/// commands. The base shows nothing and says nothing.
class CInformationWindow : public CSprite, public CButtonHandler {
public:
    /// The composition grid's answer for a point on none of its seven cells.
    static constexpr std::int32_t kNoCell = 7;

    /// The owner is the local player as the handler of his menu commands; not owned.
    explicit CInformationWindow(CButtonHandler* owner);
    ~CInformationWindow() override;

    /// 0: the base draws nothing, not even its sprite's picture.
    int Draw(std::int32_t pass) override;
    /// Takes a fresh look at the game: the one moment a window reads the game state.
    virtual void Refresh();
    /// The window stops being the shown one.
    virtual void OnHide();
    /// Ids 27 to 32 are the windows' own and do nothing here (0); every other id is the
    /// owner's menu command, whose answer it returns.
    int OnButton(std::int32_t id) override;
    /// The tooltip for the screen point; null when there is nothing to say.
    virtual const char* GetTooltip(std::int32_t x, std::int32_t y);
    /// The longer explanation for the screen point; null when there is nothing to say.
    virtual const char* GetDropDownText(std::int32_t x, std::int32_t y);
    /// The object the window shows; the null identity in the base.
    virtual CTQID GetOwner() const;

    /// The banner that fits the country, at (0, y) on the screen: none for a country
    /// without a ruler or of none of the kinds the banners stand for.
    void DrawCountryBackground(const CTQCountry& country, std::int32_t y);
    /// The seven troop counts, rounded to whole numbers, in white on the screen: the
    /// first four down the column at x + 116, the last three down the one at x + 184.
    static void DrawComposition(const CMilitaryComposition& composition, std::int32_t x, std::int32_t y);
    /// The troop type (0..6) whose cell holds the point, given from the grid's origin;
    /// kNoCell for none. Each cell lies left of its number.
    static std::int32_t GetCompositionCell(std::int32_t x, std::int32_t y);
    /// Asks, for each of the country's armies in the province that has lost all its
    /// divisions, that it join the country's biggest army there, or be disbanded when
    /// there is none. Nothing while the country's army list is being walked.
    static void RemoveEmptyUnits(CTQCountry& country, CProvince& province);

private:
    CSprite kingdom_;
    CSprite duchy_;
    CSprite county_;
    CSprite mongol_;
    CSprite turks_;
    CSprite muslim_;
    CSprite order_;
    CSprite pagan_;
    CSprite republic_;
    CButtonHandler* owner_;
};
