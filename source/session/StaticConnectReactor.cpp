/*
 * Keeps one process-wide select reactor for connecting. It is made lazily on first use under a
 * creation lock and started at most once under its own start lock. A global switch, which
 * factories read when they are built, says whether it is used. Destruction takes the record out
 * under the creation lock, then stops and joins a started thread before deleting it.
 */
#include "session/StaticConnectReactor.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "event/SelectReactor.h"

namespace tavir_wux {

namespace {

struct StaticConnectReactor {
  CSelectReactor reactor{false};
  std::mutex startLock;  // guards started and the start of the thread
  bool started = false;
};

// On by default, so factories use the static connect reactor unless it is switched off.
std::atomic<bool> g_bUseStaticConnectReactor{true};
std::mutex g_CreationLock;                      // guards g_pStaticConnectReactor itself
StaticConnectReactor* g_pStaticConnectReactor = nullptr;  // owned

StaticConnectReactor* GetRecord() {
  std::lock_guard<std::mutex> guard(g_CreationLock);
  if (g_pStaticConnectReactor == nullptr) {
    g_pStaticConnectReactor = new StaticConnectReactor;
  }
  return g_pStaticConnectReactor;
}

}  // namespace

void SetStaticConnectReactor(bool use, bool bind, int cpu) {
  // Only a change is printed; the store below runs either way.
  if (use != g_bUseStaticConnectReactor.load()) {
    printf("Info: using static connect reactor=[%d]. \n", use ? 1 : 0);
    fflush(stdout);
  }
  g_bUseStaticConnectReactor.store(use);
  if (use && bind) {
    // Binding creates the record when none exists yet.
    GetRecord()->reactor.SetCpuBinding(cpu, false, false);
    printf("Info: set bind static connect reactor to cpu [%d]\n", cpu);
    fflush(stdout);
  }
}

bool IsStaticConnectReactorOn() { return g_bUseStaticConnectReactor.load(); }

CSelectReactor* GetStaticConnectReactor() { return &GetRecord()->reactor; }

void StartStaticConnectReactor() {
  StaticConnectReactor* record = GetRecord();
  std::lock_guard<std::mutex> guard(record->startLock);
  // A later call finds started set and does nothing, so Create runs once per record.
  if (!record->started) {
    record->started = true;
    record->reactor.SetName("con");
    record->reactor.Create();
    printf("static connect reactor start. \n");
    fflush(stdout);
  }
}

bool IsStaticConnectReactorStarted() {
  std::lock_guard<std::mutex> guard(g_CreationLock);
  if (g_pStaticConnectReactor == nullptr) {
    return false;
  }
  // The creation lock stays held, so the record cannot be taken out and deleted while started is
  // read.
  std::lock_guard<std::mutex> startGuard(g_pStaticConnectReactor->startLock);
  return g_pStaticConnectReactor->started;
}

bool StaticConnectReactorExists() {
  std::lock_guard<std::mutex> guard(g_CreationLock);
  return g_pStaticConnectReactor != nullptr;
}

void CreateStaticConnectReactor() { GetRecord(); }

void DestroyStaticConnectReactor() {
  StaticConnectReactor* record;
  {
    std::lock_guard<std::mutex> guard(g_CreationLock);
    record = g_pStaticConnectReactor;
    // From here on, GetRecord makes a fresh record, so any later use gets a new, unstarted
    // reactor.
    g_pStaticConnectReactor = nullptr;
  }
  if (record == nullptr) {
    return;
  }
  if (record->started) {
    // Nothing else ever stops it; the reactor must not go while its loop runs.
    record->reactor.Stop(0);
    record->reactor.Join();
  }
  delete record;
}

}  // namespace tavir_wux
