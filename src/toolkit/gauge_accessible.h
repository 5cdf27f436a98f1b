// What a screen reader learns of a gauge: a progress bar with a name and a value 0..100.
#pragma once

namespace toolkit {

// Lets Qt's accessibility describe every Gauge as a value control; called by the gauge itself,
// once, so every program that shows a gauge has it.
void installGaugeAccessibility();

}  // namespace toolkit
