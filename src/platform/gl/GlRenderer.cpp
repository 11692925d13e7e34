/*
 * Draws a whole frame with OpenGL: the 3D world goes into an offscreen scene target at a scaled
 * resolution, its bright parts are blurred into a glow, and both are combined in a full-size final
 * image that the interface is drawn onto. Init must succeed before Render, which rebuilds the
 * targets when a size or sample count changes. Present and ReadFrame only read the final image
 * left by the last Render. Mesh buffers and glyph textures are made on first use and kept until
 * the renderer goes. GL state such as blending, depth writes and the active texture unit passes
 * from step to step, so the order matters.
 */
#include "platform/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlShaders.h"
#include "platform/render/BillboardRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkyPresets.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VisibilitySystem.h"
#include "platform/sdl/DriverAllocations.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/UiDrawList.h"

// A framebuffer with its attachments, freed together. The colour is either a texture that later
// passes can sample or a multisampled renderbuffer that must be resolved into such a texture
// first.
struct GlRenderer::Target {
    GLuint fbo = 0, color = 0, depth = 0;
    bool multisampled = false;
    int w = 0, h = 0;
    ~Target() {
        if (fbo) glDeleteFramebuffers(1, &fbo);
        // Textures and renderbuffers have separate name spaces in GL, so the same number could
        // name one of each; the flag picks the delete call that matches how the colour was made.
        if (multisampled) {
            if (color) glDeleteRenderbuffers(1, &color);
        } else if (color) {
            glDeleteTextures(1, &color);
        }
        if (depth) glDeleteRenderbuffers(1, &depth);
    }
};

// One mesh's vertices on the GPU, drawn without an index buffer, so the count is in vertices.
struct GlRenderer::GpuMesh {
    GLuint vao = 0, vbo = 0;
    GLsizei count = 0;
    // Holds the mesh alive for as long as the cache entry exists. The cache is keyed by address,
    // and a freed mesh's address could otherwise be given to a new mesh, which would then be drawn
    // with the old vertices.
    std::shared_ptr<const Mesh> keep;
    ~GpuMesh() {
        if (vbo) glDeleteBuffers(1, &vbo);
        if (vao) glDeleteVertexArrays(1, &vao);
    }
};

struct GlRenderer::GpuTexture {
    GLuint id = 0;
    // The glyph page version last uploaded; a different number on the page means its pixels must
    // be sent again.
    uint64_t version = 0;
    ~GpuTexture() {
        if (id) glDeleteTextures(1, &id);
    }
};

namespace {
// Per-instance data read straight by the vertex attributes, so the order and size of the fields
// must match the seven vec4 slots set up in MeshFor: four for the matrix columns, then colour,
// params and uv.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
    glm::vec4 params;
    glm::vec4 uv;
};
// Seven vec4 make 28 floats, 112 bytes. Padding or an extra field would shift what each attribute
// reads.
static_assert(sizeof(MeshInstance) == 28 * sizeof(float));

// One camera-facing quad, shared by particles and billboards. axis.w carries the shape number, or
// 3 for a picture from the atlas, and uv matters for that last case.
struct SpriteInstance {
    glm::vec4 posSize;
    glm::vec4 color;
    glm::vec4 axis;
    glm::vec4 uv;
};

// A trail corner already placed in the world; across runs from -1 on one edge to 1 on the other.
struct RibbonVertex {
    glm::vec3 pos;
    glm::vec4 color;
    float across;
};

// Uploads an RGBA picture as a new texture and leaves it bound to the active unit. Four bytes a
// pixel keep each row a multiple of four long, which suits GL's default row alignment at any
// width.
GLuint MakeTexture(const Bitmap& img, bool mipmaps) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return t;
}

// Points an attribute at the buffer now bound to GL_ARRAY_BUFFER and records it in the bound
// vertex array, so both must be bound before the call. The divisor of 1 moves the attribute on
// once per instance instead of once per vertex.
void InstanceAttrib(GLuint loc, int comps, size_t stride, size_t offset) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, comps, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(loc, 1);
}
}  // namespace

GlRenderer::GlRenderer(bool gles) : gles_(gles) {}

GlRenderer::~GlRenderer() {
    // Everything here calls into GL, so the context must still be current. The shader programs are
    // held by members and go after this body, so it must outlive them as well. GL skips zero names
    // in the delete calls below.
    meshes_.clear();
    glyphPages_.clear();
    sceneMs_.reset();
    scene_.reset();
    glowA_.reset();
    glowB_.reset();
    final_.reset();
    GLuint bufs[] = {instanceVbo_, quadVbo_, spriteInstVbo_, ribbonVbo_, overlayVbo_};
    glDeleteBuffers(5, bufs);
    GLuint vaos[] = {emptyVao_, quadVao_, ribbonVao_, overlayVao_};
    glDeleteVertexArrays(4, vaos);
    GLuint texs[] = {atlasTex_, whiteTex_};
    glDeleteTextures(2, texs);
}

// Builds the programs, then the textures, then the vertex arrays. It stops at the first program
// that fails and puts its name before the log, as in "sky vertex shader: ...".
bool GlRenderer::Init(std::string* error) {
    DriverAllocations driver;  // shader compilers keep their own caches
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("renderer: ") + (version ? version : "?") + " on " + (device ? device : "?"));
    const std::string header =
        gles_ ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    struct P {
        // A reference to the renderer's own pointer, so the loop below fills the members directly.
        std::unique_ptr<GlProgram>& slot;
        const char* vs;
        const char* fs;
        const char* name;
    };
    P programs[] = {
        {mesh_, GlShaders::kMeshVertex, GlShaders::kMeshFragment, "mesh"},
        {sky_, GlShaders::kSkyVertex, GlShaders::kSkyFragment, "sky"},
        {sprite_, GlShaders::kSpriteVertex, GlShaders::kSpriteFragment, "sprite"},
        {ribbon_, GlShaders::kRibbonVertex, GlShaders::kRibbonFragment, "ribbon"},
        {bright_, GlShaders::kFullscreenVertex, GlShaders::kBrightFragment, "bright"},
        {blur_, GlShaders::kFullscreenVertex, GlShaders::kBlurFragment, "blur"},
        {post_, GlShaders::kFullscreenVertex, GlShaders::kPostFragment, "post"},
        {overlay_, GlShaders::kOverlayVertex, GlShaders::kOverlayFragment, "overlay"},
    };
    for (P& p : programs) {
        p.slot = std::make_unique<GlProgram>();
        std::string err;
        if (!p.slot->Build(header, p.vs, p.fs, &err)) {
            if (error) *error = std::string(p.name) + " " + err;
            return false;
        }
    }

    atlasTex_ = MakeTexture(SpriteLibrary::Atlas(), true);
    if (const SpriteInfo* w = SpriteLibrary::Find("Sprites/UI/White"))
        whiteUv_ = {(w->uv.x + w->uv.z) * 0.5f, (w->uv.y + w->uv.w) * 0.5f};
    // A plain white texture: multiplied by a colour it gives that colour. It also stands in when a
    // sprite or glyph page can't be found.
    Bitmap white(2, 2);
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    whiteTex_ = MakeTexture(white, false);

    // The full-screen passes read no attributes, but a core profile still needs some vertex array
    // bound to draw.
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceVbo_);

    // Sprite quad corners plus a per-instance stream.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &spriteInstVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteInstVbo_);
    // Locations 1 to 4 take the four vec4 of SpriteInstance at byte offsets 0, 16, 32 and 48. The
    // buffer has no storage yet; the attributes remember its name, so refilling it each frame
    // needs no new setup.
    for (int i = 0; i < 4; ++i) InstanceAttrib(1 + i, 4, sizeof(SpriteInstance), i * sizeof(glm::vec4));

    glGenVertexArrays(1, &ribbonVao_);
    glBindVertexArray(ribbonVao_);
    glGenBuffers(1, &ribbonVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, ribbonVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<void*>(offsetof(RibbonVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<void*>(offsetof(RibbonVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(RibbonVertex),
                          reinterpret_cast<void*>(offsetof(RibbonVertex, across)));

    glGenVertexArrays(1, &overlayVao_);
    glBindVertexArray(overlayVao_);
    glGenBuffers(1, &overlayVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glEnableVertexAttribArray(0);
    // Eight floats a vertex: position at 0, texture coordinates at 2, colour at 4. DrawInterface
    // packs its vertices in this same order.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// Makes the render targets anew when the output size (w, h), the scene size (sw, sh) or the sample
// count differs from last time; otherwise it returns without touching GL. It leaves the default
// framebuffer bound, so the caller must bind its own target afterwards.
void GlRenderer::EnsureTargets(int w, int h, int sw, int sh, int samples) {
    if (targetKey_[0] == w && targetKey_[1] == h && targetKey_[2] == sw && targetKey_[3] == sh &&
        targetKey_[4] == samples)
        return;
    targetKey_[0] = w;
    targetKey_[1] = h;
    targetKey_[2] = sw;
    targetKey_[3] = sh;
    // The count as asked for is remembered, before the limit below cuts it. Asking for 8 where the
    // driver allows 4 still matches on the next frame; remembering 4 would rebuild all targets
    // every frame.
    targetKey_[4] = samples;
    auto texTarget = [](int tw, int th, bool depth) {
        auto t = std::make_unique<Target>();
        t->w = tw;
        t->h = th;
        glGenFramebuffers(1, &t->fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        glGenTextures(1, &t->color);
        glBindTexture(GL_TEXTURE_2D, t->color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete and could not be sampled. These targets have one level, so the filter must be
        // set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->color, 0);
        if (depth) {
            glGenRenderbuffers(1, &t->depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, tw, th);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->depth);
        }
        return t;
    };
    sceneMs_.reset();
    if (samples > 1) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        samples = std::min(samples, static_cast<int>(maxSamples));
    }
    if (samples > 1) {
        auto t = std::make_unique<Target>();
        t->w = sw;
        t->h = sh;
        t->multisampled = true;
        glGenFramebuffers(1, &t->fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        glGenRenderbuffers(1, &t->color);
        glBindRenderbuffer(GL_RENDERBUFFER, t->color);
        // Same size and same RGBA8 format as the scene texture, as the resolving blit in Render
        // needs.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, sw, sh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t->color);
        glGenRenderbuffers(1, &t->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, sw, sh);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->depth);
        sceneMs_ = std::move(t);
    }
    // The single-sample scene needs its own depth only when the world is drawn straight into it.
    // With multisampling, depth belongs to the other target and this one just receives the
    // resolved colour.
    scene_ = texTarget(sw, sh, samples <= 1);
    // A quarter of the scene each way, so 1440 by 810 gives 360 by 202. The floor of 1 keeps a
    // tiny window from asking for an empty texture.
    glowA_ = texTarget(std::max(1, sw / 4), std::max(1, sh / 4), false);
    glowB_ = texTarget(std::max(1, sw / 4), std::max(1, sh / 4), false);
    final_ = texTarget(w, h, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns the GPU copy of a mesh, uploading it on first use. Later calls find it by address and
// don't look at the vertices again. A first call changes the bound vertex array and array buffer,
// so callers bind theirs after it.
GlRenderer::GpuMesh& GlRenderer::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    auto& slot = meshes_[mesh.get()];
    if (slot) return *slot;
    slot = std::make_unique<GpuMesh>();
    slot->keep = mesh;
    slot->count = static_cast<GLsizei>(mesh->vertices.size());
    glGenVertexArrays(1, &slot->vao);
    glBindVertexArray(slot->vao);
    glGenBuffers(1, &slot->vbo);
    glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    // From here the attributes read the shared instance buffer. Each mesh's vertex array refers to
    // that one buffer, and Render fills it just before each group is drawn. The mesh's own data
    // takes locations 0 to 2, the instance data 3 to 9.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (int i = 0; i < 7; ++i) InstanceAttrib(3 + i, 4, sizeof(MeshInstance), i * sizeof(glm::vec4));
    glBindVertexArray(0);
    return *slot;
}

// Draws one frame into the final image: world, resolve, glow, post pass, interface. Without a
// camera the world is just the clear colour, but the later steps still run. Nothing reaches the
// window until Present.
void GlRenderer::Render(Engine& engine, int w, int h, const std::vector<UiDrawCommand>* ui, const GlyphAtlas* glyphs) {
    drawCalls_ = 0;
    width_ = w;
    height_ = h;
    RenderWorld& world = RenderWorld::For(engine);
    const QualityLevel& q = world.quality.Current();
    // The world is drawn at a scaled size while the interface keeps the full one: at 1920 by 1080
    // and a scale of 0.75 the scene is 1440 by 810. At least one pixel each way remains.
    const int sw = std::max(1, static_cast<int>(std::lround(w * q.resolutionScale)));
    const int sh = std::max(1, static_cast<int>(std::lround(h * q.resolutionScale)));
    EnsureTargets(w, h, sw, sh, q.msaaSamples);

    Target& sceneTarget = sceneMs_ ? *sceneMs_ : *scene_;
    glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.fbo);
    glViewport(0, 0, sw, sh);
    // A clear obeys both the scissor box and the depth mask, so both are reset before it;
    // otherwise part of the old colour or depth could remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.01f, 0.01f, 0.03f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Camera* cam = world.MainCamera();
    if (cam) {
        const glm::mat4 viewProj = cam->ViewProjection();
        const glm::vec3 camPos = cam->transform()->GetPosition();
        const Frustum frustum = Frustum::FromMatrix(viewProj);
        const float time = static_cast<float>(engine.time.time);
        const SkyPreset& sky = SkyPresets::Get(world.skyIndex);

        // Sky.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        sky_->Use();
        sky_->Set("uInvViewProj", glm::inverse(viewProj));
        sky_->Set("uCamPos", camPos);
        sky_->Set("uNebulaA", sky.nebulaA);
        sky_->Set("uNebulaB", sky.nebulaB);
        sky_->Set("uBase", sky.base);
        sky_->Set("uBandNormal", glm::normalize(sky.bandNormal));
        sky_->Set("uSeed", sky.seed);
        // The angle one scene row covers, in radians: a 60 degree view over 1080 rows gives about
        // 0.00097. It follows the scaled height, not the window's.
        sky_->Set("uPixelAngle", glm::radians(cam->verticalFieldOfView()) / static_cast<float>(sh));
        sky_->Set("uLayers", q.skyStarLayers);
        glBindVertexArray(emptyVao_);
        // One triangle covers the screen; the shader makes its corners from the vertex number.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Count();

        // Gather meshes by mesh and mode; sprites and ribbons into one stream each.
        struct GroupKey {
            const Mesh* mesh;
            int mode;
            // Sorting by mode first keeps groups that need the same blend and depth state
            // together. The address only separates meshes within a mode.
            bool operator<(const GroupKey& o) const { return mode != o.mode ? mode < o.mode : mesh < o.mesh; }
        };
        // Copies of one mesh in one mode end up in a single instanced draw: fifty alike cost one
        // call. The shared pointer keeps the mesh alive until its group has been drawn.
        std::map<GroupKey, std::pair<std::shared_ptr<const Mesh>, std::vector<MeshInstance>>> groups;
        std::vector<SpriteInstance> sprites;
        std::vector<RibbonVertex> ribbon;
        const glm::vec3 camRight = cam->transform()->Right(), camUp = cam->transform()->Up();

        for (Renderer* r : world.Renderers()) {
            // Objects that are inactive, disabled or outside the view are dropped here, before any
            // data is gathered for them.
            if (!r->gameObject()->activeInHierarchy() || !r->enabled()) continue;
            if (!frustum.Intersects(r->WorldBounds())) continue;
            if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
                auto mesh = mr->GetMesh();
                if (!mesh || mesh->vertices.empty()) continue;
                const Material& m = mr->DrawMaterial();
                int mode = 0;
                MeshInstance inst{};
                inst.model = mr->transform()->LocalToWorldMatrix();
                inst.color = m.color;
                inst.params = {m.emission, m.GetFloat("Vector1_Fill"), 0, 0};
                inst.uv = {0, 0, 1, 1};
                switch (m.shader) {
                    case Material::Shader::Lit:
                        mode = 0;
                        break;
                    case Material::Shader::Unlit:
                        mode = 4;
                        break;
                    case Material::Shader::Additive:
                        mode = 1;
                        break;
                    case Material::Shader::Shield:
                        mode = 2;
                        break;
                }
                // A texture found in the atlas overrides the mode chosen from the shader, and uv
                // then holds the picture's place in the atlas. An unknown name leaves both as they
                // were.
                if (!m.texture.empty()) {
                    if (const SpriteInfo* s = SpriteLibrary::Find(m.texture)) {
                        mode = 3;
                        inst.uv = s->uv;
                    }
                }
                auto& g = groups[{mesh.get(), mode}];
                g.first = mesh;
                g.second.push_back(inst);
            } else if (auto* ps = dynamic_cast<ParticleSystem*>(r)) {
                // Local particles move with their object's position; its rotation and scale are
                // not applied. World-space ones are already placed.
                const glm::vec3 base = ps->worldSpace ? glm::vec3(0.0f) : ps->transform()->GetPosition();
                for (const Particle& p : ps->Particles()) {
                    // The share of its life a particle has used, from 0 to 1. A life of zero
                    // counts as finished, which also avoids dividing by it. With sizeEnd 0.2, a
                    // particle halfway through is drawn at 0.6 of its size.
                    float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
                    SpriteInstance s{};
                    float size = p.size * glm::mix(1.0f, ps->sizeEnd, t);
                    s.posSize = glm::vec4(base + p.position, size);
                    s.color = glm::mix(ps->startColor, ps->endColor, t);
                    // Only sparks get an axis, along their velocity and longer the faster they
                    // fly. Other shapes pass zero.
                    glm::vec3 axis = ps->shape == ParticleSystem::Shape::Spark ? p.velocity * 0.06f : glm::vec3(0.0f);
                    s.axis = glm::vec4(axis, static_cast<float>(ps->shape));
                    sprites.push_back(s);
                }
            } else if (auto* bb = dynamic_cast<BillboardRenderer*>(r)) {
                SpriteInstance s{};
                // Size is halved because the quad's corners run from -1 to 1. Only the x scale is
                // used, so uneven scaling doesn't stretch a billboard.
                s.posSize =
                    glm::vec4(bb->transform()->GetPosition(), bb->size * 0.5f * bb->transform()->GetLossyScale().x);
                s.color = bb->color;
                s.axis = glm::vec4(0, 0, 0, static_cast<float>(bb->shape));
                if (!bb->sprite.empty())
                    if (const SpriteInfo* info = SpriteLibrary::Find(bb->sprite)) {
                        // Marks the quad as an atlas picture in place of a drawn shape. If the
                        // sprite isn't found, the billboard keeps its shape.
                        s.axis.w = 3;
                        s.uv = info->uv;
                    }
                sprites.push_back(s);
            } else if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
                if (!q.trails) continue;
                const auto& pts = tr->Points();
                // A strip needs two points, and the last point's direction below looks back at the
                // one before it.
                if (pts.size() < 2) continue;
                // Finds the two edge points and the colour of the trail at point i. Both segments
                // that meet at a point get the same result, so the strip has no gaps at its
                // joints.
                auto edge = [&](size_t i, glm::vec3& a, glm::vec3& b, glm::vec4& col) {
                    glm::vec3 p = pts[i].position;
                    glm::vec3 dir = i + 1 < pts.size() ? pts[i + 1].position - p : p - pts[i - 1].position;
                    // The cross product lies across the trail and square to the view, which turns
                    // the ribbon's flat side to the camera.
                    glm::vec3 side = glm::cross(dir, camPos - p);
                    float len = glm::length(side);
                    // The product vanishes when the trail runs straight at the camera or two
                    // points coincide. The camera's right then stands in, as dividing by that
                    // length would give invalid positions.
                    side = len > 1e-6f ? side / len : camRight;
                    float age = static_cast<float>(tr->Now() - pts[i].born);
                    // 1 for a fresh point, 0 for one as old as the trail's time. Width shrinks
                    // with k and alpha with its square: at half the time the trail is half as wide
                    // and a quarter as opaque.
                    float k = tr->time > 0 ? std::clamp(1.0f - age / tr->time, 0.0f, 1.0f) : 1.0f;
                    a = p + side * tr->width * 0.5f * k;
                    b = p - side * tr->width * 0.5f * k;
                    col = tr->color;
                    col.a *= k * k;
                };
                for (size_t i = 0; i + 1 < pts.size(); ++i) {
                    glm::vec3 a0, b0, a1, b1;
                    glm::vec4 c0, c1;
                    edge(i, a0, b0, c0);
                    edge(i + 1, a1, b1, c1);
                    // Two triangles for each pair of neighbouring points, so n points give 6 * (n
                    // - 1) vertices. All trails go into one list and are drawn with one call.
                    RibbonVertex v[6] = {{a0, c0, -1}, {b0, c0, 1}, {b1, c1, 1},
                                         {a0, c0, -1}, {b1, c1, 1}, {a1, c1, -1}};
                    ribbon.insert(ribbon.end(), v, v + 6);
                }
            }
        }

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        mesh_->Use();
        mesh_->Set("uViewProj", viewProj);
        mesh_->Set("uCamPos", camPos);
        mesh_->Set("uLightDir", glm::normalize(world.lightDirection));
        mesh_->Set("uLightColor", world.lightColor);
        mesh_->Set("uAmbient", world.ambientColor);
        mesh_->Set("uFogColor", sky.base * 1.5f);
        mesh_->Set("uFogDensity", 0.0015f);
        mesh_->Set("uTime", time);
        mesh_->Set("uAtlas", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlasTex_);
        bool transparent = false;
        for (auto& [key, g] : groups) {
            const bool isTransparent = key.mode == 1 || key.mode == 2 || key.mode == 3;
            // Blended surfaces still test depth, so solid ones hide them, but they don't write it,
            // so they don't cut each other out. The groups come sorted by mode, so one switch is
            // enough.
            if (isTransparent && !transparent) {
                transparent = true;
                glDepthMask(GL_FALSE);
                glEnable(GL_BLEND);
                // Colour is added as the shader gives it, and alpha only decides how much of the
                // background stays. With alpha 0 the result is purely additive, with colour
                // already multiplied by alpha it is ordinary blending, so one state serves both.
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            GpuMesh& gm = MeshFor(g.first);
            mesh_->Set("uMode", key.mode);
            glBindVertexArray(gm.vao);
            // The array buffer binding isn't part of a vertex array, so it must be set before the
            // upload. Fresh storage for each group leaves the data of draws already issued intact.
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.second.size() * sizeof(MeshInstance)),
                         g.second.data(), GL_STREAM_DRAW);
            glDrawArraysInstanced(GL_TRIANGLES, 0, gm.count, static_cast<GLsizei>(g.second.size()));
            Count();
        }
        // Set again because there may have been no blended mesh group to do it. Trails and sprites
        // rely on this state.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (!ribbon.empty()) {
            ribbon_->Use();
            ribbon_->Set("uViewProj", viewProj);
            glBindVertexArray(ribbonVao_);
            glBindBuffer(GL_ARRAY_BUFFER, ribbonVbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ribbon.size() * sizeof(RibbonVertex)), ribbon.data(),
                         GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ribbon.size()));
            Count();
        }
        if (!sprites.empty()) {
            sprite_->Use();
            sprite_->Set("uViewProj", viewProj);
            sprite_->Set("uCamPos", camPos);
            sprite_->Set("uCamRight", camRight);
            sprite_->Set("uCamUp", camUp);
            sprite_->Set("uAtlas", 0);
            glBindVertexArray(quadVao_);
            glBindBuffer(GL_ARRAY_BUFFER, spriteInstVbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites.size() * sizeof(SpriteInstance)),
                         sprites.data(), GL_STREAM_DRAW);
            glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(sprites.size()));
            Count();
        }
        // The full-screen passes that follow must neither be depth tested nor blended with what
        // their targets held before.
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
    }

    if (sceneMs_) {
        // A multisampled renderbuffer can't be sampled by a shader, so its samples are averaged
        // into the scene texture. This kind of blit needs equal sizes on both sides.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneMs_->fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_->fbo);
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, sw, sh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    // Glow: bright parts at a quarter size, blurred both ways.
    glBindVertexArray(emptyVao_);
    glActiveTexture(GL_TEXTURE0);
    const bool glow = q.glowHalos;
    if (glow) {
        glBindFramebuffer(GL_FRAMEBUFFER, glowA_->fbo);
        glViewport(0, 0, glowA_->w, glowA_->h);
        bright_->Use();
        bright_->Set("uTex", 0);
        bright_->Set("uTexel", glm::vec2(1.0f / sw, 1.0f / sh));
        glBindTexture(GL_TEXTURE_2D, scene_->color);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        blur_->Use();
        blur_->Set("uTex", 0);
        // The first pass blurs sideways from A into B, the second up and down from B back into A.
        // A target can't be read while it is drawn to, hence the pair. The result ends in A, which
        // the post pass reads.
        for (int pass = 0; pass < 2; ++pass) {
            Target& dst = pass == 0 ? *glowB_ : *glowA_;
            Target& src = pass == 0 ? *glowA_ : *glowB_;
            glBindFramebuffer(GL_FRAMEBUFFER, dst.fbo);
            blur_->Set("uDir", pass == 0 ? glm::vec2(1.0f / src.w, 0) : glm::vec2(0, 1.0f / src.h));
            glBindTexture(GL_TEXTURE_2D, src.color);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        // One bright pass and two blur passes.
        Count(3);
    }
    // Taken before the post pass and the interface, so it counts the world and its glow only.
    worldDrawCalls_ = drawCalls_;

    glBindFramebuffer(GL_FRAMEBUFFER, final_->fbo);
    glViewport(0, 0, w, h);
    post_->Use();
    post_->Set("uScene", 0);
    post_->Set("uGlow", 1);
    // Without glow the second unit still gets a valid texture, and an amount of zero takes it out
    // of the picture.
    post_->Set("uGlowAmount", glow ? 1.4f : 0.0f);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow ? glowA_->color : whiteTex_);
    // Unit 0 must be the active one again, both for the scene here and for the interface textures
    // bound later.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene_->color);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count();

    // Drawn at full size after the post pass, so the scene's scale and glow don't touch text and
    // buttons.
    if (ui && !ui->empty()) DrawInterface(*ui, glyphs, w, h);
    glBindVertexArray(0);
    world.lastDrawCalls = drawCalls_;
}

// Picks the GL texture for an interface command, creating or refreshing glyph pages as needed.
// Coverage becomes true only for a glyph page, whose single channel holds opacity instead of
// colour. An unknown sprite or page gets the white texture. This may change the bound texture, so
// it must run before a draw binds its own.
unsigned GlRenderer::TextureFor(const UiTexture& key, const GlyphAtlas* glyphs, bool* coverage) {
    *coverage = false;
    switch (key.kind) {
        case UiTexture::Kind::White:
            return whiteTex_;
        case UiTexture::Kind::Sprite:
            return SpriteLibrary::Find(key.sprite) ? atlasTex_ : whiteTex_;
        case UiTexture::Kind::FontPage:
            break;
    }
    if (!glyphs || key.page < 0 || key.page >= static_cast<int>(glyphs->Pages().size())) return whiteTex_;
    const GlyphAtlas::Page& page = glyphs->Pages()[static_cast<size_t>(key.page)];
    auto& slot = glyphPages_[key.page];
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        glGenTextures(1, &slot->id);
        glBindTexture(GL_TEXTURE_2D, slot->id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Any number other than the page's own would do; it makes the check below see a change.
        slot->version = page.version + 1;  // force the first upload
    }
    if (slot->version != page.version) {
        glBindTexture(GL_TEXTURE_2D, slot->id);
        // Glyph rows are one byte a pixel and packed without padding. At the default alignment of
        // 4, a page 510 wide would be read as 512 bytes a row and come out skewed. The default is
        // put back afterwards for other uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        slot->version = page.version;
    }
    *coverage = true;
    return slot->id;
}

// Draws the interface over the framebuffer now bound, in command order, so later commands cover
// earlier ones. It works in two steps: first all vertices are gathered and split into runs, then
// the buffer is uploaded once and each run is drawn from its part of it.
void GlRenderer::DrawInterface(const std::vector<UiDrawCommand>& ui, const GlyphAtlas* glyphs, int w, int h) {
    overlay_->Use();
    overlay_->Set("uScreen", glm::vec2(static_cast<float>(w), static_cast<float>(h)));
    overlay_->Set("uTex", 0);
    glEnable(GL_BLEND);
    // Alpha is blended by its own rule so an opaque image stays opaque: half-transparent over 1
    // gives 0.5 + 0.5 = 1, where the colour rule would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo_);
    glActiveTexture(GL_TEXTURE0);

    // All commands share one vertex upload; runs with the same texture and clip share a draw.
    std::vector<float> verts;
    // A stretch of vertices, counted in vertices and not floats, that one draw call can cover.
    struct Run {
        unsigned tex;
        bool coverage, clipped;
        UiRect clip;
        size_t first, count;
    };
    std::vector<Run> runs;
    for (const UiDrawCommand& cmd : ui) {
        if (cmd.vertices.empty()) continue;
        bool coverage = false;
        const unsigned tex = TextureFor(cmd.texture, glyphs, &coverage);
        const SpriteInfo* sprite =
            cmd.texture.kind == UiTexture::Kind::Sprite ? SpriteLibrary::Find(cmd.texture.sprite) : nullptr;
        // Plain colour samples the atlas's white sprite, so it batches with the sprites around it.
        const bool plain = tex == whiteTex_ && whiteUv_.x >= 0;
        // The choice is made before runs are compared, so a plain panel between two sprites with
        // the same clip doesn't split them into three draws.
        const unsigned drawTex = plain ? atlasTex_ : tex;
        const size_t first = verts.size() / 8;
        for (const UiVertex& v : cmd.vertices) {
            glm::vec2 uv = plain ? whiteUv_ : v.uv;
            // Sprite coordinates run over the sprite; map them into its place in the atlas.
            if (sprite) uv = {glm::mix(sprite->uv.x, sprite->uv.z, uv.x), glm::mix(sprite->uv.y, sprite->uv.w, uv.y)};
            // The layout set up for the overlay's vertex array in Init: position, texture
            // coordinates, colour.
            const float f[8] = {v.position.x, v.position.y, uv.x, uv.y, v.color.r, v.color.g, v.color.b, v.color.a};
            verts.insert(verts.end(), f, f + 8);
        }
        const size_t count = verts.size() / 8 - first;
        // Only the last run can be extended: joining an earlier one would change what covers what.
        // The new vertices directly follow that run's, so raising its count is enough. Coverage
        // needs no check, as it depends on the texture alone, and the clip counts only when
        // clipping is on.
        if (!runs.empty() && runs.back().tex == drawTex && runs.back().clipped == cmd.clipped &&
            (!cmd.clipped || runs.back().clip == cmd.clip))
            runs.back().count += count;
        else runs.push_back({drawTex, coverage, cmd.clipped, cmd.clip, first, count});
    }
    // The overlay buffer is still the bound one, as finding textures above doesn't touch buffer
    // bindings.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
    for (const Run& r : runs) {
        if (r.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // GL measures the scissor box from the lower left corner in whole pixels. A negative
            // size would be an error and leave the previous box in force, so it becomes zero,
            // which shows nothing.
            glScissor(static_cast<GLint>(std::floor(r.clip.x)), static_cast<GLint>(std::floor(r.clip.y)),
                      static_cast<GLsizei>(std::ceil(std::max(0.0f, r.clip.width))),
                      static_cast<GLsizei>(std::ceil(std::max(0.0f, r.clip.height))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, r.tex);
        overlay_->Set("uCoverage", r.coverage ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(r.first), static_cast<GLsizei>(r.count));
        Count();
    }
    // The scissor also cuts clears and blits, so a box left on would crop Present.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// Copies the final image to the window's framebuffer, stretched to ww by wh when the sizes differ,
// with linear filtering to smooth that. Before the first Render there is no image and nothing
// happens.
void GlRenderer::Present(int ww, int wh) {
    if (!final_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, final_->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, final_->w, final_->h, 0, 0, ww, wh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the last rendered image back into memory, top row first. It returns an empty bitmap if
// nothing has been rendered. The read waits for the GPU to finish the frame.
Bitmap GlRenderer::ReadFrame() {
    if (!final_) return {};
    Bitmap img(final_->w, final_->h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, final_->fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(img.pixels.size());
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(img.width) * 4;
    // GL delivers the bottom row first, so rows are copied in reverse: in a picture 720 high, row
    // 0 comes from row 719.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.At(0, y), rows.data() + static_cast<size_t>(img.height - 1 - y) * stride, stride);
    // Blending may have left any alpha in the image; it is set to opaque so the picture shows no
    // holes when saved or displayed.
    for (size_t k = 3; k < img.pixels.size(); k += 4) img.pixels[k] = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return img;
}
