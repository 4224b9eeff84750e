/*
 * Declares the grid's option enumerations with the TSet types built on them, the kinds and
 * assigned-value flags of columns, and the std::function signatures of the grid's events. Each
 * enumeration paired with an extern TEnumInfo has its name table in gridtypes.cpp, whose strings
 * follow the enumerators' order. TColumnsStateEh, TColumnEhType, TColumnEhValue and
 * TGridDrawStateEhFlag have no such table. Event parameters passed by non-const reference, such as
 * background, enabled, handled or text, are values a handler may overwrite for the caller to read
 * back.
 */
#pragma once
// Option sets, kinds and event types of the data grid and its columns.
#include <cstdint>
#include <functional>
#include <string>

#include "core/properties.h"
#include "core/sets.h"
#include "core/variant.h"
#include "framework/ui/checkcontrols.h"
#include "framework/ui/controls.h"
#include "framework/ui/grids/gridtypes.h"

namespace tv {

// These classes are only declared here. Wherever this header names them, it takes a pointer, so
// their definitions are not needed.
class TColumnEh;
class TCustomDBGridEh;
class TColCellParamsEh;
class TColumnDefValuesEh;
class TFont;
class TField;

// Values run 0 to 12 in the order written. TDBGridOptionInfo lists the names at the same
// positions, so a new option goes into both at the same place.
enum TDBGridOption {
    dgEditing,
    dgAlwaysShowEditor,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgRowSelect,
    dgAlwaysShowSelection,
    dgConfirmDelete,
    dgCancelOnExit,
    dgMultiSelect
};
using TDBGridOptions = TSet<TDBGridOption>;
extern const TEnumInfo TDBGridOptionInfo;

// clang-format off
enum TDBGridEhOption {
    // Eighteen options with values 0 to 17, each matched by the string at the same position in
    // TDBGridEhOptionInfo.
    dghFixed3D, dghFrozen3D, dghFooter3D, dghData3D, dghResizeWholeRightPart, dghHighlightFocus,
    dghClearSelection, dghFitRowHeightToText, dghAutoSortMarking, dghMultiSortMarking, dghEnterAsTab,
    // TIncSearchStateEh::Wanted reads both search options. dghIncSearch wants the search when
    // editing is off or the current column can't be modified. dghPreferIncSearch wants it when the
    // editor is neither always shown nor visible.
    dghTraceColSizing, dghIncSearch, dghPreferIncSearch, dghRowHighlight, dghDblClickOptimizeColWidth,
    dghDialogFind, dghRecordMoving
};
// clang-format on
using TDBGridEhOptions = TSet<TDBGridEhOption>;
extern const TEnumInfo TDBGridEhOptionInfo;

enum TDBGridEhAllowedOperation { alopInsertEh, alopUpdateEh, alopDeleteEh, alopAppendEh };
using TDBGridEhAllowedOperations = TSet<TDBGridEhAllowedOperation>;
extern const TEnumInfo TDBGridEhAllowedOperationInfo;

// TDBGridEhAllowedSelections is a set of these kinds, so a grid can permit several selection
// shapes at once.
enum TDBGridEhSelectionType { gstNon, gstRecordBookmarks, gstRectangle, gstColumns, gstAll };
using TDBGridEhAllowedSelections = TSet<TDBGridEhSelectionType>;
extern const TEnumInfo TDBGridEhSelectionTypeInfo;

enum TGridEhEditAction { geaCutEh, geaCopyEh, geaPasteEh, geaDeleteEh, geaSelectAllEh };
using TGridEhEditActions = TSet<TGridEhEditAction>;
extern const TEnumInfo TGridEhEditActionInfo;

enum TColumnButtonStyleEh { cbsAuto, cbsEllipsis, cbsNone, cbsUpDown, cbsDropDown };
extern const TEnumInfo TColumnButtonStyleEhInfo;

// TGetBtnParamsEvent takes this type by reference, so a handler can change the marker drawn on a
// title button.
enum TSortMarkerEh { smNoneEh, smDownEh, smUpEh };
extern const TEnumInfo TSortMarkerEhInfo;

enum TTextOrientationEh { tohHorizontal, tohVertical };
extern const TEnumInfo TTextOrientationEhInfo;

enum TTextLayout { tlTop, tlCenter, tlBottom };
extern const TEnumInfo TTextLayoutInfo;

enum TScrollBarVisibleModeEh { sbAlwaysShowEh, sbNeverShowEh, sbAutoShowEh };
extern const TEnumInfo TScrollBarVisibleModeEhInfo;

// Unlike the option enumerations above, this one has no name table.
enum TColumnsStateEh { csDefault, csCustomized };

// Column kinds, in the order they are tested.
enum TColumnEhType {
    // The values are written out, so they stay fixed even if the list is reordered.
    ctCommon = 0,
    ctPickList = 1,
    ctLookupField = 2,
    ctKeyPickList = 3,
    ctKeyImageList = 4,
    ctCheckboxes = 5
};

// Assigned-value flags of a column (its title's among them).
// clang-format off
enum TColumnEhValue {
    // Twenty-eight flags with values 0 to 27, gathered in TColumnEhValues. cvTitleColor through
    // cvTitleOrientation are the title's flags. No name table is declared for them.
    cvColor, cvWidth, cvFont, cvAlignment, cvReadOnly, cvTitleColor, cvTitleCaption, cvTitleAlignment,
    cvTitleFont, cvTitleButton, cvTitleEndEllipsis, cvTitleToolTips, cvTitleOrientation, cvImeMode, cvImeName,
    cvWordWrap, cvLookupDisplayFields, cvCheckboxes, cvAlwaysShowEditButton, cvEndEllipsis, cvAutoDropDown,
    cvDblClickNextVal, cvToolTips, cvDropDownSizing, cvDropDownShowTitles, cvLayout, cvHighlightRequired,
    cvBiDiMode
};
// clang-format on
using TColumnEhValues = TSet<TColumnEhValue>;

// Per-cell draw state of the data grid.
enum TGridDrawStateEhFlag { gdsSelected, gdsFocused, gdsFixed };

using TDrawColumnEhCellEvent =
    std::function<void(TObject* sender, const win::RECT& rect, int dataCol, TColumnEh* column, TGridDrawState state)>;
using TDrawDataCellEvent =
    std::function<void(TObject* sender, const win::RECT& rect, TField* field, TGridDrawState state)>;
using TDrawFooterCellEvent = std::function<void(TObject* sender, int dataCol, int row, TColumnEh* column,
                                                const win::RECT& rect, TGridDrawState state)>;
using TDBGridEhClickEvent = std::function<void(TColumnEh* column)>;
using TTitleEhClickEvent = std::function<void(TObject* sender, int aCol, TColumnEh* column)>;
using TCheckTitleEhBtnEvent = std::function<void(TObject* sender, int aCol, TColumnEh* column, bool& enabled)>;
using TGetCellEhParamsEvent =
    std::function<void(TObject* sender, TColumnEh* column, TFont* font, TColor& background, TGridDrawState state)>;
using TGetFooterParamsEvent =
    std::function<void(TObject* sender, int dataCol, int row, TColumnEh* column, TFont* font, TColor& background,
                       TAlignment& alignment, TGridDrawState state, std::string& text)>;
using TGetBtnParamsEvent = std::function<void(TObject* sender, TColumnEh* column, TFont* font, TColor& background,
                                              TSortMarkerEh& sortMarker, bool isDown)>;
// Declared next to its only use here. The move-records event takes it by pointer.
class TBookmarkListEh;
// Moves (or, checking only, tells whether it could move) the records to stand
// before record number `target`, at tree level `level`.
using TGridMoveRecordsEventEh =
    std::function<bool(TObject* sender, TBookmarkListEh* bookmarks, int target, int level, bool checkOnly)>;
using TColCellParamsEvent = std::function<void(TObject* sender, bool editMode, TColCellParamsEh* params)>;
using TColumnNotInListEvent = std::function<void(TObject* sender, const std::string& newText, bool& recheckInList)>;
using TColumnUpdateDataEvent =
    std::function<void(TObject* sender, std::string& text, Variant& value, bool& useText, bool& handled)>;
using TButtonClickEventEh = std::function<void(TObject* sender, bool& handled)>;
using TButtonDownEventEh = std::function<void(TObject* sender, bool topButton, bool& autoRepeat, bool& handled)>;
using TCheckDrawRequiredStateEvent = std::function<void(TObject* sender, const std::string& text, bool& drawState)>;

// One level of a tree's indent in pixels; a node's button fills its last level.
inline constexpr int kTreeLevelWidthEh = 18;

// The grid's private message that runs a deferred relayout.
inline constexpr unsigned WM_DEFERREDLAYOUTEH = 0x0400 + 100;

} // namespace tv
