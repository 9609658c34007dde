#pragma once

namespace services {

// One platform service that the whole game talks to, with a stand-in that tests (or the
// windows, at start-up) can put in its place. Every service of the game is installed this one
// way: `install` puts a stand-in in place and returns the one it replaces (nullptr for the
// game's own), and installing nullptr brings the game's own back. The game's own is made the
// first time it is asked for, so that nothing about it (a file's path, say) is settled before
// the program, or a test, has set up its surroundings.
template <class T> class Installable {
public:
    using Own = T& (*)();
    explicit constexpr Installable(Own own) : own_(own) {}
    T& get() const { return current_ ? *current_ : own_(); }
    T* install(T* next) {
        T* previous = current_;
        current_ = next;
        return previous;
    }

private:
    Own own_;
    T* current_ = nullptr;
};

} // namespace services
