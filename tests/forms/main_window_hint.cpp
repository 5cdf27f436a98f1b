// The picture's hint "No co ?  :-P" appears after half a second's rest of the mouse on it, also
// while a game message box in front has the focus; over the picture hidden by the options, none.
#include "main_window_fixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

namespace {

// Rests the mouse on the picture, through the window system, and waits for a hint.
bool hintShownOver(QWidget* picture)
{
    QToolTip::hideText();
    QWindow* window = picture->window()->windowHandle();
    const QPoint spot = picture->mapTo(picture->window(), picture->rect().center());
    QTest::mouseMove(window, spot - QPoint(5, 5));
    QTest::mouseMove(window, spot);
    return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000);
}

}  // namespace

class HintTest : public QObject {
    Q_OBJECT

private slots:
    void hintShowsWhileABoxHasTheFocus();
};

void HintTest::hintShowsWhileABoxHasTheFocus()
{
    GameWindows windows;
    windows.mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.mainWindow.get()));
    auto* picture = windows.control<QLabel>("Image1");

    QVERIFY(hintShownOver(picture));
    QCOMPARE(QToolTip::text(), QStringLiteral("No co ?  :-P"));

    // A box of the game in front, with the focus.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Kuflomat"), QStringLiteral("Policja!"));
    box.setWindowModality(Qt::NonModal);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(hintShownOver(picture));
    QCOMPARE(QToolTip::text(), QStringLiteral("No co ?  :-P"));
    box.hide();

    // The picture hidden: nothing shows there.
    picture->hide();
    QToolTip::hideText();
    QTest::mouseMove(windows.mainWindow->windowHandle(), picture->geometry().center() + QPoint(0, 30));
    QTest::qWait(900);
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(HintTest)

#include "main_window_hint.moc"
