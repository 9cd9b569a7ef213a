/** @file CFrontFileClient.cpp The client's end of the save transfer. */
#include "network/CFrontFileClient.h"

#include "core/WellKnownIds.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "frontend/CNewFrontEnd.h"
#include "network/CDirectPlay.h"

#include <algorithm>
#include <string>

namespace {

/// The ".tqg" or ".bz2" every game file name ends with.
constexpr std::size_t kExtensionLength = 4;

// Receives a save as a run of events and writes it to disk. The init packet sets the expected size
// and opens the output, each accepted chunk is appended, and the final one has the finished copy
// expanded. Every accepted packet is answered with an acknowledgement, and since the host sends
// one chunk per acknowledgement, these answers pace the whole transfer. The size, the byte count
// and the open file carry the state from one event to the next.
std::int32_t LocalSlot()
{
    const CDirectPlay* session = GetDirectPlay();
    return session != nullptr ? session->GetLocalIndex() : -1;
}

} // namespace

CFrontFileClient::~CFrontFileClient()
{
    // The base destructor leaves the box alone, so a failure notice would outlive its transfer
    // without this call.
    RemoveBox();
}

void CFrontFileClient::Acknowledge() const
{
    // The value is this machine's slot, because the host compares it with its target slot and
    // ignores acknowledgements from any other.
    auto ack = MakeEvent<CTQIntEvent>(CTQEVT_PACKET_RECIVED, kSystemId);
    ack->Set(CTQIntData::value, LocalSlot());
    SendEventToNetNow(ack.release());
}

int CFrontFileClient::HandleEvent(CTQEvent* event)
{
    if (event == nullptr) {
        return 0;
    }
    if (event->GetType() == CTQEVT_INIT_PACKET) {
        const CTQInitPacketEvent init(*event);
        if (static_cast<std::int32_t>(init.Get(CTQInitPacketData::slot)) != LocalSlot()) {
            return 3;
        }
        // Sizes are kept signed here. An announced 3000000000 is cut to 2147483647; a plain cast
        // would make it negative and upset the remaining-size subtraction below.
        total_ = static_cast<std::int32_t>(std::min<std::uint32_t>(init.Get(CTQInitPacketData::fileSize), INT32_MAX));
        received_ = 0;
        const std::string chosen = GetFrontEnd().GetResultName();
        // The size test keeps the unsigned subtraction from wrapping on a very short name.
        // "game.tqg" has 8 characters, so 4 are kept and the copy becomes "game.bz2".
        if (chosen.size() >= kExtensionLength) {
            file_ = std::make_unique<CFile>((chosen.substr(0, chosen.size() - kExtensionLength) + ".bz2").c_str(),
                                            "wb");
        }
        GetFrontEnd().SetResultName("");
        // This first acknowledgement asks for the first chunk; the host sends no file data before
        // it arrives.
        Acknowledge();
        return 3;
    }
    if (event->GetType() != CTQEVT_PACKET) {
        return 0;
    }
    const CTQPacketEvent packet(*event);
    // A chunk arriving before the init packet, or after the copy was finished and file_ reset, is
    // claimed but neither written nor acknowledged.
    if (static_cast<std::int32_t>(packet.Get(CTQPacketData::slot)) != LocalSlot() || file_ == nullptr) {
        return 3;
    }
    // Never more than the record holds, nor past the size the host announced.
    const std::uint32_t used = std::min({packet.Get(CTQPacketData::used), kPacketBytes,
                                         static_cast<std::uint32_t>(total_ - received_)});
    file_->Write(packet.Get(CTQPacketData::data).data(), used);
    // With 5000 bytes announced, chunks of 2048, 2048 and 904 bring this to exactly 5000. It never
    // passes total_, so the remainder computed above cannot go negative.
    received_ += static_cast<std::int32_t>(used);
    if (received_ >= total_) {
        // The name must be read before reset() destroys the file object, and the file must be
        // released before Decompress works on it by name. Decompress gets the name without its
        // extension.
        std::string name = file_->GetName();
        name.resize(name.size() - std::min(name.size(), kExtensionLength));
        file_.reset();
        if (bzip_.Decompress(name.c_str()) == 0) {
            ShowBox("BZIP_DECOMPRESSION_FAILED");
        }
    }
    // The last chunk is acknowledged too, after the expansion and even when that failed: the host
    // needs this answer to see that the transfer is over.
    Acknowledge();
    return 3;
}
