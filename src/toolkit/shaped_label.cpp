#include "shaped_label.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLine>
#include <QTimer>

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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

QTextOption lineOption()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

// Lays `text` out as the label's one line at its top left.
QTextLine layOut(QTextLayout& layout, const QFont& font, const QString& text)
{
    layout.setFont(font);
    layout.setText(text);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition({0, 0});
    layout.endLayout();
    return line;
}

}  // namespace

// What a font makes of a few characters, learnt once by shaping them: each one's glyph, the step
// from it to the next one for every pair (its advance, kerned), and the width a line ends with
// when it is the last drawn character. Usable only where shaping gives each character its own
// glyph of the one face, every step depends on the pair alone, and every line measures as these
// say; else the texts are shaped.
struct ShapedAlphabet {
    QFont font;
    QString characters;
    bool usable = false;
    QRawFont face;
    std::array<qint8, 128> slot;  // by character: its place below, -1 none
    std::vector<quint32> glyph;
    std::vector<qreal> step;      // from the first of a pair to the second: [first * count + second]
    std::vector<qreal> endWidth;  // the line's natural width from the character that ends it
    qreal baseline = 0;
    qreal height = 0;

    // The natural width of `text`, and its glyphs at their places (baseline at `baseline`), if
    // every character is known.
    std::optional<qreal> compose(const QString& text, QList<quint32>* glyphs, QList<QPointF>* positions) const;
};

namespace {

bool learn(ShapedAlphabet& alphabet)
{
    const QString& characters = alphabet.characters;
    const QFont& font = alphabet.font;
    const auto count = static_cast<std::size_t>(characters.size());
    if (font.underline() || font.overline() || font.strikeOut() || count == 0 || count > 127)
        return false;
    alphabet.slot.fill(-1);
    for (const QChar c : characters) {
        if (c.unicode() >= alphabet.slot.size() || alphabet.slot[c.unicode()] >= 0)
            return false;
        alphabet.slot[c.unicode()] = static_cast<qint8>(alphabet.glyph.size());
        alphabet.glyph.push_back(0);
    }
    alphabet.step.assign(count * count, 0);
    std::vector<bool> stepSeen(count * count, false);
    alphabet.endWidth.assign(count, 0);
    // Every ordered pair side by side, ending with a character that is drawn.
    QString pairs;
    for (const QChar a : characters)
        for (const QChar b : characters)
            pairs.append(a).append(b);
    for (const QChar c : characters)
        if (!c.isSpace()) {
            pairs.append(c);
            break;
        }
    QTextLayout layout;
    layout.setTextOption(lineOption());
    const QTextLine line = layOut(layout, font, pairs);
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (!line.isValid() || runs.size() != 1)
        return false;
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    const QList<QPointF> positions = runs.front().positions();
    if (glyphs.size() != pairs.size() || positions.size() != pairs.size() || positions.front().x() != 0)
        return false;
    alphabet.face = runs.front().rawFont();
    alphabet.baseline = positions.front().y();
    alphabet.height = line.height();
    std::vector<bool> seen(count, false);
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const std::size_t at = alphabet.slot[pairs[i].unicode()];
        if (positions[i].y() != alphabet.baseline || glyphs[i] == 0 || (seen[at] && alphabet.glyph[at] != glyphs[i]))
            return false;
        seen[at] = true;
        alphabet.glyph[at] = glyphs[i];
        if (i + 1 < pairs.size()) {
            const std::size_t pair = at * count + alphabet.slot[pairs[i + 1].unicode()];
            const qreal measured = positions[i + 1].x() - positions[i].x();
            if (stepSeen[pair] && alphabet.step[pair] != measured)
                return false;
            stepSeen[pair] = true;
            alphabet.step[pair] = measured;
        }
    }
    QTextLayout sample;
    sample.setTextOption(lineOption());
    for (const QChar c : characters)
        alphabet.endWidth[alphabet.slot[c.unicode()]] = layOut(sample, font, QString(c)).naturalTextWidth();
    // Checked against lines shaped whole: a character before and after a space and twice, each
    // pair whose step is not its first character's usual one (kerned) ending a line, and a long
    // line of them in no order (a step that depended on more than its pair would show there).
    QStringList checks;
    for (const QChar a : characters) {
        checks << QString(a) + u' ' << u' ' + QString(a) << QString(a) + a;
        const std::size_t first = alphabet.slot[a.unicode()];
        const qreal usual = alphabet.step[first * count];  // to the first character
        for (const QChar b : characters)
            if (alphabet.step[first * count + alphabet.slot[b.unicode()]] != usual)
                checks << QString(a) + b;
    }
    QList<quint32> g;
    QList<QPointF> p;
    for (const QString& check : checks) {
        const QTextLine shaped = layOut(sample, font, check);
        const std::optional<qreal> width = alphabet.compose(check, &g, &p);
        if (!width || *width != shaped.naturalTextWidth() || shaped.height() != alphabet.height)
            return false;
    }
    QString mixed;
    quint32 draw = 12345;
    for (int i = 0; i < 160; ++i) {
        draw = draw * 1103515245u + 12345u;
        mixed.append(characters[static_cast<qsizetype>((draw >> 16) % count)]);
    }
    const QTextLine shaped = layOut(sample, font, mixed);
    const std::optional<qreal> width = alphabet.compose(mixed, &g, &p);
    const QList<QGlyphRun> mixedRuns = sample.glyphRuns();
    return width && *width == shaped.naturalTextWidth() && shaped.height() == alphabet.height &&
           mixedRuns.size() == 1 && mixedRuns.front().glyphIndexes() == g && mixedRuns.front().positions() == p;
}

// The alphabets learnt, by font and characters: the labels of one window share theirs.
std::shared_ptr<const ShapedAlphabet> alphabetOf(const QFont& font, const QString& characters, bool learnIt)
{
    static std::vector<std::shared_ptr<ShapedAlphabet>> learnt;
    for (const auto& alphabet : learnt)
        if (alphabet->font == font && alphabet->characters == characters)
            return alphabet;
    if (!learnIt)
        return nullptr;
    auto alphabet = std::make_shared<ShapedAlphabet>();
    alphabet->font = font;
    alphabet->characters = characters;
    alphabet->usable = learn(*alphabet);
    learnt.push_back(alphabet);
    return alphabet;
}

}  // namespace

std::optional<qreal> ShapedAlphabet::compose(const QString& text, QList<quint32>* glyphs,
                                             QList<QPointF>* positions) const
{
    const qsizetype n = text.size();
    const std::size_t count = glyph.size();
    glyphs->resize(n);
    positions->resize(n);
    quint32* g = glyphs->data();
    QPointF* p = positions->data();
    qreal x = 0;
    qreal width = 0;
    std::size_t before = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        const int at = c < slot.size() ? slot[c] : -1;
        if (at < 0)
            return std::nullopt;
        if (i > 0)
            x += step[before * count + static_cast<std::size_t>(at)];
        g[i] = glyph[at];
        p[i] = QPointF(x, baseline);
        width = x + endWidth[at];
        before = static_cast<std::size_t>(at);
    }
    return width;
}

ShapedLabel::ShapedLabel(QWidget* parent) : QLabel(parent)
{
    layout.setTextOption(lineOption());
    layout.setCacheEnabled(true);  // the glyphs are kept to be drawn
}

ShapedLabel::~ShapedLabel() = default;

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

void ShapedLabel::measure() const
{
    if (!fontChanged && measuredText == text())
        return;
    if (fontChanged && !alphabetCharacters.isEmpty())
        alphabet = alphabetOf(font(), alphabetCharacters, false);
    fontChanged = false;
    measuredText = text();
    QSizeF natural;
    const std::optional<QSizeF> composedSize = compose();
    isComposed = composedSize.has_value();
    if (isComposed) {
        natural = *composedSize;
    } else {
        const QTextLine line = layOut(layout, font(), measuredText);
        natural = line.isValid() ? QSizeF(line.naturalTextWidth(), line.height()) : QSizeF(0, 0);
    }
    // As QLabel measures a line: its natural width and height, rounded up to whole pixels.
    const QMargins margins = contentsMargins();
    measured = (QSize(static_cast<int>(std::ceil(natural.width())), static_cast<int>(std::ceil(natural.height()))) +
                QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
                   .expandedTo(minimumSize());
}

// The text's glyphs side by side, and its natural size, when it can be composed.
std::optional<QSizeF> ShapedLabel::compose() const
{
    if (!alphabet || !alphabet->usable)
        return std::nullopt;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const std::optional<qreal> width = alphabet->compose(measuredText, &glyphs, &positions);
    if (!width)
        return std::nullopt;
    if (composed.rawFont() != alphabet->face)
        composed.setRawFont(alphabet->face);
    composed.setGlyphIndexes(glyphs);
    composed.setPositions(positions);
    return QSizeF(*width, alphabet->height);
}

QSize ShapedLabel::sizeHint() const
{
    if (!plainLine(*this) || text().isEmpty())
        return QLabel::sizeHint();
    ensurePolished();  // as QLabel measures: the style may give the label its font
    measure();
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
    measure();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    if (isComposed)
        painter.drawGlyphRun(contentsRect().topLeft(), composed);
    else
        layout.draw(&painter, contentsRect().topLeft());
}

void ShapedLabel::prepareGlyphsOnceShown(const QString& characters)
{
    glyphsToPrepare = characters;
    alphabetCharacters = characters;
}

void ShapedLabel::prepareGlyphs(const QString& characters)
{
    alphabet = alphabetOf(font(), characters, true);
    measuredText.clear();          // the text it shows may be composed from now on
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
    if (event->type() == QEvent::FontChange) {
        fontChanged = true;
        alphabet.reset();
        if (!alphabetCharacters.isEmpty())  // learnt for the new font after the next paint
            glyphsToPrepare = alphabetCharacters;
    }
    QLabel::changeEvent(event);
}

}  // namespace toolkit
