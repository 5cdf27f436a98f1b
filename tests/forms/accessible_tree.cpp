// Every window as a screen reader walks it through Qt's accessibility: one table of what each
// control is read as (role, name, value, states, actions), and over the whole tree what must
// hold everywhere: no frame inside a window, no focusable control without a name, no action that
// does nothing, no focused node without a name, no control that drives its own window. With
// KUFLOMAT_DUMP_ACCESSIBLE set, the tree is printed as it would be read.
#include "main_window_fixture.h"

#include "accessible_names.h"
#include "window_designs.h"

#include "assortment.h"
#include "constants.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QMenuBar>
#include <QTest>

#include <cstdio>

namespace {

// Null in gives null out, so a missing widget shows up in the caller's own check. Qt keeps
// ownership of the interface; callers must not delete it.
QAccessibleInterface* reader(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// A node without an action interface and one whose interface lists nothing both give an empty
// list. A test that cares about the difference has to look at actionInterface itself.
QStringList actionsOf(QAccessibleInterface* node)
{
    QAccessibleActionInterface* actions = node->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// The order of the checks fixes the order of the words, and the table compares the joined text, so
// its rows must follow it: "focusable,focused,default", not "default,focusable". States not named
// here do not affect any comparison.
QString stateText(QAccessible::State state)
{
    QStringList words;
    if (state.focusable)
        words << QStringLiteral("focusable");
    if (state.focused)
        words << QStringLiteral("focused");
    if (state.disabled)
        words << QStringLiteral("disabled");
    // A checkable control always adds one word, checked or unchecked, and any other control adds
    // neither.
    if (state.checkable)
        words << (state.checked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    if (state.readOnly)
        words << QStringLiteral("read-only");
    if (state.defaultButton)
        words << QStringLiteral("default");
    if (state.linked)
        words << QStringLiteral("linked");
    if (state.invisible)
        words << QStringLiteral("invisible");
    return words.join(u',');
}

// Turns roles into words so that the printed tree and a failed comparison can be read. A role
// missing from the list still gets a distinct text through its number, so two different roles
// never compare as equal.
QString roleText(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Dialog:
        return QStringLiteral("dialog");
    case QAccessible::Window:
        return QStringLiteral("window");
    case QAccessible::Client:
        return QStringLiteral("client");
    case QAccessible::MenuBar:
        return QStringLiteral("menu bar");
    case QAccessible::MenuItem:
        return QStringLiteral("menu item");
    case QAccessible::StaticText:
        return QStringLiteral("label");
    case QAccessible::EditableText:
        return QStringLiteral("text");
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::ProgressBar:
        return QStringLiteral("progress bar");
    case QAccessible::Graphic:
        return QStringLiteral("picture");
    case QAccessible::Pane:
        return QStringLiteral("panel");
    case QAccessible::Grouping:
        return QStringLiteral("group");
    case QAccessible::Separator:
        return QStringLiteral("separator");
    case QAccessible::Slider:
        return QStringLiteral("slider");
    case QAccessible::Link:
        return QStringLiteral("link");
    case QAccessible::ScrollBar:
        return QStringLiteral("scroll bar");
    case QAccessible::Border:
        return QStringLiteral("FRAME");
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// Every node under `node` (itself included), depth first.
void walk(QAccessibleInterface* node, int depth, const std::function<void(QAccessibleInterface*, int)>& visit)
{
    // The parent is visited before its children, and depth 0 is the node the walk started from;
    // the callers use that to tell the window itself from what it holds.
    visit(node, depth);
    // child may return null for an index, and such a child is skipped.
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            walk(child, depth + 1, visit);
}

void dump(QWidget* window)
{
    walk(reader(window), 0, [](QAccessibleInterface* node, int depth) {
        // This leaves the visitor only; walk still goes on to the node's children, so a visible
        // child of an invisible node would be printed.
        if (node->state().invisible)
            return;
        const QString value = node->text(QAccessible::Value);
        const QString description = node->text(QAccessible::Description);
        const QStringList actions = actionsOf(node);
        // The width argument with an empty string prints the indent, two spaces a level, so depth
        // 3 starts after six. The temporaries behind qPrintable live until the whole printf call
        // has ended.
        std::printf("%*s%s \"%s\"%s%s [%s]%s\n", depth * 2, "", qPrintable(roleText(node->role())),
                    qPrintable(node->text(QAccessible::Name)),
                    value.isEmpty() ? "" : qPrintable(QStringLiteral(" = ") + value),
                    description.isEmpty() ? "" : qPrintable(QStringLiteral(" (") + description + u')'),
                    qPrintable(stateText(node->state())),
                    actions.isEmpty() ? "" : qPrintable(QStringLiteral(" actions: ") + actions.join(u',')));
    });
}

}  // namespace

// Checks the windows through the same interfaces a screen reader uses. The table test compares
// single controls in a freshly started game, the tree test applies general rules to each node of
// each window, and the last three try the menu bar, the link and the slider. Each test builds its
// own GameWindows, so none depends on what another did. A new test should do the same and leave
// the clearing up to cleanup.
class AccessibleTreeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs this after each test and each table row, also when a check has failed and left
    // the test early, so focus, text and slider changes do not carry over.
    void cleanup() { windows.reset(); }
    // Qt Test pairs this with controlsReadAsDesigned by its name and runs that test once for each
    // row.
    void controlsReadAsDesigned_data();
    void controlsReadAsDesigned();
    void everyWindowHoldsTogether();
    void menuBarReadsItsTitlesAndKeys();
    void theLinkIsFollowedByItsAction();
    void theSliderDescribesItsPosition();

private:
    // Empty between tests; each test fills it before it asks for a window.
    std::unique_ptr<GameWindows> windows;
};

void AccessibleTreeTest::initTestCase()
{
    // This only prints and checks nothing. The game here is local to the block, so its windows are
    // gone before the first test builds its own.
    if (qEnvironmentVariableIsSet("KUFLOMAT_DUMP_ACCESSIBLE")) {
        GameWindows game;
        for (const layout::Window* design : layout::kWindows) {
            QWidget* window = designedWindow(design->name);
            window->show();
            std::printf("\n== %s\n", design->name.data());
            dump(window);
            // The main window stays open while the others are printed, as it does when they are
            // shown over it in everyWindowHoldsTogether.
            if (window != MainForm)
                window->hide();
        }
    }
}

void AccessibleTreeTest::controlsReadAsDesigned_data()
{
    // The columns, the row helper below and the QFETCH lines in the test must agree in name and
    // type, and the helper must stream the values in this order.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");  // empty: the control's own text; "-": none
    // An empty value means that it is not compared, not that the control must have none.
    QTest::addColumn<QString>("value");
    // Empty here means that none of the states stateText knows may be set; unlike the value, this
    // column is compared in each row, and so are the actions.
    QTest::addColumn<QString>("states");
    QTest::addColumn<QString>("actions");

    // Taken from the game's own constants, so a changed beer name or address does not need a
    // change in the rows.
    const QString beer = QString::fromUtf8(kuflomat::kBeers[0]);
    const QString url = QString::fromUtf8(kuflomat::kMakerUrl);
    // The tag is built from both names, such as "MainForm.Edit1", so a failure shows which control
    // it concerns. The role travels as an int to match its column and is cast back in the test.
    auto row = [](const char* window, const char* control, QAccessible::Role role, const QString& name,
                  const QString& value, const char* states, const char* actions) {
        QTest::addRow("%s.%s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << int(role) << name << value
            << QString::fromLatin1(states) << QString::fromLatin1(actions);
    };
    using A = QAccessible;
    // The expectations are those of a new game just shown: the first field has the focus, so it
    // alone of the two edits reads "focused".
    row("MainForm", "Edit1", A::EditableText, beer, "2", "focusable,focused", "SetFocus");
    row("MainForm", "Edit2", A::EditableText, QString::fromUtf8(kuflomat::kBeers[1]), "2", "focusable", "SetFocus");
    row("MainForm", "fame", A::ProgressBar, QStringLiteral("Popularność"), "20%", "", "");
    row("MainForm", "lKasa", A::StaticText, QStringLiteral("Ilość kasy: 1000 zł"), "", "read-only", "");
    row("MainForm", "lDnie", A::StaticText, QStringLiteral("Twój sklep istnieje już 1 dni :-)"), "", "read-only", "");
    row("MainForm", "Label3", A::StaticText, QStringLiteral("Asortyment"), "", "read-only", "");
    row("MainForm", "Image1", A::Graphic, QStringLiteral("Zdjęcie: puszki piwa na posadzce"), "", "read-only", "");
    // A disabled button still reads as focusable but offers no action, while Button5, which is
    // enabled, offers both.
    row("MainForm", "Button4", A::Button, "", "", "focusable,disabled", "");
    row("MainForm", "Button5", A::Button, "", "", "focusable", "Press,SetFocus");
    row("LokalForm", "Button1", A::Button, QStringLiteral("Rozbuduj - 4000 zł"), "", "focusable,focused,default",
        "Press,SetFocus");
    // The dash asks for an empty name, as for the bevels: such a control has nothing of its own to
    // be read.
    row("LokalForm", "Panel2", A::Pane, "-", "", "", "");
    row("LokalForm", "Bevel1", A::Separator, "-", "", "", "");
    row("LokalForm", "sklep1", A::Graphic, QStringLiteral("Twój lokal: mały domek"), "", "read-only", "");
    row("PrzeciwnikForm", "popularnosc_drabul", A::ProgressBar, QStringLiteral("Popularność Drabuła"), "10%", "", "");
    row("PrzeciwnikForm", "lKasa_drabul", A::StaticText, QStringLiteral("Ilość kasy: 0 zł"), "", "read-only", "");
    row("PrzeciwnikForm", "Button1", A::Button, "", "", "focusable,focused", "Press,SetFocus");
    row("PrzeciwnikForm", "Panel1", A::Pane, "-", "", "", "");
    // The link can take the focus, yet Press is the one action it lists.
    row("AboutForm", "Label6", A::Link, url, "", "focusable,linked", "Press");
    row("AboutForm", "Bevel1", A::Separator, "-", "", "", "");
    row("AboutForm", "Button1", A::Button, "", "", "focusable,focused,default", "Press,SetFocus");
    row("OpcjeForm", "track", A::Slider, QStringLiteral("Szybkość gry"), "5", "focusable,focused", "SetFocus");
    row("OpcjeForm", "CheckBox1", A::CheckBox, "", "", "focusable,checked", "Toggle,SetFocus");
    row("ReklamaForm", "Button1", A::Button, "", "", "focusable,focused,default", "Press,SetFocus");
    row("ReklamaForm", "GroupBox1", A::Grouping, QStringLiteral("Popularność"), "", "", "");
    // With the value left empty the help text itself is not compared, only how the field is named
    // and what can be done with it.
    row("HelpForm", "Memo1", A::EditableText, QStringLiteral("Pomoc"), "", "focusable,focused,read-only", "SetFocus");
    row("TipsForm", "Button1", A::Button, QStringLiteral("Wykonaj: Naślij na Drabuła dresów - 1200 zł"), "",
        "focusable,focused,default", "Press,SetFocus");
}

void AccessibleTreeTest::controlsReadAsDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, states);
    QFETCH(QString, actions);
    // Each row gets a new game, because the expected money, day and focus are those of the start.
    windows = std::make_unique<GameWindows>();
    QWidget* top = designedWindow(window.toStdString());
    QVERIFY(top);
    if (top != MainForm)
        top->show();  // the first focus is the showing's
    else
        top->show(), top->activateWindow();
    // A control reports the focus only while its window is active, so reading the states earlier
    // could miss "focused".
    QVERIFY(QTest::qWaitForWindowActive(top));
    QWidget* widget = top->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* node = reader(widget);
    QVERIFY(node);

    // Compared as words, so a failure names both roles instead of giving two numbers.
    QCOMPARE(roleText(node->role()), roleText(QAccessible::Role(role)));
    // A button's own text is read without the mark of its access key.
    const QString ownText = node->object()->property("text").toString().remove(u'&');
    // Three cases: "-" expects no name, an empty column expects the control's own text, and
    // anything else is expected as written. A button whose text is "&OK" and whose column is empty
    // must read "OK".
    QCOMPARE(node->text(QAccessible::Name), name == u"-" ? QString() : name.isEmpty() ? ownText : name);
    // Without this, a control with neither text nor name would pass by comparing empty with empty.
    if (name.isEmpty())
        QVERIFY(!ownText.isEmpty());
    if (!value.isEmpty())
        QCOMPARE(node->text(QAccessible::Value), value);
    // The states listed and no other of those the table speaks of.
    QCOMPARE(stateText(node->state()), states);
    QCOMPARE(actionsOf(node).join(u','), actions);
    top->hide();
}

// Applies the rules to the whole tree, so controls without a row in the table are covered as well.
// Each window is shown before its walk, since visibility and focus are part of what is checked.
void AccessibleTreeTest::everyWindowHoldsTogether()
{
    windows = std::make_unique<GameWindows>();
    for (const layout::Window* design : layout::kWindows) {
        QWidget* top = designedWindow(design->name);
        top->show();
        // Breaches are gathered for the whole window and reported together, one to a line; the
        // test then stops at the first window that has some.
        QStringList faults;
        walk(reader(top), 0, [&](QAccessibleInterface* node, int depth) {
            const QString where = design->name.data() + QStringLiteral(".") + node->object()->objectName();
            // A frame is a top-level window to a screen reader.
            if (depth > 0 && (node->role() == QAccessible::Border || node->role() == QAccessible::Window))
                faults << where + QStringLiteral(": frame");
            // Invisible nodes are left out, and scroll bars are allowed to have no name.
            if (node->state().focusable && !node->state().invisible && node->text(QAccessible::Name).isEmpty() &&
                node->role() != QAccessible::ScrollBar)
                faults << where + QStringLiteral(": focusable, no name");
            // Focus is read where it is: on a control a reader can name, not on what holds it.
            if (node->state().focused && depth > 0 && node->text(QAccessible::Name).isEmpty())
                faults << where + QStringLiteral(": focused, no name");
            // A reader offers to jump to what a control drives: never back to the window it is in.
            for (const auto& [target, relation] : node->relations(QAccessible::Controlled))
                if (target && target->object() == top)
                    faults << where + QStringLiteral(": drives its own window");
            // A value nobody can set offers no way to change it.
            if (node->role() == QAccessible::ProgressBar && node->actionInterface())
                faults << where + QStringLiteral(": a progress bar with actions");
            // Together with the check above: a progress bar must offer its value for reading but
            // no action interface, not even an empty one.
            if (node->role() == QAccessible::ProgressBar && !node->valueInterface())
                faults << where + QStringLiteral(": a progress bar without a value");
            // What a design control is read as follows the shared table.
            const layout::Control* control = design->find(node->object()->objectName().toStdString());
            // Nodes that the design does not list have no entry to compare with, and the window
            // itself is left out by its depth. The general rules above have already been applied
            // to both.
            if (!control || depth == 0)
                return;
            const layout::Accessible read = layout::accessible(*design, control->name);
            // An empty table entry means there is nothing to compare. A control with readAs set is
            // left out of the name check, but its description is still compared.
            if (!read.name.empty() && read.readAs.empty() &&
                node->text(QAccessible::Name) != QString::fromStdString(read.name))
                faults << where + QStringLiteral(": named \"%1\"").arg(node->text(QAccessible::Name));
            if (!read.description.empty() &&
                node->text(QAccessible::Description) != QString::fromStdString(read.description))
                faults << where + QStringLiteral(": described \"%1\"").arg(node->text(QAccessible::Description));
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        if (top != MainForm)
            top->hide();
    }
}

void AccessibleTreeTest::menuBarReadsItsTitlesAndKeys()
{
    windows = std::make_unique<GameWindows>();
    QAccessibleInterface* bar = reader(MainForm->menuBar());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    // The loop below indexes the design's menus by the bar's children, so the counts have to be
    // equal first.
    QCOMPARE(bar->childCount(), int(layout::kMainForm.menus.size()));
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* title = bar->child(i);
        QCOMPARE(title->role(), QAccessible::MenuItem);
        // Read without the mark of its Alt letter, and with the key.
        QCOMPARE(title->text(QAccessible::Name), forms::text(layout::kMainForm.menus[std::size_t(i)].text));
        // The expected key is Alt with the title's first letter: a title "File" would give Alt+F.
        // This holds only while each menu's access letter is its first one.
        QCOMPARE(title->text(QAccessible::Accelerator),
                 QKeySequence(Qt::ALT | QKeySequence::mnemonic(u'&' + title->text(QAccessible::Name))[0].key())
                     .toString(QKeySequence::NativeText));
    }
    // Each entry is read without the mark of its access key, with its shortcut key, or else with
    // its access key.
    QMenu* help = MainForm->menuBar()->actions().at(1)->menu();
    // The menu is read without being opened; it is the second on the bar.
    QAccessibleInterface* entries = reader(help);
    QVERIFY(entries);
    QStringList names;
    QStringList keys;
    for (int i = 0; i < entries->childCount(); ++i) {
        // Separators are skipped, so the two lists hold only real entries and their positions
        // match.
        if (entries->child(i)->role() == QAccessible::Separator)
            continue;
        names << entries->child(i)->text(QAccessible::Name);
        keys << entries->child(i)->text(QAccessible::Accelerator);
    }
    // Qt gives the accelerators in the platform's own spelling, so the expected keys are turned
    // into text the same way.
    const auto native = [](QKeySequence key) { return key.toString(QKeySequence::NativeText); };
    QCOMPARE(names, (QStringList{QStringLiteral("Odwiedź w Internecie"), QStringLiteral("Pomoc"),
                                 QStringLiteral("Stan gry"), QStringLiteral("Ebałt")}));
    // The first and last entries have no shortcut and fall back to Alt with their letter; the
    // middle two read F1 and F3.
    QCOMPARE(keys, (QStringList{native(QKeySequence(Qt::ALT | Qt::Key_O)), native(QKeySequence(Qt::Key_F1)),
                                native(QKeySequence(Qt::Key_F3)), native(QKeySequence(Qt::ALT | Qt::Key_E))}));
}

void AccessibleTreeTest::theLinkIsFollowedByItsAction()
{
    windows = std::make_unique<GameWindows>();
    QWidget* about = designedWindow("AboutForm");
    QAccessibleInterface* link = reader(about->findChild<QWidget*>("Label6"));
    QVERIFY(link && link->actionInterface());
    // The action is called through the interface, as a screen reader would do it, with no mouse or
    // key event and without showing the window.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The whole list is compared, so opening the address twice fails just as not opening it does.
    QCOMPARE(windows->host.openedUrls, std::vector<std::string>{kuflomat::kMakerUrl});
}

// The speed's position in words, as the player moves it and as the game sets it.
void AccessibleTreeTest::theSliderDescribesItsPosition()
{
    windows = std::make_unique<GameWindows>();
    // With the timers stopped, the game does not move on by itself while the test waits and
    // presses keys.
    windows->stopTimers();
    QWidget* options = designedWindow("OpcjeForm");
    options->show();
    QVERIFY(QTest::qWaitForWindowActive(options));
    auto* track = options->findChild<QWidget*>(QStringLiteral("track"));
    QAccessibleInterface* node = reader(track);
    QVERIFY(node && node->valueInterface());
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("5 z 10"));
    // One press moves one step, from 5 to 6, and End goes to the maximum of 10. The description
    // must follow each move, not just the number.
    QTest::keyClick(track, Qt::Key_Right);
    QCOMPARE(node->valueInterface()->currentValue().toInt(), 6);
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("6 z 10"));
    QTest::keyClick(track, Qt::Key_End);
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("10 z 10"));
    // Here the position changes from the game's side. The window learns of it through
    // stateChanged, so that call must come before the slider is read.
    windows->game.setTrackPosition(2);
    windows->host.stateChanged();
    QCOMPARE(node->valueInterface()->currentValue().toInt(), 2);
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("2 z 10"));
}

// Supplies main together with the application object the widgets need. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(AccessibleTreeTest)

#include "accessible_tree.moc"
