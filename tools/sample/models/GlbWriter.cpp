/*
 * Turns a model into the bytes of a binary glTF file. Each piece goes through one Gltf object,
 * which grows two stores side by side: a JSON tree of nodes, meshes and accessors, and a buffer of
 * vertex data that the tree points into by byte offset. Entries refer to one another by list
 * index, so the lists may only grow at the end. Finish belongs last, because it records the
 * buffer's final length before it packs both stores behind the header.
 */
#include "sample/models/GlbWriter.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>

namespace Helvard::Sample {
namespace {

constexpr int FloatComponent = 5126;
constexpr quint32 GlbVersion = 2;
constexpr qsizetype GlbHeaderSize = 12;
constexpr qsizetype Alignment = 4;

QByteArray Word(quint32 value)
{
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(const QByteArray& type, QByteArray data, char padding)
{
    // The outer modulo matters when the size already fits: 10 bytes gain 2, but 8 gain (4 - 0) % 4
    // = 0 instead of 4. The length written next counts the padding.
    data.append((Alignment - data.size() % Alignment) % Alignment, padding);
    return Word(quint32(data.size())) + type + data;
}

/// glTF counts v from the top of a picture.
std::array<float, 2> Flipped(QVector2D uv)
{
    return {uv.x(), 1 - uv.y()};
}

std::array<float, 3> Components(QVector3D vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

class Gltf {
public:
    // The root must be node 0, since the scene in m_json names that index and AddNode hangs its
    // children there.
    explicit Gltf(const QString& rootName) { m_json["nodes"].push_back({{"name", rootName}}); }

    void AddNode(const QString& name, const Piece& piece)
    {
        Document primitives;
        for (const auto& [slot, vertices] : piece.geometry.Triangles()) {
            primitives.push_back({{"attributes", Attributes(vertices, piece)}, {"material", Material(slot)}});
        }
        // The list's size is the index that the new node is about to get, so nothing else may add
        // a node before the last line here.
        m_json["nodes"][0]["children"].push_back(m_json["nodes"].size());
        const size_t mesh = Add("meshes", {{"name", name}, {"primitives", primitives}});
        Add("nodes", {{"name", name}, {"mesh", mesh}, {"translation", Components(piece.origin)}});
    }

    QByteArray Finish()
    {
        Add("buffers", {{"byteLength", m_buffer.size()}});
        // Spaces keep the padded JSON valid. The explicit length for BIN keeps its zero byte,
        // which a plain C string would lose.
        const QByteArray chunks = Chunk("JSON", QByteArray::fromStdString(m_json.dump()), ' ') +
                                  Chunk(QByteArray("BIN\0", Alignment), m_buffer, '\0');
        return "glTF" + Word(GlbVersion) + Word(quint32(GlbHeaderSize + chunks.size())) + chunks;
    }

private:
    size_t Add(const char* list, Document entry)
    {
        m_json[list].push_back(std::move(entry));
        return m_json[list].size() - 1;
    }

    int Material(int slot)
    {
        // Slots count from 1 and materials from 0. If slot 3 comes first, M1, M2 and M3 are added
        // and the result is 2; a later slot 1 reuses M1.
        while (std::cmp_less(m_json["materials"].size(), slot)) {
            Add("materials", {{"name", u"M%1"_s.arg(m_json["materials"].size() + 1)}});
        }
        return slot - 1;
    }

    Document Attributes(const std::vector<Vertex>& vertices, const Piece& piece)
    {
        Document attributes = {
            {"POSITION", Accessor(vertices, [&](const Vertex& v) { return Components(v.position - piece.origin); })},
            {"NORMAL", Accessor(vertices, [](const Vertex& v) { return Components(v.normal); })},
            {"TEXCOORD_0", Accessor(vertices, [](const Vertex& v) { return Flipped(v.uv); })},
        };
        if (piece.lit) {
            attributes["TEXCOORD_1"] = Accessor(vertices, [](const Vertex& v) { return Flipped(v.lightUv); });
        }
        return attributes;
    }

    // Needs at least one vertex, because the bounds start from the first. The number of values
    // that `read` returns also decides the type, so three give VEC3.
    size_t Accessor(const std::vector<Vertex>& vertices, const auto& read)
    {
        const qsizetype start = m_buffer.size();
        auto low = read(vertices.front());
        auto high = low;
        for (const Vertex& vertex : vertices) {
            const auto values = read(vertex);
            for (size_t axis = 0; axis < values.size(); ++axis) {
                low.at(axis) = std::min(low.at(axis), values.at(axis));
                high.at(axis) = std::max(high.at(axis), values.at(axis));
                // Copies the float's bits; a plain conversion would cut the value to a whole
                // number.
                m_buffer += Word(std::bit_cast<quint32>(values.at(axis)));
            }
        }
        const size_t view =
            Add("bufferViews", {{"buffer", 0}, {"byteOffset", start}, {"byteLength", m_buffer.size() - start}});
        return Add("accessors", {{"bufferView", view},
                                 {"componentType", FloatComponent},
                                 {"count", vertices.size()},
                                 {"type", u"VEC%1"_s.arg(low.size())},
                                 {"min", low},
                                 {"max", high}});
    }

    Document m_json = Document::parse(R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]})");
    QByteArray m_buffer;
};

} // namespace

QByteArray ToGlb(const ModelSource& model)
{
    Gltf gltf(model.Id());
    for (const Piece& piece : model.pieces) {
        gltf.AddNode(model.Qualified(piece.name), piece);
    }
    return gltf.Finish();
}

} // namespace Helvard::Sample
