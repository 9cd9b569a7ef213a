/** @file NetEventTestSupport.h Helpers of the message tests: packing an event and capturing what is said. */
#pragma once

#include "events/CTQEvent.h"
#include "events/CTQNetEvent.h"
#include "platform/dplay/MessageBuffer.h"
#include "events/NetEventPacker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

/// The message of the event as PackNetEvent writes it; empty when it refuses.
inline std::vector<std::uint8_t> PackMessage(const CTQEvent& event)
{
    CTQNetEvent raw;
    EXPECT_EQ(raw.SetFromEvent(event), 1);
    MessageBuffer buffer;
    if (!PackNetEvent(buffer, raw)) {
        return {};
    }
    return std::vector<std::uint8_t>(buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize());
}

inline std::vector<std::uint8_t> Unpack(const std::vector<std::uint8_t>& message)
{
    return UnpackNetEvent(message.data(), static_cast<std::int32_t>(message.size()));
}

/// What a call writes to standard error.
template <class F>
std::string StderrOf(F&& call)
{
    ::testing::internal::CaptureStderr();
    call();
    return ::testing::internal::GetCapturedStderr();
}
