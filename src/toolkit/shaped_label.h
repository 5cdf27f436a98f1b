// A label of one plain line that the game writes again and again (the cash every day, the day
// count): its text is shaped once for each text it shows, and that one layout gives the label its
// size and draws it. A QLabel lays the same text out for its size, then again for every paint.
#pragma once

#include <QLabel>
#include <QTextLayout>

namespace toolkit {

class ShapedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ShapedLabel(QWidget* parent = nullptr);

    // Shows `text` and takes its size, the same as QLabel's size hint for the line: the text is
    // shaped once, and only what changes is drawn again.
    void showText(const QString& text);

    // Once the label has been drawn for the first time, renders the glyphs of `characters` in its
    // font, at each position between two pixels that the glyph cache tells apart, into a scratch
    // image: a new text made of them (a day's new digits) then draws from the cache instead of
    // rendering its new glyphs. Done after the first paint, it delays neither the window nor a tick.
    void prepareGlyphsOnceShown(const QString& characters);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The layout of the text the label holds, made again only when the text or the font changed
    // (QLabel::setText, which is no virtual function, may have given it a text of its own).
    const QTextLayout& shaped() const;
    void prepareGlyphs(const QString& characters) const;

    mutable QTextLayout layout;
    mutable QSize measured;
    mutable bool fontChanged = true;
    QString glyphsToPrepare;
};

}  // namespace toolkit
