#pragma once

#include <QString>
#include <cstdint>

namespace ending {

// The rank by the game days used, as it follows "RANK" on the ending screen.
QString RankText(int32_t dayCount);

} // namespace ending
