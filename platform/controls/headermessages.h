#pragma once
// The header's messages as typed calls: the casts of their arguments live
// here, once.
#include <vector>

#include "platform/controls/header.h"
#include "platform/window/queue.h"

namespace tv::win::header {

inline int GetItemCount(HWND w) { return int(SendMessage(w, HDM_GETITEMCOUNT, 0, 0)); }
// The new item's index, or -1.
inline int InsertItem(HWND w, int at, const HDITEM& item) {
    return int(SendMessage(w, HDM_INSERTITEM, WPARAM(at), reinterpret_cast<LPARAM>(&item)));
}
inline bool DeleteItem(HWND w, int index) { return SendMessage(w, HDM_DELETEITEM, WPARAM(index), 0) != 0; }
// Fills the parts `item.mask` names.
inline bool GetItem(HWND w, int index, HDITEM& item) {
    return SendMessage(w, HDM_GETITEM, WPARAM(index), reinterpret_cast<LPARAM>(&item)) != 0;
}
inline bool SetItem(HWND w, int index, const HDITEM& item) {
    return SendMessage(w, HDM_SETITEM, WPARAM(index), reinterpret_cast<LPARAM>(&item)) != 0;
}
inline bool Layout(HWND w, HDLAYOUT& layout) {
    return SendMessage(w, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)) != 0;
}
// The item under `h.pt`, or -1; fills `h`.
inline int HitTest(HWND w, HDHITTESTINFO& h) {
    return int(SendMessage(w, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&h)));
}
inline bool GetItemRect(HWND w, int index, RECT& r) {
    return SendMessage(w, HDM_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&r)) != 0;
}
// Returns the list before.
inline HIMAGELIST SetImageList(HWND w, HIMAGELIST list) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list)));
}
inline HIMAGELIST GetImageList(HWND w) { return reinterpret_cast<HIMAGELIST>(SendMessage(w, HDM_GETIMAGELIST, 0, 0)); }
inline int OrderToIndex(HWND w, int position) { return int(SendMessage(w, HDM_ORDERTOINDEX, WPARAM(position), 0)); }
// `order` holds room for every item.
inline bool GetOrderArray(HWND w, std::vector<int>& order) {
    return SendMessage(w, HDM_GETORDERARRAY, WPARAM(order.size()), reinterpret_cast<LPARAM>(order.data())) != 0;
}
// `count` indexes, each item's once.
inline bool SetOrderArray(HWND w, int count, const int* order) {
    return SendMessage(w, HDM_SETORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order)) != 0;
}

} // namespace tv::win::header
