/** @file CStandsBanner.cpp The estate banner: its rows of icons, its privilege button with the shift it posts, and its texts. */
#include "windows/CStandsBanner.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "realm/CModifier.h"
#include "windows/ProvinceModifierSources.h"
#include "world/CProvince.h"

#include <algorithm>
#include <array>

namespace {

// Shows one estate's tax weight, loyalty and privilege in a province and lets the player shift
// privileges with a button. The estate number picks both the values and the text keys, while the
// signs of the two shifts decide whose privilege the button raises. Drawing and event handling
// place the sprites first, and the tooltip, drop-down and hit tests rely on those last places. The
// button's enabled state is settled in event handling and read again by the tooltip. No province
// is stored, so callers pass it to each call that needs one.
constexpr std::size_t kEstates = 4;
/// Per estate: peasants, burghers, clergy, nobles.
using EstateKeys = std::array<const char*, kEstates>;
// The key arrays are indexed by estate number, so their order must stay the same in all of them.
constexpr EstateKeys kRaiseKeys = {"INC_PEASANT", "INC_BURGHER", "INC_CLERGY", "INC_NOBLE"};
constexpr EstateKeys kRaiseRefusedKeys = {"INC_ERR_PEASANT", "INC_ERR_BURGHER", "INC_ERR_CLERGY", "INC_ERR_NOBLE"};
constexpr EstateKeys kNameKeys = {"PEASANT", "BURGHER", "CLERGY", "NOBILITY"};
constexpr EstateKeys kProgressKeys = {"IW_RPP_PROG", "IW_RPB_PROG", "IW_RPC_PROG", "IW_RPN_PROG"};
constexpr EstateKeys kChangeKeys = {"CHANGE_PEASANTS", "CHANGE_BURGHERS", "CHANGE_CLERGY", "CHANGE_NOBLES"};
constexpr EstateKeys kDescriptionKeys = {"PEASANTS_DESC", "BURGHERS_DESC", "CLERGY_DESC", "NOBLES_DESC"};

/// Five icons stand for 100 %; the rows above the button.
constexpr float kPercentPerIcon = 20.0F;
// The width in pixels that a row's icons share, whatever their count.
constexpr std::int32_t kRowWidth = 36;
constexpr std::int32_t kTaxRow = -50;
constexpr std::int32_t kLoyaltyRow = -38;
constexpr std::int32_t kPowerRow = -26;

const char* EstateText(const EstateKeys& keys, std::int32_t estate)
{
    // An estate outside 0 to 3 gives null instead of reading past the array.
    return estate >= 0 && estate < static_cast<std::int32_t>(kEstates) ? LookupText(keys[static_cast<std::size_t>(estate)])
                                                                      : nullptr;
}

} // namespace

CStandsBanner::CStandsBanner(std::int32_t estate, std::int32_t bannerX, std::int32_t bannerY, const char* bannerFile,
                             std::int32_t buttonX, std::int32_t buttonY, float peasantNobleShift,
                             float burgherClergyShift)
    : estate_(estate), bannerX_(bannerX), bannerY_(bannerY), banner_(bannerFile),
      loyaltyIcon_("gfx\\interface\\icon_loyalty.bmp"), powerIcon_("gfx\\interface\\icon_power.bmp"),
      taxIcon_("gfx\\interface\\icon_tax.bmp"), buttonX_(buttonX), buttonY_(buttonY),
      button_("gfx\\interface\\btn_addpower.bmp", 0, 0), peasantNobleShift_(peasantNobleShift),
      burgherClergyShift_(burgherClergyShift)
{
}

// Must run before hit tests or drawing in a window that has moved, as the sprites keep their last
// position.
void CStandsBanner::Place(std::int32_t windowX, std::int32_t windowY)
{
    banner_.SetPosition(windowX + bannerX_, windowY + bannerY_);
    button_.SetPosition(windowX + buttonX_, windowY + buttonY_);
}

void CStandsBanner::Draw(std::int32_t windowX, std::int32_t windowY, const CProvince& province)
{
    Place(windowX, windowY);
    banner_.Draw(0);
    button_.Draw(0);
    DrawRow(taxIcon_, province.GetStandsWeights().GetStand(estate_), windowX, windowY, kTaxRow);
    DrawRow(loyaltyIcon_, province.GetLoyalty().GetStand(estate_), windowX, windowY, kLoyaltyRow);
    DrawRow(powerIcon_, province.GetPrivileges().GetStand(estate_), windowX, windowY, kPowerRow);
}

void CStandsBanner::DrawRow(CSprite& icon, float value, std::int32_t windowX, std::int32_t windowY,
                            std::int32_t rowOffset)
{
    // A value of zero or less draws no icons.
    if (value <= 0.0F) {
        return;
    }
    // The fraction is cut down to whole icons: 0.55 is 55 %, or 2.75 icons, so 2 are drawn. Below
    // 20 % the count is 0, and the return that follows also keeps the division by the count from
    // failing.
    const auto count = static_cast<std::int32_t>(value * 100.0F / kPercentPerIcon);
    if (count == 0) {
        return;
    }
    // Icons overlap when the row would grow too wide: 5 icons stand 36 / 5 = 7 pixels apart,
    // unless the icon itself is narrower.
    const std::int32_t spacing = std::min(kRowWidth / count, icon.GetWidth());
    // Half the row's length to the left of the centre: 2 icons 18 apart start at -18.
    const auto start = static_cast<std::int32_t>(static_cast<float>(count) * -0.5F * static_cast<float>(spacing));
    const auto centre = static_cast<std::int32_t>(static_cast<float>(buttonX_) +
                                                  static_cast<float>(button_.GetWidth()) * 0.5F);
    for (std::int32_t k = 0; k < count; ++k) {
        icon.SetPosition(windowX + centre + start + k * spacing, windowY + buttonY_ + rowOffset);
        icon.Draw(0);
    }
}

// A positive shift raises the second estate of its axis, a negative one the first. With a
// peasant-noble shift of -0.06 the peasants' privilege is tested, and 1.0 or more counts as full.
// An axis with a shift of 0 is not tested.
bool CStandsBanner::IsTargetFull(const CProvince& province) const
{
    const CStandsTuple& privileges = province.GetPrivileges();
    if (peasantNobleShift_ != 0.0F &&
        privileges.GetStand(peasantNobleShift_ > 0.0F ? CStandsTuple::kNobles : CStandsTuple::kPeasants) >= 1.0F) {
        return true;
    }
    return burgherClergyShift_ != 0.0F &&
           privileges.GetStand(burgherClergyShift_ > 0.0F ? CStandsTuple::kClergy : CStandsTuple::kBurghers) >= 1.0F;
}

int CStandsBanner::HandleEvent(CTQEvent* event, std::int32_t windowX, std::int32_t windowY, const CProvince& province,
                               CTQCountry& player)
{
    Place(windowX, windowY);
    // The button starts each event enabled and is disabled again if the target is full or another
    // country controls the province, so a change in either shows at the next event.
    button_.Enable();
    if (IsTargetFull(province) || province.GetController() != &player) {
        button_.Disable();
    }
    const int result = button_.HandleEvent(event);
    // Read after the button has handled the event, since that call is what completes a click. Each
    // axis with a shift posts its own event.
    if (button_.WasReleased()) {
        if (peasantNobleShift_ != 0.0F) {
            player.PostChangePeasantNoblesPrivilegesEvent(province, peasantNobleShift_);
        }
        if (burgherClergyShift_ != 0.0F) {
            player.PostChangeBurgherClergyPrivilegesEvent(province, burgherClergyShift_);
        }
    }
    return result;
}

bool CStandsBanner::IsOnBanner(std::int32_t x, std::int32_t y)
{
    return banner_.HitTest(x, y) != 0;
}

const char* CStandsBanner::GetTooltip(std::int32_t x, std::int32_t y, const CProvince& province,
                                      const CTQCountry& player)
{
    if (button_.HitTest(x, y) != 0) {
        // The disabled state is the one left by the last HandleEvent, so the refusal text matches
        // what a click would do.
        return EstateText(button_.IsDisabled() ? kRaiseRefusedKeys : kRaiseKeys, estate_);
    }
    const char* name = EstateText(kNameKeys, estate_);
    text_ = name != nullptr ? name : "";
    text_ += "\n";
    const auto line = [this](const char* key, float value) {
        // The fraction is told as a whole percentage with a backslash kept before the percent
        // sign: 0.55 becomes 55\%.
        text_ += FormatLiteral("%s %.0f\\%%\n", LookupText(key), static_cast<double>(value * 100.0F));
    };
    line("IW_ROLLOVER_PROVINCE_TAX", province.GetStandsWeights().GetStand(estate_));
    line("IW_ROLLOVER_PROVINCE_LOYALTY", province.GetLoyalty().GetStand(estate_));
    line("IW_ROLLOVER_PROVINCE_PRIVILEGES", province.GetPrivileges().GetStand(estate_));
    // The progress joins the effect of the player's tax rate with the province's own periodic
    // loyalty, both for this estate.
    const float progress =
        player.GetTaxRateEffect(estate_) + province.GetModifier().GetPeriodicLoyalty().GetStand(estate_);
    text_ += FormatText(EstateText(kProgressKeys, estate_), static_cast<double>(progress * 100.0F));
    text_ += "\n";
    ForEachModifierSource(province, [this](const char* name, const CModifier& modifier) {
        const float bonus = modifier.GetPeriodicLoyalty().GetStand(estate_);
        // Sources that do not touch this estate get no line. Negative numbers bring their own
        // sign, so only the others get a plus: 0.005 reads "+ 0.50".
        if (bonus != 0.0F) {
            text_ += FormatLiteral("%s: %s %.2f\n", name, bonus >= 0.0F ? "+" : "", static_cast<double>(bonus * 100.0F));
        }
    });
    return text_.c_str();
}

const char* CStandsBanner::GetDropDownText(std::int32_t x, std::int32_t y)
{
    return EstateText(button_.HitTest(x, y) != 0 ? kChangeKeys : kDescriptionKeys, estate_);
}
