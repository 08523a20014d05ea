#pragma once

#include "data/Forward.h"
#include "data/catalogue/Image.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/ScreenshotType.h"
#include "data/reference/LanguageInfo.h"
#include "platform/core/JsonRecord.h"

#include <QImage>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace Helvard::Data {

/// A saved screenshot.
struct ImagePathPair {
    QString type; ///< The name of a ScreenshotType.
    QString path; ///< File name inside the saved-designs folder.

    bool operator==(const ImagePathPair&) const = default;

    HELVARD_JSON_RECORD(ImagePathPair, type, path)
};

/// An elevator-car design: the user's own, a product's predesign, or one that was shared. All three have the same
/// JSON form. "First" means first in `components`; adding and replacing append. Main thread only.
class Design {
public:
    using ScreenshotType = Data::ScreenshotType;
    using Screenshots = std::map<ScreenshotType, QImage>;
    using Choices = std::vector<ComponentVisualizationPtr>;

    static inline const QString EmptyDesignId = QStringLiteral("empty");

    QString id; ///< EmptyDesignId for the blank design; a saved design's id is its name.
    QString sapId;
    QString translationKey;
    QString baselineId; ///< Id of the predesign that it started from.
    QString theme;
    QString name;
    int backWallPanelingType = 0;
    QString carShape;
    QString carType;
    Image image;
    Image mobileImage;
    QString panelOrientation; ///< "VER" or "HOR".
    QString product;          ///< Read it through Product().
    QString productId;
    QStringList extraFeatures;
    Choices components;
    QString project;
    QString customer; ///< The collection.
    QString wallListComponent;
    QString country;    ///< Alpha-3 code of the user's country when it was saved.
    QString appVersion; ///< Empty for a legacy design.
    std::vector<ImagePathPair> imagePathPairs;
    LanguageInfo language;

    // Never stored or sent.
    bool isCustomDesign = false; ///< The user's own, not a predesign.
    bool isBlankDesign = false;  ///< Started from the blank design.
    bool unsaved = false;        ///< Has changes that the save form has not stored.

    /// Reads a UTF-8 document. Throws Failure when the text is not a JSON object.
    static DesignPtr FromJson(const QByteArray& json);
    /// Compact UTF-8, with every key.
    QByteArray ToJson() const;

    /// The blank design of a product whose tables are populated.
    static DesignPtr CreateEmptyDesign(const Data::Product& source);
    /// The choices that a blank design starts from.
    static Choices GetDefaultComponents();

    /// The product's id: `product`, or `productId` when that is empty.
    const QString& Product() const { return product.isEmpty() ? productId : product; }
    void SetProduct(const QString& newProduct) { product = newProduct; }
    /// Saved by version 2.1 or earlier.
    bool IsLegacy() const { return appVersion.isEmpty(); }
    QString ToString() const { return id; }

    // Finding. Each TryGet gives the first match, or null.

    ComponentVisualizationPtr TryGetComponentOfType(const QString& type) const;
    ComponentVisualizationPtr TryGetComponent(const QString& componentId) const;
    /// The first choice of each type that has one, in the order of the types.
    Choices TryGetComponentsOfTypes(const QStringList& types) const;
    QStringList GetComponentIds() const;
    bool HasComponent(const ComponentVisualization& choice) const;
    bool HasComponent(const QString& componentId) const;
    bool HasAnyComponent(const QStringList& componentIds) const;
    bool HasComponentOfType(const QString& type) const;
    bool HasComponentOfType(const QStringList& types) const;
    /// The resolved finish of the first match; "", after a log line, when there is none.
    QString GetFinishOfComponent(const QString& componentId) const;
    QString GetFinishOfComponentType(const QString& type) const;

    // Changing. Those that answer say whether the list changed. Arguments may be the design's own choices or their
    // fields; a null choice is an error and changes nothing.

    /// Appends the choice unless an equal one is present.
    bool AddComponent(ComponentVisualizationPtr choice, bool silent = false);
    /// Removes the first equal choice.
    bool RemoveComponent(const ComponentVisualizationPtr& choice, bool silent = false);
    /// Removes every choice of the component.
    bool RemoveComponent(const QString& componentId);
    bool RemoveComponentsOfType(const QString& type);
    /// Removes `old`, unless it is null or not present, and adds `next`. The two must be different objects.
    void ReplaceDesignComponent(const ComponentVisualizationPtr& old, ComponentVisualizationPtr next,
                                bool silent = false);
    void ReplaceComponentsOfType(const QString& type, ComponentVisualizationPtr next);
    /// Removes the choice's component when it is present, else adds the choice.
    bool ToggleComponent(const ComponentVisualizationPtr& choice);
    void ClearSockets();

    // Copying, marking, naming.

    /// A new design that starts from this one: its id ends in "_copy", and it has no extra features, language or
    /// screenshots.
    DesignPtr CreateCopy() const;
    void InitializeCopy(const Design& old);
    /// The very same design, down to its id and screenshots, that can be edited without changing this one.
    DesignPtr Clone() const;
    /// Marks it as the user's own, made in their country with this version of the app.
    void SetAsLocalDesign();
    /// The name also becomes the id.
    void SetNameAndProject(const QString& newName, const QString& newCustomer, const QString& newProject);

    // Validating against the design's product in the data store. Each returns the choices that it found invalid; when
    // the product is not loaded it logs an error and changes nothing.

    /// Replaces components that the product lacks by its defaults, or removes them.
    Choices ValidateComponentAvailability();
    /// Resets finishes that the product does not allow to its defaults.
    Choices ValidateFinishAvailability();

    // Screenshot files.

    void AddImagePath(ScreenshotType type, const QString& path);
    /// The file names that the screenshots of a legacy design have.
    std::vector<ImagePathPair> GetLegacyImagePaths() const;

    // Screenshots in memory.

    const Screenshots& CachedScreenshots() const { return m_cachedScreenshots; }
    bool HasScreenshot(ScreenshotType type) const;
    /// Empty, after an error line, when there is none: ask HasScreenshot where that is ordinary.
    std::optional<QImage> TryGetScreenshot(ScreenshotType type) const;
    /// Empty, after an error line, unless every one of the types is there.
    std::optional<Screenshots> TryGetScreenshots(const std::vector<ScreenshotType>& types) const;
    std::vector<ScreenshotType> GetMissingScreenshots() const;
    void AddScreenshot(ScreenshotType type, QImage shot);
    void SetScreenshots(Screenshots shots);
    void ClearScreenshots();

    HELVARD_JSON_RECORD(Design, id, sapId, translationKey, baselineId, theme, name, backWallPanelingType, carShape,
                        carType, image, mobileImage, panelOrientation, product, productId, extraFeatures, components,
                        project, customer, wallListComponent, country, appVersion, imagePathPairs, language)

private:
    Screenshots m_cachedScreenshots;
};

} // namespace Helvard::Data
