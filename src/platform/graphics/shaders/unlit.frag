// The unlit shader; with colour writes off, also the stencil shader.

in vec2 vUv;

uniform vec4 _BaseColor, _BaseMap_T, _BaseMap_O;
uniform sampler2D _BaseMap;

out vec4 fragment;

void main()
{
    vec4 color = _BaseColor;
    if (HAS_BASE_MAP)
        color *= texture(_BaseMap, vUv * _BaseMap_T.xy + _BaseMap_O.xy);
    fragment = vec4(uDrawingCube ? Encode(FromSrgb(color.rgb)) : color.rgb, 1.0) * color.a;
}
