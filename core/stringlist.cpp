/*
 * Builds the generic list operations of TStrings on a few virtual primitives (count, get, insert,
 * delete, clear), so a concrete list supplies only storage and inherits searching, name=value
 * access, text and delimited forms, streaming and filing. TStringList keeps string and object
 * pairs in a vector, holds them in CompareStrings order when sorted, and raises OnChanging and
 * OnChange around each edit. Bulk work runs under an update lock, and for TStringList the whole
 * batch then gives one Changing before it and one Changed after it.
 */
#include "core/stringlist.h"

#include <utility>

#include "core/exceptions.h"
#include "core/formreader.h"
#include "core/formwriter.h"
#include "core/rtlconsts.h"
#include "core/scopeguards.h"
#include "core/streams.h"
#include "core/strutils.h"
#include "core/sysformat.h"

namespace tv {

namespace {
// Space and control characters count as blank; NUL does not.
bool IsBlank(char c) { return c != 0 && static_cast<unsigned char>(c) <= ' '; }
} // namespace

// --- TStrings ------------------------------------------------------------------

void TStrings::Error(int index) const { throw EStringListError(Format(LoadResString(SListIndexError), index)); }

// The default replacement deletes the entry and inserts it again, carrying the object across so it
// is not lost.
void TStrings::SetStrings(int index, const std::string& s) {
    TObject* obj = Objects(index);
    Delete(index);
    InsertObject(index, s, obj);
}

int TStrings::Add(const std::string& s) {
    int result = Count();
    Insert(result, s);
    return result;
}

int TStrings::AddObject(const std::string& s, TObject* obj) {
    // The object is attached at whatever index Add reports, which for a sorted list need not be
    // the end.
    int result = Add(s);
    SetObjects(result, obj);
    return result;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* obj) {
    Insert(index, s);
    SetObjects(index, obj);
}

void TStrings::AddStrings(const TStrings* strings) {
    if (!strings) return;
    // One lock around the loop gives a single change notice for the whole batch.
    TUpdateLock<TStrings> guard(this);
    // Counted first so that adding a list to itself ends.
    int n = strings->Count();
    for (int i = 0; i < n; ++i) AddObject(strings->Strings(i), strings->Objects(i));
}

void TStrings::Assign(TPersistent* source) {
    if (auto* src = dynamic_cast<TStrings*>(source)) {
        // A list assigned to itself returns early, since Clear would otherwise empty the source
        // before the copy.
        if (src == this) return;
        TUpdateLock<TStrings> guard(this);
        Clear();
        AddStrings(src);
        return;
    }
    TPersistent::Assign(source);
}

// The base comparison ignores case; IndexOf and IndexOfName go through this virtual, so an
// override changes how they match.
int TStrings::CompareStrings(std::string_view a, std::string_view b) const { return AnsiCompareText(a, b); }

int TStrings::IndexOf(std::string_view s) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Strings(i), s) == 0) return i;
    return -1;
}

int TStrings::IndexOfName(std::string_view name) const {
    for (int i = 0; i < Count(); ++i) {
        std::string s = Strings(i);
        // Only the first separator splits, so in a=b=c the name is a; a line without a separator
        // never matches.
        auto p = s.find(nameValueSeparator_);
        if (p != std::string::npos && CompareStrings(std::string_view(s).substr(0, p), name) == 0) return i;
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject* obj) const {
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == obj) return i;
    return -1;
}

void TStrings::Exchange(int index1, int index2) {
    // The string and object at index1 are saved before they are overwritten; the lock merges the
    // four edits into one notice.
    TUpdateLock<TStrings> guard(this);
    std::string s = Strings(index1);
    TObject* o = Objects(index1);
    SetStrings(index1, Strings(index2));
    SetObjects(index1, Objects(index2));
    SetStrings(index2, s);
    SetObjects(index2, o);
}

void TStrings::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex) return;
    TUpdateLock<TStrings> guard(this);
    std::string s = Strings(curIndex);
    TObject* o = Objects(curIndex);
    // newIndex counts in the list after the removal: Move(0, 2) on a, b, c leaves b, c, then
    // inserts at 2, giving b, c, a.
    Delete(curIndex);
    InsertObject(newIndex, s, o);
}

bool TStrings::Equals(const TStrings* other) const {
    // Strings are compared exactly, case included, and objects are ignored.
    if (!other || other->Count() != Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (Strings(i) != other->Strings(i)) return false;
    return true;
}

void TStrings::BeginUpdate() {
    // SetUpdateState(true) runs before the count rises and SetUpdateState(false) after it falls,
    // so UpdateCount is 0 both times and TStringList's notices are not suppressed.
    if (updateCount_ == 0) SetUpdateState(true);
    ++updateCount_;
}

void TStrings::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, so the count never goes below zero.
    if (updateCount_ <= 0) return;
    if (--updateCount_ == 0) SetUpdateState(false);
}

std::string TStrings::Names(int index) const {
    std::string s = Strings(index);
    auto p = s.find(nameValueSeparator_);
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStrings::Values(std::string_view name) const {
    int i = IndexOfName(name);
    // A missing name and an empty value both give an empty string.
    return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValues(std::string_view name, const std::string& value) {
    int i = IndexOfName(name);
    // A name not present is appended as an empty line and then overwritten; the name is written as
    // given, so SetValues("Key", "2") on key=1 gives Key=2.
    if (!value.empty()) {
        if (i < 0) i = Add(std::string());
        SetStrings(i, std::string(name) + nameValueSeparator_ + value);
    } else if (i >= 0) {
        Delete(i);
    }
}

std::string TStrings::ValueFromIndex(int index) const {
    std::string s = Strings(index);
    auto p = s.find(nameValueSeparator_);
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

void TStrings::SetValueFromIndex(int index, const std::string& value) {
    if (!value.empty()) {
        if (index < 0) index = Add(std::string());
        // The existing name is kept and only the part after the separator changes; a negative
        // index appends a new entry first.
        SetStrings(index, Names(index) + nameValueSeparator_ + value);
    } else if (index >= 0) {
        Delete(index);
    }
}

std::string TStrings::Text() const {
    std::string result;
    for (int i = 0; i < Count(); ++i) {
        result += Strings(i);
        result += sLineBreak;
    }
    return result;
}

void TStrings::SetText(std::string_view text) {
    TUpdateLock<TStrings> guard(this);
    Clear();
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t start = p;
        while (p < text.size() && text[p] != '\r' && text[p] != '\n') ++p;
        Add(std::string(text.substr(start, p - start)));
        // CR LF, lone LF and lone CR each end a line, and a final break adds no empty line: a, CR
        // LF, CR LF, b gives a, an empty line, b.
        if (p < text.size() && text[p] == '\r') ++p;
        if (p < text.size() && text[p] == '\n') ++p;
    }
}

std::string TStrings::DelimitedText() const { return JoinDelimited(delimiter_, quoteChar_); }

void TStrings::SetDelimitedText(std::string_view text) { SplitDelimited(text, delimiter_, quoteChar_); }

std::string TStrings::CommaText() const { return JoinDelimited(',', '"'); }

void TStrings::SetCommaText(std::string_view text) { SplitDelimited(text, ',', '"'); }

std::string TStrings::JoinDelimited(char delimiter, char quoteChar) const {
    int n = Count();
    // A single empty item is written as two quote characters so it reads back as one item; empty
    // text would read back as none.
    if (n == 1 && Strings(0).empty()) return std::string(2, quoteChar);
    std::string result;
    for (int i = 0; i < n; ++i) {
        std::string s = Strings(i);
        bool quote = false;
        for (char c : s)
            if (static_cast<unsigned char>(c) <= ' ' || c == quoteChar || c == delimiter) {
                quote = true;
                break;
            }
        if (quote) s = AnsiQuotedStr(s, quoteChar);
        if (i > 0) result += delimiter;
        result += s;
    }
    return result;
}

void TStrings::SplitDelimited(std::string_view text, char delimiter, char quoteChar) {
    TUpdateLock<TStrings> guard(this);
    Clear();
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && IsBlank(text[p])) ++p;
    while (p < n) {
        std::string s;
        if (text[p] == quoteChar) {
            // A quoted item: doubled quotes stand for one; an unclosed quote
            // takes the rest of the text.
            ++p;
            while (p < n) {
                if (text[p] == quoteChar) {
                    if (p + 1 < n && text[p + 1] == quoteChar) {
                        s += quoteChar;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += text[p++];
            }
        } else {
            std::size_t start = p;
            while (p<n&& static_cast<unsigned char>(text[p])> ' ' && text[p] != delimiter) ++p;
            s.assign(text.substr(start, p - start));
        }
        Add(s);
        while (p < n && IsBlank(text[p])) ++p;
        // Blanks around a delimiter are dropped; a delimiter as the very last character adds an
        // empty item, so a, gives a and an empty string.
        if (p < n && text[p] == delimiter) {
            if (p + 1 == n) Add(std::string());
            do {
                ++p;
            } while (p < n && IsBlank(text[p]));
        }
    }
}

void TStrings::LoadFromStream(TStream& stream) {
    std::string data = stream.ReadToEnd();
    // A UTF-8 byte order mark at the start is removed before the text is converted and split.
    if (data.size() >= 3 && data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.erase(0, 3);
    SetText(EnsureUtf8(data));
}

void TStrings::SaveToStream(TStream& stream) const { stream.WriteString(Text()); }

void TStrings::LoadFromFile(const std::string& fileName) {
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(stream);
}

void TStrings::SaveToFile(const std::string& fileName) const {
    TFileStream stream(fileName, fmCreate);
    SaveToStream(stream);
}

void TStrings::DefineProperties(TFiler& filer) {
    bool hasData;
    // The lines are stored when they differ from the inherited list or, with no ancestor, when
    // there are any.
    if (auto* ancestor = dynamic_cast<TStrings*>(filer.Ancestor()))
        hasData = !Equals(ancestor);
    else
        hasData = Count() > 0;
    filer.DefineProperty(
        "Strings",
        [this](TReader& reader) {
            reader.ReadListBegin();
            TUpdateLock<TStrings> guard(this);
            // Loading replaces the list: it is cleared and refilled inside one update lock, so one
            // change notice covers the load.
            Clear();
            while (!reader.EndOfList()) Add(reader.ReadString());
            reader.ReadListEnd();
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            for (int i = 0; i < Count(); ++i) writer.WriteString(Strings(i));
            writer.WriteListEnd();
        },
        hasData);
}

// --- TStringList ---------------------------------------------------------------

void TStringList::CheckIndex(int index) const {
    // Valid indexes run from 0 to Count - 1; any other raises EStringListError naming the index.
    if (index < 0 || index >= Count()) Error(index);
}

void TStringList::Changed() {
    // Notices are held back while an update is open; the outermost EndUpdate sends them once.
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::SetUpdateState(bool updating) {
    if (updating)
        Changing();
    else
        Changed();
}

std::string TStringList::Strings(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].str;
}

std::string TStringList::Text() const {
    // The lines are at hand: one block of the whole length, nothing copied twice.
    const std::string_view lineBreak = sLineBreak;
    std::size_t length = 0;
    // Summing the lengths first lets one reserve hold the result, so appending never reallocates.
    for (const Item& item : items_) length += item.str.size() + lineBreak.size();
    std::string result;
    result.reserve(length);
    for (const Item& item : items_) {
        result += item.str;
        result += lineBreak;
    }
    return result;
}

void TStringList::SetStrings(int index, const std::string& s) {
    // Replacing a string could break the order a sorted list depends on, so it is refused.
    if (sorted_) throw EStringListError(LoadResString(SSortedListError));
    CheckIndex(index);
    Changing();
    items_[static_cast<std::size_t>(index)].str = s;
    Changed();
}

TObject* TStringList::Objects(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].obj;
}

void TStringList::SetObjects(int index, TObject* obj) {
    CheckIndex(index);
    Changing();
    items_[static_cast<std::size_t>(index)].obj = obj;
    Changed();
}

void TStringList::Insert(int index, const std::string& s) {
    if (sorted_) throw EStringListError(LoadResString(SSortedListError));
    // The index may equal Count, which appends; anything outside 0..Count raises the index error.
    if (index < 0 || index > Count()) Error(index);
    InsertItem(index, s, nullptr);
}

void TStringList::InsertItem(int index, const std::string& s, TObject* obj) {
    // No checks here: callers validate the index or take it from Find.
    Changing();
    items_.insert(items_.begin() + index, Item{s, obj});
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index);
    Changing();
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    // Clearing an empty list sends no notices.
    if (items_.empty()) return;
    Changing();
    items_.clear();
    Changed();
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const std::string& s, TObject* obj) {
    int index;
    // Unsorted lists append; sorted ones insert where Find points, which is the insertion point
    // when the string is absent.
    if (!sorted_) {
        index = Count();
    } else if (Find(s, index)) {
        switch (duplicates_) {
        // The existing index comes back and nothing is inserted, so the object passed in is not
        // stored.
        case TDuplicates::dupIgnore: return index;
        case TDuplicates::dupError: throw EStringListError(LoadResString(SDuplicateString));
        case TDuplicates::dupAccept: break;
        }
    }
    InsertItem(index, s, obj);
    return index;
}

int TStringList::IndexOf(std::string_view s) const {
    if (!sorted_) return TStrings::IndexOf(s);
    int index;
    return Find(s, index) ? index : -1;
}

void TStringList::Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    Changing();
    std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
    Changed();
}

bool TStringList::Find(std::string_view s, int& index) const {
    // Expects the list ordered by CompareStrings. With dupAccept a match keeps narrowing left and
    // ends on the first equal entry: b in a, b, b, c gives 1; otherwise the search stops at the
    // match it hits. When nothing matches, l is where s would go: b in a, c gives 1.
    bool result = false;
    int l = 0, h = Count() - 1;
    while (l <= h) {
        int i = (l + h) / 2;
        int c = CompareStrings(items_[static_cast<std::size_t>(i)].str, s);
        if (c < 0) {
            l = i + 1;
        } else {
            h = i - 1;
            if (c == 0) {
                result = true;
                if (duplicates_ != TDuplicates::dupAccept) l = i;
            }
        }
    }
    index = l;
    return result;
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
    // The flag chooses case-sensitive or case-insensitive comparison; this override drives Find,
    // Sort, IndexOf and IndexOfName.
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::Sort() {
    CustomSort([](TStringList& list, int i, int j) {
        return list.CompareStrings(list.items_[static_cast<std::size_t>(i)].str,
                                   list.items_[static_cast<std::size_t>(j)].str);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
    // Does nothing on a sorted list, with fewer than two items or with an empty comparison.
    if (sorted_ || Count() < 2 || !compare) return;
    Changing();
    QuickSort(0, Count() - 1, compare);
    Changed();
}

void TStringList::QuickSort(int l, int r, const TStringListSortCompare& compare) {
    int i;
    do {
        i = l;
        int j = r;
        // The pivot is followed by index: when a swap moves it, p moves too, so later comparisons
        // still use the pivot item.
        int p = (l + r) / 2;
        do {
            // The bounds keep a comparison that is not a strict order from
            // running off the list.
            while (i < r && compare(*this, i, p) < 0) ++i;
            while (j > l && compare(*this, j, p) > 0) --j;
            if (i <= j) {
                if (i != j) std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        // The left part recurses while the outer loop takes the right part, so only one side adds
        // stack depth.
        if (l < j) QuickSort(l, j, compare);
        l = i;
    } while (i < r);
}

void TStringList::SetSorted(bool value) {
    if (sorted_ == value) return;
    // Sort runs while sorted_ is still false, since CustomSort does nothing on a list marked
    // sorted; turning sorting off keeps the current order.
    if (value) Sort();
    sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
    if (caseSensitive_ == value) return;
    caseSensitive_ = value;
    // A sorted list must follow the new order, or Find would miss entries.
    if (sorted_) {
        sorted_ = false;
        Sort();
        sorted_ = true;
    }
}

} // namespace tv
