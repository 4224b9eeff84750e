/*
 * Implements TField's behaviour. Every read goes through GetData, which returns the value being
 * validated or else asks the owning dataset's GetFieldData. Every write goes through SetData,
 * which runs Normalize and then the dataset's SetFieldData, and the typed As* getters and setters
 * are thin wrappers over these two. Display property setters send a data event to an open dataset,
 * and changes to name, kind or type bump a counter shared by all fields. Moving a field between
 * datasets needs both datasets closed and keeps their field lists in step.
 */
#include "framework/data/field.h"

#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/dataset.h"
#include "framework/data/dbconsts.h"
#include "framework/data/dberror.h"

namespace tv {

// The counter starts at 1 and is only ever increased, by ShapeChanged. All fields share it, so a
// change to any one field's name, kind or type gives every holder a new number to compare against.
std::atomic<std::uint64_t> TField::shapeVersion_{1};

TField::TField(TComponent* owner) : TComponent(owner) {}

// Leaves the dataset's field list and drops the free notification on the lookup dataset, so
// neither keeps a pointer to this field. FieldListChanged is skipped while the dataset is itself
// being destroyed.
TField::~TField() {
    if (dataSet_) {
        dataSet_->Fields().Remove(this);
        if (!dataSet_->ComponentState().Contains(csDestroying)) dataSet_->FieldListChanged();
    }
    if (lookupDataSet_) lookupDataSet_->RemoveFreeNotification(this);
}

// Both CheckInactive calls run before any list changes, so if either dataset is open the call
// raises and the field stays where it was. The field is added to the new list before it leaves the
// old one, and both datasets then get FieldListChanged.
void TField::SetDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    if (dataSet_) dataSet_->CheckInactive();
    if (dataSet) {
        dataSet->CheckInactive();
        dataSet->Fields().Add(this);
    }
    if (dataSet_) {
        dataSet_->Fields().Remove(this);
        dataSet_->FieldListChanged();
    }
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->FieldListChanged();
}

TComponent* TField::GetParentComponent() const { return dataSet_; }

void TField::SetParentComponent(TComponent* parent) {
    if (auto* ds = dynamic_cast<TDataSet*>(parent)) SetDataSet(ds);
}

// A rename that differs only in case, such as "price" to "Price", skips the duplicate check. On a
// duplicate the error is raised before the assignment, so the old name stays. ShapeChanged runs on
// every call that gets past the check, even when the name is unchanged.
void TField::SetFieldName(const std::string& name) {
    if (dataSet_ && name != fieldName_ && !SameText(name, fieldName_) && dataSet_->FindField(name))
        DatabaseError(Format(LoadResString(dbconsts::SDuplicateFieldName), name), dataSet_);
    fieldName_ = name;
    ShapeChanged();
}

void TField::SetDisplayLabel(const std::string& s) {
    // A label equal to the name is stored empty so that it keeps following the name: a field "Qty"
    // given the label "Qty" and then renamed to "Amount" reads "Amount".
    displayLabel_ = s == fieldName_ ? std::string() : s;
    PropertyChanged(true);
}

void TField::SetDisplayWidth(int w) {
    displayWidth_ = w;
    PropertyChanged(true);
}

void TField::SetDisplayFormat(const std::string& f) {
    displayFormat_ = f;
    PropertyChanged(false);
}

void TField::SetAlignment(TAlignment a) {
    alignment_ = a;
    PropertyChanged(false);
}

void TField::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    PropertyChanged(true);
}

// Unlike most setters here, this one sends no data event and makes no shape change.
void TField::SetSize(int s) {
    if (dataSet_) dataSet_->CheckInactive();
    size_ = s;
}

void TField::SetCurrency(bool c) {
    currency_ = c;
    PropertyChanged(false);
}

// Returns -1 when the field has no dataset; SetIndex then does nothing.
int TField::Index() const { return dataSet_ ? dataSet_->Fields().IndexOf(this) : -1; }

void TField::SetIndex(int index) {
    if (!dataSet_) return;
    dataSet_->Fields().Move(this, index);
    dataSet_->FieldListChanged();
}

void TField::SetFieldKind(TFieldKind k) {
    if (dataSet_) dataSet_->CheckInactive();
    fieldKind_ = k;
    ShapeChanged();
}

bool TField::IsIndexField() const { return dataSet_ && dataSet_->FieldIsIndexed(this); }

// A read-only field, a missing dataset or an unmodifiable dataset rule out every kind. Calculated
// and aggregate fields always give false. A lookup field also needs a lookup dataset, and every
// field named in KeyFields must be modifiable; the check recurses when a key field is itself a
// lookup.
bool TField::CanModify() const {
    if (readOnly_ || !dataSet_ || !dataSet_->CanModify()) return false;
    if (fieldKind_ == fkCalculated || fieldKind_ == fkAggregate) return false;
    if (fieldKind_ == fkLookup) {
        if (!lookupDataSet_) return false;
        for (TField* f : dataSet_->GetFieldList(keyFields_))
            if (!f->CanModify()) return false;
    }
    return true;
}

void TField::SetLookupDataSet(TDataSet* ds) {
    if (ds == lookupDataSet_) return;
    if (lookupDataSet_) lookupDataSet_->RemoveFreeNotification(this);
    lookupDataSet_ = ds;
    if (ds) ds->FreeNotification(this);
}

// Clears the lookup reference when that dataset is removed, so CanModify and SetLookupDataSet do
// not reach a freed dataset.
void TField::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == lookupDataSet_) lookupDataSet_ = nullptr;
}

Variant TField::GetData() const {
    // During OnValidate every reader, typed or untyped, sees the value being validated instead of
    // the stored one.
    if (validating_) return validatingValue_;
    Variant v;
    // With no dataset, or when the dataset gives no value, the read is Null; the typed readers
    // turn that into 0, false or empty.
    if (!dataSet_ || !dataSet_->GetFieldData(this, v)) return Null();
    return v;
}

void TField::SetData(const Variant& v) {
    // Without a dataset the write raises SFieldValueError naming the field. Otherwise Normalize,
    // which subclasses override to convert and range-check, runs before the dataset stores
    // anything, so a rejected value leaves the record unchanged.
    if (!dataSet_) DatabaseError(Format(LoadResString(dbconsts::SFieldValueError), DisplayName()));
    dataSet_->SetFieldData(this, Normalize(v));
}

Variant TField::AsVariant() const { return GetData(); }
void TField::SetAsVariant(const Variant& v) { SetData(v); }

std::string TField::AsString() const {
    const Variant v = GetData();
    if (v.IsNull() || v.IsEmpty()) return {};
    return VarToStr(v);
}

void TField::SetAsString(const std::string& s) { SetAsVariant(Variant(s)); }

// Example: field "Qty" with the type name "Integer" gives "Could not convert value of field 'Qty'
// to Integer".
void TField::ConvertError(const std::string& typeName) const {
    DatabaseError(Format(LoadResString(dbconsts::SInvalidValueConversion), DisplayName(), typeName));
}

// Each number is formatted with FloatToStr, and the display name goes second, after the value.
void TField::RangeError(double value, double min, double max) const {
    DatabaseError(Format(LoadResString(dbconsts::SFieldRangeError), FloatToStr(value), DisplayName(), FloatToStr(min),
                         FloatToStr(max)));
}

// Reading converts the stored value; a value that cannot become the asked
// type is a database error naming the field.
#define TV_FIELD_CONVERT(Expr, Name)                                                                                   \
    try {                                                                                                              \
        return Expr;                                                                                                   \
    } catch (const EDatabaseError&) {                                                                                  \
        throw;                                                                                                         \
    } catch (const Exception&) {                                                                                       \
        ConvertError(Name);                                                                                            \
    }
// Null and Empty return Zero without any conversion. Inside TV_FIELD_CONVERT, EDatabaseError is
// caught first so that a database error passes through unchanged; any other Exception becomes
// ConvertError with the given type name.
#define TV_FIELD_READ(Expr, Name, Zero)                                                                                \
    {                                                                                                                  \
        const Variant v = GetData();                                                                                   \
        if (v.IsNull() || v.IsEmpty()) return Zero;                                                                    \
        TV_FIELD_CONVERT(Expr, Name)                                                                                   \
    }

// clang-format off
std::int64_t TField::LargeIntOf(const Variant& v) const { TV_FIELD_CONVERT(v.AsInt64(), "Largeint") }
// These convert a value that has already been read and do no Null check, so the caller must pass a
// non-Null value.
double TField::FloatOf(const Variant& v) const { TV_FIELD_CONVERT(v.AsDouble(), "Float") }
TDateTime TField::DateTimeOf(const Variant& v) const { TV_FIELD_CONVERT(v.AsDateTime(), "DateTime") }

// In these readers, AsBCD converts a currency variant through CurrToBcd and any other value
// through a double.
int TField::AsInteger() const TV_FIELD_READ(v.AsInteger(), "Integer", 0)
std::int64_t TField::AsLargeInt() const TV_FIELD_READ(v.AsInt64(), "Largeint", 0)
double TField::AsFloat() const TV_FIELD_READ(v.AsDouble(), "Float", 0.0)
tv::Currency TField::AsCurrency() const TV_FIELD_READ(v.AsCurrency(), "Currency", tv::Currency())
bool TField::AsBoolean() const TV_FIELD_READ(v.AsBoolean(), "Boolean", false)
TDateTime TField::AsDateTime() const TV_FIELD_READ(v.AsDateTime(), "DateTime", TDateTime())
TBcd TField::AsBCD() const
    TV_FIELD_READ(v.VarType() == varCurrency ? CurrToBcd(v.AsCurrency()) : DoubleToBcd(v.AsDouble()), "BCD", TBcd())

#undef TV_FIELD_READ
#undef TV_FIELD_CONVERT

void TField::SetAsInteger(int v) { SetAsVariant(Variant(v)); }
// clang-format on
void TField::SetAsLargeInt(std::int64_t v) { SetAsVariant(Variant(static_cast<long long>(v))); }
void TField::SetAsFloat(double v) { SetAsVariant(Variant(v)); }
void TField::SetAsCurrency(tv::Currency v) { SetAsVariant(Variant(v)); }
// The BCD is passed on as a double variant, the same path SetAsFloat takes.
void TField::SetAsBCD(const TBcd& v) { SetAsVariant(Variant(BcdToDouble(v))); }
void TField::SetAsBoolean(bool v) { SetAsVariant(Variant(v)); }
void TField::SetAsDateTime(TDateTime v) { SetAsVariant(Variant(v)); }

// Empty counts as null too, matching the typed readers.
bool TField::IsNull() const {
    const Variant v = GetData();
    return v.IsNull() || v.IsEmpty();
}

// OldValue is Null without a dataset. NewValue is GetData, so during OnValidate it returns the
// value being validated.
Variant TField::OldValue() const { return dataSet_ ? dataSet_->GetFieldOldValue(this) : Null(); }
Variant TField::NewValue() const { return GetData(); }

// An OnSetText handler takes the place of SetAsString entirely, so it must write the value itself.
void TField::SetText(const std::string& s) {
    if (OnSetText)
        OnSetText(this, s);
    else
        SetAsString(s);
}

// OnGetText starts from empty text and takes the place of AppendText. The const_cast is needed
// because the event takes a non-const sender.
std::string TField::GetTextEvent(bool display) const {
    std::string text;
    if (OnGetText)
        OnGetText(const_cast<TField*>(this), text, display);
    else
        AppendText(text, display);
    return text;
}

void TField::AppendText(std::string& out, bool) const { out += AsString(); }

bool TField::IsValidChar(char32_t c) const { return c >= 32; }

void TField::FocusControl() {
    // Does nothing unless the dataset is open.
    if (!dataSet_ || !dataSet_->Active()) return;
    TField* ref = this;
    // The address of the local ref is valid only during DataEvent, so a receiver may read it then
    // but must not keep it.
    dataSet_->DataEvent(deFocusControl, reinterpret_cast<std::intptr_t>(&ref));
}

Variant TField::Normalize(const Variant& v) const { return v; }

void TField::Validate(const Variant& value) {
    // Without a handler, no validating state is set.
    if (!OnValidate) return;
    // The guard clears the flag and the value when OnValidate returns or throws, so reads return
    // to the stored value either way.
    struct Guard {
        TField* f;
        ~Guard() {
            f->validating_ = false;
            f->validatingValue_ = Variant();
        }
    } guard{this};
    validatingValue_ = value;
    validating_ = true;
    OnValidate(this);
}

void TField::Change() {
    if (OnChange) OnChange(this);
}

// Layout changes (label, width, visibility) send deLayoutChange; format, alignment and currency
// changes send deDataSetChange. A closed dataset gets no event.
void TField::PropertyChanged(bool layout) {
    if (dataSet_ && dataSet_->Active()) dataSet_->DataEvent(layout ? deLayoutChange : deDataSetChange, 0);
}

} // namespace tv
