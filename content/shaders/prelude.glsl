// Put in front of every shader. A shader is one file, compiled once with VERTEX defined and once with FRAGMENT.
// Colours are sRGB throughout, and alpha is not premultiplied. Uniforms named like `_Color` are material properties.
precision highp float;
precision highp int;

layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uShadowProjection;
    vec4 uEye;
    vec4 uClock;              // x: game time, y: unscaled time; in seconds
    vec4 uLightDirections[2]; // towards the light; the first is the key light
    vec4 uLightColors[2];
    vec4 uFillDirection;
    vec4 uFillColor;
    vec4 uSkyColor;
    vec4 uGroundColor;
    vec4 uRimColor;
    vec4 uFogColor;
    vec4 uFogRange; // x: where fog starts, y: one over its depth
};

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in uvec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aCustom1;
layout(location = 7) in vec4 aCustom2;

#ifdef BONE_COUNT
uniform mat3x4 uBones[BONE_COUNT]; // transposed, so that a bone takes three vectors

mat3x4 ToWorld() {
#if BONES_PER_VERTEX == 1
    return uBones[aBones.x];
#elif BONES_PER_VERTEX == 2
    return uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y;
#else
    return uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y + uBones[aBones.z] * aWeights.z +
           uBones[aBones.w] * aWeights.w;
#endif
}

vec3 WorldPosition() { return vec4(aPosition, 1.0) * ToWorld(); }
vec3 WorldNormal() { return normalize(vec4(aNormal, 0.0) * ToWorld()); }
#else
uniform mat4 uModel;
uniform mat3 uNormalModel;

vec3 WorldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }
vec3 WorldNormal() { return normalize(uNormalModel * aNormal); }
#endif

vec4 Project(vec3 worldPosition) { return uViewProjection * vec4(worldPosition, 1.0); }

// 0 in clear air, 1 where only the fog is seen.
float FogAt(vec3 worldPosition) { return clamp((distance(worldPosition, uEye.xyz) - uFogRange.x) * uFogRange.y, 0.0, 1.0); }
#else
#define VARYING in

uniform sampler2D uTexture; // white where TEXTURED is not defined
out vec4 oColor;
#endif
