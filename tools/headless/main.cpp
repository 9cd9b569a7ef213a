/** @file main.cpp brannoch-headless: runs a scenario or save without display, day by day, and saves it at the end. */
#include "CChecksumQueue.h"
#include "CHeadlessSession.h"
#include "SaveChecksum.h"

#include "ai/CAIKing.h"
#include "ai/CAIStats.h"
#include "ai/CFront.h"
#include "ai/CTQAI.h"
#include "app/StartUp.h"
#include "core/CDate.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CCrusade.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "countries/GlobalWarList.h"
#include "data/DataPath.h"
#include "data/FatalError.h"
#include "game/CTQGame.h"
#include "game/GameTeardown.h"
#include "game/HeadlessSteps.h"
#include "game/SaveGameName.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <chrono>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <strings.h>
#include <string>
#include <utility>

namespace {

constexpr const char* kUsage =
    "usage: brannoch-headless [SCENARIO] [--days N | --years N | --to-end] [--seed S] [--save NAME] [--no-checksums] [--stats]\n"
    "                         [--host [ADDRESS:PORT] --players N | --join ADDRESS[:PORT]] [--test-slow MS] [--data-folder DIR]\n"
    "                         [--test-hostile-client]\n"
    "  SCENARIO   a game file of the data folder (default scenarios\\demo.tqg)\n"
    "  --days N   game days to run (default 360); --years N runs N x 360 days\n"
    "  --to-end   runs until the game ends\n"
    "  --seed S   the seed of the game's random numbers (default 1066)\n"
    "  --save N   the game is saved at the end as scenarios\\save games\\N.tqg (default headless)\n"
    "  --no-checksums  no checksum of the save each month\n"
    "  --stats    a row of what the computer countries did at the start of each year and at the end\n"
    "  --host [ADDRESS:PORT]  hosts SCENARIO for N players (default 2), itself one of them; each takes the\n"
    "             first free country, and the game starts once all have one; the host steps the days\n"
    "  --join ADDRESS[:PORT]  joins the host there and plays the days it steps, at most N of them; the\n"
    "             host's file and seed are the game's; a file this machine lacks is fetched from the host\n"
    "  --test-slow MS  for tests: a runner in a session sleeps MS milliseconds each frame\n"
    "  --data-folder DIR  plays from the data folder DIR in place of the one beside the program\n"
    "  --test-hostile-client  for tests: a joined runner also sends a country choice for the host's player and,\n"
    "             as it presses start, requests for the host's country, carrying out none of them itself\n";

struct Options {
    std::string scenario = "scenarios\\demo.tqg";
    long days = 360;
    std::uint32_t seed = 1066;
    std::string save = "headless";
    bool checksums = true;
    bool stats = false;
    bool session = false;
    std::string dataFolder;
    CHeadlessSession::Seat seat;
};

/// The most players a session holds; the longest pause a test may ask of a client.
constexpr long kMostPlayers = 32;
constexpr long kLongestSlowFrame = 10000;

/// The game file without its ".tqg", as the session announces it.
std::string WithoutExtension(const std::string& file)
{
    constexpr std::size_t kExtension = 4;
    const bool tqg = file.size() > kExtension && strcasecmp(file.c_str() + file.size() - kExtension, ".tqg") == 0;
    return tqg ? file.substr(0, file.size() - kExtension) : file;
}

bool ParseCount(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0;
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long value = 0;
        if ((arg == "--days" || arg == "--years") && hasValue && ParseCount(argv[++i], value)) {
            options.days = arg == "--days" ? value : value * CDate::kDaysPerMonth * CDate::kMonthsPerYear;
        } else if (arg == "--to-end") {
            options.days = std::numeric_limits<long>::max();
        } else if (arg == "--seed" && hasValue && ParseCount(argv[++i], value)) {
            options.seed = static_cast<std::uint32_t>(value);
        } else if (arg == "--save" && hasValue) {
            options.save = argv[++i];
            if (!IsPlainSaveName(options.save)) {
                std::fprintf(stderr, "brannoch-headless: the save name \"%s\" may name no folder; give a plain name, "
                                     "saved as scenarios\\save games\\NAME.tqg\n",
                             options.save.c_str());
                return false;
            }
        } else if (arg == "--no-checksums") {
            options.checksums = false;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--host" && !options.session) {
            options.session = true;
            options.seat.host = true;
            // The address is optional: a following word with a port names it.
            if (hasValue && argv[i + 1][0] != '-' && std::strchr(argv[i + 1], ':') != nullptr) {
                options.seat.address = argv[++i];
            }
        } else if (arg == "--join" && hasValue && !options.session) {
            options.session = true;
            options.seat.address = argv[++i];
        } else if (arg == "--players" && hasValue && ParseCount(argv[++i], value) && value >= 2 && value <= kMostPlayers) {
            options.seat.players = static_cast<std::int32_t>(value);
        } else if (arg == "--data-folder" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--test-slow" && hasValue && ParseCount(argv[++i], value) && value <= kLongestSlowFrame) {
            options.seat.slowFrameMs = static_cast<std::uint32_t>(value);
        } else if (arg == "--test-hostile-client") {
            options.seat.hostile = true;
        } else if (!arg.empty() && arg[0] != '-') {
            options.scenario = arg;
        } else {
            return false;
        }
    }
    options.seat.days = options.days;
    return true;
}

double DaysPerSecond(long days, std::chrono::steady_clock::time_point since)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    return seconds > 0.0 ? static_cast<double>(days) / seconds : 0.0;
}

/// One row of the computer kings' fronts: how many hold how many provinces with how
/// many armies, and how many armies the fronts have sent since the start of the run.
void PrintFronts()
{
    std::uint32_t fronts = 0;
    std::uint32_t provinces = 0;
    std::uint32_t armies = 0;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        CAIKing* king = country != nullptr ? country->GetAIKing() : nullptr;
        if (king == nullptr) {
            continue;
        }
        for (CFront* front : king->GetFronts()) {
            ++fronts;
            provinces += front->GetCount();
            armies += front->GetArmies().GetCount();
        }
    }
    std::printf("fronts %u provinces %u armies %u sent %u\n", fronts, provinces, armies, GetAIStats().frontMarches);
    std::fflush(stdout);
}
/// The computer countries' realms as the runner watches them day by day: since when
/// each has been at peace, its vassals too, and since when it has kept more divisions
/// than it has threatened provinces.
class PeaceWatch {
public:
    PeaceWatch() { overSince_.fill(kNever); }

    /// A realm at war, or standing by a vassal at war, starts its peace anew tomorrow.
    void Observe(long day)
    {
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            auto* computer = dynamic_cast<CTQAI*>(GetCountryAt(slot));
            if (computer == nullptr || computer->IsAtWar() || computer->IsVassalAtWar()) {
                peaceSince_[slot] = day + 1;
                overSince_[slot] = kNever;
                continue;
            }
            bool outnumbered = false;
            const auto threatened = static_cast<std::uint32_t>(computer->GetDivisionTarget(outnumbered));
            if (computer->GetUnits().CountDivisions() <= threatened) {
                overSince_[slot] = kNever;
            } else if (overSince_[slot] == kNever) {
                overSince_[slot] = day;
            }
        }
    }
    /// The computer countries at peace for a year or more, the steppe's aside (it never
    /// disbands): how many there are, and how many of them have kept more divisions
    /// than threatened provinces for a month. A host raised for a liege at war comes
    /// home to a realm at peace and goes a division a levy day.
    std::pair<std::uint32_t, std::uint32_t> Count(long today) const
    {
        std::pair<std::uint32_t, std::uint32_t> counts;
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            const auto* computer = dynamic_cast<const CTQAI*>(GetCountryAt(slot));
            if (computer == nullptr || !IsRealCountryId(slot) || computer->IsMongol()
                || today - peaceSince_[slot] < kYear) {
                continue;
            }
            ++counts.first;
            counts.second += overSince_[slot] != kNever && today - overSince_[slot] >= CDate::kDaysPerMonth ? 1 : 0;
        }
        return counts;
    }

private:
    static constexpr long kYear = static_cast<long>(CDate::kDaysPerMonth) * CDate::kMonthsPerYear;
    static constexpr long kNever = -1;
    std::array<long, kCountrySlotCount> peaceSince_ = {};
    std::array<long, kCountrySlotCount> overSince_ = {};
};

/// Whether the country's capital lies in the region (0..16) and its ruler keeps a faith
/// other than Rome's: the crusaders' foes.
bool IsInfidelOf(const CTQCountry& country, std::int32_t region)
{
    const CProvince* capital = country.GetCapital();
    return capital != nullptr && capital->GetRegionIndex() == region && country.GetRuler() != nullptr &&
           country.GetRuler()->GetReligion() != kReligionCatholic;
}

/// The crusade as it stands: on or off, its target, the Catholic realms at war with an
/// infidel whose capital lies in the target's region (its crusaders while it is on), and
/// those of them at war with the target's holder.
void PrintCrusade()
{
    const CCrusade* crusade = GetCrusade();
    const CProvince* target = crusade != nullptr ? FindProvince(crusade->GetTarget()) : nullptr;
    if (target == nullptr) {
        return;
    }
    const CTQCountry* holder = target->GetOwner();
    std::uint32_t crusaders = 0;
    std::uint32_t onHolder = 0;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr || country->GetRuler() == nullptr ||
            country->GetRuler()->GetReligion() != kReligionCatholic) {
            continue;
        }
        bool crusading = false;
        for (std::int32_t foe = 0; foe < kCountrySlotCount && !crusading; ++foe) {
            const CTQCountry* other = GetCountryAt(foe);
            crusading = other != nullptr && country->IsAtWarWith(foe) && IsInfidelOf(*other, target->GetRegionIndex());
        }
        crusaders += crusading ? 1 : 0;
        onHolder += holder != nullptr && country->IsAtWarWith(holder->GetId().number) ? 1 : 0;
    }
    std::printf("  crusade %s target %d crusaders %u on-its-holder %u", crusade->IsActive() ? "on" : "off",
                crusade->GetTarget(), crusaders, onHolder);
}

/// One row of what the computer countries have done since the start of the run (the
/// requests by kind as sent/yes/no, the peace offers accepted unasked among the yes;
/// wars begun by what began them and wars ended by how they ended; levies raised and
/// divisions disbanded; titles grabbed, granted, claimed and usurped; court positions
/// filled), and of how things stand (running wars and their battles; the crusade and
/// its crusaders; armies and divisions of the countries at war and at peace; the realms
/// a year at peace, and those of them that have kept more divisions than threatened
/// provinces for a month).
void PrintStats(const PeaceWatch& peace, long days)
{
    const CAIStats& stats = GetAIStats();
    const CDate& today = GetCurrentDate();
    std::printf("stats %04d-%02d-%02d  requests", today.year, today.month + 1, today.day + 1);
    for (std::size_t kind = 0; kind < CAIStats::kKinds; ++kind) {
        std::printf(" %s %u/%u/%u", CAIStats::kKindNames[kind], stats.sent[kind], stats.answeredYes[kind],
                    stats.answeredNo[kind]);
    }
    std::printf(" peace-forced %u  wars", stats.peaceForced);
    for (std::size_t start = 0; start < CAIStats::kWarStarts; ++start) {
        std::printf(" %s %u", CAIStats::kWarStartNames[start], stats.warsStarted[start]);
    }
    std::printf("  ended");
    for (std::size_t end = 0; end < kWarEndNames.size(); ++end) {
        std::printf(" %s %u", kWarEndNames[end], GetWarsEnded()[end]);
    }
    std::uint32_t wars = 0;
    std::uint32_t battles = 0;
    if (const CList<CWar*>* list = GetGlobalWarList()) {
        for (const CWar* war : *list) {
            ++wars;
            battles += war->GetBattleResults().GetCount();
        }
    }
    std::uint32_t armies[2] = {};
    std::uint32_t divisions[2] = {};
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (const CTQCountry* country = GetCountryAt(slot)) {
            const int atWar = country->IsAtWar() ? 1 : 0;
            armies[atWar] += country->GetUnits().GetCount();
            divisions[atWar] += country->GetUnits().CountDivisions();
        }
    }
    const std::pair<std::uint32_t, std::uint32_t> yearAtPeace = peace.Count(days);
    std::printf("  running %u battles %u  levies raised %u disbanded %u  titles grabbed %u granted %u claimed %u "
                "usurped %u  court positions filled %u",
                wars, battles, stats.leviesRaised, stats.divisionsDisbanded, stats.titlesGrabbed, stats.titlesGranted,
                stats.titlesClaimed, stats.titlesUsurped, stats.courtPositionsFilled);
    PrintCrusade();
    std::printf("  armies/divisions at war %u/%u at peace %u/%u  a year at peace %u over-threatened a month %u\n",
                armies[1], divisions[1], armies[0], divisions[0], yearAtPeace.first, yearAtPeace.second);
    std::fflush(stdout);
    PrintFronts();
}

/// Runs the game of the options and saves it; 0 when the save was written.
int RunGame(const Options& options)
{
    const GameTeardown teardown;
    SeedRandom(options.seed);
    std::filesystem::create_directories("scenarios/save games");

    std::unique_ptr<CHeadlessSession> session;
    std::string scenario = options.scenario;
    std::uint32_t seed = options.seed;
    if (options.session) {
        session = std::make_unique<CHeadlessSession>(options.seat);
        if (!session->SetUp({WithoutExtension(options.scenario), options.seed})) {
            return 1;
        }
        scenario = session->GetGame().file + ".tqg";
        seed = session->GetGame().seed;
    }
    CTQGame* game = CreateSeededGame(scenario.c_str(), seed);
    for (const std::string& finding : game->GetFindings()) {
        std::printf("finding: %s", finding.c_str());
    }
    // In a session the host starts every clock once every player has started.
    if (session == nullptr) {
        StartGameTimer(*game);
    }

    const auto start = std::chrono::steady_clock::now();
    CChecksumQueue checksums(SaveChecksum, stdout);
    PeaceWatch peace;
    long days = 0;
    std::int32_t month = GetCurrentDate().month;
    while (days < options.days && !game->HasEnded()) {
        long played = 1;
        if (session != nullptr) {
            played = session->PlayFrame(*game);
            if (played < 0) {
                break;
            }
        } else {
            StepOneDay(*game);
        }
        for (long day = 0; day < played; ++day) {
            if (options.stats) {
                peace.Observe(days);
            }
            ++days;
        }
        if (played == 0) {
            continue;
        }
        const CDate& today = GetCurrentDate();
        if (today.month != month) {
            month = today.month;
            if (options.stats && today.month == 0) {
                if (!checksums.Flush()) {
                    return 1;
                }
                PrintStats(peace, days);
            }
            char line[96];
            std::snprintf(line, sizeof line, "%04d-%02d-%02d  days %ld  %.0f days/s", today.year, today.month + 1,
                          today.day + 1, days, DaysPerSecond(days, start));
            if (options.checksums) {
                if (!checksums.Add(line)) {
                    return 1;
                }
            } else {
                std::printf("%s\n", line);
                std::fflush(stdout);
            }
        }
    }
    if (session != nullptr) {
        session->FinishDays(*game);
    }
    if (!checksums.Flush()) {
        return 1;
    }
    if (options.stats) {
        PrintStats(peace, days);
    }
    const double pace = DaysPerSecond(days, start);
    const std::string file = SaveGamePathOfName(options.save);
    const int saved = game->SaveAs(file.c_str());
    std::printf("%s %s after %ld days, %.0f days/s\n", saved != 0 ? "saved" : "could not save", file.c_str(), days, pace);
    std::fflush(stdout);
    if (session != nullptr) {
        session->WaitForClients();
    }

    return saved != 0 ? 0 : 1;
}

/// Frees the start-up data on every way out of a run, after the game.
struct StartUpTeardown {
    StartUpTeardown() = default;
    StartUpTeardown(const StartUpTeardown&) = delete;
    StartUpTeardown& operator=(const StartUpTeardown&) = delete;
    ~StartUpTeardown() { ShutDown(); }
};

int Run(const Options& options)
{
    const StartUpTeardown teardown;
    StartUp();
    return RunGame(options);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!options.dataFolder.empty()) {
        if (!UseDataFolder(options.dataFolder)) {
            std::fprintf(stderr, "brannoch-headless: there is no data folder \"%s\".\n", options.dataFolder.c_str());
            return 1;
        }
    } else if (!EnterDataFolder()) {
        std::fprintf(stderr, "brannoch-headless: the folder \"Brannoch Data Files\" must lie beside the program.\n");
        return 1;
    }
    try {
        return Run(options);
    } catch (const CFatalDataError&) {
        ReportFatalDataError();
        return 1;
    }
}
