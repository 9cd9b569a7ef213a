/** @file CSueForPeaceActionTest.cpp Tests of suing for peace: the slider within both rulers' gold, the claims at stake and their resolutions, the offer, the request and the page's lines. */
#include "windows/CSueForPeaceAction.h"

#include "core/CSimpleScore.h"
#include "countries/COfferAllianceRequest.h"
#include "drawing/CVideo.h"
#include "events/CTQEvent.h"
#include "military/CPeaceOffer.h"
#include "military/CWar.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/TitleTable.h"
#include "widgets/CCoatOfArms.h"
#include "support/TestWars.h"
#include "widgets/CSlider.h"
#include "windows/CClaimResolutionListBox.h"
#include "windows/CClaimResolutionListBoxEntry.h"

#include "ActionRecords.h"
#include "ActionWorld.h"
#include "RecordedOrders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The country slot of the ruler we sue for peace. Vassals' war flags and the pending request must
// name this same slot to concern him.
constexpr std::int32_t kTargetSlot = 40;
// The height at which the page is drawn. The tribute's line lies 508 below it, so its sampled
// pixel row is 80 + 508 + 1 = 589.
constexpr std::int32_t kOriginY = 80;

using Row = CClaimResolutionListBoxEntry;

// Copies the list into a vector, so that one comparison checks the ids, their number and their
// order.
std::vector<CTQID> Ids(const CList<CTQID>& list)
{
    std::vector<CTQID> all;
    for (const CTQID id : list) {
        all.push_back(id);
    }
    return all;
}

// Builds a realm of ours and a Catholic duke as the opponent, with the action under test between
// them. A test first sets up war, claims and gold, then calls Rebuild(), and only then clicks rows
// or moves the slider, because a rebuild sets both back. Claims, titles and wars are owned here,
// while the game's tables merely point at them, so TearDown has to unhook them.
class SueForPeaceActionTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {
            {"PEACE_EXPLANATION", "Offer peace"},
            {"IW_WE_NEED_PIETY", "Piety %d"},
            {"IW_PEACE_NO_TRIBUTE", "none"},
            {"IW_PEACE_RECEIVE_TRIBUTE", "get:%d"},
            {"IW_PEACE_GIVE_TRIBUTE", "give:%d"},
            {"IW_PEACE_LOSE_OUR_TITLE", "cede %s to %s"},
            {"IW_PEACE_DRAW_OUR_TITLE", "%s keeps %s"},
            {"IW_PEACE_WIN_OUR_TITLE", "%s drops %s's %s"},
            {"IW_PEACE_LOSE_THEIR_TITLE", "we drop %s's %s"},
            {"IW_PEACE_DRAW_THEIR_TITLE", "left out"},
            {"IW_PEACE_WIN_THEIR_TITLE", "%s gets %s"},
        };
    }

    // One flat colour for each marker, so a single pixel is enough to tell which picture was
    // drawn.
    static constexpr TestColour kDrawMarker = {40, 80, 120};
    static constexpr TestColour kWinMarker = {120, 200, 40};

    void SetUp() override
    {
        // The marker files are written before the base SetUp, so they exist for whatever is loaded
        // during it or later.
        folder_.Write("gfx/interface/peaceresolution_draw.bmp", FlatBitmap(48, 58, kDrawMarker));
        folder_.Write("gfx/interface/peaceresolution_win.bmp", FlatBitmap(48, 58, kWinMarker));
        ActionWorld::SetUp();
        SetGlobalWarList(&wars_);
        action_ = std::make_unique<CSueForPeaceAction>("Sue for peace");
        them_ = Realm(kTargetSlot, kReligionCatholic, GetDuchyTier());
    }
    // Takes things down from user to used. The action goes first, as its rows refer to claims;
    // claims are detached before they are deleted; each title's slot in the table is cleared
    // before the title is freed; and the global war list is reset once its wars are gone. The base
    // comes last because the claims and titles refer to its characters.
    void TearDown() override
    {
        action_.reset();
        for (const auto& claim : claims_) {
            claim->Detach();
        }
        claims_.clear();
        for (const auto& title : titles_) {
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
        titles_.clear();
        DeleteWars(wars_);
        SetGlobalWarList(nullptr);
        ActionWorld::TearDown();
    }

    /// The claimant's claim on the title, registered under a new id.
    CTQID Claim(const CTitle& title, const CCharacter& claimant)
    {
        claims_.push_back(std::make_unique<CClaim>(title.GetIndex(), claimant.GetId()));
        // The id has to be set before Register(), so that the claim is found under the id returned
        // here.
        claims_.back()->SetId(NewDynamicId());
        claims_.back()->Register();
        return claims_.back()->GetId();
    }

    /// A further title of the index (a county up to 999, a duchy up to 1262) held by him.
    CTitle& Title(std::uint32_t index, CCharacter& holder)
    {
        titles_.push_back(std::make_unique<CTitle>(index));
        CTitle& title = *titles_.back();
        title.Unregister();
        SetTitleAt(static_cast<std::int32_t>(index), &title);
        // The link is made from both ends: the holding names the holder on the title, and AddTitle
        // puts the title among the ruler's own. With one end missing, title and ruler would
        // disagree about who holds it.
        title.GetHoldings().Insert(new CTitleHolding(&holder));
        holder.AddTitle(title);
        return title;
    }

    /// Our war on them: the flags of both and the war in the game's list.
    CWar* WarOnThem()
    {
        // Both halves are needed: the countries' flags say that they are at war, and the listed
        // war is the object the offer has to name.
        AtWar(*player_, *them_->GetCountry());
        return ListedWar(wars_, 901, ours_, them_);
    }

    /// A vassal of ours in the slot, at war with them or not.
    CCharacter* Vassal(std::int32_t slot, bool atWar)
    {
        CCharacter* vassal = Realm(slot, kReligionCatholic, GetCountyTier());
        rulerTitles_.MakeVassal(*vassal, ours_);
        vassal->GetCountry()->SetAtWarWith(kTargetSlot, atWar);
        // Comes after MakeVassal, since the player's list of vassals has to be built anew to take
        // in the one just sworn.
        player_->RebuildVassals();
        return vassal;
    }

    // AddScore adds to what is there, so the difference is passed. A ruler with 800 gold who
    // should have -50 gets -850; prestige and piety get 0 and stay as they are.
    static void SetGold(CCharacter& ruler, float gold)
    {
        ruler.AddScore(CSimpleScore(gold - ruler.GetScore().GetGold(), 0.0F, 0.0F));
    }
    // Works by the difference, as SetGold does, and leaves gold and prestige alone.
    static void SetPiety(CCharacter& ruler, float piety)
    {
        ruler.AddScore(CSimpleScore(0.0F, 0.0F, piety - ruler.GetScore().GetPiety()));
    }

    // The viewed country is set first because the action gathers its claims and the slider's span
    // against that country. Gold, piety and claims must be in place before this call to be taken
    // into account.
    void Rebuild()
    {
        player_->SetViewedCountry(them_->GetCountry());
        action_->RebuildCandidates();
    }

    std::vector<Row*> Rows() const
    {
        std::vector<Row*> rows;
        for (CNewListBoxEntry* row : RowsOf(action_->GetClaimList())) {
            rows.push_back(dynamic_cast<Row*>(row));
        }
        return rows;
    }
    // The claims' ids in the order of the rows, for comparison with the ids that Claim() returned.
    std::vector<CTQID> RowClaims() const
    {
        std::vector<CTQID> ids;
        for (const Row* row : Rows()) {
            ids.push_back(row->GetClaimId());
        }
        return ids;
    }

    /// A click on the row through the list: the step it takes.
    void Click(Row& row) const { action_->GetClaimList()->OnEntryClicked(&row); }

    // Blackens the pixel row that TributeLinePixels() counts. Without it, the letters of an
    // earlier, longer line would be counted along with the new ones.
    static void ClearTributeLine()
    {
        for (std::int32_t x = 0; x < 240; ++x) {
            SetPixelAt(*CVideo::GetDrawingImage(), x, kOriginY + 508 + 1, 0);
        }
    }

    /// The white pixels of the tribute's line, one pixel row into it.
    static std::int32_t TributeLinePixels()
    {
        std::int32_t count = 0;
        for (std::int32_t x = 0; x < 240; ++x) {
            // The comparison yields 1 for a white pixel and 0 for another, so the sum is the
            // count.
            count += PixelAt(*CVideo::GetDrawingImage(), x, kOriginY + 508 + 1) == CVideo::MakeColor(255, 255, 255);
        }
        return count;
    }

    std::unique_ptr<CSueForPeaceAction> action_;
    // Comes from Realm() in SetUp; TearDown does not delete it.
    CCharacter* them_ = nullptr;
    CList<CWar*> wars_;
    // Kept in the order of the Claim() calls. Tests pick a claim by that index, which need not be
    // the index of its row.
    std::vector<std::unique_ptr<CClaim>> claims_;
    std::vector<std::unique_ptr<CTitle>> titles_;
};

// The slider runs from 0 to 1000, with 500 for no tribute, and its span is given as fractions of
// that range. For 300 gold against 900, the start is (500 - 300) / 1000 = 0.2 and the end is (900
// + 500) / 1000 = 1.4, cut to 1.0. A ruler in debt counts as having nothing, which leaves his side
// closed at 0.5.
TEST_F(SueForPeaceActionTest, TheSliderOpensEachWayOnlyAsFarAsThatRulersGoldAndStartsAtNoTribute)
{
    const struct {
        float ours;
        float theirs;
        float start; ///< (500 - our gold) / 1000, at least 0; 0.5 in debt
        float end;   ///< (their gold + 500) / 1000, at most 1; 0.5 in debt
    } cases[] = {
        {800.0F, 200.0F, 0.0F, 0.7F}, {0.0F, 100.0F, 0.5F, 0.6F},   {-50.0F, 100.0F, 0.5F, 0.6F},
        {100.0F, 0.0F, 0.4F, 0.5F},   {100.0F, -1.0F, 0.4F, 0.5F},  {300.0F, 900.0F, 0.2F, 1.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ours << " against " << c.theirs);
        SetGold(*ours_, c.ours);
        SetGold(*them_, c.theirs);
        // Moves the slider away from the middle first, so that 500 afterwards proves that the
        // rebuild set it back.
        action_->GetSlider().SetValue(900.0F);
        Rebuild();
        EXPECT_FLOAT_EQ(action_->GetSlider().GetSpanStart(), c.start);
        EXPECT_FLOAT_EQ(action_->GetSlider().GetSpanEnd(), c.end);
        EXPECT_FLOAT_EQ(action_->GetSlider().GetValue(), 500.0F);
    }
}

// Nine claims are made and four listed. A claim falls out when its title is already in the list,
// when the claiming vassal is not at war with them, or when a courtier claims a duchy or a county
// held in another country.
TEST_F(SueForPeaceActionTest, TheClaimsAtStakeListEachTitleOnceOursFirstThenVassalsCourtiersAndTheirs)
{
    WarOnThem();
    CTitle& theirPrimary = *them_->GetPrimaryTitle();
    CTitle& theirCounty = Title(50, *them_);
    CTitle& theirOtherCounty = Title(52, *them_);
    CTitle& theirDuchy = Title(1100, *them_);
    CCharacter* theirVassal = Realm(42, kReligionCatholic, GetCountyTier());
    // Makes the holder of county 51 their vassal with a country of his own, so the county lies
    // within their realm and yet not in their own country.
    rulerTitles_.MakeVassal(*theirVassal, them_);
    CTitle& theirVassalsCounty = Title(51, *theirVassal);

    const CTQID ours = Claim(theirPrimary, *ours_);
    CCharacter* first = Vassal(41, true);
    Claim(theirPrimary, *first); // we claim it already
    const CTQID firstVassals = Claim(theirCounty, *first);
    CCharacter* second = Vassal(43, true);
    Claim(theirCounty, *second); // the first vassal's already
    CCharacter* atPeace = Vassal(44, false);
    Claim(theirOtherCounty, *atPeace); // not at war with them
    CCharacter* courtier = Person(player_.get());
    player_->AddCharacter(courtier);
    Claim(theirDuchy, *courtier);         // not a county
    Claim(theirVassalsCounty, *courtier); // held in another country
    // The vassal at peace has already claimed this county, but his claim was not listed. The title
    // is therefore still free for the courtier's claim.
    const CTQID courtiers = Claim(theirOtherCounty, *courtier);
    const CTQID theirs = Claim(*ours_->GetPrimaryTitle(), *them_);

    Rebuild();
    // The order goes by claimant: our ruler, his vassals, his courtiers, then the opponent.
    EXPECT_EQ(RowClaims(), (std::vector<CTQID>{ours, firstVassals, courtiers, theirs}));
    for (const Row* row : Rows()) {
        EXPECT_EQ(row->GetResolution(), Row::DRAW);
    }
    ASSERT_NE(action_->GetOurArms(), nullptr);
    ASSERT_NE(action_->GetTheirArms(), nullptr);
    EXPECT_EQ(action_->GetOurArms()->GetZoom(), 2);

    // A fresh look sets every row back.
    Click(*Rows().front());
    Rebuild();
    EXPECT_EQ(Rows().front()->GetResolution(), Row::DRAW);
}

// The rows start at DRAW. Our ruler's own claim goes round WIN, LOSE and DRAW; the others go back
// and forth between WIN and DRAW. Three clicks complete the first round and leave the other two
// rows at WIN.
TEST_F(SueForPeaceActionTest, OnlyOurRulersOwnClaimsCanBeGivenUpEveryOtherRowAlternatesBetweenDrawAndWin)
{
    WarOnThem();
    CCharacter* vassal = Vassal(41, true);
    Claim(*them_->GetPrimaryTitle(), *ours_);
    Claim(Title(50, *them_), *vassal);
    Claim(*ours_->GetPrimaryTitle(), *them_);
    Rebuild();
    // Taken once and kept, since clicks change the rows in place and no rebuild follows in this
    // test.
    const std::vector<Row*> rows = Rows();
    ASSERT_EQ(rows.size(), 3U);
    const struct {
        const char* what;
        Row* row;
        std::vector<Row::Resolution> clicks;
    } cases[] = {
        {"our ruler's claim", rows[0], {Row::WIN, Row::LOSE, Row::DRAW}},
        {"a vassal's claim", rows[1], {Row::WIN, Row::DRAW, Row::WIN}},
        {"their claim", rows[2], {Row::WIN, Row::DRAW, Row::WIN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Row::Resolution> seen;
        for (std::size_t click = 0; click < c.clicks.size(); ++click) {
            Click(*c.row);
            seen.push_back(c.row->GetResolution());
        }
        EXPECT_EQ(seen, c.clicks);
        EXPECT_EQ(action_->GetClaimList()->GetClickedEntry(), c.row);
    }

    // The vassal's claim gone, its row at WIN goes to LOSE.
    claims_[1]->Unregister();
    // The row finds its claim by id each time, so unregistering is enough to lose it, even though
    // claims_ still owns the object.
    ASSERT_EQ(rows[1]->GetClaim(), nullptr);
    Click(*rows[1]);
    EXPECT_EQ(rows[1]->GetResolution(), Row::LOSE);
}

// The rows are made directly from a claim's id, so neither a war nor a rebuild is needed. What
// counts as our title includes a courtier's, and the sentences then name the courtier as its
// holder.
TEST_F(SueForPeaceActionTest, EachRowSaysWhatTheOfferDoesWithItsClaimOnOurTitleOrOnTheirs)
{
    CCharacter* courtier = Person(player_.get());
    player_->AddCharacter(courtier);
    const CTitle& courtiersTitle = Title(60, *courtier);
    const CTitle& ourTitle = *ours_->GetPrimaryTitle();
    const CTitle& theirTitle = *them_->GetPrimaryTitle();
    const std::string ourName = ourTitle.GetFullName(*ours_);
    const std::string courtiersName = courtiersTitle.GetFullName(*courtier);
    const std::string theirName = theirTitle.GetFullName(*them_);
    // A title's full name is asked for with a ruler in mind. The sentence in which we win their
    // title uses the name it has with our ruler, while the one in which we drop the claim uses the
    // name it has with its present holder.
    const std::string theirNameAsOurs = theirTitle.GetFullName(*ours_);
    const struct {
        const char* what;
        CTQID claim;
        std::vector<std::string> sentences; ///< at DRAW, then after each click
    } cases[] = {
        {"their claim on our ruler's title", Claim(ourTitle, *them_),
         {std::string(ours_->GetName()) + " keeps " + ourName,
          them_->GetFullName() + " drops " + ours_->GetName() + "'s " + ourName}},
        {"our ruler's claim on a courtier's title", Claim(courtiersTitle, *ours_),
         {std::string(courtier->GetName()) + " keeps " + courtiersName,
          ours_->GetFullName() + " drops " + courtier->GetName() + "'s " + courtiersName,
          "cede " + courtiersName + " to " + ours_->GetFullName()}},
        {"our ruler's claim on their title", Claim(theirTitle, *ours_),
         {"left out", ours_->GetFullName() + " gets " + theirNameAsOurs,
          "we drop " + std::string(them_->GetName()) + "'s " + theirName}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Row row(c.claim);
        // The first sentence is read before a step is taken, so it is the one at DRAW; each step
        // then adds one. Their claim has only two sentences to check, as its row never gets to
        // LOSE.
        std::vector<std::string> seen = {row.GetSentence()};
        while (seen.size() < c.sentences.size()) {
            row.AdvanceResolution();
            seen.push_back(row.GetSentence());
        }
        EXPECT_EQ(seen, c.sentences);
    }
}

TEST_F(SueForPeaceActionTest, ARowShowsTheMarkerOfItsResolutionAtItsCornerAndNothingOnceItsClaimIsGone)
{
    Row row(Claim(*them_->GetPrimaryTitle(), *ours_));
    CImage& screen = *CVideo::GetDrawingImage();
    row.SetSurface(&screen);
    row.SetPosition(20, 300);
    // One pixel in from the row's corner at (20, 300), which lies on the marker.
    const auto corner = [&screen] { return PixelAt(screen, 21, 301); };
    row.Draw(0);
    EXPECT_EQ(corner(), CVideo::MakeColor(kDrawMarker.red, kDrawMarker.green, kDrawMarker.blue));
    row.AdvanceResolution();
    row.Draw(0);
    EXPECT_EQ(corner(), CVideo::MakeColor(kWinMarker.red, kWinMarker.green, kWinMarker.blue));

    // Blackens the pixel left by the last marker; if it is still black after the next Draw, the
    // row painted nothing there.
    SetPixelAt(screen, 21, 301, 0);
    claims_.back()->Unregister();
    row.Draw(0);
    EXPECT_EQ(corner(), 0);
    EXPECT_EQ(row.GetSentence(), "");
}

// Follows seven claims into the offer. Ours and the vassal's at WIN become the offerer's gains,
// ours at LOSE is renounced by the offerer, and theirs at WIN is renounced by the receiver. Claims
// left at DRAW appear nowhere, and neither does the one unregistered after its click.
TEST_F(SueForPeaceActionTest, TheOfferPutsEachClaimOnItsClaimantsSideAndPassesOverAClaimGone)
{
    CWar* war = WarOnThem();
    CCharacter* vassal = Vassal(41, true);
    const CTQID ourWon = Claim(*them_->GetPrimaryTitle(), *ours_);
    const CTQID ourLost = Claim(Title(52, *them_), *ours_);
    const CTQID vassalsWon = Claim(Title(50, *them_), *vassal);
    const CTQID gone = Claim(Title(53, *them_), *ours_);
    const CTQID drawn = Claim(Title(54, *them_), *ours_);
    const CTQID theirWon = Claim(*ours_->GetPrimaryTitle(), *them_);
    const CTQID theirLost = Claim(Title(55, *ours_), *them_);
    // With 500 gold on their side the slider's span reaches its upper end, so the 620 set below
    // lies within it. It has to precede Rebuild(), which sets the span.
    SetGold(*them_, 500.0F);
    Rebuild();
    // The vassal's claim was made third but is listed fifth, after all of our ruler's. The clicks
    // below go by these row numbers: rows 3 and 6 are left at DRAW.
    ASSERT_EQ(RowClaims(), (std::vector<CTQID>{ourWon, ourLost, gone, drawn, vassalsWon, theirWon, theirLost}));
    const std::vector<Row*> rows = Rows();
    // One click wins; two give up our ruler's own claim; their claims never reach LOSE.
    Click(*rows[0]);
    for (int i = 0; i < 2; ++i) {
        Click(*rows[1]);
    }
    Click(*rows[2]);
    Click(*rows[4]);
    Click(*rows[5]);
    ASSERT_EQ(rows[1]->GetResolution(), Row::LOSE);
    claims_[3]->Unregister(); // "gone", at WIN

    action_->GetSlider().SetValue(620.0F);
    CPeaceOffer offer;
    action_->BuildPeaceOffer(offer);
    EXPECT_EQ(offer.GetPeaceOfferWar(), war);
    EXPECT_EQ(offer.GetOfferer(), ours_);
    EXPECT_EQ(offer.GetReceiver(), them_);
    EXPECT_EQ(Ids(offer.GetOffererGains()), (std::vector<CTQID>{ourWon, vassalsWon}));
    EXPECT_EQ(Ids(offer.GetOffererRenounces()), (std::vector<CTQID>{ourLost}));
    EXPECT_EQ(Ids(offer.GetReceiverRenounces()), (std::vector<CTQID>{theirWon}));
    EXPECT_TRUE(offer.GetReceiverGains().IsEmpty());
    // The tribute is the slider's value less 500: 620 - 500 = 120, to be received by the offerer.
    EXPECT_FLOAT_EQ(offer.GetMoney().GetGold(), 120.0F);
    EXPECT_FLOAT_EQ(offer.GetMoney().GetPrestige(), 0.0F);
    EXPECT_FLOAT_EQ(offer.GetMoney().GetPiety(), 0.0F);
}

// Carries an offer through the queue and reads it back from the event, so the lists and the money
// must survive the packing. A negative sum means that the offerer pays: 400 - 500 = -100.
TEST_F(SueForPeaceActionTest, SealingSendsTheOfferToTheHostAsRequest474)
{
    RecordedOrders orders;
    WarOnThem();
    const CTQID ourWon = Claim(*them_->GetPrimaryTitle(), *ours_);
    const CTQID theirWon = Claim(*ours_->GetPrimaryTitle(), *them_);
    // Our 300 gold opens the slider down to 0.2 of its range, which is 200, so the value of 400
    // set below can be reached.
    SetGold(*ours_, 300.0F);
    Rebuild();
    ASSERT_TRUE(action_->CanPerform());
    Click(*Rows()[0]);
    Click(*Rows()[1]);
    action_->GetSlider().SetValue(400.0F);
    action_->Perform();

    const std::vector<std::unique_ptr<CTQEvent>> queued = RecordedOrders::TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    const CTQEvent& event = *queued.front();
    EXPECT_EQ(event.GetType(), 474U);
    EXPECT_EQ(event.GetReceiver(), (CTQID{2, 9}));
    const CPeaceOffer sent = CPeaceOffer::CPeaceOfferFromEvent(event);
    EXPECT_EQ(Ids(sent.GetOffererGains()), (std::vector<CTQID>{ourWon}));
    EXPECT_TRUE(sent.GetOffererRenounces().IsEmpty());
    EXPECT_EQ(Ids(sent.GetReceiverRenounces()), (std::vector<CTQID>{theirWon}));
    EXPECT_TRUE(sent.GetReceiverGains().IsEmpty());
    EXPECT_FLOAT_EQ(sent.GetMoney().GetGold(), -100.0F);
}

// Both checks pass before the request is added, so the request alone causes the refusal. It is an
// offer of alliance, which shows that the request need not be about peace.
TEST_F(SueForPeaceActionTest, ARequestPendingWithThemKeepsTheSealAndTheRowDisabled)
{
    WarOnThem();
    Rebuild();
    ASSERT_TRUE(action_->CanPerform());
    ASSERT_TRUE(action_->IsAvailable());
    player_->GetRequests().AddTail(new COfferAllianceRequest(kLocalSlot, kTargetSlot));
    EXPECT_FALSE(action_->CanPerform());
    EXPECT_FALSE(action_->IsAvailable());
    // The test deletes the request itself and then empties the list, so no dangling pointer
    // remains for the player's teardown.
    for (CRequest* request : player_->GetRequests()) {
        delete request;
    }
    player_->GetRequests().RemoveAll();
}

// A claim on their title exists, so only the missing war can be the reason for the refusal.
// Perform() is called regardless and must send nothing by either way, straight to the server or
// through the queue.
TEST_F(SueForPeaceActionTest, WithoutAWarNothingIsSentAndTheRowIsGreyed)
{
    RecordedOrders orders;
    Claim(*them_->GetPrimaryTitle(), *ours_);
    Rebuild();
    EXPECT_FALSE(action_->CanPerform());
    EXPECT_FALSE(action_->IsAvailable());
    action_->Perform();
    EXPECT_TRUE(HandedToServer().empty());
    EXPECT_TRUE(RecordedOrders::TakeQueued().empty());
}

// The bound for a Christian against a Muslim is 25 piety: 24 greys the row and the tooltip names
// the 25, while 25 is enough. The pagan's row is greyed with an empty tooltip.
TEST_F(SueForPeaceActionTest, TheRowsTooltipSaysWhyItIsOfferedOrThePietyAChristianRulerLacks)
{
    const struct {
        const char* what;
        std::int32_t ourFaith;
        float ourPiety;
        std::int32_t theirFaith;
        float theirPiety;
        bool available;
        const char* tooltip;
    } cases[] = {
        {"one faith", kReligionCatholic, 0.0F, kReligionCatholic, 0.0F, true, "Offer peace"},
        {"a Christian of 24 piety against a Muslim", kReligionCatholic, 24.0F, kReligionMuslim, 0.0F, false,
         "Piety 25\n"},
        {"an Orthodox of 25 piety against a Muslim", kReligionOrthodox, 25.0F, kReligionMuslim, 0.0F, true,
         "Offer peace"},
        {"a pagan of 0 piety against a Christian without piety", kReligionPagan, 0.0F, kReligionCatholic, 0.0F,
         false, ""},
    };
    WarOnThem();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Faith and piety are set for both rulers in each round, since the values of the round
        // before would otherwise carry over.
        ours_->SetReligion(c.ourFaith);
        SetPiety(*ours_, c.ourPiety);
        them_->SetReligion(c.theirFaith);
        SetPiety(*them_, c.theirPiety);
        Rebuild();
        EXPECT_EQ(action_->IsAvailable(), c.available);
        // Holds in each case, also for the greyed rows: piety decides whether the row is offered,
        // not whether the seal can be used while the war lasts.
        EXPECT_TRUE(action_->CanPerform());
        EXPECT_STREQ(action_->GetTooltip(0, 0), c.tooltip);
    }
}

// The line depends on the distance from 500. At 500.05 it is less than a whole piece of gold and
// reads as none; 501 gives 1 to receive and 250 gives 250 to pay.
TEST_F(SueForPeaceActionTest, TheTributeLineSaysNoneAtFiveHundredElseWhatIsReceivedOrGiven)
{
    WarOnThem();
    // With 1000 gold on each side the slider's whole range is open, so the values below stay as
    // they are set.
    SetGold(*ours_, 1000.0F);
    SetGold(*them_, 1000.0F);
    Rebuild();
    const struct {
        float value;
        const char* line; ///< in the test's font, 4 pixels a letter
    } cases[] = {{500.0F, "none"}, {500.05F, "none"}, {501.0F, "get:1"}, {499.0F, "give:1"}, {250.0F, "give:250"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ClearTributeLine();
        action_->GetSlider().SetValue(c.value);
        action_->Draw(0, kOriginY, CVideo::GetDrawingImage());
        // Compares lengths, not letters: "none" gives 16 white pixels, "get:1" 20, "give:1" 24 and
        // "give:250" 32. No two different lines share a count, so the count identifies the line.
        EXPECT_EQ(TributeLinePixels(), 4 * static_cast<std::int32_t>(std::string(c.line).size()));
    }
}

// The percentage is 50 plus a quarter of the score, with the fraction dropped: 10 gives 52.5 and
// so 52, -10 gives 47.5 and so 47. Scores beyond 200 either way stay at 100 or 0.
TEST_F(SueForPeaceActionTest, TheWarScoreBarFillsAQuarterPercentAPointAroundHalfWithinItsEnds)
{
    const struct {
        float score;
        std::int32_t percent;
    } cases[] = {{-200.0F, 0}, {-300.0F, 0}, {200.0F, 100}, {500.0F, 100}, {0.0F, 50}, {10.0F, 52}, {-10.0F, 47}};
    for (const auto& c : cases) {
        EXPECT_EQ(CSueForPeaceAction::WarScorePercent(c.score), c.percent) << c.score;
    }
}

} // namespace
