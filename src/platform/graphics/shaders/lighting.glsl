// The light inside the car's box: what falls on a surface, and what it reflects.

uniform vec3 uEye;
uniform vec4 ElevatorCarMin, ElevatorCarMax, ElevatorCarProbePosition;
uniform samplerCube zelvorMainReflection;
uniform float uCubeEdge;
uniform float AnisotropyStrength;
uniform sampler2D _LightMap, _AOMap;
uniform vec4 _LightMap_T;
uniform float _LightmapIntensity;

// For surfaces without a light map: a luminous ceiling, and the light that the walls pass on.
float CeilingLight(vec3 normal)
{
    vec3 low = ElevatorCarMin.xyz;
    vec3 high = ElevatorCarMax.xyz;
    vec3 lamp = mix(clamp(vPosition, low, high), (low + high) * 0.5, 0.7);
    lamp.y = high.y + 0.25;
    vec3 toLamp = lamp - vPosition;
    float distance2 = dot(toLamp, toLamp) + 1e-4;
    float direct = max(dot(normal, toLamp) * inversesqrt(distance2) * 0.8 + 0.2, 0.0) / (0.75 + 0.22 * distance2);
    return 0.7 + 0.9 * direct;
}

// 1 shows a finish in its own colour.
vec3 Irradiance(vec3 normal)
{
    if (!HAS_LIGHT_MAP)
        return vec3(CeilingLight(normal) * _LightmapIntensity);
    // The map knows only the flat surface; relief that leans towards the ceiling catches more of its light.
    float relief = HAS_BUMP_MAP ? 1.0 + 0.6 * (normal.y - normalize(vNormal).y) : 1.0;
    return FromSrgb(texture(_LightMap, vUv2 * _LightMap_T.xy).rgb) * (2.0 * relief * _LightmapIntensity);
}

// Less of the room's light reaches into the car's corners and along the foot of its walls, and a wall has less of the
// ceiling's light the further down it is. A surface is shaded by the faces of the car's box that stand across it, the
// more the closer it is; the floor shades more than the luminous ceiling. Outside the box, as on the car's shell,
// nothing is shaded.
float CornerShade(vec3 normal)
{
    vec3 low = ElevatorCarMin.xyz;
    vec3 high = ElevatorCarMax.xyz;
    vec3 outside = max(low - vPosition, vPosition - high);
    float inside = 1.0 - smoothstep(0.005, 0.03, max(max(outside.x, outside.y), outside.z));
    vec3 across = 1.0 - abs(normal);
    vec3 fromLow = max(vPosition - low, 0.0);
    vec3 fromHigh = max(high - vPosition, 0.0);
    vec3 nearLow = exp(-fromLow * vec3(4.0, 3.5, 4.0)) * vec3(0.42, 0.5, 0.42);
    vec3 nearHigh = exp(-fromHigh * vec3(4.0, 8.0, 4.0)) * vec3(0.42, 0.2, 0.42);
    vec3 open = 1.0 - (nearLow + nearHigh) * across * inside;
    float height = clamp(fromLow.y / max(high.y - low.y, 0.1), 0.0, 1.0);
    float fallOff = 1.0 - 0.3 * (1.0 - height) * across.y * inside;
    return open.x * open.y * open.z * fallOff;
}

// A light map has the corners in it already, and a neutral one must keep a finish in its own colour.
float Occlusion(vec3 normal)
{
    float shade = HAS_LIGHT_MAP ? 1.0 : CornerShade(normal);
    return HAS_AO_MAP ? texture(_AOMap, vUv2 * _LightMap_T.xy).r * shade : shade;
}

// What surfaces reflect until the probe has seen the car: a dark floor, grey walls and a bright ceiling.
vec3 NeutralRoom(vec3 direction, float spread)
{
    float soft = 0.15 + spread;
    float walls = smoothstep(-0.45 - soft, -0.45 + soft, direction.y);
    float ceiling = smoothstep(0.7 - soft, 0.7 + soft, direction.y);
    return vec3(0.22 + 0.36 * walls + 0.7 * ceiling);
}

// Follows the ray to the car's box and looks that point up from the probe (Lagarde's parallax-corrected cube map).
// The cone of a rough reflection is wider the further it has come, and picks a smaller mipmap.
vec3 Surroundings(vec3 direction, float spread)
{
    if (!HAS_REFLECTION)
        return NeutralRoom(direction, spread);
    vec3 start = clamp(vPosition, ElevatorCarMin.xyz, ElevatorCarMax.xyz);
    vec3 ahead = mix(start - ElevatorCarMin.xyz, ElevatorCarMax.xyz - start, step(0.0, direction));
    vec3 reach = ahead / max(abs(direction), 1e-5);
    float travelled = min(min(reach.x, reach.y), reach.z);
    vec3 fromProbe = start + direction * travelled - ElevatorCarProbePosition.xyz;
    float texels = spread * uCubeEdge * (0.25 + 0.5 * travelled) * inversesqrt(dot(fromProbe, fromProbe) + 1e-4);
    return FromCube(textureLod(zelvorMainReflection, fromProbe, log2(clamp(texels, 1.0, uCubeEdge * 0.25))).rgb);
}

// What a rough metal scatters of the light that falls on it. A light map holds the light of the car's own walls; a
// fitting has none, so it takes the colour of what it reflects, or a brass rail in a brass car would scatter the
// plain light of the ceiling and read paler than the walls it stands against.
vec3 Scattered(vec3 irradiance, vec3 reflection)
{
    if (HAS_LIGHT_MAP)
        return irradiance;
    float level = dot(reflection, vec3(0.2126, 0.7152, 0.0722));
    return irradiance * mix(vec3(1.0), min(reflection / max(level, 1e-3), 2.0), 0.35);
}

vec3 Reflection(Surface surface, vec3 direction)
{
    float spread = surface.roughness * surface.roughness * 2.0;
    if (ANISOTROPY_TAPS < 2)
        return Surroundings(direction, spread);

    // The grooves of a brushed surface fan the reflection out across the grain.
    vec3 across = surface.tangent * (surface.roughness * AnisotropyStrength * 2.4 / float(ANISOTROPY_TAPS));
    vec3 sum = vec3(0.0);
    for (int tap = 0; tap < ANISOTROPY_TAPS; ++tap)
        sum += Surroundings(normalize(direction + across * (float(tap) - 0.5 * float(ANISOTROPY_TAPS - 1))), spread);
    return sum / float(ANISOTROPY_TAPS);
}

// A closed car is evenly lit, so satin metal would reflect an even grey and pass for paint. Like a photographer, stand
// strip lights around it: their soft bands glide over the metal as the eye moves.
float StripLights(Surface surface, vec3 toEye)
{
    // Fine relief bends the bands only a little, or they would break up into moire.
    vec3 direction = reflect(-toEye, HAS_BUMP_MAP ? normalize(vNormal * 3.0 + surface.normal) : surface.normal);
    float phase = 6.0 * atan(direction.x, direction.z + 1e-6) + 2.8 * (vPosition.x + vPosition.z) + 1.3 * direction.y + 2.2;
    float bands = 0.5 + 0.34 * sin(phase) + 0.16 * sin(2.0 * phase + 1.0);
    float satin = smoothstep(0.05, 0.2, surface.roughness) * (1.0 - surface.roughness);
    // On a thin tube the bands would be finer than a pixel, and flicker.
    float resolved = 1.0 / (1.0 + 14.0 * dot(fwidth(vNormal), vec3(1.0)));
    float contrast = satin * resolved * length(direction.xz) * (1.0 - 0.5 * abs(surface.normal.y));
    float overhead = 0.7 * direction.y * direction.y * direction.y;
    return 1.05 + contrast * (2.2 * bands * bands - 0.7) + overhead;
}

// The share of the surroundings that is reflected: Karis's fit of the split-sum look-up table.
vec3 Reflectance(vec3 headOn, float roughness, float facing)
{
    vec4 r = roughness * vec4(-1.0, -0.0275, -0.572, 0.022) + vec4(1.0, 0.0425, 1.04, -0.04);
    float a004 = min(r.x * r.x, exp2(-9.28 * facing)) * r.x + r.y;
    vec2 terms = vec2(-1.04, 1.04) * a004 + r.zw;
    return headOn * terms.x + terms.y;
}
