#pragma once
// The editors' own messages that carry a pointer, as typed calls: the casts
// of their arguments live here, once.
#include "editors/editimage.h"
#include "framework/ui/controls.h"

namespace tv {

class TCustomImageList;

// WM_EDITIMAGECHANGED_EH: the editor's image settings changed; `images` is
// the new image list when that is what changed.
inline void EditImageChanged(TControl* editor, TCustomImageList* images = nullptr) {
    editor->Perform(WM_EDITIMAGECHANGED_EH, reinterpret_cast<win::WPARAM>(images), 0);
}

} // namespace tv
