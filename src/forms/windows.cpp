/*
 * Builds the main window first, because every dialog takes it as parent, and returns its ownership
 * to the caller.
 */
#include "windows.h"

#include "About.h"
#include "Help.h"
#include "Lokal.h"
#include "Main.h"
#include "Opcje.h"
#include "Przeciwnik.h"
#include "Reklama.h"
#include "Tips.h"
#include "window_host.h"

std::unique_ptr<TMainForm> createWindows(kuflomat::Game& game, WindowHost& host)
{
    auto mainWindow = std::make_unique<TMainForm>(game);
    TMainForm* main = mainWindow.get();
    // Braced elements are evaluated left to right, so the dialogs are created in this order; the
    // host gets plain pointers.
    host.attach(main, {
                          new TReklamaForm(main, game),
                          new TOpcjeForm(main, game),
                          new TAboutForm(main, game),
                          new THelpForm(main),
                          new TPrzeciwnikForm(main, game),
                          new TTipsForm(main, game),
                          new TLokalForm(main, game),
                      });
    // Both captures are references, so game and host must outlive this handler; other names do
    // nothing.
    main->setShowOwnWindow([&game, &host](std::string_view window) {
        if (window == "Wykres")
            host.openCourse(game);
        else if (window == "NajlepszeWyniki")
            host.openBestGames();
    });
    return mainWindow;
}
