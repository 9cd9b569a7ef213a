/** @file CPlayerInfoMessage.cpp The notice widget: its box and when it goes. */
#include "windows/CPlayerInfoMessage.h"

#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageBox.h"

CPlayerInfoMessage::CPlayerInfoMessage(const char* text, std::uint32_t flag, const CDate& offset)
    : CPlayerInfo(offset), box_(std::make_unique<CMessageBox>(text != nullptr ? text : "", kBoxSeconds)), flag_(flag)
{
    SetName("info-message");
    // The widget draws the box and hands it its events.
    if (CInterface* face = GetInterface()) {
        face->RemoveWindow(box_.get());
    }
}

CPlayerInfoMessage::~CPlayerInfoMessage() = default;

int CPlayerInfoMessage::HandleEvent(CTQEvent* event)
{
    if (event != nullptr && event->GetType() == CTQEVT_REMOVE_PLAYER_INFO) {
        return 1;
    }
    if (IsPastExpiryDate() || box_ == nullptr) {
        return 1;
    }
    return box_->HandleEvent(event);
}

int CPlayerInfoMessage::Draw(std::int32_t pass)
{
    if (box_ != nullptr) {
        box_->Draw(pass);
    }
    return 0;
}
