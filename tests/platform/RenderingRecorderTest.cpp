/** @file RenderingRecorderTest.cpp The rendering recorder: its file, a recorded primitive's text, requests spaced by the clock. */
#include "platform/ddraw/RenderingRecorder.h"

#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Tarsk::RenderingRecorder;

/// The recorder's file made in a folder of the test's own; the clock set by the test.
class RenderingRecorderTest : public ::testing::Test {
protected:
    // The order matters: the test's folder becomes the current one, where Written looks for the
    // recorder's file, before a test body makes a recorder.
    void SetUp() override
    {
        folder_.Write(".keep", "");
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.Root());
        // The clock handed in reads now_ through the fixture, so a test moves time by assigning
        // now_. The clock it replaces is kept for TearDown.
        previousClock_ = RenderingRecorder::SetRecorderClock([this] { return now_; });
    }
    void TearDown() override
    {
        // The test's clock holds a pointer to this fixture, which is destroyed after the test;
        // left installed, it would read a dead object.
        RenderingRecorder::SetRecorderClock(std::move(previousClock_));
        // The request flags are shared by all recorders, so a bit left set would reach the next
        // test.
        RenderingRecorder::RequestFlags() = 0;
        std::filesystem::current_path(previousFolder_);
    }

    // Gives the whole file as text. A file that is missing and one that is empty both give "".
    std::string Written() const
    {
        std::ifstream file(folder_.Root() / "rendering.3dmf");
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempDataFolder folder_;
    std::filesystem::path previousFolder_;
    Tarsk::RecorderClock previousClock_;
    double now_ = 0;
};

/// Two triangles of a quad, vertices of 5 floats (position and two more) each.
const float kVertices[4][5] = {{0, 0, 0, 9, 9}, {1.5f, 0, 0.25f, 9, 9}, {1.5f, 2, -1, 9, 9}, {0, 2, 1e-7f, 9, 9}};
// Both triangles use the diagonal from vertex 0 to vertex 2, so those two vertices appear twice in
// the written list.
const std::uint16_t kIndices[6] = {0, 1, 2, 0, 2, 3};

TEST_F(RenderingRecorderTest, TwoTrianglesAreWrittenAsOnePolyLineOfTheirSixVertices)
{
    {
        // The inner scope destroys the recorder before the file is read, so the text compared is
        // the finished one.
        RenderingRecorder recorder;
        // Nothing has been started yet, so this call must leave no trace: the expected text holds
        // the triangles only once.
        recorder.RecordIndexedPrimitive(4, kVertices, sizeof kVertices[0], 4, kIndices, 6);
        recorder.StartRecording();
        recorder.RecordIndexedPrimitive(4, kVertices, sizeof kVertices[0], 4, kIndices, 6);
        // Type 4 is written by its name, while 6 has none here and is written as "unknown". Its
        // one index gives one vertex.
        recorder.RecordIndexedPrimitive(6, kVertices, sizeof kVertices[0], 4, kIndices, 1);
        recorder.StopRecording();
        EXPECT_FALSE(recorder.IsRecording());
    }
    // Each vertex gives its first three floats only; no 9 may appear, which shows that the stride
    // is used to step over the other two.
    EXPECT_EQ(Written(), "3DMetafile ( 1 6 Stream tableofcontents0> )\n"
                         "# Recording started.\n"
                         "######\n# Indexed primitive \n######\n"
                         "# recIndexedPrimitive ( GL_TRIANGLES, 6 )\n"
                         "PolyLine (\n"
                         "\t6 # nVertices\n"
                         "\t0 0 0\n\t1.5 0 0.25\n\t1.5 2 -1\n\t0 0 0\n\t1.5 2 -1\n\t0 2 1e-07\n"
                         ")\n######\n"
                         "######\n# Indexed primitive \n######\n"
                         "# recIndexedPrimitive ( unknown, 1 )\n"
                         "PolyLine (\n\t1 # nVertices\n\t0 0 0\n)\n######\n"
                         "# Recording done.\n\n");
}

TEST_F(RenderingRecorderTest, ARequestStartsAtBeginSceneOnlyFourSecondsAfterTheLastStart)
{
    RenderingRecorder recorder;
    EXPECT_EQ(Written(), "");
    // Far beyond any start an earlier test made.
    now_ = 1e9;
    // Without a request, the start of a scene records nothing.
    recorder.OnDeviceCall("BeginScene");
    EXPECT_FALSE(recorder.IsRecording());
    // The extra bit 1 shows later that taking up the request clears the request's own bit and
    // leaves the others.
    RenderingRecorder::RequestFlags() = RenderingRecorder::kRecordRequest | 1;
    // The end of a scene neither starts a recording nor uses up the request, which the next
    // BeginScene still finds.
    recorder.OnDeviceCall("EndScene");
    EXPECT_FALSE(recorder.IsRecording());
    recorder.OnDeviceCall("BeginScene");
    EXPECT_TRUE(recorder.IsRecording());
    EXPECT_EQ(RenderingRecorder::RequestFlags(), 1U);
    recorder.OnDeviceCall("Present");
    EXPECT_FALSE(recorder.IsRecording());

    struct Request {
        double at;
        bool starts;
    };
    // The last start was at 1e9. Exactly 4 seconds later is refused, 4.5 starts, and 8.5 is again
    // exactly 4 after that start. Since 4.5 starts, the refused request at 4 did not move the
    // mark.
    for (const Request& r : {Request{1e9 + 4, false}, Request{1e9 + 4.5, true}, Request{1e9 + 8.5, false}}) {
        now_ = r.at;
        RenderingRecorder::RequestFlags() = RenderingRecorder::kRecordRequest;
        recorder.OnDeviceCall("BeginScene");
        EXPECT_EQ(recorder.IsRecording(), r.starts) << r.at;
        // A refused request is dropped, not kept until the four seconds are over.
        EXPECT_EQ(RenderingRecorder::RequestFlags(), 0U) << r.at;
        recorder.OnDeviceCall("Present");
    }
}

} // namespace
