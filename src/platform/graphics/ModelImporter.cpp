#include "platform/graphics/ModelImporter.h"

#include "platform/core/Json.h"
#include "platform/graphics/ShaderNames.h"

#include <QUrl>
#include <QtEndian>

#include <assimp/IOSystem.hpp>
#include <assimp/Importer.hpp>
#include <assimp/MemoryIOWrapper.h>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <stdexcept>

namespace Helvard::Graphics {

namespace {

/// The path without "." and empty steps, when it stays within the model's folder, whatever that folder is.
std::optional<QString> PathBeside(const QString& reference)
{
    if (reference.startsWith(u'/') || reference.contains(u'\\') || reference.contains(u':') ||
        reference.contains(QChar::Null))
        return std::nullopt;
    QStringList steps = reference.split(u'/', Qt::SkipEmptyParts);
    steps.removeAll(u"."_s);
    if (steps.isEmpty() || steps.contains(u".."_s))
        return std::nullopt;
    return steps.join(u'/');
}

/// Stands in for the file system: the importer sees the files beside the model that `read` gives, and no others.
class CompanionFiles final : public Assimp::IOSystem {
public:
    explicit CompanionFiles(const CompanionReader& read) : m_read(read) {}

    bool Exists(const char* path) const override { return Find(path) != nullptr; }
    char getOsSeparator() const override { return '/'; }

    Assimp::IOStream* Open(const char* path, const char* /*mode*/) override
    {
        const QByteArray* bytes = Find(path);
        return bytes ? new Assimp::MemoryIOStream(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                                  static_cast<std::size_t>(bytes->size()))
                     : nullptr;
    }

    void Close(Assimp::IOStream* stream) override { delete stream; }

    /// Why a file could not be had; empty when none was refused.
    const std::string& Refusal() const { return m_refusal; }

private:
    /// The importer's streams point into the files, which therefore stay until the import has ended.
    /// Once a reference has been refused, so is every later one: the importer would go on to guess at other places.
    const QByteArray* Find(const char* path) const
    {
        if (!m_refusal.empty())
            return nullptr;
        // References are URIs, so a blank in a name is written "%20".
        const QString reference = QUrl::fromPercentEncoding(path);
        const std::optional<QString> beside = PathBeside(reference);
        if (!beside)
            return Refuse("The model refers to " + reference.toStdString() + ", outside its package");
        if (const auto found = m_files.find(*beside); found != m_files.end())
            return &found->second;

        std::optional<QByteArray> bytes;
        try {
            bytes = m_read ? m_read(*beside) : std::nullopt;
        } catch (const std::exception& error) {
            return Refuse("The model's file " + beside->toStdString() + " cannot be read: " + error.what());
        }
        if (!bytes)
            return Refuse("The model refers to " + beside->toStdString() + ", which its package does not hold");
        return &m_files.emplace(*beside, std::move(*bytes)).first->second;
    }

    const QByteArray* Refuse(std::string reason) const
    {
        m_refusal = std::move(reason);
        return nullptr;
    }

    const CompanionReader& m_read;
    mutable std::map<QString, QByteArray> m_files;
    mutable std::string m_refusal;
};

const char* FormatOf(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(256).trimmed();
    if (head.startsWith("glTF"))
        return "glb";
    if (head.startsWith('{'))
        return "gltf";
    if (head.contains("FBX"))
        return "fbx";
    throw std::runtime_error("Not a glTF or FBX file");
}

struct GltfAsset {
    QString version;

    HELVARD_JSON_RECORD(GltfAsset, version)
};

struct GltfHead {
    GltfAsset asset;

    HELVARD_JSON_RECORD(GltfHead, asset)
};

/// The JSON of a binary glTF file: its first chunk.
QByteArrayView JsonChunkOf(const QByteArray& bytes)
{
    constexpr qsizetype VersionAt = 4;
    constexpr qsizetype ChunkLengthAt = 12;
    constexpr qsizetype ChunkAt = 20;
    if (bytes.size() < ChunkAt)
        throw std::runtime_error("The glTF file is cut short");
    const auto version = qFromLittleEndian<quint32>(bytes.constData() + VersionAt);
    if (version != 2)
        throw std::runtime_error("glTF " + std::to_string(version) + ".0 is not supported, only glTF 2.0");
    const auto length = qFromLittleEndian<quint32>(bytes.constData() + ChunkLengthAt);
    return QByteArrayView(bytes).sliced(ChunkAt, std::min<qsizetype>(length, bytes.size() - ChunkAt));
}

/// Finds a key that an object names twice. Readers differ on which of the two counts: ours takes the last, the
/// importer the first.
class RepeatedKeys final : public nlohmann::json_sax<nlohmann::json> {
public:
    /// Empty when every key is named once, or when the text is no JSON.
    static std::string In(QByteArrayView json)
    {
        RepeatedKeys finder;
        nlohmann::json::sax_parse(json.begin(), json.end(), &finder);
        return finder.m_repeated;
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool start_object(std::size_t) override
    {
        m_open.emplace_back();
        return true;
    }

    bool end_object() override
    {
        m_open.pop_back();
        return true;
    }

    bool key(string_t& key) override
    {
        if (m_open.back().insert(key).second)
            return true;
        m_repeated = key;
        return false;
    }

private:
    /// The keys met so far in each object that is open.
    std::vector<std::set<std::string>> m_open;
    std::string m_repeated;
};

/// Versions before 2.0 take another reader, which leaks what it has read when it fails; they are refused here.
void RequireGltf2(const QByteArray& bytes, const char* format)
{
    const QByteArrayView json = qstrcmp(format, "glb") == 0 ? JsonChunkOf(bytes) : QByteArrayView(bytes);
    const std::optional<GltfHead> head = Json::TryRead<GltfHead>(json);
    if (!head)
        throw std::runtime_error("The glTF file is damaged");
    if (const std::string repeated = RepeatedKeys::In(json); !repeated.empty())
        throw std::runtime_error("The glTF file names \"" + repeated.substr(0, 64) + "\" twice in one object");
    // Without a version, a file follows the rules of glTF 1.0.
    const QString version = head->asset.version.isNull() ? u"1.0"_s : head->asset.version.left(16);
    if (!version.startsWith(u"2."))
        throw std::runtime_error("glTF " + version.toStdString() + " is not supported, only glTF 2.0");
}

QVector3D ToScene(const aiVector3D& vector)
{
    return {-vector.x, vector.y, vector.z};
}

Vertex ReadVertex(const aiMesh& mesh, unsigned index)
{
    const auto uv = [&](unsigned set) {
        return mesh.HasTextureCoords(set)
                   ? QVector2D(mesh.mTextureCoords[set][index].x, mesh.mTextureCoords[set][index].y)
                   : QVector2D();
    };
    return {ToScene(mesh.mVertices[index]), mesh.HasNormals() ? ToScene(mesh.mNormals[index]) : QVector3D(0, 1, 0),
            uv(0), uv(mesh.HasTextureCoords(1) ? 1 : 0)};
}

MaterialPtr ReadMaterial(const aiMaterial& source)
{
    auto material = std::make_shared<Material>(Shader::Main, QString::fromUtf8(source.GetName().C_Str()));
    if (aiColor4D color; source.Get(AI_MATKEY_COLOR_DIFFUSE, color) == aiReturn_SUCCESS)
        material->SetVector(Property::BaseColor, {color.r, color.g, color.b, 1});
    return material;
}

/// The file keeps one mesh per material; they become the slots of one mesh.
void ReadGeometry(const aiScene& file, const aiNode& source, Node& node)
{
    std::vector<Vertex> vertices;
    std::vector<Triangles> slotTriangles;
    std::vector<MaterialPtr> materials;
    for (const unsigned meshIndex : std::span(source.mMeshes, source.mNumMeshes)) {
        const aiMesh& mesh = *file.mMeshes[meshIndex];
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (unsigned index = 0; index < mesh.mNumVertices; ++index)
            vertices.push_back(ReadVertex(mesh, index));

        Triangles& triangles = slotTriangles.emplace_back();
        for (const aiFace& face : std::span(mesh.mFaces, mesh.mNumFaces)) {
            if (face.mNumIndices == 3)
                triangles.insert(triangles.end(),
                                 {first + face.mIndices[0], first + face.mIndices[1], first + face.mIndices[2]});
        }
        materials.push_back(ReadMaterial(*file.mMaterials[mesh.mMaterialIndex]));
    }
    node.SetMesh(std::make_shared<Mesh>(std::move(vertices), std::move(slotTriangles)));
    node.SetMaterials(std::move(materials));
}

/// Points and lines are left out, and so is a mesh that no node shows.
bool HasTriangles(const aiScene& file, const aiNode& node)
{
    for (const unsigned meshIndex : std::span(node.mMeshes, node.mNumMeshes)) {
        const aiMesh& mesh = *file.mMeshes[meshIndex];
        if (std::ranges::any_of(std::span(mesh.mFaces, mesh.mNumFaces),
                                [](const aiFace& face) { return face.mNumIndices == 3; }))
            return true;
    }
    return std::ranges::any_of(std::span(node.mChildren, node.mNumChildren),
                               [&](const aiNode* child) { return HasTriangles(file, *child); });
}

NodePtr ReadNode(const aiScene& file, const aiNode& source)
{
    aiVector3D scale;
    aiQuaternion rotation;
    aiVector3D position;
    source.mTransformation.Decompose(scale, rotation, position);

    NodePtr node = Node::Create(QString::fromUtf8(source.mName.C_Str()));
    node->SetLocalPosition(ToScene(position));
    node->SetLocalRotation({rotation.w, rotation.x, -rotation.y, -rotation.z});
    node->SetLocalScale({scale.x, scale.y, scale.z});
    if (source.mNumMeshes > 0)
        ReadGeometry(file, source, *node);
    for (const aiNode* child : std::span(source.mChildren, source.mNumChildren))
        ReadNode(file, *child)->SetParent(node.get());
    return node;
}

} // namespace

NodePtr ImportModel(const QByteArray& bytes, const CompanionReader& companions)
{
    constexpr unsigned Steps =
        aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_GenNormals | aiProcess_GlobalScale;

    const char* format = FormatOf(bytes);
    if (qstrcmp(format, "fbx") != 0)
        RequireGltf2(bytes, format);

    Assimp::Importer importer;
    auto* files = new CompanionFiles(companions);
    importer.SetIOHandler(files); // The importer deletes it.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    const aiScene* file =
        importer.ReadFileFromMemory(bytes.constData(), static_cast<std::size_t>(bytes.size()), Steps, format);
    if (!file)
        throw std::runtime_error(files->Refusal().empty() ? importer.GetErrorString() : files->Refusal());
    if (!file->mRootNode || !file->HasMeshes())
        throw std::runtime_error("The model holds no mesh");
    if (!HasTriangles(*file, *file->mRootNode))
        throw std::runtime_error("The model holds nothing to draw, no triangles");
    return ReadNode(*file, *file->mRootNode);
}

} // namespace Helvard::Graphics
