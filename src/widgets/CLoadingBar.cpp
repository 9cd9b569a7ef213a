/** @file CLoadingBar.cpp The loading bar's strip, gauge and caption, and its maker. */
#include "widgets/CLoadingBar.h"

#include "drawing/CImage.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CScoreBar.h"

#include <algorithm>
#include <cstring>

namespace {

// Paints a progress gauge and a caption over the bottom strip of the screen's image and presents
// just that strip. SaveBackground has to run first: it copies the strip's pixels and builds the
// gauge for the current screen width. Draw puts the copy back before painting, so that a new
// caption does not pile up on the last one. InstallLoadingBar registers a maker that does the
// saving, so a bar it makes is ready to draw.
constexpr std::int32_t kWideScreen = 1280;
constexpr std::int32_t kWideY = 810;
constexpr std::int32_t kNarrowY = 624;
constexpr std::uint32_t kWideGaugeHeight = 5;
constexpr std::uint32_t kNarrowGaugeHeight = 12;
constexpr std::uint32_t kNarrowGaugeWidth = 1024;
constexpr std::int32_t kFullProgress = 100;
constexpr std::int32_t kPresents = 2;
constexpr const char* kCaptionFont = "gfx\\fonts\\proforma12.bmp";

bool IsWideScreen()
{
    // Only a width of exactly 1280 gets the wide layout; other widths, larger ones included, get
    // the narrow one.
    return CVideo::GetWidth() == kWideScreen;
}

/// The first row of the strip in an image of that height.
std::int32_t StripTop(std::int32_t height)
{
    // An image with fewer rows than the strip is taken whole, from row 0.
    return std::max(height - CLoadingBar::kStripRows, 0);
}

} // namespace

CLoadingBar::CLoadingBar()
{
    SetName("d");
}

CLoadingBar::~CLoadingBar() = default;

void CLoadingBar::SaveBackground()
{
    // Without a screen of 16-bit pixels the strip stays empty, and nothing is put back.
    strip_.clear();
    CImage* screen = CVideo::GetDrawingImage();
    if (screen != nullptr && screen->GetBytesPerPixel() == 2) {
        const std::int32_t top = StripTop(screen->GetHeight());
        stripWidth_ = screen->GetWidth();
        stripRows_ = screen->GetHeight() - top;
        // The copy packs its rows without the padding that the screen's pitch may add, so the two
        // sides step by different amounts.
        strip_.resize(static_cast<std::size_t>(stripWidth_) * static_cast<std::size_t>(stripRows_));
        if (const std::uint8_t* first = screen->LockAt(0, top)) {
            for (std::int32_t row = 0; row < stripRows_; ++row) {
                std::memcpy(&strip_[static_cast<std::size_t>(row) * static_cast<std::size_t>(stripWidth_)],
                            first + static_cast<std::ptrdiff_t>(row) * screen->GetPitch(),
                            static_cast<std::size_t>(stripWidth_) * sizeof(std::uint16_t));
            }
        }
        screen->Unlock();
    }
    const bool wide = IsWideScreen();
    // Built even when no strip could be kept, since Draw leaves the gauge out while there is none.
    gauge_ = std::make_unique<CScoreBar>(kFullProgress, wide ? kWideScreen : kNarrowGaugeWidth, 26, 101, 0);
    gauge_->SetHeight(wide ? kWideGaugeHeight : kNarrowGaugeHeight);
    gauge_->SetShowNumber(false);
    gauge_->SetFrame(false);
}

void CLoadingBar::RestoreStrip()
{
    CImage* screen = CVideo::GetDrawingImage();
    if (screen == nullptr || strip_.empty() || screen->GetBytesPerPixel() != 2) {
        return;
    }
    // A display changed since the strip was kept gets what of it still fits.
    const std::int32_t top = StripTop(screen->GetHeight());
    const std::int32_t rows = std::min(stripRows_, screen->GetHeight() - top);
    const std::int32_t width = std::min(stripWidth_, screen->GetWidth());
    if (std::uint8_t* first = screen->LockAt(0, top)) {
        for (std::int32_t row = 0; row < rows; ++row) {
            // The source steps by the kept width but only the smaller width is copied: a strip
            // kept at 1280 and put back on a screen 1024 wide gives the first 1024 pixels of each
            // row.
            std::memcpy(first + static_cast<std::ptrdiff_t>(row) * screen->GetPitch(),
                        &strip_[static_cast<std::size_t>(row) * static_cast<std::size_t>(stripWidth_)],
                        static_cast<std::size_t>(width) * sizeof(std::uint16_t));
        }
    }
    screen->Unlock();
}

int CLoadingBar::Draw(std::int32_t)
{
    RestoreStrip();
    const std::int32_t y = IsWideScreen() ? kWideY : kNarrowY;
    if (gauge_ != nullptr) {
        gauge_->SetPosition(0, static_cast<std::uint32_t>(y));
        // The value is held to 0 to 100, while the number below gets the raw progress: 130 is
        // passed as 100 here and as 130 there.
        gauge_->SetValue(std::clamp(progress_, 0, kFullProgress));
        // The number gates the gauge's fill: a negative progress leaves it empty.
        gauge_->SetNumber(progress_);
        gauge_->Draw(0);
    }
    CImage* screen = CVideo::GetDrawingImage();
    if (screen == nullptr) {
        return 0;
    }
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kCaptionFont);
    if (!caption_.empty() && font != nullptr) {
        // Drawn after the gauge and at the same y, so the caption lies over it.
        font->DrawTextCenteredInColor(caption_.c_str(), CVideo::GetWidth() / 2, y, screen, MakeColor(255, 255, 255),
                                      nullptr);
    }
    const Windows::RECT strip{0, StripTop(screen->GetHeight()), screen->GetWidth(), screen->GetHeight() - 1};
    for (int i = 0; i < kPresents; ++i) {
        CVideo::PresentRect(strip);
    }
    return 0;
}

// Only stores the caption, which appears with the next Draw or Show; null clears it.
void CLoadingBar::SetText(const char* text)
{
    caption_ = text != nullptr ? text : "";
}

void CLoadingBar::Show()
{
    Draw(0);
}

void InstallLoadingBar()
{
    SetLoadingDisplayMaker([]() -> std::unique_ptr<CLoadingDisplay> {
        auto bar = std::make_unique<CLoadingBar>();
        // The copy is taken as the bar is made, before its first Draw, so it holds the screen's
        // image without the bar on it.
        bar->SaveBackground();
        return bar;
    });
}
