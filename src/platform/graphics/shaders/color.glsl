// Light is linear. Textures and the screen are sRGB; the reflection cube has a wider range.

uniform bool uDrawingCube;

const float CubeRange = 4.0;

// Polynomial and square-root fits of the sRGB curve, after Ian Taylor: pow() is dear without a GPU.
vec3 FromSrgb(vec3 c)
{
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}

vec3 ToSrgb(vec3 c)
{
    vec3 root2 = sqrt(c);
    vec3 root4 = sqrt(root2);
    return max(0.662002687 * root2 + 0.684122060 * root4 - 0.323583601 * sqrt(root4) - 0.0225411470 * c, 0.0);
}

vec3 FromCube(vec3 c)
{
    return c * c * CubeRange;
}

// The shoulder of the Khronos PBR Neutral curve. Below it nothing changes, so a finish matches its thumbnail.
vec3 ToneMap(vec3 c)
{
    const float Start = 0.76;
    const float Room = 1.0 - Start;
    float peak = max(max(c.r, c.g), max(c.b, Start));
    float compressed = 1.0 - Room * Room / (peak + Room - Start);
    return mix(vec3(compressed), c * (compressed / peak), 1.0 / (0.3 * (peak - compressed) + 1.0));
}

vec3 Encode(vec3 light)
{
    return uDrawingCube ? sqrt(light / CubeRange) : ToSrgb(ToneMap(light));
}
