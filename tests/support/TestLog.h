#pragma once

#include <string_view>

// Every test's log is collected, and shown only when it fails. An error line that the test did not take fails it.

/// Accepts the error lines so far that contain `part`, and tells how many there were.
[[nodiscard]] int TakeErrors(std::string_view part);

/// How many lines of any level so far contain `part`.
[[nodiscard]] int CountLogLines(std::string_view part);
