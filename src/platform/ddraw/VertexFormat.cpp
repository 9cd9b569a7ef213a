/** @file VertexFormat.cpp The vertex formats' drawing routines and the draws from memory and from vertex buffers. */
#define GL_GLEXT_PROTOTYPES 1
#include "platform/ddraw/VertexFormat.h"

#include "platform/ddraw/ProcessRenderingRecorder.h"
#include "platform/ddraw/RenderingRecorder.h"
#include "platform/ddraw/TransformSet.h"
#include "platform/ddraw/VertexBuffer.h"
#include "platform/shell/GLContextRef.h"
#include "platform/shell/osExcept.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <array>
#include <cstring>
#include <exception>

namespace Tarsk {

namespace {

/// Vertices come from the caller's memory, which promises no alignment.
template <std::size_t N>
std::array<float, N> Floats(const std::uint8_t* at)
{
    // Left uninitialised because the copy fills all N floats, 12 bytes for a position and 8 for a
    // texture pair.
    std::array<float, N> values;
    std::memcpy(values.data(), at, sizeof values);
    return values;
}

// glVertex completes a vertex with the colour, normal and texture coordinates current at that
// moment, so each Emit routine calls this or PixelPosition last. An attribute set afterwards would
// land on the next vertex.
void Position(const std::uint8_t* vertex)
{
    // The temporary array lives until the end of the statement, long enough for OpenGL to copy the
    // floats.
    glVertex3fv(Floats<3>(vertex).data());
}

/// x and y only: z and rhw of a transformed vertex mean nothing in pixel coordinates.
void PixelPosition(const std::uint8_t* vertex)
{
    const std::array<float, 2> xy = Floats<2>(vertex);
    glVertex3f(xy[0], xy[1], 0.0f);
}

void Normal(const std::uint8_t* at)
{
    glNormal3fv(Floats<3>(at).data());
}

void TexCoord(const std::uint8_t* at)
{
    glTexCoord2fv(Floats<2>(at).data());
}

/// 0xAARRGGBB.
void Colour(const std::uint8_t* at)
{
    std::uint32_t colour;
    std::memcpy(&colour, at, sizeof colour);
    // For 0x80FF4000 this gives red 255/255 = 1.0, green 64/255, blue 0 and alpha 128/255. Alpha
    // needs no mask, since shifting an unsigned 32-bit value by 24 leaves just its top byte.
    glColor4f(static_cast<float>((colour >> 16) & 0xFF) / 255.0f, static_cast<float>((colour >> 8) & 0xFF) / 255.0f,
              static_cast<float>(colour & 0xFF) / 255.0f, static_cast<float>(colour >> 24) / 255.0f);
}

// The offsets follow the vertex layout: position at 0, normal at 12, texture pair at 24, 32 bytes
// in all.
void EmitXyzNormalTex1(const std::uint8_t* v)
{
    TexCoord(v + 24);
    Normal(v + 12);
    Position(v);
}

void EmitXyzDiffuseTex1(const std::uint8_t* v)
{
    TexCoord(v + 16);
    Colour(v + 12);
    Position(v);
}

void EmitXyzTex1(const std::uint8_t* v)
{
    TexCoord(v + 12);
    Position(v);
}

// A transformed position takes 16 bytes, x, y, z and rhw, which is why the colour starts at 16
// here and not at 12.
void EmitRhwDiffuseTex1(const std::uint8_t* v)
{
    TexCoord(v + 20);
    Colour(v + 16);
    PixelPosition(v);
}

void EmitXyzNormalTex2(const std::uint8_t* v)
{
    TexCoord(v + 24);
    // glTexCoord sets the first texture unit only, so the second pair, at 32, names its unit
    // explicitly.
    glMultiTexCoord2fv(GL_TEXTURE1, Floats<2>(v + 32).data());
    Normal(v + 12);
    Position(v);
}

void EmitRhwDiffuse(const std::uint8_t* v)
{
    Colour(v + 16);
    PixelPosition(v);
}

/// One texture set, as the format says: the normal, the colour at 24 and the set at 28
/// make a 36-byte vertex.
void EmitXyzNormalDiffuseTex1(const std::uint8_t* v)
{
    TexCoord(v + 28);
    Normal(v + 12);
    Colour(v + 24);
    Position(v);
}

void EmitXyzNormalDiffuse(const std::uint8_t* v)
{
    Normal(v + 12);
    Colour(v + 24);
    Position(v);
}

void EmitXyzNormal(const std::uint8_t* v)
{
    Normal(v + 12);
    Position(v);
}

/// The specular colour at 16 is not drawn.
void EmitXyzDiffuseSpecularTex1(const std::uint8_t* v)
{
    // The texture pair starts at 20 because the skipped specular colour still takes its four
    // bytes.
    TexCoord(v + 20);
    Colour(v + 12);
    Position(v);
}

void EmitXyzDiffuse(const std::uint8_t* v)
{
    Colour(v + 12);
    Position(v);
}

using Emit = void (*)(const std::uint8_t*);

// Chosen at compile time, so a world-space routine carries no transform calls at all.
enum class Frame { world, pixels };
// The current colour outlives a draw in OpenGL. White keeps a format without vertex colours from
// being tinted by whatever was drawn before it.
enum class Tint { vertices, white };

/// Transformed vertices are drawn in the target's pixels, top left the origin; the caller's
/// transforms come back afterwards.
template <Frame kFrame>
struct FrameScope {
    explicit FrameScope(TransformSet& transforms) : transforms_(transforms)
    {
        if constexpr (kFrame == Frame::pixels) {
            transforms_.PushTransform();
            transforms_.SetPixelCoordsTL();
        }
    }
    ~FrameScope()
    {
        // Pops exactly what the constructor pushed; both test the same template argument, so the
        // pair cannot come apart.
        if constexpr (kFrame == Frame::pixels) {
            transforms_.PopTransform();
        }
    }
    // A copy would pop the transforms a second time.
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    TransformSet& transforms_;
};

// One routine is stamped out per format: kEmit sends a vertex, kStride is the step used when the
// caller passes a stride of 0.
template <Emit kEmit, std::uint32_t kStride, Frame kFrame = Frame::world, Tint kTint = Tint::vertices>
void Indexed(std::uint32_t mode, std::uint32_t indexCount, const std::uint16_t* indices,
             const std::uint8_t* vertexBase, std::uint32_t stride, TransformSet& transforms)
{
    const std::uint32_t step = stride == 0 ? kStride : stride;
    // Must be made before glBegin and end after glEnd, since OpenGL refuses matrix changes between
    // the two. Its destructor runs when the routine returns.
    const FrameScope<kFrame> frame(transforms);
    if constexpr (kTint == Tint::white) {
        glColor3f(1.0f, 1.0f, 1.0f);
    }
    glBegin(mode);
    for (std::uint32_t i = 0; i < indexCount; ++i) {
        // Index 3 with a step of 32 reads the vertex at byte 96. Nothing is checked here;
        // DrawIndexedFromBuffer checks the indices beforehand.
        kEmit(vertexBase + static_cast<std::size_t>(indices[i]) * step);
    }
    glEnd();
}

// Draws consecutive vertices from vertexBase on. It has no tint choice, as the formats using it in
// the table all carry a vertex colour.
template <Emit kEmit, std::uint32_t kStride, Frame kFrame = Frame::world>
void NonIndexed(std::uint32_t mode, std::uint32_t vertexCount, const std::uint8_t* vertexBase, std::uint32_t stride,
                TransformSet& transforms)
{
    const std::uint32_t step = stride == 0 ? kStride : stride;
    const FrameScope<kFrame> frame(transforms);
    glBegin(mode);
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        kEmit(vertexBase + static_cast<std::size_t>(i) * step);
    }
    glEnd();
}

// Needs the buffer's vertex-array object bound and no OpenGL array buffer bound, or the pointers
// would be taken as offsets. The raw addresses are recorded, so the memory must stay where it is
// while they are in use. The stride must be the real one: OpenGL reads 0 as tightly packed, not as
// the format's own.
void ArraysXyzDiffuseTex1(const std::uint8_t* vertexBase, std::uint32_t stride)
{
    const auto step = static_cast<GLsizei>(stride);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, step, vertexBase);
    // glTexCoordPointer and the texture-coordinate client state apply to the unit selected here.
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, step, vertexBase + 16);
    // The colour stays the current one: the vertices' colours are not drawn this way.
    glDisableClientState(GL_COLOR_ARRAY);
}

void ArraysXyzTex1(const std::uint8_t* vertexBase, std::uint32_t stride)
{
    const auto step = static_cast<GLsizei>(stride);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, step, vertexBase);
    glClientActiveTexture(GL_TEXTURE0);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, step, vertexBase + 12);
    glDisableClientState(GL_COLOR_ARRAY);
    glColor3f(1.0f, 1.0f, 1.0f);
}

// Added once per outline drawn, so the green climbs from 0.5 to about 1.0 over some 500 outlines
// and then drops back.
constexpr float kPulseStep = 0.001f;
constexpr float kPulseTop = 0.5f;

/// Any format without routines of its own: the positions as a pulsing green outline, so
/// that what cannot be drawn still shows where it is.
void Outline(std::uint32_t, std::uint32_t indexCount, const std::uint16_t* indices, const std::uint8_t* vertexBase,
             std::uint32_t stride, TransformSet&)
{
    // Only the position is read, so 12 bytes is the smallest step that makes sense for an unknown
    // format.
    const std::uint32_t step = stride == 0 ? 12 : stride;
    float& pulse = FallbackPulse();
    glColor3f(0.0f, 0.5f + pulse, 0.0f);
    // A pulse of 0.25 draws green at 0.75 and leaves 0.251 for the next outline; a step past
    // kPulseTop starts again at 0.
    pulse = pulse + kPulseStep > kPulseTop ? 0.0f : pulse + kPulseStep;
    // The caller's mode is ignored: the indexed positions are joined in one continuous line,
    // whatever primitive was asked for.
    glBegin(GL_LINE_STRIP);
    for (std::uint32_t i = 0; i < indexCount; ++i) {
        Position(vertexBase + static_cast<std::size_t>(indices[i]) * step);
    }
    glEnd();
    // Leaves white current, so a later draw that sets no colour does not come out green.
    glColor3f(1.0f, 1.0f, 1.0f);
}

// Each row's stride is the sum of its parts: 0x152 has position 12, normal 12, colour 4 and one
// texture pair 8, making 36. The template's stride and the second column must agree, because the
// first steps through vertices and the second bounds the buffer check. A null routine means that
// kind of draw is not offered.
constexpr VertexFormatEntry kFormats[] = {
    {0x112, 32, Indexed<EmitXyzNormalTex1, 32, Frame::world, Tint::white>, nullptr, nullptr},
    {0x142, 24, Indexed<EmitXyzDiffuseTex1, 24>, nullptr, ArraysXyzDiffuseTex1},
    {0x102, 20, Indexed<EmitXyzTex1, 20, Frame::world, Tint::white>, nullptr, ArraysXyzTex1},
    {0x144, 28, nullptr, NonIndexed<EmitRhwDiffuseTex1, 28, Frame::pixels>, nullptr},
    {0x212, 40, Indexed<EmitXyzNormalTex2, 40, Frame::world, Tint::white>, nullptr, nullptr},
    {0x044, 20, Indexed<EmitRhwDiffuse, 20, Frame::pixels>, NonIndexed<EmitRhwDiffuse, 20, Frame::pixels>, nullptr},
    {0x152, 36, Indexed<EmitXyzNormalDiffuseTex1, 36>, nullptr, nullptr},
    {0x052, 28, Indexed<EmitXyzNormalDiffuse, 28>, nullptr, nullptr},
    {0x002, 12, Indexed<Position, 12>, nullptr, nullptr},
    {0x012, 24, Indexed<EmitXyzNormal, 24>, nullptr, nullptr},
    {0x1C2, 28, Indexed<EmitXyzDiffuseSpecularTex1, 28>, nullptr, nullptr},
    {0x042, 16, nullptr, NonIndexed<EmitXyzDiffuse, 16>, nullptr},
};

// Has no non-indexed routine, so DrawFromMemory throws for an unknown format instead of outlining
// it.
constexpr VertexFormatEntry kFallback = {0, 12, Outline, nullptr, nullptr};

/// Refuses a buffer draw that would read past the buffer's memory.
void CheckWithinBuffer(const VertexBuffer& buffer, const VertexFormatEntry& entry, std::uint64_t lastVertex)
{
    // Computes the end of the last vertex read, in 64 bits so that large products do not wrap at
    // 32. With a stride and format size of 32 and a 320-byte buffer, vertex 9 ends at 320 and
    // passes, while vertex 10 ends at 352 and throws.
    const std::uint64_t end = lastVertex * buffer.GetStride() + entry.defaultStride;
    if (end > buffer.GetSize()) {
        throw std::exception();
    }
}

/// Done ends every draw from a buffer, a failed one too, which then fails plainly.
template <typename Draw>
void DrawFromBuffer(VertexBuffer& buffer, Draw draw)
{
    try {
        draw();
    } catch (...) {
        // Unbinds the vertex-array object before the failure leaves, so later draws do not run
        // with it bound. The exception's own type is dropped on purpose of a plain std::exception.
        buffer.Done();
        throw std::exception();
    }
    buffer.Done();
}

} // namespace

// Sets mode, and count when it is wanted. Three primitives take 9 vertices as a triangle list but
// 5 as a strip, since each strip triangle after the first adds one vertex.
void DrawPrimitiveByType(std::uint32_t type, std::uint32_t& mode, std::uint32_t n, std::uint32_t* count)
{
    std::uint32_t vertices = 0;
    switch (type) {
    case 1:
        mode = GL_POINTS;
        vertices = n;
        break;
    case 2:
        mode = GL_LINES;
        vertices = 2 * n;
        break;
    case 3:
        mode = GL_LINE_STRIP;
        vertices = n + 1;
        break;
    case 4:
        mode = GL_TRIANGLES;
        vertices = 3 * n;
        break;
    case 5:
        mode = GL_TRIANGLE_STRIP;
        vertices = n + 2;
        break;
    default:
        // Types outside 1 to 5 end here, Direct3D's triangle fan (6) among them, with mode and
        // count untouched.
        throw osExcept("unknown primitive type", static_cast<int>(type), "dxPrimitives.cpp", 408);
    }
    if (count != nullptr) {
        *count = vertices;
    }
}

// Only an exact match counts: a format differing in a single bit gets the fallback. The reference
// points into a constant table and stays valid for the whole run.
const VertexFormatEntry& FindVertexFormat(std::uint32_t fvf)
{
    for (const VertexFormatEntry& entry : kFormats) {
        if (entry.fvf == fvf) {
            return entry;
        }
    }
    return kFallback;
}

float& FallbackPulse()
{
    static float pulse = 0.0f;
    return pulse;
}

// vertexCount counts vertices, not primitives. The memory must hold that many at the format's own
// stride, as no size is known to check against: four vertices of 0x144 need 112 bytes.
void DrawFromMemory(std::uint32_t type, std::uint32_t fvf, const void* vertices, std::uint32_t vertexCount,
                    TransformSet& transforms)
{
    const VertexFormatEntry& entry = FindVertexFormat(fvf);
    if (entry.nonIndexed == nullptr) {
        throw std::exception();
    }
    std::uint32_t mode = 0;
    // Called for the mode alone; the null count discards the vertex total.
    DrawPrimitiveByType(type, mode, vertexCount, nullptr);
    entry.nonIndexed(mode, vertexCount, static_cast<const std::uint8_t*>(vertices), 0, transforms);
}

void PreparePrimitiveLists(std::uint32_t type, const VertexFormatEntry& entry, VertexBuffer& buffer,
                           std::uint32_t startVertex, std::uint32_t vertexCount, TransformSet& transforms)
{
    if (entry.indexed == nullptr) {
        throw std::exception();
    }
    std::uint32_t mode = 0;
    DrawPrimitiveByType(type, mode, vertexCount, nullptr);
    // With no vertices there is no last one, and 0 + 0 - 1 would wrap to a huge vertex number and
    // be refused.
    if (vertexCount > 0) {
        CheckWithinBuffer(buffer, entry, static_cast<std::uint64_t>(startVertex) + vertexCount - 1);
    }
    DrawFromBuffer(buffer, [&] {
        bool prepared = false;
        // Bind stands first in the condition so that the vertex-array object is bound even for a
        // format without an array routine.
        if (buffer.Bind() && entry.arrays != nullptr) {
            entry.arrays(buffer.GetMemory(), buffer.GetStride());
            CheckGLError("mPrepLists", __FILE__, __LINE__);
            prepared = true;
        }
        // Passing false leaves the buffer unprepared, and the next Bind asks for the pointers
        // again.
        buffer.Flush(prepared);
        if (entry.arrays != nullptr) {
            // The recorded pointers start at the buffer's first vertex, so startVertex goes to
            // OpenGL here. The immediate routine below has no such parameter and gets a shifted
            // base address.
            glDrawArrays(mode, static_cast<GLint>(startVertex), static_cast<GLsizei>(vertexCount));
        } else if (entry.nonIndexed != nullptr) {
            entry.nonIndexed(mode, vertexCount,
                             buffer.GetMemory() + static_cast<std::size_t>(startVertex) * buffer.GetStride(),
                             buffer.GetStride(), transforms);
        }
    });
}

void DrawIndexedFromBuffer(std::uint32_t type, const VertexFormatEntry& entry, VertexBuffer& buffer,
                           std::uint32_t startVertex, std::uint32_t vertexCount, const std::uint16_t* indices,
                           std::uint32_t indexCount, TransformSet& transforms)
{
    if (entry.indexed == nullptr) {
        throw std::exception();
    }
    std::uint32_t mode = 0;
    DrawPrimitiveByType(type, mode, vertexCount, nullptr);
    // Every index is checked before anything is drawn, so a bad one leaves no half-drawn
    // primitive. Indices count from startVertex: start 100 with index 7 reads vertex 107.
    for (std::uint32_t i = 0; i < indexCount; ++i) {
        CheckWithinBuffer(buffer, entry, static_cast<std::uint64_t>(startVertex) + indices[i]);
    }
    DrawFromBuffer(buffer, [&] {
        // The answer is not needed, because the indexed routines send vertices one by one and use
        // no array pointers.
        buffer.Bind();
        const std::uint8_t* vertexBase =
            buffer.GetMemory() + static_cast<std::size_t>(startVertex) * buffer.GetStride();
        entry.indexed(mode, indexCount, indices, vertexBase, buffer.GetStride(), transforms);
        // Recorded after the draw, with the same shifted base, so the indices mean the same to the
        // recorder.
        if (RenderingRecorder* recorder = GetRenderingRecorder()) {
            recorder->RecordIndexedPrimitive(mode, vertexBase, buffer.GetStride(), vertexCount, indices, indexCount);
        }
    });
}

} // namespace Tarsk
