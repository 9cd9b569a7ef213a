/** @file CPapacy.cpp The papal controller's choice and event, the election of popes, the pope's heirs, the papacy's block and the running game's papacy. */
#include "countries/CPapacy.h"

#include "core/CLID.h"
#include "core/GameState.h"
#include "core/ReadIdentity.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "events/CTQEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CLawTuple.h"
#include "realm/CharacterMessages.h"
#include "realm/LawTable.h"

#include <algorithm>
#include <utility>
#include <vector>

#ifndef NDEBUG
#include <cstdio>
#include <cstdlib>
#endif

namespace {

/// The form of government of the realms whose lords may protect the papacy.
constexpr std::int32_t kFeudalGovernment = 0;
/// The pope looks this many heirs deep for the controller.
constexpr int kControllerCandidates = 100;
/// Piety no ruler falls to; below it a ruler is out of the world's reckoning.
constexpr float kLowestPiety = -9999.9F;
/// The pope's heirs named at once.
constexpr std::size_t kPopeHeirs = 3;

CPapacy* g_papacy = nullptr;

/// Neither cast out of the church nor fallen from its teaching.
bool IsInGoodStanding(const CCharacter& character)
{
    return !character.HasTrait(CCharacter::kTraitExcommunicated) && !character.HasTrait(CCharacter::kTraitHeretic);
}

bool IsCatholicMan(const CCharacter& character)
{
    return character.GetReligion() == kReligionCatholic && character.GetGender() == CCharacter::kMale;
}

/// A living Catholic ruler of a feudal realm, in good standing with the church: the
/// kind of lord who may protect the papacy.
bool CanControl(CCharacter& character)
{
    return character.IsRuler() && character.IsAlive() && character.GetReligion() == kReligionCatholic &&
           character.GetCountry()->GetGovernment() == kFeudalGovernment && !character.IsReservedCharacter() &&
           IsInGoodStanding(character);
}

/// A man who may be elected pope: no ruler, a living adult Catholic man, unmarried and
/// in good standing.
bool IsElectable(CCharacter& character)
{
    return !character.IsRuler() && IsCatholicMan(character) && character.IsAlive() && character.IsAdult() &&
           CRef<CCharacter>(character.GetFirstPartnerId()).Get() == nullptr && IsInGoodStanding(character);
}

/// How a candidate for the papacy ranks.
float GetPopeCandidateScore(CCharacter& candidate)
{
    const CAttributeTuple attributes = candidate.GetAttributes();
    float score = candidate.GetScore().GetPiety() + 5.0F * attributes.GetIntrigue() +
                  2.0F * attributes.GetDiplomacy() + candidate.GetPowerRating();
    if (candidate.GetCourtPosition() == CCharacter::kChaplain) {
        score *= 0.8F;
    }
    if (candidate.HasClericalEducation()) {
        score *= 10.0F;
    }
    return score;
}

/// The candidates that the ids name (ids naming nobody are left out), best first; of
/// equal scores the one listed first. Each is scored once.
std::vector<CCharacter*> RankPopeCandidates(const std::vector<CTQID>& ids)
{
    std::vector<std::pair<float, CCharacter*>> ranked;
    for (const CTQID id : ids) {
        if (CCharacter* candidate = CRef<CCharacter>(id).Get()) {
            ranked.emplace_back(GetPopeCandidateScore(*candidate), candidate);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CCharacter*> result;
    for (const auto& entry : ranked) {
        result.push_back(entry.second);
    }
    return result;
}

/// Every character of the game, in the character server's order; none without a server.
template <typename Visit>
void ForEachCharacter(Visit visit)
{
    CCharacterServer* server = CCharacterServer::GetCurrent();
    if (server == nullptr) {
        return;
    }
    for (const auto* node = server->GetCharacters().GetHead(); node != nullptr; node = node->next) {
        if (node->deleted == 0) {
            visit(*node->data);
        }
    }
}

/// Every character the day's walk of the living still keeps, in the character
/// server's order: the living, those who died since it looked and those made since.
/// The dead never live again, so that a search for a living character finds in these
/// what a walk of every character ever made finds, without the long dead; none
/// without a server.
template <typename Visit>
void ForEachUnburiedCharacter(Visit visit)
{
    CCharacterServer* server = CCharacterServer::GetCurrent();
    if (server == nullptr) {
        return;
    }
    server->GetCharacters().ForEachKept([&visit](CCharacter* character) { visit(*character); });
}

/// The churchmen among the characters a walk visits who may follow the pope: each
/// living Catholic man who rules a church realm or serves as a chaplain, twice when
/// he does both, the pope left out.
template <typename Walk>
std::vector<CTQID> ChurchmenFoundBy(Walk walk, const CCharacter* pope)
{
    std::vector<CTQID> ids;
    walk([&](CCharacter& character) {
        if (!character.IsAlive() || !IsCatholicMan(character) || &character == pope) {
            return;
        }
        if (character.IsRuler() && character.GetCountry()->GetGovernment() == CTQCountry::kEcclesiastical) {
            ids.push_back(character.GetId());
        }
        if (character.GetCourtPosition() == CCharacter::kChaplain) {
            ids.push_back(character.GetId());
        }
    });
    return ids;
}

} // namespace

int CPapacy::HandleEvent(CTQEvent* event)
{
    if (event->GetType() != CTQEVT_SETPAPALCONTROLLER) {
        return 0;
    }
    controller_ = CTQIdEvent(*event).Get(CTQIdEventData::id);
    if (const CCharacter* controller = GetController()) {
        PostCharacterMessage(kNewControllerMessage, controller->GetRealmIndex(), "", controller->GetFullName().c_str(), "");
    }
    return 0;
}

CTQCountry* CPapacy::GetPapalCountry()
{
    return GetCountryAt(kPapalSlot);
}

CCharacter* CPapacy::GetPope() const
{
    const CTQCountry* papal = GetPapalCountry();
    return papal != nullptr ? papal->GetRuler() : nullptr;
}

void CPapacy::ForgetControllerWithoutPapalCountry()
{
    if (GetPapalCountry() == nullptr) {
        controller_ = CTQID{};
    }
}

CCharacter* CPapacy::GetController() const
{
    return CRef<CCharacter>(controller_).Get();
}

void CPapacy::UpdateController()
{
    if (!IsServer()) {
        return;
    }
    ForgetControllerWithoutPapalCountry();
    CLawTuple laws;
    laws.SetLaw(kSemisalicPrimogenitureLaw);
    const CandidateList heirs = laws.GetSuccessionCandidates(CRef<CCharacter>(GetPope()), kControllerCandidates);

    CCharacter* controller = nullptr;
    int looked = 0;
    for (const CRef<CCharacter>& heir : heirs) {
        if (looked++ == kControllerCandidates) {
            break;
        }
        CCharacter* candidate = heir.Get();
        if (candidate != nullptr && CanControl(*candidate)) {
            controller = candidate;
            break;
        }
    }
    if (controller == nullptr) {
        // No heir of the pope will do: the most pious lord of the world protects him.
        float best = kLowestPiety;
        ForEachCharacter([&](CCharacter& character) {
            const float piety = character.GetScore().GetPiety();
            if (piety > best && CanControl(character)) {
                best = piety;
                controller = &character;
            }
        });
    }
    PostSetPapalControllerEvent(controller);
}

void CPapacy::PostSetPapalControllerEvent(const CCharacter* character)
{
    auto* event = new CTQIdEvent;
    event->SetType(CTQEVT_SETPAPALCONTROLLER);
    event->SetReceiver(kCharacterServerId);
    event->Set(CTQIdEventData::id, character != nullptr ? character->GetId() : CTQID{});
    QueueEventOnServer(event);
}

CTQID CPapacy::ElectPope()
{
    CTQCountry* papal = GetPapalCountry();
    if (papal == nullptr) {
        return CTQID{};
    }
    std::vector<CTQID> ids;
    for (CCharacter* courtier : papal->GetCourtiers()) {
        if (IsElectable(*courtier)) {
            ids.push_back(courtier->GetId());
        }
    }
    const CCharacter* controller = GetController();
    CTQCountry* court = controller != nullptr ? controller->GetCountry() : nullptr;
    if (court != nullptr) {
        for (CCharacter* courtier : court->GetCourtiers()) {
            if (IsElectable(*courtier) && courtier->GetCourtPosition() == CCharacter::kCourtier &&
                courtier->GetCommandedUnit() == nullptr) {
                ids.push_back(courtier->GetId());
            }
        }
    }
    const std::vector<CCharacter*> ranked = RankPopeCandidates(ids);
    return ranked.empty() ? CTQID{} : ranked.front()->GetId();
}

CList<CRef<CCharacter>> CPapacy::GetPopeHeirs()
{
    ForgetControllerWithoutPapalCountry();
    const CCharacter* pope = GetPope();
    std::vector<CTQID> ids = ChurchmenFoundBy([](auto visit) { ForEachUnburiedCharacter(visit); }, pope);
#ifndef NDEBUG
    // The debug build holds the churchmen among the unburied to those of a walk of
    // every character: a dead one who answered alive again would be missed.
    if (ChurchmenFoundBy([](auto visit) { ForEachCharacter(visit); }, pope) != ids) {
        std::fprintf(stderr, "pope heirs: %zu churchmen among the unburied, others among every character\n", ids.size());
        std::abort();
    }
#endif
    const auto add = [&](const CCharacter& character) {
        if (&character != pope) {
            ids.push_back(character.GetId());
        }
    };
    if (CTQCountry* papal = GetPapalCountry()) {
        for (CCharacter* courtier : papal->GetCourtiers()) {
            if (courtier->IsAlive()) {
                add(*courtier);
            }
        }
    }
    const CCharacter* controller = GetController();
    CTQCountry* court = controller != nullptr ? controller->GetCountry() : nullptr;
    if (court != nullptr) {
        // The controller's own sons follow only when the church has schooled them.
        for (CCharacter* courtier : court->GetCourtiers()) {
            if (!courtier->IsRuler() && courtier->IsAlive() && courtier->GetGender() == CCharacter::kMale &&
                (courtier->GetFather() != controller || courtier->HasClericalEducation())) {
                add(*courtier);
            }
        }
    }
    std::erase_if(ids, [](CTQID id) {
        const CCharacter* candidate = CRef<CCharacter>(id).Get();
        return candidate != nullptr && candidate->HasTrait(CCharacter::kTraitExcommunicated);
    });

    CList<CRef<CCharacter>> heirs;
    const std::vector<CCharacter*> ranked = RankPopeCandidates(ids);
    for (std::size_t i = 0; i < ranked.size() && i < kPopeHeirs; ++i) {
        heirs.AddTail(CRef<CCharacter>(ranked[i]));
    }
    return heirs;
}

int CPapacy::Read(CScriptReader& reader)
{
    constexpr const char* kUnknownKey = "unknown lhs in scenario file (papacy)";
    while (ReadBlockStatement(reader, "end of file inside the papacy")) {
        if (reader.GetLhs().id != kw_control) {
            reader.ScriptError(kUnknownKey);
        }
        controller_ = ReadIdBlock(reader, kUnknownKey);
    }
    return 0;
}

CLSList* CPapacy::Write()
{
    auto* block = new CLSList;
    if (GetController() != nullptr) {
        block->Add(new CLSymbol(kw_control, new CLID(controller_)));
    }
    return block;
}

// ---------------------------------------------------------------- the running game's papacy

CPapacy* GetPapacy()
{
    return g_papacy;
}

CPapacy* CreatePapacy()
{
    DeletePapacy();
    g_papacy = new CPapacy;
    g_papacy->SetId(kPapacyId);
    CPapacy* papacy = g_papacy;
    GetSystemReceivers().papacy = [papacy](CTQEvent* event) { return papacy->HandleEvent(event); };
    return g_papacy;
}

void DeletePapacy()
{
    if (g_papacy == nullptr) {
        return;
    }
    GetSystemReceivers().papacy = nullptr;
    delete g_papacy;
    g_papacy = nullptr;
}
