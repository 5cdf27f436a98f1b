#include "game_program.h"

#include "best_games_file.h"
#include "designed_controls.h"
#include "sittings.h"

#include "design_fonts.h"

#include "errors.h"

#include "application.h"
#include "catalogue.h"
#include "classic_style.h"
#include "fonts.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <exception>

namespace {

// The program's icon in every size it is drawn in.
QIcon programIcon()
{
    QIcon icon;
    // The sizes a title bar and a task switcher draw, at single and double density; the larger
    // ones are for the desktop's menus, which take them from the installed theme.
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/res/icons/hicolor/%1x%1/apps/example.kuflomat.Kuflomat.png").arg(size),
                     QSize(size, size));
    return icon;
}

// The default exception report: the game's text for the message, in the toolkit's stop box.
void reportException(const QString& message)
{
    toolkit::showExceptionReport(QString::fromStdString(kuflomat::exceptionReportText(message.toStdString())));
}

void run(toolkit::Application& app, const std::function<void(kuflomat::Game&)>& prepare)
{
    QApplication::setApplicationName(QStringLiteral("Kuflomat"));
    // Lets a Wayland compositor match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kuflomat.kuflomat"));
    // The game ends only by its end request (the main window's closing makes one); Qt's own quit on
    // the last window would close every window first.
    QApplication::setQuitOnLastWindowClosed(false);
    toolkit::installFontSubstitutions();
    // Every window's base face, for what has no design font of its own (the menus, the message
    // boxes, the hints): the desktop's default face would be one more font engine, and its search
    // through the fallback fonts, before the first window is shown.
    QApplication::setFont(forms::font(layout::kBaseFont));
    // Every window of the game asks for the classic look; set before the first is built, no window
    // is polished in the desktop's style first.
    toolkit::useClassicLook();

    // The game's language, and Qt's own texts (the OK of a message box, a text field's context
    // menu) in the same one; Qt's own are English where it has none.
    i18n::chooseLanguage();
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_") + i18n::language(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);

    BestGamesFile bestGames;
    Sittings sittings(&bestGames, prepare);
    sittings.start();
    // Decoding the icon's pictures is no reason to show the window later: the window system takes
    // the icon as well once the window is mapped, and every later window takes it at its creation.
    QApplication::setWindowIcon(programIcon());
    app.exec();
}

}  // namespace

int runGame(toolkit::Application& app, const std::function<void(kuflomat::Game&)>& prepare)
{
    app.setExceptionReport(reportException);
    try {
        run(app, prepare);
    } catch (const std::exception& e) {
        reportException(QString::fromUtf8(e.what()));
    } catch (...) {
        // Not of the game's exception family: reported like one without a message.
        reportException(QString());
    }
    return 0;  // however the game ended
}
