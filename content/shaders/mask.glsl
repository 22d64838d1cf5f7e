// Draws the shape of an interface mask: what is more than half opaque.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = Project(WorldPosition());
}
#else
void main() {
#ifdef TEXTURED
    if (texture(uTexture, vUv).a < 0.5)
        discard;
#endif
    oColor = vec4(1.0);
}
#endif
