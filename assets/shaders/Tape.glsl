// Glossy printed film. The peeled part needs no hiding here, since it is cut out of the mesh.
VARYING vec2 vUv;
VARYING vec3 vLight;
VARYING float vHighlight;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _ShadeColor;

void main() {
    vec3 normal = ViewNormal();
    vUv = aUv0;
    vLight = _Color.rgb * mix(_ShadeColor.rgb, vec3(1.04), ToonLight(normal));
    // A flat tape has one normal, so the sheen is made to slide across it as the model turns.
    vHighlight = dot(normal, Halfway) + 0.3 * (aUv0.y - 0.5);
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform float _Gloss;

void main() {
    vec3 color = texture(_MainTex, vUv).rgb * vLight + _EmissionColor.rgb;
    float sheen = max(1.0 - abs(vHighlight - 0.9) * 14.0, 0.0);
    fragColor = vec4(mix(color, vec3(1.0), _Gloss * sheen), 1.0);
}
#endif
