/** @file ChannelServer.cpp One lobby channel's server: its records, its clients, a session each. */
#include "ChannelServer.h"

#include "network/lobby/Bsocket.h"
#include "network/lobby/CQLIdentity.h"
#include "network/lobby/CRPC.h"
#include "network/lobby/LobbyMethods.h"
#include "network/lobby/NetLobbyWrapper.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <string>

namespace {

/// The address of the connection's other end, which becomes the client's user address.
std::string PeerAddress(int descriptor)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    char text[INET_ADDRSTRLEN] = {};
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text) == nullptr) {
        return "Invalid ip";
    }
    return text;
}

} // namespace

struct ChannelServer::Client {
    Bsocket socket{0, 1, 10000};
    CRPC endpoint{socket, kLongestCall};
    CQLIdentity peer;
    std::unique_ptr<NetLobbyWrapper> session;
    std::atomic<bool> gone{false};
    std::thread watcher;
};

ChannelServer::ChannelServer() : provider_(0)
{
}

ChannelServer::~ChannelServer()
{
    for (const std::unique_ptr<Client>& client : clients_) {
        // Shut down, not closed: the watcher closes the socket once the reader let go of it.
        shutdown(client->socket.GetSocket(), SHUT_RDWR);
    }
    for (const std::unique_ptr<Client>& client : clients_) {
        client->watcher.join();
    }
}

void ChannelServer::admit(int descriptor)
{
    auto client = std::make_unique<Client>();
    Client& admitted = *client;
    admitted.socket.Attach(descriptor);
    // Calls for a client go to the key every client gives itself.
    admitted.peer.SetIdParts(LobbyKey::kClientType, LobbyKey::kClientNumber);
    admitted.session = std::make_unique<NetLobbyWrapper>(provider_, connections_, admitted.peer,
                                                         PeerAddress(descriptor), admitted.endpoint);
    admitted.endpoint.Start();
    admitted.watcher = std::thread([&admitted] {
        admitted.endpoint.JoinReader();
        admitted.session.reset();
        admitted.socket.Close();
        admitted.endpoint.JoinWriter();
        admitted.gone = true;
    });
    clients_.push_back(std::move(client));
}

void ChannelServer::sweep()
{
    for (auto client = clients_.begin(); client != clients_.end();) {
        if ((*client)->gone) {
            (*client)->watcher.join();
            client = clients_.erase(client);
        } else {
            ++client;
        }
    }
}
