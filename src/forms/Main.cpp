#include "Main.h"

#include "About.h"
#include "Help.h"
#include "Lokal.h"
#include "Opcje.h"
#include "Przeciwnik.h"
#include "Reklama.h"
#include "Tips.h"

#include "constants.h"
#include "game.h"

#include "application.h"
#include "dialog.h"
#include "fonts.h"
#include "gauge.h"
#include "jpeg.h"
#include "timer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

#include <vector>

TMainForm* MainForm = nullptr;

namespace {

constexpr QSize kClientSize{635, 411};

// The price list: row i (1..13) sits 24 pixels below row i - 1.
constexpr int kRowStep = 24;
constexpr int kBeerLabelTop = 72;
constexpr int kEditTop = 69;
constexpr int kUnitLabelTop = 74;

QFont labelFont(bool bold = false, bool underline = false)
{
    return toolkit::designFont(QStringLiteral("Times New Roman"), 13, bold, underline);
}

// A label at its design place whose width follows its text, as the window toolkit's labels do.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint topLeft,
                  int height, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(topLeft);
    label->resize(label->sizeHint().width(), height);
    return label;
}

void setCaption(QLabel* label, const std::string& utf8)
{
    const QString text = QString::fromStdString(utf8);
    if (label->text() == text)
        return;
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, QPoint topLeft)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(QRect(topLeft, QSize(75, 25)));
    return button;
}

}  // namespace

TMainForm::TMainForm(kuflomat::Game& game, QWidget* parent) : QMainWindow(parent), game(game)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kuflomat"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 11));
    client->setFixedSize(kClientSize);
    setCentralWidget(client);

    createControls(client);
    createMenu();
    setTabOrder();

    Timer1 = new toolkit::ReentrantTimer(kuflomat::kDayTickMs, [this] { this->game.Timer1Timer(); }, this);
    Timer2 = new toolkit::ReentrantTimer(kuflomat::kLifeEventStartMs, [this] { this->game.Timer2Timer(); }, this);
    Timer3 = new toolkit::ReentrantTimer(kuflomat::kAttackTickMs, [this] { this->game.Timer3Timer(); }, this);

    toolkit::fixWindowSize(this, kClientSize);  // the menu bar lies above the client area
    toolkit::centreOnDesktop(this);

    // FormCreate: the player's start values are the game's; the hint delay is the window's.
    toolkit::setHintDelay(kuflomat::kHintDelayMs);
}

void TMainForm::createControls(QWidget* client)
{
    makeLabel(client, QStringLiteral("Label1"), QStringLiteral("Ilość kasy: "), {8, 8}, 15, labelFont());
    lKasa = makeLabel(client, QStringLiteral("lKasa"), QString::fromStdString(game.main.lKasa), {72, 8}, 15,
                      labelFont(true));
    makeLabel(client, QStringLiteral("Label2"), QStringLiteral("Popularność: "), {8, 32}, 15, labelFont());

    fame = new toolkit::Gauge(client);
    fame->setObjectName(QStringLiteral("fame"));
    fame->setGeometry(88, 30, 153, 17);
    fame->setProgress(game.main.fame.progress());

    makeLabel(client, QStringLiteral("Label17"), QStringLiteral("Twój sklep istnieje już"), {256, 8}, 15,
              labelFont());
    lDnie = makeLabel(client, QStringLiteral("lDnie"), QString::fromStdString(game.main.lDnie), {304, 32}, 15,
                      labelFont(true));
    makeLabel(client, QStringLiteral("Label31"), QStringLiteral("dni :-)"), {320, 32}, 15, labelFont());
    makeLabel(client, QStringLiteral("Label3"), QStringLiteral("_Asortyment_"), {32, 72}, 15,
              labelFont(true, true));

    for (int row = 1; row <= kuflomat::kBeerCount; ++row) {
        const int offset = kRowStep * row;
        makeLabel(client, QStringLiteral("Label%1").arg(17 + row), QString::fromUtf8(kuflomat::kBeers[row - 1]),
                  {8, kBeerLabelTop + offset}, 15, labelFont());

        auto* edit = new QLineEdit(QString::fromStdString(game.main.prices[row - 1]), client);
        edit->setObjectName(QStringLiteral("Edit%1").arg(row));
        edit->setGeometry(80, kEditTop + offset, 60, 21);
        connect(edit, &QLineEdit::textChanged, this,
                [this, row](const QString& text) { this->game.setPriceText(row, text.toStdString()); });
        edits[row - 1] = edit;

        // The unit beside row 2 sits one pixel further right in the window's design.
        const int unitLeft = row == 2 ? 145 : 144;
        makeLabel(client, QStringLiteral("Label%1").arg(3 + row), QStringLiteral("zł"),
                  {unitLeft, kUnitLabelTop + offset}, 13, client->font());
    }

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(160, 72, 464, 328);
    Image1->setScaledContents(true);  // stretched, proportions not kept
    Image1->setPixmap(QPixmap::fromImage(toolkit::loadJpegResource(QStringLiteral(":/res/photo.jpg"),
                                                                   devicePixelRatioF())));
    Image1->setToolTip(QStringLiteral("No co ?  :-P"));
    Image1->setAttribute(Qt::WA_AlwaysShowToolTips);  // the picture's hint shows whatever the window's state

    Button5 = makeButton(client, QStringLiteral("Button5"), QStringLiteral("Lokal"), {384, 8});
    Button3 = makeButton(client, QStringLiteral("Button3"), QStringLiteral("Przeciwnik"), {464, 8});
    Button1 = makeButton(client, QStringLiteral("Button1"), QStringLiteral("Reklama"), {544, 8});
    Button4 = makeButton(client, QStringLiteral("Button4"), QStringLiteral("Sztuczki"), {464, 40});
    Button2 = makeButton(client, QStringLiteral("Button2"), QStringLiteral("Pomoc"), {544, 40});
    Button4->setEnabled(game.main.tricksEnabled);

    connect(Button1, &QPushButton::clicked, this, [] { ReklamaForm->showModal(); });
    connect(Button2, &QPushButton::clicked, this, [] { HelpForm->showModal(); });
    connect(Button3, &QPushButton::clicked, this, [] { PrzeciwnikForm->showModal(); });
    connect(Button4, &QPushButton::clicked, this, [] { TipsForm->showModal(); });
    connect(Button5, &QPushButton::clicked, this, [] { LokalForm->showModal(); });
}

void TMainForm::createMenu()
{
    QMenu* gra = menuBar()->addMenu(QStringLiteral("Gra"));
    gra->addAction(QStringLiteral("Lokal"), this, [] { LokalForm->showModal(); });
    gra->addAction(QStringLiteral("Reklama"), this, [] { ReklamaForm->showModal(); });
    gra->addSeparator();
    gra->addAction(QStringLiteral("Opcje"), this, [] { OpcjeForm->showModal(); });
    gra->addAction(QStringLiteral("Zakończ"), this, [this] { game.Zakocz1Click(); });

    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("Pomoc"));
    pomoc->addAction(QStringLiteral("Odwiedź w Internecie"), this, [this] { game.OdwiedwInternecie1Click(); });
    pomoc->addSeparator();
    pomoc->addAction(QStringLiteral("Pomoc"), this, [] { HelpForm->showModal(); });
    pomoc->addAction(QStringLiteral("Ebałt"), this, [] { AboutForm->showModal(); });
}

void TMainForm::setTabOrder()
{
    std::vector<QWidget*> order(edits.begin(), edits.end());
    order.insert(order.end(), {Button1, Button2, Button3, Button4, Button5});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TMainForm::refresh()
{
    setCaption(lKasa, game.main.lKasa);
    setCaption(lDnie, game.main.lDnie);
    fame->setProgress(game.main.fame.progress());
    Button4->setEnabled(game.main.tricksEnabled);
    Image1->setVisible(game.main.image1Visible);
    Timer2->setInterval(game.main.timer2Interval);

    // Only a text the game changed is written back: rewriting the field the player is typing in
    // would move the cursor.
    for (int row = 0; row < kuflomat::kBeerCount; ++row) {
        const QString text = QString::fromStdString(game.main.prices[row]);
        if (edits[row]->text() != text) {
            const QSignalBlocker quiet(edits[row]);
            edits[row]->setText(text);
        }
    }
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    game.FormClose();
    event->accept();
}
