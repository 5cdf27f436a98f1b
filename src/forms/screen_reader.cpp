#include "screen_reader.h"

#include "designed_controls.h"

#include "accessible_names.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace forms {

namespace {

constexpr const char* kReadAs = "kuflomat-read-as";

}  // namespace

void nameControls(const DesignedControls& controls, const layout::Window& design)
{
    for (const layout::Control& control : design.controls) {
        QWidget* widget = controls.find(control.name);
        const layout::Accessible read = layout::accessible(design, control.name);
        if (!read.name.empty())
            widget->setAccessibleName(QString::fromStdString(read.name));
        if (!read.description.empty())
            widget->setAccessibleDescription(QString::fromStdString(read.description));
        if (!read.readAs.empty()) {
            widget->setProperty(kReadAs, QString::fromStdString(read.readAs));
            if (auto* label = qobject_cast<QLabel*>(widget))
                renameCaption(label);
        }
    }
}

void renameCaption(QLabel* label)
{
    const QVariant readAs = label->property(kReadAs);
    if (readAs.isValid())
        label->setAccessibleName(QString::fromStdString(
            layout::readCaption(readAs.toString().toStdString(), label->text().toStdString())));
}

}  // namespace forms
