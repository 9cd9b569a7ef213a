/** @file IDirectPlayLobbyImp3Test.cpp A compound address is the address text in a block of 1024 bytes, and never more. */
#include "platform/dplay/DirectPlayCreate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LobbyReleaser {
    void operator()(Windows::IDirectPlayLobby3* lobby) const { lobby->Release(); }
};

class IDirectPlayLobbyImp3Test : public ::testing::Test {
protected:
    std::unique_ptr<Windows::IDirectPlayLobby3, LobbyReleaser> lobby{Tarsk::CreateDirectPlayLobby()};
};

TEST_F(IDirectPlayLobbyImp3Test, TheTcpIpAddressIsItsTextInTheBlock)
{
    Windows::DWORD size = 0;
    ASSERT_EQ(lobby->CreateCompoundAddress(nullptr, 0, nullptr, &size), 0);
    EXPECT_EQ(size, 1024U);

    const char text[] = "192.168.1.2:4000";
    const Windows::DPCOMPOUNDADDRESSELEMENT elements[] = {
        {Windows::DPAID_ServiceProvider, 16, &Windows::DPSPGUID_TCPIP},
        {Windows::DPAID_INet, sizeof text, text},
    };
    std::vector<char> block(1024, 'x');
    EXPECT_EQ(lobby->CreateCompoundAddress(elements, 2, block.data(), &size), 0);
    EXPECT_EQ(size, 1024U);
    EXPECT_STREQ(block.data(), text);
}

TEST_F(IDirectPlayLobbyImp3Test, WhatDoesNotFitOrIsNotTcpIpIsRefusedWithoutWritingPastTheBlock)
{
    // A text longer than the block, claiming more than it holds: cut and ended inside the block.
    const std::string longText(3000, 'a');
    const Windows::DPCOMPOUNDADDRESSELEMENT tooLong[] = {{Windows::DPAID_INet, 5000, longText.c_str()}};
    std::vector<char> block(1024, 'x');
    Windows::DWORD size = 1024;
    EXPECT_EQ(lobby->CreateCompoundAddress(tooLong, 1, block.data(), &size), 0);
    EXPECT_EQ(std::string(block.data()), std::string(1023, 'a'));

    // Another provider is not emulated: refused, where it once ended the program.
    const Windows::DPCOMPOUNDADDRESSELEMENT ipx[] = {{Windows::DPAID_ServiceProvider, 16, &Windows::DPSPGUID_IPX}};
    EXPECT_EQ(lobby->CreateCompoundAddress(ipx, 1, block.data(), &size), Windows::DPERR_UNAVAILABLE);

    // A block smaller than an address gets the size it needs.
    const char text[] = "host";
    const Windows::DPCOMPOUNDADDRESSELEMENT inet[] = {{Windows::DPAID_INet, sizeof text, text}};
    std::vector<char> small(16, 'x');
    size = 16;
    EXPECT_EQ(lobby->CreateCompoundAddress(inet, 1, small.data(), &size), Windows::DPERR_BUFFERTOOSMALL);
    EXPECT_EQ(size, 1024U);
    EXPECT_EQ(small, std::vector<char>(16, 'x'));
}

} // namespace
