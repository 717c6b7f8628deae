/*
 * Holds the GLSL sources of three kinds of program: lit meshes, depth only, and batched quads. The
 * location numbers in the vertex shaders must match the slot constants in the header, because
 * vertex data is matched to inputs by number. Mesh and depth shaders take the model matrix as four
 * column attributes, while quad positions arrive already placed and need only the view-projection.
 * The mesh and quad fragment shaders output colour already multiplied by alpha, so blending must
 * not multiply it by alpha again.
 */
#include "engine/render/gl/Shaders.h"

namespace shaders {

// The normal goes through rotation times inverse scale, which is exact while the model's axes are
// perpendicular and none has zero length. With a scale of (2, 1, 1), the normal (1, 1, 0) becomes
// (0.25, 1, 0) after the division and (0.5, 1, 0) after the matrix, before normalizing. The shadow
// offset is applied in world space, so uShadowNormalOffset is in world units. A change to how
// gl_Position is computed must also be made in the depth shader.
const std::string_view kMeshVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aUvRect;
layout(location = 10) in vec4 aTiling;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
invariant gl_Position;  // the depth pre-pass must land on exactly the same depths
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadowPosition;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec4 vUvRect;
flat out vec3 vTiling;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Inverse-transpose without an inverse: scale the normal by 1 / axis length squared.
    mat3 m = mat3(model);
    vec3 inverseScale2 = vec3(1.0 / dot(m[0], m[0]), 1.0 / dot(m[1], m[1]), 1.0 / dot(m[2], m[2]));
    vec3 normal = normalize(m * (aNormal * inverseScale2));
    vWorldPosition = world.xyz;
    vNormal = normal;
    vUv = aUv;
    // Looking up the shadow a little off the surface keeps slopes free of acne.
    vShadowPosition = uLightViewProjection * vec4(world.xyz + normal * uShadowNormalOffset, 1.0);
    vColor = aColor;
    vEmission = aEmission.rgb;
    vUvRect = aUvRect;
    vTiling = aTiling.xyz;
    gl_Position = uViewProjection * world;
}
)";

// Points outside the shadow map count as lit. Surfaces facing away from the light skip the lookup
// and count as shadowed; at a right angle to it, diffuse is still 0.15. Full shadow with
// uShadowStrength 0.6 leaves 0.4 of the direct light. Tiling repeats with fract inside the
// sprite's rectangle, because texture wrapping would run into its atlas neighbours: UV 0.5 tiled 3
// times gives 1.5, hence 0.5, the picture's middle. A fog range of 20 to 60 gives half fog at
// distance 40; the two ends must differ.
const std::string_view kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadowPosition;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in vec4 vUvRect;
flat in vec3 vTiling;
uniform sampler2DShadow uShadowMap;
uniform sampler2D uAtlas;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPosition;
out vec4 outColor;

float Lit() {
    vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four filtered taps: a soft edge about three texels wide.
    float d = uShadowTexel * 0.75;
    float sum = texture(uShadowMap, vec3(p.xy + vec2(-d, -d), p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(d, -d), p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(-d, d), p.z));
    sum += texture(uShadowMap, vec3(p.xy + vec2(d, d), p.z));
    return sum * 0.25;
}

void main() {
    vec3 n = normalize(vNormal);
    vec4 albedo = vColor;
    if (vTiling.z > 0.5) {
        vec2 f = fract(vUv * vTiling.xy);
        albedo *= texture(uAtlas, vec2(mix(vUvRect.x, vUvRect.z, f.x), mix(vUvRect.w, vUvRect.y, f.y)));
    }
    float facing = dot(n, -uLightDirection);
    // A little wrap-around keeps the dark sides of low-poly shapes from going flat.
    float diffuse = clamp(facing * 0.85 + 0.15, 0.0, 1.0);
    float shadow = facing > 0.0 ? Lit() : 0.0;
    float direct = diffuse * (1.0 - uShadowStrength * (1.0 - shadow));
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 color = albedo.rgb * (ambient + uLightColor * direct) + vEmission;
    float fog = clamp((distance(vWorldPosition, uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    color = mix(color, uFogColor.rgb, fog);
    outColor = vec4(color * albedo.a, albedo.a);
}
)";

// Depth only: the shadow map, and the pre-pass that lets the lit pass shade each pixel once.
// The position is computed exactly as in the lit vertex shader.
const std::string_view kDepthVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
invariant gl_Position;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
}
)";

// Depth is written without any shader output, but a GL ES program still needs a fragment stage to
// link.
const std::string_view kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Mode and shape are flat, so no interpolation can blur the choice of branch in the fragment
// shader. The UV is interpolated, which gives a rounded rectangle's pixels their own offset from
// its centre.
const std::string_view kQuadVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
layout(location = 4) in vec4 aShape;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
flat out float vMode;
flat out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    vShape = aShape;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Mode 0: a picture tinted by the colour. Mode 1: a glyph's distance field, its edge kept
// about one pixel soft at any size. Mode 2: a rounded rectangle's distance, computed here so
// panels and round buttons stay crisp at every size.
const std::string_view kQuadFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in float vMode;
flat in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() {
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    if (vMode < 0.5) {
        outColor = texture(uAtlas, vUv) * tint;
    } else if (vMode < 1.5) {
        float d = texture(uAtlas, vUv).a;
        float w = max(fwidth(d) * 0.7, 1.0 / 255.0);
        outColor = tint * smoothstep(0.5 - w, 0.5 + w, d);
    } else {
        vec2 q = abs(vUv) - vShape.xy + vShape.z;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        float w = max(fwidth(d), 1e-4);
        outColor = tint * clamp(0.5 - d / w, 0.0, 1.0);
    }
}
)";

}  // namespace shaders
