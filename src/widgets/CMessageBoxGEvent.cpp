/** @file CMessageBoxGEvent.cpp The event message box about a province. */
#include "widgets/CMessageBoxGEvent.h"

#include "data/CNewText.h"
#include "widgets/CTQGenericButton.h"

// Ties a province to the shared button set, which answers events and draws for the box.
// BuildButtons must run after the text is set, as it lays the box out. Null event texts are kept
// as empty strings.
CMessageBoxGEvent::CMessageBoxGEvent(std::int32_t country, const char* firstText, const char* secondText,
                                    std::int32_t messageType)
    : CNiceMsgBoxBasePause(messageType, country), firstText_(firstText != nullptr ? firstText : ""),
      secondText_(secondText != nullptr ? secondText : "")
{
}

CMessageBoxGEvent::~CMessageBoxGEvent() = default;

void CMessageBoxGEvent::BuildButtons(const char* okCaption, const char* gotoCaption, std::int32_t province)
{
    Build();
    buttons_.actionKind = MessageBoxAction::kGoto;
    // The go-to action takes its province from this parameter.
    buttons_.parameter = province;
    // This caption comes from the text table, the other two from the caller.
    buttons_.history = MessageBoxButtons::Make(LookupText(kHistoryKey));
    buttons_.action = MessageBoxButtons::Make(gotoCaption);
    buttons_.ok = MessageBoxButtons::Make(okCaption);
    buttons_.historyCentre = GetWidth() / 4;
    buttons_.okCentre = GetWidth() / 2;
    buttons_.actionCentre = 3 * (GetWidth() / 4);
    // Drawing comes last, once the captions and centres are in place.
    buttons_.DrawButtons(*this);
}

int CMessageBoxGEvent::HandleEvent(CTQEvent* event)
{
    return buttons_.HandleEvent(*this, event);
}

int CMessageBoxGEvent::Draw(std::int32_t pass)
{
    return buttons_.Draw(*this, pass);
}
