#include "command_line.h"

#include "catalogue.h"
#include "scores.h"
#include "version.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace startup {
namespace {

constexpr char kUsage[] = N_("Użycie: kuflomat [OPCJA]\n"
                             "Kuflomat to ekonomiczna gra dla jednego gracza: przez 365 dni prowadzisz\n"
                             "mały sklep z piwem i walczysz z rywalem, Drabułem. Gra działa w oknie\n"
                             "i potrzebuje ekranu graficznego (X11 lub Wayland).\n"
                             "\n"
                             "  -h, --help     pokazuje tę pomoc i kończy działanie\n"
                             "      --version  pokazuje wersję programu i kończy działanie\n"
                             "      --scores   pokazuje najlepsze wyniki i kończy działanie\n"
                             "\n"
                             "Pozostałe argumenty trafiają do biblioteki Qt (na przykład -platform, -display).\n"
                             "Instrukcja: man 6 kuflomat\n");

constexpr char kNoDisplay[] = N_("kuflomat: gra potrzebuje ekranu graficznego, a żadnego nie znaleziono "
                                 "(zmienne DISPLAY i WAYLAND_DISPLAY są puste).\n");

constexpr char kPlatformFailed[] = N_("kuflomat: gra potrzebuje ekranu graficznego, a Qt nie może z niego skorzystać "
                                      "(zob. komunikaty powyżej).\n");

constexpr char kUnknownArgument[] = N_("kuflomat: nieznana opcja „%s” (listę opcji pokazuje: kuflomat --help)\n");

QtMessageHandler qtMessageHandler = nullptr;

// Qt names its platform once the platform has started; a fatal message before that means the
// start failed, and Qt would abort right after it.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
        std::fputs(i18n::translatedUtf8(kPlatformFailed).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    qtMessageHandler(type, context, message);
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt picks its platform from QT_QPA_PLATFORM or -platform, and the X display from DISPLAY or
// -display; a platform named explicitly (offscreen, vnc, ...) may need no display at all.
bool hasDisplayOrPlatform(int argc, const char* const* argv)
{
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        return true;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);  // Qt takes --platform as -platform
        if (arg == "-platform" || arg == "-display")
            return true;
    }
    return false;
}

// The options Qt's application takes out of the command line (QGuiApplication, QApplication and
// the X11 and Wayland platforms), each with whether the next argument is its value. Qt takes
// "--name" as "-name" too.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowtitle", true},
    {"-qwindowicon", true},
    {"-session", true},
    {"-qmljsdebugger", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-display", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-name", true},
    {"-visual", true},
    {"-reverse", false},
    {"-testability", false},
    {"-widgetcount", false},
    {"-qdevel", false},
    {"-nograb", false},
    {"-dograb", false},
};

// How many arguments from argv[i] on are one of Qt's options (with its value); 0 when it is none.
int qtOptionLength(int i, int argc, const char* const* argv)
{
    std::string_view arg = argv[i];
    if (arg.starts_with("--"))
        arg.remove_prefix(1);
    for (const QtOption& option : kQtOptions) {
        if (arg == option.name)
            return option.takesValue && i + 1 < argc ? 2 : 1;
        if (option.takesValue && arg.starts_with(option.name) && arg.substr(option.name.size()).starts_with('='))
            return 1;
    }
    return 0;
}

// The game's own options, one row each.
struct GameOption {
    std::string_view longName;
    std::string_view shortName;  // empty when there is none
    int (*answer)();
};

int printUsage()
{
    std::fputs(i18n::translatedUtf8(kUsage).c_str(), stdout);
    return 0;
}

int printVersion()
{
    std::printf("kuflomat %s\n", kProgramVersion);
    return 0;
}

constexpr GameOption kGameOptions[] = {
    {"--help", "-h", printUsage},
    {"--version", "", printVersion},
    {"--scores", "", printBestGames},
};

const GameOption* gameOption(std::string_view arg)
{
    for (const GameOption& option : kGameOptions)
        if (arg == option.longName || (!option.shortName.empty() && arg == option.shortName))
            return &option;
    return nullptr;
}

int reportUnknownArgument(const char* arg)
{
    std::fprintf(stderr, i18n::translatedUtf8(kUnknownArgument).c_str(), arg);
    return 2;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv)
{
    i18n::chooseLanguage();
    // Every argument is read before any is answered, so that a misspelt option is reported even
    // beside --help, and before the display is looked for, so that it is reported without one.
    const GameOption* answered = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (const int length = qtOptionLength(i, argc, argv); length > 0) {
            i += length - 1;
            continue;
        }
        const GameOption* option = gameOption(argv[i]);
        if (option == nullptr)
            return reportUnknownArgument(argv[i]);
        if (answered == nullptr)
            answered = option;
    }
    if (answered != nullptr)
        return answered->answer();
    if (!hasDisplayOrPlatform(argc, argv)) {
        std::fputs(i18n::translatedUtf8(kNoDisplay).c_str(), stderr);
        return 1;
    }
    return std::nullopt;
}

void endCleanlyWhenThePlatformFails()
{
    qtMessageHandler = qInstallMessageHandler(onQtMessage);
}

std::optional<int> rejectUnknownArguments(int argc, const char* const* argv)
{
    if (argc < 2)
        return std::nullopt;
    return reportUnknownArgument(argv[1]);
}

}  // namespace startup
