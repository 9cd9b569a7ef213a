/** @file EventTestSupport.h Helpers of the event tests: id lists, class names, raw records. */
#pragma once

#include "data/ByteOrder.h"
#include "events/CTQEvent.h"
#include "events/CTQNetEvent.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

/// The ids of a list such as "27, 28, 32-34".
inline std::vector<std::uint32_t> ParseIds(const std::string& text)
{
    std::vector<std::uint32_t> ids;
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ',')) {
        const std::size_t dash = part.find('-');
        const std::uint32_t first = std::stoul(part.substr(0, dash));
        const std::uint32_t last = dash == std::string::npos ? first : std::stoul(part.substr(dash + 1));
        for (std::uint32_t id = first; id <= last; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

/// The class name of a type as the source writes it.
inline std::string ClassName(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 ? name : type.name();
    std::free(name);
    return text;
}

/// A raw event as the network reader hands it over: a record of `size` bytes of the
/// type, with the count field (when `countOffset` is given) holding `count`.
inline std::unique_ptr<CTQNetEvent> RawEvent(std::uint32_t type, std::uint32_t size, std::uint32_t countOffset = 0,
                                             std::uint16_t count = 0)
{
    std::vector<std::uint8_t> raw(size + 4, 0);
    StoreU16(raw.data(), static_cast<std::uint16_t>(size + 2));
    StoreU32(raw.data() + 4, type);
    if (countOffset != 0) {
        StoreU16(raw.data() + 4 + countOffset, count);
    }
    for (std::uint32_t i = CTQEvent::kHeaderSize; i < size; ++i) {
        if (countOffset == 0 || i < countOffset || i >= countOffset + 2) {
            raw[4 + i] = static_cast<std::uint8_t>(i * 7 + 1);
        }
    }
    auto event = std::make_unique<CTQNetEvent>();
    event->SetFromBuffer(raw.data(), raw.size());
    return event;
}
