#pragma once

#include <functional>
#include <utility>

namespace platform {

// Where a test puts a double in place of one of the layer's services (the clock, the sound
// device, the desktop). A seam is named after the function that does the real work: it
// answers with the double while one is installed, otherwise with that function, and an
// empty double puts the real one back.
template <auto Real>
class Seam;

template <typename Result, typename... Args, Result (*Real)(Args...)>
class Seam<Real> {
public:
    using Double = std::function<Result(Args...)>;

    static Result call(Args... args) {
        if (const Double& standIn = installed()) return standIn(std::forward<Args>(args)...);
        return Real(std::forward<Args>(args)...);
    }
    static bool replaced() { return static_cast<bool>(installed()); }
    static void replace(Double standIn) { installed() = std::move(standIn); }

private:
    // Made on first use, so that no order of start-up between files can find it unmade.
    static Double& installed() {
        static Double standIn;
        return standIn;
    }
};

}  // namespace platform
