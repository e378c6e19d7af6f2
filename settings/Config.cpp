// SaveConfig and OpenConfig: every input and interface choice of the window,
// key by key, in the order of the key table. Each control is set through its
// normal change path, so its handler runs exactly as after a user's change.
// The file is read and parsed once per operation, and a save gathers every
// key in memory and replaces the file once, atomically: a crash at any moment
// leaves the old file or the new one, never a mix.

#include "calc/NumberDisplay.h"
#include "language/ApplyLanguage.h"
#include "language/NameTable.h"
#include "resources/ResourceStrings.h"
#include "settings/AtomicSave.h"
#include "settings/IniDocument.h"
#include "settings/KeyTable.h"
#include "settings/NetworkConfig.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsMessage.h"
#include "ui/ProgramNumberFormat.h"
#include "ui/TsSpinEdit.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using settings::Key;
using settings::KeyKind;

// Built anew by each operation: beside the executable, or in the user's
// configuration folder (settings/SettingsLocation.h).
std::filesystem::path SettingsPath(const TForm1& form) {
    const QString name = settings::SettingsFilePath(form.ApplicationDirectory());
    // From UTF-16: a narrow name would go through the ANSI code page on Windows.
    return std::filesystem::path(name.toStdU16String());
}

// The names are looked up in a table of the window made once per operation.
template <class T> T* Control(const NameTable& names, const char* name) {
    T* control = qobject_cast<T*>(names.Find(name));
    if (!control)
        throw std::logic_error(std::string("No control ") + name);
    return control;
}

// Rather than stopping the save and losing every key after it.
std::string Storable(const QString& text) {
    return ini::Storable(text.toStdString());
}

// Also when the box is at that index already: the entry's text comes back.
void SelectMaterialFallback(QComboBox* box) {
    box->setCurrentIndex(settings::kMaterialFallbackIndex);
}

// A pair of radio buttons: `on` is selected when the value is true, `off`
// otherwise. Qt does not clear the checked button of a group on its own, so
// the other button is the one selected.
void SetChoice(QRadioButton* on, QRadioButton* off, bool value) {
    if (value)
        on->setChecked(true);
    else
        off->setChecked(true);
}

void SaveKey(TForm1& form, const NameTable& names, ini::Document& doc, const Key& key) {
    switch (key.kind) {
    case KeyKind::SkinName:
        doc.WriteString(key.section, key.name, Storable(form.sSkinManager1->SkinName()));
        break;
    case KeyKind::Stylization:
        doc.WriteBool(key.section, key.name, Control<QCheckBox>(names, key.control)->isChecked());
        break;
    case KeyKind::Locale: {
        std::int64_t locale = settings::kLocaleEnglish;
        if (Control<QRadioButton>(names, "sRadioButton7")->isChecked())
            locale = settings::kLocaleAutomatic;
        else if (Control<QRadioButton>(names, "sRadioButton8")->isChecked())
            locale = settings::kLocaleRussian;
        doc.WriteInteger(key.section, key.name, locale);
        break;
    }
    case KeyKind::Material: {
        auto* box = Control<QComboBox>(names, key.control);
        if (box->currentText().isEmpty())
            SelectMaterialFallback(box);
        doc.WriteString(key.section, key.name, Storable(box->currentText()));
        break;
    }
    case KeyKind::Integer: {
        auto* field = Control<TsSpinEdit>(names, key.control);
        if (field->Text().isEmpty())
            field->setValue(key.intDefault);
        doc.WriteInteger(key.section, key.name, field->Value());
        break;
    }
    case KeyKind::Float: {
        auto* field = Control<TsDecimalSpinEdit>(names, key.control);
        if (field->Text().isEmpty())
            field->setValue(key.floatDefault);
        doc.WriteString(key.section, key.name,
                        calc::FormatGeneral(field->Value(), ProgramNumberFormat()));
        break;
    }
    case KeyKind::Choice:
        doc.WriteBool(key.section, key.name,
                      Control<QRadioButton>(names, key.control)->isChecked());
        break;
    }
}

void OpenKey(TForm1& form, const NameTable& names, const ini::Document& doc, const Key& key) {
    switch (key.kind) {
    case KeyKind::SkinName: {
        const std::string current = form.sSkinManager1->SkinName().toStdString();
        form.sSkinManager1->setSkinName(
            QString::fromStdString(doc.ReadString(key.section, key.name, current)));
        break;
    }
    case KeyKind::Stylization: {
        auto* box = Control<QCheckBox>(names, key.control);
        box->setChecked(doc.ReadBool(key.section, key.name, key.intDefault != 0));
        // The box's handler runs only when the box changed; styling follows
        // the box either way.
        form.sSkinManager1->setActive(box->isChecked());
        break;
    }
    case KeyKind::Locale: {
        const std::int64_t locale = doc.ReadInteger(key.section, key.name, key.intDefault);
        const char* button = "sRadioButton9";
        LanguageChoice choice = LanguageChoice::English;
        if (locale == settings::kLocaleAutomatic) {
            button = "sRadioButton7";
            choice = LanguageChoice::Automatic;
        } else if (locale == settings::kLocaleRussian) {
            button = "sRadioButton8";
            choice = LanguageChoice::Russian;
        }
        // The language is in force before any calculator input is restored:
        // the button's handler applies it when the button changes, and it is
        // applied here when the button was on already. A language file is
        // read and applied once.
        auto* radio = Control<QRadioButton>(names, button);
        if (radio->isChecked())
            ApplyLanguage(choice);
        else
            radio->setChecked(true);
        break;
    }
    case KeyKind::Material: {
        auto* box = Control<QComboBox>(names, key.control);
        box->setEditText(QString::fromStdString(doc.ReadString(key.section, key.name, "")));
        if (box->currentText().isEmpty())
            SelectMaterialFallback(box);
        break;
    }
    case KeyKind::Integer:
        Control<TsSpinEdit>(names, key.control)
            ->setValue(doc.ReadInteger(key.section, key.name, key.intDefault));
        break;
    case KeyKind::Float:
        Control<TsDecimalSpinEdit>(names, key.control)
            ->setValue(doc.ReadFloat(key.section, key.name, key.floatDefault,
                                     ProgramNumberFormat().decimalSeparator));
        break;
    case KeyKind::Choice:
        SetChoice(Control<QRadioButton>(names, key.control),
                  Control<QRadioButton>(names, key.otherControl),
                  doc.ReadBool(key.section, key.name, key.intDefault != 0));
        break;
    }
}

// Runs the operation; its first error stops it and is shown under `heading`.
template <class Operation> void Run(res::Str heading, Operation operation) {
    std::exception_ptr error;
    try {
        operation();
    } catch (...) {
        error = std::current_exception();
    }
    if (!error)
        return;
    try {
        settings::ShowMessage(settings::MessageText(res::Get(heading), settings::Describe(error)));
    } catch (...) {
        // Closing and start-up go on whatever the message display did.
    }
}

} // namespace

// Keys the program does not know, comments and foreign lines come along from
// the file as it is; an error while the keys are gathered writes nothing.
void TForm1::SaveConfig() {
    Run(res::Str::SettingsSaveFailed, [this] {
        const std::filesystem::path path = SettingsPath(*this);
        ini::Document doc = ini::Document::Load(path);
        const NameTable names(this);
        for (const Key& key : settings::kKeys)
            SaveKey(*this, names, doc, key);
        settings::SaveNetwork(*this, doc);
        doc.Save(path);
    });
}

// The keys are restored in table order; an error stops the reading at its key.
void TForm1::OpenConfig() {
    Run(res::Str::SettingsReadFailed, [this] {
        const std::filesystem::path path = SettingsPath(*this);
        ini::RemoveStaleTemporaryFiles(path); // left by a save that was killed
        const ini::Document doc = ini::Document::Load(path);
        const NameTable names(this);
        for (const Key& key : settings::kKeys)
            OpenKey(*this, names, doc, key);
        settings::OpenNetwork(*this, doc);
    });
}
