/** @file CTQAI.cpp The computer's countries: their maker, their day and the requests they keep to answer. */
#include "ai/CTQAI.h"

#include "ai/CAIStats.h"
#include "core/CDate.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CountryClasses.h"
#include "realm/CCharacter.h"

namespace {

/// An answer is due once its date is this close: it is given whatever the diplomacy.
constexpr std::int32_t kUrgentDays = 3;

} // namespace

CTQAI::~CTQAI()
{
    for (CRequest* request : pendingRequests_) {
        delete request;
    }
    pendingRequests_.RemoveAll();
}

int CTQAI::ResetAI()
{
    ChooseEnemies();
    return 0;
}

int CTQAI::HandleRequest(CRequest* request)
{
    if (request->IsValid() && request->IsForcedAccept()) {
        // Only a peace offer is ever forced.
        Answer(*request, CAIStats::kPeace, true);
        delete request;
        return 3;
    }
    pendingRequests_.AddTail(request);
    return 0;
}

int CTQAI::TimerDay(CTQEvent* event)
{
    if (IsRealCountryId(GetId().number)) {
        RunRealmDecisions();
    }
    AnswerDueRequests();
    return CTQCountry::TimerDay(event);
}

void CTQAI::AnswerDueRequests()
{
    // Without a ruler nobody weighs the requests before they fall due.
    const CCharacter* ruler = GetRuler();
    const float diplomacy = ruler != nullptr ? ruler->GetAttributes().GetDiplomacy() : 0.0F;
    const std::int32_t today = GetCurrentDate().GetOrdinal();
    auto* node = pendingRequests_.GetHead();
    while (node != nullptr) {
        auto* next = node->next;
        CRequest* request = node->data;
        if (request->IsValid()) {
            const bool urgent = request->GetAnswerDate().GetOrdinal() - today < kUrgentDays;
            const int roll = Draw(100);
            if (static_cast<float>(roll) < diplomacy || urgent) {
                pendingRequests_.RemoveNode(CList<CRequest*>::Position(node));
                request->AskCountry(*this);
                delete request;
            }
        }
        node = next;
    }
}

void CTQAI::DropRequestsFrom(std::int32_t slot)
{
    auto* node = pendingRequests_.GetHead();
    while (node != nullptr) {
        auto* next = node->next;
        if (node->data->GetSender() == slot) {
            delete node->data;
            pendingRequests_.RemoveNode(CList<CRequest*>::Position(node));
        }
        node = next;
    }
}

void CTQAI::ReplaceRequestIdsToAnswer(std::int32_t oldSlot, std::int32_t newSlot)
{
    for (CRequest* request : pendingRequests_) {
        request->ReplaceCountryId(oldSlot, newSlot);
    }
}

bool CTQAI::WasContacted(std::int32_t slot) const
{
    return recentContacts_.Contains(slot);
}

void CTQAI::RememberContact(std::int32_t slot)
{
    recentContacts_.AddTail(slot);
    if (recentContacts_.GetCount() > kRecentContacts) {
        recentContacts_.RemoveNode(CTQCountryList::Position(recentContacts_.GetHead()));
    }
}

void InstallComputerCountries()
{
    GetCountryClasses().computer = [] { return new CTQAI; };
}
