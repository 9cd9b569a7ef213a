/** @file CRequest.h A diplomatic request of one country to another: its road between the machines, its texts and its answer. */
#pragma once

#include "core/CDate.h"
#include "data/CList.h"
#include "data/CTQID.h"
#include "events/CTQEvent.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CRequestAnswerer;
class CTQCountry;

/// A question one country (the sender) puts to another (the receiver), answered yes (1)
/// or no (0). One request lives as separate objects, never shared: the sender's, used
/// once to post it; the host's, owned by the request queue until it is answered; and on
/// every machine the sender's pending copy and the copy handed to the receiver.
class CRequest {
public:
    /// The answer pop-up has seven text boxes, one line of the question in each.
    static constexpr std::size_t kQuestionLines = 7;
    /// The question's lines, line i for text box i; a kind with fewer lines leaves the
    /// rest empty.
    using QuestionLines = std::array<std::string, kQuestionLines>;

    /// The request an event carries: for a request event of one of the seven kinds
    /// (469 and 471..476) a new request owned by the caller; null for every other type
    /// (470 included) and for a request whose countries are not both real countries.
    static CRequest* CreateFromEvent(const CTQEvent& event);

    CRequest(const CRequest&) = delete;
    CRequest& operator=(const CRequest&) = delete;

    // The request's operations, in the order every kind shares.
    /// Posts the kind's request event to the request server: handled on the host, sent
    /// there from a client.
    virtual void PostRequestEvent() const = 0;
    /// The host's broadcast: the same event, addressed to the receiving country, for
    /// this machine and the network.
    virtual void BroadcastRequestEvent() const = 0;
    /// The receiver must say yes. No kind but the peace offer ever must.
    virtual bool IsForcedAccept() const;
    /// The answer given in the receiver's place when it times out or can no longer
    /// accept: no (0) unless the kind says otherwise.
    virtual std::int32_t GetDefaultAnswer() const;
    /// Both countries exist and are real countries (neither 0, "NONE" nor the rebels).
    virtual bool IsValid() const;
    /// The answer's effects, on every machine alike; the steps that post further events
    /// run on the host only.
    virtual void OnAnswer(std::int32_t answer) = 0;
    /// Tells the local player the answer: the kind's yes message for 1, its no message
    /// for anything else.
    virtual void ShowAnswer(std::int32_t answer) const = 0;
    /// The question as the answer pop-up shows it.
    virtual void GetQuestionTexts(QuestionLines& lines) const = 0;
    /// The kind: its message type in the message table, which the pop-up keeps.
    virtual std::uint32_t GetKind() const = 0;
    /// The one line the diplomacy window shows about the open request; empties the text
    /// first (the peace offer leaves it as it was when it has nobody to name).
    virtual void GetCurrentInfo(std::string& text) const = 0;
    /// Tells the local player the request is on its way ("REQUESTSENT").
    virtual void NotifySent() const;
    /// Hands the request to the computer player's answer for its kind.
    virtual void AskCountry(CRequestAnswerer& country) = 0;
    virtual ~CRequest() = default;
    /// The request can still be accepted; the queue answers one that cannot with its
    /// default answer. Valid, unless the kind asks for more.
    virtual bool CanAccept() const;
    /// The host takes the request into its queue: valid, unless the kind asks more of
    /// what a peer may send it.
    virtual bool CanQueue() const;

    CTQID GetId() const { return id_; }
    std::int32_t GetSender() const { return sender_; }
    std::int32_t GetReceiver() const { return receiver_; }
    /// The date sent.
    const CDate& GetDate() const { return date_; }
    /// The host dates a request it queues with its own day, so every copy built from its
    /// broadcast has the same answer date.
    void StampDate(const CDate& date) { date_ = date; }
    /// The date until which the receiver may answer: the date sent plus the message delay
    /// from the receiver to the sender; the date sent when the receiver is gone.
    CDate GetAnswerDate() const;
    /// Posts the answer (1 yes, 0 no) to the request server.
    void PostResponseEvent(std::int32_t answer) const;
    /// A country that moves to another slot takes its requests along: the sender or
    /// receiver in the old slot is named by the new one.
    void ReplaceCountryId(std::int32_t oldSlot, std::int32_t newSlot);
    /// The country in the sender's slot; null when the slot is empty.
    CTQCountry* GetFromCountry() const;
    /// The country in the receiver's slot; null when the slot is empty.
    CTQCountry* GetToCountry() const;
    /// How near the request is to the local player: 0 his own country sends or receives
    /// it, 1 it stays within his top liege's realm, 2 it is between others.
    std::int32_t GetPlayerInvolvement() const;
    /// The characters whose portraits the pop-up shows (the first two).
    const CList<CTQID>& GetPortraits() const { return portraits_; }

protected:
    /// A new request of today with a fresh id.
    CRequest(std::int32_t sender, std::int32_t receiver);
    /// The id, countries and date sent of the request an event carries; every request
    /// record begins with them.
    explicit CRequest(const CTQEvent& event);

    /// A request event of class E and the type, holding the id, countries and date sent
    /// (every request record begins with them); the kind adds its own fields.
    template <class E>
    std::unique_ptr<E> MakeRequestEvent(std::uint32_t type) const
    {
        using D = typename E::Data;
        auto event = std::make_unique<E>();
        event->SetType(type);
        event->Set(D::request, id_);
        event->Set(D::sender, sender_);
        event->Set(D::receiver, receiver_);
        event->Set(D::date, date_);
        return event;
    }
    /// Posts the request event to the request server (QueueEventOnServer).
    static void PostToServer(std::unique_ptr<CTQEvent> event);
    /// Addresses the request event to the receiving country and posts it to this machine
    /// and the network; nothing when the receiver's slot is empty.
    void PostToReceiver(std::unique_ptr<CTQEvent> event) const;

    /// The question most kinds ask: the header, line 1 naming the sender's ruler, line 2
    /// (with the sender's ruler's possessive pronoun when asked for), line 3 and line 4
    /// naming the answer date, under the keys "<prefix>_HEADER" and "<prefix>_1".."_4".
    void GetPlainQuestion(QuestionLines& lines, const char* prefix, bool pronoun) const;
    /// The one line under the key, naming the receiver's ruler and the answer date.
    void GetPlainCurrentInfo(std::string& text, const char* key) const;
    /// The yes message for 1, the no message for anything else, naming the receiver's
    /// ruler and the sender's.
    void ShowPlainAnswer(std::int32_t answer, std::int32_t yes, std::int32_t no) const;
    /// The country's ruler gains the prestige as income from negotiations.
    static void AddNegotiationsPrestige(CTQCountry& country, float prestige);

    /// Full display names of the two rulers; "" when the country or its ruler is missing.
    std::string SenderRulerName() const;
    std::string ReceiverRulerName() const;
    /// The answer date as the player reads it.
    std::string AnswerDateText() const;

    CList<CTQID> portraits_;

private:
    CTQID id_;
    std::int32_t sender_ = 0;
    std::int32_t receiver_ = 0;
    CDate date_;
};
