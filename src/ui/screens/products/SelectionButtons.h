#pragma once

// The list entries of product selection. Data of another type than the one named throws `Failure`.

#include "ui/toolkit/lists/ToggleGroupButton.h"

namespace Helvard::UI::ProductSelection {

/// An entry with a name and a second line. The subclass says what they are for its data.
class SelectionButton : public ToggleGroupButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every kind of record has a class of its own")
    Q_PROPERTY(QString description MEMBER m_description NOTIFY contentChanged)
    /// The path of a catalogue image.
    Q_PROPERTY(QString picture MEMBER m_picture NOTIFY contentChanged)

public:
    using ToggleGroupButton::Initialize;
    void Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup) final;

signals:
    void contentChanged();

protected:
    struct Content {
        QString objectName;
        QString nameKey;
        QString descriptionKey;
        QString picture;
    };

    virtual Content Describe() const = 0;

private:
    QString m_description;
    QString m_picture;
};

/// Its data is a `Data::DesignPtr`.
class DesignButton : public SelectionButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(DesignButtonBase)
    Content Describe() const override;
};

/// Its data is a `Data::BuildingType`.
class BuildingTypeButton : public SelectionButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(BuildingTypeButtonBase)
    Content Describe() const override;
};

/// Its data is a `Data::ProductFamily`.
class ElevatorSolutionButton : public SelectionButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(ElevatorSolutionButtonBase)
    Content Describe() const override;
};

/// Its data is a `Data::ProductPtr`. The product cards of the solution screen are `UI::ProductButton`s instead.
class ProductRowButton : public SelectionButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProductRowButtonBase)
    Content Describe() const override;
};

} // namespace Helvard::UI::ProductSelection
