// One tape. The peeled part needs no hiding here, since it is cut out of the mesh.
#include "Tape/Film"

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    LightFilm(_Color.rgb);
}
#else
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;

void main() {
    fragColor = FilmColor(texture(_MainTex, vUv).rgb, _EmissionColor.rgb);
}
#endif
