/** @file CSetUpCountryArea.h The country part of the multiplayer set-up pages: the chosen file's countries, the one this machine's player took, and its information panel. */
#pragma once

#include <cstdint>
#include <memory>

class CFrontendInfo;
class CFrontendScenario;
class CTQBtn;
class CTQEvent;

/// What the host and client pages show of the chosen file: its country selection once
/// a file is chosen (the client's once its copy matches), the country this machine's
/// player chose there, told to the session as he picks it, and that country's panel.
class CSetUpCountryArea {
public:
    CSetUpCountryArea();
    ~CSetUpCountryArea();
    CSetUpCountryArea(const CSetUpCountryArea&) = delete;
    CSetUpCountryArea& operator=(const CSetUpCountryArea&) = delete;

    /// The countries of the file (a game path without ".tqg"); none chosen, no panel.
    void Open(const char* path);
    /// No file, no country, no panel.
    void Close();
    /// When the file's information names a settings file, the settings are read from it.
    void ReadSettingsFile() const;

    /// The selection's answer. When it answered, this machine's slot takes its choice
    /// (none included) and the session is told; a new country gets its panel. When it
    /// answered 0, the panel gets the event while the options box is closed.
    int HandleEvent(CTQEvent* event, bool optionsOpen);
    /// The host's answer for this machine's slot: the selection shows that country, and
    /// a refused choice is forgotten, so that choosing it again asks again.
    void Follow(std::int32_t country);
    /// While the options box is closed: the panel, or the heading that no country is
    /// chosen; then the selection. Without a file: START disabled and, while the box is
    /// closed, the heading of the key.
    void Draw(std::int32_t pass, bool optionsOpen, CTQBtn& start, const char* noFileKey);

    CFrontendScenario* GetSelection() const { return selection_.get(); }
    CFrontendInfo* GetInfoPanel() const { return infoPanel_.get(); }
    std::int32_t GetChosenCountry() const { return chosenCountry_; }

private:
    std::unique_ptr<CFrontendScenario> selection_;
    std::int32_t chosenCountry_ = -1;
    std::unique_ptr<CFrontendInfo> infoPanel_;
};
