/** @file CChecksumQueue.cpp The runner's monthly checksums, each made by a copy of the run forked at its month's end, printed in the months' order. */
#include "CChecksumQueue.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <utility>

namespace {

/// Ends the child with its checksum sent, or with status 1 when none could be made or
/// sent. The child leaves by _exit alone: the run's exit handlers and stdio buffers are
/// the run's, not its copy's.
[[noreturn]] void RunChild(std::uint64_t (*checksum)(), int pipe)
{
    bool sent = false;
    try {
        const std::uint64_t value = checksum();
        sent = write(pipe, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    } catch (...) {
    }
    _exit(sent ? 0 : 1);
}

} // namespace

CChecksumQueue::~CChecksumQueue()
{
    Flush();
}

bool CChecksumQueue::Add(std::string line)
{
    if (owed_.size() >= kMostOwed) {
        PrintFirst();
    }
    if (failed_) {
        return false;
    }
    owed_.push_back(Start(std::move(line)));
    return PrintOwed(false);
}

bool CChecksumQueue::Flush()
{
    return PrintOwed(true);
}

CChecksumQueue::Owed CChecksumQueue::Start(std::string line) const
{
    Owed owed;
    owed.line = std::move(line);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) == 0) {
        // What the run has printed is out before the copy is made, so that no buffer
        // of it could be written twice.
        std::fflush(nullptr);
        owed.pid = fork();
        if (owed.pid == 0) {
            close(ends[0]);
            RunChild(checksum_, ends[1]);
        }
        close(ends[1]);
        if (owed.pid > 0) {
            owed.pipe = ends[0];
            return owed;
        }
        close(ends[0]);
    }
    owed.pid = -1;
    owed.checksum = checksum_();
    return owed;
}

bool CChecksumQueue::PrintOwed(bool wait)
{
    while (!owed_.empty()) {
        const Owed& first = owed_.front();
        pollfd ready = {first.pipe, POLLIN, 0};
        if (!wait && !failed_ && first.pid > 0 && poll(&ready, 1, 0) == 0) {
            break;
        }
        PrintFirst();
    }
    return !failed_;
}

bool CChecksumQueue::PrintFirst()
{
    Owed& first = owed_.front();
    const bool made = first.pid <= 0 || Collect(first);
    if (!made && !failed_) {
        std::fprintf(stderr, "brannoch-headless: no checksum could be made of the month: %s\n", first.line.c_str());
    }
    failed_ = failed_ || !made;
    if (!failed_) {
        std::fprintf(out_, "%s  checksum %016" PRIx64 "\n", first.line.c_str(), first.checksum);
        std::fflush(out_);
    }
    owed_.pop_front();
    return !failed_;
}

bool CChecksumQueue::Collect(Owed& owed)
{
    std::size_t got = 0;
    auto* into = reinterpret_cast<unsigned char*>(&owed.checksum);
    while (got < sizeof owed.checksum) {
        const ssize_t count = read(owed.pipe, into + got, sizeof owed.checksum - got);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        got += static_cast<std::size_t>(count);
    }
    close(owed.pipe);
    owed.pipe = -1;
    int status = 0;
    while (waitpid(owed.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return got == sizeof owed.checksum && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
