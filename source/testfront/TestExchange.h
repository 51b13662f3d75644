// Test tooling, never linked into a library. CTestExchange: a plausible exchange played
// by a test front for the demos: it answers a login (on series 0, then the request-limit
// announcement on series 1) and the query connection's login, an instrument query and a trading-account query (series 4),
// an order insert (its response on series 1, its order return on the private topic 2),
// and a market-data subscription (a response per instrument on series 1, then a snapshot
// of each new instrument on the market topic); Tick moves every subscribed market and
// sends the changes as deltas.
//
// Threads: the script runs on the front's reactor thread; Tick may be called from any
// thread. Does not own the front, which outlives it.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct CFTDZenqDepthMarketDataField;

namespace tavir_wux {

class CTestFront;
struct TTestPackage;

constexpr uint16_t kExchangePrivateTopic = 2;

class CTestExchange {
 public:
  // Installs the script and the two topics on front.
  CTestExchange(CTestFront* front, uint16_t marketTopic);
  ~CTestExchange();
  CTestExchange(const CTestExchange&) = delete;
  CTestExchange& operator=(const CTestExchange&) = delete;

  // One step of every subscribed market: last price and volume change, and each change
  // goes out as a delta against the instrument's previous snapshot.
  void Tick();

  // Byte-wise difference of two records' images, modulo 256 per byte: what a delta
  // carries so that adding it to old, byte by byte, gives now.
  template <class T>
  static T ByteDelta(const T& now, const T& old) {
    T delta;
    const unsigned char* a = reinterpret_cast<const unsigned char*>(&now);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&old);
    unsigned char* d = reinterpret_cast<unsigned char*>(&delta);
    for (size_t i = 0; i < sizeof(T); ++i) d[i] = static_cast<unsigned char>(a[i] - b[i]);
    return delta;
  }

 private:
  void Install();
  // A new instrument's first snapshot, for the market topic; nothing for a known one.
  void Subscribe(const std::string& instrument, std::vector<TTestPackage>* snapshots);

  CTestFront* m_pFront;  // not owned
  const uint16_t m_nMarketTopic;
  std::mutex m_Lock;  // guards the members below (script and Tick)
  std::map<std::string, CFTDZenqDepthMarketDataField*> m_Markets;  // values owned
  int m_nOrders = 0;
};

}  // namespace tavir_wux
