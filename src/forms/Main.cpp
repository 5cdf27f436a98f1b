#include "Main.h"

#include "About.h"
#include "Help.h"
#include "Lokal.h"
#include "Opcje.h"
#include "Przeciwnik.h"
#include "Reklama.h"
#include "Tips.h"
#include "designed_controls.h"

#include "window_designs.h"

#include "constants.h"
#include "game.h"

#include "application.h"
#include "dialog.h"
#include "gauge.h"
#include "timer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include <functional>

TMainForm* MainForm = nullptr;

namespace {

const layout::Window& design = layout::kMainForm;

QSize clientSize()
{
    return {design.clientWidth, design.clientHeight};
}

}  // namespace

TMainForm::TMainForm(kuflomat::Game& game) : game(game)
{
    setObjectName(forms::text(design.name));
    setWindowTitle(forms::text(design.caption));

    createControls();
    createMenu();
    createShortcuts();

    Timer1 = new toolkit::ReentrantTimer(kuflomat::kDayTickMs, [this] { this->game.Timer1Timer(); }, this);
    Timer2 = new toolkit::ReentrantTimer(kuflomat::kLifeEventStartMs, [this] { this->game.Timer2Timer(); }, this);
    Timer3 = new toolkit::ReentrantTimer(kuflomat::kAttackTickMs, [this] { this->game.Timer3Timer(); }, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3->setObjectName(QStringLiteral("Timer3"));

    toolkit::fixWindowSize(this, clientSize());  // the menu bar lies above the client area
    toolkit::centreOnDesktop(this);

    // FormCreate: the player's start values are the game's; the hint delay is the window's.
    toolkit::setHintDelay(kuflomat::kHintDelayMs);
    refresh();
}

void TMainForm::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(forms::font(design.font));
    client->setFixedSize(clientSize());
    setCentralWidget(client);

    const forms::DesignedControls controls = forms::buildControls(client, design, false);
    lKasa = forms::GameCaption(controls.get<QLabel>("lKasa"));
    lDnie = forms::GameCaption(controls.get<QLabel>("lDnie"));
    fame = controls.get<toolkit::Gauge>("fame");
    Image1 = controls.get<QLabel>("Image1");
    Button4 = controls.get<QPushButton>("Button4");

    // The price fields Edit1..Edit13, one per row of the assortment.
    for (const layout::Control& control : design.controls) {
        if (control.kind != layout::Kind::Edit)
            continue;
        const int row = layout::nameNumber(control.name);
        QLineEdit* edit = controls.get<QLineEdit>(control.name);
        connect(edit, &QLineEdit::textChanged, this, [this, row](const QString& text) {
            std::string& shown = shownPrices[row - 1];
            shown = text.toStdString();
            game.setPriceText(row, shown);
        });
        edits.at(row - 1) = edit;
        shownPrices[row - 1] = edit->text().toStdString();
    }


    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"Button1", [] { ReklamaForm->showModal(); }},
        {"Button2", [] { HelpForm->showModal(); }},
        {"Button3", [] { PrzeciwnikForm->showModal(); }},
        {"Button4", [] { TipsForm->showModal(); }},
        {"Button5", [] { LokalForm->showModal(); }},
    };
    for (const auto& [name, onClick] : buttons)
        connect(controls.get<QPushButton>(name), &QPushButton::clicked, this, onClick);
}

void TMainForm::createMenu()
{
    const std::pair<std::string_view, std::function<void()>> actions[] = {
        {"Lokal1", [] { LokalForm->showModal(); }},
        {"Reklama1", [] { ReklamaForm->showModal(); }},
        {"Opcje1", [] { OpcjeForm->showModal(); }},
        {"Zakocz1", [this] { game.Zakocz1Click(); }},
        {"OdwiedwInternecie1", [this] { game.OdwiedwInternecie1Click(); }},
        {"POMOC2", [] { HelpForm->showModal(); }},
        {"Ebat1", [] { AboutForm->showModal(); }},
    };
    for (const layout::Menu& menu : design.menus) {
        QMenu* items = menuBar()->addMenu(forms::text(menu.text));
        items->menuAction()->setObjectName(forms::text(menu.name));
        for (const layout::MenuEntry& entry : menu.entries) {
            QAction* action = entry.separator() ? items->addSeparator() : items->addAction(forms::text(entry.text));
            action->setObjectName(forms::text(entry.name));
            for (const auto& [name, onTrigger] : actions)
                if (name == entry.name)
                    connect(action, &QAction::triggered, this, onTrigger);
        }
    }
}

void TMainForm::createShortcuts()
{
    // The desktop's usual keys, shown nowhere, so every caption stays as designed: F1 opens the
    // help as "Pomoc" does, Ctrl+Q ends the game as "Zakończ" does.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [] { HelpForm->showModal(); });
    // Ctrl+Q from any of the game's windows, a message box included.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, nullptr, nullptr, Qt::ApplicationShortcut),
            &QShortcut::activated, this, [this] { game.Zakocz1Click(); });
}

void TMainForm::refresh()
{
    lKasa.show(game.main.lKasa);
    lDnie.show(game.main.lDnie);
    fame->setProgress(game.main.fame.progress());
    Button4->setEnabled(game.main.tricksEnabled);
    Image1->setVisible(game.main.image1Visible);
    // The interval is the options rule's to set; the timer only follows it.
    Timer2->setInterval(game.main.timer2Interval);

    // Only a text the game changed is written back: rewriting the field the player is typing in
    // would move the cursor.
    for (int row = 0; row < kuflomat::kBeerCount; ++row) {
        const std::string& price = game.main.prices[row];
        if (price == shownPrices[row])
            continue;
        shownPrices[row] = price;
        const QSignalBlocker quiet(edits[row]);
        edits[row]->setText(QString::fromStdString(price));
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    game.FormClose();
    event->accept();
}
