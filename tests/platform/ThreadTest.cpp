/** @file ThreadTest.cpp Tests of threads, recursive critical sections and the reference-counted handle object. */
#include "platform/win32/CriticalSection.h"
#include "platform/win32/IUnknownImp.h"
#include "platform/win32/Thread.h"

#include "support/AnotherThreadCanEnter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

/// What a started routine reports back.
struct RoutineRun {
    // Atomic, because the routine's thread counts here while the test's thread polls the value.
    std::atomic<int> calls{0};
    std::atomic<bool> release{false}; ///< the routine returns once this is set
};

// Counts its call first and then spins until released, so a test can observe the thread while it
// is certainly still running. The RoutineRun behind the parameter must outlive the routine, which
// reads it to the last.
Windows::DWORD CountAndWait(void* parameter)
{
    auto* run = static_cast<RoutineRun*>(parameter);
    ++run->calls;
    while (!run->release) {
        std::this_thread::yield();
    }
    return 17;
}

/// Waits, without sleeping, for the routine's thread to mark itself finished.
void AwaitFinished(Windows::HANDLE thread)
{
    // The handle is an untyped pointer to a ThreadObject, whose finished field can be polled
    // directly.
    auto* object = static_cast<Tarsk::ThreadObject*>(thread);
    while (object->finished == 0) {
        std::this_thread::yield();
    }
}

// Two entries need two leaves: after the first leave the depth is still 1 and others stay out,
// after the second it is 0. The question has to come from another thread, since the holder itself
// could enter again at any time.
TEST(ThreadTest, ACriticalSectionIsRecursiveAndFreeOnceLeftAsOftenAsEntered)
{
    Windows::CRITICAL_SECTION section;
    Windows::InitializeCriticalSection(&section);
    EXPECT_TRUE(AnotherThreadCanEnter(section));
    Windows::EnterCriticalSection(&section);
    Windows::EnterCriticalSection(&section);
    EXPECT_FALSE(AnotherThreadCanEnter(section));
    Windows::LeaveCriticalSection(&section);
    EXPECT_FALSE(AnotherThreadCanEnter(section));
    Windows::LeaveCriticalSection(&section);
    EXPECT_TRUE(AnotherThreadCanEnter(section));
    Windows::DeleteCriticalSection(&section);
}

TEST(ThreadTest, AnotherThreadWaitsUntilTheHolderLeaves)
{
    Windows::CRITICAL_SECTION section;
    Windows::InitializeCriticalSection(&section);
    Windows::EnterCriticalSection(&section);
    std::atomic<bool> entered{false};
    std::atomic<bool> started{false};
    std::thread waiter([&] {
        started = true;
        Windows::EnterCriticalSection(&section);
        entered = true;
        Windows::LeaveCriticalSection(&section);
    });
    // Waiting for the start gives the waiter a chance to reach its Enter. The check that follows
    // holds however the threads are scheduled, because entered is set only inside the section that
    // this thread still holds.
    while (!started) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(entered);
    Windows::LeaveCriticalSection(&section);
    // Only after the join is it certain that the waiter has been through the section.
    waiter.join();
    EXPECT_TRUE(entered);
    Windows::DeleteCriticalSection(&section);
}

TEST(ThreadTest, ARoutineRunsAtOnceWhateverTheFlagsAndMarksItsThreadFinished)
{
    struct Case {
        Windows::DWORD flags;
        bool wantsId;
    };
    for (const Case& c : {Case{0, true}, Case{Windows::CREATE_SUSPENDED, true}, Case{0, false}}) {
        RoutineRun run;
        Windows::DWORD id = 0;
        // The routine works on run, a local of this pass of the loop, so the pass must not end
        // before AwaitFinished has returned.
        Windows::HANDLE thread =
            Windows::CreateThread(nullptr, 0, &CountAndWait, &run, c.flags, c.wantsId ? &id : nullptr);
        ASSERT_NE(thread, nullptr) << c.flags;
        auto* object = static_cast<Tarsk::ThreadObject*>(thread);
        EXPECT_EQ(object->marker, 0x1001BEEFU);
        while (run.calls == 0) { // suspended or not, the routine starts
            std::this_thread::yield();
        }
        EXPECT_EQ(object->finished, 0U); // still running
        run.release = true;
        AwaitFinished(thread);
        EXPECT_EQ(run.calls, 1);
        // The number is written only where a pointer was given; otherwise id keeps its 0.
        EXPECT_EQ(c.wantsId, id != 0);
        // Zero is the plain answer of this CloseHandle and no sign of failure, unlike in the Win32
        // interface.
        EXPECT_EQ(Windows::CloseHandle(thread), 0);
        EXPECT_EQ(object->finished, 1U); // closing frees nothing
    }
    // Without a routine no thread is made and the handle is null.
    EXPECT_EQ(Windows::CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
}

TEST(ThreadTest, EachThreadGetsItsOwnNumberAndTheStubsAnswerZero)
{
    RoutineRun first;
    RoutineRun second;
    // Released before the threads exist, so both routines return as soon as they have counted
    // their call.
    first.release = true;
    second.release = true;
    Windows::DWORD firstId = 0;
    Windows::DWORD secondId = 0;
    Windows::HANDLE a = Windows::CreateThread(nullptr, 0, &CountAndWait, &first, 0, &firstId);
    Windows::HANDLE b = Windows::CreateThread(nullptr, 0, &CountAndWait, &second, 0, &secondId);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(firstId, 0U);
    EXPECT_NE(firstId, secondId);
    EXPECT_EQ(Windows::SetThreadPriority(a, 2), 0);
    EXPECT_EQ(Windows::GetLastError(), 0U);
    // Both runs are locals of this test, so the threads must be done with them before it returns.
    AwaitFinished(a);
    AwaitFinished(b);
}

/// Counts its deletions, which only its own Release may make.
class CountedObject : public Tarsk::IUnknownImp {
public:
    explicit CountedObject(int& deletions) : deletions_(deletions) {}

protected:
    // Protected, so that neither a delete from outside nor an instance on the stack compiles.
    ~CountedObject() override { ++deletions_; }

private:
    // The counter lives outside the object, because it is read after the object is gone.
    int& deletions_;
};

TEST(ThreadTest, TheHandleObjectDeletesItselfWithItsLastReference)
{
    int deletions = 0;
    auto* object = new CountedObject(deletions);
    EXPECT_EQ(object->GetReferenceCount(), 1U);
    EXPECT_EQ(object->AddRef(), 2U);
    // Release answers 0 although one reference is left, so its result does not tell whether the
    // object still exists. The deletion counter and GetReferenceCount do.
    EXPECT_EQ(object->Release(), 0U);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(object->GetReferenceCount(), 1U);
    // Preset to a known address, which shows that QueryInterface leaves the out pointer as it was.
    void* out = &deletions;
    EXPECT_EQ(object->QueryInterface(Windows::GUID{}, &out), 0);
    EXPECT_EQ(out, &deletions);
    EXPECT_EQ(object->Release(), 0U);
    EXPECT_EQ(deletions, 1);
}

TEST(ThreadTest, AMutexIsAHandleWithOneReferenceThatClosingKeeps)
{
    auto* mutex = static_cast<Tarsk::IUnknownImp*>(Windows::CreateMutex(nullptr, 1, "Scheduler mutex"));
    ASSERT_NE(mutex, nullptr);
    EXPECT_EQ(mutex->GetReferenceCount(), 1U);
    EXPECT_EQ(Windows::CloseHandle(mutex), 0);
    EXPECT_EQ(mutex->GetReferenceCount(), 1U);
}

} // namespace
