// A window of the desktop tests' own, laid out as the station's: a main
// window whose action list holds the framework's paste action (Ctrl+V), and
// in it a child window with a field above a grid of articles whose paste is
// allowed, over a dataset it may change. The action's update asks the
// focused grid at every idle whether there is anything to paste. On the
// desktop backend; it ends on a stop request or when its window is closed.
//   grid_paste_program
#include <cstdio>
#include <memory>

#include "core/exceptions.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/actions.h"
#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "framework/ui/stdctrls/edit.h"
#include "grid/dbgrideh.h"
#include "grid/gridunit.h"
#include "gridservices/exchange/gridclipboard.h"
#include "platform/backend/sdlbackend.h"
#include "platform/controls/standardclasses.h"

using namespace tv;

int main() {
    try {
        win::SdlOptions options;
        options.title = "Artículos por pegar";
        options.width = 640;
        options.height = 480;
        win::SetBackend(std::make_unique<win::SdlBackend>(options));
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 1;
    }
    win::RegisterStandardClasses();
    InitializeUI();
    InitializeGridUnit();
    RegisterGridClipboardFormats();
    int status = 0;
    try {
        TForm* main = nullptr;
        Application->CreateForm(main);
        main->SetFormStyle(fsMDIForm);
        main->SetCaption("Tallyvo POS - pegado");
        main->SetBounds(0, 0, 640, 480);
        auto* actions = new TActionList(main);
        auto* paste = new TEditPaste(main);
        paste->SetActionList(actions);
        main->Show();
        auto* form = new TForm(Application);
        form->SetFormStyle(fsMDIChild);
        form->SetCaption("Artículos por pegar");
        form->SetBounds(0, 0, 560, 360);
        auto* field = new TEdit(form);
        field->SetAlign(alTop);
        field->SetParent(form);
        auto* data = new TClientDataSet(form);
        data->FieldDefs().Add("CODIGO", ftInteger);
        data->FieldDefs().Add("NOMBRE", ftString, 30);
        data->CreateDataSet();
        const char* names[] = {"Arroz Diana 500 g", "Café Sello Rojo", "Panela redonda", "Sal Refisal"};
        for (int i = 0; i < 4; ++i) {
            data->Append();
            data->FieldByName("CODIGO")->SetAsInteger(1001 + i);
            data->FieldByName("NOMBRE")->SetAsString(names[i]);
            data->Post();
        }
        data->First();
        auto* source = new TDataSource(form);
        source->SetDataSet(data);
        auto* grid = new TDBGridEh(form);
        grid->SetAlign(alClient);
        grid->SetDataSource(source);
        grid->SetEditActions({geaCopyEh, geaPasteEh, geaSelectAllEh});
        grid->SetParent(form);
        form->Show();
        form->SetActiveControl(grid);
        Application->Run();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        status = 1;
    }
    FinalizeGridUnit();
    FinalizeUI();
    win::SetBackend(nullptr);
    return status;
}
