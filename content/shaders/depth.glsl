// Draws the casters into the shadow map.
#ifdef VERTEX
void main() { gl_Position = Project(WorldPosition()); }
#else
void main() { oColor = vec4(1.0); }
#endif
