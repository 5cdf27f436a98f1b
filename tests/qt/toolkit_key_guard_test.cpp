// A box that comes while the player is typing keeps their keys from itself for its first
// moments, on a clock the test drives: the keys of those moments, and a key pressed before the
// box and let go inside it, do nothing; a click always does.

#include "application.h"
#include "key_guard.h"
#include "message_box.h"
#include "question.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <functional>
#include <optional>

namespace support {
QList<QMessageBox*> openBoxes();
QMessageBox* openBox();
void armWatchdog(int milliseconds = 5000);
bool watchdogFired();
}  // namespace support

using namespace std::chrono_literals;
using toolkit::BoxIcon;

namespace {

std::chrono::milliseconds testNow{1000000};

// One key stroke, or only its press or its release, through the window system's path.
enum class Stroke { Click, Press, Release };

void send(QWidget* window, Stroke stroke, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    switch (stroke) {
    case Stroke::Click:
        QTest::keyClick(window->windowHandle(), key, modifiers);
        break;
    case Stroke::Press:
        QTest::keyPress(window->windowHandle(), key, modifiers);
        break;
    case Stroke::Release:
        QTest::keyRelease(window->windowHandle(), key, modifiers);
        break;
    }
}

// Shows a game box from the event loop and runs `play` inside its wait, with the box; returns
// whether the box was still open when `play` was done.
bool playInBox(const std::function<void(QMessageBox*)>& play)
{
    std::optional<bool> openAfterwards;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            QMessageBox* box = support::openBox();
            if (!box)
                return;
            // As the player meets it: shown, active, its OK focused.
            box->activateWindow();
            if (!QTest::qWaitForWindowActive(box) || box->focusWidget() != box->button(QMessageBox::Ok))
                return;
            play(box);
            openAfterwards = box->isVisible();
            if (box->isVisible())
                box->button(QMessageBox::Ok)->click();
        });
        toolkit::showMessageBox(QStringLiteral("Napad!"), QStringLiteral("Kuflomat"), BoxIcon::Warning);
    });
    support::armWatchdog(20000);
    (void)QTest::qWaitFor([&] { return openAfterwards.has_value() && support::openBoxes().isEmpty(); }, 30000);
    return openAfterwards.value_or(false) && !support::watchdogFired();
}

}  // namespace

class KeyGuardTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        toolkit::setKeyGuardClock([] { return testNow; });
    }
    void cleanup() { toolkit::setKeyGuardClock({}); }

    void keysOfTheFirstMomentsAreIgnored_data();
    void keysOfTheFirstMomentsAreIgnored();
    void aKeyDownBeforeTheBoxDoesNotPressItsButton();
    void aClickIsNeverHeld();
    void theQuestionIgnoresTheKeyThatAskedIt();
};

void KeyGuardTest::keysOfTheFirstMomentsAreIgnored_data()
{
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("stillOpen");
    const struct {
        const char* name;
        int after;
        Qt::Key key;
        bool stillOpen;
    } cases[] = {
        {"Return at once", 0, Qt::Key_Return, true},      {"Space at 299 ms", 299, Qt::Key_Space, true},
        {"Escape at 299 ms", 299, Qt::Key_Escape, true},  {"Return at 299 ms", 299, Qt::Key_Return, true},
        {"Return at 300 ms", 300, Qt::Key_Return, false}, {"Space at 300 ms", 300, Qt::Key_Space, false},
        {"Escape at 300 ms", 300, Qt::Key_Escape, false}, {"Return long after", 5000, Qt::Key_Return, false},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.after << int(c.key) << c.stillOpen;
}

void KeyGuardTest::keysOfTheFirstMomentsAreIgnored()
{
    QFETCH(int, after);
    QFETCH(int, key);
    QFETCH(bool, stillOpen);
    bool tookKeys = true;
    const bool open = playInBox([&](QMessageBox* box) {
        testNow += std::chrono::milliseconds(after);
        tookKeys = toolkit::takesKeys(box);
        send(box, Stroke::Click, Qt::Key(key));
    });
    QCOMPARE(open, stillOpen);
    QCOMPARE(tookKeys, !stillOpen);
}

void KeyGuardTest::aKeyDownBeforeTheBoxDoesNotPressItsButton()
{
    // Space goes down for the window behind, the box comes, the key comes up inside it: the box's
    // OK, which has the focus, is not pressed; nor by the key's repeats. The next Space is.
    bool closedByTheNextSpace = false;
    const bool open = playInBox([&](QMessageBox* box) {
        send(box, Stroke::Press, Qt::Key_Space);
        testNow += 400ms;
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(box->focusWidget(), &repeat);
        send(box, Stroke::Release, Qt::Key_Space);
        if (!box->isVisible())
            return;
        send(box, Stroke::Click, Qt::Key_Space);
        closedByTheNextSpace = !box->isVisible();
    });
    QVERIFY(!open);
    QVERIFY(closedByTheNextSpace);
}

void KeyGuardTest::aClickIsNeverHeld()
{
    const bool open = playInBox([](QMessageBox* box) {
        QVERIFY(!toolkit::takesKeys(box));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QVERIFY(!open);
}

void KeyGuardTest::theQuestionIgnoresTheKeyThatAskedIt()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    std::optional<bool> answer;
    toolkit::askYesNo(&window, QStringLiteral("Kuflomat"), QStringLiteral("Nowa gra?"), {},
                      [&](bool yes) { answer = yes; });
    QMessageBox* question = window.findChild<QMessageBox*>();
    QVERIFY(question);
    QVERIFY(QTest::qWaitForWindowExposed(question));
    testNow += 299ms;
    send(question, Stroke::Click, Qt::Key_Return);
    send(question, Stroke::Click, Qt::Key_T, Qt::AltModifier);
    QCoreApplication::processEvents();
    QVERIFY(question->isVisible());
    QVERIFY(!answer.has_value());
    testNow += 1ms;
    QVERIFY(toolkit::takesKeys(question));
    send(question, Stroke::Click, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
    QCOMPARE(*answer, false);
}

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kuflomat"));
    KeyGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_key_guard_test.moc"
