/*
 * Converts between the fields of the trunk-line and branch pages and the calculator input structs.
 * The read functions take each field's text, reading or value. The write functions set each field
 * in turn, so every set goes through that field's change path. Because each set may start a
 * recalculation that writes back into the line, callers pass a copy rather than the stored line.
 * MissingKeyDefaults reads only the material entry at kMaterialFallbackIndex in each page's box.
 */
#include "ui/PageFields.h"

#include "settings/KeyTable.h"
#include "ui_Unit1.h"

namespace {

// Qt converts to and from std::string as UTF-8, so material texts in Cyrillic keep their
// characters.
std::string Std(const QString& text) {
    return text.toStdString();
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Qt does not clear the checked button of a group on its own: the other
// button is the one selected.
void SetChoice(QRadioButton* on, QRadioButton* off, bool value) {
    (value ? on : off)->setChecked(true);
}

} // namespace

// The length field is read twice, as raw text in lengthText and as a parsed reading in length.
// useTg is true only while sRadioButton5 is checked.
calc::TrunkLineInputs ReadTrunkPage(const Ui::TForm1& f) {
    calc::TrunkLineInputs in;
    in.resistivityText = Std(f.sComboBox3->currentText());
    in.temperature = f.sSpinEdit5->Reading();
    in.crossSection = f.sDecimalSpinEdit10->Value();
    in.lengthText = Std(f.sSpinEdit6->Text());
    in.length = f.sSpinEdit6->Reading();
    in.coef1 = f.sDecimalSpinEdit1->Value();
    in.coef2 = f.sDecimalSpinEdit6->Value();
    in.period = f.sSpinEdit15->Reading();
    in.power = f.sSpinEdit3->Reading();
    in.useTg = f.sRadioButton5->isChecked();
    in.coef3 = f.sDecimalSpinEdit2->Value();
    in.coef3cos = f.sDecimalSpinEdit9->Value();
    in.powerAll = f.sSpinEdit1->Reading();
    return in;
}

// Reading-type inputs pass their `.value`; decimal inputs are plain numbers and go straight in.
// The material is set as edit text, so it need not be one of the box's entries.
void WriteTrunkPage(Ui::TForm1& f, const calc::TrunkLineInputs& in) {
    f.sComboBox3->setEditText(Q(in.resistivityText));
    f.sSpinEdit5->setValue(in.temperature.value);
    f.sDecimalSpinEdit10->setValue(in.crossSection);
    f.sSpinEdit6->setValue(in.length.value);
    f.sDecimalSpinEdit1->setValue(in.coef1);
    f.sDecimalSpinEdit6->setValue(in.coef2);
    f.sSpinEdit15->setValue(in.period.value);
    f.sSpinEdit3->setValue(in.power.value);
    // True checks sRadioButton5 and false checks sRadioButton6, the reverse of the read in
    // ReadTrunkPage.
    SetChoice(f.sRadioButton5, f.sRadioButton6, in.useTg);
    f.sDecimalSpinEdit2->setValue(in.coef3);
    f.sDecimalSpinEdit9->setValue(in.coef3cos);
    f.sSpinEdit1->setValue(in.powerAll.value);
}

// Unlike the trunk page, the branch page keeps no raw length text and has no radio choice.
calc::BranchInputs ReadBranchPage(const Ui::TForm1& f) {
    calc::BranchInputs in;
    in.resistivityText = Std(f.sComboBox1->currentText());
    in.temperature = f.sSpinEdit2->Reading();
    in.crossSection = f.sDecimalSpinEdit11->Value();
    in.length = f.sSpinEdit8->Reading();
    in.coef1 = f.sDecimalSpinEdit4->Value();
    in.maxAmperage = f.sSpinEdit11->Reading();
    in.coef2 = f.sDecimalSpinEdit3->Value();
    in.hours = f.sSpinEdit13->Reading();
    in.period = f.sSpinEdit14->Reading();
    in.amount = f.sSpinEdit12->Reading();
    in.power = f.sSpinEdit10->Reading();
    in.powerAll = f.sSpinEdit9->Reading();
    return in;
}

// Sets the same fields that ReadBranchPage reads, one by one.
void WriteBranchPage(Ui::TForm1& f, const calc::BranchInputs& in) {
    f.sComboBox1->setEditText(Q(in.resistivityText));
    f.sSpinEdit2->setValue(in.temperature.value);
    f.sDecimalSpinEdit11->setValue(in.crossSection);
    f.sSpinEdit8->setValue(in.length.value);
    f.sDecimalSpinEdit4->setValue(in.coef1);
    f.sSpinEdit11->setValue(in.maxAmperage.value);
    f.sDecimalSpinEdit3->setValue(in.coef2);
    f.sSpinEdit13->setValue(in.hours.value);
    f.sSpinEdit14->setValue(in.period.value);
    f.sSpinEdit12->setValue(in.amount.value);
    f.sSpinEdit10->setValue(in.power.value);
    f.sSpinEdit9->setValue(in.powerAll.value);
}

// Only the two material texts are filled here; every other fallback keeps LineDefaults' default.
settings::LineDefaults MissingKeyDefaults(const Ui::TForm1& f) {
    settings::LineDefaults defaults;
    defaults.trunk.resistivityText = Std(f.sComboBox3->itemText(settings::kMaterialFallbackIndex));
    defaults.branch.resistivityText = Std(f.sComboBox1->itemText(settings::kMaterialFallbackIndex));
    return defaults;
}
