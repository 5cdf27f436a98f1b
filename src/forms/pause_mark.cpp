/*
 * Builds one hidden, framed label and reuses it for both messages; only the resumed text is timed,
 * so the paused one stays up until the next call.
 */
#include "pause_mark.h"

#include "catalogue.h"
#include "spoken_notice.h"

#include <QTimer>

namespace forms {

namespace {

constexpr const char* kPausedMark = N_("PAUZA");
constexpr const char* kPausedSpoken = N_("Pauza: gra stoi. Pause lub F8 wznawia grę.");
constexpr const char* kResumedMark = N_("Gra toczy się dalej");
constexpr int kResumedMarkMs = 2000;
constexpr QSize kSize{320, 80};

}  // namespace

PauseMark::PauseMark(QWidget* parent, QRect area) : QLabel(parent), resumedFor(new QTimer(this))
{
    setObjectName(QStringLiteral("pauseMark"));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));  // the colour of a hint
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    QFont big = font();
    big.setBold(true);
    big.setPixelSize(28);
    setFont(big);
    // Coordinates are the parent's: for an area of 800 by 600 at the origin, center() is (399,
    // 299), so the mark's corner lands at (239, 259).
    setGeometry(QRect(area.center() - QPoint(kSize.width() / 2, kSize.height() / 2), kSize));
    hide();
    resumedFor->setSingleShot(true);
    resumedFor->setInterval(kResumedMarkMs);
    connect(resumedFor, &QTimer::timeout, this, &QWidget::hide);
}

void PauseMark::showPaused(bool paused)
{
    // A countdown left from a recent resume would otherwise hide a new pause mark within two
    // seconds.
    resumedFor->stop();
    setText(i18n::translated(paused ? kPausedMark : kResumedMark));
    // Siblings created after the mark would otherwise cover it.
    raise();
    show();
    announce(i18n::translated(paused ? kPausedSpoken : kResumedMark));
    if (!paused)
        resumedFor->start();
}

}  // namespace forms
