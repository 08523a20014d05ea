#pragma once

#include <QByteArray>

#include <array>

namespace Helvard::Testing {

/// One triangle that faces +z, then its two sets of texture coordinates.
inline QByteArray TriangleBuffer()
{
    const std::array<float, 21> floats{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0.5F, 0.5F, 0.5F, 0, 0};
    return {reinterpret_cast<const char*>(floats.data()), sizeof(floats)};
}

/// A glTF file with one object, "Wall", at (1, 2, 3) and turned to face +x. Each of its slots, M2 and M1, holds the
/// triangle that `bufferUri` names.
inline QByteArray TriangleModel(const QByteArray& bufferUri = "data:application/octet-stream;base64," +
                                                              TriangleBuffer().toBase64())
{
    return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
        "nodes": [{"name": "Root", "children": [1]},
                  {"name": "Wall", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]}],
        "materials": [{"name": "M2"}, {"name": "M1"}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "TEXCOORD_1": 2}, "material": 0},
                                   {"attributes": {"POSITION": 0}, "material": 1}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
                      {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 3, "type": "VEC2"}],
        "bufferViews": [{"buffer": 0, "byteLength": 84}],
        "buffers": [{"byteLength": 84, "uri": ")" +
           bufferUri + "\"}]}";
}

} // namespace Helvard::Testing
