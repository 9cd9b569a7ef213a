/** @file HostClientGameTest.cpp One game played on a host and on a client as a session plays it: both end in the same save. */
#include "ai/AINotices.h"
#include "ai/CTQAI.h"
#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "countries/CMobilizeHostRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/CRequest.h"
#include "countries/CTQCountry.h"
#include "countries/CountryClasses.h"
#include "countries/CountryTable.h"
#include "data/DataPath.h"
#include "events/CScheduler.h"
#include "events/CTQNetEvent.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/UnitEvents.h"
#include "platform/dplay/MessageBuffer.h"
#include "events/NetEventPacker.h"
#include "events/NetEventReceive.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"
#include "core/WellKnownIds.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "support/AISubscribers.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The session of the test: the host in slot 0 plays the first kingdom of the game, the
// client in slot 1 the second; every other country is the computer's on both machines.
constexpr std::int32_t kHostSlot = 0;
constexpr std::int32_t kClientSlot = 1;

/// The kingdoms with a ruler, in slot order.
std::vector<CTQCountry*> Kingdoms()
{
    std::vector<CTQCountry*> kingdoms;
    for (std::int32_t slot = kFirstRealm; slot < kNoneSlot; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot); country != nullptr && country->GetRuler() != nullptr) {
            kingdoms.push_back(country);
        }
    }
    return kingdoms;
}

/// The country slot that the machine in a session slot plays, -1 for none.
std::int32_t g_played[2] = {-1, -1};

/// A courtier of `country` and one of `other` who may marry each other; none when
/// there is no such pair.
std::pair<CCharacter*, CCharacter*> Match(CTQCountry& country, CTQCountry& other)
{
    for (CCharacter* a : country.GetCourtiers()) {
        for (CCharacter* b : other.GetCourtiers()) {
            if (a->IsAlive() && b->IsAlive() && CCharacter::CanMarry(*a, *b)) {
                return {a, b};
            }
        }
    }
    return {nullptr, nullptr};
}

/// Offers the first match between the two courts; the pair offered, or none.
std::pair<CCharacter*, CCharacter*> OfferMarriage(CTQCountry& from, CTQCountry& to)
{
    const auto pair = Match(from, to);
    if (pair.first != nullptr) {
        COfferMarrigeRequest(from.GetId().number, to.GetId().number, pair.first->GetId(), pair.second->GetId())
            .PostRequestEvent();
    }
    return pair;
}

/// The requests that this machine's player has answered.
std::vector<CTQID> g_answered;

/// The player of `country` says yes to every request that `sender` has made of it, as
/// soon as it reaches his machine.
void AnswerRequestsFrom(const CTQCountry& country, CTQCountry& sender)
{
    for (const CRequest* request : sender.GetRequests()) {
        if (request->GetReceiver() == country.GetId().number
            && std::find(g_answered.begin(), g_answered.end(), request->GetId()) == g_answered.end()) {
            g_answered.push_back(request->GetId());
            request->PostResponseEvent(1);
        }
    }
}

/// A county of the ruler of `country` besides the one of its capital; none when he has
/// no other.
CTitle* SpareCounty(CTQCountry& country)
{
    for (CTitle* title : country.GetRuler()->GetTitles()) {
        if (title->IsCounty() && static_cast<std::int32_t>(title->GetIdNumber()) != country.GetCapitalId()) {
            return title;
        }
    }
    return nullptr;
}

/// The first ruler of a vassal realm of `country`; none when it has none.
CCharacter* VassalRuler(CTQCountry& country)
{
    for (const std::int32_t slot : country.GetVassals()) {
        if (CTQCountry* vassal = GetCountryAt(slot); vassal != nullptr && vassal->GetRuler() != nullptr) {
            return vassal->GetRuler();
        }
    }
    return nullptr;
}

/// The pair that the host's player offered in marriage.
std::pair<CCharacter*, CCharacter*> g_hostsMatch{nullptr, nullptr};

/// What the host's player does on the day of the game, so that requests, answers and
/// their handlers run on both machines: the first kingdom raises a levy of its own and
/// one of a vassal, declares war on the second, grants a county of its ruler to a
/// courtier, asks a vassal for his host, offers the second kingdom a marriage, and says
/// yes to what the second kingdom asks of it.
void PlayHostsDay(int day)
{
    const std::vector<CTQCountry*> kingdoms = Kingdoms();
    if (kingdoms.size() < 2) {
        return;
    }
    CTQCountry& first = *kingdoms[0];
    CTQCountry& second = *kingdoms[1];
    AnswerRequestsFrom(first, second);
    switch (day) {
    case 2:
        if (!first.GetDemesne().IsEmpty()) {
            first.PostMobilizeProvinceEvent(first.GetDemesne().GetHead()->data, 0);
        }
        // A vassal's province too: it costs him loyalty on every machine.
        for (std::int32_t id = 1; id < kProvinceCount; ++id) {
            const CProvince* province = GetProvince(id);
            if (province != nullptr && province->GetOwner() != nullptr && province->GetOwner() != &first
                && province->IsRuledBy(first.GetRuler())) {
                first.PostMobilizeProvinceEvent(id, 0);
                break;
            }
        }
        break;
    case 4:
        first.PostReqSetupWarEvent(second.GetId().number, false, false);
        break;
    case 10:
        for (CTitle* title : first.GetRuler()->GetTitles()) {
            if (title->IsCounty() && !first.GetCourtiers().IsEmpty()) {
                first.PostGrantTitleEvent(*first.GetCourtiers().GetHead()->data, *title);
                break;
            }
        }
        break;
    case 14:
        // Unanswered, it runs out as a refusal, and the king claims the vassal's title.
        if (const CCharacter* vassal = VassalRuler(first); vassal != nullptr && vassal->GetCountry() != nullptr) {
            CMobilizeHostRequest(first.GetId().number, vassal->GetCountry()->GetId().number).PostRequestEvent();
        }
        break;
    case 36: // after the first month has paid the rulers their prestige
        g_hostsMatch = OfferMarriage(first, second);
        break;
    default:
        break;
    }
}

/// What the client's player does on the day of the game, as a player does: his
/// requests and answers go to the host. The second kingdom grants a county of its ruler
/// to a courtier, says yes to what the first asks of it, and offers it a marriage of its
/// own.
void PlayClientsDay(int day)
{
    const std::vector<CTQCountry*> kingdoms = Kingdoms();
    if (kingdoms.size() < 2) {
        return;
    }
    CTQCountry& first = *kingdoms[0];
    CTQCountry& second = *kingdoms[1];
    AnswerRequestsFrom(second, first);
    switch (day) {
    case 12:
        // The county's liege is the ruler's primary title, which every machine must have
        // sorted alike.
        for (CCharacter* courtier : second.GetCourtiers()) {
            if (courtier->GetTitles().IsEmpty() && courtier->IsAdult() && courtier != second.GetRuler()) {
                if (CTitle* county = SpareCounty(second)) {
                    second.PostGrantTitleEvent(*courtier, *county);
                }
                break;
            }
        }
        break;
    case 44: // after the host's match is wed
        OfferMarriage(second, first);
        break;
    default:
        break;
    }
}

/// The client's player reorganises the first army of his kingdom that has two divisions
/// or more, as the army window sends it: a request to the host.
void AskForSplit()
{
    const std::vector<CTQCountry*> kingdoms = Kingdoms();
    if (kingdoms.size() < 2) {
        return;
    }
    for (const CTQUnit* army : kingdoms[1]->GetUnits()) {
        if (army->GetDivisionCount() >= 2) {
            auto request = MakeEvent<CTQUnitEvent>(CTQEVT_REQUEST_SPLIT_ARMY, kServerId);
            request->Set(CTQUnitEventData::unit, army->GetId());
            request->Set(CTQUnitEventData::flag, 1);
            ProcessEventOnServer(request.release());
            return;
        }
    }
}

/// The armies of the second kingdom, each as "id in province, divisions".
std::vector<std::string> SecondKingdomsArmies()
{
    std::vector<std::string> armies;
    const std::vector<CTQCountry*> kingdoms = Kingdoms();
    if (kingdoms.size() < 2) {
        return armies;
    }
    for (const CTQUnit* army : kingdoms[1]->GetUnits()) {
        armies.push_back("(" + std::to_string(army->GetId().type) + "," + std::to_string(army->GetId().number) +
                         ") in " + std::to_string(army->GetProvinceId()) + ", " +
                         std::to_string(army->GetDivisionCount()));
    }
    return armies;
}

// What travels over a pipe: each message behind its 32-bit length, and two marks.
constexpr std::uint32_t kFrameEnd = 0;           ///< the sender's frame is over
constexpr std::uint32_t kGameEnd = 0xFFFFFFFFU;  ///< the host's game is over

/// The messages this machine's session has sent and not yet written to the pipe.
std::vector<std::vector<std::uint8_t>> g_sent;

bool RecordMessage(CTQNetEvent& event)
{
    MessageBuffer buffer;
    if (!PackNetEvent(buffer, event)) {
        return false;
    }
    g_sent.emplace_back(buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize());
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* at = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, at, size);
        if (written <= 0) {
            return false;
        }
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size)
{
    auto* at = static_cast<std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got <= 0) {
            return false;
        }
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteMark(int fd, std::uint32_t mark)
{
    return WriteAll(fd, &mark, sizeof mark);
}

/// Writes what the session sent in this frame, then the frame's end.
bool FlushFrame(int fd)
{
    for (const std::vector<std::uint8_t>& message : g_sent) {
        const auto size = static_cast<std::uint32_t>(message.size());
        if (!WriteAll(fd, &size, sizeof size) || !WriteAll(fd, message.data(), message.size())) {
            return false;
        }
    }
    g_sent.clear();
    return WriteMark(fd, kFrameEnd);
}

/// Reads one frame of the peer, handing each message on; the mark that ended it, or
/// the game's end when the pipe broke.
template <class F>
std::uint32_t ReadFrame(int fd, F&& onMessage)
{
    for (;;) {
        std::uint32_t size = 0;
        if (!ReadAll(fd, &size, sizeof size)) {
            return kGameEnd;
        }
        if (size == kFrameEnd || size == kGameEnd) {
            return size;
        }
        std::vector<std::uint8_t> message(size);
        if (!ReadAll(fd, message.data(), size)) {
            return kGameEnd;
        }
        onMessage(message);
    }
}

/// The peer's messages that this machine received, and those of them that it refused.
int g_received = 0;
int g_refused = 0;

/// Queues what a message from the peer in `slot` carries, as the session does.
void Receive(const std::vector<std::uint8_t>& message, std::int32_t slot)
{
    ++g_received;
    if (std::unique_ptr<CTQEvent> event =
            RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), slot)) {
        QueueReceivedEvent(event.release());
    } else {
        ++g_refused;
    }
}

/// Whether this machine is the host of the session; what a client knows before it
/// builds the game, so that it builds no computer country of its own.
void EnterSession(bool host)
{
    SetSessionConnectedQuery([] { return true; });
    if (host) {
        SetSessionHostQuery([] { return true; });
    } else {
        SetSessionHostQuery([] { return false; });
    }
}

/// The session as every machine of the test sees it.
void JoinSession(bool host)
{
    const std::vector<CTQCountry*> kingdoms = Kingdoms();
    for (std::size_t i = 0; i < 2; ++i) {
        g_played[i] = i < kingdoms.size() ? kingdoms[i]->GetId().number : -1;
        if (g_played[i] >= 0) {
            const bool here = (i == static_cast<std::size_t>(kHostSlot)) == host;
            SetCountryController(g_played[i], here ? kLocalPlayerController : kRemotePlayerController);
        }
    }
    SessionSlotQueries queries;
    queries.countryOfSlot = [](std::int32_t slot) { return slot == 0 || slot == 1 ? g_played[slot] : -1; };
    queries.isHostSlot = [](std::int32_t slot) { return slot == kHostSlot; };
    queries.slotHoldsPlayer = [](std::int32_t slot, std::uint32_t player) {
        return player == static_cast<std::uint32_t>(slot);
    };
    SetSessionSlotQueries(queries);
    EnterSession(host);
    CTQNetEvent::SetSessionSender(&RecordMessage);
}

void LeaveSession()
{
    CTQNetEvent::SetSessionSender(nullptr);
    SetSessionSlotQueries(SessionSlotQueries{});
}

/// The first line where the two saves part, with its number; empty when they are equal.
std::string FirstDifference(const std::string& host, const std::string& client)
{
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < host.size() || i < client.size(); ++i) {
        const char h = i < host.size() ? host[i] : '\0';
        const char c = i < client.size() ? client[i] : '\0';
        if (h != c) {
            const auto lineOf = [&](const std::string& text) {
                return start < text.size() ? text.substr(start, text.find('\n', start) - start) : std::string();
            };
            return "line " + std::to_string(line) + ": host \"" + lineOf(host) + "\", client \"" + lineOf(client) + "\"";
        }
        if (h == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return {};
}

std::string ReadSave(const char* name)
{
    const std::optional<std::string> path = ResolveDataPath(name, DataPathUse::Read);
    if (!path) {
        return {};
    }
    std::ifstream in(*path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Whether the two are wed to each other.
bool AreWed(const CCharacter* a, const CCharacter* b)
{
    return a != nullptr && b != nullptr && a->GetFirstPartnerId() == b->GetId();
}

constexpr const char* kHostSave = "scenarios\\save games\\host.tqg";
constexpr const char* kClientSave = "scenarios\\save games\\client.tqg";
constexpr std::uint32_t kSeed = 1066;

class HostClientGameTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
        std::filesystem::copy_file(BRANNOCH_FIXTURES "/game/peers.tqg", folder_.Root() / "scenarios" / "peers.tqg");
        std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games");
        g_received = 0;
        g_refused = 0;
        g_answered.clear();
        g_hostsMatch = {nullptr, nullptr};
        splitDay_ = -1;
        armiesAtStart_.clear();
        hostsArmies_.clear();
    }
    void TearDown() override
    {
        LeaveSession();
        GameWorld::TearDown();
        GetCountryClasses() = CountryClasses{};
        UninstallAISubscribers();
    }

    /// Plays the game file for `days` on this process as the host and, in a child
    /// process made before either game exists, as the client: the host's messages
    /// reach the client over one pipe, frame by frame, and the client's reach the host
    /// over another before the host's next frame. Each saves at the end. Whether the
    /// client ran to its save, and neither machine refused a message of the other.
    bool Play(const char* scenario, int days, bool scripted = true)
    {
        scripted_ = scripted;
        int toClient[2];
        int toHost[2];
        if (pipe(toClient) != 0 || pipe(toHost) != 0) {
            return false;
        }
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            return false;
        }
        if (child == 0) {
            close(toClient[1]);
            close(toHost[0]);
            _exit(PlayClient(scenario, toClient[0], toHost[1]) ? 0 : 1);
        }
        close(toClient[0]);
        close(toHost[1]);
        PlayHost(scenario, days, toClient[1], toHost[0]);
        close(toClient[1]);
        close(toHost[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 && g_refused == 0;
    }

private:
    static void PlayHost(const char* scenario, int days, int out, int in)
    {
        GameSrand(kSeed);
        SeedRandom(kSeed);
        CTQGame* game = CreateGame(scenario, 0);
        JoinSession(true);
        StartGameTimer(*game);
        for (int day = 0; day < days && !game->HasEnded(); ++day) {
            if (scripted_) {
                PlayHostsDay(day);
            }
            StepOneDay(*game);
            if (!FlushFrame(out)) {
                break;
            }
            // The client's requests arrive before the host's next frame.
            ReadFrame(in, [](const std::vector<std::uint8_t>& message) { Receive(message, kClientSlot); });
        }
        WriteMark(out, kGameEnd);
        hostsArmies_ = SecondKingdomsArmies();
        game->SaveAs(kHostSave);
        wed_ = AreWed(g_hostsMatch.first, g_hostsMatch.second);
        DeleteGame();
    }

    static bool PlayClient(const char* scenario, int in, int out)
    {
        GameSrand(kSeed);
        SeedRandom(kSeed);
        EnterSession(false);
        CTQGame* game = CreateGame(scenario, 0);
        JoinSession(false);
        StartGameTimer(*game);
        for (int day = 0;
             ReadFrame(in, [](const std::vector<std::uint8_t>& message) { Receive(message, kHostSlot); }) == kFrameEnd;
             ++day) {
            if (scripted_) {
                PlayClientsDay(day);
            }
            if (day == splitDay_) {
                AskForSplit();
                // Nothing is raised here: the army is the host's to make.
                if (SecondKingdomsArmies() != armiesAtStart_) {
                    return false;
                }
            }
            if (day == 0) {
                armiesAtStart_ = SecondKingdomsArmies();
            }
            RunFrameEnd(*game);
            if (!FlushFrame(out)) {
                return false;
            }
        }
        const bool saved = game->SaveAs(kClientSave) != 0;
        return saved && g_refused == 0;
    }

protected:
    static bool scripted_;
    /// The client's day of asking for a split; -1 for none.
    static int splitDay_;
    /// The second kingdom's armies on the client's first day, and on the host at the end.
    static std::vector<std::string> armiesAtStart_;
    static std::vector<std::string> hostsArmies_;
    /// Whether the host's match was wed by the end of the host's game.
    static bool wed_;
};

bool HostClientGameTest::scripted_ = true;
bool HostClientGameTest::wed_ = false;
int HostClientGameTest::splitDay_ = -1;
std::vector<std::string> HostClientGameTest::armiesAtStart_;
std::vector<std::string> HostClientGameTest::hostsArmies_;

TEST_F(HostClientGameTest, TheSmallScenarioEndsInTheSameSaveOnTheHostAndTheClient)
{
    ASSERT_TRUE(Play("scenarios\\small.tqg", 60));
    const std::string host = ReadSave(kHostSave);
    const std::string client = ReadSave(kClientSave);
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(FirstDifference(host, client), "");
}

TEST_F(HostClientGameTest, WhatTheClientsPlayerAsksAndAnswersReachesTheHostAndBothEndInTheSameSave)
{
    // The rulers differ in prestige, so that a match's prestige tells whose ruler gave
    // it; the second kingdom's queen holds another kingdom's title before her own.
    ASSERT_TRUE(Play("scenarios\\peers.tqg", 60));
    EXPECT_GT(g_received, 0) << "the client's player sent nothing";
    EXPECT_TRUE(wed_) << "the client's yes did not reach the host";
    const std::string host = ReadSave(kHostSave);
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(FirstDifference(host, ReadSave(kClientSave)), "");
}

TEST_F(HostClientGameTest, TheFullSizeDemoEndsInTheSameSaveOnTheHostAndTheClientAfterTwoMonths)
{
    ASSERT_TRUE(Play("scenarios\\demo.tqg", 60));
    const std::string host = ReadSave(kHostSave);
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(FirstDifference(host, ReadSave(kClientSave)), "");
}

TEST_F(HostClientGameTest, TheComputerCountriesOfTheHostLeadTheClientToTheSameSave)
{
    // The players do nothing: every war, levy, answer and peace comes from the host's
    // computer countries, and the client's countries are plain ones that follow them.
    InstallComputerCountries();
    InstallAISubscribers();
    ASSERT_TRUE(Play("scenarios\\demo.tqg", 120, false));
    const std::string host = ReadSave(kHostSave);
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(FirstDifference(host, ReadSave(kClientSave)), "");
}

TEST_F(HostClientGameTest, TheClientsSplitIsRaisedByTheHostUnderTheHostsIdAndBothHoldTheSameArmies)
{
    // The queen's host stands at home with two divisions, away from the war's march.
    std::string peers = ReadSave("scenarios\\peers.tqg");
    const struct {
        const char* from;
        const char* to;
    } edits[] = {
        {"    id = { type = 4712 id = 4 }\n    ALEP", "    id = { type = 4712 id = 5 }\n    ALEP"},
        {"        location = 442\n        division = {", "        location = 441\n        division = {"},
        {"            location = 442\n            leader = { type = 10 id = 9 }",
         "            location = 441\n            leader = { type = 10 id = 9 }"},
        {"            strength = { militia = 300 light_cav = 150 archers = 80 }\n            morale = 1.000\n        }\n",
         "            strength = { militia = 300 light_cav = 150 archers = 80 }\n            morale = 1.000\n        }\n"
         "        division = {\n            id = { type = 4712 id = 5 }\n            name = \"Levy of Aegea\"\n"
         "            location = 441\n            leader = { type = 10 id = 7 }\n            culture = cuman\n"
         "            home = 441\n            strength = { militia = 200 archers = 40 }\n"
         "            morale = 1.000\n        }\n"},
    };
    for (const auto& edit : edits) {
        const std::size_t at = peers.find(edit.from);
        ASSERT_NE(at, std::string::npos) << edit.from;
        peers.replace(at, std::string(edit.from).size(), edit.to);
    }
    std::ofstream(folder_.Root() / "scenarios" / "split.tqg", std::ios::binary) << peers;

    splitDay_ = 1;
    ASSERT_TRUE(Play("scenarios\\split.tqg", 10, false)) << "the client made an army of its own, or refused one";
    // The host's own id counter has moved on with its days: the new army's number is
    // whatever the host drew, and the client, whose save is compared below, holds it too.
    ASSERT_EQ(hostsArmies_.size(), 2U);
    EXPECT_EQ(hostsArmies_[0], "(4712,3) in 441, 2");
    EXPECT_EQ(hostsArmies_[1].rfind("(4712,", 0), 0U) << hostsArmies_[1];
    EXPECT_NE(hostsArmies_[1].find(") in 441, 0"), std::string::npos) << "an empty army beside the split one";
    const std::string host = ReadSave(kHostSave);
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(FirstDifference(host, ReadSave(kClientSave)), "");
}

} // namespace
