// What a screen reader learns of the windows through Qt's accessibility: each price field named
// after its beer, both gauges as value controls with a name, the cash and day read with the words
// around them, the picture and every button named so that it makes sense read aloud. Nothing of
// it shows: the visible texts stay the design's.
#include "main_window_fixture.h"

#include "assortment.h"
#include "window_designs.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

QAccessibleInterface* reader(QWidget* widget)
{
    // A null widget gives a null interface, so a findChild that found nothing can be passed
    // straight in. Callers that go on to use the result check the widget or the interface first.
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// An empty string stands for a missing widget as well as for a missing name, so a comparison with
// the expected words fails in either case instead of crashing.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = reader(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

}  // namespace

// Each test builds its own GameWindows on the stack, so figures changed in one never reach the
// next. designedWindow searches the live top-level widgets and therefore needs that object to
// exist first.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void priceFieldsAreNamedAfterTheirBeers();
    void gaugesAreNamedValueControls_data();
    void gaugesAreNamedValueControls();
    void cashAndDayAreReadWithTheirWords();
    void pictureIsNamedAndKeepsItsHint();
    void everyButtonHasANameOfItsOwn();
};

void AccessibilityTest::priceFieldsAreNamedAfterTheirBeers()
{
    GameWindows windows;
    // Fields are numbered from 1 and the beers from 0: Edit1 must carry the name in kBeers[0], and
    // the last field the name in kBeers[kBeerCount - 1].
    for (int row = 1; row <= kuflomat::kBeerCount; ++row) {
        auto* edit = windows.control<QLineEdit>(qPrintable(QStringLiteral("Edit%1").arg(row)));
        QVERIFY(edit);
        QAccessibleInterface* accessible = reader(edit);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(kuflomat::kBeers[row - 1]));
        // The price itself is the value, apart from the name; a new game starts every field at 2.
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("2"));
    }
}

void AccessibilityTest::gaugesAreNamedValueControls_data()
{
    // The column names and types must match the QFETCH lines of the test below, which runs once
    // for each row with windows of its own.
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::newRow("player") << "MainForm"
                            << "fame" << QStringLiteral("Popularność") << 20;
    QTest::newRow("rival") << "PrzeciwnikForm"
                           << "popularnosc_drabul" << QStringLiteral("Popularność Drabuła") << 10;
}

void AccessibilityTest::gaugesAreNamedValueControls()
{
    QFETCH(QString, windowName);
    QFETCH(QString, gauge);
    QFETCH(QString, name);
    QFETCH(int, start);
    GameWindows windows;
    // The rival's window is never shown here, and a dialog builds its controls only when first
    // shown. designedWindow builds them at once; without that the search for the gauge would find
    // nothing.
    QWidget* top = designedWindow(windowName.toStdString());
    QVERIFY(top);
    QAccessibleInterface* accessible = reader(top->findChild<QWidget*>(gauge));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::ProgressBar);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // The text carries a percent sign while the value interface gives the bare number: for the
    // player's gauge "20%" here and 20 below, out of 100.
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("%1%").arg(start));
    QVERIFY(accessible->valueInterface());
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), start);
    QCOMPARE(accessible->valueInterface()->maximumValue().toInt(), 100);
}

void AccessibilityTest::cashAndDayAreReadWithTheirWords()
{
    GameWindows windows;
    auto* lKasa = windows.control<QLabel>("lKasa");
    auto* lDnie = windows.control<QLabel>("lDnie");
    QCOMPARE(spokenName(lKasa), QStringLiteral("Ilość kasy: 1000 zł"));
    QCOMPARE(spokenName(lDnie), QStringLiteral("Twój sklep istnieje już 1 dni :-)"));
    // What shows is the design's text, and the names follow the game.
    QCOMPARE(lKasa->text(), QStringLiteral("1000 "));
    // The game's texts are set directly, so the labels and their names change only at the refresh
    // below. The long fraction must be read out whole, not rounded or cut.
    windows.game.main.lKasa = "990,099975585938";
    windows.game.main.lDnie = "2";
    windows.mainWindow->refresh();
    QCOMPARE(spokenName(lKasa), QStringLiteral("Ilość kasy: 990,099975585938 zł"));
    QCOMPARE(spokenName(lDnie), QStringLiteral("Twój sklep istnieje już 2 dni :-)"));
    QCOMPARE(lDnie->text(), QStringLiteral("2"));

    QWidget* rival = designedWindow("PrzeciwnikForm");
    QCOMPARE(spokenName(rival->findChild<QWidget*>("lKasa_drabul")), QStringLiteral("Ilość kasy: 0 zł"));
}

void AccessibilityTest::pictureIsNamedAndKeepsItsHint()
{
    GameWindows windows;
    QAccessibleInterface* picture = reader(windows.control<QWidget>("Image1"));
    // Any wording will do for the name as long as there is one. The hint is expected separately,
    // as the description, so neither takes the other's place.
    QVERIFY(!picture->text(QAccessible::Name).isEmpty());
    QCOMPARE(picture->text(QAccessible::Description), QStringLiteral("No co ?  :-P"));
}

void AccessibilityTest::everyButtonHasANameOfItsOwn()
{
    GameWindows windows;
    for (const layout::Window* design : layout::kWindows) {
        QWidget* top = designedWindow(design->name.data());
        QVERIFY(top);
        // Names have to differ within one window only; the set starts empty for each, so two
        // windows may both have a button read the same way.
        QSet<QString> names;
        for (QPushButton* button : top->findChildren<QPushButton*>()) {
            // The dialogs are children of the main window and findChildren goes all the way down,
            // so the main window's search can also return their buttons. Without this check those
            // would be compared with the main window's own names.
            if (button->window() != top)
                continue;
            const QString name = spokenName(button);
            QVERIFY2(!name.isEmpty(), qPrintable(button->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(top->objectName() + u' ' + name));
            names.insert(name);
        }
    }
    // The offers are read with what they buy.
    QWidget* reklama = designedWindow("ReklamaForm");
    // Only the spoken name carries the offer and its price; the caption on the button stays the
    // short word, as the next check shows.
    QCOMPARE(spokenName(reklama->findChild<QWidget*>("Button7")),
             QStringLiteral("Reklamuj: Reklama na bilboardach - 600 zł"));
    QCOMPARE(reklama->findChild<QPushButton*>("Button7")->text(), QStringLiteral("Reklamuj"));
    QWidget* tips = designedWindow("TipsForm");
    QCOMPARE(spokenName(tips->findChild<QWidget*>("Button4")),
             QStringLiteral("Wykonaj: Podłóż bombę w lokalu Drabuła - 10 000 zł"));
}

QTEST_MAIN(AccessibilityTest)

#include "main_window_accessibility.moc"
