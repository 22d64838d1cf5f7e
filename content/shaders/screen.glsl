// A television's screen: its vertex colours, with a band of light rolling over them. One that is `_Off` shows only a pale
// stripe, `_Width` of its height, which is lit while `_Color` is black and goes out when that turns white.
VARYING vec3 vColor;
VARYING float vHeight;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Off;

const vec3 Afterglow = vec3(0.66, 0.74, 0.86);

void main() {
    vColor = _Off > 0.5 ? (1.0 - _Color.rgb) * Afterglow : aColor.rgb * _Color.rgb;
    vHeight = aUv.y;
    gl_Position = Project(WorldPosition());
}
#else
uniform float _Width;

const vec3 DarkGlass = vec3(0.07, 0.09, 0.14);

void main() {
    float band = fract(vHeight * 0.6 + uClock.x * 0.7);
    vec3 picture = vColor * (0.94 + 0.18 * band * band);
    oColor = vec4(abs(vHeight * 2.0 - 1.0) <= _Width + 0.04 ? max(picture, DarkGlass) : DarkGlass, 1.0);
}
#endif
