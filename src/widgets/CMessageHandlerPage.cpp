/** @file CMessageHandlerPage.cpp The message settings page, which the message handler draws and drives. */
#include "widgets/CMessageHandler.h"

#include "graphics/CSprite.h"
#include "widgets/CMessageHandEntry.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewRadioButton.h"
#include "widgets/CTQGenericButton.h"

CMessageHandler::CMessageHandler()
{
    SetName("d");
}

CMessageHandler::~CMessageHandler()
{
    ReleaseSettingsPage();
}

void CMessageHandler::BuildSettingsPage(CSprite* parent) { parent_ = parent; }
void CMessageHandler::ReleaseSettingsPage() {}
int CMessageHandler::HandleEvent(CTQEvent*) { return 0; }
int CMessageHandler::Draw(std::int32_t) { return 0; }
void CMessageHandler::SelectDisplayChoice() {}
CTQMenuBtn* CMessageHandler::GetChoiceButton(std::int32_t) const { return nullptr; }
