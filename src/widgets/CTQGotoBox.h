/** @file CTQGotoBox.h The search panel: a province's number or name, or a country's name, and Return centre the map there. */
#pragma once

#include "core/CPoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CEditBox;
class CSprite;
class CTQEvent;

/// The search panel that the interface owns and offers input early while a game runs and
/// no chat box is open. The key "?" opens it in the middle of the screen with a prompt and
/// an empty field; Return centres the map on what the typed text names, and closes it, or
/// shows the failure prompt and keeps it open for another try; Escape closes it. In a
/// single-player game it holds the game while it is open, through the window-pause flag.
class CTQGotoBox {
public:
    static constexpr const char* kPanelFile = "gfx\\interface\\searchpanel.bmp";
    static constexpr const char* kFont = "gfx\\fonts\\proformaB12.bmp";
    static constexpr std::int32_t kFieldWidth = 550;
    static constexpr std::int32_t kMaxLength = 100;

    /// Closed, without a prompt.
    CTQGotoBox();
    /// An open box lets go of the game it holds.
    ~CTQGotoBox();
    CTQGotoBox(const CTQGotoBox&) = delete;
    CTQGotoBox& operator=(const CTQGotoBox&) = delete;

    /// Closed, only its key is taken (3); open, the field has each input first, and the box
    /// answers 3 for what it closes on and the field's answer otherwise.
    int HandleEvent(CTQEvent* input);
    /// Panel, field and prompt straight onto the screen, centred on it; nothing while closed.
    void Draw();

    bool IsActive() const { return active_; }
    /// The text of "GOTOBOX" or "GOTOBOX_FAIL"; null before the box first opened.
    const char* GetPrompt() const { return prompt_; }
    const CEditBox& GetField() const { return *field_; }

    /// The map point the text names: a province number 1..1003, else the first province
    /// of that name, else the capital of the first country of that name, letter case
    /// ignored; none when nothing matches or that country has no capital province.
    static std::optional<CPoint> Find(const std::string& text);

private:
    void Open();
    void Close();

    std::unique_ptr<CSprite> panel_;
    std::unique_ptr<CEditBox> field_;
    bool active_ = false;
    const char* prompt_ = nullptr; ///< the text database's
};
