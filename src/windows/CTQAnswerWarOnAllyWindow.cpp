/** @file CTQAnswerWarOnAllyWindow.cpp The ally's war pop-up: its texts and joining. */
#include "windows/CTQAnswerWarOnAllyWindow.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "windows/CTQPlayer.h"

namespace {

// Supplies the ally's version of the war question: its text keys, and the rulers whose war on the
// enemy counts as having joined. The base class does the rest, and only accepting sends anything.
constexpr CTQAnswerWarWindow::Keys kKeys{"ANSWERALLY1B", "ANSWERALLY2B", "ANSWERALLY3B",
                                         "ANSWERALLY1",  "ANSWERALLY2",  "ANSWERALLY3"};

/// The rulers allied to the ally's ruler.
std::vector<CCharacter*> AlliedRulers(std::int32_t ally)
{
    std::vector<CCharacter*> rulers;
    CTQCountry* country = GetCountryAt(ally);
    // Without a country or ruler the list stays empty, so the line about others having joined is
    // not added.
    if (country == nullptr || country->GetRuler() == nullptr) {
        return rulers;
    }
    for (CCharacter* ruler : country->GetRuler()->GetAllies()) {
        rulers.push_back(ruler);
    }
    return rulers;
}

} // namespace

CTQAnswerWarOnAllyWindow::CTQAnswerWarOnAllyWindow(CTQPlayer* owner, std::int32_t ally, std::int32_t enemy)
    : CTQAnswerWarWindow(owner, ally, enemy, kKeys, AlliedRulers(ally))
{
}

CTQAnswerWarOnAllyWindow::~CTQAnswerWarOnAllyWindow() = default;

void CTQAnswerWarOnAllyWindow::OnAccept()
{
    if (CTQPlayer* owner = GetOwner()) {
        // The flags say that this is not a defence and that the player comes in as an ally.
        owner->PostReqSetupWarEvent(GetEnemy(), false, true);
    }
}
