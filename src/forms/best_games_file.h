// The best-games list kept in the player's data folder: read and written whole, under a lock,
// never lost to a damaged file or a failed write.
#pragma once

#include "best_games.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class BestGamesFile {
public:
    // Writes the whole text to the path or says why it could not.
    using Writer = std::function<bool(const QString& path, const QByteArray& text, QString& error)>;

    // `folder` empty: the game's folder in the XDG data folder.
    explicit BestGamesFile(QString folder = {}, Writer writer = saveAtomically);

    // $XDG_DATA_HOME/kuflomat (~/.local/share/kuflomat when unset); empty without a home.
    static QString standardFolder();
    // A temporary file beside the path, flushed and synced, renamed over it, and the folder synced.
    static bool saveAtomically(const QString& path, const QByteArray& text, QString& error);

    QString path() const;

    struct Reading {
        kuflomat::BestGames list;
        std::optional<std::size_t> place;  // of the game just recorded, when it is kept
        QString notice;                    // one line for the player, empty when all went well
    };
    // The list as the file holds it. An unreadable file is set aside and the list is empty.
    Reading read();
    // Adds the game to the list in the file.
    Reading record(const kuflomat::GameResult& game);

private:
    template <class Change>
    Reading underLock(Change&& change);
    // The list in the file; an unreadable one set aside. False when the list cannot be known,
    // so nothing may be written over the file.
    bool load(Reading& reading);
    bool setAside(const QString& why, Reading& reading);

    // Looked up when first needed, not at start-up.
    const QString& folder() const;

    mutable std::optional<QString> folder_;
    Writer writer_;
};
