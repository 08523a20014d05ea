/*
 * Checks the conversion between JSON text and records declared with HELVARD_JSON_RECORD. Reading
 * is strict about syntax and lenient about values: broken text throws, while a member of the wrong
 * type keeps its default. Keys are written in the order the macro lists them, so the tests can
 * compare whole strings.
 */
#include "platform/core/Json.h"
#include "support/Printers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Helvard {
namespace {

enum class Kind { Plain, Fancy };

struct Leaf {
    QString name;
    float weight = 1;
    HELVARD_JSON_RECORD(Leaf, name, weight)
};

struct Tree {
    QString id;
    int height = 7;
    bool alive = false;
    Kind kind = Kind::Plain;
    QStringList tags;
    std::optional<Leaf> crown;
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::vector<Tree> branches;
    HELVARD_JSON_RECORD(Tree, id, height, alive, kind, tags, crown, leaves, branches)
};

// With absent values written as empty records, a type that contains itself could be written
// without end.
struct Link {
    std::shared_ptr<Link> next;
    HELVARD_JSON_RECORD(Link, next)
};

TEST(Json, WritesBackWhatItRead)
{
    // The comparison is byte for byte, so 0.1 must not gain digits from its float, and 2.0 must
    // keep its decimal.
    const QByteArray json =
        R"({"id":"a\"\\\n\u0001ä","height":-3,"alive":true,"kind":1,"tags":["x",""],)"
        R"("crown":{"name":"top","weight":0.1},"leaves":[{"name":"l","weight":2.0}],"branches":[]})";
    EXPECT_EQ(Json::Write(Json::Read<Tree>(json)), json);
}

TEST(Json, WritesAbsentValuesAsEmptyOrLeavesThemOut)
{
    EXPECT_EQ(Json::Write(Tree{}), R"({"id":"","height":7,"alive":false,"kind":0,"tags":[],)"
                                   R"("crown":{"name":"","weight":1.0},"leaves":[],"branches":[]})");
    EXPECT_EQ(Json::Write(Leaf{}, Json::Absent::Omit), R"({"weight":1.0})");
    // A string that was read as empty is not null, so it counts as present and is kept.
    EXPECT_EQ(Json::Write(Json::Read<Leaf>(R"({"name":""})"), Json::Absent::Omit), R"({"name":"","weight":1.0})");
}

TEST(Json, WritesARecordThatPointsToItsOwnKind)
{
    // The absent pointer is written as an empty record, and the recursion stops inside that one.
    EXPECT_EQ(Json::Write(Link{}), R"({"next":{"next":{}}})");
}

TEST(Json, ReadsAsFarAsItCan)
{
    // 1e99 does not fit an int, so height stays 7, while "true" and "2.5" are converted. Of the
    // four leaves only the last is an object, and the unknown key is skipped with all it contains.
    const auto tree = Json::Read<Tree>(R"({"id":1.5,"height":1e99,"alive":"true","tags":{"id":"no"},"crown":[1],
        "other":{"id":"no","leaves":[{}]},"leaves":[null,3,[{}],{"name":null,"weight":"2.5"}],"branches":[{"id":"b"}]})");
    EXPECT_EQ(tree.id, u"1.5"_s);
    EXPECT_EQ(tree.height, 7);
    EXPECT_TRUE(tree.alive);
    EXPECT_TRUE(tree.tags.isEmpty());
    EXPECT_FALSE(tree.crown);
    ASSERT_EQ(tree.leaves.size(), 1u);
    EXPECT_TRUE(tree.leaves[0]->name.isNull());
    EXPECT_EQ(tree.leaves[0]->weight, 2.5f);
    EXPECT_EQ(tree.branches.at(0).id, u"b"_s);
}

TEST(Json, RejectsWhatIsNotTheJsonExpected)
{
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit.
    const QByteArray deep = "{\"other\":" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}";
    for (const QByteArray& json :
         QByteArrayList{"", R"({"id":"cut)", "{\"id\":\"\xff\xfe\"}", "<html>", "{} {}", deep}) {
        EXPECT_THROW(Json::Read<Tree>(json), Json::ParseError) << json.left(20).toStdString();
        EXPECT_THROW(Json::ParseDocument(json), Json::ParseError) << json.left(20).toStdString();
    }
    // These are valid JSON, but not objects, so no record comes of them.
    for (const char* json : {"[]", "null", "3"})
        EXPECT_FALSE(Json::TryRead<Tree>(json)) << json;
    EXPECT_FALSE(Json::TryRead<std::vector<Tree>>("{}"));
}

TEST(Json, DocumentsKeepTheirKeyOrder)
{
    // The bracket and the quote inside the string must not affect the indentation.
    EXPECT_EQ(Json::Indent(R"({"b":1,"a":"[\"["})"), "{\n  \"b\": 1,\n  \"a\": \"[\\\"[\"\n}");
}

} // namespace
} // namespace Helvard
