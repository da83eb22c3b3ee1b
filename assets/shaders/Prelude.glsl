// Comes before every shader. Colours are as they appear on screen, and a shader's output is premultiplied.
precision highp float;

// The light moves with the camera: these are in view space, and point from a surface to the upper left.
const vec3 ToLight = vec3(-0.36, 0.66, -0.66);
const vec3 Halfway = vec3(-0.198, 0.362, -0.911);

// From 0 in the shade to 1 in full light, with a soft edge.
float ToonLight(vec3 viewNormal) {
    return smoothstep(-0.35, 0.85, dot(viewNormal, ToLight));
}

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

#ifdef VERTEX
#define VARYING out

// In the order of the vertex lists of `MeshData`. A batch has a position, a colour and a first texture coordinate.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv0;
layout(location = 5) in vec2 aUv2;
layout(location = 6) in vec3 aBlendPosition;
layout(location = 7) in vec3 aBlendNormal;

uniform mat4 uObjectToClip;
uniform mat4 uObjectToWorld;
uniform mat4 uWorldToClip;
uniform mat3 uNormalToView;
// From 0 to 1.
uniform float uBlendWeight;

vec3 ObjectPosition() {
    return aPosition + aBlendPosition * uBlendWeight;
}

vec3 ObjectNormal() {
    return aNormal + aBlendNormal * uBlendWeight;
}

vec4 ClipPosition() {
    return uObjectToClip * vec4(ObjectPosition(), 1.0);
}

// Of unit length; a surface that faces the camera has (0, 0, -1).
vec3 ViewNormal() {
    return normalize(uNormalToView * ObjectNormal());
}
#else
#define VARYING in

out vec4 fragColor;
#endif
