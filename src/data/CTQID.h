/** @file CTQID.h The identifier by which events, saves and peers address an object. */
#pragma once

#include <cstdint>

/// An object's kind and its number within the kind. Events carry ids, never
/// pointers, so that one event means the same object on every machine and in a save.
struct CTQID {
    std::uint16_t type = 0;   ///< kind of object: 3 country, 4 province, 4712+ created in play ...
    std::int32_t number = 0;  ///< number within the kind

    friend bool operator==(const CTQID&, const CTQID&) = default;
};
