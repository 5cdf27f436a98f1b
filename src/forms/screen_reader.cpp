#include "screen_reader.h"

#include "designed_controls.h"

#include "accessible_names.h"

#include "catalogue.h"
#include "clickable_label.h"

#include <QAbstractSlider>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace forms {

namespace {

constexpr const char* kReadAs = "kuflomat-read-as";
constexpr const char* kRole = "kuflomat-role";

// The web address in the About box: a link, read by its text, that Enter or the screen reader's
// action follows as a click does.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            emit static_cast<ClickableLabel*>(widget())->clicked();
    }
};

QAccessible::Role qtRole(layout::Role role)
{
    switch (role) {
    case layout::Role::Panel:
        return QAccessible::Pane;
    case layout::Role::Separator:
        return QAccessible::Separator;
    case layout::Role::Link:
        return QAccessible::Link;
    default:
        return QAccessible::NoRole;
    }
}

// Panels and bevels are no windows: Qt would call a frame a frame, which screen readers keep for
// top-level windows.
QAccessibleInterface* designedRoles(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRole);
    if (!role.isValid())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    switch (static_cast<layout::Role>(role.toInt())) {
    case layout::Role::Panel:
    case layout::Role::Separator:
        return new QAccessibleWidget(widget, qtRole(static_cast<layout::Role>(role.toInt())));
    case layout::Role::Link:
        if (auto* label = qobject_cast<ClickableLabel*>(widget))
            return new AccessibleLink(label);
        return nullptr;
    default:
        return nullptr;
    }
}

bool roleOfItsOwn(layout::Role role)
{
    return role == layout::Role::Panel || role == layout::Role::Separator || role == layout::Role::Link;
}

}  // namespace

void nameControls(const DesignedControls& controls, const layout::Window& design)
{
    static const bool installed = [] {
        QAccessible::installFactory(designedRoles);
        return true;
    }();
    (void)installed;
    for (const layout::Control& control : design.controls) {
        QWidget* widget = controls.find(control.name);
        const layout::Accessible read = layout::accessible(design, control.name);
        if (!read.name.empty())
            widget->setAccessibleName(shown(read.name));
        if (roleOfItsOwn(read.role)) {
            widget->setProperty(kRole, static_cast<int>(read.role));
            // Qt may have made the control's interface before its role was known (a label
            // announces its text as it is set): made again, it has the role.
            if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
                made && !made->object()->property(kRole).isNull() && made->role() != qtRole(read.role))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
        if (!read.description.empty())
            widget->setAccessibleDescription(shown(read.description));
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            describePosition(slider);
            QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [slider] { describePosition(slider); });
        }
        if (!read.readAs.empty()) {
            widget->setProperty(kReadAs, shown(read.readAs));
            if (auto* label = qobject_cast<QLabel*>(widget))
                renameCaption(label);
        }
    }
}

void renameCaption(QLabel* label)
{
    const QVariant readAs = label->property(kReadAs);
    if (readAs.isValid())
        label->setAccessibleName(
            QString::fromStdString(layout::readCaption(readAs.toString().toStdString(), label->text().toStdString())));
}

void describePosition(QAbstractSlider* slider)
{
    // Qt tells a screen reader of the new description; the same one again would be said again.
    const QString words = i18n::translated("%1 z %2").arg(slider->value()).arg(slider->maximum());
    if (slider->accessibleDescription() != words)
        slider->setAccessibleDescription(words);
}

std::string captionReading(const QLabel* label)
{
    return label->property(kReadAs).toString().toStdString();
}

}  // namespace forms
