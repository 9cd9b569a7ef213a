/** @file CFrontFileHost.h The host's end of the save transfer to one client: the save compressed and sent a chunk per acknowledgement. */
#pragma once

#include "data/CFile.h"
#include "network/CFrontFile.h"
#include "scenario/CBzip.h"

#include <cstdint>
#include <memory>
#include <string>

/// Sends the save to the player of one session slot: the init packet (size) to every
/// machine at once, then, for each acknowledgement from that slot, the next chunk of
/// at most 2048 bytes to that player alone. With compression the ".bz2" copy goes
/// (made or reused by CBzip); when it cannot be made the ".tqg" goes as it stands and
/// a failure box stays up while the transfer lives.
class CFrontFileHost : public CFrontFile {
public:
    /// `name` is the save's game path without its extension.
    CFrontFileHost(const char* name, std::int32_t slot, bool compress);
    ~CFrontFileHost() override;

    /// 0 for anything but an acknowledgement from the target slot; 3 when it sent a
    /// chunk; 1 once every byte has gone (the page's players are refreshed).
    int HandleEvent(CTQEvent* event) override;

    std::int32_t GetTotalSize() const { return total_; }
    std::int32_t GetBytesSent() const { return sent_; }
    const std::string& GetFileName() const { return fileName_; }
    bool IsCompressed() const { return compressed_; }
    std::int32_t GetTargetSlot() const { return slot_; }

private:
    bool Compress(const char* name);

    std::int32_t total_ = 0;
    std::int32_t sent_ = 0;
    CBzip bzip_;
    std::string fileName_;
    bool compressed_ = false;
    std::int32_t slot_ = 0;
    std::unique_ptr<CFile> file_;
};
