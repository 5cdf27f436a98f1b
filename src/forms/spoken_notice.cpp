#include "spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace forms {

namespace {

constexpr const char* kNoticeName = "kuflomat-spoken-notice";

QPointer<QWidget> notice;

// A screen reader speaks a notification's name when it is shown; the notice is read by nothing
// else (it takes no focus and has no size).
QAccessibleInterface* noticeRole(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->objectName() == QLatin1String(kNoticeName))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

void makeSpokenNotice(QWidget* window)
{
    static const bool installed = [] {
        QAccessible::installFactory(noticeRole);
        return true;
    }();
    (void)installed;
    delete notice;
    notice = new QWidget(window);
    notice->setObjectName(QLatin1String(kNoticeName));
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
}

void announce(const QString& text)
{
    if (!notice || text.isEmpty())
        return;
    // Hidden, named, then shown: the showing is what the reader speaks, the same text twice too.
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

}  // namespace forms
