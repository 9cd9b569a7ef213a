/** @file CRequest.h A diplomatic request of one country to another, as a country's dispatcher keeps and hands it on. */
#pragma once

#include "core/CDate.h"
#include "data/CTQID.h"

#include <cstdint>

class CTQCountry;
class CTQEvent;

/// Stand-in until the diplomatic requests arrive: the request's id, its two countries
/// and its date, as every kind carries them, and its validity. The real requests come
/// in seven kinds, each with its texts, its answers and its own fields.
class CRequest {
public:
    /// The request an event carries: for a request event of one of the seven kinds
    /// (469 and 471..476) a new request owned by the caller; null for every other type
    /// (470 included) and for a request that is not valid.
    static CRequest* CreateFromEvent(const CTQEvent& event);

    CRequest(CTQID id, std::int32_t sender, std::int32_t receiver, const CDate& date)
        : id_(id), sender_(sender), receiver_(receiver), date_(date)
    {
    }
    virtual ~CRequest() = default;

    CRequest(const CRequest&) = delete;
    CRequest& operator=(const CRequest&) = delete;

    /// Both countries exist and are real countries (neither 0, "NONE" nor the rebels).
    virtual bool IsValid() const;

    CTQID GetId() const { return id_; }
    std::int32_t GetSender() const { return sender_; }
    std::int32_t GetReceiver() const { return receiver_; }
    const CDate& GetDate() const { return date_; }
    /// A country that moves to another slot takes its requests along: the sender or
    /// receiver in the old slot is named by the new one.
    void ReplaceCountryId(std::int32_t oldSlot, std::int32_t newSlot);
    /// The country in the sender's slot; null when the slot is empty.
    CTQCountry* GetFromCountry() const;
    /// The country in the receiver's slot; null when the slot is empty.
    CTQCountry* GetToCountry() const;

private:
    CTQID id_;
    std::int32_t sender_ = 0;
    std::int32_t receiver_ = 0;
    CDate date_;
};
