/** @file ChatRecipients.cpp The session's player table lent to the chat. */
#include "widgets/ChatRecipients.h"

namespace {
const ChatRecipients* g_recipients = nullptr;
}

void SetChatRecipients(const ChatRecipients* recipients)
{
    g_recipients = recipients;
}

const ChatRecipients* GetChatRecipients()
{
    return g_recipients;
}
