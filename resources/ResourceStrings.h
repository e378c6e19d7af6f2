#pragma once

// The program's translatable message texts: the trace, the verdicts and the
// settings messages. Each is fetched at the moment it is written, so a
// language loaded later shows in the next text written. Plain C++: the
// localizer hands its translations in through SetTranslations().

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace res {

enum class Str {
    // Trace of the trunk-line calculation
    TraceBegin,
    TraceBlock1,
    TraceResistivity,
    TraceUnitOhmMm2PerM,
    TraceZeroCrossSection,
    TraceCrossSection,
    TraceUnitMm2,
    TraceUnitOhmPerM,
    TraceBlock2,
    TraceUnitM,
    TraceUnitOhm,
    TraceBlock3,
    TraceBlock4,
    TraceUnitDays,
    TraceFormulaIntro,
    TraceThousand,
    TraceUnitKWh,
    TraceSymbolDays,
    TraceSubscriptEquiv,
    TraceSubstitute,
    TraceLossPercent,
    TraceEnd,
    // Verdicts on the loss percentage
    VerdictImplausible1,
    VerdictImplausible2,
    VerdictImplausible3,
    VerdictSuspicious1,
    VerdictSuspicious2,
    VerdictSuspicious3,
    VerdictExtreme1,
    VerdictExtreme2,
    VerdictVeryHigh1,
    VerdictVeryHigh2,
    VerdictHigh1,
    VerdictHigh2,
    VerdictAcceptable,
    VerdictLow,
    VerdictVeryLow,
    // Settings file messages
    SettingsSaveFailed,
    SettingsReadFailed,
    // Kinds of network lines and the names new lines start with
    LineKindTrunk,
    LineKindBranches,
    LineKindLighting,
    LineKindManual,
    NewTrunkName,
    NewBranchesName,
    NewLightingName,
    NewManualName,
    DeleteLineQuestion,
    // The lines table of the balance page
    NetworkColumnName,
    NetworkColumnKind,
    NetworkColumnLosses,
    NetworkColumnShare,
    NetworkTotal,
    // Balance verdicts and notes
    BalanceVerdictUnexplained,
    BalanceVerdictWithin,
    BalanceVerdictExceed,
    BalanceVerdictMissingLines,
    BalanceVerdictNoHouseholds,
    BalancePeriodNote,
    // Explanation of the balance
    BalanceTraceBegin,
    BalanceTraceBlock1,
    BalanceTraceSum,
    BalanceTraceShare,
    BalanceTraceCost,
    BalanceTraceBlock2,
    BalanceTraceBlock3,
    BalanceTraceBlock4,
    BalanceTracePerHousehold,
    BalanceUnitKWh,
    BalanceUnitRoubles,
    BalanceSymbolHouseholds,
    BalanceSymbolTechnical,
    BalanceSymbolImbalance,
    BalanceSymbolTolerance,
    BalanceSymbolCommonClass,
    BalanceSymbolHouseholdClass,
    // The balance picture
    PictureCommonMeter,
    PictureHouseholds,
    PictureTechnical,
    PictureUnexplained,
    PictureTolerance,
    // The choice of a cross-section: its table (headings of two lines), payback
    // and chart
    ChoiceColumnCrossSection,
    ChoiceColumnLosses,
    ChoiceColumnPercent,
    ChoiceColumnCost,
    ChoiceColumnSaving,
    ChoiceColumnSavingCost,
    ChoiceColumnSavingPerYear,
    ChoiceColumnPayback,
    ChoicePaybackNever,
    ChoiceChartTitle,
    ChoiceChartStopped,
    ChoiceAxisCrossSection,
    ChoiceAxisLosses,
    ChoiceAxisCost,
    ChoiceLegendOwn,
    ChoiceLegendOther,
    ChoiceChartMissing,
    // The report: headings, captions and units of every value, method, signature
    ReportTitle,
    ReportCommunity,
    ReportPeriod,
    ReportDate,
    ReportPage,
    ReportBalanceHeading,
    ReportInputsHeading,
    ReportResultsHeading,
    ReportLinesHeading,
    ReportExplanationHeading,
    ReportLineHeading,
    ReportTraceHeading,
    ReportShareOfCommonMeter,
    ReportMethodHeading,
    ReportMethodTrunk,
    ReportMethodBranches,
    ReportMethodBalance,
    ReportLegendLosses380,
    ReportLegendFormFactor,
    ReportLegendEquivalent380,
    ReportLegendResistancePerMetre,
    ReportLegendLosses220,
    ReportLegendPowerLoss,
    ReportLegendResistance220,
    ReportLegendImbalance,
    ReportLegendTolerance,
    ReportSignedBy,
    ReportSignature,
    ReportFullName,
    ReportSignatureDate,
    // Captions of the balance values in the report and the table export
    CaptionCommonMeter,
    CaptionHouseholdMeters,
    CaptionHouseholds,
    CaptionCommonClass,
    CaptionHouseholdClass,
    CaptionTariff,
    CaptionTechnical,
    CaptionImbalance,
    CaptionTolerance,
    CaptionUnexplained,
    CaptionPerHousehold,
    // Captions of the line values, as their pages show them
    GroupWireResistance,
    GroupEquivalent380,
    GroupFormFactor,
    GroupLosses380,
    GroupResistance220,
    GroupLosses220,
    GroupAllBranches,
    GroupNetwork,
    CaptionMaterial,
    CaptionTemperature,
    CaptionResistivity,
    CaptionCrossSection,
    CaptionResistancePerMetre,
    CaptionLineLength,
    CaptionDistribution,
    CaptionEquivalent380,
    CaptionFill,
    CaptionFormFactor,
    CaptionPeriod,
    CaptionConsumption380,
    CaptionTg,
    CaptionCos,
    CaptionLost,
    CaptionLinePercent,
    CaptionNetworkConsumption,
    CaptionNetworkPercent380,
    CaptionBranchLength,
    CaptionEquivalent220,
    CaptionMaxCurrent,
    CaptionPowerLoss,
    CaptionUse,
    CaptionHours,
    CaptionOneBranchConsumption,
    CaptionOneBranchLost,
    CaptionAmount,
    CaptionConsumption220,
    CaptionBranchesPercent,
    CaptionNetworkPercent220,
    CaptionManualLosses,
    UnitOhmMm2PerM,
    UnitCelsius,
    UnitMm2,
    UnitOhmPerM,
    UnitM,
    UnitOhm,
    UnitDays,
    UnitKWh,
    UnitPercent,
    UnitAmpere,
    UnitWattHour,
    UnitHours,
    UnitPieces,
    UnitRoublesPerKWh,
    // The network file, the table export and their messages
    NetworkFileFilter,
    CsvFileFilter,
    PdfFileFilter,
    OpenNetworkTitle,
    SaveNetworkTitle,
    ExportCsvTitle,
    SaveReportTitle,
    DefaultNetworkFileName,
    DiscardChangesQuestion,
    NetworkOpenFailed,
    NetworkSaveFailed,
    CsvSaveFailed,
    ReportSaveFailed,
    FileMissing,
    FileIsFolder,
    FileNotRegular,
    FileUnreadable,
    FileTooLarge,
    FileNotNetwork,
    FolderMissing,
    FileReadOnly,
    FileWriteFailed,
    ReportUsage,
    // The report's preview window
    PreviewTitle,
    PreviewPrint,
    PreviewSavePdf,
    PreviewZoomIn,
    PreviewZoomOut,
    PreviewFitWidth,
    PreviewClose,
    // The comparison of cross-sections in a line's section of the report
    PreviewCrossSections,
    PreviewCrossSectionsHint,
    ReportCrossSectionHeading,
    ReportRewiringCost,
    ReportCrossSectionNote,
    Count
};

struct Entry {
    Str id;
    const char* key;     // name of the text in a language file
    const char* russian; // the built-in text
};

// The whole table, in the order of Str.
const Entry* Table();
constexpr int Count() {
    return static_cast<int>(Str::Count);
}

// The text in the language loaded last, or the built-in one.
std::string Get(Str id);

// The text with %1, %2, ... (up to %9) replaced by args in one pass, so an
// argument that holds "%2" itself stays as it is.
std::string Get(Str id, std::initializer_list<std::string_view> args);

// Makes `byKey` the current translations; a key missing there comes out as
// built in. An empty map restores the built-in texts.
void SetTranslations(const std::map<std::string, std::string, std::less<>>& byKey);

} // namespace res
