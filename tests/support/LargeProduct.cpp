/*
 * Builds a product document of roughly the requested size by repeating one record template for
 * each list. One record of every list makes a round; the size of a round is measured first, and
 * the requested size divided by it gives the number of rounds. Records with the same number refer
 * to each other, as material M1000 does to finish F1000 and texture T1000.
 */
#include "support/LargeProduct.h"

#include <QByteArrayList>

#include <utility>

namespace Helvard::Testing {
namespace {

/// The lists that make a real document large, with one record each; "#" stands for the record's number.
constexpr std::pair<const char*, const char*> Lists[] = {
    {"components",
     R"({"id":"C#","sapId":"70#","name":"component-#","type":"TYP_CAR_HANDRAIL","image":{"url":"thumbs/c#.png"},
        "parts":[{"type":"BUTTON_COLS","finishingTypes":["MAT_CAR_WALL"]}],"finishingTypes":["MAT_CAR_WALL"]})"},
    {"finishes", R"({"id":"F#","premium":false,"materials":["STEEL"],"types":["MAT_CAR_WALL","MAT_CAR_CEILING"],
        "categories":["BRUSHED"],"image":{"url":"thumbs/f#.png"},"name":"finish-#"})"},
    {"materials", R"({"id":"M#","finish":"F#","category":"master","color":"0xC8C8C8","metalness":"1","roughness":"0.35",
        "map":"T#","normalScale":["1","1"],"envMapIntensity":0.8,"join":["TYP_CAR_CEILING"],"useTriplanarMapping":true})"},
    {"textures",
     R"({"id":"T#","file":{"url":"textures/t#.png"},"small":{"url":"textures/s#.png"},"repeat":["2","2"]})"},
    {"models",
     R"({"id":"model-#","file":{"url":"car/m#.glb"},"meshes":[{"id":"mesh-#","name":"Rail_#","component":["C#"],
        "carShapes":["WIDE","DEEP"],"position":["10.5","90","-69.9"],"rotation":["0","1.5708","0"],"hideGroup":"c"}]})"},
    {"transformations", R"({"id":"place-#","components":["C#"],"positions":["B1"],"position":["55","0","35"]})"},
};

} // namespace

QByteArray LargeProduct(qsizetype bytes, const QByteArray& id)
{
    qsizetype bytesPerRound = 0;
    // Measures with a four-digit number because the numbering starts at 1000. Keys and separators
    // are not counted, so the result is approximate.
    for (const auto& [key, record] : Lists)
        bytesPerRound += QByteArray(record).simplified().replace('#', "1000").size();

    QByteArray document = R"({"lastUpdated":"1","id":")" + id + '"';
    for (const auto& [key, record] : Lists) {
        QByteArrayList records;
        // The division drops the remainder: a size of ten and a half rounds gives each list ten
        // records, 1000 to 1009. A size below one round leaves the lists empty.
        for (qsizetype number = 0; number < bytes / bytesPerRound; ++number)
            records.append(QByteArray(record).simplified().replace('#', QByteArray::number(1000 + number)));
        document += ",\"" + QByteArray(key) + "\":[" + records.join(',') + ']';
    }
    return document + '}';
}

} // namespace Helvard::Testing
