/** @file CRealmWindow.h The information window of the realm map mode: the ruler, the laws and advances tabs and the seal that carries out the tab's choice. */
#pragma once

#include "windows/CInformationWindow.h"

#include <cstdint>
#include <memory>
#include <string>

class CAdvancesTab;
class CLawsTab;
class COverlapBox;
class CRealmTab;
class CTQBtn;
class CTQPlayer;

/// The window of map mode 14, in which the player institutes a law of his realm or
/// makes a group of advances a development focus. It opens on the laws tab at every
/// visit; the tabs keep their choices between visits.
class CRealmWindow : public CInformationWindow {
public:
    static constexpr std::int32_t kLawsTab = 0;
    static constexpr std::int32_t kAdvancesTab = 1;

    /// The owner is the local player; not owned.
    explicit CRealmWindow(CTQPlayer& owner);
    ~CRealmWindow() override;

    /// The tab buttons and the seal made current, then the current tab, the seal, the
    /// tab buttons, the portrait and the base in turn.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    /// Keeps the map view, makes the ruler's portrait, lets the tabs show their choices
    /// on the map again, names the realm in the header and opens the laws tab.
    void Refresh() override;
    /// The map view kept by the refresh comes back.
    void OnHide() override;
    /// Over the seal, what it would do; elsewhere the current tab's tooltip.
    const char* GetTooltip(std::int32_t x, std::int32_t y) override;
    /// The current tab's drop-down text.
    const char* GetDropDownText(std::int32_t x, std::int32_t y) override;

    std::int32_t GetCurrentTabIndex() const { return currentTab_; }
    CRealmTab& GetCurrentTab() const;
    CLawsTab& GetLawsTab() const { return *lawsTab_; }
    CAdvancesTab& GetAdvancesTab() const { return *advancesTab_; }
    CTQBtn& GetLawsButton() const { return *lawsButton_; }
    CTQBtn& GetAdvancesButton() const { return *advancesButton_; }
    CTQBtn& GetSeal() const { return *seal_; }
    COverlapBox* GetPortraitBox() const { return portrait_.get(); }

private:
    CTQBtn& CurrentTabButton() const;

    CTQPlayer& owner_;
    std::unique_ptr<CSprite> background_;
    std::unique_ptr<COverlapBox> portrait_;
    std::unique_ptr<CTQBtn> lawsButton_;
    std::unique_ptr<CTQBtn> advancesButton_;
    std::unique_ptr<CTQBtn> seal_;
    std::int32_t currentTab_ = kLawsTab;
    std::unique_ptr<CLawsTab> lawsTab_;
    std::unique_ptr<CAdvancesTab> advancesTab_;
};
