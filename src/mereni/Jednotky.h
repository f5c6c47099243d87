#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "matice/Real.h"
#include "mereni/Text.h"

namespace vertano {

// Units of the settings (jednotky.uhel; jednotky.delka and jednotky.souradnice).
// The numbers are the bytes a project stores. A value outside the list (only a
// cast can make one) leaves values unconverted.
enum class JednotkaUhlu : uint8_t {
    Radian = 0,
    Gon = 1,
    Stupen = 2,  // decimal degree
    Dms = 3,     // degrees, minutes, seconds packed as D.MMSS
};
enum class JednotkaDelky : uint8_t {
    Metr = 0,
    Stopa = 1,  // international foot, 0.3048 m
};

// The stored byte of a unit, which also picks its name from the lists of names.
constexpr unsigned KodJednotky(JednotkaUhlu j) {
    return static_cast<unsigned>(j);
}
constexpr unsigned KodJednotky(JednotkaDelky j) {
    return static_cast<unsigned>(j);
}

inline constexpr Real kStopaVMetrech = 0.3048L;

// An angle of valid data (a direction, zenith angle or bearing) lies in [0, 2pi).
// The full circle read in any unit is outside: 360 deg converts to 2pi exactly but
// 400 gon to a rounding step below it, so values within 1e-15 rad of 2pi count as
// the full circle. Every check and writer uses this one test, so a value is never
// valid in one unit or one list and invalid in another. False for NaN.
bool JeUhelVKruhu(Real uhel);

// Numeric conversions. D.MMSS values are decoded from their shortest decimal
// rendering, so 45.1 is 45 deg 10 min exactly although the binary value lies just
// below it; the D.MMSS result of RadiansToAngle is rounded to 1e-8 seconds with
// the carries done.
// A D.MMSS value that DecodeDms refuses gives NaN.
Real AngleToRadians(Real value, JednotkaUhlu code);
Real RadiansToAngle(Real radians, JednotkaUhlu code);
Real LengthToMetres(Real value, JednotkaDelky code);
Real MetresToLength(Real metres, JednotkaDelky code);

// Decimal degrees of a D.MMSS number written as text: the first two decimals are
// minutes, the next two whole seconds, the rest decimals of seconds. The sign is
// kept. NotANumber when the token is not a number, BadDms when the minutes or
// the seconds are 60 or more.
NumberStatus DecodeDms(std::string_view token, Real& degrees);
// The same as a yes or no.
bool DmsTextToDegrees(std::string_view token, Real& degrees);

// Standard deviations in their display units: a length deviation in mm, or in
// points (1/864 ft) for feet; an angular deviation in thousandths of the angle
// unit (mrad, mgon, mdeg), or in arc seconds for D.MMSS.
Real MetresToDeviation(Real metres, JednotkaDelky code);
Real DeviationToMetres(Real value, JednotkaDelky code);
Real RadiansToDeviation(Real radians, JednotkaUhlu code);
Real DeviationToRadians(Real value, JednotkaUhlu code);

// A number token read with the file rules of ParseNumber and converted to radians
// or metres. For D.MMSS the minutes and seconds are taken from the text itself.
NumberStatus ParseAngle(std::string_view token, JednotkaUhlu code, Real& radians);
NumberStatus ParseLength(std::string_view token, JednotkaDelky code, Real& metres);

// Fixed notation in the unit of `code` with `decimals` decimals. A D.MMSS value is
// rounded as a whole, a rounded 60" carried into the minutes and 60' into the
// degrees, so that 45 deg 9 min 59.99996 s with 4 decimals is "45.1000".
std::string FormatAngle(Real radians, JednotkaUhlu code, int decimals);
std::string FormatDms(Real degrees, int decimals);
// As FormatAngle; a length of exactly 0 (not measured, not set) is "0".
std::string FormatLength(Real metres, JednotkaDelky code, int decimals);

}  // namespace vertano
