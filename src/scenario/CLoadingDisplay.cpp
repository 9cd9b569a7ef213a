/** @file CLoadingDisplay.cpp The maker of the loading displays and the one shown now. */
#include "scenario/CLoadingDisplay.h"

#include <utility>

namespace {

// Holds the installed maker and the display shown now; a LoadingDisplayScope takes its display
// from the one and publishes it through the other.
LoadingDisplayMaker g_maker;
CLoadingDisplay* g_display = nullptr;

} // namespace

void SetLoadingDisplayMaker(LoadingDisplayMaker maker)
{
    g_maker = std::move(maker);
}

std::unique_ptr<CLoadingDisplay> MakeLoadingDisplay()
{
    // Calling an empty std::function would throw, so no maker gives null.
    return g_maker ? g_maker() : nullptr;
}

CLoadingDisplay* GetLoadingDisplay()
{
    return g_display;
}

void SetLoadingDisplay(CLoadingDisplay* display)
{
    g_display = display;
}

LoadingDisplayScope::LoadingDisplayScope() : display_(MakeLoadingDisplay())
{
    SetLoadingDisplay(display_.get());
}

LoadingDisplayScope::~LoadingDisplayScope()
{
    End();
}

void LoadingDisplayScope::Step(std::int32_t progress, const char* text)
{
    if (display_ == nullptr) {
        return;
    }
    display_->SetProgress(progress);
    display_->SetText(text);
    display_->Show();
}

void LoadingDisplayScope::End()
{
    // A display set by someone else since stays; our own pointer is cleared before the reset
    // destroys its object.
    if (GetLoadingDisplay() == display_.get()) {
        SetLoadingDisplay(nullptr);
    }
    display_.reset();
}
