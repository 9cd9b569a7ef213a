/** @file CStandsBanner.h One estate's banner in the province window: its weight, loyalty and privilege as rows of icons, and the button that shifts privileges. */
#pragma once

#include "graphics/CSprite.h"
#include "widgets/CTQBtn.h"

#include <cstdint>
#include <string>

class CProvince;
class CTQCountry;
class CTQEvent;

/// The banner of estate 0 peasants, 1 burghers, 2 clergy or 3 nobles. Privileges move
/// along two axes, peasants against nobles and burghers against clergy: the banner's
/// button asks for its shift along the axis it stands on. Offsets are from the window's
/// position, which every call is given.
class CStandsBanner {
public:
    /// The amount one click moves a privilege.
    static constexpr float kShift = 0.06F;

    CStandsBanner(std::int32_t estate, std::int32_t bannerX, std::int32_t bannerY, const char* bannerFile,
                  std::int32_t buttonX, std::int32_t buttonY, float peasantNobleShift, float burgherClergyShift);

    /// The banner, its button and the three rows of icons: tax, loyalty, privilege.
    void Draw(std::int32_t windowX, std::int32_t windowY, const CProvince& province);
    /// The button, disabled where its privilege is full or the player does not control
    /// the province; a click posts the shift. Non-zero when the button took the event.
    int HandleEvent(CTQEvent* event, std::int32_t windowX, std::int32_t windowY, const CProvince& province,
                    CTQCountry& player);
    /// The button's text, else the estate's report. Valid until the banner's next text.
    const char* GetTooltip(std::int32_t x, std::int32_t y, const CProvince& province, const CTQCountry& player);
    /// The button's explanation, else the estate's description.
    const char* GetDropDownText(std::int32_t x, std::int32_t y);
    /// The point is on the banner's picture where it was last placed.
    bool IsOnBanner(std::int32_t x, std::int32_t y);

    std::int32_t GetEstate() const { return estate_; }
    CTQBtn& GetButton() { return button_; }

private:
    /// Banner and button at their places in the window.
    void Place(std::int32_t windowX, std::int32_t windowY);
    /// A row of icons for the value, centred on the button, at the row's offset above it.
    void DrawRow(CSprite& icon, float value, std::int32_t windowX, std::int32_t windowY, std::int32_t rowOffset);
    /// The privilege the button would raise is full.
    bool IsTargetFull(const CProvince& province) const;

    std::int32_t estate_;
    std::int32_t bannerX_;
    std::int32_t bannerY_;
    CSprite banner_;
    CSprite loyaltyIcon_;
    CSprite powerIcon_;
    CSprite taxIcon_;
    std::int32_t buttonX_;
    std::int32_t buttonY_;
    CTQBtn button_;
    float peasantNobleShift_;
    float burgherClergyShift_;
    std::string text_;
};
