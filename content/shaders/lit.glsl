// Vertex colours under the scene's lights. All light is worked out per vertex: a pixel only adds the shadow.
VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef SHADOWED
VARYING vec3 vKeyColor;
VARYING vec3 vShadowPosition;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _Flash; // replaces the shaded colour as far as its alpha says

// Light reaches a little round the edge, which keeps neighbouring facets of the dark side apart.
float Facing(vec3 normal, vec4 direction) { return max(dot(normal, direction.xyz) * 0.85 + 0.15, 0.0); }

void main() {
    vec3 position = WorldPosition();
    vec3 normal = WorldNormal();
    vec4 paint = aColor * _Color;

    vec3 key = paint.rgb * uLightColors[0].rgb * Facing(normal, uLightDirections[0]);
    vec3 light = mix(uGroundColor.rgb, uSkyColor.rgb, normal.y * 0.5 + 0.5);
    light += uLightColors[1].rgb * Facing(normal, uLightDirections[1]);
    light += uFillColor.rgb * Facing(normal, uFillDirection);

    // Level faces get no rim, or the far ground would turn pale.
    float edge = 1.0 - abs(dot(normal, normalize(uEye.xyz - position)));
    float rim = edge * edge * edge * (1.0 - normal.y * normal.y);
    vec3 color = paint.rgb * light + (paint.rgb * 0.6 + 0.4) * uRimColor.rgb * rim;

    float fog = FogAt(position);
    color = mix(mix(color, _Flash.rgb, _Flash.a), uFogColor.rgb, fog);
    key *= (1.0 - _Flash.a) * (1.0 - fog);
#ifdef SHADOWED
    const float NormalOffset = 0.06; // metres; keeps a surface from shadowing itself
    vShadowPosition = (uShadowProjection * vec4(position + normal * NormalOffset, 1.0)).xyz * 0.5 + 0.5;
    vKeyColor = key;
    vColor = vec4(color, paint.a);
#else
    vColor = vec4(color + key, paint.a);
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = Project(position);
}
#else
#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;

float Sunlight() {
    vec3 texel = vec3(0.5 / vec2(textureSize(uShadowMap, 0)), 0.0);
    float lit = 0.5 * (texture(uShadowMap, vShadowPosition + texel) + texture(uShadowMap, vShadowPosition - texel));
    vec2 fromCentre = abs(vShadowPosition.xy * 2.0 - 1.0);
    return max(mix(0.12, 1.0, lit), smoothstep(0.94, 1.0, max(fromCentre.x, fromCentre.y)));
}
#endif

void main() {
    oColor = vColor;
#ifdef SHADOWED
    oColor.rgb += vKeyColor * Sunlight();
#endif
#ifdef TEXTURED
    oColor *= texture(uTexture, vUv);
#endif
}
#endif
