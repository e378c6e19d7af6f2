#pragma once

// Turns the language choice of the interface page into a language file and
// hands it to the localizer.

#include <QLocale>
#include <QString>
#include <QStringList>

enum class LanguageChoice { Automatic, Russian, English };

enum class InterfaceLanguage { Russian, English };

// The automatic choice: Russian for the user locales Russian (Russia),
// Ukrainian (Ukraine) and Belarusian (Belarus), English for every other.
InterfaceLanguage AutomaticLanguage(const QLocale& userLocale);

// "Бримсота.ru.lng" or "Бримсота.en.lng".
QString LanguageFileName(InterfaceLanguage language);

// The path of `fileName` in the first of `folders` that has it; empty when
// none has it. Empty folder names are passed over.
QString FindLanguageFile(const QString& fileName, const QStringList& folders);

// Automatic decides by QLocale::system(). If the language's file is found in
// the current directory, beside the executable or in the installed data
// folders (resources/DataLocations.h), automatic translation is switched on
// and the file loaded; otherwise automatic translation is switched off and
// the texts stay as they are.
void ApplyLanguage(LanguageChoice choice);
