/** @file CTQAI.cpp The computer's countries: their maker, their day and the requests they keep to answer. */
#include "ai/CTQAI.h"

#include "ai/CAIStats.h"
#include "core/CDate.h"
#include "core/CFileIdHold.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CountryClasses.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"

namespace {

/// An answer is due once its date is this close: it is given whatever the diplomacy.
constexpr std::int32_t kUrgentDays = 3;

} // namespace

CTQAI::CTQAI() : king_(std::make_unique<CAIKing>(this))
{
    AssignNewIdAfterFile(*king_);
}

CTQAI::~CTQAI()
{
    king_.reset();
    for (CRequest* request : pendingRequests_) {
        delete request;
    }
    pendingRequests_.RemoveAll();
    recentContacts_.RemoveAll();
}

int CTQAI::ResetAI()
{
    if (king_ != nullptr) {
        king_->Start();
    }
    ChooseEnemies();
    return 0;
}

void CTQAI::DetachAI()
{
    // Each army's agent lets it go first, as for an army deleted: the king's fronts and
    // plans live until his kill event, and the annexation deletes the armies before that.
    for (CTQUnit* unit : GetUnits()) {
        CAIAgent* agent = unit->GetAIAgent();
        CAIAgent::SetUnitAgent(*unit, nullptr);
        if (agent != nullptr) {
            agent->DropUnit(unit);
        }
    }
    if (CAIKing* king = king_.release()) {
        // The kill event that Cancel queues deletes it. It gives up its armies now: the
        // annexation takes them off the map before the kill comes.
        king->Cancel();
        king->GetUnitList()->RemoveAll();
    }
}

void CTQAI::ReleaseAI()
{
    king_.reset();
    for (CTQUnit* unit : GetUnits()) {
        unit->GetAgents().RemoveAll();
        CAIAgent::SetUnitAgent(*unit, nullptr);
    }
}

int CTQAI::DeleteUnit(CTQID unitId)
{
    const int result = CTQCountry::DeleteUnit(unitId);
    if (CTQUnit* unit = FindUnit(unitId); unit != nullptr && king_ != nullptr) {
        king_->GetUnitList()->Remove(unit);
    }
    return result;
}

void CTQAI::AddLandArea(CTQLandArea* area)
{
    if (king_ != nullptr && king_->IsActive()) {
        king_->AddLandArea(area);
    }
    CTQCountry::AddLandArea(area);
}

void CTQAI::RemoveLandArea(CTQLandArea* area)
{
    if (king_ != nullptr && king_->IsActive()) {
        king_->RemoveLandArea(area);
    }
    CTQCountry::RemoveLandArea(area);
}

int CTQAI::HandleRequest(CRequest* request)
{
    if (request->IsValid() && request->IsForcedAccept()) {
        // Only a peace offer is ever forced.
        ++GetAIStats().peaceForced;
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
    GetCountryClasses().computer = [](std::int32_t) { return new CTQAI; };
}
