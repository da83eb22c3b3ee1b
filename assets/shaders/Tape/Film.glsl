// The look of glossy printed film, for a single tape and for a batch of them.
VARYING vec2 vUv;
VARYING vec3 vLight;
VARYING float vHighlight;

#ifdef VERTEX
uniform vec4 _ShadeColor;

void LightFilm(vec3 tint) {
    vec3 normal = ViewNormal();
    vUv = aUv0;
    vLight = tint * mix(_ShadeColor.rgb, vec3(1.04), ToonLight(normal));
    // A flat tape has one normal, so the sheen is made to slide across it as the model turns.
    vHighlight = dot(normal, Halfway) + 0.3 * (aUv0.y - 0.5);
    gl_Position = ClipPosition();
}
#else
uniform float _Gloss;

vec4 FilmColor(vec3 print, vec3 emission) {
    float sheen = max(1.0 - abs(vHighlight - 0.9) * 14.0, 0.0);
    return vec4(mix(print * vLight + emission, vec3(1.0), _Gloss * sheen), 1.0);
}
#endif
