/** @file CTQInputEventTest.cpp Tests of the input event's road: the input handler alone, never the router. */
#include "events/CTQInputEvent.h"

#include "core/WellKnownIds.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SystemReceivers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CTQInputEventTest, ProcessingHandsTheInputToTheInputHandlerAloneAndAnswersItsAnswer)
{
    int routed = 0;
    // The event is addressed to the system, so a routed one could end up here. The counter and the
    // answer 3, which differs from the handler's 2, would both give that away.
    GetSystemReceivers().optionsPage = [&routed](CTQEvent*) {
        ++routed;
        return 3;
    };
    // ProcessAndDeleteEvent deletes the event it is given, so the unique_ptr has to let go of it
    // with release().
    EXPECT_EQ(ProcessAndDeleteEvent(MakeEvent<CTQInputEvent>(CTQEVT_KEYUP, kSystemId).release()), 0)
        << "no handler: nobody takes it";

    std::vector<std::int32_t> codes;
    CTQInputEvent::SetInputHandler([&codes](CTQEvent* event) {
        // The code is copied out at once because the event is gone after processing. The cast to a
        // reference throws if anything but an input event arrives.
        codes.push_back(dynamic_cast<CTQInputEvent&>(*event).Get(CTQInputEventData::code));
        return 2;
    });
    auto key = MakeEvent<CTQInputEvent>(CTQEVT_KEYUP, kSystemId);
    key->Set(CTQInputEventData::code, 46);
    EXPECT_EQ(ProcessAndDeleteEvent(key.release()), 2);
    EXPECT_EQ(codes, (std::vector<std::int32_t>{46}));
    EXPECT_EQ(routed, 0) << "the system's receivers never see the input";

    // The handler is shared by the whole program and refers to the local vector, just as the
    // options page refers to the local counter. Both must be taken out before these locals go out
    // of scope.
    CTQInputEvent::SetInputHandler({});
    ResetSystemReceivers();
}

} // namespace
