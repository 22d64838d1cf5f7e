// A soap bubble: clear where it faces the camera, bright at its rim, with bands of light that drift upwards.
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vNormal = WorldNormal();
    vToEye = normalize(uEye.xyz - position);
    gl_Position = Project(position);
}
#else
uniform vec4 _Color;

void main() {
    vec3 normal = normalize(vNormal);
    float rim = pow(1.0 - max(dot(normal, vToEye), 0.0), 2.0);
    float bands = smoothstep(0.8, 1.0, sin(normal.y * 9.0 - uClock.x * 3.0));
    float glint = smoothstep(0.975, 0.985, dot(normal, normalize(vToEye + vec3(-0.6, 0.5, 0.6))));
    float strength = 0.1 + 1.2 * rim + 0.12 * bands + 0.6 * glint;
    oColor = vec4(mix(_Color.rgb, vec3(1.0), max(rim * rim, glint)), min(strength, 1.0) * _Color.a);
}
#endif
