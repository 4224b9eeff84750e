/*
 * Keeps one control's skin state: section name, resolved section, border and texture indexes,
 * hover, focus and update flags, and an optional 24-bit cache bitmap. It routes SM_ALPHACMD
 * sub-commands between controls, their parents and the skin manager. Setting a section or a
 * manager resolves the indexes through the manager's section list. The owner is then sent REFRESH
 * or SKIN_REMOVED, which HandleAlphaCmd acts on. Cache and background-colour queries answer
 * through the shared globals GlobalCacheInfo and ParentBackColor, so each sender resets the
 * global, sends synchronously and reads it at once. PaintParentBackground draws the non-windowed
 * children over the parent's cache into a target DC.
 */
#include "skin/commondata.h"

#include <memory>
#include <vector>

#include "core/strutils.h"
#include "framework/ui/controls.h"
#include "framework/ui/forms.h"
#include "framework/ui/picture.h"
#include "framework/ui/stdctrls/edit.h"
#include "framework/ui/uimessagecalls.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "skin/blending.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"
#include "skin/skinprovider.h"

namespace tv {

using namespace win;

// Shared reply slot for SKCMD_GET_CACHE. The handler writes it during a synchronous send and the
// sender reads it straight after, so Ready is cleared before each request to tell a real reply
// from stale data.
TCacheInfo GlobalCacheInfo;

namespace {

bool In(int v, std::initializer_list<int> set) {
    for (int x : set)
        if (v == x) return true;
    return false;
}

// Objects that are not a TComponent always give false, so a plain TObject never counts as loading
// or destroying.
bool ComponentBeing(const TObject* o, TComponentStateFlag f) {
    auto* c = dynamic_cast<const TComponent*>(o);
    return c && c->ComponentState().Contains(f);
}

bool Destroying(const TObject* o) { return ComponentBeing(o, csDestroying); }

// Sub reads the high word of WParam and Flag the low word. For WParam 0x00050001, Sub is 5 and
// Flag is 1.
int Sub(const Message& msg) { return int((msg.WParam >> 16) & 0xFFFF); }
int Flag(const Message& msg) { return int(msg.WParam & 0xFFFF); }

// Moves each 8-bit channel toward the parent by transparency/256. With own channel 0, parent
// channel 255 and transparency 50, v is (50*255 + 0)/256 = 49. Only the three low bytes are
// rebuilt, and the clamp keeps each channel within 0..255.
TColor Mix(TColor own, TColor parent, int transparency) {
    auto channel = [&](int shift) {
        int o = int((own >> shift) & 0xFF), p = int((parent >> shift) & 0xFF);
        int v = (transparency * (p - o) + o * 256) / 256;
        return TColor(std::clamp(v, 0, 255)) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

} // namespace

// Maps a control-kind code to the section used when none is set. Codes in neither the ranges nor
// the switch give an empty string, and UpdateDefaultSection then uses the owner's class name
// instead.
std::string DefaultSectionOf(int coc) {
    if ((coc >= 2 && coc <= 8) || In(coc, {10, 41, 76, 78, 83, 84, 96, 97, 131, 140, 227})) return "EDIT";
    if ((coc >= 11 && coc <= 18) || In(coc, {81, 82})) return "COMBOBOX";
    switch (coc) {
    case 19: return "BAR";
    case 20: return "BARTITLE";
    case 32:
    case 152: return "CHECKBOX";
    case 33: return "RADIOBUTTON";
    case 51:
    case 59:
    case 68:
    case 73: return "PANEL";
    case 52:
    case 58: return "PANEL_LOW";
    case 53:
    case 54:
    case 60: return "TOOLBAR";
    case 56: return "DRAGBAR";
    case 57: return "TABSHEET";
    case 74:
    case 226: return "GROUPBOX";
    case 75: return "SPLITTER";
    case 92:
    case 95: return "SPEEDBUTTON";
    case 93:
    case 94: return "BUTTON";
    case 98: return "TOOLBUTTON";
    case 141: return "PAGECONTROL";
    case 143: return "TABCONTROL";
    case 151: return "STATUSBAR";
    case 161: return "GAUGE";
    case 165: return "TRACKBAR";
    default: return "";
    }
}

// For these codes, CM_MOUSEENTER and CM_MOUSELEAVE leave MouseAbove unchanged: 51 to 74, 110, and
// 141 to 161 inclusive.
bool HoverNotTracked(int coc) { return (coc >= 51 && coc <= 74) || coc == 110 || (coc >= 141 && coc <= 161); }

// OwnerControl is null when the owner is not a TControl, so every control-specific path checks it,
// while OwnerObject still serves the state checks. The cache exists only when asked for here, or
// once UpdateCacheBitmap creates it.
TsCommonData::TsCommonData(TObject* owner, bool withCache)
    : OwnerControl(dynamic_cast<TControl*>(owner)), OwnerObject(owner) {
    if (withCache) {
        CacheBmp = std::make_unique<TBitmap>();
        CacheBmp->SetPixelFormat(pf24bit);
    }
}

TsCommonData::~TsCommonData() {
    manager_ = nullptr;
    OwnerControl = nullptr;
    OwnerObject = nullptr;
}

// The cast picks the string overload of SetSkinSection. CustomColor and CustomFont are streamed
// only when they differ from false.
void TsCommonData::Publish(TPublisher& p) {
    using L = TsCommonData;
    p.Boolean("CustomColor", &L::CustomColor, &L::SetCustomColor).Default(false);
    p.Boolean("CustomFont", &L::CustomFont, &L::SetCustomFont).Default(false);
    p.Component("SkinManager", &L::StoredManager, &L::SetSkinManager);
    p.String("SkinSection", &L::SkinSection, static_cast<void (L::*)(const std::string&)>(&L::SetSkinSection));
}

// flag arrives as an int and is cast back to a component state flag. The result is false when the
// owner is not a component.
bool TsCommonData::Being(int flag) const { return ComponentBeing(OwnerObject, TComponentStateFlag(flag)); }

// A null manager_ means the default manager is used. SetSkinManager stores null for the default,
// so this lookup keeps following it.
TsSkinManager* TsCommonData::GetSkinManager() const { return manager_ ? manager_ : DefaultManager(); }

// Indexes are resolved only when a manager with loaded sections exists. Otherwise SkinIndex -1
// marks the link as unskinned for Skinned().
void TsCommonData::ResolveOrForget() {
    TsSkinManager* sm = GetSkinManager();
    if (sm && !sm->gd.empty())
        UpdateSectionIndexes();
    else
        SkinIndex = -1;
}

// Names are stored uppercased, so "edit" and "EDIT" count as the same section and setting it again
// does nothing.
void TsCommonData::SetSkinSection(const std::string& v) {
    std::string up = UpperCase(v);
    if (up == skinSection_) return;
    skinSection_ = up;
    ResolveOrForget();
    // Only a control already placed in a parent and not being destroyed is notified. A valid index
    // sends REFRESH; anything else sends SKIN_REMOVED, which restores plain colours.
    if (OwnerControl && OwnerControl->Parent() && !Being(csDestroying)) {
        TsSkinManager* sm = GetSkinManager();
        bool valid = sm && sm->IsValidSkinIndex(SkinIndex);
        PerformAlphaCmd(OwnerControl, valid ? SKCMD_REFRESH : SKCMD_SKIN_REMOVED, ManagerParam(sm));
    }
}

void TsCommonData::SetSkinManager(TsSkinManager* v) {
    manager_ = v == DefaultManager() ? nullptr : v;
    // While streaming, only the field is set, and resolving waits until later.
    if (Being(csLoading)) return;
    ResolveOrForget();
    if (!OwnerControl) return;
    TsSkinManager* sm = GetSkinManager();
    bool valid = sm && sm->IsValidSkinIndex(SkinIndex);
    // Exceptions from the owner's handling of the command are swallowed, so assigning the property
    // does not throw.
    try {
        PerformAlphaCmd(OwnerControl, valid ? SKCMD_REFRESH : SKCMD_SKIN_REMOVED, ManagerParam(sm));
    } catch (...) {}
}

void TsCommonData::SetCustomColor(bool v) {
    if (customColor_ == v) return;
    customColor_ = v;
    // Switching the flag while skinned re-applies the section colours. TakeSectionColours itself
    // skips any colour still marked custom.
    if (Skinned() && !Being(csLoading)) TakeSectionColours();
    Invalidate();
}

void TsCommonData::SetCustomFont(bool v) {
    if (customFont_ == v) return;
    customFont_ = v;
    Invalidate();
}

// An empty section is filled from COC, or else from the owner's class name. Going through
// SetSkinSection also resolves the indexes and notifies the owner. A section already set is only
// resolved again.
void TsCommonData::UpdateDefaultSection() {
    if (skinSection_.empty()) {
        std::string s = DefaultSectionOf(COC);
        if (s.empty() && OwnerObject) s = OwnerObject->ClassName();
        SetSkinSection(s);
    } else {
        ResolveOrForget();
    }
}

// BGChanged is set before resolving, so the next paint rebuilds the background whether or not the
// section is found. An unknown section leaves SkinIndex -1 and both textures -1.
void TsCommonData::UpdateSectionIndexes() {
    BGChanged = true;
    TsSkinManager* sm = GetSkinManager();
    SkinIndex = sm ? sm->GetSectionIndex(skinSection_) : -1;
    if (SkinIndex < 0) {
        Texture = HotTexture = -1;
        return;
    }
    BorderIndex = sm->GetMaskIndex(SkinIndex, skinSection_, "BORDERSMASK");
    Texture = sm->GetTextureIndex(SkinIndex, skinSection_, "PATTERN");
    HotTexture = sm->GetTextureIndex(SkinIndex, skinSection_, "HOTPATTERN");
}

void TsCommonData::TakeSectionColours() {
    auto* c = OwnerControl;
    // Section colours go only to edit-type owners, meaning a TCustomEdit or COC 97. The
    // comparisons before each setter avoid needless SetColor calls.
    if (!c || !(dynamic_cast<TCustomEdit*>(c) || COC == 97)) return;
    TsSkinManager* sm = GetSkinManager();
    if (!sm || !sm->IsValidSkinIndex(SkinIndex)) return;
    const TsGeneralData& g = sm->gd[std::size_t(SkinIndex)];
    if (!customColor_ && c->Color() != g.Color) c->SetColor(g.Color);
    // Only FontColor[0] is used as the text colour here.
    if (!customFont_ && c->Font()->Color() != g.FontColor[0]) c->Font()->SetColor(g.FontColor[0]);
}

void TsCommonData::UpdateIndexes() {
    UpdateDefaultSection();
    // When unskinned, the owner loses csParentBackground. When skinned and placed in a parent, it
    // takes the section colours unless it is still loading.
    if (!Skinned()) {
        if (OwnerControl) {
            auto style = OwnerControl->ControlStyle();
            style.Exclude(csParentBackground);
            OwnerControl->SetControlStyle(style);
        }
    } else if (OwnerControl && OwnerControl->Parent() && !Being(csLoading)) {
        TakeSectionColours();
    }
}

// Returns true only with a live owner, a live manager and a valid SkinIndex. When checkActive is
// set, the skin must also be active.
bool TsCommonData::Skinned(bool checkActive) const {
    if (!OwnerObject || Being(csDestroying)) return false;
    TsSkinManager* sm = GetSkinManager();
    if (!sm || Destroying(sm)) return false;
    if (checkActive && !sm->SkinData.Active) return false;
    return sm->IsValidSkinIndex(SkinIndex);
}

// Counts as updating when there is no active skin or no parent. Otherwise the parent is asked with
// SKCMD_IS_UPDATING through its WindowProc. A parent that routes this to HandleAlphaCmd calls
// IsUpdating itself, so the question climbs the parent chain.
bool TsCommonData::IsUpdating() const {
    TsSkinManager* sm = GetSkinManager();
    if (!sm || !sm->SkinData.Active) return true;
    if (!OwnerControl || Being(csDestroying)) return Updating;
    if (Updating) return true;
    TWinControl* parent = OwnerControl->Parent();
    if (!parent) return true;
    Message m{WM_NULL, 0, 0, 0};
    m.Msg = SM_ALPHACMD;
    m.WParam = SkinCommand(SKCMD_IS_UPDATING);
    parent->WindowProc(m);
    return m.LParam == 1;
}

// Externally painted, unskinned, still-creating or hidden controls give true. A disabled control,
// or a section with Transparency above 0, is transparent only if its parent has no handle yet or
// reports needing a parent background. All other controls give false.
bool TsCommonData::IsTransparent() const {
    if (ExternalPaint || !Skinned() || !OwnerControl || OwnerControl->ControlState().Contains(csCreating) ||
        !OwnerControl->Visible())
        return true;
    TsSkinManager* sm = GetSkinManager();
    if (!sm->IsValidSkinIndex(SkinIndex)) return false;
    if (!OwnerControl->Enabled() || sm->gd[std::size_t(SkinIndex)].Transparency > 0) {
        TWinControl* parent = OwnerControl->Parent();
        if (!parent || !parent->HandleAllocated()) return true;
        return ParentIsTransparent();
    }
    return false;
}

// LParam stays 0 unless the parent's handler sets it, so a parent that ignores the command counts
// as opaque.
bool TsCommonData::ParentIsTransparent() const {
    if (!OwnerControl || !OwnerControl->Parent() || !OwnerControl->Parent()->HandleAllocated()) return false;
    Message m{};
    m.Msg = SM_ALPHACMD;
    m.WParam = SkinCommand(SKCMD_NEEDS_PARENT_BG);
    OwnerControl->Parent()->WindowProc(m);
    return m.LParam == 1;
}

// Does nothing while loading or destroying. Otherwise BGChanged is set even when the control
// cannot repaint yet, so the background is rebuilt at its next paint.
void TsCommonData::Invalidate() {
    if (!OwnerObject || Being(csLoading) || Being(csDestroying)) return;
    BGChanged = true;
    if (OwnerControl && CanBeSkinned(OwnerControl)) OwnerControl->Invalidate();
}

// Keeps the cache at 24 bits and at the owner's size. It is resized only when its size differs.
void TsCommonData::UpdateCacheBitmap() {
    if (!CacheBmp) CacheBmp = std::make_unique<TBitmap>();
    if (CacheBmp->PixelFormat() != pf24bit) CacheBmp->SetPixelFormat(pf24bit);
    if (OwnerControl && (CacheBmp->Width() != OwnerControl->Width() || CacheBmp->Height() != OwnerControl->Height()))
        CacheBmp->SetSize(OwnerControl->Width(), OwnerControl->Height());
}

// Ready is cleared first, so a parent that does not answer yields Ready false. A parent answering
// through HandleAlphaCmd reports X and Y as 0, because its cache covers the whole parent.
TCacheInfo TsCommonData::GetCacheInfo() const {
    if (!OwnerControl || !OwnerControl->Parent()) return TCacheInfo{nullptr, 0, 0, false};
    GlobalCacheInfo.Ready = false;
    // The copy is taken even when the parent fails; the failure goes on.
    struct Copy {
        TCacheInfo& out;
        ~Copy() { out = GlobalCacheInfo; }
    };
    TCacheInfo result;
    {
        Copy copy{result};
        PerformAlphaCmd(OwnerControl->Parent(), SKCMD_GET_CACHE, 0);
    }
    return result;
}

// Dispatches on the high word of WParam. Lifecycle commands (loaded, removed, refresh) act only
// when the message names this link's manager. Queries put their answer in LParam and return 1
// through Result; the other commands return 0.
LRESULT HandleAlphaCmd(Message& msg, TsCommonData* link) {
    if (msg.Msg != SM_ALPHACMD || !link) return 0;
    if (!link->OwnerObject || Destroying(link->OwnerObject)) return 0;
    TsSkinManager* sm = link->GetSkinManager();
    bool fromOwnManager = NamesManager(msg, sm);
    switch (Sub(msg)) {
    case SKCMD_SKIN_LOADED:
        if (fromOwnManager) {
            // Updating stays true after a load until a REFRESH clears it.
            link->Updating = true;
            link->UpdateIndexes();
        }
        return 0;
    case SKCMD_SKIN_REMOVED:
        if (fromOwnManager) {
            // A manager that is being destroyed is dropped from the property, so the link falls
            // back to the default manager.
            if (Destroying(sm) && link->StoredManager() == sm) link->SetSkinManager(nullptr);
            link->BorderIndex = link->SkinIndex = link->Texture = link->HotTexture = -1;
            link->Updating = true;
            if (link->CacheBmp) link->CacheBmp->SetSize(0, 0);
            auto* c = link->OwnerControl;
            // Edit-type owners get the system window colours back unless those colours are custom.
            if (c && (dynamic_cast<TCustomEdit*>(c) || link->COC == 97)) {
                if (!link->CustomColor()) c->SetColor(clWindow);
                if (!link->CustomFont()) c->Font()->SetColor(clWindowText);
            }
        }
        return 0;
    case SKCMD_REFRESH:
        if (fromOwnManager) {
            link->BGChanged = true;
            link->Updating = false;
            if (link->Skinned()) link->UpdateIndexes();
        }
        return 0;
    case SKCMD_GET_CACHE:
        GlobalCacheInfo.Ready = false;
        if (link->CacheBmp) GlobalCacheInfo = TCacheInfo{link->CacheBmp.get(), 0, 0, true};
        return 0;
    // Every link answers 1, which ControlIsSkinned takes as proof that the control carries skin
    // data.
    case SKCMD_IS_SKINNED: msg.LParam = 1; return msg.Result = 1;
    case SKCMD_SET_UPDATING: link->Updating = Flag(msg) == 1; return 0;
    case SKCMD_SET_EXTERNAL_PAINT: link->ExternalPaint = Flag(msg) == 1; return 0;
    // A pending background change also counts as updating.
    case SKCMD_IS_UPDATING: msg.LParam = (link->BGChanged || link->IsUpdating()) ? 1 : 0; return msg.Result = 1;
    case SKCMD_GET_PARTLY_PAINTED: msg.LParam = link->PartlyPainted ? 1 : 0; return msg.Result = 1;
    case SKCMD_PARENT_CHANGED:
        // Only flag 1 on a section with Transparency above 0 marks the background stale.
        if (Flag(msg) == 1 && sm && sm->IsValidSkinIndex(link->SkinIndex) &&
            sm->gd[std::size_t(link->SkinIndex)].Transparency > 0)
            link->BGChanged = true;
        return 0;
    case SKCMD_INVALIDATE:
        if (!link->SkinSection().empty()) link->Invalidate();
        return 0;
    case SKCMD_SET_FOCUS_CHILD: link->PaintOnlyChild = FocusChildOf(msg); return 0;
    case SKCMD_SET_BG_CHANGED: link->BGChanged = true; return 0;
    case SKCMD_NEEDS_PARENT_BG: {
        // Without a valid section, LParam is left as it was and the command returns 0.
        if (!sm || !sm->IsValidSkinIndex(link->SkinIndex)) return 0;
        const TsGeneralData& g = sm->gd[std::size_t(link->SkinIndex)];
        // A gradient or image share above 0 always needs the parent background. Otherwise the
        // answer follows IsTransparent.
        msg.LParam = (g.GradientPercent + g.ImagePercent > 0) ? 1 : link->IsTransparent() ? 1 : 0;
        return msg.Result = 1;
    }
    case SKCMD_REPAINT_TREE: {
        bool transparent = link->IsTransparent();
        if (transparent) link->BGChanged = true;
        if (auto* w = dynamic_cast<TWinControl*>(link->OwnerControl)) {
            // Flag 1 invalidates the window and all its children without erasing. Transparent
            // links also pass the command to each live child, so the repaint spreads only through
            // transparent levels.
            if (Flag(msg) == 1 && w->HandleAllocated())
                RedrawWindow(w->Handle(), nullptr, nullptr,
                             RDW_INVALIDATE | RDW_NOERASE | RDW_NOINTERNALPAINT | RDW_ALLCHILDREN);
            if (transparent)
                for (int i = 0; i < w->ControlCount(); ++i)
                    if (!Destroying(w->Controls(i))) PerformAlphaCmd(w->Controls(i), SKCMD_REPAINT_TREE, 0);
        }
        return 0;
    }
    case SKCMD_GET_BG_COLOR: {
        TControl* c = link->OwnerControl;
        if (!link->Skinned()) {
            // An unskinned link answers with its own colour converted to RGB.
            if (c) ParentBackColor = TColor(ColorToRGB(c->Color()));
            return msg.Result = 1;
        }
        // sm is non-null here because Skinned() returned true.
        const TsGeneralData& g = sm->gd[std::size_t(link->SkinIndex)];
        // Asks the parent recursively. clSkinKey marks "no answer", and in that case the parent's
        // own Color is used.
        auto parentColour = [&]() -> TColor {
            TWinControl* p = c ? c->Parent() : nullptr;
            if (!p) return c ? TColor(ColorToRGB(c->Color())) : g.Color;
            ParentBackColor = clSkinKey;
            PerformAlphaCmd(p, SKCMD_GET_BG_COLOR, 0);
            return ParentBackColor != clSkinKey ? ParentBackColor : TColor(ColorToRGB(p->Color()));
        };
        // Transparency 0 gives the section colour and 100 gives the parent's colour. Values in
        // between are blended with Mix.
        if (g.Transparency == 0)
            ParentBackColor = g.Color;
        else if (g.Transparency == 100)
            ParentBackColor = parentColour();
        else
            ParentBackColor = Mix(g.Color, parentColour(), g.Transparency);
        return msg.Result = 1;
    }
    case SKCMD_SET_PARTLY_PAINTED: link->PartlyPainted = true; return 0;
    default: return 0;
    }
}

// Updates link state from ordinary window messages and hands SM_ALPHACMD to HandleAlphaCmd. It
// returns 0 except for alpha commands and for WM_UPDATEUISTATE on a skinned link, which returns 1.
LRESULT CommonMessageFilter(Message& msg, TsCommonData* link) {
    if (!link) return 0;
    if (msg.Msg == SM_ALPHACMD) return HandleAlphaCmd(msg, link);
    TControl* owner = link->OwnerControl;
    auto* win = dynamic_cast<TWinControl*>(owner);
    switch (msg.Msg) {
    case WM_MOVE:
        // A transparent control that moves is repainted with flag 1, together with its transparent
        // descendants.
        if (link->IsTransparent() && owner) PerformAlphaCmd(owner, SKCMD_REPAINT_TREE, 0, 1);
        break;
    case WM_SIZE:
        if (link->Skinned()) {
            link->BGChanged = true;
            TsSkinManager* sm = link->GetSkinManager();
            // sm and SkinIndex are valid because Skinned() held. Only gradient sections repaint
            // children, and children anchored right or bottom are skipped.
            if (win && sm->gd[std::size_t(link->SkinIndex)].GradientPercent > 0)
                for (int i = 0; i < win->ControlCount(); ++i) {
                    TControl* c = win->Controls(i);
                    if (Destroying(c) || c->Anchors().Contains(akRight) || c->Anchors().Contains(akBottom)) continue;
                    PerformAlphaCmd(c, SKCMD_REPAINT_TREE, 0, 1);
                }
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Only focusable tab stops track focus.
        if (win && win->CanFocus() && win->TabStop()) {
            link->BGChanged = true;
            link->Focused = msg.Msg == WM_SETFOCUS;
        }
        break;
    case 0x001D:
    // Both messages clear the hover and focus flags.
    case CM_ENABLEDCHANGED: link->Focused = link->MouseAbove = false; break;
    case WM_UPDATEUISTATE:
        if (link->Skinned()) return 1;
        break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        // Hover is not tracked at design time or for codes in HoverNotTracked.
        if (!link->Being(csDesigning) && !HoverNotTracked(link->COC)) link->MouseAbove = msg.Msg == CM_MOUSEENTER;
        break;
    default: break;
    }
    return 0;
}

LRESULT SendAlphaCmd(HWND wnd, int sub, LPARAM lParam) {
    return SendMessage(wnd, SM_ALPHACMD, SkinCommand(sub), lParam);
}

// Windowed controls get a synchronous SendMessage and are skipped, returning 0, when they have no
// handle or are being destroyed. Graphic controls get Perform. SkinCommand packs the sub-command
// and the flag.
LRESULT PerformAlphaCmd(TControl* control, int sub, LPARAM lParam, int flag) {
    if (!control) return 0;
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        if (!w->HandleAllocated() || Destroying(w)) return 0;
        return SendMessage(w->Handle(), SM_ALPHACMD, SkinCommand(sub, flag), lParam);
    }
    return control->Perform(SM_ALPHACMD, SkinCommand(sub, flag), lParam);
}

// The control's WindowProc is asked first. If that leaves LParam unset, a windowed control with a
// handle is asked again through its window, and only a result of 1 counts.
bool ControlIsSkinned(TControl* control, int sub) {
    if (!control) return false;
    Message m{};
    m.Msg = SM_ALPHACMD;
    m.WParam = SkinCommand(sub);
    control->WindowProc(m);
    if (m.LParam == 1) return true;
    auto* w = dynamic_cast<TWinControl*>(control);
    return w && w->HandleAllocated() && SendAlphaCmd(w->Handle(), sub, 0) == 1;
}

// If nothing answers GET_BG_COLOR, the value is still clSkinKey and the control's own Color is
// used. ColorToRGB turns system colours into plain RGB.
TColor GetParentBgColor(TControl* control) {
    ParentBackColor = clSkinKey;
    PerformAlphaCmd(control, SKCMD_GET_BG_COLOR, 0);
    TColor c = ParentBackColor == clSkinKey && control ? control->Color() : ParentBackColor;
    return TColor(ColorToRGB(c));
}

// Only windowed children are notified. Exceptions from their handlers are dropped so the loop
// never throws.
void RepaintChildControls(TWinControl* control) {
    if (!control) return;
    try {
        for (int i = 0; i < control->ControlCount(); ++i) {
            TControl* c = control->Controls(i);
            if (Destroying(c) || !dynamic_cast<TWinControl*>(c)) continue;
            PerformAlphaCmd(c, SKCMD_PARENT_REPAINTED, 0);
        }
    } catch (...) {}
}

// The first live TsSkinProvider among the form's components gets the message. true means one was
// found, not that it handled the message.
bool SendToFormProvider(TCustomForm* form, Message& msg) {
    if (!form) return false;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        auto* p = dynamic_cast<TsSkinProvider*>(form->Components(i));
        if (p && !Destroying(p)) {
            p->HandleMessage(msg);
            return true;
        }
    }
    return false;
}

// Walks the Owner chain, not the Parent chain.
TCustomForm* GetParentFormOf(TComponent* component) {
    for (TComponent* c = component; c; c = c->Owner())
        if (auto* f = dynamic_cast<TCustomForm*>(c)) return f;
    return nullptr;
}

// A control qualifies only when it is not being created, read, loaded or destroyed, and it has a
// parent.
bool CanBeSkinned(TControl* control) {
    return control && !control->ControlState().Contains(csCreating) &&
           !control->ControlState().Contains(csReadingState) && !ComponentBeing(control, csLoading) &&
           !Destroying(control) && control->Parent();
}

UINT GetTextAlignFlags(TControl*, TAlignment alignment) {
    // Any alignment other than right or centre maps to DT_LEFT. The control argument is not used.
    UINT h = alignment == taRightJustify ? DT_RIGHT : alignment == taCenter ? DT_CENTER : DT_LEFT;
    return h | DT_VCENTER | DT_EXPANDTABS;
}

// Draws the container's non-windowed children over its cache into an off-screen buffer. It then
// copies into dc, at offset, each child that actually painted something.
void PaintParentBackground(HDC dc, TWinControl* container, POINT offset) {
    if (!dc || !container || container->ControlCount() == 0) return;
    bool designing = container->ComponentState().Contains(csDesigning);
    if (!container->Visible() && !designing) return;
    RECT clip{};
    // With an empty clip nothing is visible, so the container is only marked as partly painted.
    if (GetClipBox(dc, &clip) <= NULLREGION || clip.right <= clip.left || clip.bottom <= clip.top) {
        PerformAlphaCmd(container, SKCMD_SET_PARTLY_PAINTED, 0);
        return;
    }
    // Without a ready cache from the container, nothing is drawn.
    GlobalCacheInfo.Ready = false;
    PerformAlphaCmd(container, SKCMD_GET_CACHE, 0);
    TCacheInfo ci = GlobalCacheInfo;
    if (!ci.Ready || !ci.Bmp) return;
    // The clip is moved into container coordinates so it can be compared with the children's
    // bounds.
    OffsetRect(&clip, -offset.x, -offset.y);
    std::vector<TControl*> taking;
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* c = container->Controls(i);
        if (dynamic_cast<TWinControl*>(c) || Destroying(c)) continue;
        if (!c->Visible() && !designing) continue;
        if (c->Width() <= 0 || c->Height() <= 0) continue;
        if (!c->Visible() && c->ControlStyle().Contains(csNoDesignVisible)) continue;
        RECT r = c->BoundsRect(), meet;
        // Children outside the clip are marked as partly painted and left out.
        if (!IntersectRect(&meet, &r, &clip)) {
            PerformAlphaCmd(c, SKCMD_SET_PARTLY_PAINTED, 0);
            continue;
        }
        taking.push_back(c);
    }
    if (taking.empty()) return;
    std::unique_ptr<TBitmap> bmp(CreateBmp24(container->Width(), container->Height()));
    // The buffer starts as clSkinKey, so pixels that no child paints stay recognisable.
    FillRectPixels(bmp.get(), RECT{0, 0, bmp->Width(), bmp->Height()}, clSkinKey);
    for (TControl* c : taking) {
        RECT r = c->BoundsRect();
        // Opaque children start on their own colour. Other children start on the cache pixels
        // beneath them, shifted by the cache origin.
        if (c->ControlStyle().Contains(csOpaque))
            FillRectPixels(bmp.get(), r, TColor(ColorToRGB(c->Color())));
        else
            CopyFromCache(bmp.get(), r, ci, ci.X + r.left, ci.Y + r.top);
    }
    HDC bdc = bmp->Canvas()->Handle();
    for (TControl* c : taking) {
        // Each child paints with the origin at its position and clipped to its size. The DC is
        // restored afterwards, so the next child starts clean.
        int saved = SaveDC(bdc);
        SetViewportOrgEx(bdc, c->Left(), c->Top(), nullptr);
        IntersectClipRect(bdc, 0, 0, c->Width(), c->Height());
        PaintInto(c, bdc);
        RestoreDC(bdc, saved);
    }
    // One pixel a control, read from what was just painted: taking the rows
    // would copy the whole picture out and back before the copies below.
    const bool readable = bmp->Width() >= 2 && bmp->Height() >= 2;
    for (TControl* c : taking) {
        if (readable && c->Left() >= 0 && c->Top() >= 0 && c->Left() < bmp->Width() && c->Top() < bmp->Height() &&
            TColor(GetPixel(bdc, c->Left(), c->Top())) == clSkinKey)
            continue;
        BitBlt(dc, offset.x + c->Left(), offset.y + c->Top(), c->Width(), c->Height(), bdc, c->Left(), c->Top(),
               SRCCOPY);
    }
}

} // namespace tv
