// Internal to the alternate market-data library. The alternate market-data API object:
// operations go to its one engine (kind "MduserApi"), login and logout with their records
// converted to the engine's; nine engine callbacks reach the application with their
// records converted to the alternate ones, while a callback object is registered.
// Operations run on the application's threads and take no lock of their own; callbacks
// run on the engine's reactor thread. Owns the engine (released by Release); does not own
// the application's callback object.
#pragma once

#include <atomic>

// The engine interfaces bring the records with their descriptions; they come first.
#include "vimboapi/zenquserapi/ZenqFtdcUserApi.h"
#include "morixmduserapi/MorixFtdcMdApi.h"

namespace tavir_wux {

class CMorixMduserApiImpl : public CMorixFtdcMdApi, public CZenqFtdcUserSpi {
 public:
  // Takes the engine and registers the object's inner callback part with it.
  explicit CMorixMduserApiImpl(CZenqFtdcUserApi* engine);

  void Release() override;
  void Init() override;
  int Join() override;
  const char* GetTradingDay() override;
  void RegisterFront(const char* pszFrontAddress) override;
  void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) override;
  void ReservedCallA() override;
  void RegisterSpi(CMorixFtdcMdSpi* pSpi) override;
  int SubMarketData(char* ppInstrumentID[], int nCount) override;
  int UnSubMarketData(char* ppInstrumentID[], int nCount) override;
  int ReservedCallB() override;
  int ReservedCallC() override;
  int ReqUserLogin(CMorixFtdcReqUserLoginField* pReqUserLogin, int nRequestID) override;
  int ReqUserLogout(CMorixFtdcUserLogoutField* pUserLogout, int nRequestID) override;

  void OnFrontConnected() override;
  void OnFrontDisconnected(int nReason) override;
  void OnHeartBeatWarning(int nTimeLapse) override;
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

  // For tests, which reach the engine's own seams.
  CZenqFtdcUserApi* Engine() const { return m_pEngine; }

 protected:
  // Ended by Release only; does not release the engine.
  virtual ~CMorixMduserApiImpl() = default;

 private:
  CMorixFtdcMdSpi* UserSpi() const { return m_pUserSpi.load(std::memory_order_acquire); }

  // Not owned. Set by the application before Init; read on the reactor thread.
  std::atomic<CMorixFtdcMdSpi*> m_pUserSpi;
  CZenqFtdcUserApi* m_pEngine;  // owned; released by Release
};

}  // namespace tavir_wux
