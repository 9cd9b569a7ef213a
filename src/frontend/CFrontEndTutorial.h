/** @file CFrontEndTutorial.h The page of the tutorial's chapters: each starts its chapter as a game. */
#pragma once

#include "frontend/CFrontEndPageBase.h"

#include <array>
#include <cstdint>
#include <memory>

class CTQBtn;

/// Seven buttons in a column: the first six start the tutorial's chapters 1 to 6 as
/// games of the tutorial's country, the last goes back to the main menu. The menus show
/// it when a tutorial game ends.
class CFrontEndTutorial : public CFrontEndPageBase {
public:
    static constexpr std::int32_t kPageId = 1;
    static constexpr std::int32_t kButtons = 7;
    static constexpr std::int32_t kChapters = kButtons - 1;
    /// The country slot a tutorial's player plays.
    static constexpr std::int32_t kTutorialCountry = 1298;
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend_big.bmp";
    static constexpr std::int32_t kColumnX = 400;
    static constexpr std::int32_t kFirstY = 160;
    static constexpr std::int32_t kSpacing = 40;

    /// The page with the background; the session forgets its players.
    explicit CFrontEndTutorial(const char* background);
    ~CFrontEndTutorial() override;

    /// After the start-up countdown every button gets the event; the first clicked
    /// acts: a chapter makes the tutorial's country the player's and finishes the page
    /// for its game (1), the last finishes it for the main menu (1); else 0.
    int HandleEvent(CTQEvent* event) override;
    /// The background and the buttons. 0.
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override { return kPageId; }
    std::int32_t GetNextPage() const override { return nextPage_; }
    /// "Tutorial\Chapter<n>" once a chapter was chosen.
    const char* GetResultName() const override { return resultName_; }

    CTQBtn& GetButton(std::int32_t k) const { return *buttons_.at(static_cast<std::size_t>(k)); }

private:
    /// Makes the chapter's game the page's result, its country the player's.
    void ChooseChapter(std::int32_t chapter);

    std::array<std::unique_ptr<CTQBtn>, kButtons> buttons_;
    std::int32_t nextPage_ = -1;
    char resultName_[256] = {};
};
