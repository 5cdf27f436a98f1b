#include "gauge.h"

#include "gauge_accessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace toolkit {

Gauge::Gauge(QWidget* parent) : QWidget(parent)
{
    // Every pixel is painted here, on white.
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
    const QRect all = rect();
    // A thin black border around a white face.
    painter.fillRect(all, Qt::black);
    const QRect face = all.adjusted(1, 1, -1, -1);
    if (face.isEmpty())
        return;
    painter.fillRect(face, Qt::white);

    // The bar, black, from the left to the percentage of the face's width.
    const int percent = percentDone(progress_, minValue_, maxValue_);
    const QRect bar(face.left(), face.top(), face.width() * percent / 100, face.height());

    // The text centred on the face: black over the white part; over the bar it is drawn again,
    // inverted (white), clipped to the bar, so it stays readable over both.
    const QString text = percentText();
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(face, Qt::AlignCenter, text);
    if (!bar.isEmpty()) {
        painter.fillRect(bar, Qt::black);
        painter.save();
        painter.setClipRect(bar);
        painter.setPen(Qt::white);
        painter.drawText(face, Qt::AlignCenter, text);
        painter.restore();
    }
}

}  // namespace toolkit
