// Where a focused button shows its focus: a frame that lies inside the button, crosses none of its
// caption's letters and keeps a pixel of the face between them wherever the button has the room,
// on buttons of every height the windows have (the tricks' 17 pixels too), in each language.
#include "main_window_fixture.h"

#include "catalogue.h"
#include "fonts.h"

#include <QPushButton>
#include <QTest>

namespace {

// The button drawn as it is now.
QImage picture(QPushButton* button)
{
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A letter's pixel: darker than halfway between the button's face and its text.
bool isInk(QRgb pixel, int threshold)
{
    return qGray(pixel) < threshold;
}

}  // namespace

class FocusFramesTest : public QObject {
    Q_OBJECT

private slots:
    // The program's faces and the locale's language: "Wykonaj" and "Do it" sit differently.
    void initTestCase()
    {
        toolkit::installFontSubstitutions();
        i18n::chooseLanguage();
    }

    void frameLiesInsideAndCrossesNoLetter_data();
    void frameLiesInsideAndCrossesNoLetter();
};

void FocusFramesTest::frameLiesInsideAndCrossesNoLetter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("other");  // where the focus goes to take it from the button
    QTest::newRow("a trick's button") << "TipsForm"
                                      << "Button1"
                                      << "Button2";
    QTest::newRow("a trick's button a pixel lower") << "TipsForm"
                                                    << "Button7"
                                                    << "Button8";
    QTest::newRow("the tricks' OK") << "TipsForm"
                                    << "Button6"
                                    << "Button1";
    QTest::newRow("a campaign's button") << "ReklamaForm"
                                         << "Button2"
                                         << "Button3";
    QTest::newRow("the main window's Lokal") << "MainForm"
                                             << "Button1"
                                             << "Button2";
}

void FocusFramesTest::frameLiesInsideAndCrossesNoLetter()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, other);
    GameWindows windows;
    windows.stopTimers();
    QWidget* top = designedWindow(window.toStdString());
    QVERIFY(top);
    top->show();
    top->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(top));
    auto* pressed = top->findChild<QPushButton*>(button);
    auto* elsewhere = top->findChild<QWidget*>(other);
    QVERIFY(pressed && elsewhere);

    elsewhere->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!pressed->hasFocus());
    const QImage plain = picture(pressed);
    pressed->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pressed->hasFocus());
    const QImage focused = picture(pressed);
    QCOMPARE(focused.size(), plain.size());

    const QColor face = pressed->palette().color(QPalette::Button);
    const QColor text = pressed->palette().color(QPalette::ButtonText);
    const int threshold = (qGray(face.rgb()) + qGray(text.rgb())) / 2;
    // The frame: what turns dark with the focus (the face's own shading may shift a little too).
    const QRect inside = plain.rect().adjusted(1, 1, -1, -1);
    QRect frame;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (isInk(focused.pixel(x, y), threshold) && !isInk(plain.pixel(x, y), threshold) &&
                qGray(plain.pixel(x, y)) - qGray(focused.pixel(x, y)) > 64)
                frame |= QRect(x, y, 1, 1);
    QVERIFY2(frame.width() > plain.width() / 2 && frame.height() > plain.height() / 2,
             qPrintable(QStringLiteral("the focus shows as %1x%2 of a %3x%4 button")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(plain.width())
                            .arg(plain.height())));
    // Its four lines run clear of the caption's letters.
    QStringList crossed;
    const auto check = [&](int x, int y) {
        if (isInk(plain.pixel(x, y), threshold))
            crossed << QStringLiteral("(%1,%2)").arg(x).arg(y);
    };
    for (int x = frame.left(); x <= frame.right(); ++x)
        check(x, frame.top()), check(x, frame.bottom());
    for (int y = frame.top(); y <= frame.bottom(); ++y)
        check(frame.left(), y), check(frame.right(), y);
    QVERIFY2(crossed.isEmpty(), qPrintable(QStringLiteral("the frame crosses letters at ") + crossed.join(u' ')));

    // A line that touches the letters is one the button left no room to move out: two pixels from
    // the edge, against its border and bevel.
    const auto inkBetween = [&](QPoint from, QPoint step, int length) {
        for (int i = 0; i < length; ++i, from += step)
            if (isInk(plain.pixel(from), threshold))
                return true;
        return false;
    };
    QStringList touching;
    const int across = frame.width() - 2;
    const int down = frame.height() - 2;
    if (frame.top() > 2 && inkBetween({frame.left() + 1, frame.top() + 1}, {1, 0}, across))
        touching << QStringLiteral("top");
    if (plain.height() - 1 - frame.bottom() > 2 && inkBetween({frame.left() + 1, frame.bottom() - 1}, {1, 0}, across))
        touching << QStringLiteral("bottom");
    if (frame.left() > 2 && inkBetween({frame.left() + 1, frame.top() + 1}, {0, 1}, down))
        touching << QStringLiteral("left");
    if (plain.width() - 1 - frame.right() > 2 && inkBetween({frame.right() - 1, frame.top() + 1}, {0, 1}, down))
        touching << QStringLiteral("right");
    QVERIFY2(
        touching.isEmpty(),
        qPrintable(QStringLiteral("the frame's lines touch the letters though there is room: ") + touching.join(u' ')));
}

QTEST_MAIN(FocusFramesTest)

#include "focus_frames.moc"
