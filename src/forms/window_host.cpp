#include "window_host.h"

#include "Lokal.h"
#include "Main.h"
#include "Opcje.h"
#include "Przeciwnik.h"
#include "Reklama.h"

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

template <class Window>
void refreshIfCreated(Window* window)
{
    if (window)
        window->refresh();
}

}  // namespace

void WindowHost::showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon)
{
    toolkit::showMessageBox(QString::fromStdString(text), QString::fromStdString(caption), boxIcon(icon));
}

void WindowHost::beep() { toolkit::beep(); }

void WindowHost::requestEnd() { toolkit::requestEnd(); }

void WindowHost::closeMainWindow()
{
    // The main window's close handler makes the end request.
    if (MainForm)
        MainForm->close();
}

void WindowHost::openUrl(const std::string& url) { toolkit::openUrl(QString::fromStdString(url)); }

std::int64_t WindowHost::clockSeconds() { return QDateTime::currentSecsSinceEpoch(); }

void WindowHost::stateChanged()
{
    // The windows are created one by one after the game, so each is refreshed once it exists.
    // Each writes only what changed; a hidden dialog catches up when it is shown.
    refreshIfCreated(MainForm);
    refreshIfCreated(ReklamaForm);
    refreshIfCreated(OpcjeForm);
    refreshIfCreated(PrzeciwnikForm);
    refreshIfCreated(LokalForm);
}
