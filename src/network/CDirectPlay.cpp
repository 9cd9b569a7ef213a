/** @file CDirectPlay.cpp The stand-in session: messages are kept as they would be sent. */
#include "network/CDirectPlay.h"

#include "core/SessionService.h"
#include "data/ByteOrder.h"
#include "events/CTQNetEvent.h"
#include "network/CNetwork.h"

#include <memory>

namespace {

std::unique_ptr<CDirectPlay> g_directPlay;

} // namespace

bool CDirectPlay::SendToAll(std::uint32_t byteCount, const std::uint8_t* bytes)
{
    return Send(kAllPlayers, byteCount, bytes);
}

bool CDirectPlay::SendToPlayer(std::uint32_t byteCount, const std::uint8_t* bytes, std::uint32_t player)
{
    return Send(player, byteCount, bytes);
}

bool CDirectPlay::Send(std::uint32_t player, std::uint32_t byteCount, const std::uint8_t* bytes)
{
    if (bytes == nullptr) {
        return false;
    }
    // The session moves whole words: the bytes past the message are zero, never
    // whatever lay behind it.
    std::vector<std::uint8_t> message(bytes, bytes + byteCount);
    message.resize(RoundUpToFour(byteCount), 0);
    sent_.push_back(SentMessage{player, std::move(message)});
    return true;
}

CDirectPlay* GetDirectPlay()
{
    return g_directPlay.get();
}

CDirectPlay* CreateDirectPlay()
{
    g_directPlay = std::make_unique<CDirectPlay>();
    CTQNetEvent::SetSessionSender(&CNetwork::SendNetEventToAll);
    SetSessionService([] { g_directPlay->ServiceNetwork(); });
    return g_directPlay.get();
}

void DeleteDirectPlay()
{
    CTQNetEvent::SetSessionSender(nullptr);
    SetSessionService(nullptr);
    g_directPlay.reset();
}
