#pragma once

#include "app/views/ViewBehaviour.h"
#include "data/Forward.h"
#include "ui/screens/saved/SavedCollectionContainer.h"

#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// The saved designs of the current market, by collection.
class CollectionView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(CollectionViewBase)
    Q_PROPERTY(QQuickItem* collectionsContainer MEMBER m_collectionsContainer)
    Q_PROPERTY(QQmlComponent* collectionContainerTemplate MEMBER m_collectionContainerTemplate)
    Q_PROPERTY(QQmlComponent* savedDesignContainerTemplate MEMBER m_savedDesignContainerTemplate)
    Q_PROPERTY(QString infoText MEMBER m_infoText NOTIFY listingChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY listingChanged)

public:
    static inline const QString InstructionsLocalizationKey = u"ui-mobile-local-designs-instructions"_s;
    static inline const QString NoSavedFilesLocalizationKey = u"ui-mobile-no-saved-files-description"_s;

    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    /// Also gives up opening a design whose product is still to come.
    void Disable() override;
    /// Never leads back into the save form, nor to the page of a design that has been deleted: these go home,
    /// as the top bar's arrow does.
    void BackButtonPressed() override;

    /// Opens the page of a twin of the design, so that the listed one only ever shows what is on disk. A product that
    /// is not loaded is read from the content, which may have to come first.
    void SelectDesign(const Data::Design& design);

signals:
    void listingChanged();

private:
    bool IsEmpty() const { return m_collections.empty(); }
    SavedCollectionContainer& CollectionOf(const QString& customer);
    bool CurrentDesignIsDeleted() const;
    Routine Open(Data::DesignPtr opened);

    QQuickItem* m_collectionsContainer = nullptr;
    QQmlComponent* m_collectionContainerTemplate = nullptr;
    QQmlComponent* m_savedDesignContainerTemplate = nullptr;
    QString m_infoText;
    std::vector<SavedCollectionContainer*> m_collections;
    Data::IDataContext* m_dataContext = nullptr;
    RoutineHandle m_opening;
};

} // namespace Helvard::UI
