#pragma once

#include <QString>
#include <cstdint>

namespace ending {

// The typing position of the ending screen's text panel: its window-level variables.
struct Typewriter {
    QString LineText;      // the line being typed; empty until the first line loads
    int32_t LineIndex = 0; // the next line to load
    int32_t LineEnd = 0;   // frames of the current line: its length + 40
    int32_t CharPos = 0;   // characters shown + 1
};

// Loads the next line, or keeps the last one past the end; the panel is then empty.
void YMI(Typewriter& t);

// One animation frame of typing: shows one more character, holds the whole line, or loads
// the next line. Returns what the panel shows after the frame.
QString TypeFrame(Typewriter& t);

// Once the line after the last has been asked for, the program ends.
bool EndingOver(const Typewriter& t);

} // namespace ending
