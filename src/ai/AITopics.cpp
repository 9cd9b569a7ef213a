/** @file AITopics.cpp The AI topic lists and their broadcasts. */
#include "ai/AITopics.h"

#include "ai/CAIAgent.h"
#include "core/GameState.h"
#include "military/CTQUnit.h"

#include <array>

namespace {

struct Topic {
    CList<CAISubscriber*> subscribers;
    /// Broadcasts walking the list; only the outermost removes cleared entries, so that
    /// a broadcast started inside a hook never frees the node an outer one stands on.
    std::int32_t walks = 0;
};

/// Built when the program starts and gone only after everything made later, so that a
/// game torn down at exit still finds its topics.
std::array<Topic, kAITopicCount> g_topics;

std::array<Topic, kAITopicCount>& Topics()
{
    return g_topics;
}

} // namespace

CList<CAISubscriber*>& GetAITopic(std::int32_t topic)
{
    return Topics().at(static_cast<std::size_t>(topic)).subscribers;
}

int ClearAllTopics()
{
    for (Topic& topic : Topics()) {
        if (topic.walks == 0) {
            topic.subscribers.RemoveAll();
        } else {
            for (CAISubscriber*& subscriber : topic.subscribers) {
                subscriber = nullptr;
            }
        }
    }
    return 1;
}

void ForEachSubscriber(std::int32_t topic, const std::function<void(CAISubscriber&)>& call)
{
    if (!IsServer()) {
        return;
    }
    Topic& walked = Topics().at(static_cast<std::size_t>(topic));
    CList<CAISubscriber*>& list = walked.subscribers;
    ++walked.walks;
    using Node = CList<CAISubscriber*>::Node;
    Node* node = list.GetHead();
    while (node != nullptr) {
        if (node->data != nullptr) {
            call(*node->data);
            // Read only now: the hook may have added entries behind this one.
            node = node->next;
            continue;
        }
        Node* next = node->next;
        if (walked.walks == 1) {
            list.RemoveNode(CList<CAISubscriber*>::Position(node));
        }
        node = next;
    }
    --walked.walks;
}

void NotifyUnitSubscribers(std::int32_t topic, void (CAISubscriber::*hook)(CTQUnit*), CTQUnit& unit)
{
    if (!IsServer()) {
        return;
    }
    if (CAIAgent* owner = unit.GetAIAgent()) {
        (owner->*hook)(&unit);
    }
    NotifySubscribers(topic, hook, &unit);
}
