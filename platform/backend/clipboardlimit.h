#pragma once
// How much of another program's clipboard the station takes.
#include <cstddef>

#include "core/exceptions.h"

namespace tv::win {

// The longest text taken from another program's clipboard, in bytes. A row
// of the article list copies as at most 87 characters (code, description,
// unit), so the whole list of a shop of 50,000 articles pastes back in some
// 4 MB, 8 MB at worst; a field needs far less. A longer text is refused
// (EClipboardTooLarge, its message in Spanish) and read no further, however
// much its owner sends: reading on took the memory of a small till.
constexpr std::size_t kClipboardTextLimit = std::size_t(32) << 20;
TV_DECLARE_EXCEPTION(EClipboardTooLarge, Exception)

} // namespace tv::win
