/** @file COptMain.h The in-game options page: save, export, the game settings, hints, quit and back. */
#pragma once

#include "graphics/CDrawable.h"
#include "widgets/CInputable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CFileDialog;
class CGameSettings;
class CSprite;
class CTQBtn;
class CTQEvent;

/// The menu the player opens during a game: a centred picture with six buttons. While
/// it is open it takes all of the player's input and is offered every system event
/// first, and a game that is no network session of several players stands still. The
/// display list owns it and deletes it once it answers that it is closing.
class COptMain : public CDrawable, public CInputable {
public:
    static constexpr const char* kBackgroundFile = "gfx\\settings\\setupscreen_bg.bmp";
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend_big.bmp";
    static constexpr const char* kHeaderFont = "gfx\\fonts\\Lafayette30.bmp";
    static constexpr const char* kSaveFolder = "scenarios\\save games";
    static constexpr const char* kExportFolder = "scenarios\\tq2";
    static constexpr const char* kExtension = "tqg";
    static constexpr std::int32_t kLayer = 8999;
    /// The buttons, top to bottom.
    enum Button : std::int32_t { kSave, kExport, kOptions, kHints, kQuit, kBack, kButtons };

    /// The page made, placed and shown; the clock held outside a network game of
    /// several players. The page becomes the open one.
    COptMain();
    /// Leaves the display list and the input; the clock runs again outside a network
    /// game of several players.
    ~COptMain() override;

    /// The open sub-page's, else the buttons': see the page's rules. 1 while closing.
    int HandleEvent(CTQEvent* event) override;
    int HandleInput(CTQEvent* event) override;
    /// The background, then the open dialog, else the settings page, else the header
    /// and the buttons. 0.
    int Draw(std::int32_t pass) override;
    /// Strictly inside the background.
    bool IsInside(std::int32_t x, std::int32_t y) const;

    /// The open page; null when none is.
    static COptMain* GetOpen();
    /// The save's name offered: the local country's name, the year, the month's name
    /// and the day of the month, joined by "_".
    static std::string DefaultSaveName();

    CSprite& GetBackground() const { return *background_; }
    CTQBtn& GetButton(Button button) const { return *buttons_.at(static_cast<std::size_t>(button)); }
    CFileDialog* GetDialog() const { return dialog_.get(); }
    CGameSettings* GetSettings() const { return settings_.get(); }
    bool IsClosing() const { return closing_ != 0; }

private:
    /// The open page is forgotten: input and system events go on as before.
    void LetGo();
    /// A finished dialog: on confirmation the file saved at the frame's end or exported now.
    int EndDialog(int answer);
    /// The button's action.
    int Act(Button button, int answer);
    /// The question of leaving the game, by who is asking.
    static const char* QuitKey();

    std::unique_ptr<CSprite> background_;
    std::array<std::unique_ptr<CTQBtn>, kButtons> buttons_;
    std::uint32_t saveDialogOpen_ = 0;
    std::uint32_t exportDialogOpen_ = 0;
    std::uint32_t settingsOpen_ = 0;
    std::uint32_t closing_ = 0;
    std::unique_ptr<CFileDialog> dialog_;
    std::unique_ptr<CGameSettings> settings_;
};
