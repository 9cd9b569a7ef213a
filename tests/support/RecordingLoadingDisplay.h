/** @file RecordingLoadingDisplay.h A loading display that keeps what the loaders told it at each showing. */
#pragma once

#include "scenario/CLoadingDisplay.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// One showing: the progress and the caption it showed.
using LoadingStep = std::pair<std::int32_t, std::string>;

class RecordingLoadingDisplay : public CLoadingDisplay {
public:
    /// The showings go into the list given, which outlives the display; none: its own.
    explicit RecordingLoadingDisplay(std::vector<LoadingStep>* steps = nullptr) : steps_(steps ? steps : &own_) {}

    std::int32_t GetProgress() const override { return progress_; }
    void SetProgress(std::int32_t progress) override { progress_ = progress; }
    void SetText(const char* text) override { text_ = text != nullptr ? text : ""; }
    void Show() override { steps_->emplace_back(progress_, text_); }

    const std::string& GetText() const { return text_; }
    std::int32_t GetShowCount() const { return static_cast<std::int32_t>(steps_->size()); }

private:
    std::int32_t progress_ = 0;
    std::string text_;
    std::vector<LoadingStep> own_;
    std::vector<LoadingStep>* steps_;
};
