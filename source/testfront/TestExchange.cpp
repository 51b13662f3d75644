#include "testfront/TestExchange.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "ftdfield/FTDCPackageDefineMap.h"
#include "ftdfield/FtdData.h"
#include "testfront/TestFront.h"

namespace tavir_wux {

namespace {

constexpr uint32_t kTidReqUserLogin = 0x5001;
constexpr uint32_t kTidRspUserLogin = 0x5002;
constexpr uint32_t kTidReqQueryUserLogin = 0x503F;
constexpr uint32_t kTidRspQueryUserLogin = 0x5040;
constexpr uint32_t kTidReqOrderInsert = 0x5020;
constexpr uint32_t kTidRspOrderInsert = 0x5021;
constexpr uint32_t kTidRtnOrder = 0x5033;
constexpr uint32_t kTidReqQryInvestorAccount = 0x5049;
constexpr uint32_t kTidRspQryInvestorAccount = 0x504A;
constexpr uint32_t kTidReqQryInstrument = 0x504B;
constexpr uint32_t kTidRspQryInstrument = 0x504C;
constexpr uint32_t kTidDeltaMarketData = 0x5070;
constexpr uint32_t kTidRtnDepthMarketData = 0x5071;
constexpr uint32_t kTidReqSubMarketData = 0x5072;
constexpr uint32_t kTidRspSubMarketData = 0x5073;
constexpr uint32_t kTidReqUnSubMarketData = 0x5074;
constexpr uint32_t kTidRspUnSubMarketData = 0x5075;
constexpr uint32_t kTidReqUserLogout = 0x5003;
constexpr uint32_t kTidRspUserLogout = 0x5004;
constexpr uint32_t kTidRspError = 0x5000;
constexpr uint32_t kTidReqFrozenInvestor = 0x550A;
constexpr uint32_t kTidReqProxyUserLogin = 0x550C;

// Every market trades in lots of this many units, at prices in steps of this much.
constexpr int kVolumeMultiple = 5;
constexpr double kPriceTick = 5;

template <size_t N>
void Copy(char (&to)[N], const char* from) {
  size_t n = strnlen(from, N - 1);
  memcpy(to, from, n);
  memset(to + n, 0, N - n);
}

// The date of at as YYYYMMDD, its time as HH:MM:SS and its millisecond, local.
void LocalClock(std::chrono::system_clock::time_point at, char (&day)[9], char (&time)[9], int32_t* millisec) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local;
  localtime_r(&seconds, &local);
  std::strftime(day, sizeof day, "%Y%m%d", &local);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  const auto sinceSecond = at - std::chrono::system_clock::from_time_t(seconds);
  *millisec = static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count());
}

// Today's date as YYYYMMDD and the time as HH:MM:SS, local.
void Now(char (&day)[9], char (&time)[9]) {
  int32_t millisec = 0;
  LocalClock(std::chrono::system_clock::now(), day, time, &millisec);
}

CFTDZenqRspInfoField Success() { return CFTDZenqRspInfoField(); }

// The answer to a subscription or unsubscription, as one chain: a response per instrument,
// only the last one marked last; a request without instruments gets one response all the
// same, carrying only the response information, so that the client knows it answered.
std::vector<TTestPackage> Responses(uint32_t tid, const std::vector<std::string>& instruments) {
  std::vector<TTestPackage> answers;
  for (size_t i = 0; i < instruments.size(); ++i) {
    CFTDZenqSpecificInstrumentField instrument;
    Copy(instrument.InstrumentID, instruments[i].c_str());
    const uint8_t chain = i + 1 == instruments.size() ? FTDC_CHAIN_LAST : FTDC_CHAIN_CONTINUE;
    answers.push_back(TTestPackage(tid, 1, chain).Add(instrument).Add(Success()));
  }
  if (answers.empty()) answers.push_back(TTestPackage(tid, 1).Add(Success()));
  return answers;
}

bool CarriesRspInfo(const TPackageDefine& row) {
  for (int i = 0; i < row.FieldUseCount; ++i) {
    if (row.FieldUses[i].FieldID == CFTDZenqRspInfoField::m_Describe.m_FieldID) return true;
  }
  return false;
}

// The response a request is paired with, from the package catalogue, which keeps the
// dictionary's order: a request's row is followed by its response's, and only responses
// (and error returns) carry response information. A request without a response of its
// own gets the general error response; 0: not a request of the catalogue.
uint32_t PairedResponse(uint32_t requestTid) {
  for (int i = 0; i < g_PackageDefineCount; ++i) {
    const TPackageDefine& row = g_PackageDefineTable[i];
    if (row.TID != requestTid) continue;
    if (CarriesRspInfo(row)) return 0;
    // The rows after these two are the request-limit announcement and an error return.
    if (requestTid == kTidReqFrozenInvestor || requestTid == kTidReqProxyUserLogin) return kTidRspError;
    if (i + 1 < g_PackageDefineCount && CarriesRspInfo(g_PackageDefineTable[i + 1])) {
      return g_PackageDefineTable[i + 1].TID;
    }
    return kTidRspError;
  }
  return 0;
}

// Where the response to a request goes: the dialog (1) and query (4) series answer the
// requests of their flow and release the client's flow control with their last package;
// anything else goes on the plain response path.
uint16_t ResponseSeries(const TReceivedPackage& request) {
  return (request.series == 1 || request.series == 4) ? request.series : 0;
}

CFTDZenqRspInstrumentField Instrument(const char* exchange, const char* product, const char* id, double tick,
                                      int multiple, double preSettlement) {
  CFTDZenqRspInstrumentField record;
  Copy(record.ExchangeID, exchange);
  Copy(record.ProductID, product);
  Copy(record.ProductName, product);
  Copy(record.InstrumentID, id);
  Copy(record.InstrumentName, id);
  record.DeliveryYear = 2025;
  record.DeliveryMonth = 1;
  record.MaxLimitOrderVolume = 500;
  record.MinLimitOrderVolume = 1;
  record.MaxMarketOrderVolume = 100;
  record.MinMarketOrderVolume = 1;
  record.VolumeMultiple = multiple;
  record.PriceTick = tick;
  record.PreSettlementPrice = preSettlement;
  record.LowerLimitPrice = preSettlement * 0.9;
  record.UpperLimitPrice = preSettlement * 1.1;
  record.IsTrading = 1;
  return record;
}

}  // namespace

struct CTestExchange::TMarket {
  CFTDZenqDepthMarketDataField depth;
  int followers = 0;  // connections that follow the instrument
  // 1: the price goes up once and down twice in three trades; -1: down once and up twice.
  double direction = 1;
};

CTestExchange::CTestExchange(CTestFront* front, uint16_t marketTopic, std::chrono::system_clock::time_point start)
    : m_pFront(front), m_nMarketTopic(marketTopic) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(start);
  std::tm local;
  localtime_r(&seconds, &local);
  std::strftime(m_TradingDay, sizeof m_TradingDay, "%Y%m%d", &local);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;
  // Time elapsed since midnight, not the clock's reading: it only grows over a day that
  // changes to or from summer time (25 hours at most: below 2^31 / 10 ms).
  const auto sinceMidnight = std::chrono::duration_cast<std::chrono::milliseconds>(
      start - std::chrono::system_clock::from_time_t(std::mktime(&local)));
  m_nFirstSequenceNo = static_cast<uint32_t>(10 * sinceMidnight.count() + 1);
  Install();
}

CTestExchange::~CTestExchange() {
  m_pFront->AtConnectionEnd(nullptr);
  m_pFront->ResumeWith(nullptr);
  m_pFront->ClearScript();
  m_pFront->FilterTopic(m_nMarketTopic, nullptr);
}

void CTestExchange::Install() {
  m_pFront->CreateTopic(kExchangePrivateTopic, m_nFirstSequenceNo, TTopicStart::kAfterCountFromFirst);
  m_pFront->CreateTopic(m_nMarketTopic, m_nFirstSequenceNo, TTopicStart::kAtEnd);
  m_pFront->ResumeWith([this](const TReceivedPackage& request, uint16_t, int32_t count) {
    CFTDZenqReqUserLoginField login;
    if (count <= 0 || !request.Get(&login) || login.TradingDay[0] == '\0') return count;
    return strncmp(login.TradingDay, m_TradingDay, sizeof login.TradingDay) == 0 ? count : 0;
  });
  m_pFront->AtConnectionEnd([this](int connection) {
    std::lock_guard<std::mutex> guard(m_Lock);
    auto followed = m_Subscriptions.find(connection);
    if (followed != m_Subscriptions.end()) {
      for (const std::string& instrument : followed->second) Forget(instrument);
      m_Subscriptions.erase(followed);
    }
    m_Gathered.erase(m_Gathered.lower_bound({connection, 0}), m_Gathered.lower_bound({connection + 1, 0}));
  });
  m_pFront->FilterTopic(m_nMarketTopic,
                        [this](int connection, const TTestField& field) { return Subscribed(connection, field); });

  // The trading login, and the query connection's login, which gets no limits.
  auto login = [this](const TReceivedPackage& request, uint32_t answerTid) {
    CFTDZenqReqUserLoginField login;
    request.Get(&login);
    CFTDZenqRspUserLoginField answer;
    char day[9], time[9];
    Now(day, time);
    Copy(answer.TradingDay, m_TradingDay);
    Copy(answer.LoginTime, time);
    Copy(answer.ExchangeTime, time);
    Copy(answer.ActionDay, day);
    Copy(answer.BrokerID, login.BrokerID);
    Copy(answer.UserID, login.UserID);
    Copy(answer.MaxOrderLocalID, "0");
    Copy(answer.TradingSystemName, "zenq test exchange");
    answer.DataCenterID = 1;
    answer.SessionID = request.connection;
    answer.FrontID = 1;
    CFTDZenqApiReqLimitField limits;
    limits.TradeMaxPerSec = 50;
    limits.QueryMaxPerSec = 10;
    limits.TradeUnFinishPerSec = 100;
    limits.QueryUnFinishPerSec = 20;
    std::vector<TTestPackage> answers{TTestPackage(answerTid, 0).Add(answer).Add(Success())};
    if (answerTid == kTidRspUserLogin) answers.push_back(CTestFront::ReqLimitPackage(limits, 1));
    return answers;
  };
  m_pFront->AnswerWith(kTidReqUserLogin, [login](const TReceivedPackage& r) { return login(r, kTidRspUserLogin); });
  m_pFront->AnswerWith(kTidReqQueryUserLogin,
                       [login](const TReceivedPackage& r) { return login(r, kTidRspQueryUserLogin); });

  m_pFront->AnswerWith(kTidReqQryInstrument, [](const TReceivedPackage&) {
    // Each record goes as the difference to the one before it; the mark clears the base.
    CFTDZenqRspInstrumentField first = Instrument("SHFE", "cu", "cu2501", 10, 5, 71000);
    CFTDZenqRspInstrumentField second = Instrument("SHFE", "al", "al2502", 5, 5, 19000);
    CFTDZenqFirstPackageField mark;
    mark.IsFirstPackage = '1';
    TTestPackage answer(kTidRspQryInstrument, 4);
    answer.Add(mark).Add(first).Add(ByteDelta(second, first)).Add(Success());
    return std::vector<TTestPackage>{answer};
  });

  m_pFront->AnswerWith(kTidReqQryInvestorAccount, [](const TReceivedPackage& request) {
    CFTDZenqQryInvestorAccountField query;
    request.Get(&query);
    CFTDZenqRspInvestorAccountField account;
    Copy(account.BrokerID, query.BrokerID);
    Copy(account.InvestorID, query.InvestorID);
    Copy(account.AccountID, query.InvestorID);
    Copy(account.Currency, "CNY");
    account.PreBalance = 1000000;
    account.Balance = 1000000;
    account.Available = 1000000;
    account.DynamicRights = 1000000;
    return std::vector<TTestPackage>{TTestPackage(kTidRspQryInvestorAccount, 4).Add(account).Add(Success())};
  });

  m_pFront->AnswerWith(kTidReqOrderInsert, [this](const TReceivedPackage& request) {
    CFTDZenqInputOrderField input;
    request.Get(&input);
    CFTDZenqOrderField order;
    static_assert(offsetof(CFTDZenqOrderField, ArbiType) == offsetof(CFTDZenqInputOrderField, ArbiType),
                  "an order begins with the members of its input order");
    memcpy(static_cast<void*>(&order), &input, offsetof(CFTDZenqInputOrderField, ArbiType) + 1);
    char day[9], time[9];
    Now(day, time);
    Copy(order.TradingDay, m_TradingDay);
    Copy(order.InsertTime, time);
    {
      std::lock_guard<std::mutex> guard(m_Lock);
      snprintf(order.OrderSysID, sizeof order.OrderSysID, "%d", ++m_nOrders);
    }
    Copy(order.OrderLocalID, input.UserOrderLocalID);
    order.OrderStatus = '3';  // not traded, still queued
    order.VolumeRemain = input.Volume;
    order.SessionID = input.SessionID;
    order.FrontID = input.FrontID;
    TTestPackage rtn(kTidRtnOrder, kExchangePrivateTopic);
    rtn.echoRequestId = false;
    rtn.onTopic = true;
    rtn.Add(order);
    return std::vector<TTestPackage>{TTestPackage(kTidRspOrderInsert, 1).Add(input).Add(Success()), rtn};
  });

  m_pFront->AnswerWith(kTidReqSubMarketData, [this](const TReceivedPackage& request) {
    std::vector<std::string> instruments;
    if (!Gather(request, &instruments)) return std::vector<TTestPackage>();
    std::vector<TTestPackage> answers = Responses(kTidRspSubMarketData, instruments);
    for (const std::string& instrument : instruments) answers.push_back(Subscribe(request.connection, instrument));
    return answers;
  });

  m_pFront->AnswerWith(kTidReqUnSubMarketData, [this](const TReceivedPackage& request) {
    std::vector<std::string> instruments;
    if (!Gather(request, &instruments)) return std::vector<TTestPackage>();
    {
      std::lock_guard<std::mutex> guard(m_Lock);
      auto followed = m_Subscriptions.find(request.connection);
      if (followed != m_Subscriptions.end()) {
        for (const std::string& instrument : instruments) {
          if (followed->second.erase(instrument) != 0) Forget(instrument);
        }
        if (followed->second.empty()) m_Subscriptions.erase(followed);
      }
    }
    return Responses(kTidRspUnSubMarketData, instruments);
  });

  m_pFront->AnswerWith(kTidReqUserLogout, [](const TReceivedPackage& request) {
    CFTDZenqReqUserLogoutField logout;
    request.Get(&logout);
    CFTDZenqRspUserLogoutField answer;
    Copy(answer.BrokerID, logout.BrokerID);
    Copy(answer.UserID, logout.UserID);
    TTestPackage package(kTidRspUserLogout, ResponseSeries(request));
    return std::vector<TTestPackage>{package.Add(answer).Add(Success())};
  });

  // Every other request: its own response, refused, so that the client's callback comes.
  m_pFront->AnswerOthers([](const TReceivedPackage& request) {
    std::vector<TTestPackage> answers;
    const uint32_t response = PairedResponse(request.tid);
    // A request in several packages is answered once, after its last.
    if (response == 0 || request.chain != FTDC_CHAIN_LAST) return answers;
    CFTDZenqRspInfoField refusal;
    refusal.ErrorID = kExchangeErrorNotSupported;
    Copy(refusal.ErrorMsg, "not supported by the test front");
    answers.push_back(TTestPackage(response, ResponseSeries(request)).Add(refusal));
    return answers;
  });
}

bool CTestExchange::Gather(const TReceivedPackage& request, std::vector<std::string>* instruments) {
  std::lock_guard<std::mutex> guard(m_Lock);
  const std::pair<int, uint32_t> key(request.connection, request.tid);
  std::vector<std::string>& gathered = m_Gathered[key];
  for (int i = 0, n = request.CountField(CFTDZenqSpecificInstrumentField::m_Describe.m_FieldID); i < n; ++i) {
    CFTDZenqSpecificInstrumentField instrument;
    request.Get(&instrument, i);
    gathered.emplace_back(instrument.InstrumentID, strnlen(instrument.InstrumentID, sizeof instrument.InstrumentID));
  }
  if (request.chain != FTDC_CHAIN_LAST) return false;
  instruments->swap(gathered);
  m_Gathered.erase(key);
  return true;
}

TTestPackage CTestExchange::Subscribe(int connection, const std::string& instrument) {
  // On the response path: the connection may follow the market topic or not.
  TTestPackage package(kTidRtnDepthMarketData, 0);
  package.echoRequestId = false;
  package.requestId = m_nMarketTopic;  // market data names its topic in the request id
  std::lock_guard<std::mutex> guard(m_Lock);
  std::unique_ptr<TMarket>& market = m_Markets[instrument];
  if (!market) {
    market.reset(new TMarket());
    CFTDZenqDepthMarketDataField& snapshot = market->depth;
    LocalClock(std::chrono::system_clock::now(), snapshot.ActionDay, snapshot.UpdateTime, &snapshot.UpdateMillisec);
    Copy(snapshot.TradingDay, m_TradingDay);
    Copy(snapshot.InstrumentID, instrument.c_str());
    Copy(snapshot.ExchangeID, "SHFE");
    snapshot.PreSettlementPrice = 10000;
    snapshot.PreClosePrice = 10000;
    snapshot.UpperLimitPrice = 11000;
    snapshot.LowerLimitPrice = 9000;
    snapshot.PreOpenInterest = 1000;
    snapshot.OpenInterest = 1000;
    snapshot.OpenPrice = 10000;
    snapshot.HighestPrice = 10000;
    snapshot.LowestPrice = 10000;
    snapshot.LastPrice = 10000;
    snapshot.BidPrice1 = 10000 - kPriceTick;
    snapshot.AskPrice1 = 10000 + kPriceTick;
    snapshot.BidVolume1 = 10;
    snapshot.AskVolume1 = 10;
  }
  if (m_Subscriptions[connection].insert(instrument).second) ++market->followers;
  package.Add(market->depth);
  return package;
}

void CTestExchange::Forget(const std::string& instrument) {
  auto found = m_Markets.find(instrument);
  if (found != m_Markets.end() && --found->second->followers == 0) m_Markets.erase(found);
}

bool CTestExchange::Subscribed(int connection, const TTestField& field) {
  if (field.describe != &CFTDZenqDepthMarketDataField::m_Describe) return true;
  const char* id = field.record.data() + offsetof(CFTDZenqDepthMarketDataField, InstrumentID);
  const std::string instrument(id, strnlen(id, sizeof(CFTDZenqDepthMarketDataField::InstrumentID)));
  std::lock_guard<std::mutex> guard(m_Lock);
  auto found = m_Subscriptions.find(connection);
  return found != m_Subscriptions.end() && found->second.count(instrument) != 0;
}

size_t CTestExchange::SubscribedConnections() {
  std::lock_guard<std::mutex> guard(m_Lock);
  return m_Subscriptions.size();
}

size_t CTestExchange::MarketsHeld() {
  std::lock_guard<std::mutex> guard(m_Lock);
  return m_Markets.size();
}

size_t CTestExchange::RequestsGathered() {
  std::lock_guard<std::mutex> guard(m_Lock);
  return m_Gathered.size();
}

void CTestExchange::Tick(std::chrono::system_clock::time_point now) {
  m_pFront->Run([this, now] { Move(now); });
}

void CTestExchange::Move(std::chrono::system_clock::time_point at) {
  char day[9], time[9];
  int32_t millisec = 0;
  LocalClock(at, day, time, &millisec);
  std::vector<TTestPackage> deltas;
  {
    std::lock_guard<std::mutex> guard(m_Lock);
    for (auto& entry : m_Markets) {
      TMarket& market = *entry.second;
      CFTDZenqDepthMarketDataField now = market.depth;
      // The walk turns back where a step would leave less than a tick to a limit price,
      // so that bid and ask stay within the limits however long it runs.
      double step = market.direction * ((now.Volume % 3 == 0) ? kPriceTick : -kPriceTick);
      if (now.LastPrice + step - kPriceTick < now.LowerLimitPrice ||
          now.LastPrice + step + kPriceTick > now.UpperLimitPrice) {
        market.direction = -market.direction;
        step = -step;
      }
      now.LastPrice += step;
      now.BidPrice1 = now.LastPrice - kPriceTick;
      now.AskPrice1 = now.LastPrice + kPriceTick;
      now.Volume += 1;
      now.Turnover += now.LastPrice * kVolumeMultiple;
      // A trade that lifts the price opens a position, one that lowers it closes one: the
      // open interest moves in step with the price, so it stays within 200 of its start.
      now.OpenInterest += step > 0 ? 1 : -1;
      if (now.LastPrice > now.HighestPrice) now.HighestPrice = now.LastPrice;
      if (now.LastPrice < now.LowestPrice) now.LowestPrice = now.LastPrice;
      Copy(now.ActionDay, day);
      Copy(now.UpdateTime, time);
      now.UpdateMillisec = millisec;
      CFTDZenqDepthMarketDataField delta = ByteDelta(now, market.depth);
      // The key travels as it is.
      memcpy(delta.InstrumentID, now.InstrumentID, sizeof delta.InstrumentID);
      market.depth = now;
      TTestPackage package(kTidDeltaMarketData, m_nMarketTopic);
      package.echoRequestId = false;
      package.requestId = m_nMarketTopic;
      package.Add(delta);
      deltas.push_back(package);
    }
  }
  // Outside the lock: the front asks the filter.
  for (const TTestPackage& package : deltas) m_pFront->PushTopic(package);
}

}  // namespace tavir_wux
