/** @file CMessageBoxDEvent.cpp The event message box with a map mode. */
#include "widgets/CMessageBoxDEvent.h"

#include "data/CNewText.h"
#include "widgets/CTQGenericButton.h"

// Joins the pausing message box to a shared button set that answers events and draws. Null event
// texts become empty strings, since a std::string must not be built from null. The base takes the
// type before the country, the reverse of this constructor.
CMessageBoxDEvent::CMessageBoxDEvent(std::int32_t country, const char* firstText, const char* secondText,
                                    std::int32_t messageType)
    : CNiceMsgBoxBasePause(messageType, country), firstText_(firstText != nullptr ? firstText : ""),
      secondText_(secondText != nullptr ? secondText : "")
{
}

CMessageBoxDEvent::~CMessageBoxDEvent() = default;

void CMessageBoxDEvent::BuildButtons(const char* okCaption, const char* mapModeCaption, std::int32_t mapMode)
{
    // Build runs first because the centres below are fractions of the laid-out width.
    Build();
    buttons_.actionKind = MessageBoxAction::kMapMode;
    buttons_.parameter = mapMode;
    buttons_.history = MessageBoxButtons::Make(LookupText(kHistoryKey));
    buttons_.action = MessageBoxButtons::Make(mapModeCaption);
    buttons_.ok = MessageBoxButtons::Make(okCaption);
    buttons_.historyCentre = GetWidth() / 4;
    buttons_.okCentre = GetWidth() / 2;
    // The division comes first: width 366 gives 3 * 91 = 273, not 274.
    buttons_.actionCentre = 3 * (GetWidth() / 4);
    buttons_.DrawButtons(*this);
}

int CMessageBoxDEvent::HandleEvent(CTQEvent* event)
{
    return buttons_.HandleEvent(*this, event);
}

int CMessageBoxDEvent::Draw(std::int32_t pass)
{
    return buttons_.Draw(*this, pass);
}
