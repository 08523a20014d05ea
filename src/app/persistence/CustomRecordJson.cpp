/*
 * Turns lists of records into JSON arrays and back. Each record type has one Describe, which names
 * its keys and hands each field to a form: Writer copies the fields into a JSON object, while
 * Reader assigns them from one. WriteOnly and ReadOnly do nothing on one of the two sides, which
 * is how a key can exist in one direction alone. Reading is all or nothing: one record without an
 * id rejects the whole text, so that a caller does not go on with half a list.
 */
#include "app/persistence/CustomRecordJson.h"

#include "data/catalogue/Finish.h"
#include "data/materials/Material.h"
#include "data/materials/Texture.h"
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace Helvard::Controllers::CustomRecordJson {
namespace {

using Data::Finish;
using Data::Material;
using Data::Texture;
using Json::Document;

/// Builds the object of one record.
class Writer {
public:
    template <typename T>
    void Field(const char* key, const T& value)
    {
        m_object[key] = ToValue(value);
    }
    /// A key that is written but never read back.
    template <typename T>
    void WriteOnly(const char* key, const T& value)
    {
        Field(key, value);
    }
    /// A key that is read when it is there, but never written.
    template <typename T>
    void ReadOnly(const char*, const T&)
    {
    }

    const Document& Object() const { return m_object; }

private:
    // The overload is picked by the field's type. An int would suit bool and float equally well
    // and not compile, so a field of a new type needs its own overload.
    static Document ToValue(bool flag) { return flag; }
    /// By way of its shortest text, so that 0.1F is not written as 0.10000000149011612.
    static Document ToValue(float number) { return Json::Write(number).toDouble(); }
    // A null string becomes null, while an empty one that is not null stays "".
    static Document ToValue(const QString& text) { return text.isNull() ? Document() : Document(text.toStdString()); }
    static Document ToValue(const Data::Image& image) { return image.url.isNull() ? Document() : Url(image.url); }
    // No file gives null, but a file with a null url gives an object whose "Url" is null. Reader
    // keeps the two apart in the same way.
    static Document ToValue(const std::optional<Data::File>& file) { return file ? Url(file->url) : Document(); }
    // Json::Write gives text, so the list is parsed again to become part of the object.
    static Document ToValue(const QStringList& texts) { return Json::ParseDocument(Json::Write(texts)); }
    static Document Url(const QString& url) { return Document::object({{"Url", ToValue(url)}}); }

    Document m_object = Document::object();
};

/// Fills one record from its object. A field whose key is missing, null or of the wrong kind is emptied.
class Reader {
public:
    explicit Reader(const Document& object) : m_object(object) {}

    template <typename T>
    void Field(const char* key, T& field) const
    {
        const Document* value = Find(key);
        // The member is turned back into text so that the typed reader can judge it. Without a
        // usable value the field becomes T{}, so false or 0, whatever default the record type
        // declares.
        field = value ? Json::TryRead<T>(QByteArray::fromStdString(value->dump())).value_or(T{}) : T{};
    }
    // Preferred to the template for an Image, being an exact match that is no template. A missing
    // key leaves the image as it was, which is empty enough only because Read fills new records.
    void Field(const char* key, Data::Image& image) const
    {
        if (const Document* value = Find(key))
            Reader(*value).Field("Url", image.url);
    }
    void Field(const char* key, std::optional<Data::File>& file) const
    {
        // The file is created only for an object, so null or a plain string leaves it unset. An
        // object without "Url" still creates one, with a null url.
        if (const Document* value = Find(key); value && value->is_object())
            Reader(*value).Field("Url", file.emplace().url);
    }
    // Leaves the field untouched, so a new record keeps its own default here.
    template <typename T>
    void WriteOnly(const char*, const T&) const
    {
    }
    template <typename T>
    void ReadOnly(const char* key, T& field) const
    {
        Field(key, field);
    }

private:
    const Document* Find(const char* key) const
    {
        if (!m_object.is_object())
            return nullptr;
        // Walks the members because a lookup by key would heed letter case: "id", "ID" and "Id"
        // all match "Id". If several are present, the first one met counts.
        for (auto member = m_object.begin(); member != m_object.end(); ++member) {
            if (qstricmp(member.key().c_str(), key) == 0)
                return &member.value();
        }
        return nullptr;
    }

    // Refers to the object without owning it, so the parsed document must outlive the Reader.
    const Document& m_object;
};

// One list of keys a record, in file order, drives both the Writer and the Reader.

template <typename Form>
void Describe(Form& form, Finish& finish)
{
    form.Field("Id", finish.id);
    form.Field("Materials", finish.materials);
    form.Field("Types", finish.types);
    form.Field("Categories", finish.categories);
    form.Field("Image", finish.image);
    form.Field("Name", finish.name);
    form.Field("Premium", finish.premium);
    form.Field("Finishes", finish.finishes);
    form.Field("Custom", finish.custom);
    form.Field("Mixed", finish.mixed);
    form.Field("TargetProduct", finish.targetProduct);
}

template <typename Form>
void Describe(Form& form, Material& material)
{
    form.Field("Id", material.id);
    form.Field("Finish", material.finish);
    form.Field("Mesh", material.mesh);
    form.Field("Model", material.model);
    form.Field("Category", material.category);
    form.Field("Type", material.type);
    form.Field("Color", material.color);
    form.Field("Metalness", material.metalness);
    form.Field("Roughness", material.roughness);
    form.WriteOnly("Anisotropy", material.anisotropy);
    form.Field("Map", material.map);
    form.Field("LightMap", material.lightMap);
    form.Field("AoMap", material.aoMap);
    form.Field("NormalMap", material.normalMap);
    form.Field("BumpMap", material.bumpMap);
    form.Field("RoughnessMap", material.roughnessMap);
    form.Field("MetalnessMap", material.metalnessMap);
    form.Field("EmissiveMap", material.emissiveMap);
    form.Field("Emissive", material.emissive);
    form.Field("EmissiveIntensity", material.emissiveIntensity);
    form.Field("AlphaMap", material.alphaMap);
    form.Field("Parent", material.parent);
    form.Field("MaterialId", material.materialId);
    form.Field("Inherit", material.inherit);
    form.Field("Transparent", material.transparent);
    form.WriteOnly("Visible", material.visible);
    form.WriteOnly("UseUv2WithAlphaMap", material.useUv2WithAlphaMap);
    form.Field("EnvMapIntensity", material.envMapIntensity);
    form.Field("LightMapIntensity", material.lightMapIntensity);
    form.Field("Join", material.join);
    form.WriteOnly("ComponentTypes", material.componentType);
    form.Field("Opacity", material.opacity);
    // These values come from calls. WriteOnly takes them by const reference, so a temporary will
    // do, whereas Reader::Field needs something that it can assign to.
    form.WriteOnly("UseTpmForEmissiveMap", material.UseTpmForEmissiveMap());
    form.WriteOnly("UseTpmForMetalnessMap", material.UseTpmForMetalnessMap());
    form.WriteOnly("UseTpmForRoughnessMap", material.UseTpmForRoughnessMap());
    form.WriteOnly("UseTpmForNormalMap", material.UseTpmForNormalMap());
    form.WriteOnly("UseTpmForMap", material.UseTpmForMap());
    // Taken from a file that has them and left out of one written here. Writer never converts
    // them, so their types need no ToValue.
    form.ReadOnly("UseTriplanarMapping", material.useTriplanarMapping);
    form.ReadOnly("TriplanarMappingScale", material.triplanarMappingScale);
    form.ReadOnly("NormalScale", material.normalScale);
}

template <typename Form>
void Describe(Form& form, Texture& texture)
{
    form.Field("Id", texture.id);
    form.WriteOnly("CurrentFileTarget", texture.CurrentFileTarget());
    form.Field("File", texture.file);
    form.WriteOnly("Medium", texture.medium);
    form.WriteOnly("Small", texture.small);
    form.Field("WrapS", texture.wrapS);
    form.Field("WrapT", texture.wrapT);
    form.Field("Repeat", texture.repeat);
    form.Field("Offset", texture.offset);
    form.Field("Rotation", texture.rotation);
}

template <typename Record>
QByteArray WriteAll(const std::vector<std::shared_ptr<Record>>& records)
{
    // Starting from an array makes an empty list come out as "[]", which Read accepts as a list of
    // none rather than as damage.
    Document array = Document::array();
    for (const std::shared_ptr<Record>& record : records) {
        Writer writer;
        Describe(writer, *record);
        array.push_back(writer.Object());
    }
    return QByteArray::fromStdString(array.dump(2));
}

std::optional<Document> ParseArray(const QByteArray& json)
{
    try {
        Document document = Json::ParseDocument(json);
        // Valid JSON of another kind, such as an object, is refused just like text that does not
        // parse. The document is built in place because a JSON value can be made from many types,
        // which makes a plain conversion easy to get wrong.
        return document.is_array() ? std::optional<Document>(std::in_place, std::move(document)) : std::nullopt;
    } catch (const Json::ParseError&) {
        return std::nullopt;
    }
}

} // namespace

QByteArray Write(const std::vector<Data::FinishPtr>& finishes)
{
    return WriteAll(finishes);
}

QByteArray Write(const std::vector<Data::MaterialPtr>& materials)
{
    return WriteAll(materials);
}

QByteArray Write(const std::vector<Data::TexturePtr>& textures)
{
    return WriteAll(textures);
}

template <typename Record>
std::optional<std::vector<std::shared_ptr<Record>>> Read(const QByteArray& json)
{
    const std::optional<Document> array = ParseArray(json);
    if (!array)
        return std::nullopt;

    std::vector<std::shared_ptr<Record>> records;
    for (const Document& object : *array) {
        // The reference is to the record itself, not to its slot in the vector, so it stays valid
        // as the vector grows.
        Record& record = *records.emplace_back(std::make_shared<Record>());
        // Being const, it makes Describe deduce a const form, which is why the methods of Reader
        // are const.
        const Reader reader(object);
        Describe(reader, record);
        // An element that is no object ends here too: in [5] Find gives nothing for each key, so
        // the id stays empty.
        if (record.id.isEmpty())
            return std::nullopt;
    }
    return records;
}

// The template's body is in this file alone, so other files can link only to these three. A
// further record type needs a line here and a Describe.
template std::optional<std::vector<Data::FinishPtr>> Read<Finish>(const QByteArray&);
template std::optional<std::vector<Data::MaterialPtr>> Read<Material>(const QByteArray&);
template std::optional<std::vector<Data::TexturePtr>> Read<Texture>(const QByteArray&);

} // namespace Helvard::Controllers::CustomRecordJson
