// A link that another program hands the app, and the shared design that a share link leads to.

#include "FuzzServices.h"
#include "content/links/DeepLink.h"
#include "content/links/SharedDesign.h"
#include "data/design/Design.h"
#include "platform/core/Failure.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Helvard;
    Fuzzing::FuzzServices::Get();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const Content::DeepLink link = Content::ParseDeepLink(QString::fromUtf8(bytes));
        // A link that names nothing has to be refused, not opened.
        if (const auto* shared = std::get_if<Content::SharedDesignLink>(&link); shared && shared->designId.isEmpty())
            std::abort();
        if (const auto* predesign = std::get_if<Content::PredesignLink>(&link);
            predesign &&
            (predesign->countryCode.isEmpty() || predesign->productId.isEmpty() || predesign->sapId.isEmpty()))
            std::abort();
    } catch (const Failure&) {
        // Told to the user as a link that cannot be opened.
    }
    if (const Data::DesignPtr design = Content::ReadSharedDesign(bytes))
        std::ignore = design->ToJson();
    return 0;
}
