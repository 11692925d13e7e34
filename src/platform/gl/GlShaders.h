#pragma once
// GLSL sources of the renderer, written to compile as both GLSL 3.30 core and GLSL ES 3.00
// (the version header is added by GlProgram).
namespace GlShaders {
extern const char* kMeshVertex;
extern const char* kMeshFragment;
extern const char* kSkyVertex;
extern const char* kSkyFragment;
extern const char* kSpriteVertex;
extern const char* kSpriteFragment;
extern const char* kRibbonVertex;
extern const char* kRibbonFragment;
extern const char* kFullscreenVertex;
extern const char* kBrightFragment;
extern const char* kBlurFragment;
extern const char* kPostFragment;
extern const char* kOverlayVertex;
extern const char* kOverlayFragment;
}  // namespace GlShaders
