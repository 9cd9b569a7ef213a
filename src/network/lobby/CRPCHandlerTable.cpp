/** @file CRPCHandlerTable.cpp The handler of every lobby call: the client's and the server's, by method number. */
#include "network/lobby/CRPC.h"

#include "network/lobby/ClientLobby.h"
#include "network/lobby/LobbyMethods.h"
#include "network/lobby/NetLobbyWrapper.h"

// Binds method numbers to typed handlers, which decode a call's arguments and run one method of
// the receiving class. Entries for NetLobbyWrapper serve calls that reach the server, those for
// ClientLobby calls that reach the client. The template arguments are the wire format:
// ArgumentsFit and Invoke read the bytes in exactly that order, so they must change together with
// the CRPC::Call overload that writes them. A repeated run deletes and replaces the handlers, so
// no reader may be dispatching meanwhile.
void CRPC::BuildHandlerTable()
{
    using Text = const char*;
    using namespace LobbyMethod;
    SetHandler(kHostGame, new CRPC4<NetLobbyWrapper, Text, Text, UInteger4, Text>(&NetLobbyWrapper::onHostGame));
    SetHandler(kHostGameResult, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onHostGameResult));
    SetHandler(kJoinGame, new CRPC1<NetLobbyWrapper, UInteger4>(&NetLobbyWrapper::onJoinGame));
    SetHandler(kJoinGameResult, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onJoinGameResult));
    // With no argument types the check in ArgumentsFit is true for any size, so bytes behind the
    // header are ignored.
    SetHandler(kLeaveGame, new CRPC0<NetLobbyWrapper>(&NetLobbyWrapper::onLeaveGame));
    SetHandler(kLeaveGameResult, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onLeaveGameResult));
    SetHandler(kCloseGame, new CRPC0<NetLobbyWrapper>(&NetLobbyWrapper::onCloseGame));
    SetHandler(kCloseGameResult, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onCloseGameResult));
    // Methods 8 and 9 are not used: their calls are dropped.
    SetHandler(8, nullptr);
    SetHandler(9, nullptr);
    SetHandler(kStartGame, new CRPC0<NetLobbyWrapper>(&NetLobbyWrapper::onStartGame));
    SetHandler(kStartGameResult, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onStartGameResult));
    SetHandler(kLogin, new CRPC1<NetLobbyWrapper, Text>(&NetLobbyWrapper::onLogin));
    SetHandler(kLoginResult, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onLoginResult));
    SetHandler(kSessionId, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onSessionId));
    SetHandler(kGameAdded, new CRPC7<ClientLobby, UInteger4, UInteger4, Text, Text, Text, UInteger4, Text>(
                               &ClientLobby::onGameAdded));
    SetHandler(kGameClosed, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onGameClosed));
    SetHandler(kUserJoinedGame, new CRPC2<ClientLobby, UInteger4, UInteger4>(&ClientLobby::onUserJoinedGame));
    SetHandler(kUserLeftGame, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onUserLeftGame));
    SetHandler(kUserLeftLobby, new CRPC1<ClientLobby, UInteger4>(&ClientLobby::onUserLeftLobby));
    SetHandler(kUserAdded, new CRPC3<ClientLobby, Text, Text, UInteger4>(&ClientLobby::onUserAdded));
    SetHandler(kGameEvent, new CRPC2<ClientLobby, UInteger4, UInteger4>(&ClientLobby::onGameEvent));
    SetHandler(kChat, new CRPC1<NetLobbyWrapper, Text>(&NetLobbyWrapper::onChat));
    // Spelled char* because a method pointer's parameter types must match exactly. It is read like
    // Text, as a pointer into the received call's own bytes.
    SetHandler(kChatMessage, new CRPC1<ClientLobby, char*>(&ClientLobby::onChatMessage));
}
