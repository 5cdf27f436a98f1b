#include "catalogue.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QtEndian>

#include <cstdlib>

// The compiled catalogues live in a static library: their registration must be asked for.
static void initCatalogues()
{
    Q_INIT_RESOURCE(catalogues);
}

namespace i18n {

namespace {

QString chosen = QStringLiteral("pl");
QHash<QByteArray, QString> messages;
QString separator = QStringLiteral(",");

// The context of the translations that name a decimal comma where the usual one names a point.
constexpr char kCommaContext[] = "decimal comma\x04";
// The context of each text's access key, the letter of the translated text that chooses it.
constexpr char kAccessKeyContext[] = "access key\x04";

QString cataloguePath(const QString& language)
{
    return QStringLiteral(":/po/%1.mo").arg(language);
}

// A compiled gettext catalogue (GNU .mo): a header, then two tables of (length, offset) pairs,
// the originals and their translations. A context is written before its id, joined by \x04.
QHash<QByteArray, QString> readCatalogue(const QString& path)
{
    QHash<QByteArray, QString> read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    const QByteArray data = file.readAll();
    const auto word = [&data](qsizetype at) -> quint32 {
        return at >= 0 && at + 4 <= data.size() ? qFromLittleEndian<quint32>(data.constData() + at) : 0;
    };
    if (word(0) != 0x950412deU)
        return read;  // msgfmt writes the build machine's order, little-endian on every machine we build on
    const quint32 count = word(8);
    const quint32 originals = word(12);
    const quint32 translations = word(16);
    const auto string = [&](quint32 table, quint32 i) -> QByteArray {
        const quint32 length = word(table + 8 * i);
        const quint32 offset = word(table + 8 * i + 4);
        if (qsizetype(offset) + qsizetype(length) > data.size())
            return {};
        return data.mid(offset, length);
    };
    for (quint32 i = 0; i < count; ++i) {
        const QByteArray id = string(originals, i);
        const QByteArray text = string(translations, i);
        if (!id.isEmpty() && !text.isEmpty())
            read.insert(id, QString::fromUtf8(text));
    }
    return read;
}

// The languages one locale name asks for, most precise first: "en_GB.UTF-8" asks for en_GB, en.
QStringList languagesOf(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    QStringList languages{name};
    if (const QString base = name.section(QLatin1Char('_'), 0, 0); base != name)
        languages.append(base);
    return languages;
}

QStringList wantedLanguages()
{
    QStringList wanted;
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr)
        for (const QString& name : QString::fromLocal8Bit(list).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            wanted += languagesOf(name);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            wanted += languagesOf(QString::fromLocal8Bit(value));
            break;
        }
    }
    return wanted;
}

}  // namespace

void chooseLanguage()
{
    initCatalogues();
    chosen = QStringLiteral("pl");
    messages.clear();
    for (const QString& language : wantedLanguages()) {
        if (language == QLatin1String("pl"))
            return;
        if (QFile::exists(cataloguePath(language))) {
            chosen = language;
            messages = readCatalogue(cataloguePath(language));
            return;
        }
    }
}

QString language()
{
    return chosen;
}

void setDecimalSeparator(const QString& decimalSeparator)
{
    separator = decimalSeparator;
}

QString translated(std::string_view id)
{
    const QByteArray key = QByteArray::fromRawData(id.data(), static_cast<qsizetype>(id.size()));
    if (!messages.isEmpty()) {
        if (separator == QLatin1String(",")) {
            const auto comma = messages.constFind(QByteArray(kCommaContext) + key);
            if (comma != messages.constEnd())
                return *comma;
        }
        const auto found = messages.constFind(key);
        if (found != messages.constEnd())
            return *found;
    }
    return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

std::string translatedUtf8(std::string_view id)
{
    return translated(id).toStdString();
}

QString accessKey(std::string_view id, std::string_view designLetter)
{
    if (messages.isEmpty())
        return QString::fromUtf8(designLetter.data(), static_cast<qsizetype>(designLetter.size()));
    if (designLetter.empty())
        return {};
    const QByteArray key = QByteArray(kAccessKeyContext) + QByteArray(id.data(), static_cast<qsizetype>(id.size()));
    return messages.value(key);
}

}  // namespace i18n
