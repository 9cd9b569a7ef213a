/** @file CTQAnswerRequestWindow.cpp The request's pop-up: its question, its pictures and the answers it posts. */
#include "windows/CTQAnswerRequestWindow.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CRequest.h"
#include "countries/CTQCountry.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQGenericButton.h"

namespace {

// Turns a country's request into a yes-or-no pop-up. The constructor fills the text areas from the
// request, builds the box and then adds the portraits, while the base receives the sender's slot.
// Both answers go back through the request itself, which the window owns until it is destroyed.
constexpr std::int32_t kHalfSize = 1;

// A request without a sending country gives slot -1.
std::int32_t SenderSlot(const CRequest& request)
{
    const CTQCountry* sender = request.GetFromCountry();
    return sender != nullptr ? sender->GetId().number : -1;
}

std::unique_ptr<COverlapBox> Portrait(CTQID person, CPoint at)
{
    return std::make_unique<COverlapBox>(at.x, at.y, CPopupDialog::kPictureSide, CPopupDialog::kPictureSide,
                                         new CCharacterBoxEntry(person), kHalfSize, 0U);
}

} // namespace

// The base is initialised before request_, so SenderSlot still reads the request before the move
// empties the parameter. The pointer must not be null.
CTQAnswerRequestWindow::CTQAnswerRequestWindow(CTQPlayer* owner, std::unique_ptr<CRequest> request)
    : CPopupDialog(owner, SenderSlot(*request)), request_(std::move(request))
{
    CRequest::QuestionLines lines;
    request_->GetQuestionTexts(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        GetArea(static_cast<std::int32_t>(i)).AddText(lines[i].c_str());
    }
    SetMessageType(request_->GetKind());
    GetAcceptButton().SetHotkey(kNoKey);
    Build();

    std::vector<CTQID> persons;
    // Unknown ids are skipped and do not use up a place: with A unknown and B and C known, B goes
    // left and C right.
    for (const CTQID& id : request_->GetPortraits()) {
        if (persons.size() < 2 && FindIdentity(id) != nullptr) {
            persons.push_back(id);
        }
    }
    if (!persons.empty()) {
        const CPoint at{kLeftPicture, kPictureTop};
        SetLeftPicture(Portrait(persons[0], at), at);
    }
    if (persons.size() > 1) {
        const CPoint at{GetWidth() - kRightPictureInset, kPictureTop};
        SetRightPicture(Portrait(persons[1], at), at);
    }
}

CTQAnswerRequestWindow::~CTQAnswerRequestWindow() = default;

void CTQAnswerRequestWindow::OnAccept()
{
    request_->PostResponseEvent(1);
}

void CTQAnswerRequestWindow::OnDecline()
{
    request_->PostResponseEvent(0);
}

bool CTQAnswerRequestWindow::IsValid()
{
    // The answer date itself still counts, as only a later current date ends the request.
    return request_->IsValid() && request_->CanAccept() && !(GetCurrentDate() > request_->GetAnswerDate());
}
