#include "gauge_accessible.h"

#include "gauge.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace toolkit {

namespace {

// A read-only value control: the player cannot set the gauge, only read it.
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleGauge(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        // Nothing to do with it: a screen reader offers no actions (a value control would
        // otherwise get Increase and Decrease, which could not change it).
        if (type == QAccessible::ActionInterface)
            return nullptr;
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return gauge()->percentText();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->progress(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return gauge()->maxValue(); }
    QVariant minimumValue() const override { return gauge()->minValue(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

QAccessibleInterface* gaugeFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Gauge::staticMetaObject.className()) && object && object->isWidgetType())
        return new AccessibleGauge(static_cast<Gauge*>(object));
    return nullptr;
}

}  // namespace

void installGaugeAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gaugeFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace toolkit
