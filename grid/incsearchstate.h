#pragma once
// The incremental search of the data grid: the characters typed so far,
// whether a search runs, its pause timer and its walk over the records, and
// what the search does with the keys and the current cell's text.
#include <string>

#include "framework/ui/controls.h"

namespace tv {

class TColumnEh;
class TCustomDBGridEh;

struct TIncSearchStateEh {
    explicit TIncSearchStateEh(TCustomDBGridEh& grid) : grid_(grid) {}

    bool Active = false, TimerOn = false, Walking = false;
    std::string Text;
    int Timeout = 0;

    // Ends the search; true when one was running.
    bool End();
    // Drops the last character typed (all the bytes of it).
    void DropLastChar();

    // Adds `text` and walks the dataset to the first record whose
    // current-column text starts with it (direction 0), or on to the next (1)
    // or prior (2) one.
    void Search(const std::string& text, int timeout, int direction);
    void Reset();
    // Whether a typed character goes to the search.
    bool Wanted();
    // Keys while a search runs; true when the key was the search's alone.
    bool HandleKey(win::WORD key, TShiftState shift);
    // Enter and Esc of a running search, before anything else sees them.
    bool DispatchKey(Message& msg);
    // The matched prefix of the current cell's text, over what the cell drew.
    void DrawIncSearchText(TColumnEh* column, const win::RECT& rect, int dx, int dy, const std::string& text,
                           bool wordWrap);

private:
    bool SeekMatch(TColumnEh* column, std::string& wanted, int direction);
    void StartIncSearchTimer();
    void StopIncSearchTimer();

    TCustomDBGridEh& grid_;
};

} // namespace tv
