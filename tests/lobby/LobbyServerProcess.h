/** @file LobbyServerProcess.h The lobby server tool run as a process of the test's own, ended with the test. */
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace lobby_wire {

/// `lobbyserver` with the given arguments; ready() once it said it listens on all its ports.
class LobbyServerProcess {
public:
    explicit LobbyServerProcess(const std::vector<std::string>& arguments)
    {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        std::vector<std::string> words = {BRANNOCH_LOBBYSERVER};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            // A test program that dies (a time limit, a crash) takes its server along.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        output_ = out[0];
        ready_ = readLine() == "ready";
    }

    ~LobbyServerProcess()
    {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGTERM);
            waitBounded();
        }
        if (output_ >= 0) {
            close(output_);
        }
    }
    LobbyServerProcess(const LobbyServerProcess&) = delete;
    LobbyServerProcess& operator=(const LobbyServerProcess&) = delete;

    bool ready() const { return ready_; }

    /// Sends SIGTERM and gives the exit status, or -1 when it did not end within five seconds.
    int terminate()
    {
        kill(pid_, SIGTERM);
        return waitBounded();
    }

    /// The exit status once the process ended by itself within the given time, else -1.
    int waitForEnd(std::chrono::milliseconds limit)
    {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return -1;
    }

private:
    std::string readLine()
    {
        std::string line;
        for (;;) {
            pollfd waiting{output_, POLLIN, 0};
            char c = 0;
            if (poll(&waiting, 1, 5000) <= 0 || read(output_, &c, 1) != 1 || c == '\n') {
                return line;
            }
            line.push_back(c);
        }
    }

    int waitBounded()
    {
        const int status = waitForEnd(std::chrono::milliseconds(5000));
        if (!ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            ended_ = true;
        }
        return status;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    bool ready_ = false;
    bool ended_ = false;
};

} // namespace lobby_wire
