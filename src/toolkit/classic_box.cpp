#include "classic_box.h"

#include "classic_style.h"
#include "window_placement.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>

// Outside any namespace, as Qt's resource initialiser must be.
static void initBoxIcons()
{
    Q_INIT_RESOURCE(classic_box);
}

namespace toolkit {

namespace {

QIcon loadIcon(const char* name)
{
    initBoxIcons();  // the static library's resources are linked in only when referenced
    QIcon icon;
    icon.addFile(QStringLiteral(":/toolkit/boxes/%1.png").arg(QLatin1String(name)), QSize(32, 32));
    icon.addFile(QStringLiteral(":/toolkit/boxes/%1@2x.png").arg(QLatin1String(name)), QSize(64, 64));
    return icon;
}

}  // namespace

QIcon boxIcon(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_MessageBoxInformation: {
        static const QIcon information = loadIcon("information");
        return information;
    }
    case QStyle::SP_MessageBoxWarning: {
        static const QIcon warning = loadIcon("warning");
        return warning;
    }
    case QStyle::SP_MessageBoxCritical: {
        static const QIcon stop = loadIcon("stop");
        return stop;
    }
    default:
        return QIcon();
    }
}

void dressClassicBox(QMessageBox* box)
{
    // The classic look gives every box its bundled icon; set again, the icon keeps its kind.
    useClassicLook();
    box->setIcon(box->icon());
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    // Qt makes the row of buttons a stand-in for its first button, so the row reads as focused
    // beside the button itself: a screen reader would announce an unnamed panel. The box gives
    // its button the focus by itself.
    for (auto* row : box->findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        row->setFocusProxy(nullptr);
    // Qt centres a box on its size before the box has laid itself out; the frame is centred
    // once both are known.
    centreOnDesktop(box);
    keepFromMinimising(box);
}

}  // namespace toolkit
