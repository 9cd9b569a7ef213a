/** @file CHProvinceWindow.h The information window of the selected province: its buildings, levy, estates, income, fort and effects, or its siege. */
#pragma once

#include "data/CTQID.h"
#include "graphics/CSprite.h"
#include "graphics/CUnitSprite.h"
#include "graphics/SpriteHandles.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CTQStatusBar.h"
#include "windows/CInformationWindow.h"
#include "windows/CStandsBanner.h"
#include "world/ProvinceImprovementTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>

class CCharacter;
class COverlapBox;
class CProvince;
class CTQPlayer;
class CTQUnit;

/// Always shows the selected province of the map (the capital when none is), at screen x
/// 0. From it the player raises the levy, starts a building (build mode shows the
/// buttons of what may be built; a click on the terrain picture switches it), cancels
/// the one under construction, pillages and shifts the estates' privileges. While the
/// province is besieged the lower half shows the siege. Provinces, characters and
/// countries are looked up at every draw, input and text, never kept.
class CHProvinceWindow : public CInformationWindow {
public:
    static constexpr std::int32_t kTerrainBackgrounds = 9;
    static constexpr std::int32_t kCastles = 6;
    static constexpr std::int32_t kEstates = 4;
    static constexpr std::int32_t kBuildMarkerFrames = 29;
    static constexpr std::int32_t kSiegeFrames = 45;
    /// The window's own actions answer this.
    static constexpr int kTaken = 3;

    /// The owner is the local player; not owned.
    explicit CHProvinceWindow(CTQPlayer* owner);
    ~CHProvinceWindow() override;

    /// The month and the refresh event show the window again, build mode kept; then the
    /// controls of the view shown take the event.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// Build mode off; the pending subject, else the selection, else the capital is the
    /// province shown. A province without an owner closes the window.
    void Refresh() override;
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;
    /// The province last refreshed.
    CTQID GetOwner() const override;
    /// The effect icons of the selected province, in effect order.
    void RebuildEffectBox();

    bool IsBuildMode() const { return buildMode_; }
    /// The build button of the improvement; null for a type without a button picture.
    CTQBtn* GetBuildButton(std::int32_t index) const;
    CStandsBanner& GetBanner(std::int32_t estate) const { return *banners_.at(static_cast<std::size_t>(estate)); }
    CTQGenericButton& GetPillageButton() { return pillageButton_; }
    CSprite& GetLevyClickArea() { return levyClickArea_; }
    CSprite& GetBuildMarker() { return buildMarker_; }
    CSprite& GetSiegeFrame() { return siegeFrame_; }
    CTQStatusBar& GetLevyBar() { return levyBar_; }
    CTQStatusBar& GetConstructionBar() { return constructionBar_; }
    COverlapBox* GetEffectBox() const { return effectBox_.get(); }
    COverlapBox* GetLeaderBox() const { return leaderBox_.get(); }

private:
    /// The selected province; null for none.
    static CProvince* Shown();
    /// Siege progress above 0: the siege view, its sound and its leader's box.
    static bool IsBesieged(const CProvince& province);
    /// The terrain picture of the province; null for a terrain without one.
    CSprite* TerrainOf(const CProvince& province) const;
    /// Construction picture, marker and bar, or the bar away.
    void DrawConstruction(CProvince& province);
    void DrawLevy(CProvince& province);
    void DrawLowerHalf(CProvince& province);
    void DrawSiege(CProvince& province);
    /// The strength left, 1 - progress, as a bar straight into the drawing image.
    void DrawStrengthBar(float progress);
    /// The hostile units standing in the province: neither retreating nor moving, their
    /// owner at war with its controller.
    static std::vector<CTQUnit*> Besiegers(const CProvince& province);
    /// The province's siege leader, else the best commander of the first besieger that has one.
    static CCharacter* FindSiegeLeader(const CProvince& province);
    /// The leader's box, made anew when the leader changed.
    void UpdateLeaderBox(const CCharacter& leader);
    /// The battering ram or the catapult, at most every 480 ticks for all province windows.
    void PlaySiegeSound();
    /// The build buttons of build mode; a click posts the building: its answer, 0 when none.
    int HandleBuildButtons(CTQEvent* event, CProvince& province, bool& started);
    /// A left release on the levy, the marker or the terrain picture: kTaken, else 0.
    int HandleLeftRelease(std::int32_t x, std::int32_t y, CProvince& province);
    /// The banners, then the pillage button.
    int HandleLowerHalf(CTQEvent* event, CProvince& province);

    /// The buildings shown: present and not hidden by their upgrade, or in build mode
    /// buildable. The loop order is the caller's.
    bool ShowsBuilt(const CProvince& province, std::int32_t index) const;
    bool ShowsBuildButton(const CProvince& province, std::int32_t index) const;
    /// The highest fort the province has, 39..43; kNoProvinceImprovement for none.
    static std::int32_t HighestFort(const CProvince& province);
    const char* LevyTooltip(CProvince& province);
    const char* ConstructionTooltip(const CProvince& province, std::int32_t x, std::int32_t y);
    const char* RowText(const CProvince& province, std::int32_t y);
    const char* IncomeReport(const CProvince& province);
    /// The levy figure is out and the point on its click area.
    bool IsOnLevy(CProvince& province, std::int32_t x, std::int32_t y);
    /// The building under the point among those shown, from 43 down: its index, or
    /// kNoProvinceImprovement.
    std::int32_t BuildingAt(const CProvince& province, std::int32_t x, std::int32_t y);

    CTQPlayer* owner_;
    std::array<std::unique_ptr<CSprite>, kTerrainBackgrounds> terrains_;
    std::array<std::unique_ptr<CStandsBanner>, kEstates> banners_;
    CUnitSprite levyFigure_;
    CSprite buildMarker_;
    CSprite infoPanel_;
    std::array<std::unique_ptr<CSprite>, kCastles> castles_;
    CSprite siegeBackground_;
    CSprite siegeFrame_;
    CSprite siegeAnimation_;
    CSprite levyClickArea_;
    CTQGenericButton pillageButton_;
    CTQStatusBar levyBar_;
    CTQStatusBar constructionBar_;
    std::unique_ptr<COverlapBox> leaderBox_;
    CTQID cachedLeader_{};
    std::unique_ptr<COverlapBox> effectBox_;
    bool buildMode_ = false;
    std::int32_t shownProvince_ = 0;
    std::array<std::unique_ptr<CTQBtn>, kProvinceImprovementCount> buildButtons_;
    ScreenSurface screen_;
    std::string text_;
};
