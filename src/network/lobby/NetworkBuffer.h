/** @file NetworkBuffer.h The bytes of one block waiting to leave on a lobby connection. */
#pragma once

#include <cstdint>

/// Whoever takes the buffer frees its data; a buffer with null data tells the writer to stop.
struct NetworkBuffer {
    std::uint8_t* data = nullptr;
    std::int32_t size = 0;
};
