/** @file CTQObjTest.cpp Tests of the named base object and the owning list that offers events newest first. */
#include "core/CTQObj.h"

#include "core/CTQObjectList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The list only hands the event on, so the tests offer no event at all.

namespace {

/// Records the events it is offered and its own deletion, and answers with a set result.
class Member : public CTQObj {
public:
    Member(const char* name, std::vector<std::string>& log, int result = 0) : CTQObj(name), log_(log), result_(result) {}
    ~Member() override { log_.push_back(std::string("deleted ") + GetName()); }

    int HandleEvent(CTQEvent*) override
    {
        log_.push_back(std::string("offered ") + GetName());
        return result_;
    }

    void Answer(int result) { result_ = result; }

private:
    std::vector<std::string>& log_;
    int result_;
};

std::vector<std::string> Names(const CTQObjectList& list)
{
    std::vector<std::string> names;
    for (const CTQObj* member : list) {
        names.push_back(member->GetName());
    }
    return names;
}

TEST(CTQObjTest, OwnsACopyOfItsName)
{
    char text[] = "map";
    CTQObj object(text);
    text[0] = 'c';
    EXPECT_STREQ(object.GetName(), "map");
    object.SetName(object.GetName());
    EXPECT_STREQ(object.GetName(), "map");
    object.SetName(nullptr);
    EXPECT_STREQ(object.GetName(), "");
    EXPECT_STREQ(CTQObj().GetName(), "");
    EXPECT_STREQ(CTQObj(nullptr).GetName(), "");

    EXPECT_EQ(object.HandleEvent(nullptr), 0);
}

TEST(CTQObjectListTest, AnEmptyListTakesNoEvent)
{
    CTQObjectList list;
    EXPECT_EQ(list.HandleEvent(nullptr), 0);
}

TEST(CTQObjectListTest, TheNewestMemberIsOfferedFirstAndOneTakesTheEvent)
{
    struct Case {
        const char* what;
        int answerOfB;
        int result;
        std::vector<std::string> log;
        std::vector<std::string> members;
    };
    const Case cases[] = {
        {"nobody takes it", 0, 0, {"offered C", "offered B", "offered A"}, {"A", "B", "C"}},
        {"a finished member goes", 1, 3, {"offered C", "offered B", "deleted B"}, {"A", "C"}},
        {"a member moves to the tail", 2, 3, {"offered C", "offered B"}, {"A", "C", "B"}},
        {"any other answer takes it", 7, 3, {"offered C", "offered B"}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        {
            CTQObjectList list;
            list.AddTail(new Member("A", log));
            list.AddTail(new Member("B", log, c.answerOfB));
            list.AddTail(new Member("C", log));
            EXPECT_EQ(list.HandleEvent(nullptr), c.result);
            EXPECT_EQ(log, c.log);
            EXPECT_EQ(Names(list), c.members);
            log.clear();
        }
        // Destroying the list deletes every member still listed.
        EXPECT_EQ(log.size(), c.members.size());
    }
}

TEST(CTQObjectListTest, AMemberMovedToTheTailIsOfferedTheNextEventFirst)
{
    std::vector<std::string> log;
    CTQObjectList list;
    auto* a = new Member("A", log, 2);
    list.AddTail(a);
    list.AddTail(new Member("B", log));
    EXPECT_EQ(list.HandleEvent(nullptr), 3);
    a->Answer(1);
    log.clear();
    EXPECT_EQ(list.HandleEvent(nullptr), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"offered A", "deleted A"}));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"B"}));
}

TEST(CTQObjectListTest, RemovedMembersAreDeletedOnceAndNoLongerOffered)
{
    std::vector<std::string> log;
    {
        CTQObjectList list;
        auto* a = new Member("A", log);
        auto* b = new Member("B", log, 1);
        list.AddTail(a);
        list.AddTail(b);
        list.AddTail(new Member("C", log));
        list.RemoveAndDelete(a);
        EXPECT_EQ(log, (std::vector<std::string>{"deleted A"}));

        // Locked, removals only mark the nodes; marked members are neither offered
        // events nor deleted again, however often they are named.
        list.Lock();
        auto* c = list.GetTail()->data;
        list.RemoveAndDelete(c);
        list.RemoveAndDelete(c);
        EXPECT_EQ(list.HandleEvent(nullptr), 3);
        EXPECT_EQ(list.HandleEvent(nullptr), 0);
        list.Unlock();
        EXPECT_TRUE(list.IsEmpty());
        EXPECT_EQ(log, (std::vector<std::string>{"deleted A", "deleted C", "offered B", "deleted B"}));

        // A pointer that is not a member is left alone.
        Member stranger("S", log);
        list.RemoveAndDelete(&stranger);
        EXPECT_EQ(log.size(), 4u);
    }
    EXPECT_EQ(log.back(), "deleted S");
    EXPECT_EQ(log.size(), 5u);
}

} // namespace
