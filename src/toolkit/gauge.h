// The popularity gauge: a horizontal bar, black on white (in a dark palette, its light text colour
// on its dark field colour), filled to its value, with the percentage and "%" centred on it ("20%").
#pragma once

#include <QWidget>

namespace toolkit {

class Gauge : public QWidget {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);

    int progress() const { return progress_; }
    int minValue() const { return minValue_; }
    int maxValue() const { return maxValue_; }
    // Stored clamped to minValue..maxValue; repaints when the value changes.
    void setProgress(int value);
    // The text drawn on the bar: the percentage and "%", e.g. "20%".
    QString percentText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int minValue_ = 0;
    int maxValue_ = 100;
    int progress_ = 0;
};

}  // namespace toolkit
