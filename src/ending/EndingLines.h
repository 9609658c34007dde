#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace ending {

inline constexpr int32_t kEndingLineCount = 20;

// The closing lines, typed one after another on the ending screen. Their spaces are typed
// like any other character, so every run of them is part of the pacing.
const std::array<QString, kEndingLineCount>& EndingLines();

} // namespace ending
