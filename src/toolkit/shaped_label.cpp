#include "shaped_label.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QTextLine>
#include <QTimer>

#include <cmath>
#include <utility>

namespace toolkit {

namespace {

// What the shaped line stands for: one line of plain text at the label's top left, as the game's
// labels are made. Any other label is left to QLabel.
bool plainLine(const QLabel& label)
{
    const Qt::Alignment align = label.alignment();
    const QString& text = label.text();
    return (label.textFormat() == Qt::PlainText ||
            (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text))) &&
           !label.wordWrap() && label.pixmap().isNull() && label.movie() == nullptr && label.buddy() == nullptr &&
           label.margin() == 0 && label.indent() <= 0 && (align & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
           (align & Qt::AlignVertical_Mask) == Qt::AlignTop && !text.contains(u'\n') && !text.isRightToLeft();
}

}  // namespace

ShapedLabel::ShapedLabel(QWidget* parent) : QLabel(parent)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);  // the glyphs are kept to be drawn
}

void ShapedLabel::showText(const QString& text)
{
    setText(text);
    if (!plainLine(*this)) {
        resize(QLabel::sizeHint());
        return;
    }
    // QLabel::setText has asked for the label to be drawn; a new size adds only what it uncovers.
    resize(sizeHint());
}

const QTextLayout& ShapedLabel::shaped() const
{
    if (!fontChanged && layout.text() == text())
        return layout;
    fontChanged = false;
    layout.setFont(font());
    layout.setText(text());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition({0, 0});
    layout.endLayout();
    // As QLabel measures a line: its natural width and height, rounded up to whole pixels.
    const QSizeF natural = line.isValid() ? QSizeF(line.naturalTextWidth(), line.height()) : QSizeF(0, 0);
    const QMargins margins = contentsMargins();
    measured = (QSize(static_cast<int>(std::ceil(natural.width())), static_cast<int>(std::ceil(natural.height()))) +
                QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
                   .expandedTo(minimumSize());
    return layout;
}

QSize ShapedLabel::sizeHint() const
{
    if (!plainLine(*this) || text().isEmpty())
        return QLabel::sizeHint();
    ensurePolished();  // as QLabel measures: the style may give the label its font
    shaped();
    return measured;
}

QSize ShapedLabel::minimumSizeHint() const
{
    // A line that does not wrap needs all of its width.
    return plainLine(*this) && !text().isEmpty() ? sizeHint() : QLabel::minimumSizeHint();
}

void ShapedLabel::paintEvent(QPaintEvent* event)
{
    if (!glyphsToPrepare.isEmpty())
        QTimer::singleShot(0, this,
                           [this, characters = std::exchange(glyphsToPrepare, {})] { prepareGlyphs(characters); });
    if (!plainLine(*this) || frameWidth() > 0) {
        QLabel::paintEvent(event);
        return;
    }
    if (text().isEmpty())
        return;
    const QTextLayout& text = shaped();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    text.draw(&painter, contentsRect().topLeft());
}

void ShapedLabel::prepareGlyphsOnceShown(const QString& characters)
{
    glyphsToPrepare = characters;
}

void ShapedLabel::prepareGlyphs(const QString& characters) const
{
    constexpr int kPositions = 4;  // the glyph cache's quarters of a pixel
    const qreal scale = devicePixelRatio();
    const QFontMetricsF metrics(font());
    QImage scratch(QSizeF(metrics.horizontalAdvance(characters) + 2, metrics.height() + 2).toSize() * scale,
                   QImage::Format_RGB32);
    scratch.setDevicePixelRatio(scale);
    QPainter painter(&scratch);
    painter.setFont(font());
    for (int i = 0; i < kPositions; ++i)
        painter.drawText(QPointF(static_cast<qreal>(i) / kPositions, metrics.ascent()), characters);
}

void ShapedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fontChanged = true;
    QLabel::changeEvent(event);
}

}  // namespace toolkit
