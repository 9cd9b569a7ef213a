/** @file CFrontendInfo.h The panel of a chosen country on the menu pages: its arms, its ruler, his titles and the map around its capital. */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CCoatOfArms;
class CNewListBox;
class CPortrait;
class CSprite;
class CTQEvent;
class CTQScenarioInformation;

/// Shows the country of a title slot as the scenario's header describes it, before the
/// game is built. The page that chose the country owns it and makes a new one when the
/// choice changes; while it lives it owns the game map's view (rectangle, mode, zoom,
/// centre).
class CFrontendInfo {
public:
    static constexpr const char* kFrameFile = "gfx/interface/frontend/scenariomap_frame.bmp";
    static constexpr std::int32_t kArmsX = 544;
    static constexpr std::int32_t kArmsY = 192;
    static constexpr std::int32_t kPortraitX = 864;
    static constexpr std::int32_t kPortraitY = 192;
    static constexpr std::int32_t kTitlesX = 620;
    static constexpr std::int32_t kTitlesY = 336;
    static constexpr std::int32_t kTitlesWidth = 308;
    static constexpr std::int32_t kTitlesHeight = 80;
    static constexpr std::int32_t kMapLeft = 576;
    static constexpr std::int32_t kMapTop = 32;
    static constexpr std::int32_t kMapRight = 960;
    static constexpr std::int32_t kMapBottom = 256;
    /// The map mode of realms as the chosen country sees them, at half size.
    static constexpr std::int32_t kMapMode = 7;
    static constexpr std::int32_t kMapZoom = 1;

    /// The panel of the country slot of the header (not owned; it must outlive the panel).
    CFrontendInfo(const CTQScenarioInformation* scenario, std::int32_t slot);
    virtual ~CFrontendInfo();

    CFrontendInfo(const CFrontendInfo&) = delete;
    CFrontendInfo& operator=(const CFrontendInfo&) = delete;

    /// The title line's answer to the event.
    virtual int HandleEvent(CTQEvent* event);
    /// The map, the frame, the arms, the portrait and the title line. 0.
    virtual int Draw(std::int32_t pass);

    /// The ruler's titles in one line, each rank's words before its first title.
    const std::string& GetTitleLine() const { return titleLine_; }
    std::int32_t GetSlot() const { return slot_; }
    CCoatOfArms* GetArms() const { return arms_.get(); }
    CPortrait* GetPortrait() const { return portrait_.get(); }
    CNewListBox* GetTitleBox() const { return titleBox_.get(); }

private:
    std::unique_ptr<CCoatOfArms> arms_;
    std::unique_ptr<CPortrait> portrait_;
    std::unique_ptr<CNewListBox> titleBox_;
    const CTQScenarioInformation* scenario_;
    std::int32_t slot_;
    std::unique_ptr<CSprite> frame_;
    std::string titleLine_;
};
