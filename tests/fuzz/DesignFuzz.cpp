// A saved design file as the next start reads it back: loaded from the saved-designs folder, checked against a small
// product, given its pictures, and saved again under its own id.

#include "FuzzServices.h"
#include "data/design/Design.h"
#include "platform/io/Files.h"
#include "support/SmallProduct.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Helvard;
    using Controllers::SaveController;
    Fuzzing::FuzzServices& services = Fuzzing::FuzzServices::Get();
    static const Data::ProductPtr product = Testing::SelectSmallProduct(services.store);
    services.store.SetProducts({product});
    services.store.SetSelectedProduct(product);

    // A run starts from a folder that holds only this input, so that what it saved last time is not read again.
    QDir folder(SaveController::SavedDesignDirectory());
    folder.removeRecursively();
    folder.mkpath(u"."_s);
    if (!Files::Write(folder.filePath(u"design.json"_s),
                      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return 0;

    std::vector<Data::DesignPtr> designs;
    for (const Data::DesignPtr& design : SaveController::LoadAllLocalDesigns(designs)) {
        design->ValidateComponentAvailability();
        design->ValidateFinishAvailability();
        services.saves.LoadDesignImages(*design);
        const Data::DesignPtr copy = design->CreateCopy();
        std::ignore = SaveController::SaveLocalDesign(*design->Clone());
        SaveController::DeleteLocalDesign(*design);
        std::ignore = Data::Design::FromJson(copy->ToJson());
    }
    return 0;
}
