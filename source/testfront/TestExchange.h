// Test tooling, never linked into a library. CTestExchange: a plausible exchange played
// by a test front for the demos: it answers a login (on series 0, then the request-limit
// announcement on series 1) and the query connection's login, an instrument query and a
// trading-account query (series 4), an order insert (its response on series 1, its order
// return on the private topic 2), and a market-data subscription (a response per
// instrument on series 1, then the instrument's current snapshot to that connection on
// the response path), its unsubscription (a response per instrument; that connection gets
// no more of the instrument's changes) and a logout. A subscription or unsubscription
// comes in a chain of packages and is answered once its last package came, as one chain:
// only the response to its last instrument is marked last (a chain without instruments
// gets one response, carrying only the response information). Every other request of the
// package catalogue gets the response it is paired with there, carrying only an error
// (kExchangeErrorNotSupported), on the series of its flow. Tick moves every followed
// market and sends the changes as deltas on the market topic, each to the connections
// that subscribed its instrument (see CTestFront::FilterTopic). A connection follows the
// market topic from its end: the changes it missed belong to snapshots it no longer holds.
// A market is made at the first subscription of its instrument and forgotten once no
// connection follows it; it moves by the tick size within its limit prices.
//
// Threads: the script and the filter run on the front's reactor thread; Tick may be
// called from any thread and moves the markets on the reactor thread too, so that a
// snapshot is never sent between a change and its delta. Does not own the front, which
// outlives it.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavir_wux {

class CTestFront;
struct TReceivedPackage;
struct TTestField;
struct TTestPackage;

constexpr uint16_t kExchangePrivateTopic = 2;
// The ErrorID of the answer to a request the exchange does not play.
constexpr int kExchangeErrorNotSupported = 9999;

class CTestExchange {
 public:
  // Installs the script and the two topics on front. start: when this run of the exchange
  // starts (a test seam), which gives its trading day (the local date, for the whole run)
  // and the first number of its topics: 10 per millisecond since local midnight, plus 1,
  // so that a later run of the same day numbers above what an earlier one handed out
  // (up to 10 packages per millisecond between them) and within int32, as the client
  // counts. A count named by a client of another trading day counts as 0: the login
  // answer restarts the client's counts.
  CTestExchange(CTestFront* front, uint16_t marketTopic,
                std::chrono::system_clock::time_point start = std::chrono::system_clock::now());
  ~CTestExchange();
  CTestExchange(const CTestExchange&) = delete;
  CTestExchange& operator=(const CTestExchange&) = delete;

  // One step of every followed market, made at now (a test seam: the update time of its
  // records): last price and volume change, and each change goes out as a delta against
  // the instrument's previous state.
  void Tick(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

  // Connections whose subscriptions the exchange holds: those that follow an instrument
  // and have not ended. Any thread.
  size_t SubscribedConnections();
  // Markets the exchange holds: one per instrument that a connection follows. Any thread.
  size_t MarketsHeld();
  // Subscriptions and unsubscriptions whose packages the exchange holds: begun, their last
  // package not yet come and their connection not ended. Any thread.
  size_t RequestsGathered();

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
  struct TMarket;

  void Install();
  // Tick's work, on the reactor thread.
  void Move(std::chrono::system_clock::time_point now);
  // Adds the instruments of a package of a subscription or unsubscription to what its
  // connection sent of that request so far; true with them all in instruments once its
  // last package came.
  bool Gather(const TReceivedPackage& request, std::vector<std::string>* instruments);
  // The instrument's current snapshot for the connection (the market made at the first
  // subscription that nobody followed), which from now on gets the instrument's deltas.
  TTestPackage Subscribe(int connection, const std::string& instrument);
  // One connection fewer follows the instrument; its market goes when none does. Under
  // m_Lock.
  void Forget(const std::string& instrument);
  // Whether the connection subscribed the instrument of a market-data field.
  bool Subscribed(int connection, const TTestField& field);

  CTestFront* m_pFront;  // not owned
  const uint16_t m_nMarketTopic;
  std::mutex m_Lock;  // guards the members below (script, filter and Tick)
  std::map<std::string, std::unique_ptr<TMarket>> m_Markets;  // one per followed instrument
  // connection -> instruments it follows; dropped when none is left or it ends
  std::map<int, std::set<std::string>> m_Subscriptions;
  // (connection, request TID) -> instruments of the request so far, till its last package
  std::map<std::pair<int, uint32_t>, std::vector<std::string>> m_Gathered;
  char m_TradingDay[9];  // YYYYMMDD, set at construction
  uint32_t m_nFirstSequenceNo;
  int m_nOrders = 0;
};

}  // namespace tavir_wux
