/** @file CSprite.h A picture from a bitmap file, as far as the province improvements and the provinces hold one. */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CPalette;

/// Stand-in until the sprites arrive: a sprite made from a bitmap file keeps the
/// file's name and the picture's size in pixels, read from the bitmap's header. A file
/// that is missing or no bitmap gives a sprite of size 0 x 0, where the real sprite
/// shows its fallback picture; nothing is reported either way. It also keeps the name of
/// the palette it is to be drawn with, its number of frames and how many ticks each
/// frame shows, which the real sprite draws and animates by. Drawing one sprite into
/// another keeps, in the target, the drawn sprite's name, position and zoom in the
/// order drawn, where the real sprite copies pixels.
class CSprite {
public:
    /// One sprite drawn into this one.
    struct Drawing {
        std::string name;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t zoom = 1;

        bool operator==(const Drawing&) const = default;
    };

    /// The sprite of a bitmap file, named by its game path.
    explicit CSprite(const char* path);

    const std::string& GetName() const { return name_; }
    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }

    /// The file name of its palette in "gfx\palette"; empty for none. The real sprite
    /// takes the palette itself.
    const std::string& GetPaletteName() const { return paletteName_; }
    void SetPaletteName(const char* name) { paletteName_ = name != nullptr ? name : ""; }
    /// The palette it is coloured with when its owner hands it one (a country's flag
    /// takes its tag's flag palette); null for none.
    const CPalette* GetPalette() const { return palette_; }
    void SetPalette(const CPalette* palette) { palette_ = palette; }
    std::int32_t GetFrameCount() const { return frameCount_; }
    void SetFrameCount(std::int32_t count) { frameCount_ = count; }
    /// Ticks per frame of its animation; 0 for a sprite that does not animate.
    std::int32_t GetAnimationSpeed() const { return animationSpeed_; }
    void SetAnimationSpeed(std::int32_t ticks) { animationSpeed_ = ticks; }

    /// The sprite it draws into; null for the screen.
    void SetTarget(CSprite* target) { target_ = target; }
    void SetPosition(std::int32_t x, std::int32_t y)
    {
        x_ = x;
        y_ = y;
    }
    std::int32_t GetX() const { return x_; }
    std::int32_t GetY() const { return y_; }
    /// 1 draws it at its size, 2 at half its size.
    void SetZoom(std::int32_t zoom) { zoom_ = zoom; }
    std::int32_t GetZoom() const { return zoom_; }
    /// The point lies on it, at its position and size.
    bool Contains(std::int32_t x, std::int32_t y) const;
    /// The frame it shows.
    std::int32_t GetFrame() const { return frame_; }
    void SetFrame(std::int32_t frame) { frame_ = frame; }
    /// One tick of its animation: every animation-speed ticks the next frame, after the
    /// last the first again. A sprite that does not animate keeps its frame.
    void Animate();
    /// Draws it into its target at its position and zoom; nothing without a target.
    void Draw();
    /// Keeps a drawing of a picture that is no sprite of its own (an army's figure).
    void AddDrawing(Drawing drawing) { drawings_.push_back(std::move(drawing)); }
    /// What was drawn into it, in order.
    const std::vector<Drawing>& GetDrawings() const { return drawings_; }

protected:
    /// A sprite of the size without a file, whose picture is drawn into it.
    CSprite(std::int32_t width, std::int32_t height) : width_(width), height_(height) {}

private:
    std::string name_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::string paletteName_;
    const CPalette* palette_ = nullptr;
    std::int32_t frameCount_ = 1;
    std::int32_t animationSpeed_ = 0;
    std::int32_t frame_ = 0;
    std::int32_t ticks_ = 0; ///< ticks the current frame has shown
    CSprite* target_ = nullptr;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t zoom_ = 1;
    std::vector<Drawing> drawings_;
};
