// Every window is built as its design table says: each control exists under its design name, of
// the kind the table gives, in its parent, at its place (labels and check boxes: where their
// text makes them grow, only the top left).
#include "main_window_fixture.h"

#include "window_designs.h"

#include "gauge.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <optional>

namespace {

// The casts turn into true only when the widget is of that class or derived from it. Labels and
// pictures are both QLabel, so this check can't tell one from the other.
bool isOfKind(QWidget* widget, layout::Kind kind)
{
    switch (kind) {
    case layout::Kind::Label:
    case layout::Kind::Picture:
        return qobject_cast<QLabel*>(widget);
    case layout::Kind::Edit:
        return qobject_cast<QLineEdit*>(widget);
    case layout::Kind::Button:
        return qobject_cast<QPushButton*>(widget);
    case layout::Kind::CheckBox:
        return qobject_cast<QCheckBox*>(widget);
    case layout::Kind::Gauge:
        return qobject_cast<toolkit::Gauge*>(widget);
    case layout::Kind::Panel:
    case layout::Kind::Bevel:
        // QLabel derives from QFrame, so without the second condition a label would pass for a
        // panel or a bevel.
        return qobject_cast<QFrame*>(widget) && !qobject_cast<QLabel*>(widget);
    case layout::Kind::GroupBox:
        return qobject_cast<QGroupBox*>(widget);
    case layout::Kind::TrackBar:
        return qobject_cast<QSlider*>(widget);
    case layout::Kind::Memo:
        return qobject_cast<QPlainTextEdit*>(widget);
    }
    // Every kind listed above returns by itself. With no default case, a compiler that warns of
    // unhandled enumerators can point out a newly added kind.
    return false;
}

// Reads the fixture's handles at each call and follows them without a null check, so a GameWindows
// must be alive. An unknown name gives null, which the test reports.
QWidget* windowNamed(std::string_view name)
{
    for (QWidget* window :
         QList<QWidget*>{MainForm, ReklamaForm, OpcjeForm, AboutForm, HelpForm, PrzeciwnikForm, TipsForm, LokalForm})
        if (window->objectName() == QString::fromUtf8(name.data(), qsizetype(name.size())))
            return window;
    return nullptr;
}

// A string_view need not end in a zero, so the length is passed along; the bytes are read as UTF-8
// for the Polish letters.
QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

class WindowDesignsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function, also when it fails, so every test
    // gets fresh windows and the old ones are gone before the next are made.
    void init() { windows.emplace(); }
    void cleanup() { windows.reset(); }

    void everyControlIsBuiltAsDesigned()
    {
        for (const layout::Window* design : layout::kWindows) {
            QWidget* window = windowNamed(design->name);
            QVERIFY2(window, design->name.data());
            QCOMPARE(window->windowTitle(), qt(design->caption));
            if (auto* dialog = dynamic_cast<forms::DesignedDialog*>(window))
                dialog->ensureControls();
            // The design's size is that of the area holding the controls. In the main window that
            // is the central widget, which leaves out the menu bar; a dialog is its own client
            // area.
            QWidget* client = window == MainForm ? MainForm->centralWidget() : window;
            QCOMPARE(client->size(), QSize(design->clientWidth, design->clientHeight));

            for (const layout::Control& control : design->controls) {
                const QString where = qt(design->name) + "." + qt(control.name);
                QWidget* widget = window->findChild<QWidget*>(qt(control.name));
                QVERIFY2(widget, qPrintable(where));
                QVERIFY2(isOfKind(widget, control.kind), qPrintable(where));
                // An empty parent in the table means the control lies directly on the client area.
                // The search above finds controls at any depth, so the parent needs this check of
                // its own.
                const QString parent = control.parent.empty() ? client->objectName() : qt(control.parent);
                QVERIFY2(widget->parentWidget()->objectName() == parent, qPrintable(where));
                // No window is shown in this test, so isVisible would be false throughout.
                // isVisibleTo tells whether the control would show once its window does.
                QVERIFY2(widget->isVisibleTo(window) == control.visible, qPrintable(where));
                if (control.kind == layout::Kind::Button)
                    QVERIFY2(widget->isEnabled() == control.enabled, qPrintable(where));

                const QRect designed(control.rect.left, control.rect.top, control.rect.width, control.rect.height);
                const bool grows = control.autoSize || control.kind == layout::Kind::CheckBox;
                // A bevel may take up less than its designed rectangle but must not reach outside
                // it; the other kinds that don't grow must match theirs exactly.
                if (control.kind == layout::Kind::Bevel)
                    QVERIFY2(designed.contains(widget->geometry()), qPrintable(where));
                else if (grows)
                    QVERIFY2(widget->pos() == designed.topLeft(), qPrintable(where));
                else
                    QVERIFY2(widget->geometry() == designed, qPrintable(where));
            }
        }
    }

private:
    std::optional<GameWindows> windows;
};

QTEST_MAIN(WindowDesignsTest)
#include "main_window_designs.moc"
