/*
 * Counts each thread's calls of `operator new` by replacing the global operators, and reads the
 * process's peak memory from the system. The count only rises, so callers compare two readings
 * taken on the same thread.
 */
#include "support/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

// The array and no-throw forms come through these.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

std::int64_t AllocationCount() {
    return allocations;
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    // Skips word by word to the label, whose number follows in kilobytes: 204800 gives 200.
    // Without the label the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}
