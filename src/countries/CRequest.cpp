/** @file CRequest.cpp The request's validity and the factory that reads a request from its event. */
#include "countries/CRequest.h"

#include "core/TagTable.h"
#include "countries/CountryTable.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"

#include <memory>

namespace {

/// The event types of the seven kinds; the grand mobilisation (470) has none.
bool IsRequestKindEvent(std::uint32_t type)
{
    return type == CTQEVT_REQUEST_MOBILIZE_HOST
        || (type >= CTQEVT_REQUEST_OFFER_VASSALIZATION && type <= CTQEVT_REQUEST_OFFER_ALLIANCE);
}

bool IsRealCountry(std::int32_t slot)
{
    return GetCountryAt(slot) != nullptr && IsRealCountryId(slot);
}

} // namespace

CRequest* CRequest::CreateFromEvent(const CTQEvent& event)
{
    if (!IsRequestKindEvent(event.GetType())) {
        return nullptr;
    }
    // Every kind's record begins with the same id, countries and date.
    using D = CTQSimpleRequestEventData;
    const CTQSimpleRequestEvent record(event);
    auto request = std::make_unique<CRequest>(record.Get(D::request), record.Get(D::sender),
                                              record.Get(D::receiver), record.Get(D::date));
    return request->IsValid() ? request.release() : nullptr;
}

bool CRequest::IsValid() const
{
    return IsRealCountry(sender_) && IsRealCountry(receiver_);
}

CTQCountry* CRequest::GetFromCountry() const
{
    return GetCountryAt(sender_);
}

CTQCountry* CRequest::GetToCountry() const
{
    return GetCountryAt(receiver_);
}

void CRequest::ReplaceCountryId(std::int32_t oldSlot, std::int32_t newSlot)
{
    if (sender_ == oldSlot) {
        sender_ = newSlot;
    }
    if (receiver_ == oldSlot) {
        receiver_ = newSlot;
    }
}
