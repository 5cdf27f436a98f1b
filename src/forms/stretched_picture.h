// A picture stretched to its control's size, proportions not kept. It is decoded when first
// drawn, and only the copy made for the screen is kept: the photograph is drawn often and never
// at any other size.
#pragma once

#include <QLabel>
#include <QString>

namespace forms {

class StretchedPicture : public QLabel {
public:
    explicit StretchedPicture(QWidget* parent);

    // The picture's resource, e.g. ":/res/photo.jpg".
    void setSource(const QString& resource);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source;
    bool decoded = false;
};

}  // namespace forms
