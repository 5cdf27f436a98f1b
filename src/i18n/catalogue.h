// The game's texts in the player's language. The design's Polish texts are the message ids and
// the default; every other language is one gettext catalogue (po/LANG.po), compiled at build time
// and carried in the program like its pictures.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Marks a text written as a constant for the catalogue's template (xgettext --keyword=N_); it is
// looked up with translated() where it is shown.
#define N_(text) text

namespace i18n {

// Picks the language the way gettext does, from LANGUAGE (a list), then LC_ALL, LC_MESSAGES or
// LANG: the first that names a language with a catalogue (en_GB, then en), Polish when one names
// Polish or none has a catalogue (the C locale among them). Reads the catalogue. Call before the
// first text is shown; it needs no application object.
void chooseLanguage();

// The chosen language's code: "pl" for the design's own texts.
QString language();

// The decimal separator the game reads prices with (the locale's). The few texts that name it
// follow it: an English player whose locale writes a comma reads of the comma.
void setDecimalSeparator(const QString& separator);

// A design text in the chosen language: the catalogue's translation, or the text itself.
QString translated(std::string_view id);
std::string translatedUtf8(std::string_view id);

// The access key of a design text in the chosen language: the design's own letter in Polish, else
// the catalogue's letter for that text (context "access key"); empty where the catalogue has none.
QString accessKey(std::string_view id, std::string_view designLetter);

}  // namespace i18n
