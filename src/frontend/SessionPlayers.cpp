/** @file SessionPlayers.cpp The set-up pages' countries of the session's slots, their player list and their chat. */
#include "frontend/SessionPlayers.h"

#include "core/WellKnownIds.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/CTQChatEvent.h"
#include "events/SessionEvents.h"
#include "events/EventPosting.h"
#include "frontend/CPlayerEntry.h"
#include "frontend/ConnectionSteps.h"
#include "graphics/CFontDB.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "widgets/CEditBox.h"
#include "widgets/CNewListBox.h"

#include <string>

namespace {

// Keeps the set-up pages in step with the session's player table, whose slots hold each player's
// id, name and country. A country request goes through ArbitrateCountry, which changes the slot or
// refuses and then sends out the slot's country; FollowHostCountry applies the host's answer to
// the local table. The list and chat functions turn the same slots and the chat events into rows.
// The session is fetched anew in each function and may be null.
constexpr const char* kRowFont = "gfx\\fonts\\proforma12.bmp";

} // namespace

std::int32_t SlotCountry(std::int32_t slot)
{
    CDirectPlay* session = GetDirectPlay();
    const CDirectPlay::PlayerSlot* player = session != nullptr ? session->GetPlayerSlot(slot) : nullptr;
    return player != nullptr ? player->country : -1;
}

// Passing -1 asks whether some player is still without a country, which ArbitrateCountry relies
// on.
bool AnySlotHolds(std::int32_t country)
{
    CDirectPlay* session = GetDirectPlay();
    if (session == nullptr) {
        return false;
    }
    for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
        if (session->GetPlayerSlot(slot)->country == country) {
            return true;
        }
    }
    return false;
}

void SetLocalCountry(std::int32_t country)
{
    CDirectPlay* session = GetDirectPlay();
    CDirectPlay::PlayerSlot* local = session != nullptr ? session->GetPlayerSlot(session->GetLocalIndex()) : nullptr;
    // Leaving early when nothing changes keeps a repeated choice from sending another message.
    if (local == nullptr || local->country == country) {
        return;
    }
    // Stored before the send, because SendLocalCountry is given no country of its own.
    local->country = country;
    session->SendLocalCountry();
}

void ResetEveryCountry()
{
    CDirectPlay* session = GetDirectPlay();
    if (session == nullptr) {
        return;
    }
    for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
        CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(slot);
        // The slot is cleared first: the message below is given only the player's id, not the
        // country.
        player.country = -1;
        CNetwork::SendSetCountry(player.playerId);
    }
}

// With slots holding 4 and -1, the host refuses a request for 4 and also one for -1, while 7 is
// accepted. A machine that is not the host skips the refusal and goes straight to the slot search.
void ArbitrateCountry(const CTQSetCountryEvent& request)
{
    const std::uint32_t player = request.Get(CTQSetCountryEventData::player);
    const std::int32_t country = request.Get(CTQSetCountryEventData::country);
    CDirectPlay* session = GetDirectPlay();
    if (session == nullptr) {
        return;
    }
    // Two players never share a country, nor may two be without one: the request is
    // refused by telling the asker the country his slot still holds.
    if (CNetwork::IsHost() && AnySlotHolds(country)) {
        CNetwork::SendSetCountry(player);
        return;
    }
    for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
        CDirectPlay::PlayerSlot& holder = *session->GetPlayerSlot(slot);
        if (holder.playerId == player) {
            holder.country = country;
            // Sent after the slot has changed, so that the answer carries the new country.
            CNetwork::SendSetCountry(player);
            return;
        }
    }
}

// An empty result means that this machine's choice is not affected. A result of -1 is a real
// answer, namely that the local slot now has no country, so callers have to test for a value and
// not for the sign.
std::optional<std::int32_t> FollowHostCountry(const CTQSetCountryEvent& answer)
{
    CDirectPlay* session = GetDirectPlay();
    if (!answer.Get(CTQSetCountryEventData::fromHost) || session == nullptr) {
        return std::nullopt;
    }
    const std::uint32_t player = answer.Get(CTQSetCountryEventData::player);
    const std::int32_t country = answer.Get(CTQSetCountryEventData::country);
    std::optional<std::int32_t> own;
    for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
        CDirectPlay::PlayerSlot& holder = *session->GetPlayerSlot(slot);
        if (holder.playerId != player) {
            continue;
        }
        holder.country = country;
        if (slot == session->GetLocalIndex()) {
            own = country;
        }
    }
    return own;
}

void RebuildPlayerList(CNewListBox& list)
{
    list.DeleteEntries();
    CDirectPlay* session = GetDirectPlay();
    if (session != nullptr) {
        CFont* font = CFontDB::GetFont(GetFontDatabase(), kRowFont);
        // Runs over the whole table and not just the player count, taking a slot as occupied when
        // it has a name. The slot number goes into the row.
        for (std::int32_t slot = 0; slot < CDirectPlay::kMaxPlayers; ++slot) {
            const CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(slot);
            if (!player.name.empty()) {
                list.AddEntry(new CPlayerEntry(font, player.name.c_str(), slot));
            }
        }
    }
    list.ScrollToTop();
}

void AddChatLine(CNewListBox& chat, const CTQChatEvent& line)
{
    // Made signed so that it can be compared with -1 and with the local index.
    const auto sender = static_cast<std::int32_t>(line.Get(CTQChatEventData::sender));
    const CDirectPlay* session = GetDirectPlay();
    std::uint16_t colour = CVideo::MakeColor(255, 255, 0);
    if (sender == -1) {
        colour = CVideo::MakeColor(0, 255, 0);
    } else if (session != nullptr && sender == session->GetLocalIndex()) {
        colour = CVideo::MakeColor(255, 255, 255);
    }
    // Remembered before the line is added and put back afterwards, so a reader who has scrolled up
    // keeps his place. An empty list has no first row to restore.
    CNewListBox::EntryNode* shown = chat.GetFirstVisible();
    chat.AddTextWithColour(std::string(line.GetText()).c_str(), colour);
    if (shown != nullptr) {
        chat.SetFirstVisible(shown);
    }
}

int HandleChatEdit(CEditBox& edit, CTQEvent* event)
{
    if (edit.HandleEvent(event) == 0) {
        return 0;
    }
    if (edit.IsEntered()) {
        // A player named Guest who enters "hello" sends "<Guest> : hello". The text is complete
        // before the box is cleared below.
        const std::string text = FormatText("<%s> : %s", SettingsPlayerName(), edit.GetText().c_str());
        const CDirectPlay* session = GetDirectPlay();
        auto* line = new CTQChatEvent(text.c_str(), session != nullptr ? session->GetLocalIndex() : 0, kSystemId);
        edit.Clear();
        QueueEventLocalAndNet(line);
    }
    // Any event the box has handled gives 3, whether or not a line was entered.
    return 3;
}
