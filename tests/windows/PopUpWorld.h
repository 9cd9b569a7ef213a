/** @file PopUpWorld.h A running game's interface with the boxes' fonts and button pieces, the local player with his ruler, countries made on demand, the game's wars and a recording host. */
#pragma once

#include "widgets/MessageBoxFixture.h"

#include "core/ControllerTable.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/GlobalWarList.h"
#include "events/CTQEvent.h"
#include "events/EventRouter.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "support/PlayerDataFiles.h"
#include "support/QueuedEvents.h"
#include "support/TestWars.h"
#include "PlayerPopUps.h"
#include "windows/CPopupDialog.h"
#include "windows/CTQPlayer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pop_up_test {

using namespace message_box_test;

/// What the host's channels were handed at once: the type and a copy of the record.
struct HostRecord {
    std::uint32_t type;
    std::vector<std::uint8_t> bytes;
};

/// The record as an event of the class.
template <class E>
std::unique_ptr<E> As(const HostRecord& record)
{
    auto event = std::make_unique<E>();
    std::memcpy(event->GetData(), record.bytes.data(),
                std::min(record.bytes.size(), static_cast<std::size_t>(event->GetSize())));
    return event;
}

inline std::vector<HostRecord>& HostEvents()
{
    static std::vector<HostRecord> events;
    return events;
}

class RecordingHost : public CTQStaticObject {
public:
    int HandleEvent(CTQEvent* event) override
    {
        HostEvents().push_back({event->GetType(), std::vector<std::uint8_t>(event->GetData(),
                                                                             event->GetData() + event->GetSize())});
        return 0;
    }
};

/// The local player of slot 6 on the interface of a running single-player game, his
/// further countries in their slots on demand, each named and with a ruler;
/// the wars in the game's war list; today 10 June 1100; what the host is handed at once
/// recorded.
class PopUpWorld : public MessageBoxFixture {
protected:
    static constexpr std::int32_t kPlayerSlot = 6;

    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        WritePlayerDataFiles(folder_);
        SetClockDate(&today_);
        InitIdRegistries(CTQID{}, 0);
        SetGlobalWarList(&wars_);
        static RecordingHost host;
        SetServerLookup([]() -> CTQStaticObject* { return &host; });
        HostEvents().clear();
        ResetCountryControl();
        SetCountryController(kPlayerSlot, kLocalPlayerController);
        Multiplayer(false);
        player_ = std::make_unique<CTQPlayer>(kPlayerSlot);
        player_->SetId(CTQID{CTQCountry::kIdKind, kPlayerSlot});
        SetCountryAt(kPlayerSlot, player_.get());
        Rule(*player_, "Player");
    }
    void TearDown() override
    {
        player_.reset();
        DeleteWars(wars_);
        SetGlobalWarList(nullptr);
        SetServerLookup(nullptr);
        HostEvents().clear();
        ClearCountryTable();
        countries_.clear();
        characters_.clear();
        ResetCountryControl();
        ClearIdRegistries();
        SetClockDate(nullptr);
        MessageBoxFixture::TearDown();
    }

    /// A country of the name in the slot, with a ruler.
    CTQCountry& Place(std::int32_t slot, const char* name)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        CTQCountry& country = *countries_.back();
        country.SetId(CTQID{CTQCountry::kIdKind, slot});
        SetCountryAt(slot, &country);
        Rule(country, name);
        return country;
    }
    /// A war of the two rulers, the first attacking, under way.
    CWar& War(CTQCountry& attacker, CTQCountry& defender)
    {
        CWar* war = ListedWar(wars_, static_cast<std::int32_t>(wars_.GetCount()) + 1, attacker.GetRuler(),
                              defender.GetRuler());
        AddBattle(*war);
        return *war;
    }
    void EndWars() { DeleteWars(wars_); }

    /// The player's pop-ups of the class, oldest first.
    template <class PopUp = CPopupDialog>
    std::vector<PopUp*> PopUps() const
    {
        return PopUpsOf<PopUp>(*player_);
    }
    /// Whether the interface lists the window.
    static bool OnInterface(CDrawable* window)
    {
        return GetInterface()->GetWindows().Contains(window);
    }
    /// The events of the type the host was handed at once.
    static std::vector<HostRecord> HostEventsOf(std::uint32_t type)
    {
        std::vector<HostRecord> found;
        for (const HostRecord& record : HostEvents()) {
            if (record.type == type) {
                found.push_back(record);
            }
        }
        return found;
    }

    CDate today_{10, 5, 1100};
    std::unique_ptr<CTQPlayer> player_;
    CList<CWar*> wars_;

private:
    void Rule(CTQCountry& country, const char* name)
    {
        characters_.push_back(std::make_unique<CCharacter>());
        CCharacter& ruler = *characters_.back();
        ruler.SetId(CTQID{10, static_cast<std::int32_t>(characters_.size())});
        ruler.SetCountry(&country);
        country.SetRuler(&ruler);
        // Without a title of his own the country goes by the name it is given.
        country.SetName(name);
    }

    std::vector<std::unique_ptr<CTQCountry>> countries_;
    std::vector<std::unique_ptr<CCharacter>> characters_;
};

} // namespace pop_up_test
