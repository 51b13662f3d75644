// Test support: the terminal-information component over a fake local system, whose
// certificate request, certificate registration and local system information can be
// replaced by scripted results of chosen lengths. Counts the calls that reach it.
#pragma once

#include <atomic>
#include <cstring>
#include <string>

#include "deepsupervise/DeepSuperviseImpl.h"
#include "deepsupervise/DeepSuperviseUserApiImpl.h"
#include "deepsupervise/FakeSystemSource.h"

namespace dstest {

// length characters 'a'..'z' from seed on, repeating.
inline std::string PatternText(int length, char seed = 'a') {
  std::string text(static_cast<size_t>(length), ' ');
  for (int i = 0; i < length; ++i) text[static_cast<size_t>(i)] = static_cast<char>('a' + (seed - 'a' + i) % 26);
  return text;
}

class ScriptedDSApi : public tavir_deep_supervise::CDeepSuperviseUserApiImpl {
 public:
  ScriptedDSApi()
      : CDeepSuperviseUserApiImpl(new tavir_deep_supervise::CDeepSuperviseImpl(),
                                  new FakeSystemSource(SystemValues())) {}

  // Negative: the component's own behaviour.
  int requestLength = -1;
  int localInfoLength = -1;
  // Result of a scripted registration; unset (1): the component's own.
  int registerResult = 1;
  char localInfoStatus = '0';

  std::atomic<int> prepareCalls{0};
  std::atomic<int> registerCalls{0};
  std::atomic<int> collectCalls{0};

  int PrepareUserCertificate(const tavir_deep_supervise::DS_APP_INFO* app, char* output, int outputLen,
                             int* producedLen) override {
    ++prepareCalls;
    if (requestLength < 0) return CDeepSuperviseUserApiImpl::PrepareUserCertificate(app, output, outputLen, producedLen);
    return Fill(PatternText(requestLength, static_cast<char>('a' + prepareCalls % 26)), output, outputLen,
                producedLen);
  }
  int RegisterRspUserCertificate(const char* response) override {
    ++registerCalls;
    if (registerResult == 1) return CDeepSuperviseUserApiImpl::RegisterRspUserCertificate(response);
    return registerResult;
  }
  int GetUserLocalSystemInfo(char* output, int outputLen, int* producedLen, char* status) override {
    ++collectCalls;
    if (localInfoLength < 0) return CDeepSuperviseUserApiImpl::GetUserLocalSystemInfo(output, outputLen, producedLen, status);
    *status = localInfoStatus;
    return Fill(PatternText(localInfoLength, 'k'), output, outputLen, producedLen);
  }

 private:
  static int Fill(const std::string& text, char* output, int outputLen, int* producedLen) {
    if (outputLen <= static_cast<int>(text.size())) return -2;
    memcpy(output, text.c_str(), text.size() + 1);
    *producedLen = static_cast<int>(text.size());
    return 0;
  }
};

}  // namespace dstest
