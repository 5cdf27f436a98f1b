// The worst a player can type at the real main window: 10 000 characters with control characters
// and emoji typed into a price field key by key, and one long text pasted into every field. Sent
// through the window system (the QWindow overloads), as a person's keys arrive. The game goes on
// and shows its own messages: the default exception report for a change, the price warning at
// the next day tick.
#include "main_window_fixture.h"

#include "message_box.h"
#include "messages.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include <QtTest>

#include <vector>

namespace {

// Long enough only to tell a hang: a day tick comes every few seconds, later on a loaded machine.
constexpr int kHang = 30000;

struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon;
};

// Notes every message box as it is shown and presses its OK as soon as its own loop runs.
class BoxCloser : public QObject {
public:
    BoxCloser() { qApp->installEventFilter(this); }
    ~BoxCloser() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(object)) {
                seen.push_back({toolkit::wholeText(box), box->windowTitle(), box->icon()});
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
            }
        return false;
    }

    std::vector<SeenBox> seen;
};

QString conversionReport(const QString& text)
{
    return "'" + text + "' is not a valid floating point value.";
}

QWindow* windowOf(QWidget* widget)
{
    return widget->window()->windowHandle();
}

// Replaces the field's text as a person does: select all, then one key with `text`.
void typeOver(QLineEdit* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(windowOf(field), Qt::Key_A, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, windowOf(field), Qt::Key_unknown, text, Qt::NoModifier);
}

// One key stroke with `text` by the path of QTest's QWindow overloads (the window system's, which
// respects modality), without their event processing after every stroke, which would make 10 000
// of them take half a minute.
void keyStroke(QWindow* window, const QString& text)
{
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
}

// 10 000 key strokes: letters, digits, the decimal comma and point, spaces, control characters
// (which a text field does not take; Tab only as text, as the key would move the focus) and
// emoji (two UTF-16 units each). The first makes the text invalid at once. Returns what the
// field should hold afterwards.
QString typeTheWorst(QLineEdit* field)
{
    const QStringList keys = {"x", "7", ",", ".", " ", "E", "-", "\x01", "\x1b", "\x7f", "\t", "🍺", "😀", "ż"};
    QString expected = field->text();  // the cursor stands at its end
    field->setFocus();
    for (int i = 0; i < 10000; ++i) {
        const QString& key = keys[i % keys.size()];
        keyStroke(windowOf(field), key);
        if (key.at(0).isPrint() || key.at(0).isSurrogate())
            expected += key;
        if (i % 100 == 0)
            QCoreApplication::processEvents();  // the timers go on meanwhile
    }
    QCoreApplication::processEvents();
    return expected;
}

int priceWarnings(const BoxCloser& boxes, std::size_t from = 0)
{
    int count = 0;
    for (std::size_t i = from; i < boxes.seen.size(); ++i)
        count += boxes.seen[i].text == QString::fromUtf8(kuflomat::kPriceFieldWarning);
    return count;
}

}  // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        windows.emplace();
        windows->game.setDecimalSeparator(",");
        windows->mainWindow->show();
        windows->mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(windows->mainWindow.get()));
    }
    void cleanup() { windows.reset(); }

    void tenThousandKeysInAPriceField()
    {
        BoxCloser boxes;
        auto* first = windows->control<QLineEdit>("Edit1");
        auto* last = windows->control<QLineEdit>("Edit13");

        // Below 2 in the first field: every re-arm scan stops there, so typing in the last one
        // reports nothing. Only the timers' own boxes come meanwhile.
        typeOver(first, "1");
        const int dayBefore = windows->game.main.day;
        const QString expected = typeTheWorst(last);
        QCOMPARE(last->text(), expected);
        QCOMPARE(QString::fromStdString(windows->game.main.prices[12]), expected);
        for (const SeenBox& box : boxes.seen)
            QVERIFY2(box.icon != QMessageBox::Critical, qPrintable(box.text.left(80)));
        QCOMPARE(priceWarnings(boxes), windows->game.main.day - dayBefore);

        // Every day tick converts every field: the warning, and the day still counts.
        const int day = windows->game.main.day;
        const std::size_t seenBefore = boxes.seen.size();
        QTRY_VERIFY_WITH_TIMEOUT(priceWarnings(boxes, seenBefore) == 1, kHang);
        for (std::size_t i = seenBefore; i < boxes.seen.size(); ++i)
            if (boxes.seen[i].text == QString::fromUtf8(kuflomat::kPriceFieldWarning)) {
                QCOMPARE(boxes.seen[i].caption, QStringLiteral("Kuflomat"));
                QCOMPARE(boxes.seen[i].icon, QMessageBox::Warning);
            }
        // The tick that showed the warning ends once its box is closed; a slow (sanitized) build may
        // take a further tick to get there.
        QTRY_VERIFY_WITH_TIMEOUT(windows->game.main.day >= day + 1, kHang);
        QCOMPARE(windows->control<QLabel>("lDnie")->text(), QString::number(windows->game.main.day));

        // Back to 2 in the first field: the bargain scan now reaches the last one, and its
        // 10 000 characters come back in the default exception report.
        const std::size_t before = boxes.seen.size();
        typeOver(first, "2");
        const auto firstReport = [&] {
            for (std::size_t i = before; i < boxes.seen.size(); ++i)
                if (boxes.seen[i].icon == QMessageBox::Critical)
                    return i;
            return boxes.seen.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstReport() < boxes.seen.size(), kHang);
        const SeenBox& report = boxes.seen[firstReport()];
        QCOMPARE(report.text, conversionReport(expected));
        QCOMPARE(report.caption, QStringLiteral("Kuflomat"));
        QCOMPARE(first->text(), QStringLiteral("2"));
    }

    void pasteIntoEveryField()
    {
        BoxCloser boxes;
        QString pasted;
        for (int i = 0; i < 500; ++i)
            pasted += QStringLiteral("1,5🍺ab\x02 \u00a0ż");
        QApplication::clipboard()->setText(pasted);

        std::vector<QLineEdit*> fields;
        for (int row = 1; row <= kuflomat::kBeerCount; ++row) {
            auto* field = windows->control<QLineEdit>(qPrintable(QString("Edit%1").arg(row)));
            field->setFocus();
            QTest::keyClick(windowOf(field), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(windowOf(field), Qt::Key_V, Qt::ControlModifier);
            fields.push_back(field);
        }

        // Every paste is a change, and every change's first scan stops at the first field, which
        // no longer converts: 13 reports of its text.
        // The game's timers run meanwhile (a slow, instrumented build can see a day tick's warning
        // or a life event here): only the reports count.
        const QString held = fields.front()->text();
        QVERIFY(!held.isEmpty());
        std::vector<SeenBox> reports;
        for (const SeenBox& box : boxes.seen)
            if (box.icon == QMessageBox::Critical)
                reports.push_back(box);
        QCOMPARE(reports.size(), std::size_t{kuflomat::kBeerCount});
        for (const SeenBox& box : reports) {
            QCOMPARE(box.text, conversionReport(held));
            QCOMPARE(box.caption, QStringLiteral("Kuflomat"));
        }
        for (int row = 0; row < kuflomat::kBeerCount; ++row) {
            QCOMPARE(fields[row]->text(), held);
            QCOMPARE(QString::fromStdString(windows->game.main.prices[row]), held);
        }

        const int day = windows->game.main.day;
        QTRY_VERIFY_WITH_TIMEOUT(priceWarnings(boxes, kuflomat::kBeerCount) == 1, kHang);
        // The tick that showed the warning ends once its box is closed; a slow (sanitized) build may
        // take a further tick to get there.
        QTRY_VERIFY_WITH_TIMEOUT(windows->game.main.day >= day + 1, kHang);
    }

private:
    std::optional<GameWindows> windows;
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
