/*
 * Prints a grid's data onto a virtual printer, page by page. Run gathers the printed columns,
 * works out printer geometry, column widths and column groups, and measures the page header,
 * footer and titles. When a header or footer uses the page total, Run first runs the whole page
 * loop on a scratch metafile with counting_ set, then starts again for real. PageLoop prints the
 * before-text, then bands of rows with one page per column group, then the after-text. Canvas,
 * page number, offset, totals and dataset position are shared state that must be reset between
 * passes, and Run's finish step undoes what the job changed.
 */
#include "gridservices/print/gridprintjob.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>

#include "core/datetime.h"
#include "core/exceptions.h"
#include "core/formatsettings.h"
#include "core/scopeguards.h"
#include "core/streams.h"
#include "core/strutils.h"
#include "framework/data/controlsoff.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/application.h"
#include "framework/ui/formhold.h"
#include "framework/ui/forms.h"
#include "framework/ui/metafile.h"
#include "framework/ui/screen.h"
#include "framework/ui/stdctrls/richedit.h"
#include "grid/celltext.h"
#include "grid/dbgrideh.h"
#include "grid/headtreenode.h"
#include "gridservices/footertotal.h"
#include "gridservices/print/printcelltext.h"
#include "platform/controls/richedit.h"
#include "platform/controls/richeditdoc.h"
#include "platform/controls/richeditmessages.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/queue.h"

namespace tv {

using namespace win;
using gridprint::DrawCellText;

namespace {

// Ends a job the target stopped: the pages made so far stay.
struct JobStopped {};

// Index m here pairs with macroValues_[m] as FillMacros fills it, with index 0 being the page
// number.
const char* const kMacroNames[] = {"&[Page]", "&[ShortDate]", "&[Date]", "&[LongDate]", "&[Time]", "&[Pages]"};
constexpr const char* kMapModeError = " function SetMapMode(Handle, MM_ISOTROPIC) has returned 0 ";

// Scales a by b / c with rounding, so MulDivInt(200, 5000, 4000) = 250. A zero divisor returns a
// unchanged.
int MulDivInt(int a, int b, int c) { return c == 0 ? a : int(std::llround(double(a) * b / c)); }

std::string Lower(const std::string& s) { return AnsiLowerCase(s); }

// Counts the jobs running in this process. Run refuses to start while it is above 0, and holds it
// raised for its own length.
int& RunningJobs() {
    static int running = 0;
    return running;
}

// Returns the first form found up the owner chain, or null when no form owns the component.
TCustomForm* OwnerForm(TComponent* c) {
    for (; c; c = c->Owner())
        if (auto* f = dynamic_cast<TCustomForm*>(c)) return f;
    return nullptr;
}

} // namespace

TGridPrintJob::TGridPrintJob(TPrintDBGridEh* owner, TVirtualPrinter* target)
    : owner_(owner), target_(target), grid_(owner->DBGridEh()) {}

TGridPrintJob::~TGridPrintJob() = default;

// Only the font's name is replaced, and only when the owner sets a print font name. Size and style
// stay as assigned.
void TGridPrintJob::ApplyPrintFont(TFont* font) {
    if (!owner_->PrintFontName().empty()) font->SetName(owner_->PrintFontName());
}

void TGridPrintJob::FillMacros(int pages) {
    TDateTime now = Now();
    // The short-date and date entries both use DateToStr. The page number is refreshed by
    // ReplaceMacros at each use, while the total stays as given here.
    macroValues_ = {std::to_string(page_), DateToStr(now),
                    DateToStr(now),        FormatDateTime(FormatSettings.LongDateFormat, now),
                    TimeToStr(now),        std::to_string(pages)};
}

void TGridPrintJob::BuildPrintedColumns() {
    TDBGridEhSelection& sel = grid_->Selection();
    TColumnsEhList& visible = grid_->VisibleColumns();
    // A rectangle selection prints the visible columns whose index lies in its column range, in
    // visible order. A column selection prints the selected columns in selection order, and
    // anything else prints all visible columns.
    if (sel.SelectionType() == gstRectangle) {
        for (int i = 0; i < visible.Count(); ++i) {
            int index = visible.GetColumn(i)->Index();
            if (index >= sel.Rect().GetLeftCol() && index <= sel.Rect().GetRightCol())
                columns_.Add(visible.GetColumn(i));
        }
    } else if (sel.SelectionType() == gstColumns) {
        for (int i = 0; i < sel.Columns().Count(); ++i) columns_.Add(sel.Columns().GetColumn(i));
    } else {
        for (int i = 0; i < visible.Count(); ++i) columns_.Add(visible.GetColumn(i));
    }
}

void TGridPrintJob::RefuseWhileRunning() {
    if (RunningJobs() > 0) throw EPrinter(LoadResString(SPrintJobRunning));
}

void TGridPrintJob::Run() {
    // Without an active dataset there is nothing to print, and Run returns silently.
    if (!grid_ || !grid_->DataSource() || !grid_->DataSource()->DataSet() || !grid_->DataSource()->DataSet()->Active())
        return;
    RefuseWhileRunning();
    // The count stays raised until Run returns or throws.
    TScopedCount running(RunningJobs());
    // The job pumps messages: the windows of its grid and of its print
    // component stay whole and their data unmoved until it ends, and a close
    // asked for meanwhile stops it as the preview's Stop does.
    auto stop = [target = target_] { target->Abort(); };
    TCustomForm* gridForm = GetParentForm(grid_);
    TCustomForm* ownerForm = OwnerForm(owner_);
    TFormHold gridHold(gridForm, stop);
    // When the print component sits on the grid's form, one hold is enough.
    TFormHold ownerHold(ownerForm != gridForm ? ownerForm : nullptr, stop);
    data_ = grid_->DataSource()->DataSet();
    page_ = 1;
    FillMacros(1);
    BuildPrintedColumns();
    // footerValues_ has one row per footer row and one zero Currency per printed column. A
    // negative footer count gives no rows.
    footerValues_.assign(std::size_t(std::max(0, grid_->FooterRowCount())),
                         std::vector<Currency>(std::size_t(columns_.Count()), Currency(0)));
    // BeginDoc comes before the try block, so a failure inside it leaves no document to end.
    target_->BeginDoc();
    // From here on the job is owed its end, whatever fails: a job left
    // printing keeps the preview from closing.
    TBookmark saved;
    bool beforeRaised = false;
    std::optional<TControlsOff> controlsOff;
    TCursor savedCursor = Screen ? Screen->Cursor() : crDefault;
    // finish undoes the job in a fixed order and runs every step even when one throws, returning
    // only the first failure. The order is cursor, scratch canvas, after-print event, substituted
    // texts, dataset position, controls, then the document.
    auto finish = [&](bool failed) -> std::exception_ptr {
        std::exception_ptr first;
        auto step = [&first](const std::function<void()>& f) {
            try {
                f();
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        };
        if (Screen) Screen->SetCursor(savedCursor);
        scratchCanvas_.reset();
        // The after-print event fires only when the before-print one was reached.
        if (beforeRaised)
            step([&] {
                if (owner_->OnAfterPrint) owner_->OnAfterPrint(owner_);
            });
        step([&] { RestoreTexts(); });
        step([&] {
            if (!saved.empty() && data_->BookmarkValid(saved)) data_->GotoBookmark(saved);
        });
        step([&] {
            if (controlsOff) controlsOff->Release();
        });
        step([&] {
            // A failed job is dropped, so it leaves no document behind (a blank
            // page on a queue); the preview keeps the pages it made, as on Stop.
            if (failed && target_->GetPrinting()) target_->Abort();
            if (target_->GetPrinting()) target_->EndDoc();
        });
        return first;
    };
    try {
        canvas_ = target_->GetCanvas();
        pageEmpty_ = true;
        saved = data_->GetBookmark();
        // The flag is set before the event runs, so a before-print handler that throws still gets
        // its after-print call.
        beforeRaised = true;
        if (owner_->OnBeforePrint) owner_->OnBeforePrint(owner_);
        dupParams_ = std::make_unique<TColCellParamsEh>();
        prevCellTexts_ = std::make_unique<TStringList>();
        Substitute();
        controlsOff.emplace(data_);
        data_->First();
        target_->SetTitle(LoadResString(STabularInformation));
        canvas_->Brush()->SetStyle(bsClear);
        canvas_->Brush()->SetColor(clWhite);
        canvas_->Font()->Assign(grid_->Font());
        ApplyPrintFont(canvas_->Font());
        ComputeGeometry();
        ComputeColumnWidths();
        if (owner_->Options().Contains(pghFitGridToPageWidth)) {
            // For fit to width, total_ is the grid's full printed width plus one line width. If it
            // exceeds the printable width, SetMapping shrinks drawing and the margins move into
            // the new logical units: left 200, width 4000 and total 5000 give 250.
            total_ = lineWidth_;
            for (int w : fullWidths_) total_ += w;
            unscaledWidth_ = right_ - left_;
            SetMapping();
            if (fitting_) {
                left_ = MulDivInt(left_, total_, unscaledWidth_);
                right_ = MulDivInt(right_, total_, unscaledWidth_);
                top_ = MulDivInt(top_, total_, unscaledWidth_);
                bottom_ = MulDivInt(bottom_, total_, unscaledWidth_);
            }
        }
        SplitColumnGroups();
        PrepareCanvas();
        headerBox_ = {left_, top_, right_, top_};
        // The header is measured down from the top margin and the footer up from the bottom, and
        // both narrow the area left for text and rows.
        headerBox_.bottom = top_ + Colontitle(owner_->PageHeader(), headerBox_, true, true);
        top_ = headerBox_.bottom;
        footerBox_ = {left_, bottom_, right_, bottom_};
        footerBox_.top = bottom_ - Colontitle(owner_->PageFooter(), footerBox_, false, true);
        bottom_ = footerBox_.top;
        // textArea_ is the space between header and footer. offset_ and RenderText measure from
        // its top.
        textArea_ = {left_, top_, right_, bottom_};
        ComputeRowHeight();
        if (grid_->UseMultiTitle())
            MeasureTitleTree();
        else
            titlesHeight_ = MeasureSimpleTitles();
        titleBlockHeight_ = MeasureTitleBlock();
        // top_ is where rows start. The titles and the title block are drawn in the space just
        // above it on each page.
        top_ += titlesHeight_ + titleBlockHeight_;
        // A page-total macro needs the total before page 1 prints. The loop runs once on a scratch
        // metafile with counting_ set, drawing nothing. Then page, macros, offset, dataset
        // position, totals and duplicate texts are reset for the real run.
        if (HasPagesMacro()) {
            if (Screen) Screen->SetCursor(crHourGlass);
            scratch_ = std::make_unique<TMetafile>();
            scratchCanvas_ = std::make_unique<TMetafileCanvas>(scratch_.get(), target_->GetHandle());
            // The scratch canvas takes the real canvas's font resolution, so its measurements
            // match those of the real pages.
            scratchCanvas_->Font()->SetPixelsPerInch(canvas_->Font()->PixelsPerInch());
            TCanvas* real = canvas_;
            canvas_ = scratchCanvas_.get();
            counting_ = true;
            PrepareCanvas();
            PageLoop();
            counting_ = false;
            canvas_ = real;
            scratchCanvas_.reset();
            if (Screen) Screen->SetCursor(savedCursor);
            int pages = page_;
            page_ = 1;
            FillMacros(pages);
            pageEmpty_ = true;
            offset_ = 0;
            data_->First();
            for (auto& row : footerValues_) std::fill(row.begin(), row.end(), Currency(0));
            prevCellTexts_->Clear();
        }
        // Header and footer for page 1 are drawn here, and BeginNewPage draws them for later
        // pages.
        DrawColontitles();
        PageLoop();
    } catch (const JobStopped&) {
    } catch (...) {
        finish(true); // the job's own failure is the one reported
        throw;
    }
    // After a normal end or a stop, the first cleanup failure, if any, is rethrown.
    if (std::exception_ptr failed = finish(false)) std::rethrow_exception(failed);
}

void TGridPrintJob::ComputeGeometry() {
    // Screen resolution comes from the grid's canvas when it has a window, else from its font. A
    // value of 0 falls back to 96 for the screen and 600 for the printer.
    HDC screen = grid_->HandleAllocated() ? grid_->Canvas()->Handle() : nullptr;
    if (screen) {
        screenX_ = GetDeviceCaps(screen, LOGPIXELSX);
        screenY_ = GetDeviceCaps(screen, LOGPIXELSY);
    } else {
        screenX_ = screenY_ = grid_->Font()->PixelsPerInch();
    }
    if (screenX_ <= 0) screenX_ = 96;
    if (screenY_ <= 0) screenY_ = 96;
    printerX_ = target_->GetPixelsPerInchX();
    printerY_ = target_->GetPixelsPerInchY();
    if (printerX_ <= 0) printerX_ = 600;
    if (printerY_ <= 0) printerY_ = 600;
    // Each scale is the larger resolution over the smaller, so 600 against 96 gives 6.25.
    scaleX_ = double(std::max(screenX_, printerX_)) / std::min(screenX_, printerX_);
    scaleY_ = double(std::max(screenY_, printerY_)) / std::min(screenY_, printerY_);
    // At 600 x 600 dpi, lines are (600 + 600) / 200 = 6 pixels wide, padding is lround(12.5) = 13,
    // and a non-flat cell inset is also 13.
    lineWidth_ = (printerX_ + printerY_) / 200;
    padding_ = int(std::lround(2 * scaleX_));
    cellInset_ = grid_->Flat() ? int(std::lround(scaleY_)) : int(std::lround(2 * scaleY_));
    titleInset_ = grid_->Flat() ? int(std::lround(scaleY_ / 2)) : int(std::lround(scaleY_));

    // The border is half the difference between paper and printable size, which is the unprintable
    // offset on one side.
    int borderX = (target_->GetFullPageWidth() - target_->GetPageWidth()) / 2;
    int borderY = (target_->GetFullPageHeight() - target_->GetPageHeight()) / 2;
    // Margins are multiplied by the resolution, after dividing by 2.54 when Units is MM. They are
    // then shifted by the border, since drawing coordinates start at the printable area: a 1.0
    // margin at 600 dpi with a 130-pixel border gives left_ 470.
    double divisor = owner_->Units() == MM ? 2.54 : 1.0;
    TPageParams* p = owner_->Page();
    left_ = int(std::lround(printerX_ * p->LeftMargin().ToDouble() / divisor)) - borderX;
    top_ = int(std::lround(printerY_ * p->TopMargin().ToDouble() / divisor)) - borderY;
    right_ = target_->GetPageWidth() + borderX - int(std::lround(printerX_ * p->RightMargin().ToDouble() / divisor));
    bottom_ = target_->GetPageHeight() + borderY - int(std::lround(printerY_ * p->BottomMargin().ToDouble() / divisor));
    // Margins wider than the paper would leave no room at all.
    if (right_ <= left_) right_ = left_ + 1;
    if (bottom_ <= top_) bottom_ = top_ + 1;
}

// Each column's screen width plus one pixel is scaled to printer pixels, and optimal widths may
// then change them.
void TGridPrintJob::ComputeColumnWidths() {
    fullWidths_.clear();
    for (int i = 0; i < columns_.Count(); ++i)
        fullWidths_.push_back(int(std::lround((columns_.GetColumn(i)->Width() + 1) * scaleX_)));
    if (owner_->Options().Contains(pghOptimalColWidths)) MeasureOptimalWidths();
    TPrintDBGridEhOptions o = owner_->Options();
    // Fitting by column widths shrinks every column in proportion when the sum exceeds the
    // printable width. Widths 300, 300, 300 into 606 - 6 = 600 give 200 each, and any rounding
    // excess comes off the last column.
    if (o.Contains(pghFitGridToPageWidth) && o.Contains(pghFitingByColWidths) && !fullWidths_.empty()) {
        int sum = 0;
        for (int w : fullWidths_) sum += w;
        if (right_ - left_ < sum) {
            int available = right_ - left_ - lineWidth_;
            int newSum = 0;
            for (int& w : fullWidths_) {
                w = MulDivInt(w, available, sum);
                newSum += w;
            }
            if (newSum > available) fullWidths_.back() += available - newSum;
        }
    }
}

// Measures on a scratch metafile canvas tied to the printer's handle, so nothing lands on a page.
// The real canvas pointer is swapped back at the end.
void TGridPrintJob::MeasureOptimalWidths() {
    TMetafile scratch;
    TMetafileCanvas measure(&scratch, target_->GetHandle());
    measure.Font()->SetPixelsPerInch(canvas_->Font()->PixelsPerInch());
    TCanvas* real = canvas_;
    canvas_ = &measure;
    auto need = [&](int i, int w) {
        // Widths only grow. Each need keeps the larger of the current width and the content plus
        // padding on both sides.
        fullWidths_[std::size_t(i)] = std::max(fullWidths_[std::size_t(i)], w + 2 * padding_);
    };
    for (int i = 0; i < columns_.Count(); ++i) {
        TColumnEh* col = columns_.GetColumn(i);
        // Each column restarts from 10 pixels, so the content decides the width.
        fullWidths_[std::size_t(i)] = 10;
        TCustomImageList* images = grid_->TitleImages();
        if (images && col->Title()->ImageIndex() != -1) {
            need(i, int(images->Width() * scaleX_));
            continue;
        }
        std::string caption = col->Title()->Caption();
        if (grid_->UseMultiTitle())
            caption = caption.substr(caption.rfind('|') == std::string::npos ? 0 : caption.rfind('|') + 1);
        canvas_->Font()->Assign(col->Title()->Font());
        ApplyPrintFont(canvas_->Font());
        need(i, gridprint::TextPixelWidth(canvas_, caption));
    }
    TCursor saved = Screen ? Screen->Cursor() : crDefault;
    if (Screen) Screen->SetCursor(crHourGlass);
    TPrintRowCursor cursor;
    StartCursor(cursor);
    TColCellParamsEh* params = owner_->CellParams();
    while (!cursor.Finished) {
        for (int i = 0; i < columns_.Count(); ++i) {
            TColumnEh* col = columns_.GetColumn(i);
            if (cursor.DataRow) {
                int kind = col->GetColumnType();
                if (kind == 4 && col->ImageList()) {
                    need(i, int(col->ImageList()->Width() * scaleX_));
                } else if (kind == 5) {
                    // The check box is 13 screen pixels wide, as in DrawCheckBox.
                    need(i, int(13 * scaleX_));
                } else {
                    canvas_->Font()->Assign(col->Font());
                    ApplyPrintFont(canvas_->Font());
                    col->FillColCellParams(params);
                    // Background, alignment and image are reset for each cell, so one cell's event
                    // results do not carry into the next measurement.
                    params->Background = clWhite;
                    params->Alignment = taLeftJustify;
                    params->ImageIndex = -1;
                    if (grid_->OnGetCellParams)
                        grid_->OnGetCellParams(grid_, col, canvas_->Font(), params->Background, params->State);
                    params->SetFont(canvas_->Font());
                    col->GetColCellParams(false, params);
                    canvas_->Font()->Assign(params->Font());
                    int w = gridprint::TextPixelWidth(canvas_, params->Text);
                    if (col->ImageList() && col->ShowImageAndText())
                        w += int(scaleX_ + scaleX_ * col->ImageList()->Width() + scaleX_ * 4);
                    need(i, w);
                }
            } else {
                int row = std::stoi(cursor.Position);
                TColumnFooterEh* footer = col->FooterForRow(row);
                std::string text = grid_->GetFooterValue(row, col);
                canvas_->Font()->Assign(footer ? footer->Font() : grid_->FooterFont());
                ApplyPrintFont(canvas_->Font());
                TColor background = clWhite;
                TAlignment alignment = taLeftJustify;
                if (grid_->OnGetFooterParams)
                    grid_->OnGetFooterParams(grid_, col->Index(), row, col, canvas_->Font(), background, alignment,
                                             TGridDrawState(), text);
                need(i, gridprint::TextPixelWidth(canvas_, text));
            }
        }
        Advance(cursor);
    }
    if (Screen) Screen->SetCursor(saved);
    // The row walk leaves the dataset at the end, so it is put back on the first record.
    data_->First();
    canvas_ = real;
}

// Maps the full grid width onto the printable width. A window extent of total_ over a viewport of
// unscaledWidth_ shrinks both axes by unscaledWidth_ / total_. A grid that already fits turns
// mapping off and leaves the canvas alone.
void TGridPrintJob::SetMapping() {
    int width = unscaledWidth_;
    if (width >= total_) {
        fitting_ = false;
        return;
    }
    fitting_ = true;
    HDC dc = canvas_->Handle();
    // Equal resolutions allow isotropic mapping. Unequal ones need anisotropic, with both y
    // extents scaled by printerX_ / printerY_.
    if (!SetMapMode(dc, printerX_ == printerY_ ? MM_ISOTROPIC : MM_ANISOTROPIC)) throw Exception(kMapModeError);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, total_, int(double(total_) * printerX_ / printerY_), nullptr);
    SetViewportExtEx(dc, width, int(double(width) * printerX_ / printerY_), nullptr);
}

// Packs columns left to right into groups that fit the printable width, and each group prints on
// its own page. With left_ 0, right_ 1000, line width 6 and widths 400, 400, 400, the third column
// overflows at 1206, so groups end at columns 1 and 2.
void TGridPrintJob::SplitColumnGroups() {
    groupEnds_.clear();
    widths_.assign(fullWidths_.size(), 0);
    int x = left_ + lineWidth_;
    for (std::size_t i = 0; i < fullWidths_.size(); ++i) {
        // A single column wider than the page is cut to the page width.
        widths_[i] = std::min(fullWidths_[i], right_ - left_);
        x += widths_[i];
        // The first column never starts a new group, even when it alone overflows.
        if (x > right_ && i > 0) {
            groupEnds_.push_back(int(i) - 1);
            x = left_ + lineWidth_ + widths_[i];
        }
    }
    // Without columns one group of none still prints the titles' page.
    groupEnds_.push_back(int(fullWidths_.size()) - 1);
}

void TGridPrintJob::PrepareCanvas() {
    // Sets pen, brush, font and, when fitting, the mapping for the current canvas. BeginNewPage
    // calls it again for each new page's canvas.
    canvas_->Pen()->SetWidth(std::max(1, lineWidth_));
    canvas_->Pen()->SetColor(clBlack);
    canvas_->Brush()->SetStyle(bsClear);
    canvas_->Brush()->SetColor(clWhite);
    canvas_->Font()->Assign(grid_->Font());
    ApplyPrintFont(canvas_->Font());
    if (fitting_) SetMapping();
}

// Replaces each macro without regard to case, so with page 3 "Page &[page]" becomes "Page 3".
std::string TGridPrintJob::ReplaceMacros(const std::string& text) {
    // The page number is refreshed at each call, so the same text prints the current page on every
    // page.
    macroValues_[0] = std::to_string(page_);
    std::string s = text;
    for (std::size_t m = 0; m < 6; ++m) {
        std::string name = kMacroNames[m], low = Lower(name), out;
        std::string lowText = Lower(s);
        std::size_t from = 0;
        for (;;) {
            std::size_t at = lowText.find(low, from);
            if (at == std::string::npos) break;
            out += s.substr(from, at - from);
            // "&&[Page]" prints the macro's name instead of its value.
            out += at > 0 && s[at - 1] == '&' ? name : macroValues_[m];
            // The search resumes past the macro just handled, so an inserted value is not searched
            // again for that macro.
            from = at + name.size();
        }
        s = out + s.substr(from);
    }
    return s;
}

// Returns the height a header or footer needs: its tallest text, plus 1/20 inch when there is
// text, 1/20 inch more for a line and 1/30 inch more for a double line. At 600 dpi, a 50-pixel
// text with a double line needs 50 + 30 + 30 + 20 = 130. It draws only when measure is false and
// pages are not being counted.
int TGridPrintJob::Colontitle(TPageColontitle* c, RECT box, bool header, bool measure) {
    canvas_->Font()->Assign(c->Font());
    ApplyPrintFont(canvas_->Font());
    bool rtl = grid_->IsRightToLeft();
    int height = 0;
    TStrings* texts[] = {c->LeftText(), c->CenterText(), c->RightText()};
    TAlignment aligns[] = {taLeftJustify, taCenter, taRightJustify};
    for (int i = 0; i < 3; ++i) {
        if (texts[i]->Count() == 0) continue;
        std::string text = ReplaceMacros(gridprint::JoinedLines(texts[i]));
        height = std::max(height, DrawCellText(canvas_, box, false, rtl, rtl, true, 0, 0, false, false, tlTop,
                                               aligns[i], text, 0, 0));
        // A header's text hangs from the top of its box, and a footer's sits on the bottom.
        if (!measure && !counting_)
            DrawCellText(canvas_, box, false, rtl, rtl, false, 0, 0, false, false, header ? tlTop : tlBottom, aligns[i],
                         text, 0, 0);
    }
    int y20 = printerY_ / 20, y30 = printerY_ / 30;
    if (height != 0) height += y20;
    if (c->LineType() != pcltNon) height += y20;
    if (c->LineType() == pcltDoubleLine) height += y30;
    if (!measure && !counting_ && c->LineType() != pcltNon) {
        canvas_->Pen()->SetColor(clBlack);
        auto line = [&](int y) {
            canvas_->MoveTo(box.left, y);
            canvas_->LineTo(box.right, y);
        };
        // The rule sits between the header or footer and the grid: at the header's bottom, or at
        // the footer's top.
        if (header) {
            line(box.bottom - y20);
            if (c->LineType() == pcltDoubleLine) line(box.bottom - y20 - y30);
        } else {
            line(box.top + y20);
            if (c->LineType() == pcltDoubleLine) line(box.top + y20 + y30);
        }
    }
    // The grid font is put back for the rows drawn after.
    canvas_->Font()->Assign(grid_->Font());
    ApplyPrintFont(canvas_->Font());
    return height;
}

void TGridPrintJob::DrawColontitles() {
    if (counting_) return;
    Colontitle(owner_->PageHeader(), headerBox_, true, false);
    Colontitle(owner_->PageFooter(), footerBox_, false, false);
}

// Looks for the exact spelling "&[Pages]" in the six header and footer texts.
bool TGridPrintJob::HasPagesMacro() {
    for (TPageColontitle* c : {owner_->PageHeader(), owner_->PageFooter()})
        for (TStrings* t : {c->LeftText(), c->CenterText(), c->RightText()})
            if (t->Text().find("&[Pages]") != std::string::npos) return true;
    return false;
}

void TGridPrintJob::ComputeRowHeight() {
    canvas_->Font()->Assign(grid_->Font());
    ApplyPrintFont(canvas_->Font());
    TEXTMETRIC tm;
    GetTextMetrics(canvas_->Handle(), &tm);
    // One line is the font's height plus its external leading.
    int line = tm.tmHeight + tm.tmExternalLeading;
    // A row height or line count set on the grid gives lines times line height plus the scaled
    // extra height. Otherwise a row is one line of "Wg" plus the insets.
    if (grid_->RowHeight() > 0 || grid_->RowLines() > 0)
        minRowHeight_ = grid_->RowLines() * line + int(std::lround(grid_->RowHeight() * scaleY_));
    else
        minRowHeight_ = canvas_->TextHeight("Wg") + 2 * cellInset_;
    // Cells wrap when the option asks for it, or when the minimum row holds more than one line.
    wrap_ = owner_->Options().Contains(pghRowAutoStretch) || minRowHeight_ > line + 2 * cellInset_;
}

int TGridPrintJob::MeasureSimpleTitles() {
    TFont* tallest = grid_->TitleFont();
    // best starts at -1, so the first column's font is always taken. With no columns, the grid's
    // title font is used.
    int best = -1;
    for (int i = 0; i < columns_.Count(); ++i) {
        canvas_->Font()->Assign(columns_.GetColumn(i)->Title()->Font());
        ApplyPrintFont(canvas_->Font());
        int h = canvas_->TextHeight("Wg");
        if (h > best) {
            best = h;
            tallest = columns_.GetColumn(i)->Title()->Font();
        }
    }
    canvas_->Font()->Assign(tallest);
    ApplyPrintFont(canvas_->Font());
    int height = canvas_->TextHeight("Wg") + 2 * cellInset_;
    // A title height or line count set on the grid replaces the one-line height.
    if (grid_->TitleHeight() > 0 || grid_->TitleLines() > 0) {
        TEXTMETRIC tm;
        GetTextMetrics(canvas_->Handle(), &tm);
        height = cellInset_ + grid_->TitleLines() * tm.tmHeight + tm.tmExternalLeading +
                 int(std::lround(grid_->TitleHeight() * scaleY_));
        if (grid_->Options().Contains(dgRowLines)) height += titleInset_;
    }
    canvas_->Font()->Assign(grid_->Font());
    ApplyPrintFont(canvas_->Font());
    return height;
}

namespace {

// Visits each child once. The sibling chain may loop back to the first child, which ends the walk
// just as a null does.
template <class F>
void ForChildren(THeadTreeNode* node, F f) {
    THeadTreeNode* child = node->FirstChild;
    if (!child) return;
    do {
        f(child);
        child = child->NextSibling;
    } while (child && child != node->FirstChild);
}

} // namespace

void TGridPrintJob::MeasureTitleTree() {
    THeadTreeNode* root = grid_->HeadTree();
    if (!root) {
        titlesHeight_ = MeasureSimpleTitles();
        return;
    }
    // Printed widths into the leaves, sums into their parents.
    std::function<int(THeadTreeNode*)> widths = [&](THeadTreeNode* node) -> int {
        if (!node->FirstChild) {
            int w = 0;
            for (int i = 0; i < columns_.Count(); ++i)
                if (node->Column == columns_.GetColumn(i)) w = widths_[std::size_t(i)];
            node->Width = w;
            return w;
        }
        int sum = 0;
        ForChildren(node, [&](THeadTreeNode* c) { sum += widths(c); });
        node->Width = sum;
        return sum;
    };
    widths(root);
    // The root's height is the total height of all title levels.
    titlesHeight_ = MeasureTitleNode(root);
    root->Height = titlesHeight_;
}

// The height of the levels under the node; sets its children's heights.
int TGridPrintJob::MeasureTitleNode(THeadTreeNode* node) {
    // A leaf has no levels under it.
    if (!node->FirstChild) return 0;
    std::vector<std::pair<THeadTreeNode*, std::pair<int, int>>> kids;
    int level = 0;
    ForChildren(node, [&](THeadTreeNode* child) {
        bool leaf = !child->FirstChild;
        TFont* font = leaf && child->Column ? child->Column->Title()->Font() : grid_->TitleFont();
        canvas_->Font()->Assign(font);
        ApplyPrintFont(canvas_->Font());
        // An empty caption is measured as a space, so every level keeps at least one line's
        // height.
        std::string caption = child->Text().empty() ? " " : child->Text();
        int caption_h;
        // Vertical captions measure their rotated text height plus 4 scaled pixels. Others are
        // word-wrapped to the node's width less 4 scaled pixels, plus the grid's title margin.
        if (leaf && child->Column && child->Column->Title()->Orientation() == tohVertical) {
            caption_h = DrawVerticalCellText(canvas_, RECT{0, 0, 1, 1}, false, true, false, tlBottom, taLeftJustify,
                                             caption, 0, 0) +
                        int(std::lround(4 * scaleY_));
        } else {
            RECT r{0, 0, std::max(1, child->Width - int(std::lround(4 * scaleX_))), 0};
            DrawText(canvas_->Handle(), caption, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            caption_h = (r.bottom - r.top) + int(std::lround(grid_->VTitleMargin() * scaleY_));
        }
        int sub = MeasureTitleNode(child);
        kids.push_back({child, {caption_h, sub}});
        level = std::max(level, caption_h + sub);
    });
    // Each level is as tall as its tallest child plus everything below it. A leaf stretches over
    // the whole level, and a parent keeps the level minus its children's levels, so all columns
    // end on one line. A leaf needing 40 beside a parent needing 30 over 50 gives a level of 80,
    // with the leaf at 80 and the parent at 30.
    for (auto& k : kids) k.first->Height = k.first->FirstChild ? level - k.second.second : level;
    canvas_->Font()->Assign(grid_->Font());
    ApplyPrintFont(canvas_->Font());
    return level;
}

namespace {
TCustomRichEdit* RichEditOf(TStrings* list) {
    auto* rich = dynamic_cast<TRichEditStrings*>(list);
    return rich ? rich->RichEdit() : nullptr;
}
} // namespace

// Replaces each placeholder with its value in the before- and after-grid rich texts. Both texts
// are saved first, so RestoreTexts can put them back when the job ends.
void TGridPrintJob::Substitute() {
    TStrings* ph = owner_->SubstitutionPlaceholders();
    if (!ph) return;
    TStrings* lists[] = {owner_->BeforeGridText(), owner_->AfterGridText()};
    for (int i = 0; i < 2; ++i) {
        // Only lists with lines are saved, and only saved lists are edited below.
        if (lists[i]->Count() == 0) continue;
        TStringStream kept;
        lists[i]->SaveToStream(kept);
        savedTexts_[i] = kept.DataString();
        textSaved_[i] = true;
    }
    for (int p = 0; p < ph->Count(); ++p) {
        const std::string& placeholder = ph->Strings(p);
        const std::string& value = owner_->SubstitutionValues()->Strings(p);
        // Lengths are in code points. The value's length is taken after NormalizeRichText, so the
        // search resumes just past the inserted text.
        int placeholderLength = int(Utf8ToUtf32(placeholder).size());
        int valueLength = int(NormalizeRichText(Utf8ToUtf32(value)).size());
        for (int i = 0; i < 2; ++i) {
            TCustomRichEdit* edit = RichEditOf(lists[i]);
            // Only saved rich-edit lists are searched, and an empty placeholder is skipped.
            if (!textSaved_[i] || !edit || placeholderLength == 0) continue;
            // The search goes on after each value put in, so a value that
            // holds its own placeholder is not replaced again.
            for (int from = 0;;) {
                int at = edit->FindText(placeholder, from, -1, {});
                if (at < 0) break;
                edit->SetSelStart(at);
                edit->SetSelLength(placeholderLength);
                edit->SetSelText(value);
                from = at + valueLength;
            }
        }
    }
}

// Reloads each saved text and clears its flag, so a second call does nothing.
void TGridPrintJob::RestoreTexts() {
    TStrings* lists[] = {owner_->BeforeGridText(), owner_->AfterGridText()};
    for (int i = 0; i < 2; ++i) {
        if (!textSaved_[i]) continue;
        textSaved_[i] = false;
        TStringStream kept(std::move(savedTexts_[i]));
        lists[i]->LoadFromStream(kept);
    }
}

// Lays a rich-text list out across pages with the rich edit's own formatting, starting offset_
// pixels below the text area's top.
void TGridPrintJob::RenderText(TStrings* list) {
    TCustomRichEdit* edit = RichEditOf(list);
    if (!edit || list->Count() == 0) return;
    HWND h = edit->Handle();
    GETTEXTLENGTHEX how;
    LRESULT length = richedit::GetTextLengthEx(h, how);
    // Printer pixels become twips at 1440 per inch, so at 600 dpi 300 pixels are 720 twips.
    auto twipsX = [this](int v) { return LONG(std::lround(double(v) * 1440 / printerX_)); };
    auto twipsY = [this](int v) { return LONG(std::lround(double(v) * 1440 / printerY_)); };
    RECT page{twipsX(textArea_.left), twipsY(textArea_.top), twipsX(textArea_.right), twipsY(textArea_.bottom)};
    LRESULT at = 0;
    for (;;) {
        FORMATRANGE fr;
        fr.hdc = canvas_->Handle();
        // Without a printer handle, the drawing DC also serves as the layout target.
        fr.hdcTarget = target_->GetHandle() ? target_->GetHandle() : fr.hdc;
        fr.rcPage = page;
        fr.rc = page;
        fr.rc.top = twipsY(textArea_.top + offset_);
        fr.chrg = {LONG(at), -1};
        bool atPageTop = offset_ == 0;
        // While counting, layout runs without drawing, so the page breaks match those of the real
        // run.
        LRESULT next = richedit::FormatRange(h, !counting_, fr);
        // offset_ becomes the bottom of what was laid out, converted back to pixels from the text
        // area's top.
        offset_ = std::max(offset_, int(std::lround(double(fr.rc.bottom) * printerY_ / 1440)) - textArea_.top);
        // The loop ends when the whole text fit or the call failed.
        if (next < 0 || next >= length) break;
        if (next <= at && atPageTop) break; // nothing more would ever fit
        BeginNewPage();
        offset_ = 0;
        // The next page continues from the first character that did not fit.
        at = std::max(at, next);
    }
    richedit::FormatRangeDone(h);
}

// Prints the before-text, then row bands, then the after-text, each starting where the previous
// one ended.
void TGridPrintJob::PageLoop() {
    offset_ = 0;
    firstBand_ = true;
    RenderText(owner_->BeforeGridText());
    // A before-text that fills the page pushes the grid to the next page.
    if (offset_ >= bottom_ - top_) {
        BeginNewPage();
        offset_ = 0;
    }
    TPrintRowCursor cursor;
    StartCursor(cursor);
    for (;;) {
        // Measuring moves the cursor past the band. The copy lets PrintBand draw the same rows
        // again for each column group.
        TPrintRowCursor first = cursor;
        std::vector<int> heights;
        MeasureBand(cursor, top_ + offset_, heights, true);
        int used = PrintBand(first, heights);
        // After the last band, offset_ holds the grid's bottom plus one line, where the after-text
        // begins. Every earlier band is followed by a fresh page.
        offset_ = used + lineWidth_;
        if (cursor.Finished) break;
        offset_ = 0;
        firstBand_ = false;
    }
    canvas_->Brush()->SetStyle(bsClear);
    canvas_->Brush()->SetColor(clWhite);
    RenderText(owner_->AfterGridText());
}

void TGridPrintJob::StartCursor(TPrintRowCursor& c) {
    // Starts on the first record, or on the first selected one for a bookmark selection, or on the
    // rectangle's top row.
    c = {};
    data_->First();
    TDBGridEhSelection& sel = grid_->Selection();
    TBookmarkListEh& rows = sel.GetRows();
    bool records = sel.SelectionType() == gstRecordBookmarks;
    // No records, or an empty bookmark selection, goes straight to footer row 0. It finishes at
    // once when the grid has no footer.
    if (data_->Eof() || (records && rows.SelectedCount() == 0)) {
        c.DataRow = false;
        c.Position = "0";
        c.Finished = grid_->FooterRowCount() <= 0;
        return;
    }
    if (records) {
        int index;
        if (!rows.Find(data_->GetBookmark(), index)) data_->GotoBookmark(rows.GetItem(0));
    } else if (sel.SelectionType() == gstRectangle && !sel.Rect().GetTopRow().empty()) {
        data_->GotoBookmark(sel.Rect().GetTopRow());
    }
    c.DataRow = true;
    c.Position = data_->GetBookmark();
}

void TGridPrintJob::Advance(TPrintRowCursor& c) {
    // The order is data rows, then footer rows 0 to FooterRowCount - 1, then finished.
    if (c.Finished) return;
    if (c.DataRow) {
        TDBGridEhSelection& sel = grid_->Selection();
        TBookmarkListEh& rows = sel.GetRows();
        bool ended = false;
        if (sel.SelectionType() == gstRecordBookmarks) {
            int index;
            if (rows.Find(data_->GetBookmark(), index)) {
                // The last selected bookmark ends the data rows. A current record outside the
                // selection jumps to the first selected one.
                if (index >= rows.SelectedCount() - 1)
                    ended = true;
                else
                    data_->GotoBookmark(rows.GetItem(index + 1));
            } else {
                data_->GotoBookmark(rows.GetItem(0));
            }
        } else {
            data_->Next();
            // A rectangle selection ends after its bottom row.
            ended = data_->Eof() || (sel.SelectionType() == gstRectangle && !sel.Rect().GetBottomRow().empty() &&
                                     data_->CompareBookmarks(data_->GetBookmark(), sel.Rect().GetBottomRow()) > 0);
        }
        if (!ended) {
            c.Position = data_->GetBookmark();
            return;
        }
        c.DataRow = false;
        c.Position = "0";
        c.Finished = grid_->FooterRowCount() <= 0;
        return;
    }
    // Footer rows step "0" to "1" and so on, until the footer count is reached.
    int n = std::stoi(c.Position) + 1;
    if (n < grid_->FooterRowCount())
        c.Position = std::to_string(n);
    else
        c.Finished = true;
}

void TGridPrintJob::GoTo(const TPrintRowCursor& c) {
    // Footer rows and finished cursors leave the dataset where it is.
    if (c.DataRow && !c.Finished) data_->GotoBookmark(c.Position);
}

// Takes rows from the cursor while they fit between y and the page bottom, and appends each row's
// height to heights. It leaves the cursor on the first row that did not fit and returns the band's
// height. With accumulate set, footer sums and counts take in each data row measured, and PageLoop
// measures each band once.
int TGridPrintJob::MeasureBand(TPrintRowCursor& cursor, int y, std::vector<int>& heights, bool accumulate) {
    GoTo(cursor);
    int start = y;
    while (!cursor.Finished) {
        int h = minRowHeight_;
        for (int i = 0; i < columns_.Count(); ++i) {
            RECT box{0, 0, widths_[std::size_t(i)], 0};
            // A row is as tall as its tallest cell, and never less than minRowHeight_.
            h = std::max(h, Cell(box, i, cursor, int(heights.size()), true));
        }
        if (y + h > bottom_) {
            // A row that does not fit starts the next band, unless the band is still empty.
            if (!heights.empty()) break;
            // A row taller than a whole page is cut at the page's bottom.
            h = std::max(1, bottom_ - y);
        }
        // Totals use the footer's field, or the column's when the footer names none. Footers whose
        // field cannot be found are skipped.
        if (cursor.DataRow && accumulate) {
            for (std::size_t f = 0; f < footerValues_.size(); ++f)
                for (int i = 0; i < columns_.Count(); ++i) {
                    TColumnEh* col = columns_.GetColumn(i);
                    TColumnFooterEh* footer = col->FooterForRow(int(f));
                    if (!footer) continue;
                    std::string name = footer->FieldName().empty() ? col->FieldName() : footer->FieldName();
                    TField* field = name.empty() ? nullptr : data_->FindField(name);
                    if (!field) continue;
                    Currency& total = footerValues_[f][std::size_t(i)];
                    if (footer->ValueType() == fvtSum) {
                        // The total is added in its raw integer form and rebuilt from it.
                        std::int64_t raw = total.Raw();
                        AddToFooterTotal(raw, field, col);
                        total = Currency::FromRaw(raw);
                    } else if (footer->ValueType() == fvtCount) {
                        total += Currency(1);
                    }
                }
        }
        heights.push_back(h);
        y += h;
        Advance(cursor);
    }
    return y - start;
}

// Reflects a rectangle across the printable area for right-to-left grids. With left_ 100 and
// right_ 1100, 100..300 becomes 900..1100.
RECT TGridPrintJob::Mirror(RECT r) const {
    if (!grid_->IsRightToLeft()) return r;
    return {left_ + right_ - r.right, r.top, left_ + right_ - r.left, r.bottom};
}

// The points and point counts build one PolyPolyline per column group, which PrintBand strokes
// after all cells are drawn.
void TGridPrintJob::AddLine(std::vector<POINT> pts) {
    for (POINT p : pts) linePoints_.push_back(p);
    lineCounts_.push_back(DWORD(pts.size()));
}

// Prints the measured rows once for each column group, each on its own page. It returns the bottom
// of the rows relative to the text area's top.
int TGridPrintJob::PrintBand(const TPrintRowCursor& first, const std::vector<int>& heights) {
    int rowsBottom = top_ + offset_;
    int firstCol = 0;
    bool rtl = grid_->IsRightToLeft();
    // The program's end (a stop request) stops the job as Stop does: a
    // printer drops what it was given.
    auto stopped = [this] {
        // Once the application is terminating, the target is aborted once, and every later check
        // reports the stop.
        if (Application && Application->Terminated() && !target_->GetAborted()) target_->Abort();
        return target_->GetAborted();
    };
    for (int lastCol : groupEnds_) {
        if (stopped()) throw JobStopped{};
        // The first group uses the page already open. Later groups and later bands start a new
        // page.
        if (pageEmpty_)
            pageEmpty_ = false;
        else
            BeginNewPage();
        // Each group draws the same rows, so the cursor and the dataset go back to the band's
        // first row.
        TPrintRowCursor cursor = first;
        GoTo(cursor);
        linePoints_.clear();
        lineCounts_.clear();
        int rowsTop = top_ + offset_;
        DrawTitles(firstCol, lastCol, rowsTop);
        int y = rowsTop;
        for (std::size_t r = 0; r < heights.size(); ++r) {
            int x = left_;
            for (int i = firstCol; i <= lastCol; ++i) {
                int w = widths_[std::size_t(i)];
                RECT box = Mirror({x, y, x + w, y + heights[r]});
                Cell(box, i, cursor, int(r), false);
                bool edge = rtl ? i == lastCol : i == firstCol;
                // The group's first column (its last on right-to-left pages) gets all four sides.
                // The others add only bottom and right, sharing their left edge with a neighbour.
                if (edge)
                    AddLine(
                        {{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}});
                else
                    AddLine({{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}});
                // Counting the pages of a long grid takes seconds too: the
                // window's Stop and a stop request reach it the same way.
                Application->ProcessMessages();
                if (stopped()) throw JobStopped{};
                x += w;
            }
            y += heights[r];
            Advance(cursor);
        }
        // Lines are stroked in one call, over the cells' backgrounds, and none while counting.
        if (!counting_ && !lineCounts_.empty()) {
            canvas_->Pen()->SetColor(clBlack);
            canvas_->Pen()->SetWidth(std::max(1, lineWidth_));
            PolyPolyline(canvas_->Handle(), linePoints_.data(), lineCounts_.data(), DWORD(lineCounts_.size()));
        }
        rowsBottom = y;
        firstCol = lastCol + 1;
    }
    return rowsBottom - textArea_.top;
}

// While counting, only the page number moves on and the scratch canvas is prepared again. For
// real, the target opens a page whose canvas replaces the old one, and that page's header and
// footer are drawn.
void TGridPrintJob::BeginNewPage() {
    ++page_;
    if (counting_) {
        PrepareCanvas();
        return;
    }
    target_->NewPage();
    canvas_ = target_->GetCanvas();
    PrepareCanvas();
    DrawColontitles();
}

} // namespace tv
