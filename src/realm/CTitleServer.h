/** @file CTitleServer.h The game's title server, which the global data points to beside the character server. */
#pragma once

/// Made with the game and kept in the global data; the titles themselves live in the
/// title table, so it owns nothing.
class CTitleServer {
public:
    CTitleServer() = default;
    virtual ~CTitleServer() = default;
};
