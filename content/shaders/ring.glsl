// A ring that fills the quad, `_Thickness` of its radius wide, coloured clockwise from the top as far as `_Progress`.
VARYING vec2 vFromCentre;
VARYING float vAlpha;

#ifdef VERTEX
void main() {
    vFromCentre = aUv * 2.0 - 1.0;
    vAlpha = aColor.a;
    gl_Position = Project(WorldPosition());
}
#else
uniform float _Progress;
uniform float _Thickness;
uniform vec4 _Color;
uniform vec4 _BackColor;

void main() {
    float radius = length(vFromCentre);
    float pixel = max(fwidth(radius), 1e-4);
    float inside = clamp(min(1.0 - radius, radius - 1.0 + _Thickness) / pixel, 0.0, 1.0);
    float turn = atan(-vFromCentre.x, -vFromCentre.y) / 6.2832 + 0.5;
    vec4 color = turn < _Progress ? _Color : _BackColor;
    oColor = vec4(color.rgb, color.a * inside * vAlpha);
}
#endif
