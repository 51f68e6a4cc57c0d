// The chart-level pages of the Format Chart sheet: General (title, type,
// chart and plot area), the X and Y axis pages, Options (bubble charts)
// and Legend, and the sheet itself.  Each page keeps the sheet's
// ChartEditState in a static of its own from WM_INITDIALOG on, fills its
// controls from the working chart and writes them back when it is left.
#include <cmath>

#include "dialogs/chartpagekit.h"
#include "dialogs/dialogcommon.h"
#include "dialogs/formatcells.h"
#include "dialogs/formatchart.h"
#include "foundation/memory.h"
#include "model/lexer_number.h"
#include "platform/updown.h"
#include "platform/wcrt.h"

namespace {

// ---------------------------------------------------------------------------
// General

enum : int {
    // These ids must agree with the controls in template 750, which ShowFormatChartSheet gives to
    // this page.
    kTitleLabel = 752,
    kTitleEdit = 753,
    kTitleFont = 754,
    kTypeLabel = 755,
    kTypeList = 756,
    kOuterLabel = 757,
    kOuterStyle = 758,
    kOuterColour = 759,
    kOuterWeight = 760,
    kOuterFillLabel = 761,
    kOuterFill = 762,
    kInnerLabel = 763,
    kInnerStyle = 764,
    kInnerColour = 765,
    kInnerWeight = 766,
    kInnerFillLabel = 767,
    kInnerFill = 768,
};

// Set in WM_INITDIALOG and null until then, so the page procedure ignores notifications that
// arrive earlier. It points at the caller's record and is not owned here. All six pages receive
// the same pointer, so what one page stores, the next one sees.
ChartEditState* GeneralState = nullptr;

// Collects the addresses of the three title members, so that the shared title-edit helpers work
// alike on the chart title and on an axis title. The pointers lead into the working chart and hold
// only as long as it does.
ChartTitleSlot ChartTitle(Chart* c) { return {&c->titleText, &c->titleFont, &c->titleRuns}; }
ChartTitleSlot AxisTitle(ChartAxis* a) { return {&a->titleText, &a->titleFont, &a->titleRuns}; }

void InitGeneralPage(HWND page) {
    static constexpr int kLabels[][2] = {{kTitleLabel, kChTitle},   {kTitleFont, kChFont},      {kTypeLabel, kChType},
                                         {kOuterLabel, kChOuter},   {kOuterFillLabel, kChFill}, {kInnerLabel, kChInner},
                                         {kInnerFillLabel, kChFill}};
    // The last argument is the number of rows in the table; a row added above needs the count
    // raised with it.
    SetChartTexts(page, kLabels, 7);
    Chart* c = &GeneralState->chart;
    SetDlgItemTextW(page, kTitleEdit, c->titleText != nullptr ? c->titleText : u"");
    // The list position is the type value itself: LeaveGeneralPage stores the selected index as
    // the type. The texts must therefore be added in type order, and the text ids from kChColumn
    // on must stay consecutive.
    for (i32 t = 0; t < ChartTypeCount; ++t)
        SendDlgItemMessageW(page, kTypeList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ChartText(kChColumn + t)));
    // A type outside the list selects the first entry, because CB_SETCURSEL with an invalid index
    // would leave the list without a selection.
    SendDlgItemMessageW(page, kTypeList, CB_SETCURSEL, WPARAM(c->type >= 0 && c->type < ChartTypeCount ? c->type : 0),
                        0);
    ShowChartLine(page, kOuterStyle, kOuterColour, kOuterWeight, c->outerLine);
    ShowFillColour(page, kOuterFill, c->outerFill, ChartAutoFill);
    ShowChartLine(page, kInnerStyle, kInnerColour, kInnerWeight, c->innerLine);
    ShowFillColour(page, kInnerFill, c->innerFill, ChartAutoFill);
    // The last argument tells the title edits apart: 0 is the chart title, and the axis pages pass
    // their axis plus 1, so 1 for X and 2 for Y.
    SubclassTitleEdit(page, kTitleEdit, 0);
}

// Writes the page back to the working chart and returns the answer to PSN_KILLACTIVE: 0 lets the
// page go, kKeepPage holds it. A refusal may come after some fields are stored; that does no harm,
// since the page stays open and the next attempt reads every control again.
LONG_PTR LeaveGeneralPage(HWND page) {
    Chart* c = &GeneralState->chart;
    // The working chart owns its title text, so the old block is released before the pointer is
    // overwritten with the newly allocated one.
    FreeBlock(&c->titleText);
    c->titleText = GetDlgItemTextAlloc(page, kTitleEdit);
    const LRESULT type = SendDlgItemMessageW(page, kTypeList, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives a negative value when nothing is selected, and the type then stays as it
    // was.
    if (type >= 0) c->type = i32(type);
    // A surface chart cannot be left standing here: the message appears and the page is kept until
    // another type is chosen. The check follows the store, so it also catches a chart that already
    // had this type when the sheet opened.
    if (c->type == ChartSurface) {
        ShowDialogMessage(page, ChartText(kChSurfaceMessage));
        return kKeepPage;
    }
    ReadChartLine(page, kOuterStyle, kOuterColour, kOuterWeight, &c->outerLine);
    c->outerFill = ReadFillColour(page, kOuterFill, ChartAutoFill);
    ReadChartLine(page, kInnerStyle, kInnerColour, kInnerWeight, &c->innerLine);
    c->innerFill = ReadFillColour(page, kInnerFill, ChartAutoFill);
    // Runs only once the page may be left. It is the counterpart of StartTitleEdit, which runs at
    // PSN_SETACTIVE, so a refused attempt does not store the title edit early.
    StoreTitleEdit(page, kTitleEdit, ChartTitle(c));
    return 0;
}

// ---------------------------------------------------------------------------
// X axis and Y axis

enum : int {
    // ShowAxisControls shows and hides these controls by id ranges, such as kLogCheck to
    // kMinorEdit or kMajorStyle to kMinorTick. An id inserted into or moved out of a range changes
    // which chart types show that control. The X and Y pages share the ids because both use
    // template 782.
    kAxisTitleLabel = 784,
    kAxisTitleEdit = 785,
    kAxisTitleFont = 786,
    kAxisLineLabel = 787,
    kAxisStyle = 788,
    kAxisColour = 789,
    kAxisWeight = 790,
    kValuesCheck = 791,
    kLabelFont = 792,
    kLogCheck = 793,
    kMinCheck = 794,
    kMinEdit = 795,
    kMaxCheck = 796,
    kMaxEdit = 797,
    kMajorCheck = 798,
    kMajorEdit = 799,
    kMinorCheck = 800,
    kMinorEdit = 801,
    kMajorStyle = 802,
    kMajorColour = 803,
    kMajorWeight = 804,
    kMinorStyle = 805,
    kMinorColour = 806,
    kMinorWeight = 807,
    kMajorTick = 808,
    kMinorTick = 809,
    kLabelIntervalLabel = 810,
    kLabelIntervalEdit = 811,
    kTickIntervalLabel = 812,
    kTickIntervalEdit = 813,
};

// Highest label or tick interval the X page accepts; the lowest is 1.
constexpr i32 kIntervalLimit = 31999;

// Each axis page has its own pointer, although one procedure serves both; AxisPage says which one
// belongs to the page.
ChartEditState* XAxisState = nullptr;
ChartEditState* YAxisState = nullptr;

// What tells the two axis pages apart, so that the functions below can serve both.
struct AxisPage {
    // The address of the page's static pointer and not the pointer itself: the rows are
    // compile-time constants, while the state becomes known only at WM_INITDIALOG, which stores it
    // through this member.
    ChartEditState** state;
    // Index into the working chart's axes and also into axisFonts.
    i32 axis; // 0 X, 1 Y
    // Position in the sheet, saved to FormatSheetStartPage when the page becomes active.
    i32 position;
    // Text id of the caption for the label font sheet.
    int caption;
};
constexpr AxisPage kXPage{&XAxisState, ChartAxisX, kChartPageXAxis, kChXAxis};
constexpr AxisPage kYPage{&YAxisState, ChartAxisY, kChartPageYAxis, kChYAxis};

// Needs the page's state to be set, so it must not be called before WM_INITDIALOG has stored it.
ChartAxis* AxisOf(const AxisPage& p) { return &(*p.state)->chart.axes[p.axis]; }

i32 TypeIn(i32 type, std::initializer_list<i32> types) {
    for (i32 t : types)
        if (t == type) return 1;
    return 0;
}

// The stored value as the edit shows it: the value on a linear axis, 10 to
// the stored exponent on a logarithmic one.
void ShowScaleValue(HWND page, int id, const ChartAxis* a, double stored, i32 fixed, i32 showAutomatic) {
    // An automatic value is left blank unless the caller asks for it to be shown.
    if (!fixed && !showAutomatic) {
        SetDlgItemTextW(page, id, u"");
        return;
    }
    // A logarithmic axis stores exponents: a stored 3 is shown as 1000, and ReadScaleValue turns
    // 1000 back into 3.
    const double shown = ChartAxisIsLogScale(a) ? std::pow(10.0, stored) : stored;
    SetDlgItemTextW(page, id, NumberToText(shown, 15));
}

// Takes the scale states from the axis and not from the check boxes, so a click must be stored in
// the axis before this runs. Only the label font button follows its check box directly. The unit
// controls need a linear scale; the unit edits also need a fixed unit, while the minimum and
// maximum edits follow their own flags on either scale.
void EnableAxisControls(HWND page, const ChartAxis* a) {
    const i32 linear = ChartAxisIsLinearScale(a);
    EnableDlgItem(page, kLabelFont, IsDlgItemChecked(page, kValuesCheck));
    EnableDlgItem(page, kMinEdit, ChartAxisHasFixedMin(a));
    EnableDlgItem(page, kMaxEdit, ChartAxisHasFixedMax(a));
    EnableDlgItem(page, kMajorCheck, linear);
    EnableDlgItem(page, kMinorCheck, linear);
    EnableDlgItem(page, kMajorEdit, linear && ChartAxisHasFixedMajor(a));
    EnableDlgItem(page, kMinorEdit, linear && ChartAxisHasFixedMinor(a));
}

// Which controls the chart type shows; hidden ones keep their values.
i32 ShowsScale(const AxisPage& p) {
    const i32 type = (*p.state)->chart.type;
    // The X axis has a scale to set only in a scatter chart; elsewhere it has intervals or
    // neither. LeaveAxisPage asks the same question before it checks the values, so what is
    // checked and what is visible stay in step.
    return p.axis == ChartAxisX ? type == ChartScatter : TypeIn(type, {0, 1, 2, 4, 5, 7, 8, 9});
}

// Intervals belong to the X page alone. LeaveAxisPage uses this too, to decide whether the
// interval limits apply.
i32 ShowsIntervals(const AxisPage& p) {
    return p.axis == ChartAxisX && TypeIn((*p.state)->chart.type, {0, 1, 2, 5, 9});
}

// Runs at each activation and not just once at the start, because the chart type may have been
// changed on the General page in between. The groups differ by type: with type 7, for example, the
// Y page shows lines, labels and scale but no title, since 7 is absent from the title list.
void ShowAxisControls(HWND page, const AxisPage& p) {
    const i32 type = (*p.state)->chart.type;
    const i32 x = p.axis == ChartAxisX;
    const i32 title = TypeIn(type, {0, 1, 2, 4, 5, 8, 9});
    const i32 lines = x ? title : TypeIn(type, {0, 1, 2, 4, 5, 7, 8, 9});
    const i32 labels = TypeIn(type, {0, 1, 2, 4, 5, 7, 8, 9});
    const i32 scale = ShowsScale(p);
    const i32 intervals = ShowsIntervals(p);
    for (int id : {kAxisTitleLabel, kAxisTitleEdit, kAxisTitleFont}) ShowDlgItem(page, id, title);
    // This loop and the other range loops below rely on the ids of each group being consecutive.
    for (int id = kAxisLineLabel; id <= kAxisWeight; ++id) ShowDlgItem(page, id, lines);
    for (int id = kMajorStyle; id <= kMinorTick; ++id) ShowDlgItem(page, id, lines);
    for (int id : {kValuesCheck, kLabelFont}) ShowDlgItem(page, id, labels);
    for (int id = kLogCheck; id <= kMinorEdit; ++id) ShowDlgItem(page, id, scale);
    for (int id = kLabelIntervalLabel; id <= kTickIntervalEdit; ++id) ShowDlgItem(page, id, intervals);
    // Hiding and disabling are separate: the enabled state is set even for hidden controls, so it
    // is right when they are shown again.
    EnableAxisControls(page, AxisOf(p));
}

// The four texts stand in the order of the stored values 0 to 3, since LeaveAxisPage takes the
// list index as the tick value. A value outside that range selects the first entry.
void FillTickList(HWND page, int id, i32 tick) {
    for (int t : {kChNone, kChInside, kChOutside, kChAcross})
        SendDlgItemMessageW(page, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ChartText(t)));
    SendDlgItemMessageW(page, id, CB_SETCURSEL, WPARAM(tick >= 0 && tick <= 3 ? tick : 0), 0);
}

void InitAxisPage(HWND page, const AxisPage& p) {
    static constexpr int kLabels[][2] = {{kAxisTitleLabel, kChTitle},
                                         {kAxisTitleFont, kChFont},
                                         {kAxisLineLabel, kChAxis},
                                         {kValuesCheck, kChValues},
                                         {kLabelFont, kChFont},
                                         {kLogCheck, kChLogarithmic},
                                         {kMinCheck, kChMinimum},
                                         {kMaxCheck, kChMaximum},
                                         {kMajorCheck, kChMajor},
                                         {kMinorCheck, kChMinor},
                                         {kLabelIntervalLabel, kChLabelInterval},
                                         {kTickIntervalLabel, kChTickInterval}};
    SetChartTexts(page, kLabels, 12);
    const Chart* c = &(*p.state)->chart;
    const ChartAxis* a = AxisOf(p);
    SetDlgItemTextW(page, kAxisTitleEdit, a->titleText != nullptr ? a->titleText : u"");
    ShowChartLine(page, kAxisStyle, kAxisColour, kAxisWeight, a->axisLine);
    // Any label position other than none counts as ticked.
    SetDlgItemCheck(page, kValuesCheck, a->labelPosition != TickLabelNone);
    SetDlgItemCheck(page, kLogCheck, ChartAxisIsLogScale(a));
    SetDlgItemCheck(page, kMinCheck, ChartAxisHasFixedMin(a));
    SetDlgItemCheck(page, kMaxCheck, ChartAxisHasFixedMax(a));
    SetDlgItemCheck(page, kMajorCheck, ChartAxisHasFixedMajor(a));
    SetDlgItemCheck(page, kMinorCheck, ChartAxisHasFixedMinor(a));
    // Automatic scale values are shown only for a scatter chart that has at least one series; for
    // other charts their edits stay blank.
    const i32 automatic = c->type == ChartScatter && c->series.count > 0;
    ShowScaleValue(page, kMinEdit, a, a->minimum, ChartAxisHasFixedMin(a), automatic);
    ShowScaleValue(page, kMaxEdit, a, a->maximum, ChartAxisHasFixedMax(a), automatic);
    ShowScaleValue(page, kMajorEdit, a, a->majorUnit, ChartAxisHasFixedMajor(a), automatic);
    ShowScaleValue(page, kMinorEdit, a, a->minorUnit, ChartAxisHasFixedMinor(a), automatic);
    // The Y page never shows the interval edits, so they are filled and read back on the X page
    // only.
    if (p.axis == ChartAxisX) {
        SetDlgItemTextW(page, kLabelIntervalEdit, NumberToText(a->labelInterval, 15));
        SetDlgItemTextW(page, kTickIntervalEdit, NumberToText(a->tickInterval, 15));
    }
    ShowChartLine(page, kMajorStyle, kMajorColour, kMajorWeight, a->majorGridline);
    ShowChartLine(page, kMinorStyle, kMinorColour, kMinorWeight, a->minorGridline);
    FillTickList(page, kMajorTick, a->majorTick);
    FillTickList(page, kMinorTick, a->minorTick);
    SubclassTitleEdit(page, kAxisTitleEdit, p.axis + 1);
}

// Stores a click in the working axis at once, so that EnableAxisControls can follow the new flags.
// The typed values wait until the page is left.
void AxisCommand(HWND page, const AxisPage& p, int id) {
    ChartAxis* a = AxisOf(p);
    const i32 ticked = IsDlgItemChecked(page, id);
    switch (id) {
        case kAxisTitleFont: TitleFontButton(page, kAxisTitleEdit); return;
        // The font is edited in the state's own copy, as the axis holds only an index into the
        // workbook's fonts. FormatActiveChart turns the copy into an index after OK.
        case kLabelFont: EditFontWithSheet(page, ChartText(p.caption), &(*p.state)->axisFonts[p.axis]); return;
        case kValuesCheck: a->labelPosition = ticked ? TickLabelNextToAxis : TickLabelNone; break;
        case kLogCheck: ChartAxisSetLogScale(a, ticked); break;
        // A ticked box means a fixed value while the setter takes "automatic", hence the negation
        // here and in the next three cases.
        case kMinCheck: ChartAxisSetAutoMin(a, !ticked); break;
        case kMaxCheck: ChartAxisSetAutoMax(a, !ticked); break;
        case kMajorCheck: ChartAxisSetAutoMajor(a, !ticked); break;
        case kMinorCheck: ChartAxisSetAutoMinor(a, !ticked); break;
        // Other controls change no flag, so nothing needs enabling anew.
        default: return;
    }
    EnableAxisControls(page, a);
}

// A typed scale value; on a logarithmic axis its decimal exponent, rounded
// down for a minimum and up otherwise.
double ReadScaleValue(HWND page, int id, i32 logarithmic, i32 isMinimum) {
    double x = 0;
    GetDlgItemNumber(page, id, &x);
    if (!logarithmic) return x;
    // Zero and negative numbers have no logarithm. The minimum falls back to exponent 0, which is
    // shown as 1, and the other values to exponent 1, which is shown as 10.
    if (x <= 0) return isMinimum ? 0 : 1;
    // Rounding outward keeps the typed number inside the axis: 50 becomes exponent 1 (10) as a
    // minimum and exponent 2 (100) as a maximum.
    return isMinimum ? std::floor(std::log10(x)) : std::ceil(std::log10(x));
}

// Drops the fraction, so 2.9 gives 2. A number outside the 32-bit range, or one that is not a
// number, gives 0, because converting it would be undefined; 0 then fails the lower limit in
// LeaveAxisPage.
i32 ReadInterval(HWND page, int id) {
    double x = 0;
    GetDlgItemNumber(page, id, &x);
    // Written as a negated range test so that a NaN, for which every comparison is false, is
    // caught as well.
    if (!(x > -2147483648.0 && x < 2147483648.0)) return 0;
    return i32(std::trunc(x));
}

// Shows the message and returns the refusal, so that a check can end in one return statement. A
// focus of 0 leaves the focus where it is, for an error that concerns two fields at once.
LONG_PTR FailAxisCheck(HWND page, int focus, int message) {
    ShowDialogMessage(page, ChartText(message));
    if (focus != 0) FocusAndSelectDlgItem(page, focus);
    return kKeepPage;
}

// Works in a fixed order: flags, then the values that depend on them, then the checks, and the
// title last. The values are already in the working axis when a check fails; the page is kept and
// its controls are read again at the next attempt.
LONG_PTR LeaveAxisPage(HWND page, const AxisPage& p) {
    ChartAxis* a = AxisOf(p);
    ReadChartLine(page, kAxisStyle, kAxisColour, kAxisWeight, &a->axisLine);
    ReadChartLine(page, kMajorStyle, kMajorColour, kMajorWeight, &a->majorGridline);
    ReadChartLine(page, kMinorStyle, kMinorColour, kMinorWeight, &a->minorGridline);
    const LRESULT major = SendDlgItemMessageW(page, kMajorTick, CB_GETCURSEL, 0, 0);
    const LRESULT minor = SendDlgItemMessageW(page, kMinorTick, CB_GETCURSEL, 0, 0);
    // No selection gives a negative index, and the stored tick then stays.
    if (major >= 0) a->majorTick = i32(major);
    if (minor >= 0) a->minorTick = i32(minor);
    // The Y page reads its check boxes once more here; on the X page the flags stand as
    // AxisCommand last set them.
    if (p.axis == ChartAxisY) {
        a->labelPosition = IsDlgItemChecked(page, kValuesCheck) ? TickLabelNextToAxis : TickLabelNone;
        ChartAxisSetLogScale(a, IsDlgItemChecked(page, kLogCheck));
        ChartAxisSetAutoMin(a, !IsDlgItemChecked(page, kMinCheck));
        ChartAxisSetAutoMax(a, !IsDlgItemChecked(page, kMaxCheck));
        ChartAxisSetAutoMajor(a, !IsDlgItemChecked(page, kMajorCheck));
        ChartAxisSetAutoMinor(a, !IsDlgItemChecked(page, kMinorCheck));
    }
    // Must come after the flags are read, because it decides whether the typed numbers below are
    // stored as they are or as exponents.
    const i32 log = ChartAxisIsLogScale(a);
    // Only fixed values are read. An automatic one keeps its stored number, whatever its edit
    // shows.
    if (ChartAxisHasFixedMin(a)) a->minimum = ReadScaleValue(page, kMinEdit, log, 1);
    if (ChartAxisHasFixedMax(a)) a->maximum = ReadScaleValue(page, kMaxEdit, log, 0);
    if (ChartAxisHasFixedMajor(a)) a->majorUnit = ReadScaleValue(page, kMajorEdit, log, 0);
    if (ChartAxisHasFixedMinor(a)) a->minorUnit = ReadScaleValue(page, kMinorEdit, log, 0);
    if (p.axis == ChartAxisX) {
        a->labelInterval = ReadInterval(page, kLabelIntervalEdit);
        a->tickInterval = ReadInterval(page, kTickIntervalEdit);
    }
    // Only what the page shows is checked: a value a file gave to a hidden
    // field could not be corrected, and would hold the page for good.
    const i32 scale = ShowsScale(p);
    // On a logarithmic axis this compares exponents: a minimum of 100 and a maximum of 50 both
    // become 2 and are refused. Equal bounds are refused on either scale. Either edit may be the
    // wrong one, so none is focused.
    if (scale && ChartAxisHasFixedMin(a) && ChartAxisHasFixedMax(a) && a->minimum >= a->maximum)
        return FailAxisCheck(page, 0, kChMaxMessage);
    // A step must be above zero, but this is asked only on a linear scale, where the unit edits
    // can be used.
    if (scale && !log && ChartAxisHasFixedMajor(a) && a->majorUnit <= 0)
        return FailAxisCheck(page, kMajorEdit, kChStepMessage);
    if (scale && !log && ChartAxisHasFixedMinor(a) && a->minorUnit <= 0)
        return FailAxisCheck(page, kMinorEdit, kChStepMessage);
    if (ShowsIntervals(p)) {
        if (a->labelInterval < 1 || a->labelInterval > kIntervalLimit)
            return FailAxisCheck(page, kLabelIntervalEdit, kChIntervalMessage);
        if (a->tickInterval < 1 || a->tickInterval > kIntervalLimit)
            return FailAxisCheck(page, kTickIntervalEdit, kChIntervalMessage);
    }
    StoreTitleEdit(page, kAxisTitleEdit, AxisTitle(a));
    return 0;
}

// Shared procedure of both axis pages. WM_INITDIALOG stores the state and fills the controls,
// clicks go to AxisCommand, activation adapts the page to the chart type, and leaving it stores
// and checks the fields.
INT_PTR AxisPageProc(const AxisPage& p, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            *p.state = ChartPageParam<ChartEditState>(lParam);
            InitAxisPage(page, p);
            return TRUE;
        case WM_COMMAND:
            // Lets only clicks through; edits and lists also send WM_COMMAND, for instance when
            // their text or selection changes.
            if (HIWORD(wParam) == BN_CLICKED) AxisCommand(page, p, LOWORD(wParam));
            return TRUE;
        default: break;
    }
    const NMHDR* nm = ChartNotification(message, lParam);
    if (nm == nullptr || *p.state == nullptr) return FALSE;
    if (nm->code == PSN_SETACTIVE) {
        // Remembered so that the sheet opens on this page next time.
        FormatSheetStartPage = p.position;
        ShowAxisControls(page, p);
        StartTitleEdit(AxisTitle(AxisOf(p)));
        return SetPageResult(page, 0);
    }
    // The result travels back through SetPageResult; kKeepPage stops both a change of page and OK.
    if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, LeaveAxisPage(page, p));
    return FALSE;
}

// ---------------------------------------------------------------------------
// Legend

enum : int {
    kShowLegend = 822,
    kLegendFont = 823,
    kPlacementLabel = 824,
    // The five placement buttons have consecutive ids, and the distance from the first one is the
    // stored placement: 825 stands for 0 and 829 for 4.
    kFirstPlacement = 825,
    kLastPlacement = 829,
    kLegendLineLabel = 830,
    kLegendStyle = 831,
    kLegendColour = 832,
    kLegendWeight = 833,
    kLegendFillLabel = 834,
    kLegendFill = 835,
};

ChartEditState* LegendState = nullptr;

// Only the placement buttons follow the "show legend" box; the font, line and fill controls stay
// usable.
void EnableLegendControls(HWND page, i32 shown) {
    for (int id = kFirstPlacement; id <= kLastPlacement; ++id) EnableDlgItem(page, id, shown);
}

void InitLegendPage(HWND page) {
    static constexpr int kLabels[][2] = {{kShowLegend, kChShowLegend},
                                         {kLegendFont, kChFont},
                                         {kPlacementLabel, kChPlacement},
                                         {825, kChBottom},
                                         {826, kChCorner},
                                         {827, kChTop},
                                         {828, kChRight},
                                         {829, kChLeft},
                                         {kLegendLineLabel, kChLineLabel},
                                         {kLegendFillLabel, kChFill}};
    SetChartTexts(page, kLabels, 10);
    const Chart* c = &LegendState->chart;
    SetDlgItemCheck(page, kShowLegend, c->legendShown);
    // A stored placement outside 0 to 4 ticks no button. LeaveLegendPage then finds none ticked
    // and keeps the stored value, unless the user picks one.
    for (i32 k = 0; k <= kLastPlacement - kFirstPlacement; ++k)
        SetDlgItemCheck(page, kFirstPlacement + k, c->legendPlacement == k);
    ShowChartLine(page, kLegendStyle, kLegendColour, kLegendWeight, c->legendLine);
    ShowFillColour(page, kLegendFill, c->legendFill, ChartAutoFill);
}

LONG_PTR LeaveLegendPage(HWND page) {
    Chart* c = &LegendState->chart;
    // The flag is current here without reading the box, since the page procedure stores it at each
    // click.
    if (c->legendShown) {
        for (i32 k = 0; k <= kLastPlacement - kFirstPlacement; ++k)
            if (IsDlgItemChecked(page, kFirstPlacement + k)) {
                c->legendPlacement = k;
                break;
            }
    } else {
        // A hidden legend does not keep its placement; it goes back to the bottom.
        c->legendPlacement = LegendBottom;
    }
    ReadChartLine(page, kLegendStyle, kLegendColour, kLegendWeight, &c->legendLine);
    c->legendFill = ReadFillColour(page, kLegendFill, ChartAutoFill);
    return 0;
}

// ---------------------------------------------------------------------------
// Options

enum : int {
    kBubbleLabel = 1582,
    kRepresentsLabel = 1583,
    kAreaRadio = 1584,
    kWidthRadio = 1585,
    kNegativeCheck = 1586,
    kScaleLabel = 1587,
    kScaleEdit = 1588,
    kScaleSpin = 1589,
};

// Upper end of the spin range, and the cap for a typed scale.
constexpr i32 kBubbleScaleLimit = 300;

ChartEditState* OptionsState = nullptr;

// Covers the whole page: the ids from kBubbleLabel to kScaleSpin are consecutive and include each
// of its controls.
void EnableBubbleOptionControls(HWND page, i32 on) {
    for (int id = kBubbleLabel; id <= kScaleSpin; ++id) EnableDlgItem(page, id, on);
}

void InitOptionsPage(HWND page) {
    static constexpr int kLabels[][2] = {{kBubbleLabel, kChBubbleChart},    {kRepresentsLabel, kChSizeRepresents},
                                         {kAreaRadio, kChAreaChoice},       {kWidthRadio, kChWidth},
                                         {kNegativeCheck, kChShowNegative}, {kScaleLabel, kChScalePercent}};
    SetChartTexts(page, kLabels, 6);
    const Chart* c = &OptionsState->chart;
    SetDlgItemCheck(page, kAreaRadio, c->bubbleSizeRepresents == 1);
    SetDlgItemCheck(page, kWidthRadio, c->bubbleSizeRepresents == 2);
    SetDlgItemCheck(page, kNegativeCheck, c->bubbleShowNegative);
    // Three characters are enough for the limit of 300 and match what ReadBubbleScale looks at.
    SendDlgItemMessageW(page, kScaleEdit, EM_LIMITTEXT, 3, 0);
    SetDlgItemTextW(page, kScaleEdit, NumberToText(c->bubbleScale, 15));
    // UDM_SETRANGE takes the maximum in the low word and the minimum in the high word, so the
    // range is 0 to 300.
    SendDlgItemMessageW(page, kScaleSpin, UDM_SETRANGE, 0, MAKELONG(kBubbleScaleLimit, 0));
}

// The leading digits of the field's first three characters, at most 300.
i32 ReadBubbleScale(HWND page) {
    // Room for three characters and the terminator. The zero fill ends the digit loop at once when
    // the field is empty, which gives 0.
    char16_t text[4] = {};
    GetDlgItemTextW(page, kScaleEdit, text, 4);
    i32 value = 0;
    // Stops at the first character that is not a digit: "45%" gives 45, and "999" gives 999, which
    // the next line cuts to 300.
    for (i32 i = 0; i < 3 && IsDigitChar(text[i]); ++i) value = value * 10 + DigitCharValue(text[i]);
    return value > kBubbleScaleLimit ? kBubbleScaleLimit : value;
}

LONG_PTR LeaveOptionsPage(HWND page) {
    Chart* c = &OptionsState->chart;
    // For other chart types the controls are disabled, and the stored bubble settings are left
    // untouched.
    if (c->type != ChartBubble) return 0;
    // The stored values are 1 for area and 2 for width; anything but a ticked area button counts
    // as width.
    c->bubbleSizeRepresents = IsDlgItemChecked(page, kAreaRadio) ? 1 : 2;
    c->bubbleShowNegative = IsDlgItemChecked(page, kNegativeCheck);
    c->bubbleScale = ReadBubbleScale(page);
    return 0;
}

} // namespace

INT_PTR FormatChartGeneralPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            GeneralState = ChartPageParam<ChartEditState>(lParam);
            InitGeneralPage(page);
            return TRUE;
        case WM_COMMAND:
            // The one button that acts at once; the other controls of the page are read when it is
            // left.
            if (LOWORD(wParam) == kTitleFont && HIWORD(wParam) == BN_CLICKED) TitleFontButton(page, kTitleEdit);
            return TRUE;
        default: break;
    }
    const NMHDR* nm = ChartNotification(message, lParam);
    if (nm == nullptr || GeneralState == nullptr) return FALSE;
    if (nm->code == PSN_SETACTIVE) {
        FormatSheetStartPage = kChartPageGeneral;
        StartTitleEdit(ChartTitle(&GeneralState->chart));
        return SetPageResult(page, 0);
    }
    if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, LeaveGeneralPage(page));
    return FALSE;
}

INT_PTR FormatChartXAxisPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return AxisPageProc(kXPage, page, message, wParam, lParam);
}

INT_PTR FormatChartYAxisPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    return AxisPageProc(kYPage, page, message, wParam, lParam);
}

INT_PTR FormatChartLegendPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            LegendState = ChartPageParam<ChartEditState>(lParam);
            InitLegendPage(page);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == kShowLegend) {
                // Stored at the click, because both the enabling below and LeaveLegendPage work
                // from this flag.
                LegendState->chart.legendShown = IsDlgItemChecked(page, kShowLegend);
                EnableLegendControls(page, LegendState->chart.legendShown);
            } else if (LOWORD(wParam) == kLegendFont && HIWORD(wParam) == BN_CLICKED) {
                EditFontWithSheet(page, ChartText(kChLegend), &LegendState->legendFont);
            }
            return TRUE;
        default: break;
    }
    const NMHDR* nm = ChartNotification(message, lParam);
    if (nm == nullptr || LegendState == nullptr) return FALSE;
    if (nm->code == PSN_SETACTIVE) {
        FormatSheetStartPage = kChartPageLegend;
        // InitLegendPage does not set the enabled state, so it is brought in line with the flag at
        // each activation.
        EnableLegendControls(page, LegendState->chart.legendShown);
        return SetPageResult(page, 0);
    }
    if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, LeaveLegendPage(page));
    return FALSE;
}

INT_PTR FormatChartOptionsPageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        OptionsState = ChartPageParam<ChartEditState>(lParam);
        InitOptionsPage(page);
        return TRUE;
    }
    const NMHDR* nm = ChartNotification(message, lParam);
    if (nm == nullptr || OptionsState == nullptr) return FALSE;
    if (nm->code == PSN_SETACTIVE) {
        // Decided at each activation, since the type may have changed on the General page after
        // this page was created.
        EnableBubbleOptionControls(page, OptionsState->chart.type == ChartBubble);
        return SetPageResult(page, 0);
    }
    if (nm->code == PSN_KILLACTIVE) return SetPageResult(page, LeaveOptionsPage(page));
    return FALSE;
}

// Builds the six pages over one shared state and runs the sheet. The state must outlive the call,
// because the pages work on it directly through their static pointers.
INT_PTR ShowFormatChartSheet(ChartEditState* state) {
    // Comes first, because the pages below name the templates by id.
    RegisterChartDialogTemplates();
    struct PageRow {
        int templateId;
        int title;
        DLGPROC proc;
    };
    // The rows must stand in the order of the kChartPage constants, since the start page is an
    // index into them. The X and Y rows share a template and differ only in title and procedure.
    static constexpr PageRow kRows[6] = {
        {750, kChGeneral, FormatChartGeneralPageProc},  {770, kChSeries, FormatChartSeriesPageProc},
        {782, kChXAxis, FormatChartXAxisPageProc},      {782, kChYAxis, FormatChartYAxisPageProc},
        {1580, kChOptions, FormatChartOptionsPageProc}, {820, kChLegend, FormatChartLegendPageProc},
    };
    PROPSHEETPAGEW pages[6];
    // Added to each template id, so a result of 1 turns 750 into 751. Each page therefore needs a
    // template under both ids.
    const i32 large = UseLargeTemplates();
    for (int i = 0; i < 6; ++i)
        InitPropertyPage(&pages[i], kRows[i].templateId + large, ChartText(kRows[i].title), kRows[i].proc,
                         reinterpret_cast<LPARAM>(state));
    // A remembered position outside 0 to 5 opens the General page instead.
    const i32 start = FormatSheetStartPage >= 0 && FormatSheetStartPage < 6 ? FormatSheetStartPage : 0;
    return ShowPropertySheet(ChartText(kChCaption), pages, 6, start, nullptr);
}
