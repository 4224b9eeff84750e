/*
 * A data-bound date/time editor that keeps a Variant value_ (Null or a date-time) alongside its
 * text, parses edits into value_ through the element table of the parsed edit format, and posts
 * value_ back through the field data link. Kind picks a locale date, time or combined format, or
 * the custom EditFormat, and ApplyFormat turns that into the mask. Up/down keys, the mouse wheel
 * and up/down buttons step the element under the caret with wrap-around, and typed separators jump
 * between elements. A popup month calendar is created on the first drop-down, takes navigation
 * keys and the wheel while shown, and on accept merges the picked day with the current time. The
 * puttingText_ flag marks text set in code so Change does not reparse it.
 */
#include "editors/dbdatetimeedit.h"

#include <algorithm>
#include <cmath>

#include "core/datetime.h"
#include "core/exceptions.h"
#include "core/formatsettings.h"
#include "core/formreader.h"
#include "core/formwriter.h"
#include "core/scopeguards.h"
#include "core/strutils.h"
#include "editors/dropdownplacement.h"
#include "editors/editimage.h"
#include "editors/fielddatalink.h"
#include "editors/popupcalendar.h"
#include "editors/publishedit.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/imagelist.h"
#include "framework/ui/uimessages.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/region.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"

namespace tv {

using namespace tv::win;

// Names by which Publish reads and writes the Kind property.
const TEnumInfo TDateTimeKindEhInfo{"TDateTimeKindEh", {"dtkDateEh", "dtkTimeEh", "dtkDateTimeEh", "dtkCustomEh"}};

namespace {

// Null and empty Variants both mean "no date" throughout this file.
bool IsNullish(const Variant& v) { return v.IsNull() || v.IsEmpty(); }

} // namespace

TCustomDBDateTimeEditEh::TCustomDBDateTimeEditEh(TComponent* owner) : TCustomDBEditEh(owner) {
    RenewEditButton();
    SetControlStyle(ControlStyle() - TControlStyle{csSetCaption});
    value_ = Null();
    // The year width is read before ApplyKind so the first default date format uses it; DoEnter
    // refreshes it later.
    fourDigitYear_ = LocaleFourDigitYear();
    ApplyKind();
}

TCustomDBDateTimeEditEh::~TCustomDBDateTimeEditEh() = default;

// Factory for the editor's button; this class supplies a visible one.
std::unique_ptr<TEditButtonEh> TCustomDBDateTimeEditEh::NewEditButton() {
    return std::make_unique<TVisibleEditButtonEh>(this);
}

// --- format ----------------------------------------------------------------------------

void TCustomDBDateTimeEditEh::SetKind(TDateTimeKindEh v) {
    // If ApplyKind throws, the old kind is restored so kind_ keeps matching the mask in use; on
    // success Reload redisplays the value in the new format.
    if (v == kind_) return;
    TDateTimeKindEh old = kind_;
    kind_ = v;
    try {
        ApplyKind();
    } catch (...) {
        kind_ = old;
        throw;
    }
    Reload();
}

void TCustomDBDateTimeEditEh::SetEditFormat(const std::string& v) {
    if (v != editFormat_) {
        ApplyFormat(v); // a format that does not parse changes nothing
        // Set only after ApplyFormat returns, so a throwing parse leaves the kind untouched too.
        // An unchanged format still switches to custom so it gets stored.
        kind_ = dtkCustomEh;
        Reload();
        return;
    }
    kind_ = dtkCustomEh;
}

void TCustomDBDateTimeEditEh::UpdateYearDigits() {
    bool four = LocaleFourDigitYear();
    // Re-applies the format only when the locale's year width actually changed; for a custom kind
    // the same editFormat_ is applied again.
    if (four == fourDigitYear_) return;
    fourDigitYear_ = four;
    ApplyKind();
}

void TCustomDBDateTimeEditEh::ApplyKind() {
    std::string date = DefaultDateEditFormat(fourDigitYear_);
    switch (kind_) {
    case dtkDateEh: ApplyFormat(date); break;
    case dtkTimeEh: ApplyFormat(DefaultTimeEditFormat()); break;
    case dtkDateTimeEh: ApplyFormat(date + " " + DefaultTimeEditFormat()); break;
    case dtkCustomEh: ApplyFormat(editFormat_); break;
    }
}

void TCustomDBDateTimeEditEh::ApplyFormat(const std::string& editFormat) {
    TEditFormatEh parsed;
    // An empty format skips parsing and leaves a default-constructed result. Parsing runs before
    // any member changes, so an exception leaves the old format in place.
    if (!editFormat.empty()) parsed = ParseEditFormat(editFormat);
    editFormat_ = editFormat;
    format_ = parsed;
    // Changing the mask rewrites the text; the flag keeps Change from parsing that rewrite into
    // value_.
    TFlagGuard g(puttingText_);
    TCustomMaskEdit::SetEditMask(parsed.mask);
}

void TCustomDBDateTimeEditEh::DefineProperties(TFiler& filer) {
    TCustomDBEditEh::DefineProperties(filer);
    // EditFormat is streamed only for the custom kind; the other kinds rebuild it from locale
    // settings.
    filer.DefineProperty(
        "EditFormat", [this](TReader& r) { SetEditFormat(r.ReadString()); },
        [this](TWriter& w) { w.WriteString(editFormat_); }, kind_ == dtkCustomEh);
}

// --- text and value ------------------------------------------------------------------

void TCustomDBDateTimeEditEh::PutText(const std::string& text) {
    // Also suppresses text puts made while another code path holds the flag, such as ApplyFormat.
    if (puttingText_) return;
    TFlagGuard g(puttingText_);
    TControl::SetText(text);
}

std::string TCustomDBDateTimeEditEh::ValueText(const Variant& v) {
    if (IsNullish(v)) return {};
    // Masked editors show the format's display form; unmasked ones use the general date-time
    // conversion.
    return IsMasked() ? FormatDateTime(format_.displayFormat, v.AsDateTime()) : DateTimeToStr(v.AsDateTime());
}

void TCustomDBDateTimeEditEh::SetValueSilently(const Variant& value) {
    // The stored value is normalized to either Null or a plain date-time.
    value_ = IsNullish(value) ? Null() : Variant(value.AsDateTime());
    PutText(ValueText(value_));
}

void TCustomDBDateTimeEditEh::SetTextSilently(const std::string& text) {
    if (IsMasked()) {
        std::u32string shown = Mask().Format(Utf8ToUtf32(text));
        Variant v;
        // The mask-formatted text is read element by element and merged with the current value_;
        // on failure the exception leaves value_ and the text unchanged.
        if (!CombineElements(ReadElements(shown, format_.elements), format_.elements, value_, false, v))
            throw Exception("Invalid datetime: \"" + text + "\"");
        value_ = v;
    } else {
        value_ = Trim(text).empty() ? Null() : Variant(StrToDateTime(text));
    }
    PutText(text);
}

// A user edit reparses the text; incomplete or invalid input, or any std::exception while parsing,
// yields Null instead of an error. The image index and base change handling run for code changes
// too.
void TCustomDBDateTimeEditEh::Change() {
    if (!puttingText_) {
        try {
            Variant v;
            if (IsMasked()) {
                std::u32string shown = Mask().Normalize(Utf8ToUtf32(EditText()));
                if (!CombineElements(ReadElements(shown, format_.elements), format_.elements, value_, false, v))
                    v = Null();
            } else {
                TDateTime d;
                v = TryStrToDateTime(Text(), d) ? Variant(d) : Null();
            }
            value_ = v;
        } catch (const std::exception&) {
            value_ = Null();
        }
    }
    RefreshImageIndex();
    TCustomDBEditEh::Change();
}

void TCustomDBDateTimeEditEh::ValidateEdit() {
    // Guards against re-entry, since PutText below can trigger validation again.
    if (validating_) return;
    TFlagGuard g(validating_);
    TCustomMaskEdit::ValidateEdit();
    if (!IsMasked()) return;
    std::u32string shown = Mask().Normalize(Utf8ToUtf32(EditText()));
    Variant v;
    // Same merge as Change but with true as the fourth argument; the text is then rewritten from
    // the result, so accepted input is shown in display form and rejected input clears.
    if (!CombineElements(ReadElements(shown, format_.elements), format_.elements, value_, true, v)) v = Null();
    value_ = v;
    PutText(ValueText(value_));
}

void TCustomDBDateTimeEditEh::FieldDataChanged() {
    if (TField* f = Field()) {
        // A differing field alignment needs a repaint.
        if (AlignmentAssigned() && f->Alignment() != Alignment()) Invalidate();
        SetValueSilently(f->IsNull() ? Null() : Variant(f->AsDateTime()));
    } else if (IsDataIndependent()) {
        SetValueSilently(DataLink()->UnboundValue());
    } else {
        SetValueSilently(Null());
    }
    RefreshReadOnly();
    // Cleared last because loading from the source is not a user edit.
    SetModified(false);
}

void TCustomDBDateTimeEditEh::PostToField() {
    TFieldDataLinkEh* link = DataLink();
    // The current stored value becomes the base that elements not in the edit format can be taken
    // from, so, for example, a time-only format need not discard the stored date.
    Variant start = Null();
    if (IsDataIndependent()) {
        start = link->UnboundValue();
    } else if (TField* f = Field(); f && !f->IsNull()) {
        start = Variant(f->AsDateTime());
    }
    Variant result = Null();
    if (IsMasked()) {
        if (!CombineElements(SplitDateTime(value_), format_.elements, start, true, result)) result = Null();
    } else if (!Trim(Text()).empty()) {
        result = Variant(StrToDateTime(Text()));
    }
    link->SetValue(result);
}

void TCustomDBDateTimeEditEh::TextToPaint(std::string& text) {
    TField* f = Field();
    // When painting a copy, the text comes from the field's own value rather than the editor's
    // current text.
    if (f && ControlState().Contains(csPaintCopy)) {
        text = f->IsNull() ? std::string() : ValueText(Variant(f->AsDateTime()));
        return;
    }
    TCustomDBEditEh::TextToPaint(text);
}

void TCustomDBDateTimeEditEh::AcceptMRUItem(const std::string& item, bool& accept) {
    std::string text = Text();
    while (!text.empty() && (text.back() == ' ' || text.back() == FormatSettings.DateSeparator)) text.pop_back();
    std::u32string t = Utf8ToUtf32(text);
    std::string head = Utf32ToUtf8(Utf8ToUtf32(item).substr(0, t.size()));
    accept = AnsiCompareText(head, text) == 0;
}

// --- stepping --------------------------------------------------------------------------

void TCustomDBDateTimeEditEh::StepElement(bool up) {
    // Without a mask or a window handle there is no element or selection to step.
    if (!IsMasked() || !HandleAllocated()) return;
    std::u32string pattern = EditFormatPattern(editFormat_);
    // format_.elements positions are 1-based, hence the +1 comparisons below.
    size_t pos = size_t(SelStart()); // 0-based here
    // A caret just before a separator steps the element that follows it.
    if (pos < pattern.size() && (pattern[pos] == U'/' || pattern[pos] == U':')) ++pos;
    if (pos >= pattern.size()) return;
    char32_t letter = pattern[pos];
    if (letter == U' ' || letter == U'/' || letter == U':') return;
    // The element's run begins at the first occurrence of its letter in the pattern.
    size_t start = pattern.find(letter);
    size_t len = 0;
    while (start + len < pattern.size() && pattern[start + len] == letter) ++len;

    std::u32string shown = Mask().Normalize(Utf8ToUtf32(EditText()));
    TElementTableEh one{};
    int element = 0;
    // The element whose 1-based start matches the run; 0 if none does.
    for (int e = 0; e < 6; ++e)
        if (format_.elements[size_t(e)].present && format_.elements[size_t(e)].pos == int(start) + 1) element = e;
    one[size_t(element)] = TElementPlaceEh{int(start) + 1, int(len), true};
    std::u32string piece = shown.substr(start, len);
    int n = 0;
    bool digits = false;
    // Spaces are skipped; any other non-digit makes the piece count as 0, e.g. " 7" reads 7 and
    // "7x" reads 0.
    for (char32_t c : piece) {
        if (c >= U'0' && c <= U'9') {
            n = n * 10 + int(c - U'0');
            digits = true;
        } else if (c != U' ') {
            digits = false;
            n = 0;
            break;
        }
    }
    if (!digits) n = 0;
    // Default range 0..59 serves minutes and seconds.
    int low = 0, high = 59;
    switch (element) {
    case dteYearEh:
        low = 1;
        high = 9999;
        break;
    case dteMonthEh:
        low = 1;
        high = 12;
        break;
    case dteHourEh: high = 23; break;
    case dteDayEh: {
        // The day wraps within the month the text shows (or the value's).
        TElementValuesEh shownParts = ReadElements(shown, format_.elements);
        TElementValuesEh valueParts = SplitDateTime(value_);
        // Shown parts win when valid; otherwise the value's year or month is used, and a
        // still-invalid pair allows 31 days.
        int y = shownParts[dteYearEh] > 0 ? shownParts[dteYearEh] : valueParts[dteYearEh];
        int m = shownParts[dteMonthEh] >= 1 && shownParts[dteMonthEh] <= 12 ? shownParts[dteMonthEh]
                                                                            : valueParts[dteMonthEh];
        low = 1;
        high = (y >= 1 && y <= 9999 && m >= 1) ? DaysInAMonth(y, m) : 31;
        break;
    }
    default: break;
    }
    // Wraps around: month 12 stepped up gives 13, above 12, so 1; day 1 stepped down in a 30-day
    // month gives 0, so 30.
    n += up ? 1 : -1;
    if (n > high) n = low;
    if (n < low) n = high;
    std::string number = std::to_string(n);
    while (number.size() < len) number.insert(number.begin(), '0');
    if (number.size() > len) number = number.substr(number.size() - len);
    std::u32string text = shown;
    text.replace(start, len, Utf8ToUtf32(number));
    {
        // The replacement is not parsed by a change notification; the explicit Change after the
        // guard reparses the new text once with the flag cleared.
        TFlagGuard g(puttingText_);
        SetEditText(Utf32ToUtf8(text));
    }
    Change();
    // Re-selects the element so repeated steps keep acting on it.
    edit::SetSel(Handle(), start, start + len);
}

void TCustomDBDateTimeEditEh::SelectElementAt(const std::u32string& pattern, int pos) {
    // pos is 1-based; separators and spaces select nothing.
    if (pos < 1 || size_t(pos) > pattern.size()) return;
    char32_t letter = pattern[size_t(pos - 1)];
    if (letter == U' ' || letter == U'/' || letter == U':') return;
    size_t start = pattern.find(letter);
    size_t len = 0;
    while (start + len < pattern.size() && pattern[start + len] == letter) ++len;
    edit::SetSel(Handle(), start, start + len);
}

// --- keys, wheel and buttons ---------------------------------------------------------------

void TCustomDBDateTimeEditEh::KeyDown(WORD& key, TShiftState shift) {
    bool plain = !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
    bool masked = IsMasked() && HandleAllocated();
    // Captured before the base handler, which may clear key.
    WORD pressed = key;
    TCustomDBEditEh::KeyDown(key, shift);
    if (key == 0 || !masked || !plain) return;
    // Stepping needs an editable state, a hidden calendar and a successful BeginFieldEdit; the key
    // is consumed even when the edit cannot begin.
    if ((pressed == VK_UP || pressed == VK_DOWN) && !ReadOnly() && !calendarVisible_) {
        if (DataLink()->BeginFieldEdit()) StepElement(pressed == VK_UP);
        key = 0;
        return;
    }
    if ((pressed == VK_LEFT || pressed == VK_RIGHT) && SelLength() > 1) {
        int start = SelStart(), end = start + SelLength();
        // A multi-character selection collapses to its left edge, or to its last character for
        // Right.
        int caret = pressed == VK_LEFT ? start : end - 1;
        edit::SetSel(Handle(), caret, caret);
        key = 0;
    }
}

void TCustomDBDateTimeEditEh::KeyPress(char32_t& key) {
    // With the calendar open, Enter accepts and Escape cancels.
    if (calendarVisible_ && (key == 13 || key == 27)) {
        CloseDropDown(key == 13);
        key = 0;
        return;
    }
    char32_t typed = key;
    // Where the separator was typed, before the mask steps over a literal.
    size_t from = HandleAllocated() ? size_t(SelStart()) : 0;
    TCustomDBEditEh::KeyPress(key);
    if (!IsMasked() || !HandleAllocated()) return;
    char32_t dateSep = char32_t(static_cast<unsigned char>(FormatSettings.DateSeparator));
    char32_t timeSep = char32_t(static_cast<unsigned char>(FormatSettings.TimeSeparator));
    if (typed != dateSep && typed != timeSep) return;
    // A separator jumps to the element after the next such separator.
    std::u32string shown = Utf8ToUtf32(EditText());
    key = 0;
    // Right after that separator (the mask steps over it as the element
    // fills up) the caret is already where the separator leads.
    if (from > 0 && from <= shown.size() && shown[from - 1] == typed) return;
    size_t found = from < shown.size() ? shown.find(typed, from) : std::u32string::npos;
    // A separator found at index i leads to 1-based position i + 2, the character after it; if
    // none follows, the first element is selected.
    int pos = found == std::u32string::npos ? 1 : int(found) + 2;
    SelectElementAt(EditFormatPattern(editFormat_), pos);
    key = 0;
}

bool TCustomDBDateTimeEditEh::WheelStep(TShiftState shift, bool up) {
    if (shift.Contains(ssShift) || shift.Contains(ssCtrl) || shift.Contains(ssAlt) || ReadOnly() || !IsMasked())
        return false;
    if (!DataLink()->BeginFieldEdit()) return false;
    StepElement(up);
    return true;
}

bool TCustomDBDateTimeEditEh::DoMouseWheelDown(TShiftState shift, POINT mousePos) {
    // The wheel steps an element only when the base class did not handle it.
    return TCustomDBEditEh::DoMouseWheelDown(shift, mousePos) || WheelStep(shift, false);
}

bool TCustomDBDateTimeEditEh::DoMouseWheelUp(TShiftState shift, POINT mousePos) {
    return TCustomDBEditEh::DoMouseWheelUp(shift, mousePos) || WheelStep(shift, true);
}

void TCustomDBDateTimeEditEh::EditButtonDown(bool topButton) {
    if (EditButton()->Style() == ebsUpDownEh) {
        // The top button steps up and the bottom one down.
        if (IsMasked() && !ReadOnly() && DataLink()->BeginFieldEdit()) StepElement(topButton);
        return;
    }
    TCustomDBEditEh::EditButtonDown(topButton);
}

void TCustomDBDateTimeEditEh::DoEnter() {
    // The locale's year width may have changed while the editor was unfocused.
    UpdateYearDigits();
    TCustomDBEditEh::DoEnter();
}

// --- the calendar ----------------------------------------------------------------------

TWinControl* TCustomDBDateTimeEditEh::DropDownWindow() {
    // Nothing is reported while the calendar is hidden.
    return calendarVisible_ ? static_cast<TWinControl*>(calendar_) : nullptr;
}

bool TCustomDBDateTimeEditEh::CalendarHasFocus() {
    if (!calendar_ || !calendar_->HandleAllocated()) return false;
    HWND f = GetFocus();
    // Focus on the calendar or any of its child windows counts.
    return f && (f == calendar_->Handle() || IsChild(calendar_->Handle(), f));
}

void TCustomDBDateTimeEditEh::OpenDropDown() {
    TCustomDBEditEh::OpenDropDown();
    if (calendarVisible_) return;
    // The OnDropDown handler may destroy the editor; the alive token is checked before touching
    // members.
    auto alive = Alive();
    if (OnDropDown) OnDropDown(this);
    if (!*alive) return;
    // The calendar is created once, on the first drop-down, as a child of the editor.
    if (!calendar_) {
        calendar_ = new TPopupMonthCalendarEh(this);
        calendar_->SetVisible(false);
        calendar_->SetParent(this);
    }
    calendar_->HandleNeeded();
    // A Null value opens the calendar on today.
    calendar_->SetDate(IsNullish(value_) ? Date() : value_.AsDateTime());
    POINT p = PlaceDropDownWindow(this, calendar_, UseRightToLeftReading() ? ddaRightEh : ddaLeftEh);
    SetWindowPos(calendar_->Handle(), HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    calendar_->SetVisible(true);
    calendarVisible_ = true;
    droppedDown_ = true;
}

void TCustomDBDateTimeEditEh::CloseDropDown(bool accept) {
    if (!calendarVisible_ || !calendar_) return;
    if (GetCapture()) ReleaseCapture();
    // Focus moves back to the editor before the calendar is hidden.
    if (CalendarHasFocus() && CanFocus()) SetFocus();
    SetWindowPos(calendar_->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    calendar_->SetVisible(false);
    calendarVisible_ = false;
    droppedDown_ = false;
    TCustomDBEditEh::CloseDropDown(accept);
    if (accept && !ReadOnly() && DataLink()->BeginFieldEdit()) {
        double day = std::floor(double(calendar_->Date()));
        Variant picked;
        if (!IsNullish(value_)) {
            double v = double(value_.AsDateTime());
            // The time of day is kept as the unsigned fraction and applied away from zero, e.g.
            // value 2.25 with picked day 5 gives 5.25, while day -3 gives -3.25.
            double time = std::fabs(v - std::trunc(v));
            picked = Variant(TDateTime(day >= 0 ? day + time : day - time));
        } else {
            picked = Variant(TDateTime(day));
        }
        Variant merged;
        // Nothing changes if the merge fails.
        if (CombineElements(SplitDateTime(picked), format_.elements, value_, true, merged)) {
            SetValueSilently(merged);
            // The text changed in code: the field must still receive it.
            DataLink()->MarkModified();
            if (EditorFocused()) SelectAll();
        }
    }
    // Fires on cancel as well as on accept.
    if (OnCloseUp) OnCloseUp(this, accept);
}

bool TCustomDBDateTimeEditEh::RouteKeyToCalendar(int vk) {
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    // Paging and arrow keys always go to the calendar; Home and End only with Ctrl held.
    bool route = vk == VK_PRIOR || vk == VK_NEXT || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN ||
                 ((vk == VK_HOME || vk == VK_END) && ctrl);
    if (!route || !calendar_ || !calendar_->HandleAllocated()) return false;
    SendMessage(calendar_->Handle(), WM_KEYDOWN, WPARAM(vk), 0);
    return true;
}

void TCustomDBDateTimeEditEh::WndProc(Message& msg) {
    if (calendarVisible_ && KeyDownOrItsOffer(msg.Msg) && RouteKeyToCalendar(int(msg.WParam))) {
        msg.Result = IsOffer(msg.Msg) ? 1 : 0;
        return;
    }
    TCustomDBEditEh::WndProc(msg);
}

void TCustomDBDateTimeEditEh::ButtonControlMouseMove(TObject* sender, TShiftState shift, int x, int y) {
    TCustomDBEditEh::ButtonControlMouseMove(sender, shift, x, y);
    auto* c = dynamic_cast<TControl*>(sender);
    // Only while the calendar is open and the editor has capture from a press on the first button.
    if (!calendarVisible_ || !c || c != ButtonControl(0) || !calendar_->HandleAllocated() || !HandleAllocated() ||
        GetCapture() != Handle())
        return;
    POINT p = calendar_->ScreenToClient(c->ClientToScreen({x, y}));
    RECT r = calendar_->ClientRect();
    if (!PtInRect(&r, p)) return;
    // Dragging from the button onto the calendar ends the button's press, releases capture and
    // hands the calendar a left-button press at that point in its own coordinates.
    c->Perform(WM_CANCELMODE, 0, 0);
    if (GetCapture() == Handle()) ReleaseCapture();
    SendMessage(calendar_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
}

void TCustomDBDateTimeEditEh::Dispatch(Message& msg) {
    switch (msg.Msg) {
    case WM_MOUSEWHEEL:
        // While the calendar is open the wheel scrolls it instead of stepping the text.
        if (calendarVisible_ && calendar_->HandleAllocated()) {
            SendMessage(calendar_->Handle(), WM_MOUSEWHEEL, msg.WParam, msg.LParam);
            msg.Result = 1;
            return;
        }
        break;
    default: break;
    }
    TCustomDBEditEh::Dispatch(msg);
}

// --- the published editor ----------------------------------------------------------------

void TDBDateTimeEditEh::Publish(TPublisher& p) {
    PublishEditorCommon<TDBDateTimeEditEh>(p);
    // Whether Kind is written out is decided by IsKindStored.
    p.Enum("Kind", &TDBDateTimeEditEh::Kind, &TDBDateTimeEditEh::SetKind, TDateTimeKindEhInfo)
        .Stored(&TDBDateTimeEditEh::IsKindStored);
    p.Event("OnDropDown", &TDBDateTimeEditEh::OnDropDown);
    p.Event("OnCloseUp", &TDBDateTimeEditEh::OnCloseUp);
}

} // namespace tv
