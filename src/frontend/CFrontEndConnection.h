/** @file CFrontEndConnection.h The multiplayer connection page: the player's name and the way to meet the others. */
#pragma once

#include "frontend/CFrontEndPageBase.h"

#include <array>
#include <cstdint>
#include <memory>

class CEditBox;
class CSprite;
class CTQBtn;

/// The first page on the way to a multiplayer game. The player types the name the
/// others will see and picks the local network, the online lobby or an address over
/// TCP/IP, or goes back. Whichever button leaves the page, the name as it stands in the
/// entry line, committed or not, goes to the controller, which keeps it in the settings.
class CFrontEndConnection : public CFrontEndPageBase {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend_big.bmp";
    static constexpr const char* kBoxFile = "GFX\\interface\\frontend\\box_doublesize.bmp";
    static constexpr std::int32_t kButtons = 4;
    static constexpr std::size_t kNameSize = 64;

    /// The start picture chosen at start-up gives the background.
    explicit CFrontEndConnection(std::uint32_t startPicture);
    ~CFrontEndConnection() override;

    /// The start-up countdown, the name line, then the buttons in order.
    int HandleEvent(CTQEvent* event) override;
    /// The background, the name's box and line, the buttons.
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override;
    std::int32_t GetNextPage() const override;
    /// The name the page leaves with.
    const char* GetPlayerName() const override;

    CTQBtn& GetButton(std::int32_t index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
    CEditBox& GetNameEdit() const { return *nameEdit_; }
    const CSprite& GetNameBox() const { return *nameBox_; }

private:
    void TakeName();

    std::array<std::unique_ptr<CTQBtn>, kButtons> buttons_;
    std::unique_ptr<CSprite> nameBox_;
    std::unique_ptr<CEditBox> nameEdit_;
    std::int32_t nextPage_ = -1;
    std::array<char, kNameSize> name_{};
};
