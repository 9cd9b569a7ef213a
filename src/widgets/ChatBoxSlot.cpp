/** @file ChatBoxSlot.cpp The local player's chat-box field. */
#include "widgets/ChatBoxSlot.h"

#include <utility>

namespace {
std::unique_ptr<ChatBox> g_chatBox;
}

void SetOpenChatBox(std::unique_ptr<ChatBox> box)
{
    g_chatBox = std::move(box);
}

ChatBox* GetOpenChatBox()
{
    return g_chatBox.get();
}

void DeleteOpenChatBox()
{
    g_chatBox.reset();
}
