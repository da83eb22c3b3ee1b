// Covers the picture behind everything else, wherever its camera looks. Its mesh is a quad of size 2.
VARYING vec2 vFromGlow;
VARYING vec3 vColor;

#ifdef VERTEX
uniform vec4 _TopColor;
uniform vec4 _BottomColor;
// Its centre, and one over its radii, where the picture runs from -1 to 1.
uniform vec4 _Glow;

void main() {
    vColor = mix(_TopColor.rgb, _BottomColor.rgb, aUv0.y);
    vFromGlow = (aPosition.xy - _Glow.xy) * _Glow.zw;
    gl_Position = vec4(aPosition.xy, 0.99999, 1.0);
}
#else
uniform vec4 _GlowColor;

void main() {
    float glow = max(1.0 - dot(vFromGlow, vFromGlow), 0.0);
    fragColor = vec4(mix(vColor, _GlowColor.rgb, glow * glow * _GlowColor.a), 1.0);
}
#endif
