/** @file CMessageBoxGoto.cpp The message box about a province. */
#include "widgets/CMessageBoxGoto.h"

#include "widgets/CTQGenericButton.h"

// Hands events and drawing to a button set holding OK and a go-to action for one province. The
// type and country swap places on the way to the base; both are plain integers, so the compiler
// would not catch a mix-up.
CMessageBoxGoto::CMessageBoxGoto(std::int32_t country, std::int32_t messageType) : CNiceMsgBoxBasePause(messageType, country)
{
}

CMessageBoxGoto::~CMessageBoxGoto() = default;

void CMessageBoxGoto::BuildButtons(const char* okCaption, const char* gotoCaption, std::int32_t province)
{
    Build();
    buttons_.actionKind = MessageBoxAction::kGoto;
    buttons_.parameter = province;
    buttons_.ok = MessageBoxButtons::Make(okCaption);
    buttons_.action = MessageBoxButtons::Make(gotoCaption);
    // Width 366 puts the centres at 92 and 274.
    buttons_.okCentre = GetWidth() / 2 - GetWidth() / 4;
    buttons_.actionCentre = GetWidth() / 4 + GetWidth() / 2;
    buttons_.DrawButtons(*this);
}

int CMessageBoxGoto::HandleEvent(CTQEvent* event)
{
    return buttons_.HandleEvent(*this, event);
}

int CMessageBoxGoto::Draw(std::int32_t pass)
{
    return buttons_.Draw(*this, pass);
}
