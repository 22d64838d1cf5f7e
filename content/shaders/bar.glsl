// A rounded bar in an ink frame, of any length, filled from the left. A health bar sets `_Health`, others `_Progress`.
VARYING vec2 vPosition; // in half heights from the centre
VARYING float vHalfLength;

#ifdef VERTEX
void main() {
    vHalfLength = length(uModel[0].xyz) / max(length(uModel[1].xyz), 1e-4);
    vPosition = (aUv * 2.0 - 1.0) * vec2(vHalfLength, 1.0);
    gl_Position = Project(WorldPosition());
}
#else
uniform float _Health;
uniform float _Progress;
uniform float _Alpha;
uniform vec4 _Color;
uniform vec4 _LowColor; // takes over as the bar empties, as far as its alpha says
uniform vec4 _BackColor;

const vec3 Ink = vec3(0.078, 0.106, 0.204);
const float Frame = 0.34;

void main() {
    float share = max(_Health, _Progress);
    float pixel = fwidth(vPosition.y);
    float fromAxis = length(vec2(max(abs(vPosition.x) - vHalfLength + 1.0, 0.0), vPosition.y));
    float fillEnd = (share * 2.0 - 1.0) * (vHalfLength - Frame + pixel);

    vec3 fill = mix(_Color.rgb, _LowColor.rgb, _LowColor.a * (1.0 - smoothstep(0.2, 0.55, share)));
    fill = mix(fill * 0.85, fill + 0.15, smoothstep(-0.3, 0.4, vPosition.y));
    vec3 color = mix(_BackColor.rgb, fill, clamp((fillEnd - vPosition.x) / pixel + 0.5, 0.0, 1.0));
    color = mix(Ink, color, clamp((1.0 - Frame - fromAxis) / pixel + 0.5, 0.0, 1.0));
    oColor = vec4(color, _Alpha * clamp((1.0 - fromAxis) / pixel, 0.0, 1.0));
}
#endif
