// Puts every pixel of a frame on screen in one batched pass: sprites, our own SDF shapes and text share one atlas
// texture and one vertex layout, drawn by two programs (textured quads, shapes). A quad joins the earliest batch of
// its program and clip that passes no quad it overlaps, so a frame costs a handful of draw calls.
// The application owns it beside the Window (destroyed first, as it holds the window's GL objects) and the
// FontLibrary it borrows; the scene's draw pass calls it in draw order. Without a Renderer nothing else changes:
// layout, text measuring and hit tests never depend on it.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/gfx/color.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/mesh_paint.h"
#include "engine/gfx/rect.h"
#include "engine/gfx/shape_style.h"
#include "engine/gfx/sprite_options.h"
#include "engine/gfx/text_layout.h"

namespace engine {

class FontLibrary;
class Window;

struct SpriteId {
  int index = -1;
  constexpr bool Valid() const { return index >= 0; }
  constexpr bool operator==(const SpriteId&) const = default;
};

// How laid-out text is painted; lengths are in the layout's units, offsets with y up.
struct TextPaint {
  Color tint{1, 1, 1, 1};  // multiplies each glyph's own colour, for fading
  float outlineWidth = 0.0f;
  Color outlineColor{0, 0, 0, 1};
  Color shadowColor{0, 0, 0, 0};
  glm::vec2 shadowOffset{0.0f, -4.0f};
  float shadowSoftness = 0.0f;
};

// Rows top down, four bytes a pixel.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

class Renderer {
 public:
  // Sprites come from <assetsDir>/sprites/<name>.webp or .png. Fails with a message when the GL context lacks
  // what the renderer needs.
  static std::variant<std::unique_ptr<Renderer>, std::string> Create(Window& window, FontLibrary& fonts,
                                                                     std::string assetsDir);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the bars black and the letterboxed viewport with `clear`, and sets the UI projection: design units,
  // origin at the bottom left, y up.
  void BeginFrame(Color clear);
  // Draws everything still batched; call before Window::Present and before ReadPixels.
  void EndFrame();
  // Retained frames: the frame is kept between frames and only where this frame's quads differ from the last
  // one's is it drawn again; a frame equal to the last draws nothing (FrameChanged is then false, and the window
  // need not be presented). The pixels are those a whole frame would give. Frames with meshes or at a reduced
  // scale are drawn whole. Off by default; Invalidate draws the next frame whole (the window was exposed).
  void SetRetained(bool on);
  void Invalidate();
  // Whether the last EndFrame drew anything new, and how many of the target's pixels it drew.
  bool FrameChanged() const;
  int64_t DrawnPixels() const;
  void SetViewProjection(const glm::mat4& viewProjection);
  const glm::mat4& ViewProjection() const;
  // The design space of this frame (1080 wide, 1920..2340 high).
  glm::vec2 DesignSize() const;
  // Draw calls of the last finished frame.
  int DrawCalls() const;

  SpriteId FindSprite(std::string_view name);
  // Room in the atlas for a first frame: one page that sprites and glyphs share, which is all a first screen
  // fills, until ReserveAtlas takes the storage anew. The software renderer clears all the storage it is given:
  // the first frame pays for one page only. Does nothing once a page is in use.
  bool ReserveFirstAtlasPages();
  // Gives the atlas at once the pages every sprite of the assets folder can fill, and the glyph pages in use (at least
  // one), so a screen met later grows nothing: memory holds from here on. Sprites still load when first asked for.
  // Storage already taken is given up first and the sprites loaded so far are read again from their files and
  // placed anew (glyphs are drawn again when next used), so the old and the new storage never stand side by side.
  // The software renderer clears the whole storage here (some tens of ms): call it after the first frame. False
  // when the storage cannot be had (the atlas then grows page by page).
  bool ReserveAtlas();
  // Native pixel size; zero for an invalid id.
  glm::ivec2 SpriteSize(SpriteId id) const;
  void DrawSprite(SpriteId id, const glm::mat4& model, Rect local, Color tint = {}, const SpriteOptions& options = {});

  void DrawShape(const ShapeStyle& style, const glm::mat4& model, Rect local);

  // Draws `layout` with its box's top left at that of `box` (the box's size only matters to the caller's layout).
  void DrawText(const TextLayout& layout, const glm::mat4& model, Rect box, const TextPaint& paint = {});

  // Nested clips intersect. A model-space rectangle clips to its screen bounds, exact while axis-aligned.
  void PushClip(const glm::mat4& model, Rect local);
  void PopClip();

  // Draws the rest of the frame into a texture `scale` times the viewport's size, then stretches it over the
  // viewport at EndOffscreen. Call right after BeginFrame.
  void BeginOffscreen(float scale);
  void EndOffscreen();

  // The graphics quality: 1 draws everything; 0, for slow machines, leaves out the soft extras (the drop shadows
  // of shapes and text) and draws the 3D pass without multisampling. It holds until set again.
  void SetQuality(int level);
  int Quality() const;

  // 3D: lit, depth-tested meshes and lines in world space under the current view-projection, drawn together in
  // one pass until something flat is drawn next or the view changes (mesh_pass.h).
  void DrawMesh(const Mesh& mesh, const glm::mat4& model, const MeshPaint& paint = {});
  void DrawLine(std::span<const glm::vec3> points, const LinePaint& paint = {});
  void SetMeshLight(const MeshLight& light);

  // Blocks until everything submitted is drawn, so a frame's cost can be timed.
  void Finish();

  // The window's drawable as last drawn.
  RgbaImage ReadPixels();
  bool SavePng(const std::string& path);

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
