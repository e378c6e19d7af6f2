/*
 * Holds the built-in Russian text of every resource string in a table indexed by Str, with an
 * overlay of translations chosen by key. Get returns the translation where one is set and the
 * built-in text otherwise. Its second form fills %1 to %9 placeholders from the given arguments.
 * SetTranslations replaces the whole overlay at once, so any key missing from the map falls back
 * to its Russian text. A compile-time check keeps the table in enum order so Get can index it
 * directly.
 */
#include "resources/ResourceStrings.h"

#include <array>
#include <optional>

namespace res {
namespace {

// Each entry holds its id, the key that translations are looked up by, and the Russian text that
// Get returns when no translation is set. Texts with %N take arguments through the second Get. The
// table's size is Count(), so an entry that is added, removed or moved must match the Str enum, or
// the check below fails the build.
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
    {Str::ChoiceColumnCrossSection, "ChoiceColumnCrossSection", "Сечение,\nмм²"},
    {Str::ChoiceColumnLosses, "ChoiceColumnLosses", "Потери,\nкВт·ч"},
    {Str::ChoiceColumnPercent, "ChoiceColumnPercent", "% от потребления\nлинии"},
    {Str::ChoiceColumnCost, "ChoiceColumnCost", "Стоимость\nпотерь, руб."},
    {Str::ChoiceColumnSaving, "ChoiceColumnSaving", "Экономия за\nпериод, кВт·ч"},
    {Str::ChoiceColumnSavingCost, "ChoiceColumnSavingCost", "Экономия за\nпериод, руб."},
    {Str::ChoiceColumnSavingPerYear, "ChoiceColumnSavingPerYear", "Экономия\nв год, руб."},
    {Str::ChoiceColumnPayback, "ChoiceColumnPayback", "Окупаемость,\nлет"},
    {Str::ChoicePaybackNever, "ChoicePaybackNever", "не окупится"},
    {Str::ChoiceChartTitle, "ChoiceChartTitle", "%1: потери за %2 сут. при разных сечениях"},
    {Str::ChoiceChartStopped, "ChoiceChartStopped",
     "%1: расчёт остановлен, проверьте исходные данные линии"},
    {Str::ChoiceAxisCrossSection, "ChoiceAxisCrossSection", "Сечение провода, мм²"},
    {Str::ChoiceAxisLosses, "ChoiceAxisLosses", "Потери, кВт·ч"},
    {Str::ChoiceAxisCost, "ChoiceAxisCost", "Стоимость потерь, руб."},
    {Str::ChoiceLegendOwn, "ChoiceLegendOwn", "Провод линии, %1 мм²"},
    {Str::ChoiceLegendOther, "ChoiceLegendOther", "Другие сечения"},
    {Str::ChoiceChartMissing, "ChoiceChartMissing",
     "График не показан: не найден модуль графиков %1. Таблица ниже полна."},
    {Str::ReportTitle, "ReportTitle", "Расчёт технических потерь электроэнергии"},
    {Str::ReportCommunity, "ReportCommunity", "Товарищество: %1"},
    {Str::ReportPeriod, "ReportPeriod", "Расчётный период: %1 дней"},
    {Str::ReportDate, "ReportDate", "Дата отчёта: %1"},
    {Str::ReportPage, "ReportPage", "стр. %1 из %2"},
    {Str::ReportBalanceHeading, "ReportBalanceHeading", "Баланс сети"},
    {Str::ReportInputsHeading, "ReportInputsHeading", "Исходные данные"},
    {Str::ReportResultsHeading, "ReportResultsHeading", "Баланс за расчётный период"},
    {Str::ReportLinesHeading, "ReportLinesHeading", "Линии сети"},
    {Str::ReportExplanationHeading, "ReportExplanationHeading", "Расчёт баланса по шагам"},
    {Str::ReportLineHeading, "ReportLineHeading", "Линия «%1»"},
    {Str::ReportTraceHeading, "ReportTraceHeading", "Ход расчёта"},
    {Str::ReportShareOfCommonMeter, "ReportShareOfCommonMeter",
     "Потери линии относительно общего счётчика"},
    {Str::ReportMethodHeading, "ReportMethodHeading", "Методика расчёта"},
    {Str::ReportMethodTrunk, "ReportMethodTrunk",
     "Трёхфазная магистральная линия: метод суммарной длины линий"},
    {Str::ReportMethodBranches, "ReportMethodBranches", "Однофазные отводы и линии освещения"},
    {Str::ReportMethodBalance, "ReportMethodBalance", "Баланс сети и допустимая погрешность учёта"},
    {Str::ReportLegendLosses380, "ReportLegendLosses380",
     "ΔW — потери электроэнергии в линии за Д дней, кВт·ч; W — электроэнергия, отпущенная в линию "
     "за Д дней, кВт·ч; tg φ — коэффициент реактивной мощности; kф² — квадрат коэффициента формы "
     "графика нагрузки; 24 — число часов в сутках; Д — расчётный период, дней; U — напряжение "
     "линии, кВ (0,4); Rэкв — эквивалентное сопротивление линии, Ом."},
    {Str::ReportLegendFormFactor, "ReportLegendFormFactor",
     "Kз — коэффициент заполнения графика нагрузки."},
    {Str::ReportLegendEquivalent380, "ReportLegendEquivalent380",
     "r0 — сопротивление одного метра провода, Ом/м; L — длина линии, м; K — коэффициент "
     "распределения нагрузки (1 — нагрузка на конце линии, 3 — нагрузка распределена вдоль всей "
     "линии)."},
    {Str::ReportLegendResistancePerMetre, "ReportLegendResistancePerMetre",
     "rм — удельное сопротивление материала провода при его температуре, Ом·мм²/м; F — сечение "
     "провода, мм²."},
    {Str::ReportLegendLosses220, "ReportLegendLosses220",
     "ΔW — электроэнергия, потерянная за Д дней, Вт·ч; ΔP — потери активной мощности при "
     "максимальном токе, Вт; Ч — число часов работы в сутки; Д — число дней в расчётном периоде; "
     "Kисп — коэффициент использования максимальной нагрузки."},
    {Str::ReportLegendPowerLoss, "ReportLegendPowerLoss",
     "I — максимальный ток, А; R — сопротивление линии, Ом."},
    {Str::ReportLegendResistance220, "ReportLegendResistance220",
     "r0 — сопротивление одного метра провода, Ом/м; L — удвоенная длина линии (ток идёт по обоим "
     "проводам), м; K — коэффициент распределения нагрузки."},
    {Str::ReportLegendImbalance, "ReportLegendImbalance",
     "НБ = W − Wп − ΔWт, где W — расход по общему счётчику, Wп — сумма расходов по счётчикам "
     "потребителей, ΔWт — сумма потерь всех линий сети, кВт·ч. Неучтённое потребление = max(0, НБ "
     "− Д)."},
    {Str::ReportLegendTolerance, "ReportLegendTolerance",
     "Д — допустимая погрешность учёта, кВт·ч; δо — класс точности общего счётчика, %; δп — класс "
     "точности счётчиков потребителей, %; N — число потребителей. Ошибки счётчиков независимы и "
     "складываются как корень из суммы квадратов."},
    {Str::ReportSignedBy, "ReportSignedBy", "Расчёт выполнил:"},
    {Str::ReportSignature, "ReportSignature", "(подпись)"},
    {Str::ReportFullName, "ReportFullName", "(фамилия, инициалы)"},
    {Str::ReportSignatureDate, "ReportSignatureDate", "Дата:"},
    {Str::CaptionCommonMeter, "CaptionCommonMeter", "По общему счётчику за расчётный период"},
    {Str::CaptionHouseholdMeters, "CaptionHouseholdMeters",
     "Сумма показаний счётчиков потребителей"},
    {Str::CaptionHouseholds, "CaptionHouseholds", "Число потребителей"},
    {Str::CaptionCommonClass, "CaptionCommonClass", "Класс точности общего счётчика"},
    {Str::CaptionHouseholdClass, "CaptionHouseholdClass", "Класс точности счётчиков потребителей"},
    {Str::CaptionTariff, "CaptionTariff", "Тариф"},
    {Str::CaptionTechnical, "CaptionTechnical", "Технические потери в проводах"},
    {Str::CaptionImbalance, "CaptionImbalance", "Небаланс"},
    {Str::CaptionTolerance, "CaptionTolerance", "Допустимая погрешность учёта"},
    {Str::CaptionUnexplained, "CaptionUnexplained", "Неучтённое потребление"},
    {Str::CaptionPerHousehold, "CaptionPerHousehold", "На одного потребителя"},
    {Str::GroupWireResistance, "GroupWireResistance", "1. Сопротивление провода"},
    {Str::GroupEquivalent380, "GroupEquivalent380", "2. Эквивалентное сопротивление линии"},
    {Str::GroupFormFactor, "GroupFormFactor", "3. Квадрат коэффициента формы графика нагрузки"},
    {Str::GroupLosses380, "GroupLosses380", "4. Потери одной линии за расчётный период"},
    {Str::GroupResistance220, "GroupResistance220", "2. Сопротивление типичного отвода"},
    {Str::GroupLosses220, "GroupLosses220", "3. Потери типичного отвода за расчётный период"},
    {Str::GroupAllBranches, "GroupAllBranches",
     "4. Потери всех использующихся отводов за расчётный период"},
    {Str::GroupNetwork, "GroupNetwork", "Доля в общем потреблении сети"},
    {Str::CaptionMaterial, "CaptionMaterial", "Удельное сопротивление при 20°C"},
    {Str::CaptionTemperature, "CaptionTemperature", "Температура провода под нагрузкой"},
    {Str::CaptionResistivity, "CaptionResistivity", "Удельное сопротивление провода"},
    {Str::CaptionCrossSection, "CaptionCrossSection", "Сечение провода"},
    {Str::CaptionResistancePerMetre, "CaptionResistancePerMetre", "Сопротивление провода"},
    {Str::CaptionLineLength, "CaptionLineLength", "Длина линии"},
    {Str::CaptionDistribution, "CaptionDistribution", "Коэффициент распределения нагрузки"},
    {Str::CaptionEquivalent380, "CaptionEquivalent380", "Эквивалентное сопротивление линии"},
    {Str::CaptionFill, "CaptionFill", "Коэффициент заполнения графика нагрузки"},
    {Str::CaptionFormFactor, "CaptionFormFactor", "Квадрат коэффициента формы графика нагрузки"},
    {Str::CaptionPeriod, "CaptionPeriod", "Расчётный период"},
    {Str::CaptionConsumption380, "CaptionConsumption380", "Потребление за расчётный период"},
    {Str::CaptionTg, "CaptionTg", "Коэффициент реактивной мощности (tg φ)"},
    {Str::CaptionCos, "CaptionCos", "Коэффициент мощности (cos φ)"},
    {Str::CaptionLost, "CaptionLost", "Потеряно"},
    {Str::CaptionLinePercent, "CaptionLinePercent", "Потеряно относительно потребления линии"},
    {Str::CaptionNetworkConsumption, "CaptionNetworkConsumption",
     "Общее потребление всей сети за расчётный период"},
    {Str::CaptionNetworkPercent380, "CaptionNetworkPercent380",
     "Потери магистральной линии относительно общего потребления"},
    {Str::CaptionBranchLength, "CaptionBranchLength", "Длина отвода"},
    {Str::CaptionEquivalent220, "CaptionEquivalent220", "Эквивалентное сопротивление отвода"},
    {Str::CaptionMaxCurrent, "CaptionMaxCurrent", "Максимальный ток"},
    {Str::CaptionPowerLoss, "CaptionPowerLoss", "Потери мощности при максимальном токе"},
    {Str::CaptionUse, "CaptionUse", "Коэффициент использования максимальной нагрузки"},
    {Str::CaptionHours, "CaptionHours", "Длительность потребления в сутки"},
    {Str::CaptionOneBranchConsumption, "CaptionOneBranchConsumption",
     "Ориентировочно потреблено за расчётный период около"},
    {Str::CaptionOneBranchLost, "CaptionOneBranchLost", "Потеряно за расчётный период"},
    {Str::CaptionAmount, "CaptionAmount", "Количество однотипных отводов"},
    {Str::CaptionConsumption220, "CaptionConsumption220",
     "Потребление отводами за расчётный период"},
    {Str::CaptionBranchesPercent, "CaptionBranchesPercent",
     "Потеряно относительно потребления отводами"},
    {Str::CaptionNetworkPercent220, "CaptionNetworkPercent220",
     "Потери всех отводов относительно общего потребления"},
    {Str::CaptionManualLosses, "CaptionManualLosses", "Потери, известные заранее"},
    {Str::UnitOhmMm2PerM, "UnitOhmMm2PerM", "Ом∙мм²/м"},
    {Str::UnitCelsius, "UnitCelsius", "°C"},
    {Str::UnitMm2, "UnitMm2", "мм²"},
    {Str::UnitOhmPerM, "UnitOhmPerM", "Ом/м"},
    {Str::UnitM, "UnitM", "м"},
    {Str::UnitOhm, "UnitOhm", "Ом"},
    {Str::UnitDays, "UnitDays", "дней"},
    {Str::UnitKWh, "UnitKWh", "кВт∙ч"},
    {Str::UnitPercent, "UnitPercent", "%"},
    {Str::UnitAmpere, "UnitAmpere", "А"},
    {Str::UnitWattHour, "UnitWattHour", "Вт∙ч"},
    {Str::UnitHours, "UnitHours", "ч"},
    {Str::UnitPieces, "UnitPieces", "шт."},
    {Str::UnitRoublesPerKWh, "UnitRoublesPerKWh", "руб./кВт·ч"},
    {Str::NetworkFileFilter, "NetworkFileFilter", "Файлы сети (*.brimnet)"},
    {Str::CsvFileFilter, "CsvFileFilter", "Таблицы CSV (*.csv)"},
    {Str::PdfFileFilter, "PdfFileFilter", "Документы PDF (*.pdf)"},
    {Str::OpenNetworkTitle, "OpenNetworkTitle", "Открыть сеть"},
    {Str::SaveNetworkTitle, "SaveNetworkTitle", "Сохранить сеть"},
    {Str::ExportCsvTitle, "ExportCsvTitle", "Экспорт линий сети в CSV"},
    {Str::SaveReportTitle, "SaveReportTitle", "Сохранить отчёт в PDF"},
    {Str::DefaultNetworkFileName, "DefaultNetworkFileName", "Сеть"},
    {Str::DiscardChangesQuestion, "DiscardChangesQuestion",
     "Сеть изменена и не сохранена в файл. Открыть другую сеть и потерять изменения?"},
    {Str::NetworkOpenFailed, "NetworkOpenFailed", "Не могу открыть файл сети «%1»: %2."},
    {Str::NetworkSaveFailed, "NetworkSaveFailed", "Не могу сохранить сеть в файл «%1»: %2."},
    {Str::CsvSaveFailed, "CsvSaveFailed", "Не могу записать таблицу в файл «%1»: %2."},
    {Str::ReportSaveFailed, "ReportSaveFailed", "Не могу записать отчёт в файл «%1»: %2."},
    {Str::FileMissing, "FileMissing", "такого файла нет"},
    {Str::FileIsFolder, "FileIsFolder", "это папка, а не файл"},
    {Str::FileNotRegular, "FileNotRegular", "это не обычный файл"},
    {Str::FileUnreadable, "FileUnreadable", "нет доступа к файлу на чтение"},
    {Str::FileTooLarge, "FileTooLarge", "файл слишком велик для файла сети"},
    {Str::FileNotNetwork, "FileNotNetwork", "это не файл сети: в нём нет ни одной линии"},
    {Str::FolderMissing, "FolderMissing", "папки «%1» нет"},
    {Str::FileReadOnly, "FileReadOnly", "файл защищён от записи или нет прав на запись"},
    {Str::FileWriteFailed, "FileWriteFailed",
     "запись не удалась: нет прав на запись в папку или нет места на диске"},
    {Str::ReportUsage, "ReportUsage", "Использование: brimsota --report [СЕТЬ.brimnet] ОТЧЁТ.pdf"},
    {Str::PreviewTitle, "PreviewTitle", "Отчёт"},
    {Str::PreviewPrint, "PreviewPrint", "Печать…"},
    {Str::PreviewSavePdf, "PreviewSavePdf", "Сохранить в PDF…"},
    {Str::PreviewZoomIn, "PreviewZoomIn", "Крупнее"},
    {Str::PreviewZoomOut, "PreviewZoomOut", "Мельче"},
    {Str::PreviewFitWidth, "PreviewFitWidth", "По ширине страницы"},
    {Str::PreviewClose, "PreviewClose", "Закрыть"},
    {Str::PreviewCrossSections, "PreviewCrossSections", "Подбор сечения провода в разделах линий"},
    {Str::PreviewCrossSectionsHint, "PreviewCrossSectionsHint",
     "Добавить в раздел каждой магистрали и группы отводов таблицу и график потерь<br>\r\n"
     "<i>при каждом стандартном сечении провода, с экономией и сроком окупаемости замены.</i>"},
    {Str::ReportCrossSectionHeading, "ReportCrossSectionHeading",
     "Потери при других сечениях провода"},
    {Str::ReportRewiringCost, "ReportRewiringCost", "Стоимость замены провода"},
    {Str::ReportCrossSectionNote, "ReportCrossSectionNote",
     "Экономия считается против провода линии. Экономия в год = экономия за период × 365 / %1 "
     "сут.; окупаемость = стоимость замены / экономия в год."},
}};

// Entry i must carry id i. An entry inserted out of place shifts every later id and fails. A
// missing trailing entry is value-initialized with id 0, which fails at any later index.
constexpr bool TableFollowsEnum() {
    for (int i = 0; i < Count(); ++i)
        if (static_cast<int>(kTable[i].id) != i)
            return false;
    return true;
}
// The check runs at compile time, so a mismatch stops the build instead of showing the wrong text
// at run time.
static_assert(TableFollowsEnum(), "the table must list the texts in the order of Str");

// One slot per string, empty until SetTranslations fills it. A function-local static is created on
// first use, so it exists even when Get is called during another file's static initialization.
std::array<std::optional<std::string>, Count()>& Current() {
    static std::array<std::optional<std::string>, Count()> current;
    return current;
}

} // namespace

const Entry* Table() {
    // The pointer addresses Count() entries in Str order.
    return kTable.data();
}

std::string Get(Str id) {
    // The enum value is the index. This is valid only because TableFollowsEnum holds.
    const auto i = static_cast<std::size_t>(id);
    const auto& translated = Current()[i];
    // A translation, once set, is returned in place of the Russian text, whatever it holds.
    return translated ? *translated : std::string(kTable[i].russian);
}

// %1 to %9 take arguments 0 to 8. For example, text "%1: %2" with {"A", "B"} gives "A: B". A
// placeholder with no matching argument is copied as written: "%3" with two arguments stays "%3".
// A '%' followed by anything other than 1–9, including %0, is copied unchanged. %10 reads as %1
// followed by a literal 0. Arguments are inserted once and never scanned again, so a '%' inside an
// argument stays as it is.
std::string Get(Str id, std::initializer_list<std::string_view> args) {
    // The translation, if set, is used, so a language may order placeholders differently from the
    // Russian text.
    const std::string text = Get(id);
    std::string out;
    // The template's length is the first guess. The string grows on its own when the arguments are
    // longer.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bounds check keeps a '%' at the very end from reading past the text.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                // The argument is chosen by position, counting from the start of the initializer
                // list.
                out += *(args.begin() + n);
                // Skips the digit so it is not copied after the argument.
                ++i;
                continue;
            }
        }
        // Every character not consumed by a placeholder is copied as it is.
        out += text[i];
    }
    return out;
}

// Every slot is rewritten. A key missing from `byKey` clears an earlier translation instead of
// keeping it, and keys in the map that match no entry are ignored. The transparent comparator
// std::less<> lets find take the key as a string_view without building a std::string.
void SetTranslations(const std::map<std::string, std::string, std::less<>>& byKey) {
    auto& current = Current();
    for (int i = 0; i < Count(); ++i) {
        const auto found = byKey.find(std::string_view(kTable[i].key));
        // The found text is copied into the overlay, so the map need not outlive this call.
        current[i] = found == byKey.end() ? std::nullopt : std::optional(found->second);
    }
}

} // namespace res
