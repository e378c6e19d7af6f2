#include "resources/ResourceStrings.h"

#include <array>
#include <optional>

namespace res {
namespace {

constexpr std::array<Entry, Count()> kTable{{
    {Str::TraceBegin, "TraceBegin", "НАЧАЛО РАСЧЁТА"},
    {Str::TraceBlock1, "TraceBlock1", "1. Сопротивление провода."},
    {Str::TraceResistivity, "TraceResistivity", "Удельное сопротивление провода"},
    {Str::TraceUnitOhmMm2PerM, "TraceUnitOhmMm2PerM", "Ом∙мм²/м"},
    {Str::TraceZeroCrossSection, "TraceZeroCrossSection",
     "РАСЧЁТ ПРЕРВАН по причине выбоа нулевого сечения проводника"},
    // The first letter is the Latin capital C, as the program has always written it.
    {Str::TraceCrossSection, "TraceCrossSection", "Cопротивление провода сечением"},
    {Str::TraceUnitMm2, "TraceUnitMm2", "мм²"},
    {Str::TraceUnitOhmPerM, "TraceUnitOhmPerM", "Ом/м"},
    {Str::TraceBlock2, "TraceBlock2", "2. Эквивалентное сопротивление линии"},
    {Str::TraceUnitM, "TraceUnitM", "м"},
    {Str::TraceUnitOhm, "TraceUnitOhm", "Ом"},
    {Str::TraceBlock3, "TraceBlock3", "3. Квадрат коэффициента формы графика нагрузки"},
    {Str::TraceBlock4, "TraceBlock4", "4. Потери одной линии за расчётный период"},
    {Str::TraceUnitDays, "TraceUnitDays", "дней"},
    {Str::TraceFormulaIntro, "TraceFormulaIntro", "Расчёт ведётся по формуле:"},
    // With its abbreviation dot, so a language can write the word out.
    {Str::TraceThousand, "TraceThousand", "тыс."},
    {Str::TraceUnitKWh, "TraceUnitKWh", "кВт∙ч"},
    {Str::TraceSymbolDays, "TraceSymbolDays", "Д"},
    {Str::TraceSubscriptEquiv, "TraceSubscriptEquiv", "экв"},
    {Str::TraceSubstitute, "TraceSubstitute", "Подставляем значения:"},
    {Str::TraceLossPercent, "TraceLossPercent", "Процент потерь"},
    {Str::TraceEnd, "TraceEnd", "КОНЕЦ РАСЧЁТА"},
    {Str::VerdictImplausible1, "VerdictImplausible1",
     "Недостоверные данные! Небывало малое сечение провода или небывало длинная линия."},
    {Str::VerdictImplausible2, "VerdictImplausible2",
     "На реальных линиях электропередачи таких параметров не бывает. Формула корректно не "
     "работает."},
    {Str::VerdictImplausible3, "VerdictImplausible3", "Проверьте правильность входных данных."},
    {Str::VerdictSuspicious1, "VerdictSuspicious1",
     "Подозрительный, крайне высокий процент потерь!"},
    {Str::VerdictSuspicious2, "VerdictSuspicious2",
     "Проверьте правильность значений сечения и длины провода."},
    {Str::VerdictSuspicious3, "VerdictSuspicious3",
     "В режимах с потерями, близкими к 100%, формула может работать неточно."},
    {Str::VerdictExtreme1, "VerdictExtreme1", "Крайне высокий процент потерь!"},
    {Str::VerdictExtreme2, "VerdictExtreme2", "Проверьте правильность входных данных."},
    {Str::VerdictVeryHigh1, "VerdictVeryHigh1", "Очень высокий процент потерь!"},
    {Str::VerdictVeryHigh2, "VerdictVeryHigh2", "Линия реализована неправильно."},
    {Str::VerdictHigh1, "VerdictHigh1", "Высокий процент потерь!"},
    {Str::VerdictHigh2, "VerdictHigh2", "Есть вопросы к реализации линии."},
    {Str::VerdictAcceptable, "VerdictAcceptable", "Допустимый процент потерь!"},
    {Str::VerdictLow, "VerdictLow", "Низкий процент потерь."},
    {Str::VerdictVeryLow, "VerdictVeryLow", "Очень низкий процент потерь!"},
    {Str::SettingsSaveFailed, "SettingsSaveFailed", "Не могу сохранить настройки:"},
    {Str::SettingsReadFailed, "SettingsReadFailed", "Не могу прочитать настройки:"},
    {Str::LineKindTrunk, "LineKindTrunk", "Трёхфазная магистральная линия"},
    {Str::LineKindBranches, "LineKindBranches", "Группа однофазных отводов"},
    {Str::LineKindLighting, "LineKindLighting", "Линия освещения"},
    {Str::LineKindManual, "LineKindManual", "Потери известны"},
    {Str::NewTrunkName, "NewTrunkName", "Магистраль %1"},
    {Str::NewBranchesName, "NewBranchesName", "Отводы %1"},
    {Str::NewLightingName, "NewLightingName", "Освещение %1"},
    {Str::NewManualName, "NewManualName", "Линия %1"},
    {Str::DeleteLineQuestion, "DeleteLineQuestion", "Удалить линию «%1» со всеми её данными?"},
    {Str::NetworkColumnName, "NetworkColumnName", "Линия"},
    {Str::NetworkColumnKind, "NetworkColumnKind", "Вид"},
    {Str::NetworkColumnLosses, "NetworkColumnLosses", "Потери, кВт·ч"},
    {Str::NetworkColumnShare, "NetworkColumnShare", "% от общего счётчика"},
    {Str::NetworkTotal, "NetworkTotal", "Итого"},
    {Str::BalanceVerdictUnexplained, "BalanceVerdictUnexplained",
     "Неучтённое потребление (вероятные хищения): не менее %1 кВт·ч (%2 %)."},
    {Str::BalanceVerdictWithin, "BalanceVerdictWithin",
     "Небаланс в пределах погрешности учёта: хищений по этим данным не видно."},
    {Str::BalanceVerdictExceed, "BalanceVerdictExceed",
     "Потребители показали больше, чем прошло через общий счётчик: проверьте показания и "
     "счётчики."},
    {Str::BalanceVerdictMissingLines, "BalanceVerdictMissingLines",
     "Потери не рассчитаны для линий: %1. Проверьте их входные данные."},
    {Str::BalanceVerdictNoHouseholds, "BalanceVerdictNoHouseholds",
     "Число потребителей должно быть не меньше 1."},
    {Str::BalancePeriodNote, "BalancePeriodNote",
     "Расчётные периоды линий различаются (%1 дней): баланс верен, только если все линии "
     "посчитаны за период общего счётчика."},
    {Str::BalanceTraceBegin, "BalanceTraceBegin", "РАСЧЁТ БАЛАНСА СЕТИ"},
    {Str::BalanceTraceBlock1, "BalanceTraceBlock1", "1. Технические потери в проводах сети"},
    {Str::BalanceTraceSum, "BalanceTraceSum", "Сумма потерь всех линий"},
    {Str::BalanceTraceShare, "BalanceTraceShare", "Доля от показаний общего счётчика"},
    {Str::BalanceTraceCost, "BalanceTraceCost", "Стоимость по тарифу"},
    {Str::BalanceTraceBlock2, "BalanceTraceBlock2", "2. Небаланс"},
    {Str::BalanceTraceBlock3, "BalanceTraceBlock3", "3. Допустимая погрешность учёта"},
    {Str::BalanceTraceBlock4, "BalanceTraceBlock4", "4. Неучтённое потребление"},
    {Str::BalanceTracePerHousehold, "BalanceTracePerHousehold", "На одного потребителя"},
    {Str::BalanceUnitKWh, "BalanceUnitKWh", "кВт·ч"},
    {Str::BalanceUnitRoubles, "BalanceUnitRoubles", "руб."},
    {Str::BalanceSymbolHouseholds, "BalanceSymbolHouseholds", "Wп"},
    {Str::BalanceSymbolTechnical, "BalanceSymbolTechnical", "ΔWт"},
    {Str::BalanceSymbolImbalance, "BalanceSymbolImbalance", "НБ"},
    {Str::BalanceSymbolTolerance, "BalanceSymbolTolerance", "Д"},
    {Str::BalanceSymbolCommonClass, "BalanceSymbolCommonClass", "δо"},
    {Str::BalanceSymbolHouseholdClass, "BalanceSymbolHouseholdClass", "δп"},
    {Str::PictureCommonMeter, "PictureCommonMeter", "Общий счётчик: %1 кВт·ч"},
    {Str::PictureHouseholds, "PictureHouseholds", "Потребители: %1"},
    {Str::PictureTechnical, "PictureTechnical", "Потери в проводах: %1"},
    {Str::PictureUnexplained, "PictureUnexplained", "Неучтено: %1"},
    {Str::PictureTolerance, "PictureTolerance", "Погрешность учёта: ±%1"},
}};

constexpr bool TableFollowsEnum() {
    for (int i = 0; i < Count(); ++i)
        if (static_cast<int>(kTable[i].id) != i)
            return false;
    return true;
}
static_assert(TableFollowsEnum(), "the table must list the texts in the order of Str");

std::array<std::optional<std::string>, Count()>& Current() {
    static std::array<std::optional<std::string>, Count()> current;
    return current;
}

} // namespace

const Entry* Table() {
    return kTable.data();
}

std::string Get(Str id) {
    const auto i = static_cast<std::size_t>(id);
    const auto& translated = Current()[i];
    return translated ? *translated : std::string(kTable[i].russian);
}

std::string Get(Str id, std::initializer_list<std::string_view> args) {
    const std::string text = Get(id);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void SetTranslations(const std::map<std::string, std::string, std::less<>>& byKey) {
    auto& current = Current();
    for (int i = 0; i < Count(); ++i) {
        const auto found = byKey.find(std::string_view(kTable[i].key));
        current[i] = found == byKey.end() ? std::nullopt : std::optional(found->second);
    }
}

} // namespace res
