/** @file CMessageBoxDetail.cpp The message box that can show its details on the map. */
#include "widgets/CMessageBoxDetail.h"

#include "widgets/CTQGenericButton.h"

// Hands events and drawing to a button set that BuildButtons fills with OK and a map-mode switch.
// The base constructor takes the message type before the country, so the two arguments change
// places here.
CMessageBoxDetail::CMessageBoxDetail(std::int32_t country, std::int32_t messageType) : CNiceMsgBoxBasePause(messageType, country)
{
}

CMessageBoxDetail::~CMessageBoxDetail() = default;

void CMessageBoxDetail::BuildButtons(const char* okCaption, const char* mapModeCaption, std::int32_t mapMode)
{
    Build();
    buttons_.actionKind = MessageBoxAction::kMapMode;
    buttons_.parameter = mapMode;
    buttons_.ok = MessageBoxButtons::Make(okCaption);
    buttons_.action = MessageBoxButtons::Make(mapModeCaption);
    // At width 366 OK is centred on 183 - 91 = 92 and the map-mode button on 91 + 183 = 274.
    buttons_.okCentre = GetWidth() / 2 - GetWidth() / 4;
    buttons_.actionCentre = GetWidth() / 4 + GetWidth() / 2;
    buttons_.DrawButtons(*this);
}

int CMessageBoxDetail::HandleEvent(CTQEvent* event)
{
    return buttons_.HandleEvent(*this, event);
}

int CMessageBoxDetail::Draw(std::int32_t pass)
{
    return buttons_.Draw(*this, pass);
}
