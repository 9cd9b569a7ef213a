/** @file VertexFormatTest.cpp Primitive types and their OpenGL modes, and which routines each vertex format has. */
#include "platform/ddraw/VertexFormat.h"

#include "platform/shell/osExcept.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Tarsk::DrawPrimitiveByType;
using Tarsk::FindVertexFormat;

// Four primitives need a different number of vertices by type: 4 points, 4 * 2 = 8 for lines, 4 +
// 1 = 5 for a line strip, 4 * 3 = 12 for triangles and 4 + 2 = 6 for a triangle strip.
TEST(VertexFormatTest, PrimitiveTypesMapToModesAndVertexCounts)
{
    struct Case {
        std::uint32_t type;
        std::uint32_t mode;
        std::uint32_t verticesForFour;
    };
    const Case cases[] = {
        {1, GL_POINTS, 4}, {2, GL_LINES, 8}, {3, GL_LINE_STRIP, 5}, {4, GL_TRIANGLES, 12}, {5, GL_TRIANGLE_STRIP, 6},
    };
    for (const Case& c : cases) {
        // Neither starting value is an expected result. A mode of 0 would not do, since GL_POINTS
        // is 0 and a mode left unset would pass for it.
        std::uint32_t mode = 0xFFFF;
        std::uint32_t count = 0;
        DrawPrimitiveByType(c.type, mode, 4, &count);
        EXPECT_EQ(mode, c.mode) << c.type;
        EXPECT_EQ(count, c.verticesForFour) << c.type;
    }
    std::uint32_t mode = 0;
    // A caller that needs only the mode may pass null for the count.
    EXPECT_NO_THROW(DrawPrimitiveByType(4, mode, 4, nullptr));
}

TEST(VertexFormatTest, TriangleFansAndUnknownTypesAreRefusedWithTheirType)
{
    // In Direct3D's numbering 6 is the triangle fan; 0 and 7 lie just outside the range of types.
    for (const std::uint32_t type : {0u, 6u, 7u}) {
        std::uint32_t mode = 0;
        try {
            DrawPrimitiveByType(type, mode, 3, nullptr);
            ADD_FAILURE() << "type " << type << " drawn";
        } catch (const Tarsk::osExcept& refused) {
            EXPECT_EQ(refused.Code(), static_cast<int>(type));
            EXPECT_NE(std::string(refused.what()).find("unknown primitive type"), std::string::npos);
        }
    }
}

TEST(VertexFormatTest, EachFormatHasTheRoutinesOfItsKind)
{
    struct Case {
        std::uint32_t fvf;
        std::uint32_t stride;
        bool indexed;
        bool nonIndexed;
        bool arrays;
    };
    // The strides follow from the Direct3D flag bits: 0x142 is a position of 12 bytes, a diffuse
    // colour of 4 and one texture pair of 8, 24 in all.
    const Case cases[] = {
        {0x112, 32, true, false, false}, {0x142, 24, true, false, true},  {0x102, 20, true, false, true},
        {0x144, 28, false, true, false}, {0x212, 40, true, false, false}, {0x044, 20, true, true, false},
        {0x152, 36, true, false, false}, // one texture set: the format's own 36 bytes
        {0x052, 28, true, false, false}, {0x002, 12, true, false, false}, {0x012, 24, true, false, false},
        {0x1C2, 28, true, false, false}, {0x042, 16, false, true, false},
        {0x1C4, 12, true, false, false}, // no entry: the outline fallback
        {0, 12, true, false, false},
    };
    for (const Case& c : cases) {
        // The lookup has an entry for every code tried here, so callers get a reference and no
        // null to check.
        const Tarsk::VertexFormatEntry& entry = FindVertexFormat(c.fvf);
        EXPECT_EQ(entry.defaultStride, c.stride) << std::hex << c.fvf;
        EXPECT_EQ(entry.indexed != nullptr, c.indexed) << std::hex << c.fvf;
        EXPECT_EQ(entry.nonIndexed != nullptr, c.nonIndexed) << std::hex << c.fvf;
        EXPECT_EQ(entry.arrays != nullptr, c.arrays) << std::hex << c.fvf;
    }
    // Compared by address: two unknown codes share one fallback entry and do not get equal copies.
    EXPECT_EQ(&FindVertexFormat(0x1C4), &FindVertexFormat(0x7));
}

} // namespace
