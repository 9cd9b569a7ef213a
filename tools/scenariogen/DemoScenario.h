/** @file DemoScenario.h The full-size demo scenario: its realms, families, relations and wars, drawn and written. */
#pragma once

#include "DemoPerson.h"
#include "DemoSources.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

/// Draws the demo game from the world and writes it in the order a save writes it. The
/// draws come from a generator of its own, so that one world always gives one game.
class DemoScenario {
public:
    DemoScenario(const std::vector<LandProvince>& land, const std::map<int, std::vector<int>>& neighbours,
                 const std::map<std::string, std::map<std::string, std::vector<std::string>>>& names,
                 const std::vector<TraitEntry>& traits);

    void Write(std::ostream& out, std::ostream& dynasties);

private:
    /// One country of the game: a king's, a duke's, a count's, the pope's or the khan's.
    struct Realm {
        std::string tag;
        std::string liege; ///< the tag of the liege's country, empty for an independent realm
        int ruler = 0;
        std::string religion;
        std::vector<int> demesne; ///< the province ids of the counties the ruler holds
        bool ecclesiastical = false;
        std::vector<std::string> laws;
        std::string army;
    };
    struct Title {
        std::string tag;
        std::string liege;
        int holder = 0;
        std::vector<int> claimants;
    };
    struct Duchy {
        std::string tag;
        std::vector<const LandProvince*> counties;
    };
    struct Kingdom {
        std::string tag;
        std::string religion;
        std::vector<Duchy> duchies;
    };

    std::uint32_t Draw();
    int Between(int lowest, int highest);
    int NewDynasty(const LandProvince& home);
    DemoPerson& NewPerson(const std::string& tag, const LandProvince& home, const std::string& religion, int dynasty,
                          int year, bool male);
    void DrawTraits(DemoPerson& person, bool churchman);
    int EffectiveIntrigue(const DemoPerson& person) const;
    int NewRuler(const std::string& tag, const LandProvince& home, const std::string& religion, int oldest,
                 int youngest, bool churchman);
    const LandProvince& HomeOfCulture(const std::string& culture) const;
    void Marry(int groomId);
    void AddChildren(int fatherId, int motherId, int wedding);
    Realm& NewRealm(const std::string& tag, const std::string& liege, int ruler, const std::string& religion,
                    bool ecclesiastical);
    void Hold(const std::string& tag, const std::string& liege, int holder);
    void HoldCounties(const std::string& tag, const Duchy& duchy, std::size_t held, const std::string& religion);
    void BuildKingdom(const Kingdom& kingdom);
    void BuildPapacy(const Duchy& duchy);
    void BuildHorde(const Duchy& duchy);
    /// Gives every Mongol county outside the khan's duchy the culture most of its kingdom's
    /// other counties have.
    void SettleSteppe(const std::string& hordeDuchy);
    std::vector<Kingdom> GatherKingdoms() const;
    std::string TopOf(const std::string& tag) const;
    std::set<std::pair<std::string, std::string>> BorderingRealms() const;
    /// The provinces of each of the two realms (their vassals' too) that border the other.
    std::map<std::string, std::vector<int>> WarBorder(const std::string& a, const std::string& b) const;
    /// A host of the divisions (the first led by the leader, a leader of 0 leaving it
    /// without one; the others of smaller levies).
    std::string Army(int location, int home, const std::string& culture, int leader, int target, bool riders,
                     int divisions = 1);
    std::string War(int attacker, int defender);
    void Claim(const std::string& title, int claimant);
    /// A grown son and daughter for a ruler old enough to have them, else a kinsman and
    /// a kinswoman: unwed, at his court, for the marriages in play.
    void AddUnwedKin(const Realm& realm);
    /// Untitled courtiers the seats of a king's or a duke's council can be filled from.
    void AddCouncilCandidates(const Realm& realm, bool king);
    /// Takes the title from its holder; what stood under it stands under `above` instead.
    void ReleaseTitle(const std::string& tag, const std::string& above);
    /// No one holds the kingdom: its king rules on as the duke of his own duchy.
    void ReleaseKingdom(const std::string& tag);
    /// Prestige enough for the rulers to spend, and courts and titles for the realm
    /// decisions in play to work on; drawn after everything else, so that the rest of
    /// the game stays as it was drawn.
    void FurnishRealms(const std::vector<Kingdom>& kingdoms, const std::set<std::string>& atWar);
    /// Seats at every court the grown people the game keeps there, eight at a king's, six
    /// at a duke's and four at a count's, so that the first day need make none: courtiers
    /// fit in turn for each council seat, unwed, of both sexes.
    void SeatFullCourts();
    /// A lay lord holding more than one county, with a grown son at his court, would give
    /// the son a county in the first days of play: each such son holds one already, a
    /// county of his father's demesne other than the capital, as his father's vassal,
    /// while the father keeps more than one.
    void SeatGrownSons();
    /// Seats at every lay court a widowed woman of the ruler's house past the age of
    /// bearing, beyond the places it keeps: a court of the generation before the ruler's
    /// that adds no one who could have children.
    void SeatElders();
    int RulerOf(const std::string& tag) const;
    std::string ReligionOf(const std::string& tag) const;
    void WriteNations(std::ostream& out) const;
    void WriteCountries(std::ostream& out) const;

    std::vector<LandProvince> land_; ///< the world's land, the steppe beyond the khan's settled
    const std::map<int, std::vector<int>>& neighbours_;
    const std::map<std::string, std::map<std::string, std::vector<std::string>>>& names_;
    const std::vector<TraitEntry>& traits_;

    std::uint32_t state_ = 1066U;
    std::vector<DemoPerson> people_;
    std::vector<Realm> realms_;
    std::vector<Title> titles_;
    std::map<int, std::string> ownerOf_; ///< the realm that holds each province
    std::map<int, std::string> castles_; ///< the fortification built in a province
    std::map<int, std::string> settled_; ///< the culture the scenario gives each settled county
    std::vector<int> brides_;            ///< unwed daughters who may marry into another court
    std::map<int, int> wives_;           ///< each husband's wife
    std::string dynastyText_;
    std::ostringstream relations_;
    int dynasty_ = 0;
    int dynamic_ = 0; ///< the last id given to an army, a division, a war or a claim
    int realmCount_ = 0;
};
