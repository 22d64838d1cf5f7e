// An interface picture on a television that is changing channel: it tears, rolls sideways and drowns in noise as
// `_Timer` goes from 0 towards 1 or -1.
VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = Project(WorldPosition());
}
#else
uniform float _Timer;

float Noise(vec2 cell) {
    vec3 mixed = fract(vec3(cell, floor(uClock.y * 24.0)) * vec3(0.1031, 0.1030, 0.0973));
    mixed += dot(mixed, mixed.yxz + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

void main() {
    float strength = abs(_Timer);
    float tear = (Noise(vec2(floor(vUv.y * 28.0), 7.0)) - 0.5) * 0.2 * strength;
    vec4 picture = texture(uTexture, vec2(fract(vUv.x + _Timer * 0.5 + tear), vUv.y));
    vec4 snow = vec4(vec3(0.75, 0.85, 1.0) * (0.15 + 0.8 * Noise(floor(vUv * 110.0))), 1.0);
    oColor = mix(picture, snow, strength * strength) * vColor;
}
#endif
