#include "window_host.h"

#include "Main.h"
#include "designed_dialog.h"

#include "application.h"
#include "message_box.h"

#include <QDateTime>

namespace {

toolkit::BoxIcon boxIcon(kuflomat::Icon icon)
{
    switch (icon) {
    case kuflomat::Icon::Warning:
        return toolkit::BoxIcon::Warning;
    case kuflomat::Icon::Stop:
        return toolkit::BoxIcon::Stop;
    case kuflomat::Icon::Information:
        break;
    }
    return toolkit::BoxIcon::Information;
}

}  // namespace

void WindowHost::attach(TMainForm* mainWindow, std::vector<forms::DesignedDialog*> dialogs)
{
    mainWindow_ = mainWindow;
    dialogs_ = std::move(dialogs);
}

void WindowHost::detach()
{
    mainWindow_ = nullptr;
    dialogs_.clear();
}

void WindowHost::showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon)
{
    toolkit::showMessageBox(QString::fromStdString(text), QString::fromStdString(caption), boxIcon(icon));
}

void WindowHost::beep()
{
    toolkit::beep();
}

void WindowHost::requestEnd()
{
    toolkit::requestEnd();
}

void WindowHost::closeMainWindow()
{
    // The main window's close handler makes the end request.
    if (mainWindow_)
        mainWindow_->close();
}

void WindowHost::openUrl(const std::string& url)
{
    toolkit::openUrl(QString::fromStdString(url));
}

std::int64_t WindowHost::clockSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

void WindowHost::stateChanged()
{
    // The windows are created after the game and attached at once. Each writes only what changed;
    // a hidden dialog catches up when it is shown.
    if (mainWindow_)
        mainWindow_->refresh();
    for (forms::DesignedDialog* dialog : dialogs_)
        dialog->refresh();
}
