#include "command_line.h"

#include "version.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace startup {
namespace {

constexpr char kUsage[] = "Użycie: kuflomat [OPCJA]\n"
                          "Kuflomat to ekonomiczna gra dla jednego gracza: przez 365 dni prowadzisz\n"
                          "mały sklep z piwem i walczysz z rywalem, Drabułem. Gra działa w oknie\n"
                          "i potrzebuje ekranu graficznego (X11 lub Wayland).\n"
                          "\n"
                          "  -h, --help     pokazuje tę pomoc i kończy działanie\n"
                          "      --version  pokazuje wersję programu i kończy działanie\n"
                          "\n"
                          "Pozostałe argumenty trafiają do biblioteki Qt (na przykład -platform, -display).\n"
                          "Instrukcja: man 6 kuflomat\n";

constexpr char kNoDisplay[] = "kuflomat: gra potrzebuje ekranu graficznego, a żadnego nie znaleziono "
                              "(zmienne DISPLAY i WAYLAND_DISPLAY są puste).\n";

constexpr char kPlatformFailed[] = "kuflomat: gra potrzebuje ekranu graficznego, a Qt nie może z niego skorzystać "
                                   "(zob. komunikaty powyżej).\n";

constexpr char kUnknownArgument[] = "kuflomat: nieznana opcja „%s” (listę opcji pokazuje: kuflomat --help)\n";

QtMessageHandler qtMessageHandler = nullptr;

// Qt names its platform once the platform has started; a fatal message before that means the
// start failed, and Qt would abort right after it.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty()) {
        std::fputs(kPlatformFailed, stderr);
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

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("kuflomat %s\n", kProgramVersion);
            return 0;
        }
    }
    if (!hasDisplayOrPlatform(argc, argv)) {
        std::fputs(kNoDisplay, stderr);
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
    std::fprintf(stderr, kUnknownArgument, argv[1]);
    return 2;
}

}  // namespace startup
