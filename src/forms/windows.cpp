#include "windows.h"

#include "About.h"
#include "Help.h"
#include "Lokal.h"
#include "Main.h"
#include "Opcje.h"
#include "Przeciwnik.h"
#include "Reklama.h"
#include "Tips.h"

std::unique_ptr<TMainForm> createWindows(kuflomat::Game& game)
{
    auto mainWindow = std::make_unique<TMainForm>(game);
    MainForm = mainWindow.get();
    ReklamaForm = new TReklamaForm(MainForm, game);
    OpcjeForm = new TOpcjeForm(MainForm, game);
    AboutForm = new TAboutForm(MainForm, game);
    HelpForm = new THelpForm(MainForm);
    PrzeciwnikForm = new TPrzeciwnikForm(MainForm, game);
    TipsForm = new TTipsForm(MainForm, game);
    LokalForm = new TLokalForm(MainForm, game);
    return mainWindow;
}

void forgetWindows()
{
    ReklamaForm = nullptr;
    OpcjeForm = nullptr;
    AboutForm = nullptr;
    HelpForm = nullptr;
    PrzeciwnikForm = nullptr;
    TipsForm = nullptr;
    LokalForm = nullptr;
    MainForm = nullptr;
}
