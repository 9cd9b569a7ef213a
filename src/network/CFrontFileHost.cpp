/** @file CFrontFileHost.cpp The host's end of the save transfer. */
#include "network/CFrontFileHost.h"

#include "core/WellKnownIds.h"
#include "drawing/CVideo.h"
#include "events/CTQNetEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "widgets/CInterface.h"

#include <algorithm>
#include <array>

// Reads a save from disk and feeds it to one client, paced by that client's acknowledgements.
// Construction does all the preparation: it optionally compresses, settles which file goes out,
// measures it and announces the size. From then on HandleEvent does the work, with sent_ compared
// to total_ deciding between another chunk and the end.
CFrontFileHost::CFrontFileHost(const char* name, std::int32_t slot, bool compress)
    : compressed_(compress), slot_(slot)
{
    const std::string base = name != nullptr ? name : "";
    if (compressed_ && !Compress(base.c_str())) {
        // Clearing the flag makes the extension below, and what IsCompressed reports, match the
        // file that is really sent.
        compressed_ = false;
    }
    fileName_ = base + (compressed_ ? ".bz2" : ".tqg");
    file_ = std::make_unique<CFile>(fileName_.c_str());
    // A file that does not open counts as 0 bytes, so the first acknowledgement already ends the
    // transfer and nothing is read.
    total_ = file_->HasError() ? 0 : std::max(file_->GetSize(), 0);

    auto init = MakeEvent<CTQInitPacketEvent>(CTQEVT_INIT_PACKET, kSystemId);
    init->Set(CTQInitPacketData::slot, static_cast<std::uint32_t>(slot_));
    init->Set(CTQInitPacketData::fileSize, static_cast<std::uint32_t>(total_));
    SendEventToNetNow(init.release());
}

CFrontFileHost::~CFrontFileHost()
{
    // Takes down a compression failure notice that may still be showing; the base destructor does
    // not.
    RemoveBox();
}

// Runs to completion inside the constructor, so the announcement waits for it. A failure is
// returned as false and the notice is left up.
bool CFrontFileHost::Compress(const char* name)
{
    ShowBox("BZIP_COMPRESSING_FILE_WAIT");
    // The packing holds the frame loop: the box is put on screen before it starts.
    if (CInterface* face = GetInterface()) {
        for (int frame = 0; frame < 2; ++frame) {
            face->Draw(CInterface::kWindowPass);
            CVideo::Present();
        }
    }
    const bool done = bzip_.Compress(name, 1) != 0;
    // The waiting box has to go on success as well, where no other box replaces it.
    RemoveBox();
    if (!done) {
        ShowBox("BZIP_COMPRESSION_FAILED");
    }
    return done;
}

int CFrontFileHost::HandleEvent(CTQEvent* event)
{
    // The type is tested before the event is read as an integer event, so other kinds never reach
    // the slot comparison.
    if (event == nullptr || event->GetType() != CTQEVT_PACKET_RECIVED
        || CTQIntEvent(*event).Get(CTQIntData::value) != slot_) {
        return 0;
    }
    // The end is noticed one acknowledgement after the last chunk. For 5000 bytes the first three
    // send 2048, 2048 and 904, and the fourth lands here.
    if (sent_ >= total_) {
        QueueEvent(MakeEvent<CTQGenericEvent>(CTQEVT_UPDATE_PLAYERS, kSystemId).release());
        return 1;
    }
    // The last chunk is shorter: with 4096 of 5000 bytes sent, 904 remain.
    const auto length = static_cast<std::uint32_t>(std::min<std::int32_t>(total_ - sent_, kPacketBytes));
    std::array<std::uint8_t, kPacketBytes> chunk{};
    file_->Read(chunk.data(), length, 0);
    sent_ += static_cast<std::int32_t>(length);

    CTQPacketEvent packet;
    packet.SetType(CTQEVT_PACKET);
    packet.SetReceiver(kSystemId);
    packet.Set(CTQPacketData::data, std::span<const std::uint8_t>(chunk.data(), length));
    packet.Set(CTQPacketData::slot, static_cast<std::uint32_t>(slot_));
    // The client trusts this count, within its own limits, for how many bytes of the record to
    // write.
    packet.Set(CTQPacketData::used, length);
    CTQNetEvent raw;
    raw.SetFromEvent(packet);
    const CDirectPlay* session = GetDirectPlay();
    // The slot is turned into a player id for each chunk, because SendToPlayer addresses players
    // by id rather than by slot.
    const CDirectPlay::PlayerSlot* target = session != nullptr ? session->GetPlayerSlot(slot_) : nullptr;
    if (target != nullptr) {
        CNetwork::SendToPlayer(raw, target->playerId);
    }
    return 3;
}
