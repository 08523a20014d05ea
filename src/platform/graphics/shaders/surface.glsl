// Reads a material's properties and maps at one point.

in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec2 vUv2;
in vec3 vTangent;
in vec3 vBitangent;
flat in vec2 vTurn;

uniform vec4 _BaseColor, _EmissiveColor;
uniform float _BaseContrast, _BumpScale, _Roughness, _Metallic, _EmissiveIntensity, _Opacity;
uniform sampler2D _BaseMap, _BumpMap, _RoughnessMap, _MetallicMap, _EmissiveMap, _AlphaMap;
uniform vec4 _BaseMap_T, _BaseMap_O, _BumpMap_T, _RoughnessMap_T, _MetallicMap_T, _EmissiveMap_T, _AlphaMap_T;

struct Surface {
    vec3 albedo;
    vec3 emission;
    vec3 normal;
    // Across the grain.
    vec3 tangent;
    float roughness;
    float metallic;
    // How much of the surface is there at all, and how much of that is opaque.
    float coverage;
    float opacity;
};

struct Mapping {
    vec2 uv;
    vec3 tangent;
    vec3 bitangent;
};

// Projects along whichever of the three world axes the surface faces most, which costs one look-up and not three.
Mapping Triplanar()
{
    vec3 facing = abs(vNormal);
    vec3 side = sign(vNormal);
    bool level = facing.y > max(facing.x, facing.z);
    vec3 right = level ? vec3(1.0, 0.0, 0.0) : facing.x > facing.z ? vec3(0.0, 0.0, side.x) : vec3(-side.z, 0.0, 0.0);
    vec3 up = level ? vec3(0.0, 0.0, side.y) : vec3(0.0, 1.0, 0.0);
    vec3 tangent = vTurn.x * right + vTurn.y * up;
    vec3 bitangent = vTurn.x * up - vTurn.y * right;
    return Mapping(vec2(dot(vPosition, tangent), dot(vPosition, bitangent)), tangent, bitangent);
}

Mapping Map(bool triplanar)
{
    if (triplanar)
        return Triplanar();
    return Mapping(vUv, vTangent, vBitangent);
}

// Walls are mostly seen at a slant, where the unbiased mipmap would blur their grain away.
vec4 Look(sampler2D map, vec2 uv)
{
    return texture(map, uv, -0.75);
}

Surface ReadSurface()
{
    Surface surface;

    Mapping albedoMapping = Map(_TRIPLANAR_ALBEDO);
    vec4 base = _BaseColor;
    if (HAS_BASE_MAP)
        base *= Look(_BaseMap, albedoMapping.uv * _BaseMap_T.xy + _BaseMap_O.xy);
    surface.albedo = FromSrgb(clamp((base.rgb - 0.5) * _BaseContrast + 0.5, 0.0, 1.0));
    surface.tangent = albedoMapping.tangent;

    surface.normal = normalize(vNormal);
    if (HAS_BUMP_MAP) {
        Mapping mapping = Map(_TRIPLANAR_NORMAL);
        vec3 bump = texture(_BumpMap, mapping.uv * _BumpMap_T.xy).xyz * 2.0 - 1.0;
        vec3 slope = mapping.tangent * bump.x + mapping.bitangent * bump.y;
        surface.normal = normalize(slope * _BumpScale + surface.normal * max(bump.z, 0.05));
    }

    surface.roughness = clamp(_Roughness, 0.0, 1.0);
    if (HAS_ROUGHNESS_MAP)
        surface.roughness *= Look(_RoughnessMap, Map(_TRIPLANAR_ROUGHNESS).uv * _RoughnessMap_T.xy).g;

    surface.metallic = clamp(_Metallic, 0.0, 1.0);
    if (HAS_METALLIC_MAP)
        surface.metallic *= Look(_MetallicMap, Map(_TRIPLANAR_METALNESS).uv * _MetallicMap_T.xy).b;

    vec3 glow = _EmissiveColor.rgb;
    if (HAS_EMISSIVE_MAP)
        glow *= Look(_EmissiveMap, Map(_TRIPLANAR_EMISSION).uv * _EmissiveMap_T.xy).rgb;
    surface.emission = FromSrgb(glow) * _EmissiveIntensity;

    surface.coverage = base.a;
    if (HAS_ALPHA_MAP)
        surface.coverage *= texture(_AlphaMap, (_UV2_ALPHA ? vUv2 : vUv) * _AlphaMap_T.xy).g;
    surface.opacity = clamp(_Opacity, 0.0, 1.0);
    return surface;
}
