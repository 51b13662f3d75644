/*
 * Implements RunInChild. The child points standard output and error at pipes, runs the body and
 * calls _exit(0). The parent polls both pipes until both reach end of file or the deadline passes,
 * and kills the child at the deadline. It then reaps the child and records either the exit status
 * or the terminating signal.
 */
#include "support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace wuxtest {
namespace {

// Uses the monotonic clock so the deadline does not move with wall-clock changes.
long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

}  // namespace

ChildResult RunInChild(const std::function<void()>& body, int timeoutMs) {
  ChildResult result;
  int outPipe[2];
  int errPipe[2];
  // If a pipe cannot be made, the default result (not exited, status -1) is returned without
  // forking.
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
    return result;
  }
  // Flushing before fork keeps the parent's buffered output from being copied into the child and
  // written twice.
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    body();
    fflush(stdout);
    fflush(stderr);
    // _exit skips atexit handlers and static destructors, and keeps the child from returning into
    // GoogleTest.
    _exit(0);
  }
  // The parent closes its write ends so that reads reach end of file once the child's copies are
  // closed.
  close(outPipe[1]);
  close(errPipe[1]);
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  long deadline = NowMs() + timeoutMs;
  bool killed = false;
  while (open > 0) {
    long left = deadline - NowMs();
    if (left <= 0) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
    if (poll(fds, 2, static_cast<int>(left)) < 0) {
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // A hang-up or error is read too. A read that returns 0 or fails closes that pipe and lowers
      // the open count.
      if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
        char buf[4096];
        ssize_t n = read(fds[i].fd, buf, sizeof buf);
        if (n > 0) {
          sinks[i]->append(buf, static_cast<size_t>(n));
        } else {
          close(fds[i].fd);
          fds[i].fd = -1;
          --open;
        }
      }
    }
  }
  for (auto& f : fds) {
    if (f.fd >= 0) close(f.fd);
  }
  int status = 0;
  // Reaps the child in every case, including after SIGKILL, so the signal shows up in the result's
  // status.
  waitpid(pid, &status, 0);
  (void)killed;
  if (WIFEXITED(status)) {
    result.exited = true;
    result.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.status = WTERMSIG(status);
  }
  return result;
}

}  // namespace wuxtest
