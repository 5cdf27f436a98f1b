/*
 * Keeps the list of game results in one text file that several running games may share. Both read
 * and record go through underLock, which makes the folder, takes a lock file, loads the list and
 * only then runs the caller's change. A file that load cannot use is renamed aside so that a new
 * list can start; if the rename fails too, the change is skipped and the file stays where it is.
 * Failures come back to the caller as a line in Reading::notice.
 */
#include "best_games_file.h"

#include "catalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kFileName = QStringLiteral("best-games.txt");
// Long enough for another game's write, short enough that a game ends without a felt wait.
constexpr int kLockWaitMs = 5000;

}  // namespace

BestGamesFile::BestGamesFile(QString folder, Writer writer) : writer_(std::move(writer))
{
    // An empty folder leaves folder_ unset, which is what makes folder() look up the standard one
    // later.
    if (!folder.isEmpty())
        folder_ = std::move(folder);
}

const QString& BestGamesFile::folder() const
{
    // An unset folder_ means not looked up yet, an empty string means looked up and none found, so
    // the lookup runs once even without a home.
    if (!folder_)
        folder_ = standardFolder();
    return *folder_;
}

QString BestGamesFile::standardFolder()
{
    // The generic location follows XDG_DATA_HOME (an absolute one) and the home otherwise, without
    // the application's name, which is capitalised.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // QDir::homePath answers with the root when there is no home, which would put the list under
    // "/". A root home is accepted only when XDG_DATA_HOME is set.
    if (data.isEmpty() || (QDir::homePath() == QDir::rootPath() && qEnvironmentVariableIsEmpty("XDG_DATA_HOME")))
        return {};
    return data + QStringLiteral("/kuflomat");
}

QString BestGamesFile::path() const
{
    return folder().isEmpty() ? QString() : folder() + QLatin1Char('/') + kFileName;
}

bool BestGamesFile::saveAtomically(const QString& path, const QByteArray& text, QString& error)
{
    // Until commit succeeds the old file is untouched; leaving early drops the temporary one. A
    // short write counts as a failure, hence the comparison with the text's size.
    QSaveFile file(path);
    // commit() flushes, syncs the temporary file to the disk and renames it over the old one.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

template <class Change>
BestGamesFile::Reading BestGamesFile::underLock(Change&& change)
{
    Reading reading;
    // Checked before anything else, because without a folder path() is empty as well.
    if (folder().isEmpty()) {
        reading.notice = i18n::translated("Wyniki nie są zapisywane: nie ma folderu domowego (zmienna HOME).");
        return reading;
    }
    if (!QDir().mkpath(folder())) {
        reading.notice = i18n::translated("Wyniki nie są zapisywane: nie można utworzyć folderu %1.").arg(folder());
        return reading;
    }
    // Held until this function returns, so loading, changing and writing are one step: two games
    // ending together cannot both add to the same old list and lose one result. The lock is a file
    // of its own because saving replaces the list file by a rename.
    QLockFile lock(folder() + QLatin1Char('/') + kFileName + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        reading.notice =
            lock.error() == QLockFile::LockFailedError
                ? i18n::translated("Wyniki nie są zapisywane: plik %1 zajmuje inna gra.").arg(path())
                : i18n::translated("Wyniki nie są zapisywane: nie można utworzyć blokady w folderze %1.").arg(folder());
        return reading;
    }
    // When load fails it has already filled the notice, and skipping the change keeps the file
    // from being overwritten.
    if (load(reading))
        change(reading);
    return reading;
}

bool BestGamesFile::load(Reading& reading)
{
    const QFileInfo info(path());
    // No file yet is the ordinary first run: an empty list and no notice. A link to a missing
    // target also fails exists(), so it is told apart here and set aside below as not being a
    // regular file.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!info.isFile())
        return setAside(QStringLiteral("unreadable"), reading);
    if (info.size() > static_cast<qint64>(kuflomat::kBestGamesLimit))
        return setAside(QStringLiteral("too-large"), reading);
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return setAside(QStringLiteral("unreadable"), reading);
    // One byte past the limit tells a file that grew since it was measured.
    const QByteArray text = file.read(static_cast<qint64>(kuflomat::kBestGamesLimit) + 1);
    if (file.error() != QFileDevice::NoError)
        return setAside(QStringLiteral("unreadable"), reading);
    kuflomat::ParsedBestGames parsed = kuflomat::parseBestGames(std::string_view(text.constData(), text.size()));
    switch (parsed.reading) {
    case kuflomat::ListReading::Fine:
        reading.list = std::move(parsed.list);
        return true;
    case kuflomat::ListReading::Newer:
        return setAside(QStringLiteral("newer"), reading);
    case kuflomat::ListReading::TooLarge:
        return setAside(QStringLiteral("too-large"), reading);
    case kuflomat::ListReading::Damaged:
        break;
    }
    // Damaged text ends here, after the switch, with the same label as a file that could not be
    // read.
    return setAside(QStringLiteral("unreadable"), reading);
}

bool BestGamesFile::setAside(const QString& why, Reading& reading)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path() + QLatin1Char('.') + why + QLatin1Char('-') + stamp;
    QString aside = base;
    // Two files set aside in the same second get different names: the first has no number, the
    // next ends in -2, then -3. Links with a missing target are asked about separately because
    // exists() follows them.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    // Renamed, never copied: the old file stays whole under its new name.
    if (!QDir().rename(path(), aside)) {
        reading.notice =
            i18n::translated("Plik wyników %1 jest nieczytelny i nie dało się go odłożyć; wyniki nie są zapisywane.")
                .arg(path());
        return false;
    }
    // N_ only marks the texts for translation; the chosen one is translated below. Each reason
    // other than "newer" and "too-large" gets the last text.
    const char* text = why == QLatin1String("newer")
                           ? N_("Plik wyników pochodzi z nowszej wersji gry: odłożono go jako %1, nowa lista zaczęta.")
                       : why == QLatin1String("too-large")
                           ? N_("Plik wyników był za duży (ponad 1 MB): odłożono go jako %1, nowa lista zaczęta.")
                           : N_("Plik wyników był uszkodzony: odłożono go jako %1, nowa lista zaczęta.");
    reading.notice = i18n::translated(text).arg(QFileInfo(aside).fileName());
    // The path is free now, so the caller may go on with the empty list and write a new file.
    return true;
}

BestGamesFile::Reading BestGamesFile::read()
{
    // The change is empty, yet reading still takes the lock, since load may rename the file.
    return underLock([](Reading&) {});
}

BestGamesFile::Reading BestGamesFile::record(const kuflomat::GameResult& game)
{
    return underLock([&](Reading& reading) {
        // The list and place are handed back even when the writer fails, so the player sees the
        // result though the file lacks it. A notice from setting the old file aside is kept, with
        // the write failure added after a space.
        kuflomat::BestGames list = reading.list;
        const std::optional<std::size_t> place = list.add(game);
        const std::string text = kuflomat::formatBestGames(list);
        QString error;
        if (!writer_(path(), QByteArray(text.data(), static_cast<qsizetype>(text.size())), error)) {
            // This game is still shown where it would have stood.
            const QString failed =
                i18n::translated("Nie udało się zapisać wyniku w %1: %2. Gra toczy się dalej.").arg(path(), error);
            reading.notice = reading.notice.isEmpty() ? failed : reading.notice + QLatin1Char(' ') + failed;
        }
        reading.list = std::move(list);
        reading.place = place;
    });
}
