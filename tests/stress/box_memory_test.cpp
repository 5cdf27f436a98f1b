// The limit of open boxes whatever the boxes say, on a real X server: 999 boxes of one
// 100 000-letter text (the kind a price field makes of letters typed into it without end) wait
// nested, each within the screen's available area with its OK inside. Each box shows its text
// cut; the whole text is still the box's. A short text is left as it is. The memory they hold is
// reported (`make bench` reads it against its target), not judged.
#include "application.h"
#include "box_limit.h"
#include "box_watch.h"
#include "message_box.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <string>
#include <vector>

namespace {

// The sanitizers make every box several times dearer: there the boxes are fewer, what counts is
// that nothing goes wrong.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kBoxes = 200;
#else
constexpr int kBoxes = toolkit::kMaxOpenBoxes - 1;
#endif

}  // namespace

class BoxMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void shortTextIsLeftAsItIs();
    void boxesOfALongTextStayOnScreenAndWithinMemory();
};

void BoxMemoryTest::shortTextIsLeftAsItIs()
{
    const QString text = QStringLiteral("W tym polu można wpisywać tylko liczby i przecinek!!!");
    QString shown;
    QString whole;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                shown = box->text();
                whole = toolkit::wholeText(box);
                box->button(QMessageBox::Ok)->click();
            }
    });
    toolkit::showMessageBox(text, QStringLiteral("Kuflomat"), toolkit::BoxIcon::Warning);
    QCOMPARE(shown, text);
    QCOMPARE(whole, text);
}

void BoxMemoryTest::boxesOfALongTextStayOnScreenAndWithinMemory()
{
    const QString text = QStringLiteral("'2") + QString(100000, QLatin1Char('a')) +
                         QStringLiteral("' is not a valid floating point value.");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const long before = stress::residentKb();

    stress::ShownBoxes shown;
    std::vector<QPointer<QMessageBox>>& boxes = shown.boxes;
    int opened = 0;
    long atTheLimit = -1;
    QString firstShown;
    QString firstWhole;
    QRect largest;
    bool okInside = true;
    QElapsedTimer filling;
    filling.start();
    QTimer opener;
    connect(&opener, &QTimer::timeout, [&] {
        if (opened == kBoxes) {
            // Every box open: measured once the window system has shown the newest.
            opener.stop();
            QTimer::singleShot(300, [&] {
                atTheLimit = stress::residentKb();
                for (const auto& box : boxes) {
                    largest = largest.united(QRect(QPoint(), box->frameGeometry().size()));
                    okInside = okInside && box->rect().contains(box->button(QMessageBox::Ok)->geometry());
                }
                firstShown = boxes.front()->text();
                firstWhole = toolkit::wholeText(boxes.front());
                // Closed from the newest down, as a player would.
                QTimer* closer = new QTimer(this);
                connect(closer, &QTimer::timeout, [&boxes, closer] {
                    while (!boxes.empty() && !boxes.back())
                        boxes.pop_back();
                    if (boxes.empty())
                        closer->deleteLater();
                    else
                        boxes.back()->button(QMessageBox::Ok)->click();
                });
                closer->start(0);
            });
            return;
        }
        if (static_cast<int>(shown.boxes.size()) < opened)
            return;  // the box before has not been shown yet
        ++opened;
        // Posted, so that each box waits in the loop of the box before.
        QTimer::singleShot(0,
                           [&] { toolkit::showMessageBox(text, QStringLiteral("Kuflomat"), toolkit::BoxIcon::Stop); });
    });
    opener.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(atTheLimit > 0 && boxes.empty(), 240000);
    qInfo("%d boxes of a %lld-letter text opened in %lld ms: %ld kB resident (%ld kB before), largest %d x %d", kBoxes,
          static_cast<long long>(text.size()), static_cast<long long>(filling.elapsed()), atTheLimit, before,
          largest.width(), largest.height());

    QVERIFY(largest.width() <= screen.width());
    QVERIFY(largest.height() <= screen.height());
    QVERIFY(okInside);
    QVERIFY(firstShown.size() < text.size() / 4);
    QVERIFY(firstShown.endsWith(QChar(0x2026)));
    QCOMPARE(firstWhole, text);
}

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    BoxMemoryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "box_memory_test.moc"
