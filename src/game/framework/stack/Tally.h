#pragma once

#include <memory>

namespace peelbox {

/// Counts work in progress. Each piece of work holds a mark, and so gives back its own count exactly once, however it
/// ends and even if the tally is gone by then.
class Tally {
public:
    using Mark = std::shared_ptr<const void>;

    [[nodiscard]] Mark Hold() const { return _shared; }
    int Count() const { return static_cast<int>(_shared.use_count()) - 1; }
    /// The marks held so far no longer count.
    void Reset() { *this = {}; }

private:
    Mark _shared = std::make_shared<char>();
};

} // namespace peelbox
