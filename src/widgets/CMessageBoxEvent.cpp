/** @file CMessageBoxEvent.cpp The event message box without a province or map mode. */
#include "widgets/CMessageBoxEvent.h"

#include "widgets/CTQGenericButton.h"

// Fills two slots of the shared button set and leaves event handling and drawing to it. Null event
// texts, which the message handler passes when none were set, are kept as empty strings.
CMessageBoxEvent::CMessageBoxEvent(std::int32_t country, const char* firstText, const char* secondText,
                                  std::int32_t messageType)
    : CNiceMsgBoxBasePause(messageType, country), firstText_(firstText != nullptr ? firstText : ""),
      secondText_(secondText != nullptr ? secondText : "")
{
}

CMessageBoxEvent::~CMessageBoxEvent() = default;

void CMessageBoxEvent::BuildButtons(const char* okCaption, const char* secondCaption, std::int32_t parameter)
{
    Build();
    // No action kind or action button is set here, so nothing uses this number.
    buttons_.parameter = parameter;
    // The caller's second caption takes the history slot.
    buttons_.history = MessageBoxButtons::Make(secondCaption);
    buttons_.ok = MessageBoxButtons::Make(okCaption);
    buttons_.historyCentre = GetWidth() / 4;
    buttons_.okCentre = 3 * (GetWidth() / 4);
    buttons_.DrawButtons(*this);
}

int CMessageBoxEvent::HandleEvent(CTQEvent* event)
{
    return buttons_.HandleEvent(*this, event);
}

int CMessageBoxEvent::Draw(std::int32_t pass)
{
    return buttons_.Draw(*this, pass);
}
