/** @file FixedAnswersTest.cpp Tests of the Win32 calls whose answers the game relies on although they do nothing here. */
#include "platform/win32/ComFunctions.h"
#include "platform/win32/MediaControl.h"
#include "platform/win32/MemoryStatus.h"
#include "platform/win32/SystemInfo.h"
#include "platform/win32/WinSock.h"
#include "platform/win32/WindowFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string>

namespace {

// Every field starts at 7, so one the call left unwritten would show. 536870912 is 512 * 1024 *
// 1024, and both physical fields must hold it while the other six become 0.
TEST(FixedAnswersTest, TheMemoryReportIsHalfAGigabyteFreeAndNothingElse)
{
    Windows::MEMORYSTATUS status{7, 7, 7, 7, 7, 7, 7, 7};
    Windows::GlobalMemoryStatus(&status);
    EXPECT_EQ(status.dwTotalPhys, 536870912U);
    EXPECT_EQ(status.dwAvailPhys, 536870912U);
    for (Windows::DWORD field : {status.dwLength, status.dwMemoryLoad, status.dwTotalPageFile, status.dwAvailPageFile,
                                 status.dwTotalVirtual, status.dwAvailVirtual}) {
        EXPECT_EQ(field, 0U);
    }
}

TEST(FixedAnswersTest, SocketsStartAtVersionOneOneAndCloseThroughPosix)
{
    Windows::WSADATA data;
    data.wVersion = 0x0202;
    // The fill makes the later zeros meaningful: they can only come from WSAStartup.
    std::fill(std::begin(data.rest), std::end(data.rest), 0xCD);
    EXPECT_EQ(Windows::WSAStartup(0x0202, &data), 0);
    // The version is 1.1 although both the argument and the structure asked for 2.2.
    EXPECT_EQ(data.wVersion, 0x0101);
    EXPECT_EQ(data.rest[0], 0);
    EXPECT_EQ(data.rest[397], 0);
    EXPECT_EQ(Windows::WSACleanup(), 0);
    EXPECT_EQ(Windows::closesocket(-1), -1);
    // The error is an errno number, not one of Winsock's own codes, and it must be read straight
    // after the failed close, before another call can change errno.
    EXPECT_EQ(Windows::WSAGetLastError(), EBADF);
}

TEST(FixedAnswersTest, EveryMediaCommandSucceedsAndWritesNothing)
{
    // Four distinct values, so that a command writing its results here would be noticed at either
    // end of the array.
    int parameters[4] = {1, 2, 3, 4};
    for (Windows::UINT message : {0x0803U, 0x0806U, 0x0808U, 0x0804U}) { // open, play, close, status
        EXPECT_EQ(Windows::mciSendCommand(0, message, 0x100, parameters), 0U) << message;
    }
    EXPECT_EQ(parameters[0], 1);
    EXPECT_EQ(parameters[3], 4);
}

TEST(FixedAnswersTest, TheWindowAndSystemCallsAnswerWhatTheGameExpects)
{
    Windows::WNDCLASSEX windowClass;
    windowClass.lpszClassName = "game";
    EXPECT_EQ(Windows::RegisterClassEx(&windowClass), 1U);
    EXPECT_EQ(Windows::RegisterClass(nullptr), 1U);
    EXPECT_EQ(Windows::GetOwnerWindow(), -5);
    for (int index : {0, 1, 4, 7, 8}) {
        EXPECT_EQ(Windows::GetSystemMetrics(index), 0) << index;
    }
    EXPECT_EQ(Windows::LoadIcon(nullptr, "icon"), nullptr);
    // The two loaders fail differently: LoadIcon answers null, LoadImage answers
    // INVALID_HANDLE_VALUE, so a null check would not catch the second.
    EXPECT_EQ(Windows::LoadImage(nullptr, "image", 0, 32, 32, 0), Windows::INVALID_HANDLE_VALUE);
    EXPECT_EQ(Windows::ShowWindow(nullptr, 1), 0);
    EXPECT_EQ(Windows::CoInitialize(nullptr), 0);

    // The buffer starts with text because the answer 0 means no characters were written, and the
    // old content must survive.
    char folder[8] = "keep";
    EXPECT_EQ(Windows::GetCurrentDirectory(sizeof(folder), folder), 0U);
    EXPECT_STREQ(folder, "keep");
    // Five bytes hold four characters and the terminator, so "mac_stub" is cut to "mac_". The
    // result counts the characters written, 4, not the full length of 8.
    char name[5] = "";
    EXPECT_EQ(Tarsk::GetMachineName(0, 0, name, sizeof(name)), 4);
    EXPECT_STREQ(name, "mac_");
    char whole[16] = "";
    EXPECT_EQ(Tarsk::GetMachineName(0, 0, whole, sizeof(whole)), 8);
    EXPECT_STREQ(whole, "mac_stub");

    int value = 0;
    int* pointer = &value;
    // The call takes the pointer's address, so it is the pointer that becomes null; the int it
    // pointed to is not what is cleared.
    Windows::ClearPointer(&pointer);
    EXPECT_EQ(pointer, nullptr);
}

/// Notes what the drawing calls asked of it.
class NotingObject : public Tarsk::GdiObject {
public:
    std::string log;
    void SelectInto(void*) override { log += "select "; }
    void Delete() override { log += "delete "; }
};

TEST(FixedAnswersTest, DrawingObjectsAreSelectedAndDeletedOnlyWhenSet)
{
    NotingObject object;
    int context = 0;
    // The answer is the object just selected, whereas Win32's SelectObject returns the one
    // selected before.
    EXPECT_EQ(Tarsk::SelectGdiObject(&context, &object), &object);
    EXPECT_EQ(Tarsk::SelectGdiObject(nullptr, &object), nullptr);
    EXPECT_EQ(Tarsk::SelectGdiObject(&context, nullptr), nullptr);
    EXPECT_TRUE(Tarsk::DeleteGdiObject(&object));
    EXPECT_FALSE(Tarsk::DeleteGdiObject(nullptr));
    // One "select" and one "delete" show that the calls with a null context or a null object never
    // reached the object.
    EXPECT_EQ(object.log, "select delete ");
}

} // namespace
