/** @file CLoadingBar.cpp The loading bar shown now. */
#include "scenario/CLoadingBar.h"

namespace {

CLoadingBar* g_loadingBar = nullptr;

} // namespace

CLoadingBar* GetLoadingBar()
{
    return g_loadingBar;
}

void SetLoadingBar(CLoadingBar* bar)
{
    g_loadingBar = bar;
}
