/*
 * Owns the grid unit's process-wide objects and hands out raw pointers to them through accessor
 * functions. These are the default style and data service, the indicator and sort-marker image
 * lists, the sort-index font, three cursors and a scratch cell-params object. InitializeGridUnit
 * and FinalizeGridUnit count calls in gStarted: only the first start-up builds the objects, and
 * only the shutdown that brings the count back to zero frees them. Before start-up and after
 * shutdown, the pointer accessors return null. Setting the highlight background rebuilds the
 * indicator image drawn over it.
 */
#include "grid/gridunit.h"

#include <memory>

#include "core/exceptions.h"
#include "core/propertyinterceptor.h"
#include "core/resources.h"
#include "core/unitinit.h"
#include "framework/ui/picture.h"
#include "grid/cdsfeatures.h"
#include "grid/column.h"
#include "grid/columninterceptors.h"
#include "grid/datasetfeatures.h"
#include "grid/dbgrideh.h"
#include "grid/griddataservice.h"
#include "grid/gridstyle.h"
#include "grid/platformwrappers.h"

namespace tv {

// Cleared again by every start-up that finds the count at zero.
bool DBGridEhInTitleFilterListboxVisible = false;
TDBGridEhFindDialogProc DBGridEhFindDialogProc;

namespace {
// Number of start-ups not yet matched by a shutdown. Work happens only on the change from 0 to 1
// and from 1 to 0.
int gStarted = 0;
std::unique_ptr<TFont> gSortIndexFont;
std::unique_ptr<TCustomImageList> gIndicators, gSortMarkers;
// Zeroed, so the accessor returns null before start-up and shutdown destroys only handles that
// were loaded.
win::HCURSOR gCursors[3] = {};
std::unique_ptr<TColCellParamsEh> gScratch;
// Owned here from start-up to shutdown; the rest of the grid reaches them
// through DBGridEhDefaultStyle and DBGridEhDataService.
std::unique_ptr<TDBGridEhStyle> gDefaultStyle;
std::unique_ptr<TDBGridEhDataService> gDataService;
// The starting highlight colour. SetDBGridEhHighlightBackground replaces it and rebuilds the last
// indicator image.
TColor gHighlightBackground = 0x00FFFF;
// The fields are filled in declaration order: IncSearch, IncSearchNext, IncSearchPrior,
// CopyPreviousValue, FindDialog.
const TDBGridEhShortcuts kShortcuts{0x4000 | 'F',           // Ctrl+F
                                    0x4000 | 0x0D,          // Ctrl+Enter
                                    0x2000 | 0x4000 | 0x0D, // Shift+Ctrl+Enter
                                    0x4000 | 222,           // Ctrl+'
                                    0x4000 | 'F'};

// Returns null when the named resource can't be loaded, so callers test the result and skip that
// image instead of failing.
std::unique_ptr<TBitmap> LoadNamed(const std::string& name) {
    auto b = std::make_unique<TBitmap>();
    if (!LoadBitmapFromResource(b.get(), name)) return nullptr;
    return b;
}

// The arrow on the highlight background, masked with the arrow's own mask colour.
void MakeHighlightIndicator() {
    // Does nothing until start-up has made the list. A colour set earlier still takes effect
    // through start-up's own call.
    if (!gIndicators) return;
    auto arrow = LoadNamed("DBGARROWEHW");
    if (!arrow) return;
    // If the background equalled the mask colour, the whole fill would be masked out, so a nearby
    // colour stands in for it.
    TColor bk = gHighlightBackground == 0x808000 ? TColor(0x7F7F00) : gHighlightBackground;
    TBitmap image;
    image.SetSize(arrow->Width(), arrow->Height());
    image.Canvas()->Brush()->SetColor(bk);
    image.Canvas()->FillRect({0, 0, arrow->Width(), arrow->Height()});
    // Copies every arrow pixel except those in the mask colour, so the highlight fill shows where
    // the arrow is transparent.
    for (int y = 0; y < arrow->Height(); ++y)
        for (int x = 0; x < arrow->Width(); ++x) {
            win::COLORREF px = arrow->Canvas()->Pixels(x, y);
            if (px != 0x808000) image.Canvas()->SetPixels(x, y, static_cast<TColor>(px));
        }
    // When every start-up image loads, the list holds six, so a seventh is the previous highlight
    // arrow. Deleting it keeps the list at seven instead of growing on each colour change.
    if (gIndicators->Count() == 7) gIndicators->Delete(6);
    gIndicators->AddMasked(&image, 0x808000);
}
} // namespace

TFont* SortIndexFontEh() { return gSortIndexFont.get(); }
TCustomImageList* DBGridEhIndicators() { return gIndicators.get(); }
TCustomImageList* DBGridEhSortMarkers() { return gSortMarkers.get(); }
// Indices outside 0..2 give null rather than reading past the array.
win::HCURSOR DBGridEhCursor(int index) { return index >= 0 && index < 3 ? gCursors[index] : nullptr; }
TColCellParamsEh* DBGridEhScratchCellParams() { return gScratch.get(); }
const TDBGridEhShortcuts& DBGridEhShortcuts() { return kShortcuts; }
TColor DBGridEhHighlightBackground() { return gHighlightBackground; }

void SetDBGridEhHighlightBackground(TColor color) {
    // The colour is stored first because MakeHighlightIndicator reads the global, not a parameter.
    gHighlightBackground = color;
    MakeHighlightIndicator();
}

void InitializeGridUnit() {
    // Post-increment: only the call that finds the count at zero goes on; later calls just count.
    if (gStarted++ != 0) return;
    DBGridEhIncSearchPause = 1500;
    AddReadPropertyInterceptor(TColumnEh::StaticClass(), TColumnEhPropertyInterceptor::StaticClass());
    AddReadPropertyInterceptor(TDBGridColumnsEh::StaticClass(), TColumnsEhPropertyInterceptor::StaticClass());
    RegisterClasses({TDBGridEh::StaticClass(), TDBGridColumnEh::StaticClass()});
    gDefaultStyle = std::make_unique<TDBGridEhStyle>();
    // The setter receives a raw pointer only; ownership stays in this file until shutdown.
    SetDBGridEhDefaultStyle(gDefaultStyle.get());
    gDataService = std::make_unique<TDBGridEhDataService>();
    SetDBGridEhDataService(gDataService.get());
    // The registry first, then the client dataset's strategy in it.
    InitializeDatasetFeatures();
    InitializeClientDataSetFeatures();

    gSortIndexFont = std::make_unique<TFont>();
    // A negative height is read as the character height, derived from the down marker: a 9-pixel
    // marker gives 1 - 9 = -8. If the bitmap is missing, the font keeps its default height.
    if (auto down = LoadNamed("DBSMDOWNEH")) gSortIndexFont->SetHeight(1 - down->Height());
    gSortIndexFont->SetName("Arial");

    const char* cursors[3] = {"DOWNCUREH", "RIGHTCUREH", "LEFTCUREH"};
    for (int i = 0; i < 3; ++i) {
        auto res = FindResource(std::string(cursors[i]) + ".cur");
        if (res)
            gCursors[i] =
                win::LoadCursorFromMemory(cursors[i], reinterpret_cast<const unsigned char*>(res->data()), res->size());
        // A missing resource and a failed load both leave the handle null and throw, so start-up
        // stops at the first cursor it can't load.
        if (!gCursors[i]) throw EOutOfResources("Cannot load cursor resource");
    }

    gIndicators = std::make_unique<TCustomImageList>();
    // The list's image size comes from the arrow; if that can't be loaded, the list keeps its own
    // size.
    if (auto first = LoadNamed("DBGARROWEH")) {
        gIndicators->SetWidth(first->Width());
        gIndicators->SetHeight(first->Height());
    }
    for (const char* name : {"DBGARROWEH", "DBEDITEH", "DBINSERTEH", "DBMULTIDOTEH", "DBMULTIARROWEH"})
        if (auto b = LoadNamed(name)) gIndicators->AddMasked(b.get(), clWhite);
    if (auto b = LoadNamed("DBGARROWEHW")) gIndicators->AddMasked(b.get(), 0x808000);
    // Adds the seventh image, the arrow over the current highlight background.
    MakeHighlightIndicator();

    gSortMarkers = std::make_unique<TCustomImageList>();
    if (auto first = LoadNamed("DBSMDOWNEH")) {
        gSortMarkers->SetWidth(first->Width());
        gSortMarkers->SetHeight(first->Height());
    }
    for (const char* name : {"DBSMDOWNEH", "DBSMUPEH"})
        if (auto b = LoadNamed(name)) gSortMarkers->AddMasked(b.get(), 0xFF00FF);

    gScratch = std::make_unique<TColCellParamsEh>();
    DBGridEhInTitleFilterListboxVisible = false;
}

void FinalizeGridUnit() {
    // A shutdown with the count already at zero is ignored, and only the one that brings it to
    // zero frees anything.
    if (gStarted == 0 || --gStarted != 0) return;
    for (win::HCURSOR& c : gCursors) {
        if (c) win::DestroyCursor(c);
        c = nullptr;
    }
    gIndicators.reset();
    gSortMarkers.reset();
    gSortIndexFont.reset();
    gDefaultStyle.reset(); // its destructor clears the default and moves the grids off it
    // The service is unregistered before it is freed, so the registered pointer never outlives its
    // object.
    SetDBGridEhDataService(nullptr);
    gDataService.reset();
    gScratch.reset();
}

TV_UNIT(DBGridEh, urGrid, &InitializeGridUnit, &FinalizeGridUnit)

} // namespace tv
