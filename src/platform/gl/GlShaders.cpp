/*
 * GLSL source for each stage of a frame, held as strings that are compiled at run time. The sky,
 * mesh, sprite and ribbon shaders produce the scene colour; the bright pass picks out its hottest
 * parts, the blur spreads them, the post shader adds them back, and the overlay shader draws quads
 * in pixels. Scene shaders that add light write alpha 0, and those that cover write colour already
 * multiplied by alpha, so one blend of ONE, ONE_MINUS_SRC_ALPHA serves both. No string has a
 * #version line, so one must be put in front before compiling, plus a default float precision for
 * ES.
 */
#include "platform/gl/GlShaders.h"

namespace GlShaders {

// ---- meshes: one instanced draw per mesh and shading mode ----
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams;  // x emission, y fill, z textured, w seed
layout(location = 9) in vec4 iUv;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out vec3 vLocal;
out vec4 vParams;
out vec4 vUv;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vLocal = aPos;
    vNormal = normalize(mat3(m) * aNormal);
    vColor = aColor * iColor;
    vParams = iParams;
    vUv = iUv;
    gl_Position = uViewProj * w;
}
)";

// uLightDir is the way the light travels, hence the minus sign. A face square to the light gets
// 0.85 + 0.15 = 1.0 of it, an edge-on face 0.5 * 0.15 = 0.075, and one turned away none, leaving
// ambient, rim and emission. The step() keeps highlights off faces the light does not reach. Fog
// stops at 85%, so distant hulls never vanish fully. The shield takes abs() of the facing term so
// both sides of the bubble shade alike. Textured mode maps local xy from -0.5..0.5 to the iUv
// rectangle, flipping v, and clamps anything outside.
const char* kMeshFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in vec3 vLocal;
in vec4 vParams;
in vec4 vUv;
uniform vec3 uCamPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uTime;
uniform int uMode;  // 0 lit, 1 additive glow, 2 shield bubble, 3 textured, 4 unlit
uniform sampler2D uAtlas;
out vec4 fragColor;

void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCamPos - vWorld);
    float dist = length(uCamPos - vWorld);
    if (uMode == 0 || uMode == 4) {
        vec3 c = vColor.rgb;
        if (uMode == 0) {
            vec3 l = -normalize(uLightDir);
            float ndl = max(dot(n, l), 0.0);
            // Soft wrap on the dark side reads better on low-poly hulls than hard black.
            float wrap = max(dot(n, l) * 0.5 + 0.5, 0.0);
            vec3 hemi = mix(uAmbient * 0.55, uAmbient * 1.5, n.y * 0.5 + 0.5);
            vec3 h = normalize(l + v);
            float specular = pow(max(dot(n, h), 0.0), 24.0) * 0.22 * step(0.001, ndl);
            float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0);
            c = vColor.rgb * (hemi + uLightColor * (ndl * 0.85 + wrap * 0.15)) + uLightColor * specular
                + rim * vec3(0.30, 0.45, 0.95) * 0.45 + vColor.rgb * vParams.x * 1.5;
        }
        float fog = 1.0 - exp(-dist * uFogDensity);
        fragColor = vec4(mix(c, uFogColor, fog * 0.85), 1.0);
    } else if (uMode == 1) {
        float core = 0.6 + 0.4 * pow(max(dot(n, v), 0.0), 2.0);
        fragColor = vec4(vColor.rgb * vColor.a * core * (1.0 + vParams.x), 0.0);
    } else if (uMode == 2) {
        float fill = vParams.y;
        float facing = abs(dot(n, v));
        float fres = pow(1.0 - facing, 2.2);
        // Hexagon-like cells from the bubble's local position, brighter as the fill rises.
        vec3 p = normalize(vLocal) * 9.0;
        vec3 q = abs(fract(p) - 0.5);
        float cell = smoothstep(0.40, 0.48, max(q.x, max(q.y, q.z)));
        float ripple = 0.5 + 0.5 * sin(dot(vLocal, vec3(5.0, 7.0, 3.0)) * 2.0 - uTime * 6.0);
        float glow = fres * (0.25 + 1.1 * fill) + cell * fill * (0.25 + 0.35 * ripple) + fill * 0.06;
        fragColor = vec4(vColor.rgb * glow * vColor.a, 0.0);
    } else {
        vec2 uv = clamp(vLocal.xy + 0.5, 0.0, 1.0);
        vec4 t = texture(uAtlas, mix(vUv.xy, vUv.zw, vec2(uv.x, 1.0 - uv.y)));
        vec4 c = t * vColor;
        fragColor = vec4(c.rgb * c.a, c.a);
    }
}
)";

// ---- sky: a procedural starfield and nebula behind everything, one full-screen draw ----
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// Each pixel's view ray comes from unprojecting a far-plane point and subtracting the camera, so
// uInvViewProj must include the camera's translation. starLayer cuts direction space into cells
// and hashes each one, so stars stay fixed as the view turns; a cell holds a star when its hash is
// at most density. Centres stay within 0.15..0.85 of the cell to limit cutting at its walls. Stars
// smaller than a pixel are widened and dimmed to match, which avoids twinkling: size 0.04 against
// a pixel of 0.08 gives a quarter of the peak.
const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uNebulaA;
uniform vec3 uNebulaB;
uniform vec3 uBase;
uniform vec3 uBandNormal;
uniform float uSeed;
uniform float uPixelAngle;
uniform int uLayers;
out vec4 fragColor;

float hash13(vec3 p) {
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}
vec3 hash33(vec3 p) {
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.xxy + p.yxx) * p.zyx);
}
float noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float a = hash13(i), b = hash13(i + vec3(1, 0, 0)), c = hash13(i + vec3(0, 1, 0)), d = hash13(i + vec3(1, 1, 0));
    float e = hash13(i + vec3(0, 0, 1)), g = hash13(i + vec3(1, 0, 1)), h = hash13(i + vec3(0, 1, 1)), k = hash13(i + vec3(1, 1, 1));
    return mix(mix(mix(a, b, f.x), mix(c, d, f.x), f.y), mix(mix(e, g, f.x), mix(h, k, f.x), f.y), f.z);
}
float fbm(vec3 p) {
    float s = 0.0, a = 0.5;
    for (int i = 0; i < 5; ++i) {
        s += a * noise(p);
        p = p * 2.03 + vec3(1.7, 9.2, 3.1);
        a *= 0.5;
    }
    return s;
}
vec3 starLayer(vec3 d, float scale, float density) {
    vec3 p = d * scale;
    vec3 c = floor(p);
    vec3 f = fract(p);
    float h = hash13(c + uSeed);
    if (h > density) return vec3(0.0);
    vec3 sp = hash33(c + uSeed) * 0.7 + 0.15;
    float r = length(f - sp);
    float size = 0.03 + 0.05 * hash13(c + 7.0);
    float px = scale * uPixelAngle * 0.8;  // a pixel, in cell units
    float rr = max(size, px);
    float b = exp(-r * r / (rr * rr)) * (size * size) / (rr * rr);
    float temp = hash13(c + 3.0);
    vec3 tint = mix(vec3(0.7, 0.8, 1.0), vec3(1.0, 0.85, 0.7), temp);
    return tint * b * (0.6 + 1.6 * hash13(c + 11.0));
}
void main() {
    vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 d = normalize(p.xyz / p.w - uCamPos);
    float n1 = fbm(d * 2.2 + uSeed);
    float n2 = fbm(d * 4.5 - uSeed * 0.7);
    float band = exp(-pow(dot(d, uBandNormal) / 0.35, 2.0));
    float cloud = pow(clamp(n1 * 1.3 - 0.25, 0.0, 1.0), 2.0) * (0.5 + 1.1 * band);
    vec3 col = uBase * (0.6 + 0.4 * band);
    col += mix(uNebulaA, uNebulaB, clamp(n2 * 1.4 - 0.2, 0.0, 1.0)) * cloud;
    // Dark dust lanes across the bright band.
    col *= 1.0 - 0.55 * band * smoothstep(0.45, 0.7, n2);
    col += starLayer(d, 180.0, 0.35);
    if (uLayers > 1) col += starLayer(d, 420.0, 0.5) * 0.8;
    if (uLayers > 2) col += starLayer(d, 900.0, 0.45) * (0.4 + 0.6 * band);
    fragColor = vec4(col, 1.0);
}
)";

// ---- camera-facing sprites: particles, glows, billboards, in one instanced draw ----
const char* kSpriteVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPosSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iAxis;  // xyz stretch along the world, w shape
layout(location = 4) in vec4 iUv;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vCorner;
out vec4 vColor;
out vec4 vUv;
flat out int vShape;
void main() {
    vec3 pos = iPosSize.xyz;
    float s = iPosSize.w;
    vec3 axis = iAxis.xyz;
    vec3 wp;
    if (dot(axis, axis) > 1e-8) {
        vec3 toCam = normalize(uCamPos - pos);
        vec3 side = cross(axis, toCam);
        side = dot(side, side) > 1e-10 ? normalize(side) : uCamRight;
        vec3 along = axis * 0.5 + normalize(axis) * s;
        wp = pos + side * aCorner.x * s + along * aCorner.y;
    } else {
        wp = pos + (uCamRight * aCorner.x + uCamUp * aCorner.y) * s;
    }
    vCorner = aCorner;
    vColor = iColor;
    vUv = iUv;
    vShape = int(iAxis.w + 0.5);
    gl_Position = uViewProj * vec4(wp, 1.0);
}
)";

// vCorner spans -1..1 across the quad even when the vertex shader stretches it along iAxis, so a
// round dot becomes a long spark without a separate shape. With axis length 4 and size 0.5 the
// quad is 4 + 2 * 0.5 = 5 long and 1 wide. Shape 3 returns early because it covers what is behind
// it instead of adding light. Shapes other than 2 and 3 share the soft dot, and only rings go
// without the white core.
const char* kSpriteFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec4 vUv;
flat in int vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    if (vShape == 3) {  // sprite from the atlas, blended normally
        vec2 uv = vCorner * 0.5 + 0.5;
        vec4 t = texture(uAtlas, mix(vUv.xy, vUv.zw, vec2(uv.x, 1.0 - uv.y))) * vColor;
        fragColor = vec4(t.rgb * t.a, t.a);
        return;
    }
    float a;
    if (vShape == 2) {  // ring
        a = exp(-pow((r - 0.75) / 0.12, 2.0));
    } else {  // soft dot / spark: a hot core in a wide halo
        a = exp(-r * r * 5.0) * 0.7 + exp(-r * r * 28.0) * 0.9;
    }
    a *= smoothstep(1.0, 0.85, r);
    vec3 c = vColor.rgb * vColor.a * a;
    // Hot cores burn towards white.
    c += vec3(1.0) * vColor.a * exp(-r * r * 40.0) * 0.35 * float(vShape != 2);
    fragColor = vec4(c, 0.0);
}
)";

// ---- trails: ribbons already facing the camera, built on the CPU ----
const char* kRibbonVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aAcross;
uniform mat4 uViewProj;
out vec4 vColor;
out float vAcross;
void main() {
    vColor = aColor;
    vAcross = aAcross;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Brightness falls off smoothly from the centre line, where vAcross is 0, to exp(-3), about 5%, at
// -1 and 1, so the ribbon needs no texture and shows no hard border. Vertex alpha fades it along
// its length.
const char* kRibbonFragment = R"(
in vec4 vColor;
in float vAcross;
out vec4 fragColor;
void main() {
    float a = exp(-vAcross * vAcross * 3.0) * vColor.a;
    fragColor = vec4(vColor.rgb * a, 0.0);
}
)";

// ---- post: bright pass, blur, composite with glow and vignette ----
const char* kFullscreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Averages four diagonal taps first, so a lone bright pixel flickers less in the glow. The
// brightest channel decides, not luminance, so a saturated blue light glows as readily as a white
// one. Below 0.72 nothing passes, 1.0 keeps about 54%, and 1.25 or more passes whole. Reaching
// that top end needs a source texture that stores values above 1.
const char* kBrightFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
    vec3 c = vec3(0.0);
    for (int y = -1; y <= 1; y += 2)
        for (int x = -1; x <= 1; x += 2) c += texture(uTex, vUv + vec2(x, y) * uTexel).rgb;
    c *= 0.25;
    float l = max(c.r, max(c.g, c.b));
    fragColor = vec4(c * smoothstep(0.72, 1.25, l), 1.0);
}
)";

const char* kBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uDir;
out vec4 fragColor;
void main() {
    vec3 c = texture(uTex, vUv).rgb * 0.227;
    c += (texture(uTex, vUv + uDir * 1.38).rgb + texture(uTex, vUv - uDir * 1.38).rgb) * 0.316;
    c += (texture(uTex, vUv + uDir * 3.23).rgb + texture(uTex, vUv - uDir * 3.23).rgb) * 0.070;
    fragColor = vec4(c, 1.0);
}
)";

// Both textures are read with the same 0..1 coordinates, so the glow may be smaller than the
// scene. The vignette comes after the glow is added and so darkens both: the centre is untouched,
// while a corner, where dot(d, d) is 0.5, keeps 1 - 0.275 = 0.725.
const char* kPostFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform float uGlowAmount;
out vec4 fragColor;
void main() {
    vec3 c = texture(uScene, vUv).rgb + texture(uGlow, vUv).rgb * uGlowAmount;
    vec2 d = vUv - 0.5;
    c *= 1.0 - dot(d, d) * 0.55;
    // Gentle shoulder so bright glows saturate instead of clipping flat.
    c = c / (1.0 + max(c - 1.0, 0.0));
    fragColor = vec4(c, 1.0);
}
)";

// ---- interface quads in pixels ----
const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    // Interface pixels have their origin at the bottom-left, as GL's window space does.
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With coverage on, the colour comes from the vertex alone and the page's red channel scales its
// alpha: coverage 0.5 with vertex alpha 0.8 gives 0.4. Unlike the scene shaders, this one does not
// multiply colour by alpha, so the blend function has to apply source alpha. A quad sampling a
// white texel comes out as plain vColor.
const char* kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uCoverage == 1) t = vec4(1.0, 1.0, 1.0, t.r);  // glyph pages hold coverage only
    fragColor = t * vColor;
}
)";

}  // namespace GlShaders
