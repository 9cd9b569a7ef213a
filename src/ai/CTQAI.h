/** @file CTQAI.h A country that the computer plays: its requests to answer, its realm day and its wars. */
#pragma once

#include "ai/CAIKing.h"
#include "ai/CAIStats.h"
#include "countries/CRequest.h"
#include "countries/CRequestAnswerer.h"
#include "countries/CTQCountry.h"

#include <cstddef>
#include <memory>
#include <cstdint>

class CCharacter;
class CWar;

/// A country that the computer plays. It exists on the authoritative machine only: on a
/// client the same country is a plain CTQCountry that applies what the host sends. It
/// answers the requests put to it by their answer date, takes its realm decisions on
/// its own days of the month and joins or shuns the wars of its vassals and allies;
/// everything it decides leaves it as posted events and requests.
class CTQAI : public CTQCountry, public CRequestAnswerer {
public:
    /// The most countries it remembers having proposed to.
    static constexpr std::uint32_t kRecentContacts = 10;

    /// With its king, inactive until ResetAI, and nothing to answer yet. A country made
    /// while a game file is read gives its king an id once the file has been read.
    CTQAI();
    /// Deletes its king, if it still has one, and the requests it has yet to answer.
    ~CTQAI() override;

    bool IsAI() const override { return true; }
    /// Its king; null once detached or released.
    CAIKing* GetAIKing() const override { return king_.get(); }
    /// A king commands its agents.
    bool HasAI() const { return king_ != nullptr; }
    /// Starts the king and chooses its enemies; 0.
    int ResetAI() override;
    /// Annexed: the king is cancelled (it goes with its own kill event) and forgotten,
    /// and no army of the country keeps it as commander.
    void DetachAI() override;
    /// The end of the game: the king and its agents go at once, and the armies keep no
    /// agent.
    void ReleaseAI() override;
    /// The country's removal of the army, then the king forgets it.
    int DeleteUnit(CTQID unitId) override;
    /// The king, while active, makes a general for the area first.
    void AddLandArea(CTQLandArea* area) override;
    /// The king, while active, cancels the area's generals first.
    void RemoveLandArea(CTQLandArea* area) override;

    /// A valid request it must accept is answered yes at once (3); any other is kept to
    /// be answered on a later day (0).
    int HandleRequest(CRequest* request) override;
    /// Its realm decisions (a real country only), then the requests due today, then the
    /// country's own day. 0.
    int TimerDay(CTQEvent* event) override;
    /// Deletes unanswered the requests whose sender is the country of the slot.
    void DropRequestsFrom(std::int32_t slot) override;
    void ReplaceRequestIdsToAnswer(std::int32_t oldSlot, std::int32_t newSlot) override;
    /// The requests due today are answered; each other one may be, by the chance of the
    /// ruler's diplomacy in 100 (0 without a ruler). Requests not valid stay.
    void AnswerDueRequests();
    /// The requests it keeps to answer, oldest first; it owns them.
    const CList<CRequest*>& GetRequestsToAnswer() const { return pendingRequests_; }

    // ------------------------------------------------ answers (CTQAIAnswers.cpp)
    //
    // Each posts one response, yes or no, but the peace answer, which posts none when
    // the offer can no longer be accepted or its sender has no ruler. An answer that
    // needs a ruler who is missing says no.

    void AnswerPledgeAllegienceRequest(CPledgeAllegienceRequest& request) override;
    void AnswerOfferMarrigeRequest(COfferMarrigeRequest& request) override;
    void AnswerOfferVassalizationRequest(COfferVassalizationRequest& request) override;
    void AnswerMobilizeHostRequest(CMobilizeHostRequest& request) override;
    void AnswerSueForPeaceRequest(CSueForPeaceRequest& request) override;
    void AnswerRevokeTitleRequest(CRevokeTitleRequest& request) override;
    void AnswerOfferAllianceRequest(COfferAllianceRequest& request) override;

    /// The score of a vassalization offer from the sender, before the sender's badboy.
    float GetVassalizationScore(CTQCountry& sender);
    // The scores that a draw of 100 must stay below for a yes. Our ruler and, but for
    // the marriage, the sender's must exist.
    float GetMarriageScore(CCharacter& suitor, CCharacter& bride);
    float GetHostScore(CTQCountry& sender);
    float GetRevocationScore(CTQCountry& sender);
    float GetAllianceScore(CTQCountry& sender);

    // ------------------------------------------------ recent contacts

    bool WasContacted(std::int32_t slot) const;
    /// Appends the slot; past ten, the oldest goes.
    void RememberContact(std::int32_t slot);

    // ------------------------------------------------ the realm day (CTQAIRealmDay.cpp)

    /// The day's decisions of the schedule, each on its days of the month by the id.
    void RunRealmDecisions();
    /// A decision run every `period` days runs today: id mod period = day mod period.
    bool IsDayOf(std::int32_t period) const;

    // ------------------------------------------------ enemies (CTQAIEnemies.cpp)

    /// How strong the ruler's whole realm, with his allies, is against this country.
    float GetEnemyStrengthRatio(const CCharacter& ruler);
    /// How strong the ruler's own realm, with his allies, is against this whole realm.
    float GetOwnStrengthRatio(const CCharacter& ruler);
    /// Sets the weakest and the worst enemy anew; none without a ruler.
    void ChooseEnemies();
    CCharacter* GetWeakestEnemy() const { return weakestEnemy_; }
    CCharacter* GetWorstEnemy() const { return worstEnemy_; }

    // ------------------------------------------------ war and peace (CTQAIWar.cpp)

    /// Declares war on the weakest or the worst enemy when the time and the odds allow.
    void DecideWar();
    /// Widens a war against an infidel to his nearest vassal.
    void AttackInfidelVassals();
    /// Steps into the wars its vassals fight.
    void DefendVassals();
    bool IsVassalAtWar() const { return vassalAtWar_ != 0; }
    /// A disloyal vassal rises against his liege.
    void DecideRebellion();
    /// Offers peace in the wars that are ripe for it.
    void DecidePeace();
    /// Joins the war of the vassal (ally flag 0) or ally (1) against the opponent, or not.
    void DecideJoinWar(CTQCountry& party, CTQCountry& opponent, bool ally);
    void OnWarOnVassal(CTQCountry& vassal, CTQCountry& opponent) override { DecideJoinWar(vassal, opponent, false); }
    void OnWarOnAlly(CTQCountry& ally, CTQCountry& opponent) override { DecideJoinWar(ally, opponent, true); }

    // ------------------------------------------------ levies (CTQAIMobilization.cpp)

    /// Raises levies up to the divisions it needs, or disbands one beyond them at peace.
    void DecideMobilization();
    /// The divisions it needs now; `outnumbered` tells whether its enemies outnumber it.
    std::int32_t GetDivisionTarget(bool& outnumbered);

    // ------------------------------------------------ preying on enemies (CTQAIPrey.cpp)
public:
    /// The pope excommunicates the weakest, then the worst enemy, where the church allows.
    void ExcommunicateEnemies();
    /// A Christian ruler far from Moslem neighbours spends his prestige on the titles of
    /// the Christian countries at war with it, then of the weakest and the worst enemy.
    void PreyOnEnemies();
    /// Revenge on the last country caught plotting against it; on the harder settings
    /// also plots against notorious neighbours that people play.
    void DecideAssassinations();
    /// Posts the grab of each of the target ruler's titles the budget still pays for and
    /// the ruler claims not; the budget left, -1 for a negative budget.
    float GrabTitlesFrom(const CTQCountry& target, float budget);
    /// GrabTitlesFrom, the budget kept in place; whether any title was grabbed.
    bool GrabTitles(const CTQCountry& target, float& budget);
    /// One plot at most against the country's ruler, his young partner, his children or
    /// his officials, each tried by a one-in-five chance; a posted plot ends the revenge.
    void AssassinateIn(CTQCountry& target);

private:

    // ------------------------------------------------ titles and vassals (CTQAITitles.cpp)
public:
    /// Usurps the first title over its demesne it may take from a holder not much
    /// stronger than it.
    void DecideUsurpations();
    /// Claims the first unheld duchy or kingdom over its demesne that it may claim.
    void DecideClaims();
    /// Its demesne is too small or a vassal too disloyal, and it can afford the trouble.
    bool WantsToRevoke();
    /// Asks the most disloyal, weakest vassal for a title back.
    void DecideRevocations();
    /// Its demesne is too large for its ruler, or a son waits for land.
    bool WantsBishopric();
    /// Gives its poorest county but the capital's to a son or the best courtier, as a
    /// bishopric to a cleric.
    void DecideBishoprics();
    /// A king grants his first duchy, unless it is his primary title, to the best county
    /// vassal inside it.
    void DecideGrants();
    /// A small independent realm pledges itself to the holder of its capital's duchy or
    /// kingdom.
    void DecidePledge();
    /// The holder is a friend of its faith, greater in prestige, whom it neither fights
    /// nor claims the title of.
    bool IsWorthPledgingTo(CCharacter& holder, const CTitle& title);

private:

    // ------------------------------------------------ family, allies, court (CTQAIFamily.cpp)
public:
    /// Proposes a marriage for the ruler or a close kinsman at court, taking the bride
    /// out of the day's brides so that no other country asks for her today.
    void DecideMarriages();
    /// Offers an alliance to the best partner within reach.
    void DecideAlliances();
    /// Gives each council seat to the best untitled courtier for it.
    void DecideCourtPositions();
    /// How well the bride suits him; not above 0.0 when not at all. One draw.
    float GetBrideScore(const CCharacter& groom, const CCharacter& bride);
    /// What an alliance with the country is worth before the draw, for our levy and how
    /// far we look; not above 0.0 when it may not be offered.
    float GetAllianceValue(CTQCountry& partner, float levy, float reach);

private:
    /// Who the marriage is for: the ruler, else the kinsman at court it suits best; null
    /// for nobody.
    CCharacter* ChooseGroom();
    /// What a walk of the brides reads of the groom, the same for every bride.
    struct GroomView {
        const CCharacter* groom = nullptr;
        bool servesOurRuler = false;
    };
    GroomView ViewGroom(const CCharacter& groom);
    /// GetBrideScore with the groom's side read once; whether her realm's top liege is ours.
    float GetBrideScore(const GroomView& groom, const CCharacter& bride, bool ourRealm);

    // ------------------------------------------------ economy (CTQAIEconomy.cpp)
public:
    /// Focuses each advance category on the group of which the capital has the fewest.
    void DecideResearch();
    /// Starts the improvement of most worth in the demesne, while the ruler has gold to spare.
    void DecideImprovements();
    /// On its day every 20 days, moves the rates toward what the estates and the vassals bear.
    void DecideSliders();

private:

    // ------------------------------------------------

    /// A steppe realm at war falls on the neighbours it can take.
    void SweepSteppe();
    /// Its armies loot the enemy provinces they hold.
    void Loot();
    /// Posts the war request against the slot (both flags 0 but for a vassal's defence).
    void DeclareWar(std::int32_t target, CAIStats::WarStart start);
    /// Posts the answer to the request of the kind (CAIStats::Kind); counted for the runner.
    static void Answer(const CRequest& request, std::size_t kind, bool yes);
    /// A fresh draw of the game's random numbers, 0 .. modulus - 1.
    static int Draw(int modulus);
    /// Kills the division that it can spare most.
    void DisbandOneDivision();

    std::unique_ptr<CAIKing> king_;
    CTQCountryList recentContacts_;
    CList<CRequest*> pendingRequests_;
    CCharacter* weakestEnemy_ = nullptr;
    CCharacter* worstEnemy_ = nullptr;
    std::uint32_t vassalAtWar_ = 0;
};

/// Lets CreateCountryObject make the computer's countries as CTQAI.
void InstallComputerCountries();
