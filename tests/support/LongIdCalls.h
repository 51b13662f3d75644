// Test support for the market-data libraries' refusal of instrument ids longer than their
// records hold: an id array as SubMarketData and UnSubMarketData take it, the calls that
// must be refused whole, the calls of both libraries, and what the front must have
// received of the calls that went.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ftdfield/FtdData.h"
#include "support/RecordText.h"
#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"

namespace wuxtest {

// Any entry may be null. Not copied: the pointers point into its own texts.
class IdArray {
 public:
  explicit IdArray(std::vector<std::optional<std::string>> ids) : m_Ids(std::move(ids)) {
    for (std::optional<std::string>& id : m_Ids) m_Pointers.push_back(id ? &(*id)[0] : nullptr);
  }
  IdArray(const IdArray&) = delete;
  IdArray& operator=(const IdArray&) = delete;

  char** Data() { return m_Pointers.data(); }
  int Count() const { return static_cast<int>(m_Pointers.size()); }

 private:
  std::vector<std::optional<std::string>> m_Ids;
  std::vector<char*> m_Pointers;
};

struct TLongIdCase {
  std::string label;
  std::vector<std::optional<std::string>> ids;
};

// Calls holding tooLong (one character more than the records hold, which cut would be a
// valid id) or a 200-character id, alone or beside valid and null entries, and in the
// second package of a call.
inline std::vector<TLongIdCase> LongIdCases(const std::string& tooLong) {
  std::vector<std::optional<std::string>> secondPackage;
  for (int i = 0; i < 88; ++i) secondPackage.push_back("i" + std::to_string(i));
  secondPackage.push_back(tooLong);
  return {
      {"one more than the records hold", {tooLong}},
      {"200 characters", {tooLong + std::string(200 - tooLong.size(), 'V')}},
      {"a valid id, then a long one", {std::string("al2502"), tooLong}},
      {"a long id, then a valid one", {tooLong, std::string("al2502")}},
      {"a null entry, then a long id", {std::nullopt, tooLong}},
      {"a long id in the second package", secondPackage},
  };
}

// Through a logged-in api on the exchange's front: each call of cases is refused (-1 from
// SubMarketData and UnSubMarketData), then longest is subscribed, its market moves once,
// it is unsubscribed and a logout (TLogout: the library's record) ends it all; the
// answers come under the whole id. spi.log holds the "sub ", "unsub ", "depth " and
// "logout " lines of its callbacks.
template <class TLogout, class TApi, class TSpi>
void CallLongIdsThenTheLongest(TApi* api, TSpi& spi, tavir_wux::CTestExchange& exchange,
                               const std::vector<TLongIdCase>& cases, const std::string& longest) {
  for (const TLongIdCase& c : cases) {
    SCOPED_TRACE(c.label);
    IdArray ids(c.ids);
    EXPECT_EQ(api->SubMarketData(ids.Data(), ids.Count()), -1);
    EXPECT_EQ(api->UnSubMarketData(ids.Data(), ids.Count()), -1);
  }

  // The longest id goes whole and its answers and market data come under it whole.
  IdArray whole({longest});
  ASSERT_EQ(api->SubMarketData(whole.Data(), whole.Count()), 0);
  ASSERT_TRUE(spi.log.WaitFor("depth "));
  exchange.Tick();
  ASSERT_TRUE(spi.log.WaitFor("depth ", 2));
  ASSERT_EQ(api->UnSubMarketData(whole.Data(), whole.Count()), 0);
  // A logout last: once it is answered, all that went before it on the dialog flow came
  // to the front and was answered.
  TLogout bye{};
  SetText(bye.UserID, "md1");
  ASSERT_EQ(api->ReqUserLogout(&bye, 99), 0);
  ASSERT_TRUE(spi.log.WaitFor("logout "));
  EXPECT_EQ(spi.log.Matching("sub "), std::vector<std::string>{"sub " + longest + " 0 #0 last"});
  EXPECT_EQ(spi.log.Matching("unsub "), std::vector<std::string>{"unsub " + longest + " 0 #0 last"});
}

// The front received exactly a subscription of id (its instrument package and its last
// one), an unsubscription of id and a logout: nothing of a refused call.
inline void ExpectOnlySubscriptionAndUnsubscriptionOf(const std::vector<tavir_wux::TReceivedPackage>& sent,
                                                       const std::string& id) {
  constexpr uint32_t kTidReqSubMarketData = 0x5072;
  constexpr uint32_t kTidReqUnSubMarketData = 0x5074;
  constexpr uint32_t kTidReqUserLogout = 0x5003;
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].tid, kTidReqSubMarketData);
  EXPECT_EQ(sent[0].chain, tavir_wux::FTDC_CHAIN_CONTINUE);
  EXPECT_EQ(sent[1].tid, kTidReqSubMarketData);
  EXPECT_EQ(sent[1].chain, tavir_wux::FTDC_CHAIN_LAST);
  EXPECT_EQ(sent[2].tid, kTidReqUnSubMarketData);
  EXPECT_EQ(sent[3].tid, kTidReqUserLogout);
  for (int i : {0, 2}) {
    EXPECT_EQ(sent[i].CountField(CFTDZenqSpecificInstrumentField::m_Describe.m_FieldID), 1);
    CFTDZenqSpecificInstrumentField instrument;
    ASSERT_TRUE(sent[i].Get(&instrument));
    EXPECT_EQ(Text(instrument.InstrumentID), id);
  }
}

}  // namespace wuxtest
