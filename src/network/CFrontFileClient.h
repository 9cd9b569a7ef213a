/** @file CFrontFileClient.h The client's end of the save transfer: chunks written to the ".bz2" copy, each acknowledged, the copy expanded at the end. */
#pragma once

#include "data/CFile.h"
#include "network/CFrontFile.h"
#include "scenario/CBzip.h"

#include <cstdint>
#include <memory>

/// Receives the host's save for this machine's slot under the front end's chosen game
/// name: the init packet opens "<name>.bz2" for writing, each chunk is written and
/// acknowledged, and the last one closes the copy and expands it to "<name>.tqg". A
/// chunk never writes more than its record holds, nor past the size announced.
class CFrontFileClient : public CFrontFile {
public:
    CFrontFileClient() = default;
    ~CFrontFileClient() override;

    /// 0 for events other than the init packet and the chunk; 3 for those, also when
    /// they name another slot (and then change nothing).
    int HandleEvent(CTQEvent* event) override;

    std::int32_t GetTotalSize() const { return total_; }
    std::int32_t GetBytesReceived() const { return received_; }

private:
    void Acknowledge() const;

    std::int32_t total_ = 0;
    std::int32_t received_ = 0;
    CBzip bzip_;
    std::unique_ptr<CFile> file_;
};
