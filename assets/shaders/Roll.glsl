// A roll about Y: the tape's print round its wall, windings on its sides, and a core wherever the mesh is tinted.
VARYING vec4 vPlace;
VARYING vec4 vPlain;
VARYING vec3 vLight;
VARYING float vHighlight;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform vec4 _SideColor;

void main() {
    vec3 normal = ViewNormal();
    float isCore = step(aColor.b, 0.99);
    float isSide = smoothstep(0.3, 0.6, abs(aNormal.y));
    vPlace = vec4(aUv0, length(aPosition.xz), isSide * (1.0 - isCore));
    vPlain = vec4(mix(_SideColor.rgb, aColor.rgb, isCore), max(isCore, isSide));
    vLight = _Color.rgb * mix(_ShadeColor.rgb, vec3(1.06), ToonLight(normal));
    vHighlight = dot(normal, Halfway) * (1.0 - vPlain.a);
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;

void main() {
    float winding = 1.0 + vPlace.w * (0.3 * abs(fract(vPlace.z * 28.0) - 0.5) - 0.08);
    vec3 color = mix(texture(_MainTex, vPlace.xy).rgb, vPlain.rgb * winding, vPlain.a) * vLight + _EmissionColor.rgb;
    fragColor = vec4(mix(color, vec3(1.0), 0.3 * smoothstep(0.86, 0.95, vHighlight)), 1.0);
}
#endif
