#include "Tips.h"

#include "dialog_parts.h"
#include "game.h"

#include <QFrame>
#include <QPushButton>

#include <array>
#include <vector>

TTipsForm* TipsForm = nullptr;

namespace {

// Button6 is the dialog's OK, so the last three tricks have the buttons 7..9.
constexpr std::array<forms::ActionRow, 8> kTrickRows = {{
    {"Label2", "Naślij na Drabuła dresów - 1200 zł", 16, "Button1", 1, 14},
    {"Label3", "Naślij na Drabuła dresów z bejzbolami - 2000 zł", 40, "Button2", 2, 38},
    {"Label4", "Zadzwoń do Drabuła z wiadomością o podłożonej bombie - 1500 zł", 64, "Button3", 3, 62},
    {"Label5", "Podłóż bombę w lokalu Drabuła - 10 000 zł", 88, "Button4", 4, 86},
    {"Label6", "Wyślij mu list z pogróżkami - 1000 zł", 112, "Button5", 5, 110},
    {"Label7", "Naślij na Drabusia SANEPID - 800 zł", 136, "Button7", 7, 135},
    {"Label8", "Wybij szyby w sklepie Drabuła - 2000 zł", 160, "Button8", 8, 160},
    {"Label9", "Wpuść szczury do sklepu Drabusia - 2500 zł", 184, "Button9", 9, 183},
}};

// Where OK stands in the tab order: after the first five tricks.
constexpr std::size_t kTricksBeforeOk = 5;

}  // namespace

TTipsForm::TTipsForm(QWidget* mainWindow, kuflomat::Game& game)
    : toolkit::Dialog(mainWindow, "Sztuczki :-)", QSize(409, 305)), game_(game)
{
    setFont(forms::baseFont());

    QFrame* panel1 = forms::headerPanel(this, "Panel1", {0, 0, 409, 49});
    panel1->setFont(forms::textFont(13));
    forms::label(panel1, "Label1", {8, 8}, "Chesz uprzykrzyć Drabułowi życie?");

    QFrame* panel2 = forms::bodyPanel(this, "Panel2", {0, 49, 409, 256});
    panel2->setFont(forms::textFont(12));

    std::array<QPushButton*, kTrickRows.size()> tricks{};
    for (std::size_t i = 0; i < kTrickRows.size(); ++i) {
        const forms::ActionRow& row = kTrickRows[i];
        forms::label(panel2, row.label, {8, row.labelTop}, row.text);
        tricks[i] = forms::button(panel2, row.button, {344, row.buttonTop, 59, 17}, "Wykonaj");
        connect(tricks[i], &QPushButton::clicked, this, [this, number = row.buttonNumber] {
            game_.TipsButtonClick(number);
        });
    }

    // Enter presses OK unless another button has the focus.
    QPushButton* button6 = forms::button(panel2, "Button6", {152, 224, 75, 25}, "OK");
    button6->setDefault(true);
    connect(button6, &QPushButton::clicked, this, &TTipsForm::accept);

    std::vector<QWidget*> order(tricks.begin(), tricks.end());
    order.insert(order.begin() + kTricksBeforeOk, button6);
    forms::tabOrder(order);
}

void TTipsForm::refresh() {}
