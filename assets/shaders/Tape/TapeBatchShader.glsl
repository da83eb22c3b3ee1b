// Up to 64 tapes of one colour. The second texture coordinate holds a tape's slot, and the way along it from 0 to 1.
#include "Tape/Film"

// Negative where the tape has been peeled.
VARYING float vLeft;
flat VARYING float vBlocked;
flat VARYING vec3 vEmission;

#ifdef VERTEX
// Four slots to a vector, since a driver may spend a whole one on each entry of an array.
uniform vec4 _PeelProgress[16];
uniform vec4 _PeelFromEnd[16];
uniform vec4 _IsBlocked[16];
uniform vec4 _StuckOverride[16];
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform vec4 _StuckBaseColor;
uniform vec4 _StuckEmissionColor;

void main() {
    int row = int(aUv2.x + 0.5) / 4;
    int column = int(aUv2.x + 0.5) % 4;
    float progress = _PeelProgress[row][column];
    float along = mix(aUv2.y, 1.0 - aUv2.y, _PeelFromEnd[row][column]);
    float stuck = _StuckOverride[row][column];
    vLeft = progress <= 0.0 ? 1.0 : progress >= 1.0 ? -1.0 : along - progress;
    vBlocked = _IsBlocked[row][column];
    vEmission = mix(_EmissionColor.rgb, _StuckEmissionColor.rgb, stuck);
    LightFilm(mix(_Color.rgb, _StuckBaseColor.rgb, stuck));
}
#else
uniform sampler2D _NormalTex;
uniform sampler2D _DisableTex;

void main() {
    fragColor = FilmColor(mix(texture(_NormalTex, vUv).rgb, texture(_DisableTex, vUv).rgb, vBlocked), vEmission);
    if (vLeft < 0.0)
        discard;
}
#endif
