/** @file CConfirmDialog.cpp The confirm box: its picture composed for the question, its place, its two buttons. */
#include "widgets/CConfirmDialog.h"

#include "data/CNewText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQCancelButton.h"
#include "widgets/CTQOKButton.h"
#include "widgets/CWindow.h"

namespace {

// Builds a confirm box around a question of unknown length and turns clicks on its two buttons
// into one answer. Show measures the question, sizes and centres the frame to fit, paints the
// texts into it once and places the buttons. Draw then copies that finished picture to the screen,
// and HandleEvent runs OnConfirm when OK is released. Until Show has run, both return 0.
constexpr std::int32_t kQuestionX = 16;
constexpr std::int32_t kQuestionY = 50;
constexpr std::int32_t kCentre = CConfirmDialog::kWidth / 2;
constexpr std::int32_t kHeaderY = 18;
/// The two fixed lines stand this far below the question's top.
constexpr std::int32_t kFirstLine = 60;
constexpr std::int32_t kSecondLine = 74;
constexpr std::int32_t kCancelCentre = 80;
constexpr std::int32_t kOkCentre = 240;
/// The buttons' tops above the box's bottom edge.
constexpr std::int32_t kButtonsRise = 30;

CFont* Font(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

void DrawLine(const char* font, const char* key, std::int32_t y, CImage* image)
{
    if (CFont* f = Font(font)) {
        f->DrawTextCentered(LookupText(key), kCentre, y, image, CVideo::MakeColor(255, 255, 255), nullptr);
    }
}

} // namespace

CConfirmDialog::CConfirmDialog() = default;

CConfirmDialog::~CConfirmDialog() = default;

// Calls the pure virtual GetText, so it must run on the finished object and not from the base
// constructor.
void CConfirmDialog::Show()
{
    const std::string question = GetText();
    // The list is filled before it has a surface, because its height decides how tall the frame
    // must be.
    CNewListBox text(kTextWidth, CVideo::GetHeight(), 0, 0);
    text.AddTextWithColour(question.c_str(), CVideo::MakeColor(255, 255, 255));
    const std::int32_t t = text.GetTotalHeight();
    // A question 40 pixels high gives a box of 160: the text spans 50 to 90, the fixed lines stand
    // at 100 and 114, the buttons at 130. On an 800 x 600 screen its corner is 240, 220.
    const std::int32_t height = t + kExtraHeight;

    CPoint corner{CVideo::GetWidth() / 2 - kWidth / 2, CVideo::GetHeight() / 2 - height / 2};
    x_ = corner.x;
    y_ = corner.y;
    frame_ = std::make_unique<CWindow>();
    frame_->Create(&corner, kWidth, height, kFrameKind);
    CImage* image = frame_->GetSurface();
    text.SetSurface(image);
    text.SetPosition(kQuestionX, kQuestionY);
    text.Draw(0);
    DrawLine(kHeaderFont, "DWMLORD", kHeaderY, image);
    DrawLine(kLineFont, "DWAREYOUSURE1", t + kFirstLine, image);
    DrawLine(kLineFont, "DWAREYOUSURE2", t + kSecondLine, image);

    ok_ = std::make_unique<CTQOKButton>();
    cancel_ = std::make_unique<CTQCancelButton>();
    ok_->SetPosition(x_ + kOkCentre - ok_->GetFrameWidth() / 2, y_ + height - kButtonsRise);
    cancel_->SetPosition(x_ + kCancelCentre - cancel_->GetFrameWidth() / 2, y_ + height - kButtonsRise);
}

int CConfirmDialog::HandleEvent(CTQEvent* event)
{
    if (!ok_) {
        return 0;
    }
    if (const int answer = ok_->HandleEvent(event); answer != 0) {
        // A nonzero answer without a release, such as a press, goes back as it is and the order is
        // not yet given.
        if (!ok_->WasReleased()) {
            return answer;
        }
        OnConfirm();
        return 1;
    }
    const int answer = cancel_->HandleEvent(event);
    // CANCEL's release also answers 1, but without OnConfirm.
    return cancel_->WasReleased() ? 1 : answer;
}

int CConfirmDialog::Draw()
{
    if (!frame_) {
        return 0;
    }
    CImage* screen = CVideo::GetDrawingImage();
    if (screen != nullptr && frame_->GetSurface() != nullptr) {
        frame_->GetSurface()->BlitTo(x_, y_, *screen);
    }
    ok_->SetSurface(screen);
    cancel_->SetSurface(screen);
    ok_->Draw(0);
    cancel_->Draw(0);
    return 0;
}
