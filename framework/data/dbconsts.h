/*
 * Declares the dataset layer's error texts as resource strings in tv::dbconsts. Each text is a
 * template, and the raising code fills its %s slots in order, as field.cpp does with
 * Format(LoadResString(...), ...). A translated catalog entry must keep the same number and order
 * of %s slots as the English text, because the callers' argument lists stay the same whatever the
 * language. Texts without a slot, such as SFieldIndexError or SDataSetClosed, are raised exactly
 * as they stand.
 */
#pragma once
// Texts of the dataset layer's errors: resource strings, read through the
// loader (LoadResString) where they are raised, so that the catalogs give them
// in the user's language. The central error handler of the station recognises
// some by their beginning ("Field", "key"), in English or as the catalog gives
// them.
#include "core/resourcestrings.h"

namespace tv::dbconsts {

// Callers pass arguments in slot order. SFieldRangeError takes the value, the field's display
// name, then the minimum and maximum, so RangeError(300, 0, 255) on field 'Qty' gives "300 is not
// a valid value for field 'Qty'. The allowed range is 0 to 255". SInvalidValueConversion takes the
// display name, then a type name. SDuplicateFieldName takes the new name. SRecordChanged and
// SNoRecordsAffected share an English text but are separate entries, so a catalog may word them
// differently.
TV_RESOURCESTRING(SFieldNotFound, "Field '%s' not found")
TV_RESOURCESTRING(SFieldRequired, "Field '%s' must have a value")
TV_RESOURCESTRING(SFieldReadOnly, "Field '%s' cannot be modified")
TV_RESOURCESTRING(SFieldValueError, "Invalid value for field '%s'")
TV_RESOURCESTRING(SFieldTypeMismatch, "Type mismatch for field '%s', expecting: %s actual: %s")
TV_RESOURCESTRING(SFieldRangeError, "%s is not a valid value for field '%s'. The allowed range is %s to %s")
TV_RESOURCESTRING(SInvalidIntegerValue, "'%s' is not a valid integer value for field '%s'")
TV_RESOURCESTRING(SInvalidFloatValue, "'%s' is not a valid floating point value for field '%s'")
TV_RESOURCESTRING(SInvalidBoolValue, "'%s' is not a valid boolean value for field '%s'")
TV_RESOURCESTRING(SInvalidDateValue, "'%s' is not a valid date and time value for field '%s'")
TV_RESOURCESTRING(SInvalidValueConversion, "Could not convert value of field '%s' to %s")
TV_RESOURCESTRING(SDuplicateFieldName, "Duplicate field name '%s'")
TV_RESOURCESTRING(SFieldIndexError, "Field index out of range")
TV_RESOURCESTRING(SNoFieldDefs, "Field definitions missing")
TV_RESOURCESTRING(SDataSetOpen, "Cannot perform this operation on an open dataset")
TV_RESOURCESTRING(SDataSetClosed, "Cannot perform this operation on a closed dataset")
TV_RESOURCESTRING(SNotEditing, "Dataset not in edit or insert mode")
TV_RESOURCESTRING(SDataSetReadOnly, "Cannot modify a read-only dataset")
TV_RESOURCESTRING(SDataSetEmpty, "Cannot perform this operation on an empty dataset")
TV_RESOURCESTRING(SRecordNotFound, "Record not found")
TV_RESOURCESTRING(SBookmarkNotFound, "Bookmark not found")
TV_RESOURCESTRING(SCircularDataLink, "Circular datalinks are not allowed")
TV_RESOURCESTRING(SDataSourceChange, "DataSource cannot be changed")
TV_RESOURCESTRING(SFieldIsCalculated, "Field '%s' cannot be used here: it is calculated")
TV_RESOURCESTRING(SLookupInfoError, "Lookup information for field '%s' is incomplete")
TV_RESOURCESTRING(SFieldCountMismatch, "Number of values does not match the number of fields")
TV_RESOURCESTRING(SRecordChanged, "Record not found or changed by another user")
TV_RESOURCESTRING(SKeyViolation, "key violation.")
TV_RESOURCESTRING(SIndexNotFound, "Index '%s' not found")
TV_RESOURCESTRING(SDuplicateIndexName, "Duplicate index name '%s'")
TV_RESOURCESTRING(SNoIndexFields, "Index '%s' has no fields")
TV_RESOURCESTRING(SNoDataProvider, "Missing data provider or data packet")
TV_RESOURCESTRING(SProviderNotFound, "Provider '%s' not found")
TV_RESOURCESTRING(SNoCommandText, "Provider does not allow command text")
TV_RESOURCESTRING(SNoDataSet, "Missing DataSet property")
TV_RESOURCESTRING(SNoSQLResolver, "The source dataset of the provider cannot apply updates")
TV_RESOURCESTRING(SNoTableName, "Unable to resolve records: table name unknown")
TV_RESOURCESTRING(SNoKeyFields, "Unable to find record. No key specified")
TV_RESOURCESTRING(SNoRecordsAffected, "Record not found or changed by another user")
TV_RESOURCESTRING(SNestedTooDeep, "The update of records was interrupted by an earlier error")
TV_RESOURCESTRING(SParamNotFound, "Parameter '%s' not found")

// Filter expressions.
TV_RESOURCESTRING(SExprTermination, "Filter expression incorrectly terminated")
TV_RESOURCESTRING(SExprNameError, "Unterminated field name")
TV_RESOURCESTRING(SExprStringError, "Unterminated string constant")
TV_RESOURCESTRING(SExprInvalidChar, "Invalid filter expression character: '%s'")
TV_RESOURCESTRING(SExprNoRParen, "')' expected but %s found")
TV_RESOURCESTRING(SExprExpected, "Expression expected but %s found")
TV_RESOURCESTRING(SExprBadNullTest, "NULL only allowed with '=' and '<>'")
TV_RESOURCESTRING(SExprIncorrect, "Incorrectly formed filter expression")
TV_RESOURCESTRING(SExprNothing, "nothing")
TV_RESOURCESTRING(SExprBadCompare, "Cannot compare field '%s' with %s")

} // namespace tv::dbconsts
