// Texts fitted to the widths their windows were drawn with. The free faces that stand in for the
// designs' fonts measure a few pixels wider or narrower per text (hinting, rounding, a different
// display face), which made labels run under their neighbours; each text is stretched or narrowed
// horizontally by the few percent that its own measured width needs.
#pragma once

class QAbstractButton;
class QLabel;
class QSize;

namespace toolkit {

// The size a label's own hint gives it (QLabel::sizeHint), for a label of plain text laid out once:
// the hint lays its text out three times (at its preferred, widest and narrowest width), which
// for a text without word wrap are the same. Any other label is asked for its hint.
QSize labelSize(QLabel* label);

// Whose text a control shows. The design's own texts were drawn at the design's widths, which
// the free faces miss by a few percent; a translation was never drawn there, and the design's
// width is only the room it has.
enum class TextOrigin { Design, Translation };

// Gives a label whose width follows its text the design's width: its font is stretched so that the
// text measures `designWidth`. A box much wider than its text (a large heading, a caption of our
// own) is not stretched: the label gets the design's width and the text its natural one. A
// translation that fits the design's width keeps its face's own width (a stretch is a font engine
// of its own, and would only spread the text over room the design gave another language's); one
// that does not fit is narrowed as a design text is.
void fitLabelWidth(QLabel* label, int designWidth, TextOrigin origin = TextOrigin::Design);

// Gives a label of one line the design's height where its text allows: taller always, shorter only
// as far as no letter is cut (a face with more leading than the design's font).
void fitLabelHeight(QLabel* label, int designHeight);

// Gives a check box the design's width, its text narrowed or widened by the few percent that make
// its box and text measure that width; a translation that fits keeps its face's own width.
void fitButtonWidth(QAbstractButton* button, int designWidth, TextOrigin origin = TextOrigin::Design);

}  // namespace toolkit
