#pragma once

#include <QString>
#include <cstdint>

namespace services {

// The number a text begins with, the way the game has always read its number boxes:
// blanks, tabs and line feeds are skipped wherever they stand, then an optional sign,
// digits with at most one decimal point and an optional E or D exponent, or &H / &O
// followed by hexadecimal or octal digits. Reading stops at the first other character;
// a text with no number gives 0. The result is always finite.
double LeadingNumber(const QString& text);

// Nearest whole number, halves to the even neighbour, saturated into 32 bits (NaN gives 0).
int32_t roundHalfEven32(double value);

// The integer part (fraction dropped toward zero), saturated into 32 bits (NaN gives 0).
int32_t truncToInt32(double value);

// Sums and products that are stored never leave the 32-bit range.
int32_t saturatingAdd(int32_t a, int32_t b);
int32_t saturatingSub(int32_t a, int32_t b);
int32_t saturatingMul(int32_t a, int32_t b);
int32_t saturateToInt32(int64_t value);

// Plain decimal digits, "-" before a negative value, no blank, no grouping.
QString decimalText(int32_t value);

// A number with a sign position: one blank before a value that is not negative ("5" -> " 5").
QString signedDigitText(int32_t value);

// Reads text that must be exactly a 32-bit decimal integer (optional "-", digits only).
// Anything else, including blanks, a fraction or a value out of range, gives false.
bool parseDecimalInt32(const QString& text, int32_t& out);

} // namespace services
