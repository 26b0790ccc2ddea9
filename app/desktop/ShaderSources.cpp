#include "app/desktop/ShaderSources.hpp"

#include <array>

namespace app {

namespace {

// The fixed sun's light on a surface of normal n (toward the sun: uSunDirection): sky and ground
// bounce from above and below, the sun on the side that faces it.
const std::string kLight = R"(
uniform vec3 uSunDirection;
const vec3 kSunColor = vec3(1.0, 0.96, 0.88);
const vec3 kSkyAmbient = vec3(0.46, 0.52, 0.62);
const vec3 kGroundAmbient = vec3(0.24, 0.26, 0.2);
vec3 light(vec3 n) {
    float sun = max(dot(n, uSunDirection), 0.0);
    return mix(kGroundAmbient, kSkyAmbient, 0.5 + 0.5 * n.y) + 0.8 * kSunColor * sun;
}
)";

} // namespace

const ShaderSources::Program ShaderSources::lit{"Lit", R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uClipFromWorld;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uClipFromWorld * world;
}
)",
                                                kLight + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform int uHasTexture;
uniform vec3 uCameraPosition;
void main() {
    vec4 c = uColor;
    if (uHasTexture != 0) c *= texture(uMainTexture, vUv);
    // Seen from inside (a see-through wall player's far side), lit from the side the camera sees.
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float highlight = pow(max(dot(n, normalize(toEye + uSunDirection)), 0.0), 40.0);
    fragColor = vec4(c.rgb * light(n) + vec3(0.22) * highlight, c.a);
}
)"};

// The light is worked out at the corners, for the side of the face the camera sees (the net is seen
// from inside the goal as well; a flat face shows one side whole); the fragment stage only looks
// its texture up.
const ShaderSources::Program ShaderSources::baked{"Baked", kLight + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uClipFromWorld;
uniform vec3 uCameraPosition;
uniform vec2 uTileMetres; // one repeat of the texture across a face; 0: the mesh's coordinates
out vec2 vUv;
out vec3 vLight;

// The two world axes across a face: the ones its normal does not run along.
vec2 acrossFace(vec3 n, vec3 p) {
    vec3 a = abs(n);
    if (a.x > a.y && a.x > a.z) return p.zy;
    if (a.y > a.z) return p.xz;
    return p.xy;
}

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vUv = uTileMetres.x > 0.0 ? acrossFace(n, world.xyz) / uTileMetres : aUv;
    vLight = light(dot(n, uCameraPosition - world.xyz) < 0.0 ? -n : n);
    gl_Position = uClipFromWorld * world;
}
)",
                                                  R"(
in vec2 vUv;
in vec3 vLight;
out vec4 fragColor;
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform int uHasTexture;
uniform float uSelfLit; // how much of the colour shows whatever the light (the boards' glow)
void main() {
    vec4 c = uColor;
    if (uHasTexture != 0) c *= texture(uMainTexture, vUv);
    fragColor = vec4(c.rgb * mix(vLight, vec3(1.0), uSelfLit), c.a);
}
)"};

const ShaderSources::Program ShaderSources::glow{"Glow", R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uClipFromWorld;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uClipFromWorld * (uModel * vec4(aPosition, 1.0));
}
)",
                                                 R"(
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec4 uTint;
uniform sampler2D uMainTexture;
uniform int uHasTexture;
uniform int uShape; // 0: a soft blob (blended), 1: a glowing panel with a rim, 2: a ring or the texture
void main() {
    vec4 c = uColor;
    if (uHasTexture != 0) c *= texture(uMainTexture, vUv);
    float r = length(vUv * 2.0 - 1.0);
    if (uShape == 0) {
        fragColor = vec4(c.rgb, c.a * (1.0 - smoothstep(0.1, 1.0, r)));
    } else if (uShape == 1) {
        vec2 edge = min(vUv, 1.0 - vUv);
        float rim = 1.0 - smoothstep(0.0, 0.15, min(edge.x, edge.y));
        fragColor = vec4(2.0 * uTint.rgb * c.rgb * uTint.a * (0.6 + 0.6 * rim), 1.0);
    } else {
        float shape = 1.0;
        if (uHasTexture == 0) {
            float ring = smoothstep(0.72, 0.8, r) * (1.0 - smoothstep(0.9, 0.98, r));
            shape = ring + 0.25 * (1.0 - smoothstep(0.0, 1.0, r));
        }
        fragColor = vec4(2.0 * uTint.rgb * c.rgb * c.a * uTint.a * shape, 1.0);
    }
}
)"};

// A gradient from a hazy horizon to a blue zenith, with the sun's glow, from the view direction:
// a dome around the eye, drawn after the opaque surfaces, so only the pixels they left are shaded.
const ShaderSources::Program ShaderSources::sky{"Sky", R"(
layout(location = 0) in vec3 aDirection;
uniform mat4 uClipFromWorld;
uniform vec3 uCameraPosition;
uniform float uRadius;
out vec3 vRay;
void main() {
    vRay = aDirection;
    gl_Position = uClipFromWorld * vec4(uCameraPosition + uRadius * aDirection, 1.0);
}
)",
                                                R"(
in vec3 vRay;
out vec4 fragColor;
uniform vec3 uSunDirection;
void main() {
    vec3 d = normalize(vRay);
    vec3 horizon = vec3(0.8, 0.87, 0.95);
    vec3 zenith = vec3(0.22, 0.45, 0.82);
    vec3 colour = mix(horizon, zenith, pow(clamp(d.y, 0.0, 1.0), 0.55));
    float sun = max(dot(d, uSunDirection), 0.0);
    colour += vec3(1.0, 0.95, 0.8) * (0.5 * pow(sun, 400.0) + 0.15 * pow(sun, 12.0));
    fragColor = vec4(colour, 1.0);
}
)"};

const ShaderSources::Program ShaderSources::trail{"Trail", R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aAcross;
uniform mat4 uClipFromWorld;
out vec4 vColor;
out float vAcross;
void main() {
    vColor = aColor;
    vAcross = aAcross;
    gl_Position = uClipFromWorld * vec4(aPosition, 1.0);
}
)",
                                                  R"(
in vec4 vColor;
in float vAcross;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * (1.0 - vAcross * vAcross)); }
)"};

// The smaller 3D view over the whole window: one rectangle, the view's colour looked up smoothly.
const ShaderSources::Program ShaderSources::stretch{"Stretch", R"(
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
    vUv = 0.5 * aCorner + 0.5;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)",
                                                    R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
void main() { fragColor = texture(uScene, vUv); }
)"};

std::span<const ShaderSources::Program* const> ShaderSources::all() {
    static const std::array<const Program*, 6> programs{&lit, &baked, &glow, &sky, &trail, &stretch};
    return programs;
}

std::string ShaderSources::header(GlslTarget target) {
    // ES has no default float precision in the fragment stage; high precision on both stages keeps
    // the uniforms they share alike, which linking requires.
    return target == GlslTarget::Desktop ? "#version 330 core\n"
                                         : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

} // namespace app
