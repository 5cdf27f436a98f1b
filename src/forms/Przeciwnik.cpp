#include "Przeciwnik.h"

#include "constants.h"
#include "game.h"

#include "fonts.h"
#include "gauge.h"
#include "timer.h"

#include <QFrame>
#include <QLabel>
#include <QShowEvent>
#include <QPushButton>

TPrzeciwnikForm* PrzeciwnikForm = nullptr;

namespace {

QFont labelFont(bool bold = false)
{
    return toolkit::designFont(QStringLiteral("Times New Roman"), 13, bold);
}

// A plain raised panel, as the window toolkit draws one.
QFrame* makePanel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(geometry);
    return panel;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint topLeft, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(labelFont(bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(topLeft);
    label->resize(label->sizeHint().width(), 15);
    return label;
}

}  // namespace

TPrzeciwnikForm::TPrzeciwnikForm(QWidget* mainWindow, kuflomat::Game& game)
    : toolkit::Dialog(mainWindow, QStringLiteral("Przeciwnik"), QSize(302, 175)), game(game)
{
    setObjectName(QStringLiteral("PrzeciwnikForm"));
    setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 11));

    QFrame* Panel1 = makePanel(this, QStringLiteral("Panel1"), {0, 0, 302, 49});
    Panel1->setBackgroundRole(QPalette::Light);  // the button-highlight colour
    Panel1->setAutoFillBackground(true);
    auto* Label1 = new QLabel(QStringLiteral("Tu możesz podejrzeć ruchy swojego przeciwnika - Drabuła."), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(labelFont());
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setGeometry(5, 4, 223, 41);

    QFrame* Panel2 = makePanel(this, QStringLiteral("Panel2"), {0, 49, 302, 126});
    makeLabel(Panel2, QStringLiteral("Label3"), QStringLiteral("Drabuł - Statystyki"), {104, 8});
    makeLabel(Panel2, QStringLiteral("Label4"), QStringLiteral("Ilość kasy: "), {72, 32});
    makeLabel(Panel2, QStringLiteral("Label5"), QStringLiteral("Popularność:"), {72, 56});
    lKasa_drabul = makeLabel(Panel2, QStringLiteral("lKasa_drabul"),
                             QString::fromStdString(game.przeciwnik.lKasa_drabul), {150, 32}, true);

    popularnosc_drabul = new toolkit::Gauge(Panel2);
    popularnosc_drabul->setObjectName(QStringLiteral("popularnosc_drabul"));
    popularnosc_drabul->setGeometry(150, 54, 140, 17);
    popularnosc_drabul->setProgress(game.przeciwnik.popularnosc_drabul.progress());

    auto* Button1 = new QPushButton(QStringLiteral("OK"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    Button1->setGeometry(120, 96, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);  // closing only hides

    // The rival earns from creation on, shown or not.
    Timer1 = new toolkit::ReentrantTimer(kuflomat::kRivalTickMs, [this] { this->game.PrzeciwnikTimer1Timer(); }, this);
}

void TPrzeciwnikForm::showEvent(QShowEvent* event)
{
    refresh();
    toolkit::Dialog::showEvent(event);
}

void TPrzeciwnikForm::refresh()
{
    // The rival earns every second; laying out the hidden window's label each time is wasted work.
    if (!isVisible())
        return;
    const QString cash = QString::fromStdString(game.przeciwnik.lKasa_drabul);
    if (lKasa_drabul->text() != cash) {
        lKasa_drabul->setText(cash);
        lKasa_drabul->resize(lKasa_drabul->sizeHint().width(), lKasa_drabul->height());
    }
    popularnosc_drabul->setProgress(game.przeciwnik.popularnosc_drabul.progress());
}
