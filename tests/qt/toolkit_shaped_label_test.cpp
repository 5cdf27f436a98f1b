// A shaped label looks and measures exactly as a QLabel with the same text, font and background:
// when made, after new texts that grow and shrink it, after its font is stretched, and on the
// screen as the window draws only what changed (run at twice the pixel density as well).

#include "classic_style.h"
#include "fonts.h"
#include "shaped_label.h"
#include "text_fit.h"

#include <QBackingStore>
#include <QLabel>
#include <QtTest>

class ShapedLabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        toolkit::installFontSubstitutions();
        toolkit::useClassicLook();
    }
    void drawsAndMeasuresAsALabel_data();
    void drawsAndMeasuresAsALabel();
    void otherLabelsAreLeftToQLabel();
};

namespace {

const QString kMoneyAndDays = QStringLiteral("0123456789,.-E+ ");

// A label as the windows make those the game writes.
template <class Label>
Label* makeLabel(QWidget* parent, const QFont& font, const QPoint& at)
{
    auto* label = new Label(parent);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(0, 0, 0, 0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setFont(font);
    label->move(at);
    return label;
}

// What the window holds to show: its backing store, which only what changed is drawn into (the
// offscreen platform's is an image).
QImage screenOf(QWidget* window, const QRect& area)
{
    QPaintDevice* store = window->backingStore()->paintDevice();
    if (store->devType() != QInternal::Image)
        return {};
    const qreal scale = window->devicePixelRatio();
    return static_cast<QImage*>(store)->copy(QRect(area.topLeft() * scale, area.size() * scale));
}

}  // namespace

void ShapedLabelTest::drawsAndMeasuresAsALabel_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<QStringList>("texts");
    const QStringList money{"1000 ", "990,099975585938 ",    "7 ",          "-123456,5 ", "1,0000000000000001e+38 ",
                            "0 ",    "1,23456784076636E16 ", "-493570368 ", "1111,11 "};
    QTest::newRow("cash") << "Times New Roman" << 13 << true << 0 << money;
    QTest::newRow("day") << "Times New Roman" << 13 << true << 0
                         << QStringList{"1", "2", "10", "9", "11", "111", "2147483647", "1"};
    QTest::newRow("stretched") << "Times New Roman" << 13 << false << 94 << money;
    QTest::newRow("base face") << "MS Sans Serif" << 11 << false << 0 << money;
    QTest::newRow("empty between") << "Times New Roman" << 13 << true << 0 << QStringList{"12 ", "", "3 ", " ", "45 "};
    QTest::newRow("letters") << "Times New Roman" << 13 << false << 0
                             << QStringList{"Ilość kasy: ", "Żółw & jeż", "Wąż", "fi fl ffi"};
}

void ShapedLabelTest::drawsAndMeasuresAsALabel()
{
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(int, stretch);
    QFETCH(QStringList, texts);
    QFont font = toolkit::designFont(face, height, bold);
    if (stretch > 0)
        font.setStretch(stretch);

    QWidget window;
    window.resize(640, 120);
    auto* plain = makeLabel<QLabel>(&window, font, {8, 8});
    auto* shaped = makeLabel<toolkit::ShapedLabel>(&window, font, {8, 60});
    plain->setText(texts.front());
    shaped->setText(texts.front());
    plain->resize(toolkit::labelSize(plain));
    shaped->resize(toolkit::labelSize(shaped));
    // As the game's windows make them: the characters of money and days are composed, not
    // shaped, once the label has been drawn.
    shaped->prepareGlyphsOnceShown(kMoneyAndDays);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    for (const QString& text : texts) {
        plain->setText(text);
        plain->resize(toolkit::labelSize(plain));
        shaped->showText(text);
        QCOMPARE(shaped->text(), text);
        QCOMPARE(shaped->size(), plain->size());
        QCOMPARE(shaped->sizeHint(), plain->sizeHint());
        QCOMPARE(shaped->minimumSizeHint(), plain->minimumSizeHint());
        QCOMPARE(shaped->grab().toImage(), plain->grab().toImage());
        // What the window shows once it has drawn what changed: a shrunk label leaves nothing of
        // its longer text behind.
        const QRect row(0, 0, window.width(), 52);
        QVERIFY(!screenOf(&window, row).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(screenOf(&window, row.translated(0, 52)), screenOf(&window, row), 10000);
    }

    // A font changed after the text, as fitting a label to its design width does.
    font.setStretch(stretch > 0 ? 0 : 97);
    plain->setFont(font);
    shaped->setFont(font);
    QCOMPARE(shaped->sizeHint(), plain->sizeHint());
    QCOMPARE(shaped->grab().toImage(), plain->grab().toImage());
    // Then new texts in that font, once it has been drawn in it.
    QCoreApplication::processEvents();
    for (const QString& text : texts) {
        plain->setText(text);
        plain->resize(toolkit::labelSize(plain));
        shaped->showText(text);
        QCOMPARE(shaped->size(), plain->size());
        QCOMPARE(shaped->grab().toImage(), plain->grab().toImage());
    }
}

// A label the line does not describe measures and draws through QLabel itself.
void ShapedLabelTest::otherLabelsAreLeftToQLabel()
{
    QWidget window;
    const QFont font = toolkit::designFont(QStringLiteral("Times New Roman"), 13);
    auto* plain = makeLabel<QLabel>(&window, font, {0, 0});
    auto* shaped = makeLabel<toolkit::ShapedLabel>(&window, font, {0, 40});
    for (QLabel* label : {plain, static_cast<QLabel*>(shaped)}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setText(QStringLiteral("Twój sklep\nistnieje już"));
        label->resize(120, 36);
    }
    QCOMPARE(shaped->sizeHint(), plain->sizeHint());
    QCOMPARE(shaped->grab().toImage(), plain->grab().toImage());
}

QTEST_MAIN(ShapedLabelTest)

#include "toolkit_shaped_label_test.moc"
