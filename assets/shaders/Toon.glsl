// Soft toon light for props. Nearly all of it is worked out per vertex, which suits bevelled shapes and software renderers.
VARYING vec4 vColor;
VARYING float vHighlight;
#if defined(HAS_MainTex) || defined(HAS_PrintTex)
#define TEXTURED
VARYING vec2 vUv;
VARYING vec3 vLight;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform vec4 _Tiling;
uniform float _Rim;

void main() {
    vec3 normal = ViewNormal();
    float edge = 1.0 - abs(normal.z);
    vec3 light = mix(_ShadeColor.rgb, vec3(1.06), ToonLight(normal)) + _Rim * edge * edge;
    vColor = Premultiplied(aColor * _Color);
#ifdef TEXTURED
    vUv = aUv0 * _Tiling.xy + _Tiling.zw;
    vLight = light;
#else
    vColor.rgb *= light;
#endif
    vHighlight = dot(normal, Halfway);
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _PrintTex;
uniform vec4 _PrintColor;
uniform float _Gloss;

void main() {
    vec4 color = vColor;
#ifdef HAS_MainTex
    color *= texture(_MainTex, vUv);
#endif
#ifdef HAS_PrintTex
    vec4 ink = texture(_PrintTex, vUv) * Premultiplied(_PrintColor);
    color.rgb = color.rgb * (1.0 - ink.a) + ink.rgb * color.a;
#endif
#ifdef TEXTURED
    color.rgb *= vLight;
#endif
    fragColor = vec4(mix(color.rgb, color.aaa, _Gloss * smoothstep(0.93, 0.99, vHighlight)), color.a);
}
#endif
