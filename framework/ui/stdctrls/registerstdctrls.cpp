/*
 * Makes the standard edit, list, scroll bar and data-aware controls and the common dialogs known
 * to the framework through RegisterClasses. It calls win::RegisterStandardClasses first. It then
 * passes one list of StaticClass entries, so every type in that list is registered in a single
 * call.
 */
#include "framework/ui/stdctrls/registerstdctrls.h"

#include "core/object.h"
#include "framework/ui/stdctrls/combobox.h"
#include "framework/ui/stdctrls/dbcheckbox.h"
#include "framework/ui/stdctrls/dbedit.h"
#include "framework/ui/stdctrls/dbimage.h"
#include "framework/ui/stdctrls/dbmemo.h"
#include "framework/ui/stdctrls/dbnavigator.h"
#include "framework/ui/stdctrls/dbradiogroup.h"
#include "framework/ui/stdctrls/dbtext.h"
#include "framework/ui/stdctrls/edit.h"
#include "framework/ui/stdctrls/filedialogs.h"
#include "framework/ui/stdctrls/fontdialog.h"
#include "framework/ui/stdctrls/listbox.h"
#include "framework/ui/stdctrls/maskedit.h"
#include "framework/ui/stdctrls/memo.h"
#include "framework/ui/stdctrls/printdialog.h"
#include "framework/ui/stdctrls/printersetupdialog.h"
#include "framework/ui/stdctrls/scrollbar.h"
#include "platform/controls/standardclasses.h"

namespace tv {

void RegisterStandardControls() {
    // This runs first, so the platform's standard window classes exist before any framework class
    // built on them is registered.
    win::RegisterStandardClasses();
    // To add a control to this set, include its header above and add its StaticClass to this list.
    RegisterClasses({TEdit::StaticClass(), TMemo::StaticClass(), TMaskEdit::StaticClass(), TComboBox::StaticClass(),
                     TListBox::StaticClass(), TScrollBar::StaticClass(), TDBEdit::StaticClass(), TDBText::StaticClass(),
                     TDBMemo::StaticClass(), TDBImage::StaticClass(), TDBCheckBox::StaticClass(),
                     TOpenDialog::StaticClass(), TSaveDialog::StaticClass(), TPrintDialog::StaticClass(),
                     TPrinterSetupDialog::StaticClass(), TFontDialog::StaticClass(), TDBNavigator::StaticClass(),
                     TDBRadioGroup::StaticClass()});
}

} // namespace tv
