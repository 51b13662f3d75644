// Test tooling. CTestReactorThread: the reactor thread of one test peer (the test front,
// the test name server, the multicast sender) and the way the test's threads hand work to
// it. Start, Run and Stop may be called from any thread; Stop also joins. The peer makes
// its handlers before Start and deletes them after Stop. Owns its reactor and wake-up.
#pragma once

#include <functional>
#include <memory>

namespace tavir_wux {

class CReactor;

class CTestReactorThread {
 public:
  CTestReactorThread();
  // Stops and joins the thread when it still runs.
  ~CTestReactorThread();
  CTestReactorThread(const CTestReactorThread&) = delete;
  CTestReactorThread& operator=(const CTestReactorThread&) = delete;

  CReactor* GetReactor();
  void Start(const char* name);
  // Runs work on the reactor thread and returns once it has run (at once on the reactor
  // thread itself, and on the calling thread while the loop does not run).
  void Run(const std::function<void()>& work);
  void Stop();

 private:
  class CImpl;
  std::unique_ptr<CImpl> m_pImpl;
};

}  // namespace tavir_wux
