// The rival window, opened from the main window: its start state, its look, and the rival's
// earnings that run whether it is shown or not.
#include "main_window_fixture.h"

#include "gauge.h"
#include "timer.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

class RivalWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        windows.emplace();
        windows->mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows->mainWindow.get()));
    }
    void cleanup() { windows.reset(); }

    void opensWithTheRivalsStartState()
    {
        QImage look;
        QWidget* opened =
            whileWindowOpen([this] { windows->control<QPushButton>("Button3")->click(); }, dialogs,
                            [&](QWidget* window) {
                                QCOMPARE(window->windowTitle(), QStringLiteral("Przeciwnik"));
                                QCOMPARE(window->size(), QSize(302, 175));
                                QCOMPARE(window->findChild<QLabel*>("lKasa_drabul")->text(), QStringLiteral("0"));
                                auto* gauge = window->findChild<toolkit::Gauge*>("popularnosc_drabul");
                                QCOMPARE(gauge->progress(), 10);
                                QCOMPARE(gauge->percentText(), QStringLiteral("10%"));
                                auto* ok = window->findChild<QPushButton*>("Button1");
                                QCOMPARE(ok->text(), QStringLiteral("&OK"));
                                QVERIFY(!ok->isDefault() && !ok->autoDefault());
                                look = window->grab().toImage();
                            });
        QCOMPARE(opened, static_cast<QWidget*>(PrzeciwnikForm));

        // The header panel is in the button-highlight colour, the rest in the button face.
        const QPalette palette = PrzeciwnikForm->palette();
        const qreal ratio = look.devicePixelRatio();
        QCOMPARE(look.pixelColor(QPoint(260, 25) * ratio), palette.color(QPalette::Light));
        QCOMPARE(look.pixelColor(QPoint(20, 150) * ratio), palette.color(QPalette::Window));
        const QString saveTo = qEnvironmentVariable("KUFLOMAT_SCREENSHOTS");
        if (!saveTo.isEmpty())
            look.save(QDir(saveTo).filePath(QStringLiteral("przeciwnik.png")));
    }

    void okOnlyHidesTheWindow()
    {
        whileWindowOpen([] { PrzeciwnikForm->showModal(); }, dialogs,
                        [](QWidget* window) {
                            window->findChild<QPushButton*>("Button1")->click();
                            QVERIFY(!window->isVisible());
                        });
        QVERIFY(!PrzeciwnikForm->isVisible());
        QVERIFY(windows->mainWindow->isEnabled());
    }

    void theRivalEarnsWhileTheWindowIsHidden()
    {
        // Every timer of the game standing still, the rival's second falls due once: one
        // second's earnings, however busy the machine.
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QTimer* timer : window->findChildren<QTimer*>())
                timer->stop();
        auto* rival = PrzeciwnikForm->findChild<toolkit::ReentrantTimer*>(QStringLiteral("Timer1"));
        QVERIFY(rival);
        QVERIFY(QMetaObject::invokeMethod(rival->findChild<QTimer*>(), "timeout", Qt::DirectConnection));
        QTRY_COMPARE_WITH_TIMEOUT(windows->game.przeciwnik.lKasa_drabul, std::string("32.8699989318848"), 30000);
        QVERIFY(!PrzeciwnikForm->isVisible());
        // the hidden window catches up when it is shown, and its label grows with its text
        PrzeciwnikForm->show();
        auto* cash = PrzeciwnikForm->findChild<QLabel*>("lKasa_drabul");
        QCOMPARE(cash->text(), QString::fromStdString(windows->game.przeciwnik.lKasa_drabul));
        QCOMPARE(cash->width(), cash->sizeHint().width());
        PrzeciwnikForm->hide();
    }

private:
    std::optional<GameWindows> windows;
};

QTEST_MAIN(RivalWindowTest)
#include "main_window_rival.moc"
