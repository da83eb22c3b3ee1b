// Unlit: the texture times the vertex colour.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vColor = Premultiplied(aColor * _Color);
    vUv = aUv0;
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef HAS_MainTex
    fragColor = texture(_MainTex, vUv) * vColor;
#else
    fragColor = vColor;
#endif
}
#endif
