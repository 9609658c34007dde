#pragma once

namespace services {

// One platform service that the whole game talks to, with a stand-in that tests (or the
// windows, at start-up) can put in its place. Installing nullptr brings the default back.
template <class T> class Installable {
public:
    explicit Installable(T& fallback) : fallback_(fallback), current_(&fallback) {}
    T& get() const { return *current_; }
    T* install(T* next) {
        T* previous = current_;
        current_ = next ? next : &fallback_;
        return previous;
    }

private:
    T& fallback_;
    T* current_;
};

} // namespace services
