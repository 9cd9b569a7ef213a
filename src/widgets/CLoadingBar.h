/** @file CLoadingBar.h The progress gauge at the foot of the screen while the data or a game loads, with the step's caption. */
#pragma once

#include "graphics/CDrawable.h"
#include "scenario/CLoadingDisplay.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CScoreBar;

/// The loaders draw it between their steps, outside the frame loop: it keeps the screen
/// strip it covers as it was when the load began, puts it back under each drawing and
/// pushes the strip to the display at once. What changes under the strip during the
/// load is overwritten.
class CLoadingBar : public CDrawable, public CLoadingDisplay {
public:
    /// The rows of the screen's foot that the bar keeps and draws on.
    static constexpr std::int32_t kStripRows = 250;

    CLoadingBar();
    ~CLoadingBar() override;

    /// Keeps the strip as the screen shows it now and makes the gauge for the screen's
    /// width; an earlier strip goes.
    void SaveBackground();
    /// The strip put back, the gauge with the progress held to 0..100 and the caption
    /// over it, then the strip presented twice. Before SaveBackground there is neither
    /// strip nor gauge: only the caption and the presentation. 0.
    int Draw(std::int32_t pass) override;

    std::int32_t GetProgress() const override { return progress_; }
    void SetProgress(std::int32_t progress) override { progress_ = progress; }
    void SetText(const char* text) override;
    /// The same as Draw.
    void Show() override;

    const std::string& GetText() const { return caption_; }

private:
    void RestoreStrip();

    std::vector<std::uint16_t> strip_; ///< the strip's pixels, row after row
    std::int32_t stripWidth_ = 0;
    std::int32_t stripRows_ = 0;
    std::string caption_;
    std::int32_t progress_ = 0;
    std::unique_ptr<CScoreBar> gauge_;
};

/// Every load of a run in a window shows a loading bar from now on, its strip kept as
/// the load starts.
void InstallLoadingBar();
