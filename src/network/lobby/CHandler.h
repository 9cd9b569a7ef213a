/** @file CHandler.h The handlers that turn a received lobby call's arguments back into a method call. */
#pragma once

#include "network/lobby/CQLIdentity.h"
#include "network/lobby/UInteger4.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

/// The handler of one method number: checks that a call's arguments fit, then runs the
/// method on the identity the call is addressed to.
class CHandler {
public:
    CHandler() = default;
    virtual ~CHandler() = default;
    CHandler(const CHandler&) = delete;
    CHandler& operator=(const CHandler&) = delete;

    /// Whether the method's arguments, read one after the other from arguments, lie
    /// within size bytes, each text ending with its 0 byte exactly at its counted end.
    virtual bool ArgumentsFit(const std::uint8_t* arguments, std::size_t size) const = 0;
    /// Decodes the arguments (which must fit) and runs the method on receiver; a receiver
    /// of another class is left alone. Texts are passed as pointers into the call's bytes.
    virtual void Invoke(CQLIdentity* receiver, std::uint8_t* arguments) = 0;
};

/// How each argument type of a call is read.
template <typename A>
struct CallArgument;

template <>
struct CallArgument<UInteger4> {
    static bool Skip(const std::uint8_t*& at, const std::uint8_t* end)
    {
        if (end - at < UInteger4::kSize) {
            return false;
        }
        at += UInteger4::kSize;
        return true;
    }
    static UInteger4 Read(std::uint8_t*& at)
    {
        const UInteger4 value = UInteger4::FromBytes(at);
        at += UInteger4::kSize;
        return value;
    }
};

/// A text: its count (characters + 1) as a UInteger4, then the characters and a 0 byte.
template <>
struct CallArgument<char*> {
    static bool Skip(const std::uint8_t*& at, const std::uint8_t* end)
    {
        if (end - at < UInteger4::kSize) {
            return false;
        }
        const std::uint32_t count = UInteger4::FromBytes(at).ToInteger();
        at += UInteger4::kSize;
        if (count == 0 || count > static_cast<std::uint32_t>(end - at) || at[count - 1] != 0) {
            return false;
        }
        at += count;
        return true;
    }
    static char* Read(std::uint8_t*& at)
    {
        const std::uint32_t count = UInteger4::FromBytes(at).ToInteger();
        char* text = reinterpret_cast<char*>(at + UInteger4::kSize);
        at += UInteger4::kSize + count;
        return text;
    }
};

template <>
struct CallArgument<const char*> : CallArgument<char*> {};

/// The handler of a method of Target taking Args.
template <typename Target, typename... Args>
class CRPCHandler : public CHandler {
public:
    using Method = void (Target::*)(Args...);

    explicit CRPCHandler(Method method) : method_(method) {}

    bool ArgumentsFit(const std::uint8_t* arguments, std::size_t size) const override
    {
        [[maybe_unused]] const std::uint8_t* at = arguments;
        [[maybe_unused]] const std::uint8_t* end = arguments + size;
        return (CallArgument<Args>::Skip(at, end) && ...);
    }

    void Invoke(CQLIdentity* receiver, std::uint8_t* arguments) override
    {
        // A key may name an identity that is not of this method's class (a session
        // identity, say): such a call reaches nobody.
        auto* target = dynamic_cast<Target*>(receiver);
        if (target == nullptr) {
            return;
        }
        [[maybe_unused]] std::uint8_t* at = arguments;
        // A braced list reads the arguments from left to right, as they were written.
        std::tuple<Args...> values{CallArgument<Args>::Read(at)...};
        std::apply([&](auto... value) { (target->*method_)(value...); }, values);
    }

private:
    Method method_;
};

template <typename T>
using CRPC0 = CRPCHandler<T>;
template <typename T, typename A1>
using CRPC1 = CRPCHandler<T, A1>;
template <typename T, typename A1, typename A2>
using CRPC2 = CRPCHandler<T, A1, A2>;
template <typename T, typename A1, typename A2, typename A3>
using CRPC3 = CRPCHandler<T, A1, A2, A3>;
template <typename T, typename A1, typename A2, typename A3, typename A4>
using CRPC4 = CRPCHandler<T, A1, A2, A3, A4>;
template <typename T, typename A1, typename A2, typename A3, typename A4, typename A5, typename A6, typename A7>
using CRPC7 = CRPCHandler<T, A1, A2, A3, A4, A5, A6, A7>;
