// The six dialogs built offscreen over a real game: their layout, what their controls do to the
// game, and that a game message opening over a dialog leaves both usable.
#include "About.h"
#include "Help.h"
#include "Lokal.h"
#include "Opcje.h"
#include "Reklama.h"
#include "Tips.h"

#include "campaigns.h"
#include "constants.h"
#include "fonts.h"
#include "game.h"
#include "key_guard.h"
#include "message_box.h"
#include "tricks.h"
#include "window_designs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using kuflomat::Game;
using kuflomat::Icon;

// Stands between the game and the desktop. Messages and addresses are kept in lists for the tests
// to look at, and requests to beep or to end do nothing, so a game rule cannot close the test.
class FakeHost : public kuflomat::Host {
public:
    // When set, messages open the real game message box and wait for it.
    bool realBoxes = false;
    std::vector<std::string> messages;
    std::vector<std::string> openedUrls;

    void showMessage(const std::string& text, const std::string& caption, Icon) override
    {
        // Noted before the box opens, because a real box does not return until it is closed.
        messages.push_back(text);
        if (realBoxes)
            toolkit::showMessageBox(QString::fromStdString(text), QString::fromStdString(caption),
                                    toolkit::BoxIcon::Information);
    }
    void beep() override {}
    void requestEnd() override {}
    void closeMainWindow() override {}
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    // The clock stands still, so nothing in the game can depend on how long a test takes.
    std::int64_t clockSeconds() override { return 1000; }
};

// Takes chance out of the game: whatever range is asked for, the draw is 0, and the amounts
// checked below come out the same in each run.
class FixedDraw : public kuflomat::DrawSource {
public:
    std::int32_t draw(std::int64_t) override { return 0; }
};

// One game with its main window; dialogs are created over it.
struct Fixture {
    // The order of the members matters: the game is built from the host and the dice, so they come
    // first and are destroyed after it. A test declares its dialog after the Fixture, so that the
    // dialog goes before the main window that is its parent.
    FakeHost host;
    FixedDraw dice;
    Game game{host, dice};
    QWidget mainWindow;
};

// Names a dialog in the data rows, where the dialog itself cannot stand because it needs a Fixture
// made inside the test.
enum class Which { Reklama, Opcje, About, Help, Tips, Lokal };

// Builds the dialog without showing it. The help dialog is the one that takes no game. The Fixture
// must outlive the result.
std::unique_ptr<forms::DesignedDialog> makeDialog(Which which, Fixture& f)
{
    switch (which) {
    case Which::Reklama:
        return std::make_unique<TReklamaForm>(&f.mainWindow, f.game);
    case Which::Opcje:
        return std::make_unique<TOpcjeForm>(&f.mainWindow, f.game);
    case Which::About:
        return std::make_unique<TAboutForm>(&f.mainWindow, f.game);
    case Which::Help:
        return std::make_unique<THelpForm>(&f.mainWindow);
    case Which::Tips:
        return std::make_unique<TTipsForm>(&f.mainWindow, f.game);
    case Which::Lokal:
        return std::make_unique<TLokalForm>(&f.mainWindow, f.game);
    }
    // Not reached for the six values, as each returns above.
    return nullptr;
}

// A control of the dialog, built now if the dialog has not been shown yet.
template <class T = QWidget>
T* child(forms::DesignedDialog* dialog, const char* name)
{
    // Controls are built late, so a search in a dialog not yet shown could find nothing.
    dialog->ensureControls();
    T* found = dialog->findChild<T*>(name);
    // A wrong name, or a control of another type than T, stops the whole program here, so callers
    // use the result without checking it for null.
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Geometry relative to the dialog's client area, whatever the parent panel.
QRect inDialog(QWidget* dialog, QWidget* control)
{
    // A control inside a group box has a position relative to that box; mapTo adds up the parents,
    // to compare with the sums made by designed().
    return QRect(control->mapTo(dialog, QPoint(0, 0)), control->size());
}

QString textOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    // Covers push buttons and check boxes alike. The mark is removed from a copy, so the button
    // keeps its access key.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return QString(button->text()).remove(u'&');  // without the mark of its access key
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title();
    // Panels, the slider and the help text have no caption to compare, which is why their rows
    // expect an empty text.
    return {};
}

// Where a design puts a control in its window's client area, through its parents.
QRect designed(const layout::Window& window, const char* name)
{
    const layout::Control* control = window.find(name);
    if (!control)
        qFatal("no control %s in the design", name);
    QRect place(control->rect.left, control->rect.top, control->rect.width, control->rect.height);
    // A design gives each place relative to the parent, so the parents' corners are added until
    // find() knows no further parent. A control at (10, 20) in a box at (8, 50) would come out at
    // (18, 70); the size stays as it is.
    for (const layout::Control* parent = window.find(control->parent); parent; parent = window.find(parent->parent))
        place.translate(parent->rect.left, parent->rect.top);
    return place;
}

QSize designedSize(const layout::Window& window)
{
    return {window.clientWidth, window.clientHeight};
}

// The tricks' buttons in the dialog's rows, from the top.
QStringList trickButtons()
{
    // Taken from the game's own table, so a trick added there is expected in the dialog without a
    // change here.
    QStringList names;
    for (const kuflomat::Trick& trick : kuflomat::kTricks)
        names << QStringLiteral("Button%1").arg(trick.button);
    return names;
}

QMessageBox* openMessageBox()
{
    // A box that has been closed may still exist for a moment, so only a visible one counts. Null
    // means that none is open.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    return nullptr;
}

}  // namespace

// Lets QTest keep a Which in its data columns. The macro has to stand at global scope, outside the
// namespace above.
Q_DECLARE_METATYPE(Which)

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the fonts are already substituted when the first dialog
    // is built and the face names can be compared.
    void initTestCase() { toolkit::installFontSubstitutions(); }

    void windowMatchesLayout_data();
    void windowMatchesLayout();
    void controlMatchesLayout_data();
    void controlMatchesLayout();
    void tabOrderAndFirstFocus_data();
    void tabOrderAndFirstFocus();

    void campaignChargesAndRaisesPopularity_data();
    void campaignChargesAndRaisesPopularity();
    void advertisingOkPaysForSellingToMinors();
    void advertisingCloseBoxAppliesNothing();
    void advertisingShowsAPoliceCatch();

    void trackBarSteps();
    void optionsOkAppliesTheSpeed_data();
    void optionsOkAppliesTheSpeed();
    void optionsOkAppliesThePictureSwitch();
    void optionsCloseBoxAppliesNothing();

    void premisesShowOnePicturePerStage();
    void premisesEnterPressesTheFocusedButton();
    void premisesGuards();

    void tricksEnterBuysTheFocusedTrick();
    void tricksButtonsForwardToTheGame();

    void aboutAddressOpensAndBoxStaysOpen();
    void helpText();

    void messageBoxAndAdvertisingDialogBothTakeInput();
};

// --- Layout -------------------------------------------------------------------------------

void DialogsTest::windowMatchesLayout_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    // The dialogs drawn from rows grow with them; their tables are the designs' (tests/layout).
    QTest::newRow("Reklama") << Which::Reklama << "Reklama" << designedSize(layout::kReklamaForm);
    QTest::newRow("Opcje") << Which::Opcje << "Opcje" << QSize(243, 184);
    QTest::newRow("About") << Which::About << "Ebałt..." << QSize(497, 244);
    QTest::newRow("Help") << Which::Help << "Pomoc" << QSize(472, 393);
    QTest::newRow("Tips") << Which::Tips << "Sztuczki :-)" << designedSize(layout::kTipsForm);
    QTest::newRow("Lokal") << Which::Lokal << "Lokal" << QSize(645, 420);
}

void DialogsTest::windowMatchesLayout()
{
    QFETCH(Which, which);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    Fixture f;
    auto dialog = makeDialog(which, f);
    QCOMPARE(dialog->windowTitle(), caption);
    // size() leaves out the window's frame, so it can be set against the client area of the
    // design.
    QCOMPARE(dialog->size(), clientSize);
    QCOMPARE(dialog->parentWidget(), &f.mainWindow);
    // QFontInfo tells the font really in use, not the one asked for.
    QCOMPARE(QFontInfo(dialog->font()).pixelSize(), 11);
}

// A control's place in the dialog's client area (labels: only the top left, their width follows
// the text), its text, and the face and height of its font.
void DialogsTest::controlMatchesLayout_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("bold");

    // The faces expected after substitution. A machine without these fonts gives other names, and
    // the rows fail on the face.
    const QString serif = "Liberation Serif";
    const QString sans = "Liberation Sans";
    const QString display = "PT Sans Narrow";
    // A label's width follows its text: only its top left is compared.
    auto at = [](int x, int y) { return QRect(x, y, 0, 0); };

    QTest::newRow("Reklama Panel1") << Which::Reklama << "Panel1" << QRect(0, 0, 423, 49) << "" << sans << 11 << false;
    QTest::newRow("Reklama Label1") << Which::Reklama << "Label1" << at(8, 8) << "Zareklamuj się!" << serif << 13
                                    << true;
    // The space at the end belongs to the text and is compared with the rest.
    QTest::newRow("Reklama Label2")
        << Which::Reklama << "Label2" << at(8, 24)
        << "Dzięki reklamie polepszysz wizerunek twojego sklepu oraz podniesiesz popularność. " << serif << 12 << false;
    // Group boxes take their place from the design, because rows of the table decide how tall they
    // are. The spaces around the caption are part of it.
    QTest::newRow("Reklama GroupBox1") << Which::Reklama << "GroupBox1" << designed(layout::kReklamaForm, "GroupBox1")
                                       << " Popularność " << serif << 13 << false;
    QTest::newRow("Reklama Label5") << Which::Reklama << "Label5" << at(88, 129) << "Reklama w telewizji - 5000 zł"
                                    << serif << 13 << false;
    QTest::newRow("Reklama Button4") << Which::Reklama << "Button4" << QRect(256, 126, 75, 20) << "Reklamuj" << serif
                                     << 13 << false;
    QTest::newRow("Reklama Button7") << Which::Reklama << "Button7" << QRect(256, 198, 75, 20) << "Reklamuj" << serif
                                     << 13 << false;
    QTest::newRow("Reklama GroupBox2") << Which::Reklama << "GroupBox2" << designed(layout::kReklamaForm, "GroupBox2")
                                       << " Wizerunek " << serif << 13 << false;
    // Only the height on the page follows the rows, so the left edge is written out and the top is
    // taken from the design.
    QTest::newRow("Reklama CheckBox1") << Which::Reklama << "CheckBox1"
                                       << at(88, designed(layout::kReklamaForm, "CheckBox1").top())
                                       << "Sprzedawaj piwo niepełnoletnim :]" << serif << 13 << false;
    QTest::newRow("Reklama OK") << Which::Reklama << "Button1" << designed(layout::kReklamaForm, "Button1") << "OK"
                                << sans << 11 << false;

    QTest::newRow("Opcje Label1") << Which::Opcje << "Label1" << at(8, 8) << "Opcje" << serif << 13 << true;
    QTest::newRow("Opcje Label3") << Which::Opcje << "Label3" << at(3, 67) << "Szybko" << serif << 13 << false;
    QTest::newRow("Opcje track") << Which::Opcje << "track" << QRect(48, 65, 150, 45) << "" << sans << 11 << false;
    QTest::newRow("Opcje Label4") << Which::Opcje << "Label4" << at(197, 69) << "Wolno" << serif << 13 << false;
    QTest::newRow("Opcje CheckBox1") << Which::Opcje << "CheckBox1" << at(16, 113)
                                     << "Pokazuj zdjęcie na głównym ekranie" << serif << 13 << false;
    QTest::newRow("Opcje OK") << Which::Opcje << "Button1" << QRect(80, 153, 75, 25) << "OK" << sans << 11 << false;

    QTest::newRow("Lokal Label1") << Which::Lokal << "Label1" << at(8, 8) << "Tu możesz zarzędzać swoim lokalem"
                                  << serif << 13 << false;
    // One of three pictures lying on the same spot. It is a label with a picture and no text,
    // hence the empty caption.
    QTest::newRow("Lokal sklep3") << Which::Lokal << "sklep3" << QRect(8, 81, 371, 275) << "" << serif << 13 << false;
    QTest::newRow("Lokal Button1") << Which::Lokal << "Button1" << QRect(8, 389, 75, 25) << "Rozbuduj" << serif << 13
                                   << false;
    QTest::newRow("Lokal Label6") << Which::Lokal << "Label6" << QRect(400, 81, 225, 49)
                                  << "Dobra ochrona ustrzeże twój lokal przed różnymi niebezpieczeństwami :-)" << serif
                                  << 13 << false;
    QTest::newRow("Lokal Button2") << Which::Lokal << "Button2" << QRect(400, 137, 241, 25)
                                   << "Zatrudnij ochronę - 100 zł/ dzień" << serif << 13 << false;
    QTest::newRow("Lokal OK") << Which::Lokal << "Button4" << QRect(488, 385, 75, 25) << "OK" << serif << 13 << false;

    QTest::newRow("Tips Label1") << Which::Tips << "Label1" << at(8, 8) << "Chesz uprzykrzyć Drabułowi życie?" << serif
                                 << 13 << false;
    QTest::newRow("Tips Label4") << Which::Tips << "Label4" << at(8, 113)
                                 << "Zadzwoń do Drabuła z wiadomością o podłożonej bombie - 1500 zł" << serif << 12
                                 << false;
    QTest::newRow("Tips Button7") << Which::Tips << "Button7" << QRect(344, 184, 59, 17) << "Wykonaj" << serif << 12
                                  << false;
    QTest::newRow("Tips Button9") << Which::Tips << "Button9" << QRect(344, 232, 59, 17) << "Wykonaj" << serif << 12
                                  << false;
    QTest::newRow("Tips OK") << Which::Tips << "Button6" << designed(layout::kTipsForm, "Button6") << "OK" << serif
                             << 12 << false;

    QTest::newRow("Help Memo1") << Which::Help << "Memo1" << QRect(8, 8, 457, 345) << "" << serif << 16 << false;
    QTest::newRow("Help OK") << Which::Help << "Button1" << QRect(200, 360, 75, 25) << "OK" << sans << 11 << false;

    QTest::newRow("About Label1") << Which::About << "Label1" << at(56, 8) << "Kuflomat" << display << 48 << true;
    QTest::newRow("About Label4") << Which::About << "Label4" << at(408, 64) << "wersja 0.9.2" << display << 11 << true;
    QTest::newRow("About Label5") << Which::About << "Label5" << at(72, 128) << "Więcej na:" << display << 19 << true;
    // The address comes from the same constant that the click on it opens, so the two cannot drift
    // apart.
    QTest::newRow("About Label6") << Which::About << "Label6" << at(144, 160) << kuflomat::kMakerUrl << display << 21
                                  << true;
    QTest::newRow("About OK") << Which::About << "Button1" << QRect(416, 216, 75, 25) << "OK" << sans << 11 << false;
}

void DialogsTest::controlMatchesLayout()
{
    QFETCH(Which, which);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, pixelHeight);
    QFETCH(bool, bold);
    Fixture f;
    auto dialog = makeDialog(which, f);
    QWidget* control = child(dialog.get(), name.toUtf8().constData());

    const QRect actual = inDialog(dialog.get(), control);
    // The rows made with at() have width and height 0, which QRect calls empty; for them only the
    // corner is compared.
    if (geometry.isEmpty())
        QCOMPARE(actual.topLeft(), geometry.topLeft());
    else
        QCOMPARE(actual, geometry);
    QCOMPARE(textOf(control), text);
    // The check boxes' rows give no size, so their width is tested here against what the text
    // needs.
    if (auto* box = qobject_cast<QCheckBox*>(control))
        QVERIFY2(box->width() >= box->sizeHint().width(), "its text is cut off");
    const QFontInfo font(control->font());
    QCOMPARE(font.family(), face);
    QCOMPARE(font.pixelSize(), pixelHeight);
    QCOMPARE(font.bold(), bold);
}

void DialogsTest::tabOrderAndFirstFocus_data()
{
    QTest::addColumn<Which>("which");
    QTest::addColumn<QStringList>("order");  // the first has the focus at the first showing
    QStringList campaigns;
    // The order of the campaigns in the game's table is also the order of Tab, whatever the
    // buttons' numbers are.
    for (const kuflomat::Campaign& campaign : kuflomat::kCampaigns)
        campaigns << QStringLiteral("Button%1").arg(campaign.button);
    // OK first, then the rows' buttons and the switch.
    QTest::newRow("Reklama") << Which::Reklama << QStringList{"Button1"} + campaigns + QStringList{"CheckBox1"};
    QTest::newRow("Opcje") << Which::Opcje << QStringList{"track", "Button1", "CheckBox1"};
    QTest::newRow("Help") << Which::Help << QStringList{"Memo1", "Button1"};
    // OK, Button6, among the tricks' buttons by its number.
    QStringList tricks = trickButtons() << "Button6";
    // Sorted by the number and not as text, since as text "Button10" would come before "Button2".
    std::sort(tricks.begin(), tricks.end(), [](const QString& a, const QString& b) {
        return layout::nameNumber(a.toStdString()) < layout::nameNumber(b.toStdString());
    });
    QTest::newRow("Tips") << Which::Tips << tricks;
    QTest::newRow("Lokal") << Which::Lokal << QStringList{"Button1", "Button2", "Button3", "Button4"};
}

// Tab goes round the controls in their order, through the window as a person's key would.
void DialogsTest::tabOrderAndFirstFocus()
{
    QFETCH(Which, which);
    QFETCH(QStringList, order);
    Fixture f;
    auto dialog = makeDialog(which, f);
    f.mainWindow.show();
    dialog->show();
    // Focus belongs to the active window; before that focusWidget() could still be null or in the
    // main window.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QCOMPARE(QApplication::focusWidget(), child(dialog.get(), order.front().toUtf8().constData()));
    // Goes one step past the last control to prove that Tab comes back to the first: with four
    // controls the expected indexes are 1, 2, 3 and 0.
    for (int i = 1; i <= order.size(); ++i) {
        // Sent to the window and not to a control, so Qt itself finds the focused control and
        // moves on from it.
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
    }
}

// --- Advertising ---------------------------------------------------------------------------

void DialogsTest::campaignChargesAndRaisesPopularity_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<float>("cashAfterTwo");
    QTest::addColumn<int>("fameAfterOne");
    QTest::addColumn<int>("fameAfterTwo");
    // From cash 1000 and popularity 70.
    QTest::newRow("press") << "Button2" << -1000.f << 75 << 80;
    QTest::newRow("leaflets") << "Button3" << 600.f << 71 << 72;
    // 5000 a press: 1000 - 2 * 5000 = -9000. The popularity stops at 100 on the first press and
    // the second is charged all the same.
    QTest::newRow("television, clamped") << "Button4" << -9000.f << 100 << 100;
    QTest::newRow("Internet") << "Button5" << -2000.f << 77 << 84;
    QTest::newRow("radio") << "Button6" << -1500.f << 76 << 82;
    QTest::newRow("billboards") << "Button7" << -200.f << 73 << 76;
}

void DialogsTest::campaignChargesAndRaisesPopularity()
{
    QFETCH(QString, button);
    QFETCH(float, cashAfterTwo);
    QFETCH(int, fameAfterOne);
    QFETCH(int, fameAfterTwo);
    Fixture f;
    // High enough for television to reach the limit in one press, and low enough for the other
    // campaigns to show their full gain twice.
    f.game.main.fame.setProgress(70);
    TReklamaForm form(&f.mainWindow, f.game);
    auto* buy = child<QPushButton>(&form, button.toUtf8().constData());

    // click() works on a button whose window is not shown, so no window has to be opened here.
    buy->click();
    QCOMPARE(f.game.main.fame.progress(), fameAfterOne);
    buy->click();
    QCOMPARE(f.game.main.fame.progress(), fameAfterTwo);
    QCOMPARE(f.game.main.cash, cashAfterTwo);
    // Running out of money brings no message here, unlike the bomb among the tricks.
    QVERIFY(f.host.messages.empty());
}

void DialogsTest::advertisingOkPaysForSellingToMinors()
{
    Fixture f;
    TReklamaForm form(&f.mainWindow, f.game);
    auto* ok = child<QPushButton>(&form, "Button1");
    QVERIFY(ok->isDefault());

    // Unchecked: OK changes nothing and closes.
    form.show();
    ok->click();
    QVERIFY(!form.isVisible());
    // 1000 and 20 are what a new game starts with, so nothing was paid and nothing was lost.
    QCOMPARE(f.game.main.cash, 1000.f);
    QCOMPARE(f.game.main.fame.progress(), 20);

    // Checked: every OK pays again; the box stays checked.
    form.show();
    child<QCheckBox>(&form, "CheckBox1")->click();
    // The box writes to the game as soon as it is clicked; OK decides only about the payment.
    QVERIFY(f.game.reklama.sellToMinors);
    ok->click();
    QVERIFY(!form.isVisible());
    form.show();
    ok->click();
    // Two OKs with the box checked bring 1000 each: 1000 + 2 * 1000 = 3000.
    QCOMPARE(f.game.main.cash, 3000.f);
    // One payment already takes the popularity from 20 to 0, as the last test shows, and the
    // second leaves it at 0 and not below.
    QCOMPARE(f.game.main.fame.progress(), 0);
    QVERIFY(child<QCheckBox>(&form, "CheckBox1")->isChecked());
}

void DialogsTest::advertisingCloseBoxAppliesNothing()
{
    Fixture f;
    TReklamaForm form(&f.mainWindow, f.game);
    form.show();
    child<QCheckBox>(&form, "CheckBox1")->click();
    // close() is what the window's close box does. It must not go the way of OK, which would pay.
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(f.game.main.cash, 1000.f);
    QCOMPARE(f.game.main.fame.progress(), 20);
    // The police checks still see the box checked.
    QVERIFY(f.game.reklama.sellToMinors);
}

void DialogsTest::advertisingShowsAPoliceCatch()
{
    Fixture f;
    TReklamaForm form(&f.mainWindow, f.game);
    form.show();
    auto* box = child<QCheckBox>(&form, "CheckBox1");
    box->click();
    f.game.reklama.sellToMinors = false;  // as a police catch leaves it
    // The dialog does not follow the game by itself: refresh() brings the game's value into the
    // check box.
    form.refresh();
    QVERIFY(!box->isChecked());
    child<QPushButton>(&form, "Button1")->click();
    // OK goes by the cleared state, so it brings no money although the player had checked the box.
    QCOMPARE(f.game.main.cash, 1000.f);
}

// --- Options -------------------------------------------------------------------------------

void DialogsTest::trackBarSteps()
{
    Fixture f;
    TOpcjeForm form(&f.mainWindow, f.game);
    auto* track = child<QSlider>(&form, "track");
    QCOMPARE(track->orientation(), Qt::Horizontal);
    QCOMPARE(track->minimum(), 1);
    QCOMPARE(track->maximum(), 10);
    // The middle speed of a new game, which the steps below start from.
    QCOMPARE(track->value(), 5);
    QCOMPARE(track->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(track->tickInterval(), 1);
    QVERIFY(child<QCheckBox>(&form, "CheckBox1")->isChecked());
    QVERIFY(child<QPushButton>(&form, "Button1")->isDefault());

    // Arrow keys move by one, page keys by two.
    QTest::keyClick(track, Qt::Key_Right);
    // The position reaches the game with each key, before OK; OK turns it into the timer's
    // interval.
    QCOMPARE(f.game.opcje.trackPosition, 6);
    QTest::keyClick(track, Qt::Key_PageUp);
    // 6 + 2 = 8. The Left and Page Down that follow give 7 and then 5, back where it began.
    QCOMPARE(f.game.opcje.trackPosition, 8);
    QTest::keyClick(track, Qt::Key_Left);
    QTest::keyClick(track, Qt::Key_PageDown);
    QCOMPARE(f.game.opcje.trackPosition, 5);
}

void DialogsTest::optionsOkAppliesTheSpeed_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("interval");
    // Key 0 stands for no key at all, so OK is pressed with the track at 5.
    QTest::newRow("unmoved") << 0 << 20000;
    // To the right is slower: position 6 waits 24000 and position 4 waits 17000. The steps are not
    // equal (4000 up, 3000 down), so an interval cannot be reckoned from its neighbour.
    QTest::newRow("one slower") << int(Qt::Key_Right) << 24000;
    QTest::newRow("one faster") << int(Qt::Key_Left) << 17000;
    QTest::newRow("fastest") << int(Qt::Key_Home) << 5000;
    // End goes to position 10 and Home to position 1, the two ends of the track.
    QTest::newRow("slowest") << int(Qt::Key_End) << 40000;
}

void DialogsTest::optionsOkAppliesTheSpeed()
{
    QFETCH(int, key);
    QFETCH(int, interval);
    Fixture f;
    TOpcjeForm form(&f.mainWindow, f.game);
    form.show();
    // The key goes straight to the track, so it works whatever has the focus.
    if (key)
        QTest::keyClick(child(&form, "track"), Qt::Key(key));
    child<QPushButton>(&form, "Button1")->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(f.game.main.timer2Interval, interval);
}

void DialogsTest::optionsOkAppliesThePictureSwitch()
{
    Fixture f;
    TOpcjeForm form(&f.mainWindow, f.game);
    auto* box = child<QCheckBox>(&form, "CheckBox1");
    auto* ok = child<QPushButton>(&form, "Button1");
    // The switch starts checked, so the first click turns the picture off and the second turns it
    // on again.
    box->click();
    ok->click();
    // Looked at only after OK, because the click alone must not change the main window.
    QVERIFY(!f.game.main.image1Visible);
    box->click();
    ok->click();
    QVERIFY(f.game.main.image1Visible);
}

void DialogsTest::optionsCloseBoxAppliesNothing()
{
    Fixture f;
    TOpcjeForm form(&f.mainWindow, f.game);
    form.show();
    QTest::keyClick(child(&form, "track"), Qt::Key_End);
    child<QCheckBox>(&form, "CheckBox1")->click();
    QVERIFY(form.close());
    // Still the interval of position 5, although the track stands at 10.
    QCOMPARE(f.game.main.timer2Interval, 20000);
    QVERIFY(f.game.main.image1Visible);

    // Reopened, the controls keep what the player gave them, and OK applies that.
    form.show();
    // Closing does not put the controls back, so what the player set earlier waits for the next
    // OK.
    QCOMPARE(child<QSlider>(&form, "track")->value(), 10);
    child<QPushButton>(&form, "Button1")->click();
    // 40000 is the interval of position 10, set before the dialog was closed and applied only now.
    QCOMPARE(f.game.main.timer2Interval, 40000);
    QVERIFY(!f.game.main.image1Visible);
}

// --- Premises ------------------------------------------------------------------------------

void DialogsTest::premisesShowOnePicturePerStage()
{
    Fixture f;
    TLokalForm form(&f.mainWindow, f.game);
    // built and decoded on the first showing, not at start-up
    QVERIFY(form.findChildren<QLabel*>().isEmpty());
    form.show();
    // This must come after the check for labels above: child() builds the controls, and the labels
    // would then be there before any showing.
    auto* expand = child<QPushButton>(&form, "Button1");
    const std::vector<QLabel*> pictures = {child<QLabel>(&form, "sklep1"), child<QLabel>(&form, "sklep2"),
                                           child<QLabel>(&form, "sklep3")};
    for (QLabel* picture : pictures) {
        // All three pictures have to be decoded at the first showing, the hidden ones too.
        QVERIFY2(!picture->pixmap().isNull(), qPrintable(picture->objectName()));
        QCOMPARE(picture->size(), QSize(371, 275));
    }
    struct Step {
        int visible;  // index of the one picture shown
        float cash;
        int fame;
    };
    // Before any press, then after each of four presses.
    const Step steps[] = {{0, 1000, 20}, {1, -3000, 45}, {2, -7000, 63}, {2, -11000, 63}, {2, -15000, 63}};
    // Round 0 checks the state before a press, so the five steps make four presses.
    for (int press = 0; press < int(std::size(steps)); ++press) {
        if (press > 0)
            expand->click();
        // Shown from the game's state, as after closing and reopening.
        form.refresh();
        for (int i = 0; i < 3; ++i) {
            // Exactly one of the three must be visible, so a picture left over from the stage
            // before fails here too.
            QVERIFY2(pictures[i]->isVisibleTo(&form) == (i == steps[press].visible),
                     qPrintable(QString("press %1, picture %2").arg(press).arg(i + 1)));
            // They share one place, so a change of stage does not move anything in the window.
            QCOMPARE(inDialog(&form, pictures[i]), QRect(8, 81, 371, 275));
        }
        QCOMPARE(f.game.main.cash, steps[press].cash);
        QCOMPARE(f.game.main.fame.progress(), steps[press].fame);
    }
}

// There is no default button: Enter presses the button that has the focus, so Enter on OK
// closes rather than expanding the shop.
void DialogsTest::premisesEnterPressesTheFocusedButton()
{
    Fixture f;
    TLokalForm form(&f.mainWindow, f.game);
    f.mainWindow.show();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWindow* window = form.windowHandle();
    // Sent through the window, so it reaches whatever has the focus, as a real key does.
    QTest::keyClick(window, Qt::Key_Return);  // "Rozbuduj", focused at the first showing
    // One press brought the shop to stage 2, which shows the second picture.
    QCOMPARE(f.game.lokal.stage, 2);
    QVERIFY(form.isVisible());

    child(&form, "Button4")->setFocus();
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(!form.isVisible());
    // The second Enter went to OK: the stage is unchanged, and the cash shows a single charge of
    // 4000 (1000 - 4000 = -3000).
    QCOMPARE(f.game.lokal.stage, 2);
    QCOMPARE(f.game.main.cash, -3000.f);
}

void DialogsTest::premisesGuards()
{
    Fixture f;
    TLokalForm form(&f.mainWindow, f.game);
    child<QPushButton>(&form, "Button2")->click();
    QCOMPARE(f.game.main.security, 1);
    // Hiring takes nothing at the moment of the press, although the button names a daily price.
    QCOMPARE(f.game.main.cash, 1000.f);
    child<QPushButton>(&form, "Button3")->click();
    // Button3 takes back what Button2 did, so the guards can be sent away again.
    QCOMPARE(f.game.main.security, 0);
}

// --- Tricks --------------------------------------------------------------------------------

// OK is the default button, but at the first showing the first trick has the focus, and Enter
// buys it rather than closing.
void DialogsTest::tricksEnterBuysTheFocusedTrick()
{
    Fixture f;
    TTipsForm form(&f.mainWindow, f.game);
    // Called here by hand, as findChildren() does not go through child() and would find no buttons
    // yet.
    form.ensureControls();
    // One button for each trick, and one more for OK.
    QCOMPARE(form.findChildren<QPushButton*>().size(), qsizetype(std::size(kuflomat::kTricks)) + 1);
    for (const QString& name : trickButtons())
        QCOMPARE(child<QPushButton>(&form, name.toUtf8().constData())->text(), QString("Wykonaj"));
    QVERIFY(child<QPushButton>(&form, "Button6")->isDefault());

    f.mainWindow.show();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    // Had Enter gone to the default button, the dialog would be closed by now.
    QVERIFY(form.isVisible());
    // 1000 - 1200 = -200, the same price as for "Button1" in the next test.
    QCOMPARE(f.game.main.cash, -200.f);
}

void DialogsTest::tricksButtonsForwardToTheGame()
{
    // One trick and the state it leaves: the player's cash, then the rival's cash and popularity.
    struct Case {
        const char* button;
        float cash;
        float rivalCash;
        int rivalFame;
    };
    // From cash 1000, rival cash 0, rival popularity 10.
    const Case cases[] = {
        {"Button1", -200, -1000, 5},
        {"Button2", -1000, -1500, 5},
        {"Button3", -500, -1200, 3},
        {"Button5", 0, -1000, 8},
    };
    for (const Case& c : cases) {
        // A new game for each trick, so the amounts do not add up from one case to the next. In
        // the first, the player pays 1200, the rival loses 1000 and his popularity falls from 10
        // to 5.
        Fixture f;
        TTipsForm form(&f.mainWindow, f.game);
        child<QPushButton>(&form, c.button)->click();
        // The cash may end below zero here: these four tricks are sold without looking at it, and
        // only the bomb below is refused.
        QCOMPARE(f.game.main.cash, c.cash);
        QCOMPARE(f.game.przeciwnik.rivalCash, c.rivalCash);
        QCOMPARE(f.game.przeciwnik.popularnosc_drabul.progress(), c.rivalFame);
    }

    // The bomb without the money: the game's message, nothing changes.
    Fixture f;
    TTipsForm form(&f.mainWindow, f.game);
    child<QPushButton>(&form, "Button4")->click();
    QCOMPARE(f.host.messages.size(), std::size_t(1));
    // A refused trick must cost nothing and leave no bomb behind.
    QCOMPARE(f.game.main.cash, 1000.f);
    QCOMPARE(f.game.tips.bombPlanted, 0);
}

// --- About and help ------------------------------------------------------------------------

void DialogsTest::aboutAddressOpensAndBoxStaysOpen()
{
    Fixture f;
    TAboutForm form(&f.mainWindow, f.game);
    f.mainWindow.show();
    form.show();
    // The mouse needs only a window on the screen; waiting for it to become active, as the tests
    // with keys do, is not necessary.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* address = child<QLabel>(&form, "Label6");
    QVERIFY(address->font().underline());
    // The underline and the pointing hand are what make the label look like a link.
    QCOMPARE(address->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!child<QLabel>(&form, "Label3")->text().isEmpty());

    QTest::mouseClick(address, Qt::LeftButton);
    // The address goes to the host, which only notes it, so no browser opens. One click must give
    // exactly one entry.
    QCOMPARE(f.host.openedUrls, std::vector<std::string>{kuflomat::kMakerUrl});
    QVERIFY(form.isVisible());

    child<QPushButton>(&form, "Button1")->click();
    QVERIFY(!form.isVisible());
}

void DialogsTest::helpText()
{
    Fixture f;
    THelpForm form(&f.mainWindow);
    auto* memo = child<QPlainTextEdit>(&form, "Memo1");
    QVERIFY(memo->isReadOnly());
    // The scroll bar is there even when the text would fit, so the width left for the text does
    // not change.
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(child<QPushButton>(&form, "Button1")->isDefault());

    const QTextDocument* text = memo->document();
    // Counts the paragraphs of the document and not the lines on the screen, so wrapping does not
    // change it.
    QCOMPARE(text->blockCount(), 25);
    // Lines are counted from 1 here, as an editor shows them, while Qt counts blocks from 0.
    auto line = [&](int n) { return text->findBlockByNumber(n - 1).text(); };
    QCOMPARE(line(1), QString("Kuflomat - Pomoc"));
    QVERIFY(line(2).isEmpty());
    QCOMPARE(line(3), QString("Kuflomat jest grą ekonomiczną w której głównym "));
    QVERIFY(line(4).endsWith(' '));
    QVERIFY(line(5).endsWith("odwiecznego wroga!"));
    QVERIFY(line(12).contains("czasem  dla "));
    QCOMPARE(line(25), QString("- Reklama jest kluczem do sukcesu :-D"));
}

// --- Modality ------------------------------------------------------------------------------

// A game message that opens while the advertising dialog is shown takes input, and so does the
// dialog. Keys go through the windows, as a person's would, so modal blocking applies to them.
void DialogsTest::messageBoxAndAdvertisingDialogBothTakeInput()
{
    Fixture f;
    // From here on showMessage() opens a real box and waits in it, so the game's call does not
    // return while the box is open.
    f.host.realBoxes = true;
    TReklamaForm form(&f.mainWindow, f.game);
    f.mainWindow.show();

    // The steps only set these flags, and the checks stand at the end: a QVERIFY inside a lambda
    // would leave just that lambda and let the test go on.
    bool checkedWhileBoxOpen = false;
    bool boxClosedByEnter = false;
    bool boxReturned = false;

    // Should a step fail, nothing is left waiting.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &form, [&] {
        // Ending the box first lets the game's call return; hiding the dialog then ends its modal
        // showing. Without both, a failed step would hang the test.
        if (QMessageBox* box = openMessageBox())
            box->done(0);
        form.hide();
    });
    watchdog.start(5000);

    // Inside the dialog's modal showing: a game message opens (the tricks' "not enough cash").
    QTimer::singleShot(0, &form, [&] {
        // Inside the message box's own wait.
        QTimer::singleShot(0, &form, [&] {
            // This runs while the game's call below is still waiting in the box. It was queued
            // before that call, because nothing written after the call runs until the box is
            // closed.
            QMessageBox* box = nullptr;
            // The timer may fire before the box is on the screen, so it is looked for until it
            // appears.
            if (!QTest::qWaitFor([&] { return (box = openMessageBox()) != nullptr; }))
                return;
            if (!QTest::qWaitForWindowExposed(box))
                return;

            auto* check = child<QCheckBox>(&form, "CheckBox1");
            check->setFocus();
            // The key goes to the dialog's window. If the box blocked that window, the key would
            // be dropped and the check box would stay unchecked.
            QTest::keyClick(form.windowHandle(), Qt::Key_Space);
            // Both are read at this moment, with the box open, and the game must know of the
            // change as well as the control.
            checkedWhileBoxOpen = check->isChecked() && f.game.reklama.sellToMinors;

            // An Enter sent before the box takes keys would not close it, so the test waits until
            // it does.
            if (!QTest::qWaitFor([box] { return toolkit::takesKeys(box); }, 30000))
                return;
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            boxClosedByEnter = !box->isVisible();
        });
        // The bomb costs more than the 1000 of a new game, so this opens the message and comes
        // back only when the box has been closed.
        f.game.TipsButtonClick(4);
        boxReturned = true;

        // Back in the dialog alone: Enter presses OK, which pays for the checked box.
        QTimer::singleShot(0, &form, [&] { QTest::keyClick(form.windowHandle(), Qt::Key_Return); });
    });
    // Everything queued above runs inside this call, which ends when the dialog is hidden.
    form.showModal();

    // Still running means it never fired, so the steps closed both windows by themselves and not
    // with its help.
    QVERIFY(watchdog.isActive());
    QCOMPARE(f.host.messages.size(), std::size_t(1));
    QVERIFY(checkedWhileBoxOpen);
    QVERIFY(boxClosedByEnter);
    QVERIFY(boxReturned);
    QVERIFY(!form.isVisible());
    // The refused bomb took nothing, and one OK with the box checked brought 1000: 1000 + 1000 =
    // 2000.
    QCOMPARE(f.game.main.cash, 2000.f);
    QCOMPARE(f.game.main.fame.progress(), 0);
}

// Makes the application object before the tests run; widgets cannot be created without one.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
