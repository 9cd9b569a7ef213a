/** @file GameProviderTest.cpp The lobby's records: who may host, join, leave and close games, and their ids. */
#include "network/lobby/GameProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

enum class Op { AddUser, Host, Join, Leave, Close, IsHost, DeleteUser };

/// One operation on the provider: the user it names (for AddUser the new name), the game
/// name or id it needs, and the code it must answer.
struct Step {
    Op op;
    const char* user;
    const char* gameName;   ///< Host: the game's name
    std::uint32_t number;   ///< AddUser: the id; Host: the player limit; Join: the game id
    // 0 means done for each operation but DeleteUser, which answers 1 when it removed a user and 0
    // when there was none. IsHost answers 0 for yes.
    std::uint32_t code;
};

// The steps run in order on one provider, and the two maps give the whole state expected
// afterwards, so a user or game too many fails as surely as one missing. A game limit of 0 sets no
// limit.
struct Case {
    const char* what;
    std::uint32_t gameLimit;
    std::vector<Step> steps;
    std::map<std::string, std::uint32_t> gameOfUser;   ///< every user still known, and its game id
    std::map<std::uint32_t, std::vector<std::string>> members;   ///< every game left, and its members' names
};

// Runs steps written with user names against a provider that works with user records, and reads
// its state back by name.
class Script {
public:
    explicit Script(std::uint32_t gameLimit) : provider_(gameLimit) {}

    std::uint32_t run(const Step& step)
    {
        switch (step.op) {
        // createUser gives a record together with a code; only the code matters here, since later
        // steps look the user up again by name.
        case Op::AddUser: return provider_.createUser(step.user, "10.0.0.1", step.number).code;
        case Op::Host:
            // The provider picks the game's id itself, so the cases rely on its numbering from
            // 1000. A player limit of 0 sets no limit.
            return provider_.createGameWithNextId(userNamed(step.user), step.gameName, "1.0", step.number, "1.0");
        case Op::Join: return provider_.joinGame(step.number, userNamed(step.user));
        case Op::Leave: return provider_.leaveGame(userNamed(step.user));
        case Op::Close: return provider_.closeGame(userNamed(step.user));
        case Op::IsHost: return provider_.isHost(userNamed(step.user));
        case Op::DeleteUser: return provider_.deleteUser(userNamed(step.user));
        }
        // No step expects 99, so an operation the switch does not handle fails its step.
        return 99;
    }

    std::map<std::string, std::uint32_t> gameOfUser() const
    {
        std::map<std::string, std::uint32_t> result;
        for (const auto& [id, user] : provider_.getUsers()) {
            // Names can serve as keys because the provider refuses a taken one; "Ann" and "ann"
            // count as two.
            result[user->getName()] = user->getGameID();
        }
        return result;
    }

    std::map<std::uint32_t, std::vector<std::string>> members() const
    {
        std::map<std::uint32_t, std::vector<std::string>> result;
        for (const auto& [id, game] : provider_.getGames()) {
            // Taking the entry before the loop lists a game even if it has no members, so an empty
            // game left behind would be seen.
            std::vector<std::string>& names = result[id];
            for (const auto& [userId, member] : game.getMembers()) {
                // The names keep the order in which the game lists its members, and the expected
                // lists have to follow it.
                names.push_back(member->getName());
            }
        }
        return result;
    }

private:
    User* userNamed(const std::string& name) const
    {
        for (const auto& [id, user] : provider_.getUsers()) {
            if (user->getName() == name) {
                return user;
            }
        }
        // A name that is not known becomes a null user. The steps for "Nobody" use this to check
        // how the provider answers a missing user.
        return nullptr;
    }

    GameProvider provider_;
};

// The codes the cases rely on: 1 a game name taken, 2 a player or game limit reached, 3 no such
// game or a user in none, 5 a host trying to leave, 7 a user already in a game, 9 a member who is
// not the host, 12 a user name or id taken, 14 no such user or a game id of 0.
TEST(GameProviderTest, AnswersEachRuleWithItsCode)
{
    // Game ids start at 1000, and a refused attempt uses one up: when "Nobody" tries to host, 1000
    // is spent, and Ann and Bob get 1001 and 1002. The limits include what is already there: with
    // a player limit of 2, Ann hosts, Bob joins and Cid gets 2. In the last case Bob's removal
    // takes him out of the game, then Ann's closes it, so Cid is left in game 0.
    const std::vector<Case> cases = {
        {"a host already in a game cannot host another, even under a new name", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::Host, "Ann", "Alpha", 0, 0}, {Op::Host, "Ann", "Beta", 0, 7}},
         {{"Ann", 1000}},
         {{1000, {"Ann"}}}},
        {"game names differing only in case are two games; the same name is refused", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 2, 0}, {Op::AddUser, "Cid", "", 3, 0},
          {Op::Host, "Ann", "Alpha", 0, 0}, {Op::Host, "Bob", "alpha", 0, 0}, {Op::Host, "Cid", "Alpha", 0, 1}},
         {{"Ann", 1000}, {"Bob", 1001}, {"Cid", 0}},
         {{1000, {"Ann"}}, {1001, {"Bob"}}}},
        {"a player limit of 2 takes the host and one more", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 2, 0}, {Op::AddUser, "Cid", "", 3, 0},
          {Op::Host, "Ann", "Alpha", 2, 0}, {Op::Join, "Bob", "", 1000, 0}, {Op::Join, "Cid", "", 1000, 2}},
         {{"Ann", 1000}, {"Bob", 1000}, {"Cid", 0}},
         {{1000, {"Ann", "Bob"}}}},
        {"the host cannot leave but closes, every member back in no game", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 2, 0}, {Op::Host, "Ann", "Alpha", 0, 0},
          {Op::Join, "Bob", "", 1000, 0}, {Op::Leave, "Ann", "", 0, 5}, {Op::IsHost, "Ann", "", 0, 0},
          {Op::Close, "Ann", "", 0, 0}, {Op::Leave, "Bob", "", 0, 3}},
         {{"Ann", 0}, {"Bob", 0}},
         {}},
        {"a member neither hosts nor closes; it leaves", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 2, 0}, {Op::Host, "Ann", "Alpha", 0, 0},
          {Op::Join, "Bob", "", 1000, 0}, {Op::Close, "Bob", "", 0, 9}, {Op::IsHost, "Bob", "", 0, 9},
          {Op::Leave, "Bob", "", 0, 0}, {Op::Close, "Bob", "", 0, 3}},
         {{"Ann", 1000}, {"Bob", 0}},
         {{1000, {"Ann"}}}},
        {"a taken user name is refused and the first record kept, whatever the ids", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Ann", "", 2, 12}, {Op::AddUser, "ann", "", 3, 0}},
         {{"Ann", 0}, {"ann", 0}},
         {}},
        {"a second name under a taken id is refused, the first record kept", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 1, 12}},
         {{"Ann", 0}},
         {}},
        {"game ids run 1000, 1001 even when the first was refused", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 2, 0}, {Op::Host, "Nobody", "Alpha", 0, 14},
          {Op::Host, "Ann", "Alpha", 0, 0}, {Op::Host, "Bob", "Beta", 0, 0}},
         {{"Ann", 1001}, {"Bob", 1002}},
         {{1001, {"Ann"}}, {1002, {"Bob"}}}},
        {"the game limit counts the games", 1,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 2, 0}, {Op::Host, "Ann", "Alpha", 0, 0},
          {Op::Host, "Bob", "Beta", 0, 2}},
         {{"Ann", 1000}, {"Bob", 0}},
         {{1000, {"Ann"}}}},
        {"joining needs a game id, a user, a game and no game already", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 2, 0}, {Op::Host, "Ann", "Alpha", 0, 0},
          {Op::Join, "Bob", "", 0, 14}, {Op::Join, "Nobody", "", 1000, 14}, {Op::Join, "Bob", "", 1001, 3},
          {Op::Join, "Ann", "", 1000, 7}, {Op::Leave, "Nobody", "", 0, 14}, {Op::Close, "Nobody", "", 0, 14},
          {Op::IsHost, "Nobody", "", 0, 14}, {Op::IsHost, "Bob", "", 0, 3}},
         {{"Ann", 1000}, {"Bob", 0}},
         {{1000, {"Ann"}}}},
        {"a member leaving the lobby leaves its game; a host leaving closes it", 0,
         {{Op::AddUser, "Ann", "", 1, 0}, {Op::AddUser, "Bob", "", 2, 0}, {Op::AddUser, "Cid", "", 3, 0},
          {Op::Host, "Ann", "Alpha", 0, 0}, {Op::Join, "Bob", "", 1000, 0}, {Op::Join, "Cid", "", 1000, 0},
          {Op::DeleteUser, "Bob", "", 0, 1}, {Op::DeleteUser, "Ann", "", 0, 1}, {Op::DeleteUser, "Nobody", "", 0, 0}},
         {{"Cid", 0}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new provider for each case, so the ids start at 1000 again and no user carries over.
        Script script(c.gameLimit);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // EXPECT lets the later steps run after a wrong code, so the trace shows each step
            // that went wrong and the maps are still compared.
            EXPECT_EQ(script.run(c.steps[i]), c.steps[i].code) << "step " << i;
        }
        EXPECT_EQ(script.gameOfUser(), c.gameOfUser);
        EXPECT_EQ(script.members(), c.members);
    }
}

TEST(GameProviderTest, KeepsTheHostAsItWasAndTheGamesTexts)
{
    GameProvider provider(0);
    // Without an id of the caller's choosing, users are numbered from 1000 as well.
    User* ann = provider.createUserWithNextId("Ann", "10.0.0.7").user;
    User* bob = provider.createUserWithNextId("Bob", "10.0.0.8").user;
    ASSERT_NE(ann, nullptr);
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(ann->getID(), 1000u);
    EXPECT_EQ(bob->getID(), 1001u);
    // Here the caller gives the id, 4321, right after the player limit of 8; createGameWithNextId
    // takes the same arguments without it.
    ASSERT_EQ(provider.createGame(ann, "Alpha", "1.2", 8, 4321, "extra"), 0u);

    const Game* game = provider.findGame(4321);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getName(), "Alpha");
    EXPECT_EQ(game->getVersion(), "1.2");
    EXPECT_EQ(game->getExtraText(), "extra");
    EXPECT_EQ(game->getPlayerLimit(), 8u);
    EXPECT_EQ(game->getHost().getIP(), "10.0.0.7");
    EXPECT_EQ(game->getHost().getName(), "Ann");
    // The host as seen through the game already carries the game's id, although Ann was in no game
    // when she was passed in.
    EXPECT_EQ(game->getHost().getGameID(), 4321u);
    EXPECT_EQ(game->getHost().getID(), 1000u);
    // The lookup gives back the very record that createUserWithNextId returned, not a copy, so a
    // change made through one pointer shows through the other.
    EXPECT_EQ(provider.findUser(1001), bob);
    EXPECT_EQ(provider.findUser(999), nullptr);
}

TEST(GameProviderTest, GameRefusesToLoseWhatItDoesNotHold)
{
    // The constructor takes the address before the name, the reverse of createUser, and then the
    // game id and the user's own id.
    User ann("10.0.0.1", "Ann", 0, 1);
    User bob("10.0.0.2", "Bob", 0, 2);
    User otherAnn("10.0.0.3", "Ann", 0, 3);
    Game game;
    // A game without a host answers 4; once it has one, a user who is not a member gets 8.
    EXPECT_EQ(game.removeUser(&ann), 4u);
    // init makes the host the first member, so no addUser is needed for Ann.
    game.init(50, &ann, "Alpha", "1.0", 0, "");
    EXPECT_EQ(game.removeUser(&bob), 8u);
    // A member of the same name is refused and the newcomer stays in no game.
    EXPECT_EQ(game.addUser(&otherAnn), 7u);
    EXPECT_EQ(otherAnn.getGameID(), 0u);
    EXPECT_EQ(game.addUser(&bob), 0u);
    EXPECT_EQ(bob.getGameID(), 50u);
    // Removing a member also sets the user's game id back to 0, so the record and the game agree
    // again.
    EXPECT_EQ(game.removeUser(&bob), 0u);
    EXPECT_EQ(bob.getGameID(), 0u);
    EXPECT_EQ(game.getMembers().size(), 1u);

    // Bob is put back so that the call below has both a host and a plain member to clear.
    ASSERT_EQ(game.addUser(&bob), 0u);
    // The host goes as well, unlike in the provider's leaveGame, which refuses a host with 5.
    game.removeAllUsers();
    EXPECT_TRUE(game.getMembers().empty());
    EXPECT_EQ(ann.getGameID(), 0u);
    EXPECT_EQ(bob.getGameID(), 0u);
}

// The texts are what tell an unset record: a game id of 0 is also what a real user has while in no
// game.
TEST(GameProviderTest, DefaultRecordsSayTheyAreUnset)
{
    const User user;
    EXPECT_EQ(user.getIP(), "Invalid ip");
    EXPECT_EQ(user.getName(), "Invalid user");
    EXPECT_EQ(user.getGameID(), 0u);
    EXPECT_EQ(user.getID(), 0u);
}

} // namespace
