/*
 * Defines the name tables that gridtypes.h declares extern. Each table pairs the type's name with
 * the names of its enumerators, in the order the enum declares them, so the string at position n
 * names the enumerator whose value is n.
 */
#include "grid/gridtypes.h"

namespace tv {

// Thirteen names, dgEditing (0) through dgMultiSelect (12). Adding, removing or reordering an
// option in the enum needs the same change here, or names and values drift apart.
const TEnumInfo TDBGridOptionInfo{"TDBGridOption",
                                  {"dgEditing", "dgAlwaysShowEditor", "dgTitles", "dgIndicator", "dgColumnResize",
                                   "dgColLines", "dgRowLines", "dgTabs", "dgRowSelect", "dgAlwaysShowSelection",
                                   "dgConfirmDelete", "dgCancelOnExit", "dgMultiSelect"}};
// Eighteen names, matching dghFixed3D (0) through dghRecordMoving (17) one for one.
const TEnumInfo TDBGridEhOptionInfo{"TDBGridEhOption",
                                    {"dghFixed3D", "dghFrozen3D", "dghFooter3D", "dghData3D", "dghResizeWholeRightPart",
                                     "dghHighlightFocus", "dghClearSelection", "dghFitRowHeightToText",
                                     "dghAutoSortMarking", "dghMultiSortMarking", "dghEnterAsTab", "dghTraceColSizing",
                                     "dghIncSearch", "dghPreferIncSearch", "dghRowHighlight",
                                     "dghDblClickOptimizeColWidth", "dghDialogFind", "dghRecordMoving"}};
const TEnumInfo TDBGridEhAllowedOperationInfo{"TDBGridEhAllowedOperation",
                                              {"alopInsertEh", "alopUpdateEh", "alopDeleteEh", "alopAppendEh"}};
const TEnumInfo TDBGridEhSelectionTypeInfo{"TDBGridEhSelectionType",
                                           {"gstNon", "gstRecordBookmarks", "gstRectangle", "gstColumns", "gstAll"}};
const TEnumInfo TGridEhEditActionInfo{"TGridEhEditAction",
                                      {"geaCutEh", "geaCopyEh", "geaPasteEh", "geaDeleteEh", "geaSelectAllEh"}};
const TEnumInfo TColumnButtonStyleEhInfo{"TColumnButtonStyleEh",
                                         {"cbsAuto", "cbsEllipsis", "cbsNone", "cbsUpDown", "cbsDropDown"}};
// Position gives the value: smNoneEh is 0, smDownEh 1 and smUpEh 2, as in the enum.
const TEnumInfo TSortMarkerEhInfo{"TSortMarkerEh", {"smNoneEh", "smDownEh", "smUpEh"}};
const TEnumInfo TTextOrientationEhInfo{"TTextOrientationEh", {"tohHorizontal", "tohVertical"}};
const TEnumInfo TTextLayoutInfo{"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}};
const TEnumInfo TScrollBarVisibleModeEhInfo{"TScrollBarVisibleModeEh",
                                            {"sbAlwaysShowEh", "sbNeverShowEh", "sbAutoShowEh"}};

} // namespace tv
