/** @file CCountryWindow.h The local player's realm in the side panel: the ruler, the vassals' titles, the claims, the liege's arms, the summary of the realm, and the tabs to the court, the budget, the realm and the actions. */
#pragma once

#include "windows/CInformationWindow.h"

#include <cstdint>
#include <memory>
#include <string>

class CCoatOfArms;
class COverlapBox;
class CTQBtn;
class CTQPlayer;

/// The header, the portrait and the banner follow the country the player views; the
/// vassals, the claims, the liege's arms and the summary are always his own realm's.
/// A foreign country leaves only its actions tab working.
class CCountryWindow : public CInformationWindow {
public:
    explicit CCountryWindow(CTQPlayer& owner);
    ~CCountryWindow() override;

    int Draw(std::int32_t pass) override;
    int HandleEvent(CTQEvent* event) override;
    void Refresh() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;

    /// The month's balance of his budget, each rate on its line, in the order the sums run.
    static float GetMonthlyBalance(CTQCountry& country);
    /// His armies' troops and the levies of the provinces his ruler rules that have not
    /// raised them, truncated.
    static std::int32_t GetMenUnderArms(CTQCountry& country);
    /// "BADBOY0" .. "BADBOY9" by the share of the badboy limit his badboy reaches.
    static const char* GetReputationKey(const CTQCountry& country);

    CTQBtn& GetActionsTab() const { return *actions_; }
    CTQBtn& GetCourtTab() const { return *court_; }
    CTQBtn& GetBudgetTab() const { return *budget_; }
    CTQBtn& GetRealmTab() const { return *realm_; }
    COverlapBox* GetPortraitBox() const { return portrait_.get(); }
    COverlapBox* GetVassalsBox() const { return vassals_.get(); }
    COverlapBox* GetClaimsBox() const { return claims_.get(); }
    CCoatOfArms* GetLiegeArms() const { return liegeArms_.get(); }

private:
    /// A tab and the keys of its two texts.
    struct TabTexts {
        CTQBtn* tab;
        const char* tooltip;
        const char* dropDown;
    };
    /// The text of the tab under the point; null off the tabs.
    const char* TabText(std::int32_t x, std::int32_t y, const char* TabTexts::*text) const;
    /// The player's realm: the lists and the summary, which need his ruler.
    void DrawRealm(CTQCountry& own);

    CTQPlayer& owner_;
    std::unique_ptr<COverlapBox> portrait_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<CTQBtn> actions_;
    std::unique_ptr<CTQBtn> court_;
    std::unique_ptr<CTQBtn> budget_;
    std::unique_ptr<CTQBtn> realm_;
    std::unique_ptr<CCoatOfArms> liegeArms_;
    std::unique_ptr<COverlapBox> claims_;
    std::unique_ptr<COverlapBox> vassals_;
    std::string text_; ///< the tooltip handed out last
};
