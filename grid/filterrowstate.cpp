#include "grid/filterrowstate.h"

namespace tv {

void TFilterRowStateEh::RememberPress(win::POINT screenPoint, win::DWORD time) {
    PressPoint = screenPoint;
    PressTime = time;
}

bool TFilterRowStateEh::TakePress(win::POINT& point, win::DWORD& time) {
    point = PressPoint;
    time = PressTime;
    PressTime = 0;
    return time != 0;
}

} // namespace tv
