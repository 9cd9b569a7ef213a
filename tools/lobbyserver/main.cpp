/** @file main.cpp The lobby server: a channel directory and the servers of its channels, on 127.0.0.1 only. */
#include "ChannelDirectory.h"
#include "ChannelServer.h"
#include "LoopbackListener.h"

#include "network/lobby/CQLIdentity.h"
#include "network/lobby/CRPC.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs a channel directory and one server per channel from a single loop in main. Every port is
// listening before "ready" is printed. The loop then polls all listeners, hands directory
// connections to the ChannelDirectory and channel connections to the ChannelServer of the same
// index, and sweeps each channel. The signal handler only sets a flag, which the loop tests once a
// round.
volatile std::sig_atomic_t gStop = 0;

void Stop(int)
{
    // Setting a volatile sig_atomic_t is among the few things a signal handler may do; the cleanup
    // is left to main.
    gStop = 1;
}

struct Options {
    std::uint16_t directoryPort = 33943;
    std::string game;
    std::vector<ChannelDirectory::Channel> channels;
    long seconds = 0;   ///< 0: until SIGTERM
};

// Takes the text only if all of it is one decimal number from 1 to 65535: "80x" and an empty text
// fail. On failure the port keeps its old value.
bool ParsePort(const std::string& text, std::uint16_t& port)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || value < 1 || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

// Reads word and value pairs. A repeated --channel adds a channel, while the other words overwrite
// their earlier value.
bool Parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string word = argv[i];
        const std::string value = argv[i + 1];
        if (word == "--port") {
            if (!ParsePort(value, options.directoryPort)) {
                return false;
            }
        } else if (word == "--game") {
            options.game = value;
        } else if (word == "--channel") {
            // The last colon splits the value, so a name may hold colons itself: "a:b:5000" gives
            // channel "a:b" on port 5000.
            const std::size_t colon = value.rfind(':');
            std::uint16_t port = 0;
            if (colon == std::string::npos || colon == 0 || !ParsePort(value.substr(colon + 1), port)) {
                return false;
            }
            options.channels.emplace_back(value.substr(0, colon), port);
        } else if (word == "--seconds") {
            char* end = nullptr;
            options.seconds = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || options.seconds < 1) {
                return false;
            }
        } else {
            return false;
        }
    }
    // With the program's name counted, complete pairs make argc odd. A last word without its value
    // is not read by the loop and is refused here.
    return argc % 2 == 1 && !options.game.empty() && !options.channels.empty();
}

/// A directory client that stops talking is dropped after this long.
void BoundDirectoryWaits(int descriptor)
{
    // Two seconds for each single receive or send, not for the whole conversation.
    const timeval limit{2, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: lobbyserver --game NAME --channel NAME:PORT [--channel NAME:PORT ...] "
                             "[--port DIRECTORY-PORT (33943)] [--seconds LIFETIME]\n");
        return 2;
    }
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    // Writing to a socket whose peer has gone now fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    initIdentityRegistry(IdentityKey{});
    CRPC::BuildHandlerTable();
    const LoopbackListener directoryListener(options.directoryPort);
    if (!directoryListener.listening()) {
        std::fprintf(stderr, "lobbyserver: cannot listen on 127.0.0.1:%u\n", options.directoryPort);
        return 1;
    }
    const ChannelDirectory directory(options.game, options.channels);
    std::vector<std::unique_ptr<LoopbackListener>> channelListeners;
    std::vector<std::unique_ptr<ChannelServer>> channels;
    for (const ChannelDirectory::Channel& channel : options.channels) {
        // Listeners can be neither copied nor moved, so the vector holds pointers. Listener i
        // belongs to channel i.
        channelListeners.push_back(std::make_unique<LoopbackListener>(channel.second));
        if (!channelListeners.back()->listening()) {
            std::fprintf(stderr, "lobbyserver: cannot listen on 127.0.0.1:%u\n", channel.second);
            return 1;
        }
        channels.push_back(std::make_unique<ChannelServer>());
    }
    std::printf("ready\n");
    // Standard output to a pipe is buffered, so without the flush a waiting program would not see
    // the line yet.
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    while (gStop == 0 && (options.seconds == 0 || std::chrono::steady_clock::now() < end)) {
        // Entry 0 is the directory and entry i + 1 is channel i; the loop below relies on this
        // order.
        std::vector<pollfd> waiting{{directoryListener.descriptor(), POLLIN, 0}};
        for (const std::unique_ptr<LoopbackListener>& listener : channelListeners) {
            waiting.push_back({listener->descriptor(), POLLIN, 0});
        }
        // The 100 ms limit lets the stop flag, the lifetime and the sweep have their turn when no
        // one connects. A signal makes poll return -1, which skips the accepts.
        if (poll(waiting.data(), waiting.size(), 100) > 0) {
            if (waiting[0].revents & POLLIN) {
                const int descriptor = directoryListener.accept(0);
                if (descriptor >= 0) {
                    BoundDirectoryWaits(descriptor);
                    directory.serve(descriptor);
                }
            }
            for (std::size_t i = 0; i < channels.size(); ++i) {
                const int descriptor = (waiting[i + 1].revents & POLLIN) ? channelListeners[i]->accept(0) : -1;
                if (descriptor >= 0) {
                    channels[i]->admit(descriptor);
                }
            }
        }
        for (const std::unique_ptr<ChannelServer>& channel : channels) {
            channel->sweep();
        }
    }
    // The channels go first, because their destructors wait for the sessions to end; left to the
    // end of main, they would outlive the handler table.
    channels.clear();
    CRPC::DestroyHandlerTable();
    return 0;
}
