#include "gauge.h"

#include "gauge_accessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace toolkit {

Gauge::Gauge(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted here.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installGaugeAccessibility();
}

void Gauge::setProgress(int value)
{
    const int clamped = std::clamp(value, minValue_, maxValue_);
    if (clamped == progress_)
        return;
    progress_ = clamped;
    update();
    // A screen reader follows the value as it changes.
    QAccessibleValueChangeEvent event(this, progress_);
    QAccessible::updateAccessibility(&event);
}

namespace {

int percentDone(int value, int minValue, int maxValue)
{
    const long long range = static_cast<long long>(maxValue) - minValue;
    if (range <= 0)
        return 0;
    return static_cast<int>((static_cast<long long>(value) - minValue) * 100 / range);
}

}  // namespace

QString Gauge::percentText() const
{
    return QStringLiteral("%1%").arg(percentDone(progress_, minValue_, maxValue_));
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In the field colours of the player's palette: black on white as designed, light on dark
    // under a dark desktop theme, where a white face and a black frame would not belong.
    const QColor ink = palette().color(QPalette::Text);
    const QColor paper = palette().color(QPalette::Base);
    const QRect all = rect();
    // A thin border around the face.
    painter.fillRect(all, ink);
    const QRect face = all.adjusted(1, 1, -1, -1);
    if (face.isEmpty())
        return;
    painter.fillRect(face, paper);

    // The bar, from the left to the percentage of the face's width.
    const int percent = percentDone(progress_, minValue_, maxValue_);
    const QRect bar(face.left(), face.top(), face.width() * percent / 100, face.height());

    // The text centred on the face: in ink over the bare part; over the bar it is drawn again,
    // inverted (in the face's colour), clipped to the bar, so it stays readable over both.
    const QString text = percentText();
    painter.setFont(font());
    painter.setPen(ink);
    painter.drawText(face, Qt::AlignCenter, text);
    if (!bar.isEmpty()) {
        painter.fillRect(bar, ink);
        painter.save();
        painter.setClipRect(bar);
        painter.setPen(paper);
        painter.drawText(face, Qt::AlignCenter, text);
        painter.restore();
    }
}

}  // namespace toolkit
