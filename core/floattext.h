#pragma once
// The fast path of FloatToStrF and FloatToStr: a double's general, fixed,
// number and currency forms written from its shortest decimal digits straight
// into the caller's string. It gives the general decimal routine's texts byte
// for byte, and leaves to that routine what it does not take.
#include <string>

#include "core/formatsettings.h"
#include "core/sysformat.h"

namespace tv {

// Appends FloatToStrF(value, format, precision, digits, fs) to out and returns
// true; returns false, having appended nothing, for the forms it leaves to the
// general routine (the exponent form, a value that is not finite).
bool AppendFloatText(std::string& out, double value, TFloatFormat format, int precision, int digits,
                     const TFormatSettings& fs);

} // namespace tv
