/** @file CLoadingDisplay.h What a long load shows of its progress: the face the loaders step, made by the display when there is one. */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

/// The progress of a load as its loaders report it between their steps, outside the
/// frame loop: a percentage, the caption of the step and a drawing at once. The display
/// of a windowed run implements it; a run without a screen has none.
class CLoadingDisplay {
public:
    CLoadingDisplay() = default;
    CLoadingDisplay(const CLoadingDisplay&) = delete;
    CLoadingDisplay& operator=(const CLoadingDisplay&) = delete;
    virtual ~CLoadingDisplay() = default;

    virtual std::int32_t GetProgress() const = 0;
    /// Percent; the display keeps what it is given and clamps only what it draws.
    virtual void SetProgress(std::int32_t progress) = 0;
    /// The display keeps its own copy.
    virtual void SetText(const char* text) = 0;
    /// Shows the progress and the caption on the screen now.
    virtual void Show() = 0;
};

/// Makes a display for a load that starts now, with what the screen shows kept.
using LoadingDisplayMaker = std::function<std::unique_ptr<CLoadingDisplay>()>;

/// The windowed run installs its maker; empty, a load shows nothing.
void SetLoadingDisplayMaker(LoadingDisplayMaker maker);
/// A new display from the maker; null without one.
std::unique_ptr<CLoadingDisplay> MakeLoadingDisplay();

/// The display of the load under way; null while none is shown.
CLoadingDisplay* GetLoadingDisplay();
/// The loader that made a display shows it (null: none) while its load runs; not owned.
void SetLoadingDisplay(CLoadingDisplay* display);

/// A load's display, made when the load starts and shown as the global one until the
/// load ends, however it ends: a fatal error in the middle leaves no display behind.
class LoadingDisplayScope {
public:
    LoadingDisplayScope();
    ~LoadingDisplayScope();
    LoadingDisplayScope(const LoadingDisplayScope&) = delete;
    LoadingDisplayScope& operator=(const LoadingDisplayScope&) = delete;

    /// The progress, the caption and a drawing; nothing without a display.
    void Step(std::int32_t progress, const char* text);
    /// The display goes before the scope does.
    void End();

private:
    std::unique_ptr<CLoadingDisplay> display_;
};
