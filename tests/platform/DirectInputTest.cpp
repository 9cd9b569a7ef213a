/** @file DirectInputTest.cpp The DirectInput emulation: the keyboard device alone, its 256 key bytes, success for the rest. */
#include "platform/dinput/DirectInput.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// The caller owns the returned object and has to release it. A failed creation is only recorded
// here and may leave null, so a caller that needs the object checks it.
Windows::IDirectInput8A* MakeDirectInput()
{
    void* made = nullptr;
    EXPECT_EQ(Windows::DirectInput8Create(nullptr, 0x0800, Windows::GUID{}, &made, nullptr), 0);
    return static_cast<Windows::IDirectInput8A*>(made);
}

struct Enumerated {
    int calls = 0;
    std::vector<unsigned char> bytes;
};

// Copies the record's raw bytes, so the test can examine them after the enumeration has ended.
// Returning 1 asks for further devices; a count of one therefore means that there were no more,
// not that the callback stopped.
Windows::BOOL Remember(const Windows::DIDEVICEINSTANCEA* device, void* user)
{
    auto* seen = static_cast<Enumerated*>(user);
    ++seen->calls;
    const auto* bytes = reinterpret_cast<const unsigned char*>(device);
    seen->bytes.assign(bytes, bytes + sizeof *device);
    return 1;
}

} // namespace

TEST(DirectInputTest, OnlyTheKeyboardIsADeviceAndItsStateIs256KeysUp)
{
    Windows::IDirectInput8A* input = MakeDirectInput();
    ASSERT_NE(input, nullptr);

    // A recognisable address that is never followed. It shows that a refused device leaves the
    // caller's pointer as it was.
    auto* untouched = reinterpret_cast<Windows::IDirectInputDevice8A*>(0x1234);
    Windows::IDirectInputDevice8A* mouse = untouched;
    EXPECT_EQ(input->CreateDevice(Windows::GUID_SysMouse, &mouse, nullptr), -2020);
    EXPECT_EQ(mouse, untouched);

    Windows::IDirectInputDevice8A* keyboard = nullptr;
    ASSERT_EQ(input->CreateDevice(Windows::GUID_SysKeyboard, &keyboard, nullptr), 0);
    ASSERT_NE(keyboard, nullptr);
    // One byte more than the key array, as a guard behind it. The non-zero filling tells a written
    // zero from a byte left alone.
    std::array<unsigned char, 257> state;
    state.fill(0x5A);
    EXPECT_EQ(keyboard->GetDeviceState(256, state.data()), 0);
    for (std::size_t i = 0; i < 256; ++i) {
        ASSERT_EQ(state[i], 0) << i;
    }
    EXPECT_EQ(state[256], 0x5A);

    // Smaller than the key array: nothing is written.
    state.fill(0x5A);
    EXPECT_EQ(keyboard->GetDeviceState(255, state.data()), -2020);
    EXPECT_EQ(state[0], 0x5A);

    Windows::DIDEVCAPS capabilities;
    // Filled with ones, so that each zero found below must have been written by the call.
    std::memset(static_cast<void*>(&capabilities), 0xFF, sizeof capabilities);
    EXPECT_EQ(keyboard->GetCapabilities(&capabilities), 0);
    EXPECT_EQ(capabilities.dwFlags, 8u);
    EXPECT_EQ(capabilities.dwSize, 0u);
    EXPECT_EQ(capabilities.dwFFDriverVersion, 0u);

    // The rest answers success; the releases free both (the leak check holds it).
    EXPECT_EQ(keyboard->Acquire(), 0);
    EXPECT_EQ(keyboard->Poll(), 0);
    EXPECT_EQ(keyboard->SetCooperativeLevel(nullptr, 0), 0);
    // The keyboard goes before the object that made it, and each count drops to 0 at once: neither
    // holds a reference to the other.
    EXPECT_EQ(keyboard->Release(), 0u);
    EXPECT_EQ(input->Release(), 0u);
}

TEST(DirectInputTest, EnumerationNamesOneZeroedJoystickWhateverIsAsked)
{
    Windows::IDirectInput8A* input = MakeDirectInput();
    Enumerated seen;
    EXPECT_EQ(input->EnumDevices(3, Remember, &seen, 1), 0);
    ASSERT_EQ(seen.calls, 1);
    // The size has to be exact: the copy below puts 580 bytes into a record, and the comparison
    // reads a whole record from the remembered bytes.
    ASSERT_EQ(seen.bytes.size(), 580u);
    std::array<unsigned char, 580> zeroes{};
    Windows::DIDEVICEINSTANCEA expected;
    // The record starts from zero bytes, padding included, because memcmp compares the padding
    // too. Only the instance GUID is then set, so even a filled-in size field would fail the test.
    std::memcpy(static_cast<void*>(&expected), zeroes.data(), zeroes.size());
    expected.guidInstance = Windows::GUID{0x6F1D2B70, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
    EXPECT_EQ(std::memcmp(seen.bytes.data(), &expected, sizeof expected), 0);
    input->Release();
}
