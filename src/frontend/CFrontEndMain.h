/** @file CFrontEndMain.h The main menu: single player, multiplayer, credits, tutorial and exit. */
#pragma once

#include "frontend/CFrontEndPageBase.h"
#include "platform/win32/WinTypes.h"

#include <array>
#include <cstdint>
#include <memory>

class CTQBtn;

/// The first page the player sees. Its buttons, centred on the screen, lead to the
/// single-player page, the multiplayer connection page, the credits and the tutorial;
/// exit destroys the game window, whose shutdown ends the program.
class CFrontEndMain : public CFrontEndPageBase {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend_big.bmp";
    static constexpr std::int32_t kCentreX = 512;
    static constexpr std::int32_t kButtons = 5;

    /// The start picture chosen at start-up gives the background (1 and 2 their own
    /// pictures, any other the first); the window is the one exit destroys.
    /// The background of the start picture chosen at start-up (0, 1 or 2; any other the first's).
    static const char* StartPictureFile(std::uint32_t startPicture);

    CFrontEndMain(std::uint32_t startPicture, Windows::HWND window);
    ~CFrontEndMain() override;

    /// The start-up countdown, then the buttons in order until one takes the event; a
    /// click on one that leads on finishes the page (1).
    int HandleEvent(CTQEvent* event) override;
    /// The background, the buttons and the version text in the top right corner.
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override;
    std::int32_t GetNextPage() const override;

    CTQBtn& GetButton(std::int32_t index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

private:
    std::array<std::unique_ptr<CTQBtn>, kButtons> buttons_;
    std::int32_t nextPage_ = -1;
    Windows::HWND window_;
};
