/** @file IDirectDrawSurfaceImp7Test.cpp The surface base: descriptions, colour keys, the fast blit and the stubs. */
#include "platform/ddraw/IDirectDrawSurfaceImp7.h"
#include "platform/ddraw/SurfaceGoneHook.h"

#include "support/HeldSurface.h"
#include "support/TempPreferences.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Windows;

DDSURFACEDESC2 Sized(DWORD width, DWORD height)
{
    return SurfaceDescription(width, height);
}

/// A surface of 16-bit pixels whose rows are exactly its width, which hands out its memory
/// when locked and counts the locks.
class MemorySurface final : public Tarsk::IDirectDrawSurfaceImp7 {
public:
    // The pixels start as 0x1111, the value by which the tests recognise a pixel that no copy has
    // touched.
    MemorySurface(DWORD width, DWORD height) : pixels_(static_cast<std::size_t>(width) * height, 0x1111)
    {
        const DDSURFACEDESC2 description = Sized(width, height);
        InitSurface(nullptr, &description);
    }

    HRESULT Lock(RECT*, DDSURFACEDESC2* description, DWORD flags, HANDLE) override
    {
        // The flags are noted on each call, and a lock is granted even while another is held. Too
        // many locks therefore show up in the record, not as an error.
        lockFlags.push_back(flags);
        // Pointer and pitch go into the surface's own description first, since GetSurfaceDesc
        // copies from there. In the other order the caller would get the values from before this
        // lock.
        mDesc.lpSurface = pixels_.data();
        mDesc.lPitch = static_cast<LONG>(mDesc.dwWidth * 2);
        if (description != nullptr) {
            GetSurfaceDesc(description);
        }
        return 0;
    }
    HRESULT Unlock(RECT*) override
    {
        ++unlocks;
        return 0;
    }

    // Works on the memory directly and leaves no trace in the lock record. The position is not
    // checked, so x and y must lie inside the surface.
    std::uint16_t& At(DWORD x, DWORD y) { return pixels_[y * mDesc.dwWidth + x]; }
    /// Pixel (x, y) is 100 * y + x, so that any misplaced copy shows.
    void Number()
    {
        for (DWORD y = 0; y < mDesc.dwHeight; ++y) {
            for (DWORD x = 0; x < mDesc.dwWidth; ++x) {
                At(x, y) = static_cast<std::uint16_t>(100 * y + x);
            }
        }
    }

    std::vector<DWORD> lockFlags;
    int unlocks = 0;

private:
    // With a private destructor the surface cannot live on the stack or be deleted by a test; it
    // is made with new and goes with its last Release.
    ~MemorySurface() override = default;

    std::vector<std::uint16_t> pixels_;
};

/// A surface of the base class alone: a description and no pixels.
class BareSurface final : public Tarsk::IDirectDrawSurfaceImp7 {
private:
    ~BareSurface() override = default;
};

template <typename T>
using Held = HeldSurface<T>;

TEST(SurfaceBaseTest, AnEmptyRectangleCopiesNothingAndLocksNothing)
{
    // The first rectangle has no width, the second no height. Either is enough to end the blit
    // early, and the result is still 0, a success.
    const RECT empties[] = {{0, 0, 0, 5}, {2, 2, 8, 2}};
    for (RECT rect : empties) {
        Held<MemorySurface> to(new MemorySurface(4, 4));
        Held<MemorySurface> from(new MemorySurface(8, 8));
        EXPECT_EQ(to->BltFast(0, 0, from.get(), &rect, 0), 0);
        EXPECT_TRUE(to->lockFlags.empty());
        EXPECT_TRUE(from->lockFlags.empty());
    }
}

// At (30, 2) a destination of 40 by 3 has room for 10 columns and 1 row, so 32 by 2 source pixels
// shrink to 10 by 1.
TEST(SurfaceBaseTest, TheCopyIsCutAtTheDestinationsRightAndBottomEdges)
{
    Held<MemorySurface> to(new MemorySurface(40, 3));
    Held<MemorySurface> from(new MemorySurface(32, 2));
    from->Number();
    RECT rect{0, 0, 32, 2};
    ASSERT_EQ(to->BltFast(30, 2, from.get(), &rect, DDBLTFAST_WAIT), 0);
    for (DWORD x = 0; x < 40; ++x) {
        // Column 30 receives source pixel 0 and column 39 source pixel 9. Row 1 is checked too,
        // because a copy with a wrong row offset would land there.
        EXPECT_EQ(to->At(x, 2), x >= 30 ? x - 30 : 0x1111) << x;
        EXPECT_EQ(to->At(x, 1), 0x1111) << x;
    }
    // A rectangle that starts inside the source copies from there.
    RECT inner{3, 1, 5, 2};
    // The rectangle starts at (3, 1), which Number set to 100 * 1 + 3 = 103. It is two pixels
    // wide, so the third destination pixel keeps 0x1111.
    ASSERT_EQ(to->BltFast(0, 0, from.get(), &inner, 0), 0);
    EXPECT_EQ(to->At(0, 0), 103);
    EXPECT_EQ(to->At(1, 0), 104);
    EXPECT_EQ(to->At(2, 0), 0x1111);
}

TEST(SurfaceBaseTest, TheSourceKeyLeavesItsPixelsOutOnlyWhenAskedAndSet)
{
    struct Case {
        const char* name;
        bool setKey;
        DWORD flags;
        std::uint16_t underKey;
    };
    // The first source pixel equals the key and the second does not. Only when the key is set and
    // the flag is given does the first destination pixel keep its 0x1111; in the other two cases
    // the key colour is copied like any other.
    const Case cases[] = {
        {"key flag, no key set", false, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT, 0x03E0},
        {"key set, no key flag", true, DDBLTFAST_WAIT, 0x03E0},
        {"key set and asked", true, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT, 0x1111},
    };
    for (const Case& c : cases) {
        Held<MemorySurface> to(new MemorySurface(2, 1));
        Held<MemorySurface> from(new MemorySurface(2, 1));
        from->At(0, 0) = 0x03E0;
        from->At(1, 0) = 0x7C00;
        if (c.setKey) {
            DDCOLORKEY key{0x03E0, 0x03E0};
            // The key belongs to the source surface, not to the one BltFast is called on.
            from->SetColorKey(DDCKEY_SRCBLT, &key);
        }
        RECT rect{0, 0, 2, 1};
        ASSERT_EQ(to->BltFast(0, 0, from.get(), &rect, c.flags), 0);
        EXPECT_EQ(to->At(0, 0), c.underKey) << c.name;
        EXPECT_EQ(to->At(1, 0), 0x7C00) << c.name;
    }
}

TEST(SurfaceBaseTest, TheDestinationIsLockedForWritingTheSourceForReadingAndItselfOnce)
{
    Held<MemorySurface> to(new MemorySurface(4, 1));
    Held<MemorySurface> from(new MemorySurface(4, 1));
    RECT rect{0, 0, 2, 1};
    to->BltFast(0, 0, from.get(), &rect, DDBLTFAST_WAIT);
    // Comparing whole vectors checks the number of locks along with their flags: one on each
    // surface, matched by one unlock.
    EXPECT_EQ(to->lockFlags, std::vector<DWORD>{0x21});
    EXPECT_EQ(from->lockFlags, std::vector<DWORD>{0x11});
    EXPECT_EQ(to->unlocks, 1);
    EXPECT_EQ(from->unlocks, 1);

    Held<MemorySurface> self(new MemorySurface(4, 1));
    self->Number();
    // A blit within one surface takes a single lock, with the destination's flags. A second one
    // would fail on a surface such as the standard one, which refuses to be locked twice. Pixels 0
    // and 1 land at x 2 and 3.
    self->BltFast(2, 0, self.get(), &rect, 0);
    EXPECT_EQ(self->lockFlags, std::vector<DWORD>{0x21});
    EXPECT_EQ(self->unlocks, 1);
    EXPECT_EQ(self->At(2, 0), 0);
    EXPECT_EQ(self->At(3, 0), 1);
}

TEST(SurfaceBaseTest, ASurfaceWithoutPixelsIsReportedAndNothingIsCopied)
{
    TempPreferences prefs;
    Held<BareSurface> bare(new BareSurface);
    const DDSURFACEDESC2 description = Sized(4, 4);
    bare->InitSurface(nullptr, &description);
    Held<MemorySurface> memory(new MemorySurface(4, 4));
    RECT rect{0, 0, 2, 2};

    // The bare surface cannot be locked, yet BltFast answers 0 and the trouble shows just in the
    // log. The source is locked all the same and must be unlocked again, hence the counts of 1.
    EXPECT_EQ(bare->BltFast(0, 0, memory.get(), &rect, 0), 0);
    EXPECT_EQ(memory->lockFlags.size(), 1U);
    EXPECT_EQ(memory->unlocks, 1);
    EXPECT_EQ(memory->BltFast(0, 0, bare.get(), &rect, 0), 0);
    EXPECT_EQ(memory->At(0, 0), 0x1111);
    // The missing rectangle is noticed before any lock is taken: the count stays at 2, one from
    // each of the two blits before.
    EXPECT_EQ(memory->BltFast(0, 0, memory.get(), nullptr, 0), 0);
    EXPECT_EQ(memory->lockFlags.size(), 2U);
    EXPECT_EQ(memory->BltFast(0, 0, memory.get(), &rect, DDBLTFAST_DESTCOLORKEY), 0);
    const std::vector<std::string> lines = prefs.LinesOf("assert");
    ASSERT_EQ(lines.size(), 4U);
    // The log holds the failed conditions as text, in the order of the four calls above.
    const char* const said[] = {"dest", "src", "rectFrom", "!(dwFlags & DDBLTFAST_DESTCOLORKEY)"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Searching backwards from position 0 can match at the very start alone, so this is a test
        // for a prefix.
        EXPECT_EQ(lines[i].rfind(std::string("ERROR [assert] ") + said[i] + " (", 0), 0U) << lines[i];
    }
}

TEST(SurfaceBaseTest, EachKeyFlagSetsItsOwnKeyTheSourceBlitKeyFirst)
{
    struct Case {
        DWORD flags;
        DWORD descriptionFlag;
    };
    // Each pair holds a flag and the next one in rank, and the higher one wins: source blit,
    // destination blit, source overlay, destination overlay. The last has nothing below it and
    // stands alone.
    const Case cases[] = {
        {DDCKEY_SRCBLT | DDCKEY_DESTBLT, DDSD_CKSRCBLT},
        {DDCKEY_DESTBLT | DDCKEY_SRCOVERLAY, DDSD_CKDESTBLT},
        {DDCKEY_SRCOVERLAY | DDCKEY_DESTOVERLAY, DDSD_CKSRCOVERLAY},
        {DDCKEY_DESTOVERLAY, DDSD_CKDESTOVERLAY},
    };
    for (const Case& c : cases) {
        Held<MemorySurface> surface(new MemorySurface(1, 1));
        DDCOLORKEY key{5, 6};
        EXPECT_EQ(surface->SetColorKey(c.flags, &key), 0);
        DDSURFACEDESC2 told;
        told.dwSize = sizeof(told);
        surface->GetSurfaceDesc(&told);
        EXPECT_EQ(told.dwFlags & (DDSD_CKSRCBLT | DDSD_CKDESTBLT | DDSD_CKSRCOVERLAY | DDSD_CKDESTOVERLAY),
                  c.descriptionFlag);
        DDCOLORKEY back;
        // Reading with the same combined flags must pick the same key as setting did. Any other
        // choice would find a key that was not set and give zeros instead of 5 and 6.
        surface->GetColorKey(c.flags, &back);
        EXPECT_EQ(back.dwColorSpaceLowValue, 5U);
        EXPECT_EQ(back.dwColorSpaceHighValue, 6U);
    }
}

TEST(SurfaceBaseTest, AKeyReadBeforeItWasSetIsZeroAndReported)
{
    TempPreferences prefs;
    Held<MemorySurface> surface(new MemorySurface(1, 1));
    DDCOLORKEY key{7, 7};
    // The caller's 7 and 7 are overwritten with zeros, so an unset key does not leave old values
    // behind.
    EXPECT_EQ(surface->GetColorKey(DDCKEY_SRCBLT, &key), 0);
    EXPECT_EQ(key.dwColorSpaceLowValue, 0U);
    EXPECT_EQ(key.dwColorSpaceHighValue, 0U);
    surface->GetColorKey(DDCKEY_COLORSPACE, &key);
    const std::vector<std::string> lines = prefs.LinesOf("assert");
    // The first read logs one line. The second logs two: one for the unsupported flag, and one for
    // having found no key to read.
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_NE(lines[0].find("] mDesc.dwFlags & DDSD_CKSRCBLT ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("] !( dwFlags & DDCKEY_COLORSPACE ) ("), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("] false ("), std::string::npos) << lines[2];
}

TEST(SurfaceBaseTest, DescriptionsCopyAsMuchAsBothSizesAllowAndKeepTheCallersSize)
{
    Held<MemorySurface> surface(new MemorySurface(3, 2));
    DDSURFACEDESC2 whole;
    surface->CopySurfaceDesc(&whole);
    constexpr std::size_t kShort = 108;
    DDSURFACEDESC2 told;
    // Filled with 0xEE, any byte that the copy does not reach can be recognised later.
    std::memset(static_cast<void*>(&told), 0xEE, sizeof(told));
    told.dwSize = kShort;
    ASSERT_EQ(surface->GetSurfaceDesc(&told), 0);
    EXPECT_EQ(told.dwSize, kShort);
    EXPECT_EQ(told.dwWidth, 3U);
    // The comparison skips the first four bytes, which are dwSize: there the caller's 108 stays,
    // while the full copy carries the surface's own size.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&told) + 4, reinterpret_cast<const char*>(&whole) + 4,
                          kShort - 4),
              0);
    const auto* rest = reinterpret_cast<const unsigned char*>(&told);
    for (std::size_t at = kShort; at < sizeof(told); ++at) {
        ASSERT_EQ(rest[at], 0xEE) << at;
    }

    // A surface made from a short description keeps its size and tells no more.
    DDSURFACEDESC2 shortOne = Sized(9, 9);
    // Now the stored size is the smaller one: 108 bytes are copied into a full structure, and byte
    // 108 is the first to keep its 0xEE.
    shortOne.dwSize = kShort;
    Held<BareSurface> bare(new BareSurface);
    bare->InitSurface(nullptr, &shortOne);
    std::memset(static_cast<void*>(&told), 0xEE, sizeof(told));
    told.dwSize = sizeof(told);
    bare->GetSurfaceDesc(&told);
    EXPECT_EQ(told.dwSize, sizeof(told));
    EXPECT_EQ(told.dwWidth, 9U);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&told)[kShort], 0xEE);
    // Unlike GetSurfaceDesc, this call hands over the stored size as well, so the caller's dwSize
    // becomes 108.
    bare->CopySurfaceDesc(&whole);
    EXPECT_EQ(whole.dwSize, kShort);

    DDPIXELFORMAT format;
    std::memset(static_cast<void*>(&format), 0xEE, sizeof(format));
    format.dwSize = sizeof(format);
    surface->GetPixelFormat(&format); // the stored format's size is 0: nothing to copy
    EXPECT_EQ(format.dwFlags, 0xEEEEEEEEU);
    EXPECT_EQ(format.dwSize, sizeof(format));
}

TEST(SurfaceBaseTest, TheBaseCannotBeLockedAndItsStubsAnswerZeroWritingNothing)
{
    Held<BareSurface> surface(new BareSurface);
    DDSURFACEDESC2 description;
    // The base refuses Lock but answers 0 to Unlock, so a result of 0 from Unlock does not prove
    // that a lock was held.
    EXPECT_EQ(surface->Lock(nullptr, &description, 0, nullptr), -2020);
    EXPECT_EQ(description.lpSurface, nullptr);
    EXPECT_EQ(surface->Unlock(nullptr), 0);

    // An address that is compared and not followed. A stub that wrote to its output would replace
    // it.
    auto* const untouched = reinterpret_cast<IDirectDrawSurface7*>(0x1234);
    IDirectDrawSurface7* attached = untouched;
    DDSCAPS2 caps{7, 7, 7, 7};
    EXPECT_EQ(surface->GetAttachedSurface(&caps, &attached), 0);
    EXPECT_EQ(attached, untouched);
    EXPECT_EQ(surface->GetCaps(&caps), 0);
    EXPECT_EQ(caps.dwCaps, 7U);
    HDC context = untouched;
    // The answer is 0 although no device context was handed out; a caller has to start from a
    // known value to notice.
    EXPECT_EQ(surface->GetDC(&context), 0);
    EXPECT_EQ(context, untouched);
    LONG x = 3;
    LONG y = 4;
    EXPECT_EQ(surface->GetOverlayPosition(&x, &y), 0);
    EXPECT_EQ(x + y, 7);
    DWORD value = 9;
    EXPECT_EQ(surface->GetLOD(&value), 0);
    EXPECT_EQ(surface->GetPriority(&value), 0);
    EXPECT_EQ(surface->GetUniquenessValue(&value), 0);
    EXPECT_EQ(value, 9U);
    EXPECT_EQ(surface->IsLost(), 0);
    EXPECT_EQ(surface->Flip(nullptr, 0), 0);
    EXPECT_EQ(surface->Blt(nullptr, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(surface->Restore(), 0);
    void* object = untouched;
    EXPECT_EQ(surface->QueryInterface(GUID{}, &object), 0);
    EXPECT_EQ(object, untouched);
    // A new surface starts with one reference, so AddRef gives 2. Release then answers 0 with one
    // reference still held, so its result does not tell whether the surface is gone.
    EXPECT_EQ(surface->AddRef(), 2U);
    EXPECT_EQ(surface->Release(), 0U);
}

TEST(SurfaceBaseTest, ASurfaceThatGoesIsToldWhileItStillHasItsTexture)
{
    std::vector<std::uint32_t> told;
    const Tarsk::SurfaceGoneHook previous = Tarsk::SetSurfaceGoneHook(
        [&told](Tarsk::IDirectDrawSurfaceImp7& surface) { told.push_back(surface.GetName()); });
    auto* named = new MemorySurface(1, 1);
    named->AssignName();
    // The name is kept now because the surface may not be touched after its last Release.
    const std::uint32_t name = named->GetName();
    named->AddRef();
    named->Release();
    EXPECT_TRUE(told.empty());
    named->Release();
    // The hook refers to the local vector, so it must be taken out before the test ends.
    Tarsk::SetSurfaceGoneHook(previous);
    EXPECT_EQ(told, std::vector<std::uint32_t>{name});
    (new BareSurface)->Release(); // nobody listens now
    EXPECT_EQ(told.size(), 1U);
}

} // namespace
