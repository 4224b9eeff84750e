#pragma once
// Where the file printer puts a document whose caller named no file: the
// user's documents folder as the desktop names it (XDG user directories).
#include <string>
#include <string_view>

namespace tv::win {

// $XDG_DOCUMENTS_DIR, else the documents folder of the user's
// user-dirs.dirs, else ~/Documentos or ~/Documents, else the home folder,
// else the working folder: the first that is a folder.
std::string DocumentsFolder();

// The folder a user-dirs.dirs text names for documents (its last
// XDG_DOCUMENTS_DIR line: "$HOME/…" with `home` for $HOME, or an absolute
// path, in double quotes, a backslash taking the next character as it
// stands); empty when it names none.
std::string DocumentsFolderIn(std::string_view userDirs, const std::string& home);

} // namespace tv::win
