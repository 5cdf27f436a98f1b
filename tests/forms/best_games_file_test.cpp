// The best-games file: every damaged file set aside whole and a new list started, a failed write
// that loses nothing, and two games recording at once.
//   best_games_file_test                     the tests
//   best_games_file_test record FOLDER N ID  records N games ended at ID*1000+i (the second process)
#include "best_games_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using kuflomat::GameResult;
using kuflomat::Outcome;

// A whole list: the version line, one line for each game, and an end line that repeats the number
// of games, here 2. The cut rows are made from these bytes, so a change here changes them too.
const QByteArray kFine = "kuflomat-best-games 1\n"
                         "1766329200 won-verdict 365 5000 4999.5\n"
                         "1766329300 lost-police 87 990.099975585938 98.6100006103516\n"
                         "end 2\n";
// Each of its last three numbers lies between those of the two games in kFine (365, 120, 87 and so
// on), so it belongs in the middle, at place 1. 3000.5 is exact as a float and is written without
// rounding digits.
const GameResult kThisGame{1766400000, Outcome::WonBomb, 120, 3000.5f, 3000};

// A file that cannot be opened gives a marker text instead of empty bytes, so a missing file is
// not taken for an empty one; the "empty" row depends on that difference.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Replaces whatever the file held. The folder must exist already, as QFile makes none. A failed
// check is recorded against the running test, but it returns from this helper only, not from its
// caller.
void write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// The files in the folder set aside for `why`.
QStringList setAside(const QString& folder, const QString& why)
{
    // Folders are listed as well as files, because a folder found in the list's place is set aside
    // under the same kind of name.
    return QDir(folder).entryList({QStringLiteral("best-games.txt.") + why + QStringLiteral("-*")},
                                  QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

}  // namespace

// Tests of BestGamesFile on real files. Each test has a temporary folder of its own, so no list
// passes from one to the next. Most put a file in place, record kThisGame once, and then check
// both the returned reading and what is left on the disk.
class BestGamesFileTest : public QObject {
    Q_OBJECT

private slots:
    void aNewFolderAndFileAreMadeForTheFirstGame()
    {
        QTemporaryDir home;
        // Neither data nor kuflomat exists yet, so record() has to make two levels of folders.
        BestGamesFile file(home.path() + QStringLiteral("/data/kuflomat"));
        const BestGamesFile::Reading recorded = file.record(kThisGame);
        QCOMPARE(recorded.notice, QString());
        // Places count from 0. An empty optional would compare unequal, so this also proves that
        // the game got a place.
        QCOMPARE(recorded.place, std::optional<std::size_t>(0));
        QCOMPARE(contents(file.path()),
                 QByteArray("kuflomat-best-games 1\n1766400000 won-bomb 120 3000.5 3000\nend 1\n"));
        // The lock is gone with the write, and no temporary file stays beside the list.
        QCOMPARE(QDir(home.path() + QStringLiteral("/data/kuflomat")).entryList(QDir::Files),
                 QStringList{"best-games.txt"});
    }

    void aGameTakesItsPlaceAmongTheKeptOnes()
    {
        QTemporaryDir folder;
        BestGamesFile file(folder.path());
        write(file.path(), kFine);
        const BestGamesFile::Reading recorded = file.record(kThisGame);
        QCOMPARE(recorded.notice, QString());
        // Second, between the 5000 and the 990.1 game of kFine.
        QCOMPARE(recorded.place, std::optional<std::size_t>(1));
        QCOMPARE(recorded.list.games().size(), 3u);
        // A fresh read from the disk has to give the same games, so the returned list is what was
        // really saved.
        QCOMPARE(file.read().list.games(), recorded.list.games());
    }

    void anUnreadableFileIsSetAsideWholeAndANewListStarted_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        // Cut at every line and inside every line.
        for (qsizetype end = 0; end < kFine.size(); ++end) {
            // `end` is the number of bytes kept. A cut falls after a newline, or just before a
            // space inside a line: "kuflomat-best-games" is the first, at 19 bytes, and the whole
            // version line the next, at 22. Ten spaces and three inner line ends give 13 rows. The
            // last line end is not a cut, since the loop stops before the full size.
            const bool lineEnd = end > 0 && kFine[end - 1] == '\n';
            if (lineEnd || (end > 0 && kFine[end] == ' '))
                QTest::addRow("cut after %d bytes", int(end)) << kFine.left(end) << "unreadable";
        }
        QTest::newRow("empty") << QByteArray() << "unreadable";
        // A version below the known one counts as damage, while the higher one further down has a
        // name of its own.
        QTest::newRow("version 0") << QByteArray("kuflomat-best-games 0\nend 0\n") << "unreadable";
        QTest::newRow("another program's list") << QByteArray("[scores]\nbest=12\n") << "unreadable";
        // The length is given because the bytes hold a zero, where the constructor would otherwise
        // stop. The literal is split after \x7f because the E that follows would be read as
        // another hex digit.
        QTest::newRow("binary junk") << QByteArray("\x7f"
                                                   "ELF\x02\x01\x01\x00\xff\xfe\n",
                                                   11)
                                     << "unreadable";
        // The version line alone decides here: what follows is no list of games, yet the file
        // counts as newer and not as unreadable.
        QTest::newRow("a later version") << QByteArray("kuflomat-best-games 2\n{\"games\": []}\n") << "newer";
        QByteArray huge = kFine;
        // The good list plus kBestGamesLimit newlines is over the limit by the length of kFine, so
        // the size is what gets it refused.
        huge.append(QByteArray(int(kuflomat::kBestGamesLimit), '\n'));
        QTest::newRow("over 1 MB") << huge << "too-large";
    }

    void anUnreadableFileIsSetAsideWholeAndANewListStarted()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QTemporaryDir folder;
        BestGamesFile file(folder.path());
        write(file.path(), text);

        const BestGamesFile::Reading recorded = file.record(kThisGame);
        // Nothing is picked out of the damaged file: even when the cut left whole lines of games,
        // the new list holds this game alone.
        QCOMPARE(recorded.list.games(), std::vector<GameResult>{kThisGame});
        QCOMPARE(recorded.place, std::optional<std::size_t>(0));
        const QStringList aside = setAside(folder.path(), why);
        QCOMPARE(aside.size(), 1);
        // The name ends with eight digits, a dash and six digits, with nothing after them; the
        // anchors would refuse an added counter when no other file has the name.
        QVERIFY2(QRegularExpression(QStringLiteral("^best-games\\.txt\\.%1-\\d{8}-\\d{6}$").arg(why))
                     .match(aside[0])
                     .hasMatch(),
                 qPrintable(aside[0]));
        // Byte for byte, including the zero byte and the file over the limit.
        QCOMPARE(contents(folder.filePath(aside[0])), text);
        // The player is told the name under which the old file can be found, and that a new list
        // was started.
        QVERIFY2(recorded.notice.contains(aside[0]) && recorded.notice.contains(QStringLiteral("nowa lista")),
                 qPrintable(recorded.notice));
        QVERIFY(!recorded.notice.contains(QLatin1Char('\n')));
        QCOMPARE(kuflomat::parseBestGames(contents(file.path()).toStdString()).list.games(),
                 std::vector<GameResult>{kThisGame});
    }

    void aFolderInTheFilesPlaceIsSetAsideWithWhatItHolds()
    {
        QTemporaryDir folder;
        BestGamesFile file(folder.path());
        // mkpath makes a folder called best-games.txt, the very name record() wants for its file.
        QVERIFY(QDir().mkpath(file.path()));
        write(file.path() + QStringLiteral("/inside"), "kept");
        const BestGamesFile::Reading recorded = file.record(kThisGame);
        QCOMPARE(recorded.list.games().size(), 1u);
        const QStringList aside = setAside(folder.path(), QStringLiteral("unreadable"));
        QCOMPARE(aside.size(), 1);
        // The folder moved as a whole, so the file inside is found under the new name.
        QCOMPARE(contents(folder.filePath(aside[0]) + QStringLiteral("/inside")), QByteArray("kept"));
        QCOMPARE(kuflomat::parseBestGames(contents(file.path()).toStdString()).reading, kuflomat::ListReading::Fine);
    }

    void twoFilesSetAsideInOneSecondKeepTheirOwnNames()
    {
        QTemporaryDir folder;
        BestGamesFile file(folder.path());
        for (const char* junk : {"first\n", "second\n", "third\n"}) {
            // Overwrites the good list left by the previous round, so each round has a damaged
            // file to set aside.
            write(file.path(), junk);
            file.record(kThisGame);
        }
        const QStringList aside = setAside(folder.path(), QStringLiteral("unreadable"));
        // The rounds follow each other so fast that their time stamps can be equal. With a name
        // taken from the time alone, a later file would then replace an earlier one and fewer than
        // three would be left.
        QCOMPARE(aside.size(), 3);
        QByteArrayList kept;
        for (const QString& name : aside)
            kept << contents(folder.filePath(name));
        // The folder's order need not be the order of writing, so the texts are sorted before
        // comparing.
        std::sort(kept.begin(), kept.end());
        QCOMPARE(kept, (QByteArrayList{"first\n", "second\n", "third\n"}));
    }

    void aFailedWriteLeavesTheFileAsItWasAndSaysWhyInOneLine()
    {
        QTemporaryDir folder;
        // A writer handed to the constructor takes the place of the real one, so a full disk can
        // be played without filling one.
        BestGamesFile file(folder.path(), [](const QString&, const QByteArray&, QString& error) {
            error = QStringLiteral("No space left on device");
            return false;
        });
        write(file.path(), kFine);
        const BestGamesFile::Reading recorded = file.record(kThisGame);
        QCOMPARE(contents(file.path()), kFine);
        // The whole notice is compared: the path, then the writer's own error text, then the word
        // that the game goes on.
        QCOMPARE(recorded.notice,
                 QStringLiteral("Nie udało się zapisać wyniku w %1: No space left on device. Gra toczy się dalej.")
                     .arg(file.path()));
        // The game is shown where it would stand.
        QCOMPARE(recorded.place, std::optional<std::size_t>(1));
        // The returned list has the new game although the file still holds two.
        QCOMPARE(recorded.list.games().size(), 3u);
    }

    void theRealWriterReportsWhereItCannotWriteAndLeavesTheOldFile()
    {
        QTemporaryDir folder;
        write(folder.filePath(QStringLiteral("best-games.txt")), kFine);
        QString error;
        // A path whose folder is a file: the temporary file cannot be made beside it.
        QVERIFY(!BestGamesFile::saveAtomically(folder.filePath(QStringLiteral("best-games.txt/x")), kFine, error));
        QVERIFY(!error.isEmpty());
        // The failed attempt must not touch the file that stands where a folder was expected.
        QCOMPARE(contents(folder.filePath(QStringLiteral("best-games.txt"))), kFine);
    }

    void aFolderThatCannotBeMadeIsOneLine()
    {
        QTemporaryDir home;
        // A plain file named data blocks the way, so data/kuflomat cannot be made, whoever runs
        // the test.
        write(home.filePath(QStringLiteral("data")), "a file, not a folder");
        BestGamesFile file(home.filePath(QStringLiteral("data/kuflomat")));
        const BestGamesFile::Reading recorded = file.record(kThisGame);
        QCOMPARE(recorded.notice, QStringLiteral("Wyniki nie są zapisywane: nie można utworzyć folderu %1.")
                                      .arg(home.filePath(QStringLiteral("data/kuflomat"))));
    }

    void aReadOnlyFolderIsOneLineAndTheFileStays()
    {
        // Permissions do not stop root, so the write would succeed and the test would prove
        // nothing.
        if (::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QTemporaryDir folder;
        BestGamesFile file(folder.path());
        write(file.path(), kFine);
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const BestGamesFile::Reading recorded = file.record(kThisGame);
        // Given back before the checks, because a failed check returns at once and QTemporaryDir
        // could not empty a folder without write permission.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Either notice will do: the test does not fix which step of the recording meets the
        // read-only folder first.
        QVERIFY2(recorded.notice.startsWith(QStringLiteral("Wyniki nie są zapisywane")) ||
                     recorded.notice.startsWith(QStringLiteral("Nie udało się zapisać")),
                 qPrintable(recorded.notice));
        QCOMPARE(contents(file.path()), kFine);
    }

    void twoGamesRecordingAtOnceBothKeepEveryResult()
    {
        QTemporaryDir folder;
        constexpr int kEach = 30;
        QProcess first, second;
        // This same program is started twice in its "record" mode. Both are running before either
        // is waited for, so their reads and writes of the one file can overlap.
        for (auto [process, id] : {std::pair{&first, 1}, std::pair{&second, 2}})
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("record"), folder.path(), QString::number(kEach), QString::number(id)});
        for (QProcess* process : {&first, &second}) {
            QVERIFY(process->waitForFinished(60000));
            // A process ends with 1 as soon as one of its recordings gives a notice.
            QCOMPARE(process->exitCode(), 0);
        }
        const BestGamesFile::Reading reading = BestGamesFile(folder.path()).read();
        QCOMPARE(reading.notice, QString());
        // 2 * 30 = 60 games. If one process wrote back a list it had read before the other's
        // write, a game would be lost and the count would be lower.
        QCOMPARE(reading.list.games().size(), std::size_t(2 * kEach));
    }
};

int main(int argc, char** argv)
{
    // Checked before QTest sees the arguments, which would not know them. Five counts the
    // program's own name, "record" and its three values.
    if (argc == 5 && qstrcmp(argv[1], "record") == 0) {
        BestGamesFile file(QString::fromLocal8Bit(argv[2]));
        const int count = atoi(argv[3]), id = atoi(argv[4]);
        for (int i = 0; i < count; ++i) {
            // ID 1 gives the times 1000 to 1029 and ID 2 gives 2000 to 2029, so no two games are
            // alike as long as N is at most 1000.
            const BestGamesFile::Reading recorded = file.record({id * 1000 + i, Outcome::LostDebt, i + 1, -1000, 0});
            if (!recorded.notice.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(recorded.notice));
                return 1;
            }
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    BestGamesFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "best_games_file_test.moc"
