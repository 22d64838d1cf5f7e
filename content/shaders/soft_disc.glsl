// A disc that fills the quad and fades out over the outer `_Softness` of its radius.
VARYING vec4 vColor;
VARYING vec2 vFromCentre;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vColor = aColor * _Color;
    vFromCentre = aUv * 2.0 - 1.0;
    gl_Position = Project(WorldPosition());
}
#else
uniform float _Softness;

void main() { oColor = vec4(vColor.rgb, vColor.a * smoothstep(0.0, _Softness, 1.0 - length(vFromCentre))); }
#endif
