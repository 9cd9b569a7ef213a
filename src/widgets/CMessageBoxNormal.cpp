/** @file CMessageBoxNormal.cpp The message box of a plain message. */
#include "widgets/CMessageBoxNormal.h"

#include "widgets/CTQGenericButton.h"

// Shows a message with OK alone, leaving events and drawing to the shared button set.
CMessageBoxNormal::CMessageBoxNormal(std::int32_t country, std::int32_t messageType) : CNiceMsgBoxBasePause(messageType, country)
{
}

CMessageBoxNormal::~CMessageBoxNormal() = default;

void CMessageBoxNormal::BuildButtons(const char* okCaption)
{
    Build();
    // The history and action slots stay unfilled, as do the action kind and parameter that the
    // other boxes set.
    buttons_.ok = MessageBoxButtons::Make(okCaption);
    buttons_.okCentre = GetWidth() / 2;
    buttons_.DrawButtons(*this);
}

int CMessageBoxNormal::HandleEvent(CTQEvent* event)
{
    return buttons_.HandleEvent(*this, event);
}

int CMessageBoxNormal::Draw(std::int32_t pass)
{
    return buttons_.Draw(*this, pass);
}
