#include "pause_mark.h"

#include "catalogue.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace forms {

namespace {

constexpr const char* kPausedMark = N_("PAUZA");
constexpr const char* kPausedSpoken = N_("Pauza: gra stoi. Pause lub F8 wznawia grę.");
constexpr const char* kResumedMark = N_("Gra toczy się dalej");
constexpr int kResumedMarkMs = 2000;
constexpr QSize kSize{320, 80};

// Qt 6.4 has no announcement event; a notification that appears is what screen readers read out
// of their own accord.
QAccessibleInterface* notificationRole(const QString&, QObject* object)
{
    if (auto* mark = qobject_cast<PauseMark*>(object))
        return new QAccessibleWidget(mark, QAccessible::Notification);
    return nullptr;
}

}  // namespace

PauseMark::PauseMark(QWidget* parent, QRect area) : QLabel(parent), resumedFor(new QTimer(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationRole);
        return true;
    }();
    (void)installed;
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
    setGeometry(QRect(area.center() - QPoint(kSize.width() / 2, kSize.height() / 2), kSize));
    hide();
    resumedFor->setSingleShot(true);
    resumedFor->setInterval(kResumedMarkMs);
    connect(resumedFor, &QTimer::timeout, this, &QWidget::hide);
}

void PauseMark::showPaused(bool paused)
{
    resumedFor->stop();
    hide();  // shown anew below, so that a screen reader reads it again
    setText(i18n::translated(paused ? kPausedMark : kResumedMark));
    setAccessibleName(i18n::translated(paused ? kPausedSpoken : kResumedMark));
    raise();
    show();
    if (!paused)
        resumedFor->start();
}

}  // namespace forms
