#include "app/desktop/ShaderSources.hpp"

namespace app {

const char* const ShaderSources::surfaceVertex = R"(#version 330 core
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
)";

const char* const ShaderSources::surfaceFragmentHeader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec4 uTint;
uniform sampler2D uMainTexture;
uniform int uHasTexture;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection; // toward the sun

const vec3 kSunColor = vec3(1.0, 0.96, 0.88);
const vec3 kSkyAmbient = vec3(0.46, 0.52, 0.62);
const vec3 kGroundAmbient = vec3(0.24, 0.26, 0.2);

vec4 surfaceColor() {
    vec4 c = uColor;
    if (uHasTexture != 0) c *= texture(uMainTexture, vUv);
    return c;
}

// Two-sided surfaces (the net) are lit from the side the camera sees.
vec3 facingNormal() {
    vec3 n = normalize(vNormal);
    return gl_FrontFacing ? n : -n;
}

vec3 lit(vec3 albedo, vec3 n) {
    float sun = max(dot(n, uSunDirection), 0.0);
    vec3 ambient = mix(kGroundAmbient, kSkyAmbient, 0.5 + 0.5 * n.y);
    return albedo * (ambient + 0.8 * kSunColor * sun);
}

float specular(vec3 n, float power) {
    vec3 toEye = normalize(uCameraPosition - vWorld);
    return pow(max(dot(n, normalize(toEye + uSunDirection)), 0.0), power);
}

// Coverage of a stripe of half-width w at distance d from its middle, smoothed over the pixel's
// footprint; a stripe thinner than a pixel is widened and dimmed so far lines fade, not flicker.
float band(float d, float halfWidth, float footprint) {
    float w = max(halfWidth, 0.5 * footprint);
    return (1.0 - smoothstep(w - 0.5 * footprint, w + 0.5 * footprint, d)) * (halfWidth / w);
}

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// Smooth noise in 0..1 with features about one unit across.
float valueNoise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0)), f.x), f.y);
}

// The two world axes across a face: the ones its normal does not run along.
vec2 acrossFace(vec3 n) {
    vec3 a = abs(n);
    if (a.x > a.y && a.x > a.z) return vWorld.zy;
    if (a.y > a.z) return vWorld.xz;
    return vWorld.xy;
}
)";

const char* const ShaderSources::diffuse = R"(
void main() {
    vec4 c = surfaceColor();
    vec3 n = facingNormal();
    fragColor = vec4(lit(c.rgb, n) + vec3(0.22) * specular(n, 40.0), c.a);
}
)";

// Mown stripes and the markings of one half of a 105 x 68 m pitch, drawn in world metres: the
// goal line is z = 0 and the field lies toward -z.
const char* const ShaderSources::pitch = R"(
const float kHalfWidth = 34.0;
const float kLength = 105.0;
const float kLine = 0.06; // half the width of a line

float segmentDistance(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}

float outlineDistance(vec2 p, vec2 lo, vec2 hi) {
    vec2 q = abs(p - 0.5 * (lo + hi)) - 0.5 * (hi - lo);
    return abs(length(max(q, 0.0)) + min(max(q.x, q.y), 0.0));
}

float circleDistance(vec2 p, vec2 centre, float radius) { return abs(length(p - centre) - radius); }

float linesDistance(vec2 p) {
    float d = outlineDistance(p, vec2(-kHalfWidth, -kLength), vec2(kHalfWidth, 0.0));
    d = min(d, segmentDistance(p, vec2(-kHalfWidth, -0.5 * kLength), vec2(kHalfWidth, -0.5 * kLength)));
    d = min(d, circleDistance(p, vec2(0.0, -0.5 * kLength), 9.15));
    d = min(d, outlineDistance(p, vec2(-9.16, -5.5), vec2(9.16, 0.0)));
    d = min(d, outlineDistance(p, vec2(-20.16, -16.5), vec2(20.16, 0.0)));
    if (p.y < -16.5) d = min(d, circleDistance(p, vec2(0.0, -11.0), 9.15)); // the arc outside the area
    if (p.y < 0.0 && abs(p.x) < kHalfWidth) d = min(d, circleDistance(vec2(abs(p.x), p.y), vec2(kHalfWidth, 0.0), 1.0));
    return d;
}

float spotCoverage(vec2 p, float footprint) {
    float d = min(length(p - vec2(0.0, -11.0)), length(p - vec2(0.0, -0.5 * kLength)));
    return 1.0 - smoothstep(0.11 - 0.5 * footprint, 0.11 + 0.5 * footprint, d);
}

void main() {
    vec2 p = vWorld.xz;
    float footprint = max(length(fwidth(p)), 1e-4);
    float wave = sin(3.14159265 * p.y / 5.5);
    float stripe = smoothstep(-1.0, 1.0, wave / (fwidth(wave) + 1e-4));
    // Patchy turf up close, fading out where the patches would shrink below a few pixels.
    float patches = 0.92 + 0.16 * valueNoise(p * 0.7);
    float blades = mix(0.9 + 0.2 * valueNoise(p * 9.0), 1.0, clamp(footprint * 20.0, 0.0, 1.0));
    vec3 grass = surfaceColor().rgb * mix(0.82, 1.1, stripe) * patches * blades;
    float line = max(band(linesDistance(p), kLine, footprint), spotCoverage(p, footprint));
    vec3 albedo = mix(grass, vec3(0.93, 0.95, 0.92), line);
    fragColor = vec4(lit(albedo, vec3(0.0, 1.0, 0.0)), 1.0);
}
)";

// Knotted strands on every face of the net's boxes, with a faint veil between them.
const char* const ShaderSources::net = R"(
const float kCell = 0.12;
const float kStrand = 0.011; // half its thickness

void main() {
    vec3 n = facingNormal();
    vec2 p = acrossFace(n);
    vec2 d = abs(fract(p / kCell + 0.5) - 0.5) * kCell;
    vec2 footprint = max(fwidth(p), vec2(1e-4));
    float strand = max(band(d.x, kStrand, footprint.x), band(d.y, kStrand, footprint.y));
    vec4 c = surfaceColor();
    float alpha = max(strand, 0.07) * c.a;
    fragColor = vec4(lit(c.rgb, n) + vec3(0.1) * strand, alpha);
}
)";

// Rows of seats filled with spectators on the stands' sides; plain concrete on top.
const char* const ShaderSources::stadium = R"(
const vec2 kSeat = vec2(0.5, 0.65);

vec3 shirt(float h) {
    if (h < 0.2) return vec3(0.8, 0.12, 0.12);
    if (h < 0.4) return vec3(0.92, 0.92, 0.9);
    if (h < 0.55) return vec3(0.12, 0.25, 0.7);
    if (h < 0.7) return vec3(0.95, 0.8, 0.15);
    if (h < 0.85) return vec3(0.15, 0.15, 0.18);
    return vec3(0.2, 0.55, 0.3);
}

void main() {
    vec4 c = surfaceColor();
    vec3 n = facingNormal();
    vec3 albedo = c.rgb;
    // Derivatives outside the branch: they are only defined where every pixel takes it.
    vec2 p = acrossFace(n);
    float footprint = max(fwidth(p.x), fwidth(p.y));
    if (abs(n.y) < 0.5) {
        vec2 id = floor(p / kSeat);
        vec2 f = fract(p / kSeat);
        bool aisle = mod(id.y, 10.0) < 1.0;
        float seated = aisle ? 0.0 : step(0.22, hash(id));
        float body = 1.0 - smoothstep(0.3, 0.42, length((f - vec2(0.5, 0.42)) * vec2(1.3, 1.0)));
        float head = 1.0 - smoothstep(0.12, 0.17, length(f - vec2(0.5, 0.82)));
        vec3 seat = c.rgb * (aisle ? 0.65 : 1.0);
        vec3 person = mix(shirt(hash(id + 17.31)), vec3(0.85, 0.68, 0.55), head);
        vec3 detailed = mix(seat, person, seated * max(body, head));
        vec3 crowd = mix(c.rgb, vec3(0.58, 0.48, 0.46), 0.55);
        albedo = mix(detailed, crowd, smoothstep(0.15, 0.5, footprint / kSeat.x));
    }
    fragColor = vec4(lit(albedo, n), 1.0);
}
)";

// Advertising boards: blocks of lettering on 4 m panels, a little self-lit.
const char* const ShaderSources::board = R"(
void main() {
    vec4 c = surfaceColor();
    vec3 n = facingNormal();
    vec2 p = acrossFace(n);
    float panel = floor(p.x / 4.0);
    vec2 f = vec2(fract(p.x / 4.0), fract(p.y));
    float letters = step(0.12, f.x) * step(f.x, 0.88) * step(0.3, f.y) * step(f.y, 0.7)
                  * step(0.3, fract(f.x * (6.0 + 5.0 * hash(vec2(panel, 1.0)))));
    vec3 albedo = mix(c.rgb, vec3(1.0), 0.9 * letters * step(abs(n.y), 0.5));
    fragColor = vec4(0.65 * lit(albedo, n) + 0.35 * albedo, 1.0);
}
)";

// A soft round blob under the ball.
const char* const ShaderSources::shadow = R"(
void main() {
    float r = length(vUv * 2.0 - 1.0);
    vec4 c = surfaceColor();
    fragColor = vec4(c.rgb, c.a * (1.0 - smoothstep(0.1, 1.0, r)));
}
)";

// Glowing overlays (the scoring areas' flashes): the tint's alpha says how strongly.
const char* const ShaderSources::additive = R"(
void main() {
    vec4 c = surfaceColor();
    vec2 edge = min(vUv, 1.0 - vUv);
    float rim = 1.0 - smoothstep(0.0, 0.15, min(edge.x, edge.y));
    fragColor = vec4(2.0 * uTint.rgb * c.rgb * uTint.a * (0.6 + 0.6 * rim), 1.0);
}
)";

// Additive particles: their texture when they have one, else a glowing ring.
const char* const ShaderSources::particles = R"(
void main() {
    vec4 c = surfaceColor();
    float shape = 1.0;
    if (uHasTexture == 0) {
        float r = length(vUv * 2.0 - 1.0);
        float ring = smoothstep(0.72, 0.8, r) * (1.0 - smoothstep(0.9, 0.98, r));
        shape = ring + 0.25 * (1.0 - smoothstep(0.0, 1.0, r));
    }
    fragColor = vec4(2.0 * uTint.rgb * c.rgb * c.a * uTint.a * shape, 1.0);
}
)";

const char* const ShaderSources::skyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const ShaderSources::skyFragment = R"(#version 330 core
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uWorldFromClip;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
void main() {
    vec4 far = uWorldFromClip * vec4(vNdc, 1.0, 1.0);
    vec3 d = normalize(far.xyz / far.w - uCameraPosition);
    vec3 horizon = vec3(0.8, 0.87, 0.95);
    vec3 zenith = vec3(0.22, 0.45, 0.82);
    vec3 colour = mix(horizon, zenith, pow(clamp(d.y, 0.0, 1.0), 0.55));
    if (d.y < 0.0) colour = mix(horizon, vec3(0.36, 0.42, 0.36), clamp(-4.0 * d.y, 0.0, 1.0));
    float sun = max(dot(d, uSunDirection), 0.0);
    colour += vec3(1.0, 0.95, 0.8) * (0.5 * pow(sun, 400.0) + 0.15 * pow(sun, 12.0));
    fragColor = vec4(colour, 1.0);
}
)";

const char* const ShaderSources::trailVertex = R"(#version 330 core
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
)";

const char* const ShaderSources::trailFragment = R"(#version 330 core
in vec4 vColor;
in float vAcross;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * (1.0 - vAcross * vAcross)); }
)";

} // namespace app
