#pragma once
// The incremental search of the data grid: the characters typed so far, and
// whether a search runs, its pause timer and its walk over the records.
#include <string>

namespace tv {

struct TIncSearchStateEh {
    bool Active = false, TimerOn = false, Walking = false;
    std::string Text;
    int Timeout = 0;

    // Ends the search; true when one was running.
    bool End();
    // Drops the last character typed (all the bytes of it).
    void DropLastChar();
};

} // namespace tv
