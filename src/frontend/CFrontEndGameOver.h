/** @file CFrontEndGameOver.h What the winner and loser pages share: the end-game picture, the title and the OK button back to the menu. */
#pragma once

#include "frontend/CFrontEndPageBase.h"
#include "widgets/KeyCodes.h"

#include <cstdint>
#include <memory>

class CFEEndGame;
class CTQBtn;

/// A page the game core shows when a game ends, with the title it gives; OK (or
/// Return) leads to the main menu. The background its controller names is loaded but
/// never drawn: the end-game picture covers the screen.
class CFrontEndGameOver : public CFrontEndPageBase {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend_big.bmp";
    static constexpr const char* kTitleFont = "gfx\\fonts\\Lafayette30.bmp";
    static constexpr std::int32_t kOkCentreX = 512;
    static constexpr std::int32_t kOkY = 561;
    static constexpr std::int32_t kTitleX = 512;
    static constexpr std::int32_t kTitleY = 80;

    ~CFrontEndGameOver() override;

    /// The OK button comes to its place first, then the start-up countdown; OK
    /// finishes the page (1) and lets go of the session's lobby; else the button's
    /// answer, or 0 when it took nothing.
    int HandleEvent(CTQEvent* event) override;
    /// The title under or over the end-game picture, then the OK button. 0.
    int Draw(std::int32_t pass) override;
    /// The main menu.
    std::int32_t GetNextPage() const override { return 0; }

    /// Keeps the pointer: the caller's text must stay (a text of the text database).
    void SetTitle(const char* title) { title_ = title; }
    const char* GetTitle() const { return title_; }
    /// A new end-game picture in place of the old.
    void RenewPicture();
    CTQBtn& GetOkButton() const { return *ok_; }

protected:
    /// The page with the background; the title over the picture, or under it.
    CFrontEndGameOver(const char* background, bool titleOnTop);

private:
    void DrawTitle() const;

    std::unique_ptr<CTQBtn> ok_;
    const char* title_ = nullptr;
    std::unique_ptr<CFEEndGame> picture_;
    bool titleOnTop_;
};
