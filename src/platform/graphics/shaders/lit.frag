// The main, transparent and mirror shaders: metallic-roughness shading.

uniform vec4 _GlobalColorCorrection;
// Below 1 for what is seen in a mirror.
uniform vec3 uTint;

out vec4 fragment;

void main()
{
    Surface surface = ReadSurface();
    vec3 toEye = normalize(uEye - vPosition);
    // A metal keeps some of its colour at any angle, or a brass rail seen end on would turn white.
    float facing = clamp(dot(surface.normal, toEye), 0.45 * surface.metallic, 1.0);
    vec3 reflectance = Reflectance(mix(vec3(0.04), surface.albedo, surface.metallic), surface.roughness, facing);
    vec3 irradiance = Irradiance(surface.normal);
    float occlusion = Occlusion(normalize(vNormal));

    // The rougher a metal, the more it shows the light that falls on it and the less the picture of the car.
    float scatter = surface.metallic * min(surface.roughness * 1.4, 0.65);
    vec3 mirrored = reflect(-toEye, surface.normal);
    vec3 seen = Reflection(surface, mirrored);
    vec3 reflected = mix(seen, Scattered(irradiance, seen), scatter) * reflectance * occlusion;
    reflected *= mix(1.0, StripLights(surface, toEye), surface.metallic);
    vec3 body = surface.albedo * (1.0 - surface.metallic) * (1.0 - reflectance) * irradiance * occlusion;
    body += surface.emission;

    float alpha = 1.0;
    if (TRANSPARENT) {
        // Clear glass still reflects, but a surface with no opacity at all is meant to be invisible.
        float gloss = smoothstep(0.0, 0.05, surface.opacity);
        float solid = mix(reflectance.g * gloss, 1.0, surface.opacity);
        body *= surface.opacity / max(solid, 1e-4);
        reflected *= gloss / max(solid, 1e-4);
        alpha = clamp(solid * surface.coverage, 0.0, 1.0);
    }
    // A cube is left uncorrected: what reflects it is corrected in turn.
    vec3 correction = uDrawingCube ? vec3(1.0) : FromSrgb(_GlobalColorCorrection.rgb);
    vec3 light = max((body + reflected) * uTint * correction, 0.0);
    fragment = vec4(min(Encode(light), 1.0), 1.0) * alpha;
}
