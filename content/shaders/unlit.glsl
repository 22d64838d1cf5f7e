// Vertex colour, `_Color` and texture, multiplied; no light and no fog. Also draws the interface.
VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Offset; // scrolls the texture along u

void main() {
    vColor = aColor * _Color;
#ifdef TEXTURED
    vUv = aUv - vec2(_Offset, 0.0);
#endif
    gl_Position = Project(WorldPosition());
}
#else
void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(uTexture, vUv);
#endif
}
#endif
