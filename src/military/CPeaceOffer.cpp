/** @file CPeaceOffer.cpp The peace terms: building them, carrying them in a request, their worth and their texts. */
#include "military/CPeaceOffer.h"

#include "core/CRef.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "events/CTQPeaceRequestEvent.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"

#include <array>
#include <span>
#include <vector>

namespace {

CTQID IdOf(const CIdentity* object)
{
    return object != nullptr ? object->GetId() : CTQID{};
}

CTQID RulerIdOf(std::int32_t slot)
{
    const CTQCountry* country = GetCountryAt(slot);
    return country != nullptr ? IdOf(country->GetRuler()) : CTQID{};
}

std::vector<CTQID> ToVector(const CList<CTQID>& list)
{
    std::vector<CTQID> ids;
    for (const CTQID& id : list) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace

CPeaceOffer::CPeaceOffer(const CWar* war, const CCharacter* offerer, const CCharacter* receiver)
    : war_(IdOf(war)), offerer_(IdOf(offerer)), receiver_(IdOf(receiver))
{
}

CPeaceOffer CPeaceOffer::CPeaceOfferFromEvent(const CTQEvent& event)
{
    using D = CTQPeaceRequestEventData;
    const CTQPeaceRequestEvent record(event);
    CPeaceOffer offer;
    offer.war_ = record.Get(D::war);
    offer.money_ = record.Get(D::score);
    const CTQID offerer = RulerIdOf(record.Get(D::sender));
    const CTQID receiver = RulerIdOf(record.Get(D::receiver));
    if (offerer != CTQID{} && receiver != CTQID{}) {
        offer.offerer_ = offerer;
        offer.receiver_ = receiver;
    }
    // The runs follow each other in the record; a peer's counts that claim more than
    // the record holds end at its last entry.
    const std::array<CList<CTQID>*, 4> lists{&offer.offererRenounces_, &offer.offererGains_,
                                             &offer.receiverRenounces_, &offer.receiverGains_};
    const std::uint32_t total = record.Get(D::count);
    std::uint32_t entry = 0;
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const std::uint32_t count = record.Get(D::kSubCounts[list]);
        for (std::uint32_t i = 0; i < count && entry < total; ++i) {
            lists[list]->AddTail(record.Get(D::ids.At(entry++)));
        }
    }
    return offer;
}

std::unique_ptr<CTQEvent> CPeaceOffer::MakeRequestEvent(std::uint32_t type, const CTQID& addressee,
                                                        const CTQID& request, std::int32_t sender,
                                                        std::int32_t target, const CDate& date) const
{
    const std::array<std::vector<CTQID>, 4> ids{ToVector(offererRenounces_), ToVector(offererGains_),
                                                ToVector(receiverRenounces_), ToVector(receiverGains_)};
    const std::array<std::span<const CTQID>, 4> lists{ids[0], ids[1], ids[2], ids[3]};
    return std::make_unique<CTQPeaceRequestEvent>(type, addressee, request, sender, target, date, war_, money_,
                                                  lists);
}

std::uint32_t CPeaceOffer::GetPackedSize() const
{
    const std::size_t count = offererRenounces_.GetCount() + offererGains_.GetCount() +
                              receiverRenounces_.GetCount() + receiverGains_.GetCount();
    return static_cast<std::uint32_t>(count * 8);
}

CWar* CPeaceOffer::GetPeaceOfferWar() const
{
    return CRef<CWar>(war_).Get();
}

CCharacter* CPeaceOffer::GetOfferer() const
{
    return CRef<CCharacter>(offerer_).Get();
}

CCharacter* CPeaceOffer::GetReceiver() const
{
    return CRef<CCharacter>(receiver_).Get();
}

void CPeaceOffer::AddOffererGains(const CClaim& claim)
{
    offererGains_.AddTail(claim.GetId());
}

void CPeaceOffer::AddOffererRenounces(const CClaim& claim)
{
    offererRenounces_.AddTail(claim.GetId());
}

void CPeaceOffer::AddReceiverRenounces(const CClaim& claim)
{
    receiverRenounces_.AddTail(claim.GetId());
}

void CPeaceOffer::AddReceiverGains(const CTQID& claim)
{
    receiverGains_.AddTail(claim);
}

bool CPeaceOffer::IsValid() const
{
    return GetPeaceOfferWar() != nullptr;
}

bool CPeaceOffer::NamesOnlyClaimsBetweenTheSides() const
{
    return true;
}

float CPeaceOffer::GetPeaceOfferValue() const
{
    return 0.0F;
}

float CPeaceOffer::GetPeaceOfferBalance() const
{
    return 0.0F;
}

std::string CPeaceOffer::DescribeForMessage() const
{
    return LookupText("POPUP_PEACE_WHITE");
}

std::string CPeaceOffer::DescribeForReceiver() const
{
    return LookupText("POPUP_PEACE_WHITE");
}
