// One blurring step of the bloom, along `_Step` in texture units. Drops what is darker than `_Threshold`, if above 0.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = Project(WorldPosition());
}
#else
uniform vec2 _Step;
uniform float _Threshold;
uniform float _Gain;

vec3 Bright(float steps) {
    vec3 color = texture(uTexture, vUv + _Step * steps).rgb;
    if (_Threshold <= 0.0)
        return color;
    return color * clamp((max(color.r, max(color.g, color.b)) - _Threshold) / (1.001 - _Threshold), 0.0, 1.0);
}

void main() {
    vec3 sum = Bright(0.0) * 0.227 + (Bright(1.385) + Bright(-1.385)) * 0.316 + (Bright(3.231) + Bright(-3.231)) * 0.07;
    oColor = vec4(sum * _Gain, 1.0);
}
#endif
