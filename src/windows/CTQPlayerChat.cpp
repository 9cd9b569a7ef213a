/** @file CTQPlayerChat.cpp The local player's chat box: opened with Tab in a session. */
#include "windows/CTQPlayer.h"

#include "network/CDirectPlay.h"
#include "widgets/CChat.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/ChatBoxSlot.h"

#include <memory>

namespace {

/// Where the chat line starts.
constexpr std::int32_t kChatX = 252;
constexpr std::int32_t kChatY = 560;

} // namespace

bool CTQPlayer::OpenChatBox()
{
    const CDirectPlay* session = GetDirectPlay();
    if (session == nullptr || !session->IsSessionOpen()) {
        return false;
    }
    if (auto* open = dynamic_cast<CChat*>(GetOpenChatBox())) {
        open->TakeFocus();
        return true;
    }
    // The history band gives the line its place until the line is sent.
    if (CMessageHistoryList* history = GetMessageHistory()) {
        history->SetAsideShown();
    }
    SetOpenChatBox(std::make_unique<CChat>(kChatX, kChatY));
    return true;
}
