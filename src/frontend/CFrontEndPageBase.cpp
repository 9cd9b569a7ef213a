/** @file CFrontEndPageBase.cpp The page base: the background, the start-up countdown and the answers of a page that is none. */
#include "frontend/CFrontEndPageBase.h"

#include "drawing/CImage.h"
#include "drawing/CVideo.h"

namespace {

constexpr std::int32_t kScreenWidth = 1024;
constexpr std::int32_t kScreenHeight = 768;

} // namespace

CFrontEndPageBase::CFrontEndPageBase(const char* background)
    : background_(background != nullptr ? std::make_unique<CImage>(background, 1, 0) : nullptr)
{
}

CFrontEndPageBase::~CFrontEndPageBase() = default;

// Derived pages call this first and stop on a non-zero answer. With the countdown at 5, the first
// five events are answered kTaken whatever they are, and the sixth is the first to reach the
// page's own widgets.
int CFrontEndPageBase::HandleEvent(CTQEvent*)
{
    if (startUpCountdown_ != 0) {
        --startUpCountdown_;
        return kTaken;
    }
    return 0;
}

int CFrontEndPageBase::Draw(std::int32_t)
{
    CImage* screen = CVideo::GetDrawingImage();
    // A page made with a null name has no background, and there may be no drawing image; either
    // way nothing is drawn.
    if (background_ != nullptr && screen != nullptr) {
        background_->Blit(0, 0, 0, 0, kScreenWidth, kScreenHeight, nullptr, *screen);
    }
    return 0;
}

std::int32_t CFrontEndPageBase::GetPageId() const
{
    return -1;
}

std::int32_t CFrontEndPageBase::GetNextPage() const
{
    return -1;
}

const char* CFrontEndPageBase::GetResultName() const
{
    return kDefaultResultName;
}

const char* CFrontEndPageBase::GetPlayerName() const
{
    return nullptr;
}
