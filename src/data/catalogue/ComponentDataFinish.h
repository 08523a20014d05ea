#pragma once

#include "data/Forward.h"
#include "platform/core/JsonRecord.h"

#include <QStringList>

#include <memory>

namespace Helvard::Data {

/// One finish that an option entry offers: what a finish button shows.
struct ComponentDataFinish {
    static inline const QString UNDEFINED_ID = QStringLiteral("-1");

    QString id;    ///< Id of a Finish of the product.
    QString sapId; ///< The maker's article code.
    QString name;  ///< Display name or its translation key.
    QString image; ///< Thumbnail path.
    bool premium = false;
    QStringList finishes;   ///< Of a mixed finish: the ids of base, frame and list.
    QStringList categories; ///< What the pickers group by.
    QStringList materials;
    /// What a mixed floor finish is made of; null otherwise.
    std::shared_ptr<ComponentDataFinish> baseFinish;
    std::shared_ptr<ComponentDataFinish> frameFinish;
    std::shared_ptr<ComponentDataFinish> listFinish;
    bool custom = false;
    bool mixed = false;

    /// The entry that stands for no finish at all; its id is UNDEFINED_ID.
    static ComponentDataFinish Placeholder();
    /// The entry that offers a finish record. Its categories are the finish's types.
    static ComponentDataFinish FromFinish(const Finish& finish, std::shared_ptr<ComponentDataFinish> frame = {},
                                          std::shared_ptr<ComponentDataFinish> list = {});

    /// A copy without `finishes`, `materials` and `baseFinish`.
    ComponentDataFinish CreateCopy() const;

    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(ComponentDataFinish, id, sapId, name, image, premium, finishes, categories, materials,
                        baseFinish, frameFinish, listFinish, custom, mixed)
};

} // namespace Helvard::Data
