/** @file CTitleActionsTest.cpp Tests of the title actions: grab, usurp, grant and revoke, their candidates, prices, sentences, tooltips and orders. */
#include "windows/CGrabTitleAction.h"
#include "windows/CGrantTitleAction.h"
#include "windows/CRevokeTitleAction.h"
#include "windows/CUsurpTitleAction.h"

#include "core/CDate.h"
#include "core/CSimpleScore.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/TitleEvents.h"
#include "realm/CClaim.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"
#include "support/QueuedEvents.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "windows/CTitleEntry.h"

#include "ActionRecords.h"
#include "ActionWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// DrawAt passes this as the top edge with a left edge of 0. Row positions taken through InsideRow
// follow from that draw, so the tests ask for points inside a row instead of fixed numbers.
constexpr std::int32_t kOriginY = 80;
constexpr std::int32_t kViewedSlot = 37;
/// "WETITLEGRABBED", "TITLEGRANTED", "WETITLEUSURPED".
constexpr std::size_t kGrabbedMessage = 75;
constexpr std::size_t kGrantedMessage = 72;
constexpr std::size_t kUsurpedMessage = 78;

// Adds a second, foreign realm to the world of ActionWorld, so that one ruler can covet, receive
// or lose the other's title. The rulers and their titles are registered in SetUp; claims made
// during a test are kept in claims_ until TearDown.
class TitleActionsTest : public ActionWorld {
protected:
    // Gives the localisation keys short formats, so that the expected sentences can be built by
    // hand. USURP_IRO1 filled with 66, 1 and 3 gives "Needs 66%, rules 1 of 3: ", the doubled
    // percent sign printing as one. The order of the placeholders matters: the grant line takes
    // the person first and the title second, the other two log lines the title first.
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {
            {"IWGRAB_COST", "Costs %.0f"},
            {"IWGRAB_NOPRESTIGE", "Short of %.0f"},
            {"IWGRAB_ALREADY", "Claimed already"},
            {"USURP_IRO1", "Needs %d%%, rules %d of %d: "},
            {"USURP_IRO2", "Rules %d of %d: "},
            {"YES", "ours"},
            {"GRAB_IRO_INFO", "Grab"},
            {"USURP_POSSIBLE", "Usurp"},
            {"USURP_NOT_POSSIBLE", "No usurping"},
            {"POSSIBLE_GRANT", "Grant"},
            {"NOT_POSSIBLE_GRANT", "No granting"},
            {"REVOKE_TITLE_IRO", "Revoke"},
            {"WETITLEGRABBED_LOG", "Grabbed %s for %s"},
            {"WETITLEUSURPED_LOG", "Usurped %s for %s"},
            {"TITLEGRANTED_LOG", "Granted to %s: %s"},
        };
    }

    void SetUp() override
    {
        // The base goes first, because Realm and ours_ below rely on the world it sets up.
        ActionWorld::SetUp();
        them_ = Realm(kViewedSlot, kReligionCatholic, GetDuchyTier());
        Register(*ours_);
        Register(*them_);
    }

    /// The ruler's title enters the identity registry, as every title of a game does,
    /// so that its rows find it by its identity.
    static void Register(CCharacter& ruler)
    {
        // The primary title is dereferenced unchecked, so a ruler passed here must already hold
        // one.
        CTitle& title = *ruler.GetPrimaryTitle();
        // The title's own index serves as the number of its identity, which keeps two titles
        // apart. The order tests later compare this identity with the one carried in the event.
        title.SetId(CTQID{kTitleKind, static_cast<std::int32_t>(title.GetIndex())});
    }

    void TearDown() override
    {
        // Claims are detached before they are destroyed, and both happen while the base world
        // still stands; clearing the vector frees them.
        for (auto& claim : claims_) {
            claim->Detach();
        }
        claims_.clear();
        ActionWorld::TearDown();
    }

    template <class Action>
    Action& Get(CActionWindow::ActionIndex index)
    {
        // The cast is to a reference, so an index paired with the wrong action class throws
        // std::bad_cast instead of handing back a bad pointer.
        return dynamic_cast<Action&>(Window().GetAction(index));
    }

    /// Our ruler's prestige made the value.
    void SetPrestige(float prestige)
    {
        // AddScore adds to the score, so the difference is passed: going from 125 to 124.5 adds
        // -0.5. The zeros leave the other two parts of the score as they were.
        ours_->AddScore(CSimpleScore(0.0F, prestige - ours_->GetScore().GetPrestige(), 0.0F));
    }

    /// A claim of our ruler on the title.
    void Claim(const CTitle& title)
    {
        claims_.push_back(std::make_unique<CClaim>(title.GetIndex(), ours_->GetId()));
        // The size is read after the push, so the claims of a test are numbered 1, 2 and so on
        // without a repeat. The identity is set before Register is called.
        claims_.back()->SetId(CTQID{14, static_cast<std::int32_t>(claims_.size())});
        claims_.back()->Register();
    }

    /// The action drawn at the window's origin, so that its rows have their places.
    static void DrawAt(CAction& action) { action.Draw(0, kOriginY, CVideo::GetDrawingImage()); }

    static std::unique_ptr<CTQInputEvent> MouseMove()
    {
        // The point lies away from the rows; the grab test uses the same one to get no cost text.
        // The caller's temporary pointer keeps the event alive until the full expression calling
        // HandleInput ends.
        auto event = MakeEvent<CTQInputEvent>(CTQEVT_MOUSEMOVE, kSystemId);
        event->Set(CTQInputEventData::x, 900);
        event->Set(CTQInputEventData::y, 700);
        return event;
    }

    CCharacter* them_ = nullptr;
    // Owns the claims through pointers, so a claim keeps its address when the vector grows.
    std::vector<std::unique_ptr<CClaim>> claims_;
};

TEST_F(TitleActionsTest, GrabPricesTheTitleUnderThePointerInPrestigeAndSealsOnlyWhatOurRulerAffords)
{
    View(them_->GetCountry());
    auto& grab = Get<CGrabTitleAction>(CActionWindow::kGrabTitle);
    // His one title, a held realm title: 25 for each title he holds, five times over for
    // a human player at the neutral difficulty.
    const struct {
        // The first two cases sit on either side of the price: 25 x 1 title x 5 = 125, so 125.0
        // suffices and 124.5 does not. The third has prestige to spare, so the claim alone must be
        // what refuses it. It has to stay last, since a claim lasts for the rest of the test.
        const char* what;
        float prestige;
        bool claimed;
        const char* text;
        bool sealable;
    } cases[] = {
        {"the prestige the claim costs", 125.0F, false, "Costs 125", true},
        {"a little short of it", 124.5F, false, "Short of 125", false},
        {"a claim held already", 1000.0F, true, "Claimed already", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetPrestige(c.prestige);
        if (c.claimed) {
            Claim(*them_->GetPrimaryTitle());
        }
        // The rebuild drops the pick of the previous case, which is why CanPerform must answer
        // false again below. Rows are fetched after it, not carried over from the case before. A
        // title we already claim still gets its row here, unlike in the usurp list.
        grab.RebuildCandidates();
        const std::vector<CNewListBoxEntry*> rows = RowsOf(grab.GetCandidates().GetList());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_FALSE(grab.CanPerform()); // nothing picked yet
        DrawAt(grab);
        const CPoint inside = InsideRow(*rows[0]);
        // The cost text goes by the row under the pointer, so it is there before anything is
        // clicked, whereas CanPerform goes by the clicked row.
        EXPECT_STREQ(grab.GetCostText(inside.x, inside.y), c.text);
        grab.GetCandidates().GetList()->SetClickedEntry(rows[0]);
        EXPECT_EQ(grab.CanPerform(), c.sealable);
    }
    EXPECT_EQ(grab.GetCostText(900, 700), nullptr);
    // The title is claimed by now and cannot be sealed, yet the action stays available with its
    // usual tooltip.
    EXPECT_TRUE(grab.IsAvailable());
    EXPECT_STREQ(grab.GetTooltip(0, 0), "Grab");
}

TEST_F(TitleActionsTest, AGrabSealedTellsThePlayerAndAsksTheHostForTheClaim)
{
    HistoryLines history({kGrabbedMessage});
    View(them_->GetCountry());
    auto& grab = Get<CGrabTitleAction>(CActionWindow::kGrabTitle);
    grab.Perform(); // nothing picked: nothing happens
    EXPECT_TRUE(history.Lines().empty());
    EXPECT_TRUE(QueuedOfType(CTQEVT_GRABTITLE).empty());

    const CTitle& title = *them_->GetPrimaryTitle();
    grab.GetCandidates().GetList()->SetClickedEntry(RowsOf(grab.GetCandidates().GetList())[0]);
    grab.Perform();
    // The title's name is asked for with our ruler as its holder, so the expected line does not
    // use the name it bears under its present one.
    const std::string asOurs = title.GetFullName(*ours_);
    EXPECT_EQ(history.Lines(), (std::vector<std::string>{"Grabbed " + asOurs + " for " + ours_->GetFullName()}));
    const std::vector<CTQEvent*> queued = QueuedOfType(CTQEVT_GRABTITLE);
    ASSERT_EQ(queued.size(), 1u);
    // The queue yields plain CTQEvent pointers, so the typed event is built from the queued one to
    // read its fields.
    const CTQCountryTwoIdEvent event(*queued[0]);
    EXPECT_EQ(event.GetReceiver(), (CTQID{2, 9}));
    EXPECT_EQ(event.Get(CTQCountryTwoIdEventData::country), kLocalSlot);
    // The first identity is the claimant and the second the title. Both have the same type, so the
    // compiler would not notice a swap.
    EXPECT_EQ(event.Get(CTQCountryTwoIdEventData::first), ours_->GetId());
    EXPECT_EQ(event.Get(CTQCountryTwoIdEventData::second), title.GetId());
}

TEST_F(TitleActionsTest, UsurpNamesTheTitlesProvincesMarksOursAndWeighsThemByTwoThirds)
{
    View(them_->GetCountry());
    auto& usurp = Get<CUsurpTitleAction>(CActionWindow::kUsurpTitle);
    CTitle& title = *them_->GetPrimaryTitle();
    const auto index = static_cast<std::int32_t>(title.GetIndex());
    const std::vector<CNewListBoxEntry*> rows = RowsOf(usurp.GetCandidates().GetList());
    ASSERT_EQ(rows.size(), 1u);
    usurp.GetCandidates().GetList()->SetClickedEntry(rows[0]);
    // His title is worth 25 to its holder, which we lack in prestige.
    SetPrestige(0.0F);
    // Each case adds provinces to the last one's.
    const struct {
        // The share is weighed in whole numbers, owned x 100 against total x 66: one of three
        // gives 100 < 198, two of three 200 >= 198. Once it is reached, the "Needs 66%" part drops
        // out. With no provinces 0 >= 0 would hold, yet the title must still be refused. The
        // shortage of prestige is told in all three cases but does not stop the last from being
        // sealed.
        const char* what;
        std::vector<std::int32_t> inTitle;
        std::vector<std::int32_t> ours;
        const char* text;
        bool sealable;
    } cases[] = {
        {"no province in the title", {}, {}, "Rules 0 of 0: \nShort of 25", false},
        {"one of three", {1, 2, 3}, {2}, "Needs 66%, rules 1 of 3: Aby, Bby (ours), Cby, \nShort of 25", false},
        {"two of three: 200 >= 198", {}, {3}, "Rules 2 of 3: Aby, Bby (ours), Cby (ours), \nShort of 25", true},
    };
    // Indexed by province id, which starts at 1 here; the empty string fills place 0.
    const char* names[] = {"", "Aby", "Bby", "Cby"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::int32_t id : c.inTitle) {
            // Provinces are put into the title by its index, after the list was built. The same
            // row stays picked throughout, so text and verdict must be worked out afresh from the
            // provinces at each call.
            GetProvince(id)->SetGroupIds(index, 0);
            GetProvince(id)->SetName(names[id]);
        }
        for (const std::int32_t id : c.ours) {
            Owned(id, player_.get());
        }
        DrawAt(usurp);
        const CPoint inside = InsideRow(*rows[0]);
        EXPECT_STREQ(usurp.GetCostText(inside.x, inside.y), c.text);
        EXPECT_EQ(usurp.CanPerform(), c.sealable);
    }
    EXPECT_STREQ(usurp.GetTooltip(0, 0), "Usurp");

    // A claim made since the list was built: the province list is dropped.
    Claim(title);
    // The claim shows in the text at once, without a rebuild; dropping the row itself takes the
    // RebuildCandidates below.
    const CPoint inside = InsideRow(*rows[0]);
    EXPECT_STREQ(usurp.GetCostText(inside.x, inside.y), "Claimed already");
    // Rebuilt, a claimed title is no candidate, and nothing is left to usurp.
    usurp.RebuildCandidates();
    EXPECT_TRUE(RowsOf(usurp.GetCandidates().GetList()).empty());
    EXPECT_FALSE(usurp.IsAvailable());
    EXPECT_STREQ(usurp.GetTooltip(0, 0), "No usurping");
}

TEST_F(TitleActionsTest, AUsurpationSealedTellsThePlayerAndAsksTheHostForTheClaim)
{
    HistoryLines history({kUsurpedMessage});
    View(them_->GetCountry());
    auto& usurp = Get<CUsurpTitleAction>(CActionWindow::kUsurpTitle);
    const CTitle& title = *them_->GetPrimaryTitle();
    usurp.GetCandidates().GetList()->SetClickedEntry(RowsOf(usurp.GetCandidates().GetList())[0]);
    // The title has no provinces in this set-up, a case for which CanPerform answers false in the
    // test above. Perform posts the order all the same: it needs the pick and does not weigh the
    // share.
    usurp.Perform();
    const std::string asOurs = title.GetFullName(*ours_);
    EXPECT_EQ(history.Lines(), (std::vector<std::string>{"Usurped " + asOurs + " for " + ours_->GetFullName()}));
    const std::vector<CTQEvent*> queued = QueuedOfType(CTQEVT_USURPTITLE);
    ASSERT_EQ(queued.size(), 1u);
    const CTQCountryTwoIdEvent event(*queued[0]);
    EXPECT_EQ(event.GetReceiver(), (CTQID{2, 9}));
    EXPECT_EQ(event.Get(CTQCountryTwoIdEventData::first), ours_->GetId());
    EXPECT_EQ(event.Get(CTQCountryTwoIdEventData::second), title.GetId());
}

TEST_F(TitleActionsTest, GrantOffersOurLivingCourtLatestFirstOrTheForeignRulerAloneAndNeedsTwoDemesneProvinces)
{
    CCharacter* first = Person(player_.get());
    CCharacter* dead = Person(player_.get());
    CCharacter* last = Person(player_.get());
    // The death is set before the court is viewed, so the dead courtier must already be missing
    // when the list is filled.
    dead->SetDeathDate(CDate(1, 0, 1090));
    auto& grant = Get<CGrantTitleAction>(CActionWindow::kGrantTitle);
    // Reads the rows anew at each call, since viewing another country changes them. The static
    // cast relies on the recipient rows being character entries.
    const auto recipients = [&grant] {
        std::vector<CCharacter*> listed;
        for (CNewListBoxEntry* row : RowsOf(grant.GetRecipients())) {
            listed.push_back(static_cast<CCharacterListBoxEntry*>(row)->GetCharacter());
        }
        return listed;
    };
    View(player_.get());
    EXPECT_EQ(recipients(), (std::vector<CCharacter*>{last, first}));
    EXPECT_TRUE(grant.IsChoosingRecipient());
    View(them_->GetCountry());
    EXPECT_EQ(recipients(), (std::vector<CCharacter*>{them_}));
    // Our ruler's titles, named for him.
    const std::vector<CNewListBoxEntry*> titles = RowsOf(grant.GetTitles().GetList());
    // The titles on offer are ours even while a foreign realm is viewed; the viewed country
    // decides just who may receive them.
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(static_cast<CTitleEntry*>(titles[0])->GetTitleId(), ours_->GetPrimaryTitle()->GetId());

    const struct {
        // One province is refused and two are accepted, which pins the limit from both sides. The
        // list is emptied before each case, so unlike the usurp cases these do not build on one
        // another.
        std::vector<std::int32_t> demesne;
        bool available;
        const char* tooltip;
    } cases[] = {
        {{}, false, "No granting"},
        {{4}, false, "No granting"},
        {{4, 5}, true, "Grant"},
    };
    for (const auto& c : cases) {
        ours_->GetDemesne().RemoveAll();
        for (const std::int32_t id : c.demesne) {
            ours_->GetDemesne().AddTail(id);
        }
        // No rebuild comes between the cases, so availability and tooltip must be read from the
        // demesne as it stands.
        EXPECT_EQ(grant.IsAvailable(), c.available) << c.demesne.size();
        EXPECT_STREQ(grant.GetTooltip(0, 0), c.tooltip) << c.demesne.size();
    }
}

TEST_F(TitleActionsTest, AGrantGoesFromTheRecipientToTheTitleAndIsToldOnlyOnceBothArePicked)
{
    HistoryLines history({kGrantedMessage});
    CCharacter* courtier = Person(player_.get());
    GiveTitle(*courtier);
    View(player_.get());
    auto& grant = Get<CGrantTitleAction>(CActionWindow::kGrantTitle);
    DrawAt(grant);
    // The point is taken while the recipients are on show and used again after the pick, where it
    // must give no text because the titles have replaced them.
    const CPoint onCourtier = InsideRow(*RowsOf(grant.GetRecipients())[0]);
    EXPECT_STREQ(grant.GetCostText(onCourtier.x, onCourtier.y), courtier->GetTooltipText().c_str());

    grant.GetRecipients()->SetClickedEntry(RowsOf(grant.GetRecipients())[0]);
    // The click was set on the list directly, so an input event is passed for the action to take
    // up the pick and move on to the titles. What the event says does not matter here.
    grant.HandleInput(MouseMove().get());
    EXPECT_FALSE(grant.IsChoosingRecipient());
    EXPECT_EQ(grant.GetCostText(onCourtier.x, onCourtier.y), nullptr);
    // The recipient alone is no grant: nothing is posted, and nothing told.
    grant.Perform();
    EXPECT_TRUE(QueuedOfType(CTQEVT_GRANTTITLE).empty());
    EXPECT_TRUE(history.Lines().empty());

    const CTitle& title = *ours_->GetPrimaryTitle();
    grant.GetTitles().GetList()->SetClickedEntry(RowsOf(grant.GetTitles().GetList())[0]);
    grant.Perform();
    const std::vector<CTQEvent*> queued = QueuedOfType(CTQEVT_GRANTTITLE);
    ASSERT_EQ(queued.size(), 1u);
    const CTQCountryTwoIdEvent event(*queued[0]);
    // Here the first identity is the recipient, whereas in the grab and usurp orders it is our own
    // ruler.
    EXPECT_EQ(event.Get(CTQCountryTwoIdEventData::first), courtier->GetId());
    EXPECT_EQ(event.Get(CTQCountryTwoIdEventData::second), title.GetId());
    const std::string asHis = title.GetFullName(*courtier);
    EXPECT_EQ(history.Lines(), (std::vector<std::string>{"Granted to " + courtier->GetFullName() + ": " + asHis}));
    // A rebuild goes back to the recipients.
    grant.RebuildCandidates();
    EXPECT_TRUE(grant.IsChoosingRecipient());
}

TEST_F(TitleActionsTest, RevokeIsForOurDirectVassalAndSendsHimTheRequest)
{
    View(them_->GetCountry());
    auto& revoke = Get<CRevokeTitleAction>(CActionWindow::kRevokeTitle);
    // A foreign ruler who is not our vassal makes the action unavailable, but the tooltip reads
    // the same in both states, unlike those of usurp and grant.
    EXPECT_FALSE(revoke.IsAvailable());
    EXPECT_STREQ(revoke.GetTooltip(0, 0), "Revoke");
    rulerTitles_.MakeVassal(*them_, ours_);
    // The realm is viewed again after the bond is made, so that the window takes it in. The
    // reference to the action is kept across this, as the window goes on using the same object.
    View(them_->GetCountry());
    EXPECT_TRUE(revoke.IsAvailable());
    EXPECT_STREQ(revoke.GetTooltip(0, 0), "Revoke");
    const std::vector<CNewListBoxEntry*> rows = RowsOf(revoke.GetCandidates().GetList());
    ASSERT_EQ(rows.size(), 1u);
    // Being available is not enough: the title also has to be picked before the action can be
    // sealed.
    EXPECT_FALSE(revoke.CanPerform());
    revoke.GetCandidates().GetList()->SetClickedEntry(rows[0]);
    EXPECT_TRUE(revoke.CanPerform());
    revoke.Perform();
    EXPECT_EQ(QueuedOfType(CTQEVT_REQUEST_REVOKE_TITLE).size(), 1u);
}

} // namespace
