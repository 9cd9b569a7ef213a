/** @file CMessageHandler.cpp The message handler's posting operations and its settings page. */
#include "widgets/CMessageHandler.h"

#include "graphics/CSprite.h"
#include "widgets/CMessageHandEntry.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewRadioButton.h"
#include "widgets/CTQGenericButton.h"

CMessageHandler::CMessageHandler() = default;

CMessageHandler::~CMessageHandler()
{
    ReleaseSettingsPage();
}

int CMessageHandler::PostMessage1(std::int32_t, std::int32_t, MessageValue) { return 0; }
int CMessageHandler::PostMessage2(std::int32_t, std::int32_t, MessageValue, MessageValue) { return 0; }
int CMessageHandler::PostMessage3(std::int32_t, std::int32_t, MessageValue, MessageValue, MessageValue) { return 0; }
int CMessageHandler::PostMessage4(std::int32_t, std::int32_t, MessageValue, MessageValue, MessageValue, MessageValue)
{
    return 0;
}
int CMessageHandler::PostMessage6(std::int32_t, std::int32_t, MessageValue, MessageValue, MessageValue, MessageValue,
                                  MessageValue, MessageValue)
{
    return 0;
}
int CMessageHandler::PostMessageAt2(std::int32_t, std::int32_t, MessageValue, MessageValue, std::int32_t) { return 0; }
int CMessageHandler::PostMessageAt3(std::int32_t, std::int32_t, MessageValue, MessageValue, MessageValue, std::int32_t)
{
    return 0;
}
int CMessageHandler::PostMessageAt4(std::int32_t, std::int32_t, MessageValue, MessageValue, MessageValue, MessageValue,
                                    std::int32_t)
{
    return 0;
}
int CMessageHandler::PostMessageAt5(std::int32_t, std::int32_t, MessageValue, MessageValue, MessageValue, MessageValue,
                                    MessageValue, std::int32_t)
{
    return 0;
}
int CMessageHandler::ComposeMessageText(std::int32_t, std::string&) { return 0; }
int CMessageHandler::AddMessage(std::int32_t, std::int32_t, const char*, std::int32_t, std::int32_t) { return 0; }
void CMessageHandler::BuildSettingsPage(CSprite* parent) { parent_ = parent; }
void CMessageHandler::ReleaseSettingsPage() {}
int CMessageHandler::HandleEvent(CTQEvent*) { return 0; }
int CMessageHandler::Draw(std::int32_t) { return 0; }
void CMessageHandler::SelectDisplayChoice() {}
CTQMenuBtn* CMessageHandler::GetChoiceButton(std::int32_t) const { return nullptr; }
const char* CMessageHandler::GetFirstEventText() { return nullptr; }
const char* CMessageHandler::GetSecondEventText() { return nullptr; }

CMessageHandler& GetMessageHandler()
{
    static CMessageHandler handler;
    return handler;
}

void ReplaceMasterCallCode(std::string&) {}
