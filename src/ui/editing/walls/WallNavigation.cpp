/*
 * Settles which wall an editor works on when it opens, and finds the title for a set of walls.
 */
#include "ui/editing/walls/WallNavigation.h"

#include "app/localization/LocalizationController.h"
#include "data/constants/ComponentTypes.h"
#include "data/store/IDataContext.h"
#include "platform/core/Log.h"

#include <QHash>

namespace Helvard::UI {

using DataConstants::ComponentType::WallB;
using DataConstants::ComponentType::WallC;
using DataConstants::ComponentType::WallD;

bool EnsureWallIsSelected(Data::IDataContext& dataContext)
{
    const bool isWall = QStringList{WallB, WallC, WallD}.contains(dataContext.SelectedComponentType());
    if (!isWall)
        dataContext.SetSelectedComponentType(WallD);
    return isWall;
}

QString WallTitle(QStringList walls)
{
    static const QHash<QStringList, QString> TitleKeys{
        {{WallB}, u"ui-mobile-b-wall"_s},
        {{WallC}, u"ui-mobile-c-wall"_s},
        {{WallD}, u"ui-mobile-d-wall"_s},
        {{WallB, WallD}, u"ui-mobile-b-and-d-wall"_s},
        {{WallB, WallC, WallD}, u"ui-mobile-edit-component-walls"_s},
    };
    // Lists compare element by element, so the order matters: {D, B} matches the key {B, D} only
    // once it is sorted. New keys must be written in sorted order too. A repeated wall, as in {B,
    // B}, matches no key.
    walls.sort();
    if (TitleKeys.contains(walls))
        return Translate(TitleKeys.value(walls));
    Log::Error(u"Wall selection title not configured"_s);
    return {};
}

} // namespace Helvard::UI
