// A sprite without its colour, for what is locked or disabled.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = Premultiplied(aColor);
    vUv = aUv0;
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.a);
}
#endif
