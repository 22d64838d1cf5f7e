// A line or trail: a core as white as `_Core` says, fading towards both edges.
VARYING vec4 vColor;
VARYING float vAcross;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vColor = aColor * _Color;
    vAcross = aUv.y * 2.0 - 1.0;
    gl_Position = Project(WorldPosition());
}
#else
uniform float _Core;

void main() {
    float inside = 1.0 - vAcross * vAcross;
    oColor = vec4(mix(vColor.rgb, vec3(1.0), _Core * inside * inside * inside), vColor.a * min(inside * 1.6, 1.0));
}
#endif
