/** @file CNetwork.cpp The facade's forwarders to the one session object. */
#include "network/CNetwork.h"

#include "network/CDirectPlay.h"
#include "network/SendNetEvent.h"

// Forwards network calls to the session object that GetDirectPlay returns, looking it up anew on
// each call and keeping no pointer. Create and Destroy bracket the session's life; outside it the
// forwarders do nothing or return a value that reads as failure or emptiness. Callers therefore
// need no session check of their own. Besides forwarding, the lag bookkeeping is worked out here,
// on the session's player slots.
CNetwork::CNetwork(bool suppress)
{
    if (!suppress) {
        Create();
    }
}

bool CNetwork::Create()
{
    // The test makes repeated calls harmless: an existing session, with its players and
    // connection, is kept.
    if (GetDirectPlay() == nullptr) {
        CreateDirectPlay();
    }
    return true;
}

void CNetwork::Destroy()
{
    if (GetDirectPlay() != nullptr) {
        DeleteDirectPlay();
    }
}

bool CNetwork::HostSession(const char* name)
{
    CDirectPlay* session = GetDirectPlay();
    // False stands both for a missing session and for a session that could not host; callers
    // cannot tell the two apart.
    return session != nullptr && session->HostSession(name);
}

std::int32_t CNetwork::JoinSession(const char* playerName, std::int32_t index)
{
    CDirectPlay* session = GetDirectPlay();
    // A missing session is reported with the same code as a failed join, so callers have one
    // failure value to test.
    return session != nullptr ? session->JoinSession(playerName, index) : CDirectPlay::kJoinFailed;
}

std::int32_t CNetwork::EnumSessions()
{
    CDirectPlay* session = GetDirectPlay();
    // Zero without a session reads the same as a search that found nothing.
    return session != nullptr ? session->EnumSessions() : 0;
}

void CNetwork::SetSessionCount(std::int32_t count)
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->SetSessionCount(count);
    }
}

std::int32_t CNetwork::GetSessionCount()
{
    const CDirectPlay* session = GetDirectPlay();
    return session != nullptr ? session->GetSessionCount() : 0;
}

bool CNetwork::InitializeConnection(std::int32_t kind, std::uint32_t operation, const char* address)
{
    CDirectPlay* session = GetDirectPlay();
    return session != nullptr && session->InitializeConnection(kind, operation, address);
}

bool CNetwork::EnumConnections()
{
    CDirectPlay* session = GetDirectPlay();
    return session != nullptr && session->EnumConnections();
}

void CNetwork::ClearPlayers()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ClearPlayers();
    }
}

bool CNetwork::UpdatePlayers()
{
    CDirectPlay* session = GetDirectPlay();
    return session != nullptr && session->UpdatePlayers();
}

void CNetwork::DestroyPlayer(std::uint32_t playerId)
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->DestroyPlayer(playerId);
    }
}

void CNetwork::MarkPlayerCountries()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->MarkPlayerCountries();
    }
}

void CNetwork::SendSetCountry(std::uint32_t playerId)
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->SendSetCountry(playerId);
    }
}

void CNetwork::SendLoadGame()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->SendLoadGame();
    }
}

void CNetwork::AnnounceSave(const char* name, std::uint32_t argument)
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->AnnounceSave(name, argument);
    }
}

bool CNetwork::IsHost()
{
    const CDirectPlay* session = GetDirectPlay();
    return session != nullptr && session->IsHost();
}

void CNetwork::SetBootUpFlag()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        // Sets the same pending flag that ClearBootUpFlag resets; without a session the request is
        // dropped, not remembered for a later one.
        session->SetBootUpPending(true);
    }
}

void CNetwork::ClearBootUpFlag()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->SetBootUpPending(false);
    }
}

void CNetwork::BootUp()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->BootUp();
    }
}

void CNetwork::HandleNetEvents()
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->HandleNetEvents();
    }
}

bool CNetwork::SendToAll(CTQNetEvent& event)
{
    CDirectPlay* session = GetDirectPlay();
    // The session is passed by reference, so the null test must come first. False also covers an
    // event that could not be packed or sent.
    return session != nullptr && SendNetEventToAll(*session, event);
}

bool CNetwork::SendToPlayer(CTQNetEvent& event, std::uint32_t playerId)
{
    CDirectPlay* session = GetDirectPlay();
    return session != nullptr && SendNetEventToPlayer(*session, event, playerId);
}

CNetwork::Lag CNetwork::AddPlayerLag(std::int32_t earlier, std::int32_t later)
{
    // The ticks are worked out before the session test, so the caller gets them even when there is
    // no session and lagging stays false.
    Lag lag{false, later - earlier};
    CDirectPlay* session = GetDirectPlay();
    if (session == nullptr) {
        return lag;
    }
    for (std::int32_t slot = 0; slot < session->GetPlayerCount(); ++slot) {
        CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(slot);
        // This machine does not measure its own silence, and players not yet ready gather none.
        if (slot == session->GetLocalIndex() || !player.ready) {
            continue;
        }
        // Silence builds up over calls until ReducePlayerLag takes some off, so each stretch of
        // time should be passed in once.
        player.silence += lag.ticks;
        // The limit itself is still fine: 950 plus 49 gives 999 and no lag, 950 plus 50 gives 1000
        // and lag. The loop goes on after a hit so that every remaining player's silence is still
        // updated.
        lag.lagging = lag.lagging || player.silence > kLagLimit;
    }
    return lag;
}

void CNetwork::ReducePlayerLag(std::int32_t slot)
{
    if (CDirectPlay* session = GetDirectPlay()) {
        session->ReducePlayerLag(slot);
    }
}
