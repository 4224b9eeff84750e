/*
 * Gives binary and blob fields their value conversion, their text, and transfer to and from
 * streams and files. Blob loading goes through SetAsString, so it marks the field modified.
 */
#include "framework/data/fields_blob.h"

#include <cctype>

#include "core/streams.h"

namespace tv {

namespace {

// Null or empty input stores Null; byte arrays become byte strings, and any other value is kept as
// its text.
Variant BytesOf(const Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return Null();
    if (v.IsArray()) return Variant(VarToBytes(v));
    return Variant(VarToStr(v));
}

} // namespace

TBinaryField::TBinaryField(TComponent* owner) : TField(owner) { SetDataType(ftBytes); }

Variant TBinaryField::Normalize(const Variant& v) const { return BytesOf(v); }

void TBinaryField::AppendText(std::string& out, bool displayText) const {
    if (displayText) {
        out += '(';
        out += FieldTypeName(DataType());
        out += ')';
    } else {
        out += AsString();
    }
}

TBytesField::TBytesField(TComponent* owner) : TBinaryField(owner) {
    SetDataType(ftBytes);
    // Sets a default length of 16 bytes. TVarBytesField inherits this length and changes only the
    // type.
    SetSize(16);
}

TVarBytesField::TVarBytesField(TComponent* owner) : TBytesField(owner) { SetDataType(ftVarBytes); }

TBlobField::TBlobField(TComponent* owner) : TField(owner) { SetDataType(ftBlob); }

int TBlobField::BlobSize() const { return static_cast<int>(AsString().size()); }

Variant TBlobField::Normalize(const Variant& v) const { return BytesOf(v); }

void TBlobField::SetAsString(const std::string& s) {
    // An empty string stores Null, so loading an empty stream or file leaves the field null but
    // still marked modified.
    SetAsVariant(s.empty() ? Null() : Variant(s));
    modified_ = true;
}

void TBlobField::LoadFromStream(TStream& stream) { SetAsString(stream.ReadToEnd()); }

void TBlobField::SaveToStream(TStream& stream) const { stream.WriteString(AsString()); }

void TBlobField::LoadFromFile(const std::string& fileName) {
    // Opened for reading while other writers are denied, so the file's bytes do not change during
    // the read.
    TFileStream f(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(f);
}

void TBlobField::SaveToFile(const std::string& fileName) const {
    TFileStream f(fileName, fmCreate);
    SaveToStream(f);
}

void TBlobField::AppendText(std::string& out, bool displayText) const {
    if (!displayText) {
        out += AsString();
        return;
    }
    // A grid shows the kind of a blob, in capitals when it holds something.
    std::string kind;
    switch (DataType()) {
    case ftMemo: kind = "Memo"; break;
    case ftFmtMemo: kind = "FmtMemo"; break;
    case ftGraphic: kind = "Graphic"; break;
    default: kind = "Blob"; break;
    }
    const bool null = IsNull();
    // For example, a null memo shows (memo) and a filled one shows (MEMO). Any blob kind not
    // listed above shows as Blob.
    out += '(';
    for (char c : kind)
        out += null ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                    : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out += ')';
}

TMemoField::TMemoField(TComponent* owner) : TBlobField(owner) { SetDataType(ftMemo); }

TGraphicField::TGraphicField(TComponent* owner) : TBlobField(owner) { SetDataType(ftGraphic); }

} // namespace tv
