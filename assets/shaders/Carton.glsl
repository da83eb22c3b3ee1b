// Corrugated board. Tints, creases and prints are vertex colours, and the first texture coordinate crosses the flutes.
VARYING vec4 vColor;
VARYING float vFlutes;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform float _FlutesPerUnit;

void main() {
    vColor = Premultiplied(aColor * _Color);
    vColor.rgb *= mix(_ShadeColor.rgb, vec3(1.04), ToonLight(ViewNormal()));
    vFlutes = aUv0.x * _FlutesPerUnit;
    gl_Position = ClipPosition();
}
#else
void main() {
    fragColor = vec4(vColor.rgb * (0.985 + 0.06 * abs(fract(vFlutes) - 0.5)), vColor.a);
}
#endif
