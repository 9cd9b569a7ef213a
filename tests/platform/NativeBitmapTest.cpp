/** @file NativeBitmapTest.cpp The device context's bitmap: formats, rows, and the drawing brackets that tell the surface. */
#include "platform/ddraw/NativeBitmap.h"

#include "platform/shell/osExcept.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tarsk::NativeBitmap;

/// Writes down what the bitmap told it.
class Listener final : public Tarsk::SurfaceLockNotification {
public:
    // WillDraw and DidDraw append to one list, so a comparison of that list checks their number,
    // their order and the rectangle together.
    void WillDraw() override { said.push_back("will"); }
    void DidDraw(const Windows::RECT& changed) override
    {
        // The rectangle becomes text in the order left, top, right, bottom: {2, 3, 5, 6} is
        // written down as "did 2 3 5 6".
        said.push_back("did " + std::to_string(changed.left) + " " + std::to_string(changed.top) + " "
                       + std::to_string(changed.right) + " " + std::to_string(changed.bottom));
    }
    std::vector<std::string> said;
};

TEST(NativeBitmapTest, Only16BitsWithoutAlphaAnd32BitsAreUnderstood)
{
    struct Case {
        std::uint32_t bits;
        std::uint32_t alpha;
        const char* refusal; ///< none: made
    };
    const Case cases[] = {
        {16, 1, "alpha not supported for 16 bit"}, {24, 0, "format not understood"}, {8, 0, "format not understood"},
        {16, 0, nullptr},
        {32, 1, nullptr},
    };
    for (const Case& c : cases) {
        NativeBitmap bitmap;
        // Whether a case is refused shows in the path taken: a case with a refusal has to end in
        // the catch block, and one without has to reach the end of the try block.
        try {
            bitmap.Create(4, 4, {c.bits, c.alpha}, 0, nullptr);
            EXPECT_EQ(c.refusal, nullptr) << c.bits;
            ASSERT_NE(bitmap.GetWorld(), nullptr);
            EXPECT_EQ(bitmap.GetWorld()->depth, c.bits);
        } catch (const Tarsk::osExcept& error) {
            ASSERT_NE(c.refusal, nullptr) << c.bits;
            // A match by rfind at position 0 means that the message starts with this text. The
            // line number that follows the colon is left out of the comparison, so moving code in
            // NativeBitmap.cpp does not break the test.
            EXPECT_EQ(std::string(error.what()).rfind(std::string(c.refusal) + " (0) NativeBitmap.cpp:", 0), 0U)
                << error.what();
            EXPECT_EQ(bitmap.GetWorld(), nullptr);
        }
    }
}

TEST(NativeBitmapTest, RowsAreTheGivenBytesOrTheWidthsPixels)
{
    // Large enough for the biggest case below, two rows of 400 bytes.
    std::vector<std::uint8_t> pixels(800);
    struct Case {
        std::uint32_t bits;
        std::uint32_t rowBytes;
        std::uint32_t rows;
    };
    // Zero row bytes mean tightly packed rows: 100 pixels of 2 bytes make 200, and of 4 bytes 400.
    // A given 256 is taken as it stands, although the pixels need 200.
    const Case cases[] = {{16, 0, 200}, {16, 256, 256}, {32, 0, 400}};
    for (const Case& c : cases) {
        NativeBitmap bitmap;
        bitmap.Create(100, 2, {c.bits, 0}, c.rowBytes, pixels.data());
        EXPECT_EQ(bitmap.GetWorld()->rowBytes, c.rows);
        EXPECT_EQ(bitmap.GetWorld()->pixels, pixels.data());
        EXPECT_TRUE(bitmap.GetWorld()->ownPixels.empty());
    }
    NativeBitmap own;
    // Without given pixels the row bytes passed in do not count: 64 is ignored, the row takes 100
    // * 2 = 200 bytes, and two rows make the bitmap's own 400.
    own.Create(100, 2, {16, 0}, 64, nullptr);
    EXPECT_EQ(own.GetWorld()->rowBytes, 200U);
    EXPECT_EQ(own.GetWorld()->ownPixels.size(), 400U);
    own.Release();
    EXPECT_EQ(own.GetWorld(), nullptr);
}

TEST(NativeBitmapTest, BoundsOutside16BitCoordinatesAreRefused)
{
    NativeBitmap bitmap;
    // 32767 is the largest signed 16-bit number, so 32768 is the first width refused. A refused
    // Create leaves the object usable, as the third call on it succeeds.
    EXPECT_THROW(bitmap.Create(32768, 1, {16, 0}, 0, nullptr), Tarsk::osExcept);
    EXPECT_THROW(bitmap.Create(1, -1, {16, 0}, 0, nullptr), Tarsk::osExcept);
    EXPECT_NO_THROW(bitmap.Create(32767, 1, {16, 0}, 0, nullptr));
}

TEST(NativeBitmapTest, NestedBracketsTellOnceEachWayAndSwitchTheTargetOnce)
{
    NativeBitmap outer;
    outer.Create(10, 7, {16, 0}, 0, nullptr);
    Listener listener;
    outer.SetLockNotification(&listener);
    // The current world is shared by the whole process. The checks below count on none being set
    // at the start, and the test leaves none set at its end.
    ASSERT_EQ(Tarsk::GetCurrentWorld(), nullptr);

    outer.BeginDrawing();
    EXPECT_EQ(Tarsk::GetCurrentWorld(), outer.GetWorld());
    outer.BeginDrawing();
    const Windows::RECT inner{1, 2, 3, 4};
    // The rectangle of an inner bracket is dropped: {1, 2, 3, 4} turns up in no later message, and
    // this call neither tells the listener nor changes the current world.
    outer.EndDrawing(&inner);
    EXPECT_EQ(listener.said, std::vector<std::string>{"will"});
    EXPECT_EQ(Tarsk::GetCurrentWorld(), outer.GetWorld());
    const Windows::RECT changed{2, 3, 5, 6};
    // The outermost EndDrawing reports its own rectangle, not a union with the inner one, and puts
    // back the world that was current before the first BeginDrawing, here none.
    outer.EndDrawing(&changed);
    EXPECT_EQ(listener.said, (std::vector<std::string>{"will", "did 2 3 5 6"}));
    EXPECT_EQ(Tarsk::GetCurrentWorld(), nullptr);

    outer.BeginDrawing();
    // Null stands for the whole bitmap, so the listener gets the full bounds of 10 by 7.
    outer.EndDrawing(nullptr);
    EXPECT_EQ(listener.said.back(), "did 0 0 10 7");

    // A bracket inside another bitmap's puts that one back.
    NativeBitmap other;
    other.Create(2, 2, {32, 0}, 0, nullptr);
    other.BeginDrawing();
    outer.BeginDrawing();
    outer.EndDrawing(nullptr);
    EXPECT_EQ(Tarsk::GetCurrentWorld(), other.GetWorld());
    other.EndDrawing(nullptr);
    EXPECT_EQ(Tarsk::GetCurrentWorld(), nullptr);
}

} // namespace
