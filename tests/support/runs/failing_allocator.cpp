// A test-only allocator, preloaded into a whole run of the built program (LD_PRELOAD), that
// counts the requests for memory and makes chosen ones fail, as an exhausted heap does: null and
// ENOMEM. It is never linked into a shipped program. Set in the run's environment:
//
//   KORVANE_TEST_FAIL_ALLOCATION=k        the k-th request fails (counted from 1)
//   KORVANE_TEST_FAIL_ALLOCATIONS_FROM=k  the k-th request and every one after it fail
//   KORVANE_TEST_ALLOCATION_COUNT=path    at exit, the number of requests is written to path
//
// Every request counts, from the first one of the process: malloc, calloc, realloc to a size
// other than 0, and the aligned ones. The memory itself comes from the C library's own
// allocator, which free() returns it to.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

// Read once, at the first request; getenv takes no memory.
struct Plan {
  bool read = false;
  unsigned long failOne = 0;
  unsigned long failFrom = 0;
  const char* countPath = nullptr;
};
Plan plan;
unsigned long requests = 0;

unsigned long number(const char* name) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoul(text, nullptr, 10) : 0;
}

// True when this request is to fail.
bool failsNow() {
  if (!plan.read) {
    plan.read = true;
    plan.failOne = number("KORVANE_TEST_FAIL_ALLOCATION");
    plan.failFrom = number("KORVANE_TEST_FAIL_ALLOCATIONS_FROM");
    plan.countPath = std::getenv("KORVANE_TEST_ALLOCATION_COUNT");
  }
  ++requests;
  if (requests == plan.failOne || (plan.failFrom != 0 && requests >= plan.failFrom)) {
    errno = ENOMEM;
    return true;
  }
  return false;
}

__attribute__((destructor)) void writeCount() {
  if (plan.countPath == nullptr) return;
  char digits[24];
  std::size_t at = sizeof digits;
  unsigned long value = requests;
  do {
    digits[--at] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  int fd = open(plan.countPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  [[maybe_unused]] ssize_t put = write(fd, digits + at, sizeof digits - at);
  close(fd);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return failsNow() ? nullptr : __libc_malloc(size); }

void* calloc(std::size_t count, std::size_t size) {
  return failsNow() ? nullptr : __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  if (size != 0 && failsNow()) return nullptr;
  return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
  return failsNow() ? nullptr : __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
  void* got = memalign(alignment, size);
  if (got == nullptr) return ENOMEM;
  *block = got;
  return 0;
}

}  // extern "C"
