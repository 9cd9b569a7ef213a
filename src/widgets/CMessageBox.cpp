/** @file CMessageBox.cpp The plain notice: its layout, its OK button and its countdown. */
#include "widgets/CMessageBox.h"

#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CInterface.h"
#include "widgets/CListBox.h"
#include "widgets/CTQOKButton.h"
#include "windows/CPlayerInfoTimer.h"

namespace {

// Shows a timed notice with one OK button. Composing paints the header and wrapped body once onto
// the window's picture; afterwards Draw repaints only the button before passing on to the window,
// and HandleEvent asks the button, then the countdown, then the window.
constexpr std::int32_t kTextLeft = 16;
/// The rows' colour code: the body is drawn grey.
constexpr const char* kRowPrefix = "%777";
/// Below the OK button.
constexpr std::int32_t kButtonGap = 8;

CFont* NoticeFont()
{
    return CFontDB::GetFont(GetFontDatabase(), CMessageBox::kFont);
}

} // namespace

CMessageBox::CMessageBox(const char* header, const char* body, std::int32_t seconds)
{
    Compose(header, body);
    Init(seconds);
}

CMessageBox::CMessageBox(const char* body, std::int32_t seconds) : CMessageBox("", body, seconds) {}

CMessageBox::CMessageBox(std::int32_t width, std::int32_t height, CPoint position)
{
    Create(&position, width, height, kBareFrameKind);
    Init(kLongSeconds);
}

// Defined here, where the button and countdown types are complete, as their unique_ptr members
// need.
CMessageBox::~CMessageBox() = default;

void CMessageBox::Compose(const char* header, const char* body)
{
    CFont* font = NoticeFont();
    const std::int32_t lines = font != nullptr ? font->WrapText(body, kTextWidth) : 0;
    const std::int32_t lineHeight = font != nullptr ? font->GetLineHeight() : 0;
    // Three wrapped lines of height 14 give 4 * 14 + 80 = 136 pixels; without a font the height is
    // 80.
    Create(nullptr, kWidth, (lines + 1) * lineHeight + 80, kFrameKind);
    // This list lives only for this call: what it paints on the window's picture stays.
    CListBox text(kTextLeft, 0, kTextWidth, lines + 2, header != nullptr ? header : "", font, font, nullptr, nullptr,
                  false);
    text.AddWrappedText(body, kRowPrefix, false);
    text.SetSurface(GetSurface());
    text.Draw(0);
}

void CMessageBox::Init(std::int32_t seconds)
{
    // The window must exist by now, as the button takes its surface.
    ok_ = std::make_unique<CTQOKButton>();
    ok_->SetSurface(GetSurface());
    countdown_ = std::make_unique<CPlayerInfoTimer>(seconds, nullptr);
    if (CInterface* face = GetInterface()) {
        face->AddWindow(this);
    }
}

int CMessageBox::HandleEvent(CTQEvent* event)
{
    ok_->HandleEvent(event);
    if (ok_->WasReleased()) {
        return kTakenDelete;
    }
    if (countdown_->HandleEvent(event) != 0) {
        return kTakenDelete;
    }
    return CWindow::HandleEvent(event);
}

int CMessageBox::Draw(std::int32_t pass)
{
    const std::int32_t x = GetWidth() / 2 - ok_->GetFrameWidth() / 2;
    const std::int32_t y = GetHeight() - ok_->GetHeight() - kButtonGap;
    ok_->SetPosition(x, y);
    ok_->Draw(pass);
    // Drawing used a position relative to the picture; until the next draw the button keeps its
    // screen position for events.
    ok_->SetPosition(x + GetX(), y + GetY());
    return CWindow::Draw(pass);
}
