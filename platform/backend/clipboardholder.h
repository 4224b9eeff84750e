#pragma once
// Who holds the desktop's text clipboard: a question the display answers
// without asking the holder for its text.

namespace tv::win {

enum class ClipboardHolder { Nobody, ThisProgram, AnotherProgram };

} // namespace tv::win
