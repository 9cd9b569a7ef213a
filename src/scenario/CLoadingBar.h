/** @file CLoadingBar.h The loading bar shown while a game is built. */
#pragma once

#include <cstdint>
#include <string>

/// Stand-in until the widgets' loading bar arrives: its progress counter, its caption
/// and how often it was drawn, with nothing on the screen.
class CLoadingBar {
public:
    std::int32_t GetProgress() const { return progress_; }
    void SetProgress(std::int32_t progress) { progress_ = progress; }
    const std::string& GetText() const { return text_; }
    /// The bar keeps its own copy.
    void SetText(const char* text) { text_ = text != nullptr ? text : ""; }
    void Draw() { ++draws_; }
    std::int32_t GetDrawCount() const { return draws_; }

private:
    std::int32_t progress_ = 0;
    std::string text_;
    std::int32_t draws_ = 0;
};

/// The bar shown now; null while none is shown.
CLoadingBar* GetLoadingBar();
/// The front end shows a bar (null: none) while it builds a game; the bar is not owned.
void SetLoadingBar(CLoadingBar* bar);
