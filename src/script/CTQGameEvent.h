/** @file CTQGameEvent.h A game event of the event database: what its window shows and the choice it sends. */
#pragma once

#include "data/CTQID.h"
#include "script/CTQCommand.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// A game event of the event database: its identity, title, description, picture and its
/// options A to D, each a list of commands. The database holds none in play, so the event
/// window opens on such an event only where one is made for it. The choice of the player
/// leaves as the selection event (124), run on every machine alike.
class CTQGameEvent {
public:
    static constexpr int kOptionCount = 4;
    /// Longer descriptions are cut.
    static constexpr std::size_t kMaxDescription = 4096;

    explicit CTQGameEvent(CTQID identity);

    const CTQID& GetIdentity() const { return identity_; }

    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& GetTitle() const { return title_; }
    /// Keeps at most kMaxDescription characters.
    void SetDescription(const std::string& description);
    const std::string& GetDescription() const { return description_; }
    void SetPicture(std::int32_t picture) { picture_ = picture; }
    std::int32_t GetPicture() const { return picture_; }

    /// Appends the command to option index (0 = A .. 3 = D); nothing for another index.
    void AddCommand(int option, CTQCommand command);
    /// The commands of option index, empty for an index outside 0..3.
    const std::vector<CTQCommand>& GetCommands(int option) const;
    /// An option exists when its list is not empty.
    bool HasOption(int option) const { return !GetCommands(option).empty(); }

    /// The option's own caption; an empty one leaves the text database's.
    void SetCaption(int option, std::string caption);
    /// The option's own caption, else the text of "EVENTACT<id>A" .. "D"; a missing key
    /// answers the text database's missing-text answer. Empty for an index outside 0..3.
    std::string GetCaption(int option) const;

    void SetChoosingCountry(CTQID country) { choosingCountry_ = country; }
    const CTQID& GetChoosingCountry() const { return choosingCountry_; }

    /// Posts "_CTQEVT_SET_EVENTSELECTION_" (124) to the event's identity with its identity,
    /// the choosing country and the option, processed here and sent to every machine.
    void PostSelection(int option) const;

private:
    CTQID identity_;
    std::string title_;
    std::string description_;
    std::int32_t picture_ = 0;
    std::array<std::vector<CTQCommand>, kOptionCount> options_;
    std::array<std::string, kOptionCount> captions_;
    CTQID choosingCountry_;
};
