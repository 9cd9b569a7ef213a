/** @file CTQAnswerRequestWindow.cpp The answer pop-up's record: its texts, portraits and buttons. */
#include "windows/CTQAnswerRequestWindow.h"

#include "core/GameState.h"

namespace {

/// The pop-up has room for two portraits.
constexpr std::size_t kPortraits = 2;
/// The message box's text areas: the first four narrow, the rest wide, all as high.
constexpr std::size_t kNarrowAreas = 4;
constexpr std::int32_t kNarrowWidth = 160;
constexpr std::int32_t kWideWidth = 288;
constexpr std::int32_t kAreaHeight = 320;

std::vector<std::unique_ptr<CTQAnswerRequestWindow>>& OpenWindows()
{
    static std::vector<std::unique_ptr<CTQAnswerRequestWindow>> windows;
    return windows;
}

} // namespace

CTQAnswerRequestWindow& CTQAnswerRequestWindow::Open(std::int32_t playerSlot, std::unique_ptr<CRequest> request)
{
    OpenWindows().push_back(std::make_unique<CTQAnswerRequestWindow>(playerSlot, std::move(request)));
    return *OpenWindows().back();
}

const std::vector<std::unique_ptr<CTQAnswerRequestWindow>>& CTQAnswerRequestWindow::GetOpenWindows()
{
    return OpenWindows();
}

void CTQAnswerRequestWindow::CloseAll()
{
    OpenWindows().clear();
}

CTQAnswerRequestWindow::CTQAnswerRequestWindow(std::int32_t playerSlot, std::unique_ptr<CRequest> request)
    : playerSlot_(playerSlot), request_(std::move(request)), kind_(request_->GetKind())
{
    CRequest::QuestionLines lines;
    request_->GetQuestionTexts(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        textBoxes_[i] = std::make_unique<CNewListBox>(i < kNarrowAreas ? kNarrowWidth : kWideWidth, kAreaHeight, 0, 0);
        if (!lines[i].empty()) {
            textBoxes_[i]->AddText(lines[i].c_str());
        }
    }
    for (const CTQID& id : request_->GetPortraits()) {
        if (portraits_.size() == kPortraits) {
            break;
        }
        portraits_.push_back(id);
    }
}

void CTQAnswerRequestWindow::PressYes()
{
    Press(1);
}

void CTQAnswerRequestWindow::PressNo()
{
    Press(0);
}

bool CTQAnswerRequestWindow::IsRequestOpen() const
{
    return request_->IsValid() && request_->CanAccept() && !(GetCurrentDate() > request_->GetAnswerDate());
}

void CTQAnswerRequestWindow::Press(std::int32_t answer)
{
    pressed_ = answer;
    request_->PostResponseEvent(answer);
}
