#pragma once

#include "data/Forward.h"
#include "ui/editing/walls/dropdown/WallFinishAccordion.h"
#include "ui/editing/walls/selectors/WallExtraComponentContainer.h"

#include <QPointer>

namespace Helvard::UI {

/// The rows of the accordion that choose something other than the wall's finish: the finish of a glass back wall's
/// frame, and the laminate list. Most products have neither. A press on them changes the design and rebuilds the car.
class WallExtraChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* extraFinishContainerTemplate MEMBER m_frameRowTemplate)
    Q_PROPERTY(QQmlComponent* extraWallComponentContainerTemplate MEMBER m_listRowTemplate)

public:
    using QObject::QObject;

    /// Adds the rows that the rules ask for to an accordion that has just been populated. Call it before the others.
    void Populate(const WallFinishAccordion& accordion, Data::IDataContext& dataContext);
    /// Marks the design's frame and list. True when the list had to be changed.
    bool FocusOnCurrentExtraFinish();

    // These change the design and leave the rebuild to the caller.

    /// Adds or removes the frame, as the back wall needs it now that its finish changed.
    void FollowBackWall();
    /// Keeps the list among those that the walls' finishes call for. True when it had to be changed.
    bool UpdateExtraComponentContainer();

private:
    Data::Design& Design() const;
    /// False when the accordion has no place for the row.
    bool AddFrameRow(const WallFinishAccordion& accordion);
    void AddListRow(const WallFinishAccordion& accordion);
    void ShowFrame();
    QStringList CompatibleLists() const;
    void OnExtraFeatureFinishSelected(const QString& finishId);
    void OnExtraComponentSelected(const Data::GenericComponent& list);
    void ApplyList(const QString& listId);

    QQmlComponent* m_frameRowTemplate = nullptr;
    QQmlComponent* m_listRowTemplate = nullptr;
    Data::IDataContext* m_dataContext = nullptr;
    ZelvorToggleGroup m_frameToggleGroup;
    QPointer<CategorizedFinishContainer> m_frameRow;
    QPointer<WallExtraComponentContainer> m_listRow;
    /// Outlives the frame, which comes back in it with the next glass.
    QString m_frameFinish;
};

} // namespace Helvard::UI
