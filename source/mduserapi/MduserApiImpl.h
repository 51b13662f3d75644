// Internal to the market-data library. The market-data API object: every operation goes
// unchanged to its one engine (kind "MduserApi"), and twelve engine callbacks go unchanged
// to the application's callback object while one is registered. Operations run on the
// application's threads and take no lock of their own; callbacks run on the engine's
// reactor thread. Owns the engine (released by Release); does not own the application's
// callback object.
#pragma once

#include <atomic>

// The engine interfaces bring the records with their descriptions; they come first.
#include "vimboapi/zenquserapi/ZenqFtdcUserApi.h"
#include "mduserapi/ZenqFtdcMduserApi.h"

namespace tavir_wux {

class CFtdcMduserApiImpl : public CZenqFtdcMduserApi, public CZenqFtdcUserSpi {
 public:
  // Takes the engine and registers the object's inner callback part with it.
  explicit CFtdcMduserApiImpl(CZenqFtdcUserApi* engine);

  void Release() override;
  void Init() override;
  int Join() override;
  void EnableMultiChannel(int bEnable) override;
  void RegisterMultiChannelFront(const char* pszFrontAddress) override;
  const char* GetTradingDay() override;
  void RegisterFront(const char* pszFrontAddress) override;
  void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) override;
  void RegisterSpi(CZenqFtdcMduserSpi* pSpi) override;
  void SubscribeTopic(unsigned int nTopicID, TResumeType nResumeType) override;
  int SubMarketData(char* ppInstrumentID[], int nCount) override;
  int UnSubMarketData(char* ppInstrumentID[], int nCount) override;
  int GetMarketTopic(const char* pszExchangeID) override;
  void SetHeartbeatTimeout(unsigned int timeout) override;
  int ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) override;
  int ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) override;

  void OnFrontConnected() override;
  void OnFrontDisconnected(int nReason) override;
  void OnHeartBeatWarning(int nTimeLapse) override;
  void OnPackageStart(int nTopicID, int nSequenceNo) override;
  void OnPackageEnd(int nTopicID, int nSequenceNo) override;
  void OnRspError(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspUserLogin(CFTDZenqRspUserLoginField* pRspUserLogin, CFTDZenqRspInfoField* pRspInfo, int nRequestID,
                      bool bIsLast) override;
  void OnRspUserLogout(CFTDZenqRspUserLogoutField* pRspUserLogout, CFTDZenqRspInfoField* pRspInfo, int nRequestID,
                       bool bIsLast) override;
  void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* pDepthMarketData) override;
  void OnRspSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument, CFTDZenqRspInfoField* pRspInfo,
                          int nRequestID, bool bIsLast) override;
  void OnRspUnSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument, CFTDZenqRspInfoField* pRspInfo,
                            int nRequestID, bool bIsLast) override;
  void OnRspGetMarketTopic(CFTDZenqRspMarketTopicField* pRspMarketTopic, CFTDZenqRspInfoField* pRspInfo,
                           int nRequestID, bool bIsLast) override;

  // For tests, which reach the engine's own seams.
  CZenqFtdcUserApi* Engine() const { return m_pEngine; }

 protected:
  // Ended by Release only; does not release the engine.
  virtual ~CFtdcMduserApiImpl() = default;

 private:
  CZenqFtdcMduserSpi* UserSpi() const { return m_pUserSpi.load(std::memory_order_acquire); }

  CZenqFtdcUserApi* m_pEngine;  // owned; released by Release
  // Not owned. Set by the application before Init; read on the reactor thread.
  std::atomic<CZenqFtdcMduserSpi*> m_pUserSpi;
};

}  // namespace tavir_wux
