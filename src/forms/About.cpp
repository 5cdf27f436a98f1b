#include "About.h"

#include "constants.h"
#include "dialog_parts.h"
#include "fonts.h"
#include "game.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

TAboutForm* AboutForm = nullptr;

namespace {

// The display face. "Impact" is mapped to PT Sans Narrow Bold, the free bold condensed face the
// game installs in its place.
QFont display(int pixelHeight, bool underline = false)
{
    return toolkit::designFont("Impact", pixelHeight, false, underline);
}

// A label that acts on a click: the mouse pressed and released on it.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

TAboutForm::TAboutForm(QWidget* mainWindow, kuflomat::Game& game)
    : toolkit::Dialog(mainWindow, "Ebałt...", QSize(497, 244)), game_(game)
{
    setFont(forms::baseFont());

    forms::label(this, "Label1", {56, 8}, "Kuflomat", display(48));
    forms::bevelLine(this, "Bevel1", {56, 72, 345, 50}, forms::Edge::Top);
    forms::label(this, "Label2", {69, 80}, "Jedyna w swoim rodzaju symulacja sklepu monopolowego",
                 display(16));
    forms::label(this, "Label4", {408, 64}, "wersja 0.9.2", display(11));
    forms::label(this, "Label5", {72, 128}, "Więcej na:", display(19));

    auto* label6 = new LinkLabel(QString::fromUtf8(kuflomat::kMakerUrl), this,
                                 [this] { game_.AboutLabel6Click(); });
    label6->setObjectName("Label6");
    label6->setFont(display(21, true));
    label6->move(144, 160);
    label6->adjustSize();

    forms::label(this, "Label3", {8, 221}, "© 2026 Twórcy Kuflomatu", display(16));

    QPushButton* button1 = forms::button(this, "Button1", {416, 216, 75, 25}, "OK");
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, &TAboutForm::accept);
}

void TAboutForm::refresh() {}
