#include "Reklama.h"

#include "dialog_parts.h"
#include "game.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

TReklamaForm* ReklamaForm = nullptr;

namespace {

constexpr std::array<forms::ActionRow, 6> kCampaignRows = {{
    {"Label3", "Reklama w prasie - 1000 zł", 24, "Button2", 2, 21},
    {"Label4", "Ulotki - 200 zł", 48, "Button3", 3, 45},
    {"Label5", "Reklama w telewizji - 5000 zł", 72, "Button4", 4, 69},
    {"Label6", "Reklama w Internecie - 1500 zł", 96, "Button5", 5, 93},
    {"Label7", "Reklama w radiu - 1250 zł", 120, "Button6", 6, 117},
    {"Label8", "Reklama na bilboardach - 600 zł", 144, "Button7", 7, 141},
}};

}  // namespace

TReklamaForm::TReklamaForm(QWidget* mainWindow, kuflomat::Game& game)
    : toolkit::Dialog(mainWindow, "Reklama", QSize(423, 328)), game_(game)
{
    setFont(forms::baseFont());

    QFrame* panel1 = forms::headerPanel(this, "Panel1", {0, 0, 423, 49});
    forms::label(panel1, "Label1", {8, 8}, "Zareklamuj się!", forms::textFont(13, true));
    forms::label(panel1, "Label2", {8, 24},
                 "Dzięki reklamie polepszysz wizerunek twojego sklepu oraz podniesiesz popularność. ",
                 forms::textFont(12));

    QFrame* panel2 = forms::bodyPanel(this, "Panel2", {0, 49, 423, 279});

    auto* groupBox1 = new QGroupBox(" Popularność ", panel2);
    groupBox1->setObjectName("GroupBox1");
    groupBox1->setGeometry(72, 8, 273, 169);
    groupBox1->setFont(forms::textFont(13));

    std::array<QWidget*, 6> campaignButtons{};
    for (std::size_t i = 0; i < kCampaignRows.size(); ++i) {
        const forms::ActionRow& row = kCampaignRows[i];
        forms::label(groupBox1, row.label, {16, row.labelTop}, row.text);
        QPushButton* buy = forms::button(groupBox1, row.button, {184, row.buttonTop, 75, 20}, "Reklamuj");
        connect(buy, &QPushButton::clicked, this, [this, number = row.buttonNumber] {
            game_.ReklamaCampaignClick(number);
        });
        campaignButtons[i] = buy;
    }

    auto* groupBox2 = new QGroupBox(" Wizerunek ", panel2);
    groupBox2->setObjectName("GroupBox2");
    groupBox2->setGeometry(72, 184, 273, 57);
    groupBox2->setFont(forms::textFont(13));

    CheckBox1 = forms::checkBox(groupBox2, "CheckBox1", {16, 24, 185, 17},
                                "Sprzedawaj piwo niepełnoletnim :]");
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool checked) {
        game_.reklama.sellToMinors = checked;
    });

    QPushButton* button1 = forms::button(panel2, "Button1", {168, 248, 75, 25}, "OK");
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    forms::tabOrder({button1, campaignButtons[0], campaignButtons[1], campaignButtons[2],
                     campaignButtons[3], campaignButtons[4], campaignButtons[5], CheckBox1});
    refresh();
}

void TReklamaForm::refresh()
{
    const QSignalBlocker quiet(CheckBox1);
    CheckBox1->setChecked(game_.reklama.sellToMinors);
}

void TReklamaForm::Button1Click()
{
    game_.ReklamaButton1Click();
    accept();
}
