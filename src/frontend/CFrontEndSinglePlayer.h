/** @file CFrontEndSinglePlayer.h The single-player page: a scenario or a save, a country, the options, and Start. */
#pragma once

#include "frontend/CFrontEndPageBase.h"
#include "frontend/SettingChangeLines.h"

#include <array>
#include <cstdint>
#include <memory>

class CFEListBox;
class CFrontendInfo;
class CFrontendOptions;
class CFrontendScenario;
class CNewListBox;
class CTQBtn;

/// Where a single-player game is chosen: a file from the scenarios or the saved games
/// opens the country panel of that file, a country there its information panel, and
/// Start makes that country the player's and leaves the front end for the game. The
/// options box, while open, holds the page's buttons; the changes it made are told in
/// green lines when it closes.
class CFrontEndSinglePlayer : public CFrontEndPageBase {
public:
    static constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend.bmp";
    static constexpr const char* kScenarioFolder = "scenarios";
    static constexpr const char* kSaveFolder = "scenarios\\save games";
    static constexpr std::size_t kResultNameSize = 256;

    explicit CFrontEndSinglePlayer(const char* background);
    ~CFrontEndSinglePlayer() override;

    /// The start-up countdown, then the message list, the file lists, the options box,
    /// the country panel and its information panel, then the buttons.
    int HandleEvent(CTQEvent* event) override;
    int Draw(std::int32_t pass) override;
    std::int32_t GetPageId() const override;
    std::int32_t GetNextPage() const override;
    /// The chosen file's game path without ".tqg"; empty until one is chosen.
    const char* GetResultName() const override;

    /// A green line naming the option and its new value's text (of the table of keys,
    /// by value) when the value changed; nothing when it did not.
    void ShowSettingChange(std::int32_t newValue, std::int32_t oldValue, const char* const* valueKeys,
                           std::int32_t valueCount, const char* optionKey);

    CFEListBox& GetScenarioList() const { return *scenarios_; }
    CFEListBox& GetSaveList() const { return *saves_; }
    CTQBtn& GetOptionsButton() const { return *options_; }
    CTQBtn& GetStartButton() const { return *start_; }
    CTQBtn& GetBackButton() const { return *back_; }
    CFrontendScenario* GetCountryPanel() const { return countryPanel_.get(); }
    CFrontendInfo* GetInfoPanel() const { return infoPanel_.get(); }
    CFrontendOptions& GetOptionsBox() const { return *optionsBox_; }
    CNewListBox& GetMessages() const { return *messages_; }
    std::int32_t GetChosenCountry() const { return chosenCountry_; }
    bool IsOptionsShown() const { return optionsShown_ != 0; }

private:
    /// Each file list in turn; a pick of a file opens its country panel. -1 when
    /// neither list took the event.
    int HandleFileLists(CTQEvent* event);
    /// The file of the row picked in the list becomes the chosen one.
    void ChooseFile(CFEListBox& list);
    /// The box closed: the lines of what changed.
    void CloseOptions();
    /// The country panel's answer, and a new information panel when the country changed.
    int HandleCountryPanel(CTQEvent* event);
    /// The page's three buttons; the first that is clicked acts.
    int HandleButtons(CTQEvent* event);

    std::unique_ptr<CFEListBox> scenarios_;
    std::unique_ptr<CFEListBox> saves_;
    std::unique_ptr<CTQBtn> options_;
    std::unique_ptr<CTQBtn> start_;
    std::unique_ptr<CTQBtn> back_;
    std::unique_ptr<CTQBtn> optionsAccept_;
    std::unique_ptr<CTQBtn> optionsBack_;
    std::array<char, kResultNameSize> resultName_{};
    std::unique_ptr<CFrontendScenario> countryPanel_;
    std::int32_t chosenCountry_ = -1;
    std::uint32_t optionsShown_ = 0;
    std::unique_ptr<CFrontendInfo> infoPanel_;
    std::unique_ptr<CFrontendOptions> optionsBox_;
    std::unique_ptr<CNewListBox> messages_;
    /// The settings the options box may change, as they were when it opened.
    SShownSettings optionsCopy_;
};
