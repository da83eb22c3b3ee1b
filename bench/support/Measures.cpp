/*
 * Replaces the global `operator new` and `operator delete` to count allocations, and reads the
 * process's resident memory from the system. Callers take the count before and after some work and
 * subtract.
 */
#include "support/Measures.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

// The array and no-throw forms come through these.
void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a size of zero with null, which would look like a failure, so at least one
    // byte is asked for.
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

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The second field is the resident size, in pages.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}
