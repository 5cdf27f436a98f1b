// A label of one plain line that the game writes again and again (the cash every day, the day
// count): its text is shaped once for each text it shows, and that one layout gives the label its
// size and draws it. A QLabel lays the same text out for its size, then again for every paint.
// A text made only of characters the label was told of (money's and days') is not even shaped
// where the face neither kerns nor joins any of them: its glyphs are put side by side.
#pragma once

#include <QGlyphRun>
#include <QLabel>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace toolkit {

struct ShapedAlphabet;

class ShapedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShapedLabel(QWidget* parent = nullptr);
    ~ShapedLabel() override;

    // Shows `text` and takes its size, the same as QLabel's size hint for the line: the text is
    // shaped once, and only what changes is drawn again.
    void showText(const QString& text);

    // Once the label has been drawn for the first time, renders the glyphs of `characters` in its
    // font, at each position between two pixels that the glyph cache tells apart, into a scratch
    // image: a new text made of them (a day's new digits) then draws from the cache instead of
    // rendering its new glyphs. Then, if the font shapes every pair of them as the two alone side
    // by side, a text made of them is composed of their glyphs from then on, not shaped. Done after
    // the first paint, it delays neither the window nor a tick.
    void prepareGlyphsOnceShown(const QString& characters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays out the text the label holds, again only when the text or the font changed
    // (QLabel::setText, which is no virtual function, may have given it a text of its own).
    void measure() const;
    std::optional<QSizeF> compose() const;
    void prepareGlyphs(const QString& characters);

    mutable QTextLayout layout;
    mutable QGlyphRun composed;  // the text's glyphs, when it was composed rather than shaped
    mutable bool isComposed = false;
    mutable QString measuredText;
    mutable QSize measured;
    mutable bool fontChanged = true;
    QString glyphsToPrepare;
    QString alphabetCharacters;  // what the label was told it writes
    mutable std::shared_ptr<const ShapedAlphabet> alphabet;
};

}  // namespace toolkit
