// The vertex stage of every shader.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec4 aTangent;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform float _Rotation;

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec2 vUv2;
// The directions in which the turned texture coordinates grow.
out vec3 vTangent;
out vec3 vBitangent;
flat out vec2 vTurn;

// A mirror is drawn several times, and must reach the same depth each time.
invariant gl_Position;

void main()
{
    vec4 position = uModel * vec4(aPosition, 1.0);
    vec3 tangent = normalize(mat3(uModel) * aTangent.xyz);
    vec3 bitangent = normalize(mat3(uModel) * cross(aNormal, aTangent.xyz)) * aTangent.w;
    vec2 turn = vec2(cos(radians(_Rotation)), sin(radians(_Rotation)));

    vPosition = position.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vUv = vec2(turn.x * aUv.x + turn.y * aUv.y, turn.x * aUv.y - turn.y * aUv.x);
    vUv2 = aUv2;
    vTangent = turn.x * tangent + turn.y * bitangent;
    vBitangent = turn.x * bitangent - turn.y * tangent;
    vTurn = turn;
    gl_Position = uViewProjection * position;
}
