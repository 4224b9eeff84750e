// The published properties of the dataset layer's components, as stored form
// definitions name them, and the registration of their classes by name.
#include "core/properties.h"
#include "core/unitinit.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_blob.h"
#include "framework/data/fields_boolean.h"
#include "framework/data/fields_datetime.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"

namespace tv {

namespace {

// Each TEnumInfo lists its names in the same order as its enum in dbtypes.h, so a name's position
// is the ordinal it stands for. A new enumerator needs its name inserted at the same place, and
// renaming an entry changes what stored definitions must contain.
const TEnumInfo AlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TEnumInfo FieldKindInfo{"TFieldKind", {"fkData", "fkCalculated", "fkLookup", "fkInternalCalc", "fkAggregate"}};
const TEnumInfo ProviderFlagInfo{"TProviderFlag", {"pfInUpdate", "pfInWhere", "pfInKey", "pfHidden"}};
const TEnumInfo UpdateModeInfo{"TUpdateMode", {"upWhereAll", "upWhereChanged", "upWhereKeyOnly"}};
// There are sixteen names, one for each TProviderOption, in declaration order. A stored Options
// set is read and written by these exact spellings.
const TEnumInfo ProviderOptionInfo{
    "TProviderOption",
    {"poFetchBlobsOnDemand", "poFetchDetailsOnDemand", "poIncFieldProps", "poCascadeDeletes", "poCascadeUpdates",
     "poReadOnly", "poAllowMultiRecordUpdates", "poDisableInserts", "poDisableEdits", "poDisableDeletes", "poNoReset",
     "poAutoRefresh", "poPropogateChanges", "poAllowCommandText", "poRetainServerOrder", "poUseQuoteChar"}};

} // namespace

// Each Default given here equals the member's initializer in field.h (taLeftJustify, fkData,
// {pfInUpdate, pfInWhere}, 0, false, true), so a freshly constructed field matches its published
// defaults. Changing one side without the other makes them disagree.
void TField::Publish(TPublisher& p) {
    p.Enum("Alignment", &TField::Alignment, &TField::SetAlignment, AlignmentInfo).Default(taLeftJustify);
    // DisplayLabel() falls back to the field name, and SetDisplayLabel stores an empty label when
    // given the name, so an unset label is not written. A field "Price" labelled "Price" stores
    // nothing; one labelled "Unit price" stores that text.
    p.String("DisplayLabel", &TField::DisplayLabel, &TField::SetDisplayLabel).StoredIf([](TObject* o) {
        return static_cast<TField*>(o)->DisplayLabel() != static_cast<TField*>(o)->FieldName();
    });
    // While unset, DisplayWidth() returns a computed width (Size, or 10 when Size is 0), so there
    // is no fixed default to compare against. A width that is written and read back goes through
    // SetDisplayWidth and stays fixed. For example, with Size 20 and no width set, 20 is written;
    // after loading, changing Size to 30 still leaves the width at 20.
    p.Integer("DisplayWidth", &TField::DisplayWidth, &TField::SetDisplayWidth).NoDefault();
    p.String("DisplayFormat", &TField::DisplayFormat, &TField::SetDisplayFormat);
    p.String("EditFormat", &TField::EditFormat, &TField::SetEditFormat);
    p.String("EditMask", &TField::EditMask, &TField::SetEditMask);
    // SetFieldKind and SetSize call CheckInactive on the field's dataset, so assigning either
    // raises while that dataset is open. SetFieldKind also bumps TField::ShapeVersion.
    p.Enum("FieldKind", &TField::FieldKind, &TField::SetFieldKind, FieldKindInfo).Default(fkData);
    // SetFieldName raises SDuplicateFieldName when the dataset finds another field with the new
    // name. A name that differs from the current one only in case is not checked.
    p.String("FieldName", &TField::FieldName, &TField::SetFieldName);
    // SetLookupDataSet registers a free notification on the lookup dataset, and
    // TField::Notification clears the reference when that dataset is removed.
    p.Component("LookupDataSet", &TField::LookupDataSet, &TField::SetLookupDataSet);
    p.String("KeyFields", &TField::KeyFields, &TField::SetKeyFields);
    p.String("LookupKeyFields", &TField::LookupKeyFields, &TField::SetLookupKeyFields);
    p.String("LookupResultField", &TField::LookupResultField, &TField::SetLookupResultField);
    p.String("Origin", &TField::Origin, &TField::SetOrigin);
    p.Set("ProviderFlags", &TField::ProviderFlags, &TField::SetProviderFlags, ProviderFlagInfo)
        .Default(TProviderFlags{pfInUpdate, pfInWhere});
    p.Integer("Precision", &TField::Precision, &TField::SetPrecision).Default(0);
    p.Boolean("ReadOnly", &TField::ReadOnly, &TField::SetReadOnly).Default(false);
    p.Boolean("Required", &TField::Required, &TField::SetRequired).Default(false);
    p.Integer("Size", &TField::Size, &TField::SetSize).Default(0);
    p.Boolean("Visible", &TField::Visible, &TField::SetVisible).Default(true);
    // Published under the lowercase name "currency"; stored definitions carry that exact spelling.
    p.Boolean("currency", &TField::Currency, &TField::SetCurrency).Default(false);
    p.Event("OnChange", &TField::OnChange);
    // OnGetText and OnSetText take the place of the field's own conversion in Text, DisplayText
    // and SetText instead of adding to it.
    p.Event("OnGetText", &TField::OnGetText);
    p.Event("OnSetText", &TField::OnSetText);
    p.Event("OnValidate", &TField::OnValidate);
}

void TStringField::Publish(TPublisher& p) {
    p.Boolean("FixedChar", &TStringField::FixedChar, &TStringField::SetFixedChar).Default(false);
}

void TBooleanField::Publish(TPublisher& p) {
    p.String("DisplayValues", &TBooleanField::DisplayValues, &TBooleanField::SetDisplayValues);
}

void TDataSet::Publish(TPublisher& p) {
    p.Boolean("Active", &TDataSet::Active, &TDataSet::SetActive).Default(false);
    p.Boolean("AutoCalcFields", &TDataSet::AutoCalcFields, &TDataSet::SetAutoCalcFields).Default(true);
    p.String("Filter", &TDataSet::Filter, &TDataSet::SetFilter);
    p.Boolean("Filtered", &TDataSet::Filtered, &TDataSet::SetFiltered).Default(false);
    p.Event("BeforeOpen", &TDataSet::BeforeOpen);
    p.Event("AfterOpen", &TDataSet::AfterOpen);
    p.Event("BeforeClose", &TDataSet::BeforeClose);
    p.Event("AfterClose", &TDataSet::AfterClose);
    p.Event("BeforeInsert", &TDataSet::BeforeInsert);
    p.Event("AfterInsert", &TDataSet::AfterInsert);
    p.Event("BeforeEdit", &TDataSet::BeforeEdit);
    p.Event("AfterEdit", &TDataSet::AfterEdit);
    p.Event("BeforePost", &TDataSet::BeforePost);
    p.Event("AfterPost", &TDataSet::AfterPost);
    p.Event("BeforeCancel", &TDataSet::BeforeCancel);
    p.Event("AfterCancel", &TDataSet::AfterCancel);
    p.Event("BeforeDelete", &TDataSet::BeforeDelete);
    p.Event("AfterDelete", &TDataSet::AfterDelete);
    p.Event("BeforeScroll", &TDataSet::BeforeScroll);
    p.Event("AfterScroll", &TDataSet::AfterScroll);
    p.Event("BeforeRefresh", &TDataSet::BeforeRefresh);
    p.Event("AfterRefresh", &TDataSet::AfterRefresh);
    p.Event("OnCalcFields", &TDataSet::OnCalcFields);
    p.Event("OnDeleteError", &TDataSet::OnDeleteError);
    p.Event("OnEditError", &TDataSet::OnEditError);
    p.Event("OnFilterRecord", &TDataSet::OnFilterRecord);
    p.Event("OnNewRecord", &TDataSet::OnNewRecord);
    p.Event("OnPostError", &TDataSet::OnPostError);
}

// The ReadOnly published here is the client dataset's own property, separate from TField's
// ReadOnly of the same name.
void TCustomClientDataSet::Publish(TPublisher& p) {
    p.String("CommandText", &TCustomClientDataSet::CommandText, &TCustomClientDataSet::SetCommandText);
    p.Boolean("FetchOnDemand", &TCustomClientDataSet::FetchOnDemand, &TCustomClientDataSet::SetFetchOnDemand)
        .Default(true);
    p.String("IndexFieldNames", &TCustomClientDataSet::IndexFieldNames, &TCustomClientDataSet::SetIndexFieldNames);
    p.String("IndexName", &TCustomClientDataSet::IndexName, &TCustomClientDataSet::SetIndexName);
    p.String("MasterFields", &TCustomClientDataSet::MasterFields, &TCustomClientDataSet::SetMasterFields);
    p.Component("MasterSource", &TCustomClientDataSet::MasterSource, &TCustomClientDataSet::SetMasterSource);
    p.Integer("PacketRecords", &TCustomClientDataSet::PacketRecords, &TCustomClientDataSet::SetPacketRecords)
        .Default(-1);
    p.String("ProviderName", &TCustomClientDataSet::ProviderName, &TCustomClientDataSet::SetProviderName);
    p.Boolean("ReadOnly", &TCustomClientDataSet::ReadOnly, &TCustomClientDataSet::SetReadOnly).Default(false);
    p.Event("BeforeGetRecords", &TCustomClientDataSet::BeforeGetRecords);
    p.Event("AfterGetRecords", &TCustomClientDataSet::AfterGetRecords);
    p.Event("BeforeApplyUpdates", &TCustomClientDataSet::BeforeApplyUpdates);
    p.Event("AfterApplyUpdates", &TCustomClientDataSet::AfterApplyUpdates);
    p.Event("BeforeExecute", &TCustomClientDataSet::BeforeExecute);
    p.Event("AfterExecute", &TCustomClientDataSet::AfterExecute);
    p.Event("OnReconcileError", &TCustomClientDataSet::OnReconcileError);
}

void TDataSetProvider::Publish(TPublisher& p) {
    p.Component("DataSet", &TDataSetProvider::DataSet, &TDataSetProvider::SetDataSet);
    p.Set("Options", &TDataSetProvider::Options, &TDataSetProvider::SetOptions, ProviderOptionInfo)
        .Default(TProviderOptions{});
    p.Enum("UpdateMode", &TDataSetProvider::UpdateMode, &TDataSetProvider::SetUpdateMode, UpdateModeInfo)
        .Default(upWhereAll);
    p.Event("BeforeGetRecords", &TDataSetProvider::BeforeGetRecords);
    p.Event("AfterGetRecords", &TDataSetProvider::AfterGetRecords);
    p.Event("BeforeApplyUpdates", &TDataSetProvider::BeforeApplyUpdates);
    p.Event("AfterApplyUpdates", &TDataSetProvider::AfterApplyUpdates);
    p.Event("BeforeUpdateRecord", &TDataSetProvider::BeforeUpdateRecord);
    p.Event("AfterUpdateRecord", &TDataSetProvider::AfterUpdateRecord);
    p.Event("OnUpdateError", &TDataSetProvider::OnUpdateError);
}

void TDataSource::Publish(TPublisher& p) {
    p.Boolean("AutoEdit", &TDataSource::AutoEdit, &TDataSource::SetAutoEdit).Default(true);
    p.Component("DataSet", &TDataSource::DataSet, &TDataSource::SetDataSet);
    p.Boolean("Enabled", &TDataSource::Enabled, &TDataSource::SetEnabled).Default(true);
    p.Event("OnDataChange", &TDataSource::OnDataChange);
    p.Event("OnStateChange", &TDataSource::OnStateChange);
    p.Event("OnUpdateData", &TDataSource::OnUpdateData);
}

namespace {

// Registers the listed dataset, provider, data source and field classes so they can be looked up
// by name. The base classes TField, TDataSet and TCustomClientDataSet are not among them. A field
// class absent from this list is not registered by name here.
void RegisterDataClasses() {
    RegisterClasses({TDataSource::StaticClass(),    TClientDataSet::StaticClass(),     TDataSetProvider::StaticClass(),
                     TStringField::StaticClass(),   TWideStringField::StaticClass(),   TGuidField::StaticClass(),
                     TIntegerField::StaticClass(),  TSmallintField::StaticClass(),     TWordField::StaticClass(),
                     TAutoIncField::StaticClass(),  TLargeintField::StaticClass(),     TFloatField::StaticClass(),
                     TCurrencyField::StaticClass(), TBCDField::StaticClass(),          TFMTBCDField::StaticClass(),
                     TBooleanField::StaticClass(),  TDateTimeField::StaticClass(),     TDateField::StaticClass(),
                     TTimeField::StaticClass(),     TSQLTimeStampField::StaticClass(), TBytesField::StaticClass(),
                     TVarBytesField::StaticClass(), TBlobField::StaticClass(),         TMemoField::StaticClass(),
                     TGraphicField::StaticClass(),  TVariantField::StaticClass()});
}

} // namespace

// The dataset layer starts right after the core.
TV_UNIT(dataset, urCore + 10, &RegisterDataClasses, nullptr)

} // namespace tv
