#include "platform/graphics/ModelImporter.h"

#include "platform/graphics/ShaderNames.h"

#include <assimp/IOSystem.hpp>
#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <span>
#include <stdexcept>

namespace Helvard::Graphics {

namespace {

/// Stands in for the file system, so that a model cannot name files to be read.
class NoFiles final : public Assimp::IOSystem {
public:
    bool Exists(const char* /*path*/) const override { return false; }
    char getOsSeparator() const override { return '/'; }
    Assimp::IOStream* Open(const char* /*path*/, const char* /*mode*/) override { return nullptr; }
    void Close(Assimp::IOStream* /*stream*/) override {}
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

NodePtr ImportModel(const QByteArray& bytes)
{
    constexpr unsigned Steps =
        aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_GenNormals | aiProcess_GlobalScale;

    Assimp::Importer importer;
    importer.SetIOHandler(new NoFiles); // The importer deletes it.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    const aiScene* file =
        importer.ReadFileFromMemory(bytes.constData(), static_cast<std::size_t>(bytes.size()), Steps, FormatOf(bytes));
    if (!file)
        throw std::runtime_error(importer.GetErrorString());
    if (!file->mRootNode || !file->HasMeshes())
        throw std::runtime_error("The model holds no mesh");
    return ReadNode(*file, *file->mRootNode);
}

} // namespace Helvard::Graphics
