#pragma once

#include "data/Forward.h"
#include "data/design/ScreenshotType.h"

#include <QImage>

#include <functional>
#include <vector>

namespace Helvard::Controllers {

/// The user's designs: one JSON file a design and one PNG a screenshot, all directly in one folder. An id or a
/// recorded path that would leave the folder is refused with an error line.
class SavedDesigns {
public:
    using PlaceholderSource = std::function<QImage(Data::ScreenshotType)>;

    /// Where the pictures come from that stand in for missing screenshots. Without it there are none.
    void SetPlaceholderSource(PlaceholderSource source) { m_placeholderSource = std::move(source); }

    /// Writes the design with its cached screenshots, records their files in it and marks it as the user's own.
    /// False, after an error line, when that fails: the design and an older one of its id then stay as they were.
    [[nodiscard]] static bool SaveLocalDesign(Data::Design& design);
    /// Appends the saved designs whose ids are not in the list yet, and returns the list. A file that is no design is
    /// logged and skipped.
    static std::vector<Data::DesignPtr>& LoadAllLocalDesigns(std::vector<Data::DesignPtr>& currentlyLoaded);
    /// Deletes the design's file and its recorded screenshots; taking it out of the list is left to the caller.
    /// False, after an error line, when the file stays.
    static bool DeleteLocalDesign(const Data::Design& design);

    /// Caches the preview in the design. False when a placeholder had to do.
    bool LoadDesignPreviewImage(Data::Design& design) const;
    /// Caches those screenshots, or their placeholders, that the design does not hold yet.
    void LoadDesignImages(Data::Design& design, const std::vector<Data::ScreenshotType>& types) const;
    /// All five.
    void LoadDesignImages(Data::Design& design) const;
    /// A null image when the file is missing or is no picture.
    static QImage GetImage(const QString& fileName);

private:
    void AddPlaceholder(Data::Design& design, Data::ScreenshotType type) const;

    PlaceholderSource m_placeholderSource;
};

} // namespace Helvard::Controllers
