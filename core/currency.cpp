/*
 * Implements Currency arithmetic on a raw 64-bit count of ten-thousandths. Sums and differences
 * use checked 64-bit adds. Products and quotients are widened to 128 bits, rounded once by
 * DivRoundEven and narrowed back; a result out of range raises EOverflow. Conversions from double
 * use nearbyint and are range-checked before the cast.
 */
#include "core/currency.h"

#include <cmath>

#include "core/exceptions.h"
#include "core/sysconsts.h"

namespace tv {

namespace {

[[noreturn]] void Overflow() { throw EOverflow(LoadResString(SOverflow)); }

std::int64_t Narrow(__int128 v) {
    if (v > INT64_MAX || v < INT64_MIN) Overflow();
    return static_cast<std::int64_t>(v);
}

// n / d rounded to the nearest integer, halves to even.
__int128 DivRoundEven(__int128 n, __int128 d) {
    // Making d positive lets q truncate toward zero, and the remainder's size then decides the
    // rounding. 25/10 gives q 2 and r 5: a half with an even q, so 2 stays. -35/10 gives q -3: a
    // half with an odd q, so it moves to -4.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 q = n / d, r = n % d;
    if (r < 0) {
        r = -r;
    }
    const __int128 twice = 2 * r;
    if (twice > d || (twice == d && (q % 2 != 0))) q += (n < 0 ? -1 : 1);
    return q;
}

// 2^63 is exact as a double and lies one past INT64_MAX, hence the strict upper bound.
bool FitsInt64(double x) { return x >= -9223372036854775808.0 && x < 9223372036854775808.0; }

} // namespace

Currency::Currency(int value) : raw_(static_cast<std::int64_t>(value) * Scale) {}
Currency::Currency(long value) : raw_(Narrow(static_cast<__int128>(value) * Scale)) {}
Currency::Currency(long long value) : raw_(Narrow(static_cast<__int128>(value) * Scale)) {}

Currency::Currency(double value) {
    const double scaled = std::nearbyint(value * static_cast<double>(Scale));
    if (!std::isfinite(scaled) || !FitsInt64(scaled)) Overflow();
    raw_ = static_cast<std::int64_t>(scaled);
}

double Currency::ToDouble() const { return static_cast<double>(raw_) / static_cast<double>(Scale); }

std::int64_t Currency::Round() const { return static_cast<std::int64_t>(DivRoundEven(raw_, Scale)); }

Currency Currency::operator-() const {
    if (raw_ == INT64_MIN) Overflow();
    return FromRaw(-raw_);
}

Currency& Currency::operator+=(Currency o) {
    if (__builtin_add_overflow(raw_, o.raw_, &raw_)) Overflow();
    return *this;
}

Currency& Currency::operator-=(Currency o) {
    if (__builtin_sub_overflow(raw_, o.raw_, &raw_)) Overflow();
    return *this;
}

Currency& Currency::operator*=(Currency o) {
    // The product carries Scale twice, so one rounded division by Scale restores it: 1.5 * 2.5 is
    // 15000 * 25000 = 375000000, divided by 10000 gives 37500, which is 3.75.
    raw_ = Narrow(DivRoundEven(static_cast<__int128>(raw_) * o.raw_, Scale));
    return *this;
}

Currency& Currency::operator/=(Currency o) {
    if (o.raw_ == 0) throw EZeroDivide(LoadResString(SZeroDivide));
    // Scaling the dividend first keeps four places: 1 / 3 is 10000 * 10000 / 30000 = 3333.33,
    // rounded to 3333, which is 0.3333.
    raw_ = Narrow(DivRoundEven(static_cast<__int128>(raw_) * Scale, o.raw_));
    return *this;
}

Currency Abs(Currency c) { return c.Raw() < 0 ? -c : c; }

std::int64_t Round(double value) {
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || !FitsInt64(r)) throw EInvalidOp(LoadResString(SInvalidOp));
    return static_cast<std::int64_t>(r);
}

std::int64_t Trunc(double value) {
    const double r = std::trunc(value);
    if (!std::isfinite(r) || !FitsInt64(r)) throw EInvalidOp(LoadResString(SInvalidOp));
    return static_cast<std::int64_t>(r);
}

double RoundTo(double value, int digit) {
    // digit 1 gives factor 10, so 25 becomes 2.5, rounds to 2 and comes back as 20.
    const double factor = std::pow(10.0, digit);
    return std::nearbyint(value / factor) * factor;
}

bool ToTenThousandths(double amount, std::int64_t& out) {
    const double scaled = std::round(amount * static_cast<double>(Currency::Scale));
    // INT64_MIN is refused so that every accepted amount can be negated.
    if (!std::isfinite(scaled) || !FitsInt64(scaled) || scaled == -9223372036854775808.0) return false;
    out = static_cast<std::int64_t>(scaled);
    return true;
}

bool AddTenThousandths(std::int64_t& total, std::int64_t amount) {
    std::int64_t sum;
    // A sum of INT64_MIN is refused for the same reason. total is written only on success.
    if (__builtin_add_overflow(total, amount, &sum) || sum == INT64_MIN) return false;
    total = sum;
    return true;
}

} // namespace tv
