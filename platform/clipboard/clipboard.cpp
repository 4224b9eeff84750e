#include "platform/clipboard/clipboard.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "platform/backend/backend.h"

namespace tv::win {

namespace {

struct Clipboard {
    std::vector<std::string> names; // registered formats, id = 0xC000 + index
    // What this program put, every format; it stands while the desktop's
    // clipboard is this program's.
    std::map<UINT, std::vector<BYTE>> data;
    bool open = false;
    bool putSinceOpen = false;
    HWND opener = nullptr;
    HWND owner = nullptr;
    // Another program's text as read while the clipboard is open: a paste
    // that asks for it again takes it from here, not from that program.
    std::optional<std::vector<BYTE>> other;
};

Clipboard& Board() {
    static Clipboard c;
    return c;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool IsText(UINT f) { return f == CF_TEXT || f == CF_UNICODETEXT; }

void KeepText(Clipboard& c, std::vector<BYTE> block) {
    c.data[CF_TEXT] = block;
    c.data[CF_UNICODETEXT] = std::move(block);
}

// Who holds the desktop's clipboard, asked without reading anybody's text.
// Another program's copy replaced everything this one put, its own formats
// too, and so did that program's end after it (nobody holds it then).
ClipboardHolder Holder(Clipboard& c) {
    const ClipboardHolder holder = CurrentBackend().ClipboardHeldBy();
    if (holder != ClipboardHolder::ThisProgram) {
        c.data.clear();
        c.owner = nullptr;
    }
    return holder;
}

// Another program's text as a block with its 0 byte, read once for each
// opening of the clipboard.
const std::vector<BYTE>& OtherText(Clipboard& c) {
    if (!c.other) {
        std::string text;
        try {
            text = CurrentBackend().ClipboardText();
        } catch (const EClipboardTooLarge&) {
            // Closed here: a caller closes it after a read that returns.
            c.open = false;
            throw;
        }
        std::vector<BYTE> block(text.begin(), text.end());
        block.push_back(0);
        c.other = std::move(block);
    }
    return *c.other;
}

} // namespace

UINT RegisterClipboardFormat(const std::string& name) {
    if (name.empty()) return 0;
    Clipboard& c = Board();
    std::string key = Lower(name);
    for (std::size_t i = 0; i < c.names.size(); ++i)
        if (Lower(c.names[i]) == key) return UINT(0xC000 + i);
    if (c.names.size() >= 0x3FFF) return 0;
    c.names.push_back(name);
    return UINT(0xC000 + c.names.size() - 1);
}

std::string GetClipboardFormatName(UINT format) {
    Clipboard& c = Board();
    if (format < 0xC000 || format - 0xC000 >= c.names.size()) return {};
    return c.names[format - 0xC000];
}

BOOL OpenClipboard(HWND owner) {
    Clipboard& c = Board();
    if (c.open) return FALSE;
    c.open = true;
    c.putSinceOpen = false;
    c.opener = owner;
    c.other.reset();
    return TRUE;
}

BOOL CloseClipboard() {
    Clipboard& c = Board();
    if (!c.open) return FALSE;
    c.open = false;
    c.other.reset();
    return TRUE;
}

BOOL EmptyClipboard() {
    Clipboard& c = Board();
    if (!c.open) return FALSE;
    c.data.clear();
    c.owner = c.opener;
    c.putSinceOpen = true;
    CurrentBackend().SetClipboardText("");
    return TRUE;
}

BOOL SetClipboardData(UINT format, std::vector<BYTE> data) {
    Clipboard& c = Board();
    if (!c.open || format == 0) return FALSE;
    if (!c.putSinceOpen) EmptyClipboard();
    if (IsText(format)) {
        // The block is kept as given; the text is what comes before its 0 byte.
        std::string text(data.begin(), std::find(data.begin(), data.end(), BYTE(0)));
        KeepText(c, std::move(data));
        CurrentBackend().SetClipboardText(text);
        return TRUE;
    }
    c.data[format] = std::move(data);
    return TRUE;
}

BOOL SetClipboardText(const std::string& utf8) {
    std::vector<BYTE> block(utf8.begin(), utf8.end());
    block.push_back(0);
    return SetClipboardData(CF_UNICODETEXT, std::move(block));
}

bool GetClipboardData(UINT format, std::vector<BYTE>& data) {
    Clipboard& c = Board();
    if (!c.open) return false;
    switch (Holder(c)) {
    case ClipboardHolder::ThisProgram: {
        auto it = c.data.find(format);
        if (it == c.data.end()) return false;
        data = it->second;
        return true;
    }
    case ClipboardHolder::AnotherProgram: {
        if (!IsText(format)) return false;
        const std::vector<BYTE>& text = OtherText(c);
        // Only the 0 byte: the owner gave no text, or the paste gave up on it.
        if (text.size() < 2) return false;
        data = text;
        return true;
    }
    case ClipboardHolder::Nobody: break;
    }
    return false;
}

bool GetClipboardText(std::string& utf8) {
    std::vector<BYTE> data;
    if (!GetClipboardData(CF_UNICODETEXT, data)) return false;
    utf8.assign(data.begin(), std::find(data.begin(), data.end(), BYTE(0)));
    return true;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    Clipboard& c = Board();
    switch (Holder(c)) {
    case ClipboardHolder::ThisProgram: return c.data.count(format) ? TRUE : FALSE;
    case ClipboardHolder::AnotherProgram: return IsText(format) ? TRUE : FALSE;
    case ClipboardHolder::Nobody: break;
    }
    return FALSE;
}

std::vector<UINT> EnumClipboardFormats() {
    Clipboard& c = Board();
    switch (Holder(c)) {
    case ClipboardHolder::ThisProgram: {
        std::vector<UINT> out;
        for (auto& [f, d] : c.data) out.push_back(f);
        return out;
    }
    case ClipboardHolder::AnotherProgram: return {CF_TEXT, CF_UNICODETEXT};
    case ClipboardHolder::Nobody: break;
    }
    return {};
}

int CountClipboardFormats() { return int(EnumClipboardFormats().size()); }

HWND GetClipboardOwner() {
    Clipboard& c = Board();
    return Holder(c) == ClipboardHolder::ThisProgram ? c.owner : nullptr;
}

} // namespace tv::win
