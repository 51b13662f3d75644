/*
 * Implements the four fatal forms: each reports through CEventMonitor, two also print to standard
 * output, and all end in Stop.
 */
#include "event/FatalError.h"

#include <unistd.h>

#include <cstdio>

#include "event/EventMonitor.h"

namespace tavir_wux {

namespace {

[[noreturn]] void Stop() {
  // _exit skips stdio's own flush at exit, so buffered standard output is flushed first.
  fflush(stdout);
  _exit(1);
}

}  // namespace

void FatalEmergencyExit(const char* msg, int line, const char* file) {
  // Unlike the runtime and design forms, this message begins with a colon and ends with a line
  // end.
  CEventMonitor::ReportEvent(LOG_EMERGENCY, "EmergencyExit", ":%s in line %d of file %s\n", msg, line, file);
  Stop();
}

void FatalRuntimeError(const char* msg, int line, const char* file) {
  printf("RuntimeError:%s in line %d of file %s\n", msg, line, file);
  fflush(stdout);
  CEventMonitor::ReportEvent(LOG_EMERGENCY, "RuntimeError", "%s in line %d of file %s", msg, line, file);
  Stop();
}

void FatalDesignError(const char* msg, int line, const char* file) {
  printf("DesignError:%s in line %d of file %s\n", msg, line, file);
  fflush(stdout);
  CEventMonitor::ReportEvent(LOG_EMERGENCY, "DesignError", "%s in line %d of file %s", msg, line, file);
  Stop();
}

void FatalChannelError(const char* msg, int line, const char* file) {
  CEventMonitor::ReportEvent(LOG_EMERGENCY, "ChannelError", "%s in line %d of file %s\n", msg, line, file);
  Stop();
}

}  // namespace tavir_wux
