#pragma once
// Draws one engine's world through OpenGL 3.3 core or OpenGL ES 3.0: the starfield sky, lit
// flat-shaded meshes instanced by mesh and shading, shield bubbles, additive glows, particles and
// trails, a glow pass, then the interface quads on top. Everything goes to an offscreen target
// first, so a screenshot reads the same pixels a window shows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Bitmap.h"

class Engine;
struct Mesh;
class GlProgram;
class GlyphAtlas;
struct UiDrawCommand;
struct UiTexture;

class GlRenderer {
public:
    explicit GlRenderer(bool gles);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current GL context. False (with the reason) when a shader does not build.
    bool Init(std::string* error);

    // Renders the engine's main camera view, then the interface commands over it (glyph pages
    // from `glyphs`), into the frame target.
    void Render(Engine& engine, int width, int height, const std::vector<UiDrawCommand>* ui, const GlyphAtlas* glyphs);
    // Copies the last frame to the window's framebuffer.
    void Present(int windowWidth, int windowHeight);
    // The last frame's pixels, top row first.
    Bitmap ReadFrame();

    // Draw calls of the last frame, and how many of them drew the 3D world.
    int drawCalls() const { return drawCalls_; }
    int worldDrawCalls() const { return worldDrawCalls_; }

private:
    struct Target;
    struct GpuMesh;
    struct GpuTexture;
    void EnsureTargets(int w, int h, int sceneW, int sceneH, int samples);
    GpuMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh);
    unsigned TextureFor(const UiTexture& key, const GlyphAtlas* glyphs, bool* coverage);
    void DrawInterface(const std::vector<UiDrawCommand>& ui, const GlyphAtlas* glyphs, int w, int h);
    void Count(int n = 1) { drawCalls_ += n; }

    bool gles_;
    std::unique_ptr<GlProgram> mesh_, sky_, sprite_, ribbon_, bright_, blur_, post_, overlay_;
    std::unique_ptr<Target> sceneMs_, scene_, glowA_, glowB_, final_;
    std::map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::map<int, std::unique_ptr<GpuTexture>> glyphPages_;
    unsigned atlasTex_ = 0;
    unsigned whiteTex_ = 0;
    glm::vec2 whiteUv_{-1.0f};  // centre of the atlas's white sprite
    unsigned emptyVao_ = 0;
    unsigned instanceVbo_ = 0;
    unsigned quadVao_ = 0, quadVbo_ = 0, spriteInstVbo_ = 0;
    unsigned ribbonVao_ = 0, ribbonVbo_ = 0;
    unsigned overlayVao_ = 0, overlayVbo_ = 0;
    int drawCalls_ = 0;
    int worldDrawCalls_ = 0;
    int width_ = 0, height_ = 0;
    int targetKey_[5] = {0, 0, 0, 0, -1};
};
