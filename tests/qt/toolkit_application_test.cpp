// Application services: the exception report (its caption and icon, the program's own report of
// the exceptions that escape event handlers), the hint delay, the decimal separator, opening a web
// address, and the end request (last, as it ends the event loop).

#include "application.h"
#include "classic_style.h"
#include "message_box.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QtTest>

#include <stdexcept>

namespace support {
QList<QMessageBox*> openBoxes();
QMessageBox* openBox();
bool pressOk(QMessageBox* box);
void typeKeys(QWindow* window, const QString& text);
void armWatchdog(int milliseconds = 5000);
bool watchdogFired();
}  // namespace support

namespace {

// What a box showed, read while it was open.
struct SeenBox {
    bool seen = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads and closes every box that opens while it lives.
class BoxCloser {
public:
    BoxCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QMessageBox* box : support::openBoxes()) {
                boxes.append({true, box->text(), box->windowTitle(), box->icon()});
                support::pressOk(box);
            }
        });
        timer_.start(5);
    }
    QList<SeenBox> boxes;

private:
    QTimer timer_;
};

// A control whose key handler fails, as a price field's change handler can.
class FailingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_X)
            throw std::runtime_error("'x' is not a valid floating point value");
        QLineEdit::keyPressEvent(event);
    }
};

class UrlReceiver : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void reportShowsItsTextAsGiven_data();
    void reportShowsItsTextAsGiven();
    void captionIsTheApplicationsTitle();
    void exceptionFromHandlerIsReportedAndGameGoesOn();
    void exceptionGoesToTheProgramsReport();
    void otherExceptionIsReportedWithEmptyMessage();
    void exceptionFromKeyHandlerIsReported();
    void hintDelayKeepsTheStyle();
    void hintDelayShowsHintsAfterIt();
    void decimalSeparatorFollowsTheLocale();
    void watchDecimalSeparatorOnLocaleChange();
    void openUrlAsksTheSystemAndDoesNotWait();
    void endRequestEndsLoopsButLeavesWindows();  // last: it ends the event loop
};

// The report's text is the program's (the game adds its full stop); the toolkit shows it unchanged.
void ApplicationTest::reportShowsItsTextAsGiven_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "abc";
    QTest::newRow("full stop") << "abc.";
    QTest::newRow("empty") << "";
    QTest::newRow("Polish letter") << QStringLiteral("ends with ł");
}

void ApplicationTest::reportShowsItsTextAsGiven()
{
    QFETCH(QString, text);
    BoxCloser closer;
    toolkit::showExceptionReport(text);
    QCOMPARE(closer.boxes.size(), 1);
    QCOMPARE(closer.boxes[0].text, text);
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("Kuflomat"));
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Critical);
}

void ApplicationTest::captionIsTheApplicationsTitle()
{
    BoxCloser closer;
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kuflomat 0.9"));
    toolkit::showExceptionReport(QStringLiteral("a"));
    QGuiApplication::setApplicationDisplayName(QString());
    toolkit::showExceptionReport(QStringLiteral("b"));
    QCOMPARE(closer.boxes.size(), 2);
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("Kuflomat 0.9"));
    QCOMPARE(closer.boxes[1].caption, QStringLiteral("Kuflomat"));
}

void ApplicationTest::exceptionFromHandlerIsReportedAndGameGoesOn()
{
    BoxCloser closer;
    bool afterwards = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("Błąd w handlerze"); });
    QTimer::singleShot(10, [&] { afterwards = true; });
    QTRY_VERIFY_WITH_TIMEOUT(afterwards && closer.boxes.size() == 1, 5000);
    QCOMPARE(closer.boxes[0].text, QStringLiteral("Błąd w handlerze"));  // no report installed: as it is
    QCOMPARE(closer.boxes[0].caption, QStringLiteral("Kuflomat"));
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Critical);
}

void ApplicationTest::exceptionGoesToTheProgramsReport()
{
    auto* app = static_cast<toolkit::Application*>(QCoreApplication::instance());
    QStringList reported;
    app->setExceptionReport([&](const QString& message) {
        reported.append(message);
        toolkit::showExceptionReport(QStringLiteral("report: ") + message);
    });
    BoxCloser closer;
    bool afterwards = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("Błąd w handlerze"); });
    QTimer::singleShot(0, [] { throw 42; });
    QTimer::singleShot(10, [&] { afterwards = true; });
    QTRY_VERIFY_WITH_TIMEOUT(afterwards && closer.boxes.size() == 2, 5000);
    app->setExceptionReport(nullptr);
    QCOMPARE(reported, (QStringList{QStringLiteral("Błąd w handlerze"), QString()}));
    // The second box opens while the first waits, so they may close in either order.
    QStringList shown{closer.boxes[0].text, closer.boxes[1].text};
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("report: "), QStringLiteral("report: Błąd w handlerze")}));
}

void ApplicationTest::otherExceptionIsReportedWithEmptyMessage()
{
    BoxCloser closer;
    QTimer::singleShot(0, [] { throw 42; });
    QTRY_VERIFY_WITH_TIMEOUT(closer.boxes.size() == 1, 5000);
    QCOMPARE(closer.boxes[0].text, QString());
    QCOMPARE(closer.boxes[0].icon, QMessageBox::Critical);
}

void ApplicationTest::exceptionFromKeyHandlerIsReported()
{
    BoxCloser closer;
    QWidget window;
    auto* edit = new FailingEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    support::typeKeys(window.windowHandle(), QStringLiteral("2x5"));
    QTRY_VERIFY_WITH_TIMEOUT(closer.boxes.size() == 1, 5000);
    QCOMPARE(closer.boxes[0].text, QStringLiteral("'x' is not a valid floating point value"));
    // The field goes on taking keys.
    QCOMPARE(edit->text(), QStringLiteral("25"));
}

void ApplicationTest::hintDelayKeepsTheStyle()
{
    // A style of the desktop's: wrapped, so that everything else looks as before.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyle* before = QApplication::style();
    const QString styleName = before->name();
    const int frame = before->pixelMetric(QStyle::PM_DefaultFrameWidth);
    toolkit::setHintDelay(500);
    QStyle* after = QApplication::style();
    QCOMPARE(after->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    auto* proxy = qobject_cast<QProxyStyle*>(after);
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle(), before);  // the style in use, wrapped
    QCOMPARE(proxy->baseStyle()->name(), styleName);
    QCOMPARE(after->pixelMetric(QStyle::PM_DefaultFrameWidth), frame);
    QWidget widget;
    QCOMPARE(widget.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &widget), 500);

    // Set again: the same style, the new value.
    toolkit::setHintDelay(300);
    QCOMPARE(QApplication::style(), after);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 300);

    // Another style set meanwhile: wrapped anew.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    toolkit::setHintDelay(400);
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 400);
    QCOMPARE(qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle()->name(), QStringLiteral("fusion"));

    // The classic look keeps the delay itself: the style is not set again.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    toolkit::useClassicLook();
    QStyle* classic = QApplication::style();
    toolkit::setHintDelay(250);
    QCOMPARE(QApplication::style(), classic);
    QCOMPARE(classic->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
    QCOMPARE(classic->pixelMetric(QStyle::PM_DefaultFrameWidth), frame);
}

void ApplicationTest::hintDelayShowsHintsAfterIt()
{
    toolkit::setHintDelay(100);
    QWidget window;
    window.resize(200, 100);
    auto* picture = new QLabel(&window);
    picture->setGeometry(20, 20, 100, 50);
    picture->setToolTip(QStringLiteral("No co ?  :-P"));
    window.show();
    // Qt shows hints in the active window only.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(window.windowHandle(), QPoint(60, 40));
    QTest::mouseMove(window.windowHandle(), QPoint(61, 41));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QVERIFY2(clock.elapsed() >= 90, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QToolTip::text(), QStringLiteral("No co ?  :-P"));
    QToolTip::hideText();
}

void ApplicationTest::decimalSeparatorFollowsTheLocale()
{
    const QString separator = toolkit::decimalSeparator();
    QVERIFY(!separator.isEmpty());
    QCOMPARE(separator, QLocale::system().decimalPoint());
    // The test runs once in the C locale and once in the Polish one.
    const QByteArray locale = qgetenv("LC_ALL");
    if (locale.startsWith("pl"))
        QCOMPARE(separator, QStringLiteral(","));
    else if (locale.isEmpty() || locale.startsWith("C"))
        QCOMPARE(separator, QStringLiteral("."));
}

void ApplicationTest::watchDecimalSeparatorOnLocaleChange()
{
    QStringList announced;
    toolkit::watchDecimalSeparator([&](const QString& separator) { announced.append(separator); });
    QWidget widget;
    QEvent toWidget(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&widget, &toWidget);
    QCOMPARE(announced.size(), 0);  // only the application's announcement counts
    QEvent toApplication(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &toApplication);
    QCOMPARE(announced, QStringList{toolkit::decimalSeparator()});
    QEvent other(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(qApp, &other);
    QCOMPARE(announced.size(), 1);
}

void ApplicationTest::openUrlAsksTheSystemAndDoesNotWait()
{
    UrlReceiver receiver;
    QDesktopServices::setUrlHandler(QStringLiteral("kuflomat-test"), &receiver, "open");
    toolkit::openUrl(QStringLiteral("kuflomat-test://www.example.org/kuflomat"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("kuflomat-test"));
    QCOMPARE(receiver.opened, QList<QUrl>{QUrl(QStringLiteral("kuflomat-test://www.example.org/kuflomat"))});

    // A real web address: whether a browser exists or not, this returns while the browser runs and
    // nothing fails. The "browser" named stays open until the test lets it go, so that a call that
    // waited for it would find it given up (after half a minute, a hang) and no real one opens.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString browser = scratch.filePath(QStringLiteral("browser"));
    const QString released = scratch.filePath(QStringLiteral("released"));
    const QString gaveUp = scratch.filePath(QStringLiteral("gave-up"));
    QFile script(browser);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nexec >/dev/null 2>&1\n"
                                "for i in $(seq 300); do [ -e '%1' ] || [ ! -d '%2' ] && exit 0; sleep 0.1; done\n"
                                "touch '%3'\n")
                     .arg(released, scratch.path(), gaveUp)
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("BROWSER", browser.toLocal8Bit());
    toolkit::openUrl(QStringLiteral("http://www.example.org/"));
    QVERIFY(!QFile::exists(gaveUp));
    QFile release(released);
    QVERIFY(release.open(QIODevice::WriteOnly));
}

void ApplicationTest::endRequestEndsLoopsButLeavesWindows()
{
    support::armWatchdog();
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool boxReturnedUnanswered = false;
    bool laterBoxReturnedAtOnce = false;
    bool handlerFinished = false;
    qsizetype boxesBeforeTheRequest = -1;
    qsizetype boxesAfterTheRequest = -1;
    QTimer::singleShot(0, [&] {
        // A handler waiting in a box, a second box over it; the end is requested meanwhile.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                boxesBeforeTheRequest = support::openBoxes().size();
                toolkit::requestEnd();
                boxesAfterTheRequest = support::openBoxes().size();
            });
            toolkit::showMessageBox(QStringLiteral("Druga wiadomość"), QStringLiteral("Kuflomat"),
                                    toolkit::BoxIcon::Warning);
        });
        toolkit::showMessageBox(QStringLiteral("Koniec gry"), QStringLiteral("Kuflomat"),
                                toolkit::BoxIcon::Information);
        boxReturnedUnanswered = !support::watchdogFired();
        // The handler goes on to its end; a later box no longer waits (had it waited, only the
        // watchdog would have closed it).
        toolkit::showMessageBox(QStringLiteral("Jeszcze jeden"), QStringLiteral("Kuflomat"),
                                toolkit::BoxIcon::Information);
        laterBoxReturnedAtOnce = !support::watchdogFired();
        handlerFinished = true;
    });
    const int code = QApplication::exec();
    QCOMPARE(code, 0);
    QVERIFY(!support::watchdogFired());
    QVERIFY(boxReturnedUnanswered);
    QVERIFY(laterBoxReturnedAtOnce);
    QVERIFY(handlerFinished);
    QCOMPARE(boxesBeforeTheRequest, 2);
    QCOMPARE(boxesAfterTheRequest, 0);  // the boxes leave the screen with the request
    QVERIFY(window.isVisible());        // the other windows stay as they are
    QVERIFY(support::openBoxes().isEmpty());
}

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kuflomat"));
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_application_test.moc"
