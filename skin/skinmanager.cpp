/*
 * Loads a skin's tables, either from a folder that holds Options.dat or from the stored internal
 * skins, then tints them and spreads the change to every form. SetSkinName, SetActive,
 * SetCommonSections and the hue and saturation setters all lead to ReloadSkinData, which runs the
 * readers in a fixed order. ApplySkinToAll then recomputes ConstData, applies the skin to the
 * forms and repaints them, and RemoveSkinFromAll undoes this and frees the tables. The first
 * manager made becomes the process-wide default and hooks the application window, and the global
 * SkinIsChanging flag stays raised for the length of each load. Mask, texture and pattern lookups
 * climb a section's ParentClass chain, so a section inherits entries it does not define.
 */
#include "skin/skinmanager.h"

#include <algorithm>
#include <filesystem>

#include "core/formatsettings.h"
#include "core/inifiles.h"
#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/ui/picture.h"
#include "platform/window/window.h"
#include "skin/skinablemenus.h"
#include "skin/skinbroadcast.h"
#include "skin/skinreaders.h"
#include "skin/skinutils.h"

namespace tv {

namespace {

// The default manager. It is set by the first constructor or by SetIsDefault, and cleared only by
// the destructor of the manager that holds it.
TsSkinManager* defaultManager = nullptr;
// When non-empty, it replaces the real program folder in every relative skin-directory resolution.
std::string programFolderForTests;

// rfind starting at position 0 can only match at the very start, so this is a prefix test that
// never scans the rest of the string.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

std::string ProgramFolder() { return programFolderForTests.empty() ? GetProgramFolder() : programFolderForTests; }

// Joins with a backslash unless dir is empty or already ends in a separator: "c:\\Skins" and
// "Blue" give "c:\\Skins\\Blue", while "" and "Blue" stay "Blue".
std::string JoinSkinPath(const std::string& dir, const std::string& name) {
    if (dir.empty() || dir.back() == '\\' || dir.back() == '/') return dir + name;
    return dir + "\\" + name;
}

bool IsFile(const std::string& path) {
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(LocalSkinPath(path), ec);
}

// Reads the key colour back as unset: the painters read it as "no colour".
TColor RGBOf(TColor c) { return TColor(ColorToRGB(c)); }

} // namespace

// True while a skin load or switch is running. The provider's PositionChanged skips its region and
// cache work while it is set.
bool SkinIsChanging = false;

namespace {
// Raised for the length of a load, lowered however it ends.
struct ChangingSkin {
    // The value found on entry is restored on exit. A nested load, such as SetSkinName's guard
    // around ReloadSkinData's own, therefore keeps the flag raised until the outer guard ends.
    bool before = SkinIsChanging;
    ChangingSkin() { SkinIsChanging = true; }
    ~ChangingSkin() { SkinIsChanging = before; }
};
} // namespace

TsSkinManager* DefaultManager() { return defaultManager; }

void TsSkinManager::SetProgramFolderForTests(const std::string& folder) { programFolderForTests = folder; }

// The manager starts active with the default directory, and the first one made takes the default
// role and hooks the application window.
TsSkinManager::TsSkinManager(TComponent* owner)
    : TComponent(owner), internalSkins_(std::make_unique<TsStoredSkins>(this)),
      commonSections_(std::make_unique<TStringList>()), animEffects_(std::make_unique<TacAnimEffects>()),
      menuSupport_(std::make_unique<TacMenuSupport>()), menus_(std::make_unique<TsSkinableMenus>(this)) {
    if (!defaultManager) {
        defaultManager = this;
        HookAppWindow();
    }
    active_ = true;
    skinDirectory_ = "c:\\Skins";
}

// SetActive(false) tells the forms and frees the tables, except while the form is being read. The
// second FreeTables covers that case. The hook is removed here because its lambda captures this.
TsSkinManager::~TsSkinManager() {
    SetActive(false);
    FreeTables();
    if (appHook_) win::UnhookApplicationWindow(appHook_);
    if (defaultManager == this) defaultManager = nullptr;
}

void TsSkinManager::Publish(TPublisher& p) {
    using M = TsSkinManager;
    // The Default values mark what streaming may leave out. Version is marked Stored(false), so it
    // is never written.
    p.Object("AnimEffects", &M::AnimEffects, &M::SetAnimEffects);
    p.Boolean("IsDefault", &M::IsDefault, &M::SetIsDefault).Default(true);
    p.Boolean("Active", &M::Active, &M::SetActive).Default(true);
    p.Strings("CommonSections", &M::CommonSections, &M::SetCommonSections);
    p.Integer("Saturation", &M::Saturation, &M::SetSaturation).Default(0);
    p.Integer("HueOffset", &M::HueOffset, &M::SetHueOffset).Default(0);
    // Read before SkinName, so the name finds its internal skin while the form is read.
    p.Collection("InternalSkins", &M::InternalSkins, &M::SetInternalSkins);
    p.Object("MenuSupport", &M::MenuSupport, &M::SetMenuSupport);
    p.String("SkinDirectory", &M::SkinDirectory, &M::SetSkinDirectory);
    p.String("SkinName", &M::SkinName, &M::SetSkinName);
    p.String("SkinInfo", &M::SkinInfo, &M::SetSkinInfo);
    p.String("Version", &M::Version, &M::SetVersion).Stored(false);
    p.Boolean("SkinnedPopups", &M::SkinnedPopups, &M::SetSkinnedPopups).Default(true);
    p.Event("OnGetMenuExtraLineData", &M::OnGetMenuExtraLineData);
}

bool TsSkinManager::Loading() const { return ComponentState().Contains(csLoading); }

// Empty values left by the form file are replaced with their defaults. Once everything is read, an
// active manager with a named skin applies it to all forms.
void TsSkinManager::Loaded() {
    TComponent::Loaded();
    if (skinDirectory_.empty()) skinDirectory_ = "c:\\Skins";
    if (menuSupport_->IcoLineSkin().empty()) menuSupport_->SetIcoLineSkin("ICOLINE");
    if (active_ && !skinName_.empty()) ApplySkinToAll();
}

// --- properties -------------------------------------------------------------------

void TsSkinManager::SetActive(bool v) {
    // Setting the same value does nothing. Switching on re-runs SetSkinName with the stored name,
    // which reloads and applies the skin. Switching off removes the skin from the forms (not while
    // loading) and then rebuilds ConstData. With the tables freed and SkinData inactive, every
    // ConstData index falls back to its default.
    if (v == active_) return;
    if (v) {
        active_ = true;
        SetSkinName(skinName_);
    } else {
        active_ = false;
        if (!Loading()) RemoveSkinFromAll();
        UpdateConstData();
    }
}

void TsSkinManager::SetSkinDirectory(const std::string& v) {
    if (v == skinDirectory_) return;
    skinDirectory_ = v;
    // SkinPath holds the resolved directory itself until the next load replaces it with the skin's
    // folder.
    SkinData.SkinPath = ResolveSkinDirectory();
}

void TsSkinManager::SetSkinName(const std::string& v) {
    // The name is kept even while inactive, so that switching Active on later loads it.
    // OnBeforeChange fires before the changing flag rises, and OnAfterChange after it has dropped
    // again.
    skinName_ = v;
    if (!active_) return;
    if (OnBeforeChange) OnBeforeChange(this);
    {
        ChangingSkin changing;
        // SkinData stays inactive through the reload, so skinned painting that checks it (such as
        // TsPanel::PaintSkinned) does nothing until ApplySkinToAll sets it again.
        SkinData.Active = false;
        ReloadSkinData();
        // A load that found no skin at all leaves the manager switched off.
        if (active_) ApplySkinToAll();
    }
    if (OnAfterChange) OnAfterChange(this);
}

std::string TsSkinManager::SkinInfo() const {
    // The version is always formatted with a dot: 5.2 gives "5.2" even under a locale with a comma
    // separator. It gives "N/A" while no skin is active.
    if (!SkinData.Active) return "N/A";
    TFormatSettings dot = FormatSettings;
    dot.DecimalSeparator = '.';
    return FloatToStr(SkinData.Version, dot);
}

// The tint is applied by TintSkin at the end of a reload, so a new hue needs a full reload. This
// happens only when a skin is active, and the repaint is skipped while the form is being read.
void TsSkinManager::SetHueOffset(int v) {
    if (v == hueOffset_) return;
    hueOffset_ = v;
    if (SkinData.Active) ReloadSkinData();
    if (!Loading() && SkinData.Active) RepaintAll();
}

void TsSkinManager::SetSaturation(int v) {
    if (v == saturation_) return;
    saturation_ = v;
    if (SkinData.Active) ReloadSkinData();
    if (!Loading() && SkinData.Active) RepaintAll();
}

void TsSkinManager::SetCommonSections(TStrings* v) {
    // Lines starting with ';' are kept as they are. Every other line loses all its spaces, so
    // "Color = 255" becomes "Color=255". The re-run of SetSkinName below makes the new sections
    // take effect, and it does nothing while inactive.
    commonSections_->Clear();
    if (v) {
        for (int i = 0; i < v->Count(); ++i) {
            std::string line = v->Strings(i);
            commonSections_->Add(!line.empty() && line[0] == ';' ? line : RemoveChar(line, ' '));
        }
    }
    SetSkinName(skinName_);
}

void TsSkinManager::HookAppWindow() {
    // The hook is installed at most once and never in the designer.
    if (appHook_ || ComponentState().Contains(csDesigning)) return;
    appHook_ = win::HookApplicationWindow([this](win::Message& msg) { return AppWindowMessage(msg); });
}

// The skin draws every window itself: a change of the system's theme is
// not passed on.
bool TsSkinManager::AppWindowMessage(win::Message& msg) {
    // Returning true means the message is handled here, with msg.Result set. Returning false
    // passes it on.
    switch (msg.Msg) {
    case win::WM_THEMECHANGED: msg.Result = 0; return true;
    // A non-zero WParam means the program is being activated. The message is still passed on.
    case win::WM_ACTIVATEAPP:
        // Forms made since the last skin change have their menus hooked
        // once the program is in front.
        if (msg.WParam && SkinData.Active) menus_->HookAll(true);
        return false;
    // This message is consumed only while MenuCacheBitmap returns a bitmap. Otherwise it goes on
    // to the default handling.
    case 0xBCB3:
        if (!MenuCacheBitmap()) return false;
        msg.Result = 0;
        return true;
    case 0xBCB4:
        // LParam carries the window handle that PaintPopupFrame draws into, using the cached menu
        // bitmap.
        menus_->PaintPopupFrame(reinterpret_cast<win::HWND>(msg.LParam), MenuCacheBitmap());
        msg.Result = 0;
        return true;
    default: return false;
    }
}

void TsSkinManager::SetSkinnedPopups(bool v) {
    // The menus are rehooked with their current active state, but not in the designer or while the
    // form is read.
    if (v == skinnedPopups_) return;
    skinnedPopups_ = v;
    if (!ComponentState().Contains(csDesigning) && !Loading()) menus_->HookAll(menus_->Active());
}

bool TsSkinManager::IsDefault() const { return defaultManager == this; }

// A false value is ignored while a default manager exists. Otherwise this manager takes the
// default role and the hook, and then applies or removes the skin across the forms according to
// Active.
void TsSkinManager::SetIsDefault(bool v) {
    if (!v && defaultManager) return;
    defaultManager = this;
    HookAppWindow();
    if (active_) {
        ApplySkinToAll();
        RepaintAll();
    } else {
        RemoveSkinFromAll();
    }
}

// --- lookups --------------------------------------------------------------------

int TsSkinManager::GetSectionIndex(const std::string& name) const {
    // A linear scan that returns the first entry of gd whose ClassName equals name, or -1 when
    // none does.
    for (std::size_t i = 0; i < gd.size(); ++i)
        if (gd[i].ClassName == name) return int(i);
    return -1;
}

namespace {

// Looks in the section, then up its ParentClass chain; a chain that comes
// back to a section already searched ends there.
template <class Table, class Match>
int SearchUp(const TsSkinManager& sm, const Table& table, int sectionIndex, std::string sectionName,
             const std::string& key, Match match) {
    // The walk takes at most gd.size()+1 steps, which ends cycles such as A→B→A. With two
    // sections, that is three rounds before giving up with -1. A parent naming its own section
    // ends at once below.
    for (std::size_t guard = 0; guard <= sm.gd.size(); ++guard) {
        // A parent missing from gd yields index -1 here, so the search stops there.
        if (sectionIndex < 0 || sectionName.empty()) return -1;
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].ClassName == sectionName && table[i].PropertyName == key && match(table[i])) return int(i);
        if (!sm.IsValidSkinIndex(sectionIndex)) return -1;
        const std::string& parent = sm.gd[std::size_t(sectionIndex)].ParentClass;
        if (parent.empty() || parent == sectionName) return -1;
        sectionIndex = sm.GetSectionIndex(parent);
        sectionName = parent;
    }
    return -1;
}

} // namespace

int TsSkinManager::GetMaskIndex(int sectionIndex, const std::string& sectionName, const std::string& key) const {
    // Every entry with the section and key matches, whatever its image type.
    return SearchUp(*this, ma, sectionIndex, sectionName, key, [](const TsMaskData&) { return true; });
}

int TsSkinManager::GetTextureIndex(int sectionIndex, const std::string& sectionName, const std::string& key) const {
    // Only entries typed itisaTexture count, and an empty table returns -1 before any walk.
    if (ma.empty()) return -1;
    return SearchUp(*this, ma, sectionIndex, sectionName, key,
                    [](const TsMaskData& m) { return m.ImgType == itisaTexture; });
}

int TsSkinManager::GetPatternIndex(int sectionIndex, const std::string& sectionName, const std::string& key) const {
    return SearchUp(*this, pa, sectionIndex, sectionName, key, [](const TsPatternData&) { return true; });
}

// An exact section match only, with no ParentClass climb.
int TsSkinManager::GetMaskIndexByName(const std::string& sectionName, const std::string& key) const {
    for (std::size_t i = 0; i < ma.size(); ++i)
        if (ma[i].ClassName == sectionName && ma[i].PropertyName == key) return int(i);
    return -1;
}

TColor TsSkinManager::GetGlobalColor() const {
    // Without a GLOBALINFO section the colour falls back to system colours. The font colour alone
    // falls back to clSkinKey, not converted by RGBOf.
    int i = ConstData.IndexGlobalInfo;
    return IsValidSkinIndex(i) ? RGBOf(gd[std::size_t(i)].Color) : RGBOf(clBtnFace);
}

TColor TsSkinManager::GetGlobalFontColor() const {
    int i = ConstData.IndexGlobalInfo;
    return IsValidSkinIndex(i) ? RGBOf(gd[std::size_t(i)].FontColor[0]) : clSkinKey;
}

TColor TsSkinManager::GetGlobalHotColor() const {
    int i = ConstData.IndexGlobalInfo;
    return IsValidSkinIndex(i) ? RGBOf(gd[std::size_t(i)].HotColor) : RGBOf(clWindow);
}

// --- loading ---------------------------------------------------------------------

std::string TsSkinManager::ResolveSkinDirectory() const {
    // With a program folder of "c:\\App\\": "..\\Skins" gives "c:\\Skins", ".\\Skins" and "Skins"
    // give "c:\\App\\Skins", and an absolute path or an empty string is left as it is. Every
    // result then goes through NormalizeDirectory.
    std::string dir = skinDirectory_;
    std::string program = ProgramFolder();
    if (StartsWith(dir, "..")) {
        // The program folder's trailing separator is dropped so that the loop below strips the
        // last folder name instead of stopping at once.
        std::string parent = program.substr(0, program.empty() ? 0 : program.size() - 1);
        while (!parent.empty() && parent.back() != '/' && parent.back() != '\\') parent.pop_back();
        // substr(3) skips "..\\". A bare ".." leaves just the parent folder.
        dir = parent + (dir.size() > 3 ? dir.substr(3) : "");
    } else if (StartsWith(dir, ".\\") || StartsWith(dir, "./")) {
        dir = program + dir.substr(2);
    } else if (!dir.empty() && !IsAbsoluteSkinPath(dir)) {
        dir = program + dir;
    }
    return NormalizeDirectory(dir);
}

// Fills list with the internal skin names and every sub-folder holding Options.dat, merged and
// sorted. A name present in both sources appears twice. Hidden folders starting with '.' are
// skipped, and an unreadable directory adds no folders rather than throwing. It returns the first
// internal skin's name, or else the alphabetically first folder, or else "".
std::string TsSkinManager::ListSkinNames(TStrings& list) const {
    list.Clear();
    std::vector<std::string> names;
    for (int i = 0; i < internalSkins_->Count(); ++i) names.push_back(internalSkins_->Items(i)->Name());
    std::string firstFolder;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string dir = LocalSkinPath(ResolveSkinDirectory());
    if (!dir.empty() && fs::is_directory(dir, ec)) {
        std::vector<std::string> folders;
        for (const auto& e : fs::directory_iterator(dir, ec)) {
            std::string name = e.path().filename().string();
            if (name.empty() || name[0] == '.' || !e.is_directory(ec)) continue;
            if (fs::is_regular_file(e.path() / "Options.dat", ec)) folders.push_back(name);
        }
        std::sort(folders.begin(), folders.end());
        if (!folders.empty()) firstFolder = folders.front();
        names.insert(names.end(), folders.begin(), folders.end());
    }
    std::sort(names.begin(), names.end());
    for (const auto& n : names) list.Add(n);
    return internalSkins_->Count() > 0 ? internalSkins_->Items(0)->Name() : firstFolder;
}

void TsSkinManager::FreeTables() {
    gd.clear();
    ma.clear();
    pa.clear();
    MasterBitmap.reset();
}

// A folder skin is used when Options.dat exists. Otherwise an internal skin is used, and an
// unknown name is replaced by the first internal skin, which also rewrites skinName_. With neither
// available, the manager switches itself off.
void TsSkinManager::ReloadSkinData() {
    if (!active_) return;
    ChangingSkin changing;
    std::string dir = ResolveSkinDirectory();
    std::string folder = JoinSkinPath(dir, skinName_);
    std::string options = JoinSkinPath(folder, "Options.dat");
    std::unique_ptr<TMemIniFile> ini;
    if (!skinName_.empty() && IsFile(options)) {
        ini = std::make_unique<TMemIniFile>(LocalSkinPath(options));
        // SkinPath gets a trailing backslash, so that file names can be appended to it directly.
        SkinData.SkinPath = folder + "\\";
    } else {
        SkinData.SkinPath.clear();
        if (internalSkins_->IndexOf(skinName_) < 0) {
            if (internalSkins_->Count() == 0) {
                // Nothing to load: the old skin's tables go too, and every
                // link is told, so none keeps indexes into them.
                active_ = false;
                RemoveSkinFromAll();
                UpdateConstData();
                return;
            }
            skinName_ = internalSkins_->Items(0)->Name();
        }
    }
    ma.clear();
    pa.clear();
    // The readers run in a fixed order: the skin's own images, then the common images, the
    // textures, then the sections. TintSkin runs last, once every table is filled.
    if (ini) {
        ReadFolderImages(*this, *ini);
        ReadCommonImages(*this);
        ReadFolderTextures(*this, *ini);
        ReadCommonTextures(*this);
        ReadFolderSections(*this, *ini);
    } else {
        ReadInternalImages(*this);
        ReadCommonImages(*this);
        ReadInternalTextures(*this);
        ReadCommonTextures(*this);
        ReadInternalSections(*this);
    }
    ReadCommonSections(*this);
    TintSkin(*this);
}

void TsSkinManager::ApplySkinToAll() {
    // SkinData stays inactive while ConstData is rebuilt and the forms take the skin. It turns
    // active just before the menus refresh and the repaint, so those see the new skin.
    SkinData.Active = false;
    menus_->SetSkinBorderWidth(-1);
    UpdateConstData();
    ApplySkinToForms(*this);
    SkinData.Active = true;
    menus_->Refresh();
    RepaintAll();
}

void TsSkinManager::RepaintAll() { RepaintSkinnedForms(*this); }

void TsSkinManager::RemoveSkinFromAll() {
    // The flag drops and the menus refresh before the forms are told, and the tables are freed
    // only after every form has dropped the skin.
    SkinData.Active = false;
    menus_->Refresh();
    RemoveSkinFromForms(*this);
    FreeTables();
}

void TsSkinManager::UpdateConstData() {
    // Starts from a default-built TsConstData, so with no skin loaded every index keeps its
    // default value.
    TsConstData c;
    auto mask = [&](int section, const char* name, const char* key) {
        // An absent section (-1) skips the chain walk and gives -1 directly.
        return section < 0 ? -1 : GetMaskIndex(section, name, key);
    };
    auto texture = [&](int section, const char* name, const char* key) {
        return section < 0 ? -1 : GetTextureIndex(section, name, key);
    };
    if (SkinData.Active || !gd.empty()) {
        c.IndexGlobalInfo = GetSectionIndex("GLOBALINFO");
        int g = c.IndexGlobalInfo;
        c.CheckBoxChecked = mask(g, "GLOBALINFO", "BOXCHECKED");
        c.CheckBoxUnChecked = mask(g, "GLOBALINFO", "BOXUNCHECKED");
        c.CheckBoxGrayed = mask(g, "GLOBALINFO", "BOXGRAYED");
        c.RadioButtonChecked = mask(g, "GLOBALINFO", "RADIOCHECKED");
        c.RadioButtonUnChecked = mask(g, "GLOBALINFO", "RADIOUNCHECKED");
        c.RadioButtonGrayed = mask(g, "GLOBALINFO", "RADIOGRAYED");
        c.SmallboxChecked = mask(g, "GLOBALINFO", "SMALLCHECKED");
        c.SmallboxUnChecked = mask(g, "GLOBALINFO", "SMALLUNCHECKED");
        c.SmallboxGrayed = mask(g, "GLOBALINFO", "SMALLGRAYED");
        c.ComboBtnIndex = GetSectionIndex("COMBOBTN");
        // The combo button's border and the combo glyph are looked up by exact section only, with
        // no ParentClass inheritance.
        c.ComboBtnBorder = GetMaskIndexByName("COMBOBTN", "BORDERSMASK");
        c.ComboBtnPattern = texture(c.ComboBtnIndex, "COMBOBTN", "PATTERN");
        c.ComboBtnHotPattern = texture(c.ComboBtnIndex, "COMBOBTN", "HOTPATTERN");
        c.ComboGlyph = GetMaskIndexByName("COMBOBOX", "GLYPHMASK");
        // IndexTabs and MaskTabs follow the order top, bottom, left, right.
        const char* tabs[4] = {"TABTOP", "TABBOTTOM", "TABLEFT", "TABRIGHT"};
        for (int i = 0; i < 4; ++i) {
            c.IndexTabs[i] = GetSectionIndex(tabs[i]);
            c.MaskTabs[i] = mask(c.IndexTabs[i], tabs[i], "BORDERSMASK");
        }
        // Only the scroll buttons and sliders get a glyph mask. The bars keep the default Glyph.
        auto part = [&](const char* name, bool glyph) {
            TsConstData::Part p;
            p.Index = GetSectionIndex(name);
            p.Border = mask(p.Index, name, "BORDERSMASK");
            if (glyph) p.Glyph = mask(p.Index, name, "GLYPHMASK");
            p.Pattern = texture(p.Index, name, "PATTERN");
            p.HotPattern = texture(p.Index, name, "HOTPATTERN");
            return p;
        };
        const char* btns[4] = {"SCROLLBTNTOP", "SCROLLBTNBOTTOM", "SCROLLBTNLEFT", "SCROLLBTNRIGHT"};
        for (int i = 0; i < 4; ++i) c.ScrollBtns[i] = part(btns[i], true);
        c.ScrollSliders[0] = part("SCROLLSLIDERV", true);
        c.ScrollSliders[1] = part("SCROLLSLIDERH", true);
        const char* bars[4] = {"SCROLLBAR1H", "SCROLLBAR1V", "SCROLLBAR2H", "SCROLLBAR2V"};
        for (int i = 0; i < 4; ++i) c.ScrollBars[i] = part(bars[i], false);
    }
    ConstData = c;
}

} // namespace tv
