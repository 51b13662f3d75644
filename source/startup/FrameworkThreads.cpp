/*
 * Counts the other framework threads by walking the process's task list under /proc, skipping the
 * calling thread and reading each thread's name from its comm file. A name that is empty or begins
 * with '.' counts.
 */
#include "startup/FrameworkThreads.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavir_wux {

namespace {

bool IsFrameworkName(const char* comm) { return comm[0] == '.' || comm[0] == '\0'; }

}  // namespace

int CountOtherFrameworkThreads() {
  DIR* tasks = opendir("/proc/self/task");
  if (tasks == nullptr) {
    return -1;
  }
  const long self = syscall(SYS_gettid);
  int count = 0;
  while (dirent* entry = readdir(tasks)) {
    char* end = nullptr;
    long tid = strtol(entry->d_name, &end, 10);
    // Entries that are not wholly a decimal number, such as '.' and '..', are skipped, and so is
    // the caller's own id.
    if (end == entry->d_name || *end != '\0' || tid == self) {
      continue;
    }
    char path[64];
    snprintf(path, sizeof path, "/proc/self/task/%ld/comm", tid);
    FILE* file = fopen(path, "r");
    if (file == nullptr) {
      continue;  // ended meanwhile
    }
    char comm[32] = {0};
    if (fgets(comm, sizeof comm, file) != nullptr) {
      comm[strcspn(comm, "\n")] = '\0';
      if (IsFrameworkName(comm)) {
        ++count;
      }
    }
    fclose(file);
  }
  closedir(tasks);
  return count;
}

}  // namespace tavir_wux
