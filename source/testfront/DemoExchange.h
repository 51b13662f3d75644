// Test tooling, never linked into a library. CDemoExchange: the test front and the test
// exchange as zenq_testfront runs them for the demos, client after client for as long as
// it runs: the front keeps none of the packages it receives, nor anything of a connection
// that ended, so that what stays is the day's topics (see CTestExchange).
//
// Threads: as its front and exchange; the owner ticks the markets. Owns both.
#pragma once

#include <cstdint>

#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"

namespace tavir_wux {

class CDemoExchange {
 public:
  // Listens on 127.0.0.1:port (0: a port the system chooses), compresses with
  // compressMethod (0, 3 or 6) and sends market data on marketTopic.
  CDemoExchange(int port, uint8_t compressMethod, uint16_t marketTopic);
  CDemoExchange(const CDemoExchange&) = delete;
  CDemoExchange& operator=(const CDemoExchange&) = delete;

  CTestFront& Front() { return m_Front; }
  CTestExchange& Exchange() { return m_Exchange; }

 private:
  CTestFront m_Front;        // made first: the exchange plays on it
  CTestExchange m_Exchange;  // ended first: it takes its script off the front
};

}  // namespace tavir_wux
