// Public. The alternate market-data interface: the market-data service (login, instrument
// subscription, depth market data) with the records of MorixFtdcUserApiStruct.h. An
// application creates the object with CMorixFtdcMdApi::CreateFtdcMdApi, registers its
// CMorixFtdcMdSpi and fronts (or name servers), calls Init, logs in and subscribes
// instruments (from any thread), and ends the object with Release, never with delete.
// Callbacks arrive on the object's one connection thread. Records passed to a callback
// live only for the call. A null text argument is taken as the empty text.
#pragma once

#include "MorixFtdcUserApiStruct.h"

#ifndef WUX_EXPORT
#define WUX_EXPORT __attribute__((visibility("default")))
#endif

// The application's callback object. Every callback does nothing unless overridden;
// ReservedCallbackA and ReservedCallbackB are never called. The library never deletes
// it; it must outlive the object's Release.
class CMorixFtdcMdSpi {
 public:
  virtual void OnFrontConnected() {}  // 0
  virtual void OnFrontDisconnected(int /*nReason*/) {}  // 1
  virtual void OnHeartBeatWarning(int /*nTimeLapse*/) {}  // 2
  virtual void OnRspUserLogin(CMorixFtdcRspUserLoginField* /*pRspUserLogin*/, CMorixFtdcRspInfoField* /*pRspInfo*/,
                              int /*nRequestID*/, bool /*bIsLast*/) {}  // 3
  virtual void OnRspUserLogout(CMorixFtdcUserLogoutField* /*pUserLogout*/, CMorixFtdcRspInfoField* /*pRspInfo*/,
                               int /*nRequestID*/, bool /*bIsLast*/) {}  // 4
  virtual void OnRspError(CMorixFtdcRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 5
  virtual void OnRspSubMarketData(CMorixFtdcSpecificInstrumentField* /*pSpecificInstrument*/,
                                  CMorixFtdcRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 6
  virtual void OnRspUnSubMarketData(CMorixFtdcSpecificInstrumentField* /*pSpecificInstrument*/,
                                    CMorixFtdcRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 7
  virtual void ReservedCallbackA() {}  // 8
  virtual void ReservedCallbackB() {}  // 9
  virtual void OnRtnDepthMarketData(CMorixFtdcDepthMarketDataField* /*pDepthMarketData*/) {}  // 10

 protected:
  ~CMorixFtdcMdSpi() = default;
};

class WUX_EXPORT CMorixFtdcMdApi {
 public:
  // Creates the object, which keeps its files under the flow path pszFlowPath (null or
  // empty: the current directory). The two flags have no effect. A flow path that cannot
  // be created stops the process, by design.
  static CMorixFtdcMdApi* CreateFtdcMdApi(const char* pszFlowPath, bool bIsUsingUdp, bool bIsMulticast);

  CMorixFtdcMdApi();
  CMorixFtdcMdApi(const CMorixFtdcMdApi& other);
  CMorixFtdcMdApi& operator=(const CMorixFtdcMdApi& other);

  // Ends the object. Made in a callback it is refused with a warning and does nothing:
  // call it from another thread.
  virtual void Release() = 0;  // 0
  virtual void Init() = 0;  // 1
  // Waits until the object's thread ends, which only a Release from another thread does,
  // and returns 0; before Init, or in a callback, it returns 1 at once.
  virtual int Join() = 0;  // 2
  virtual const char* GetTradingDay() = 0;  // 3
  // By design, an empty or malformed location ("tcp://127.0.0.1:17001") stops the process
  // here, and an unknown channel or a missing port when the library connects to it.
  virtual void RegisterFront(const char* pszFrontAddress) = 0;  // 4
  virtual void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) = 0;  // 5
  virtual void ReservedCallA() = 0;  // 6: no effect
  // Register before Init; the object never deletes it.
  virtual void RegisterSpi(CMorixFtdcMdSpi* pSpi) = 0;  // 7
  // The requests (SubMarketData, UnSubMarketData, ReqUserLogin, ReqUserLogout) return
  // 0: sent (queued for the front); -1: not sent, for want of a session (before the first
  // connection, between connections), on a null record, when the flow refused it or when
  // the password could not be converted; -2: too many requests unanswered; -3: the
  // per-second limit reached. -2 and -3 come only once the front has announced its
  // request limits and the start period it gives has passed. A call sent in several
  // packages returns the first failure.
  // ppInstrumentID holds at least nCount entries, of which any may be null; a null array
  // with a positive count returns -1 and sends nothing.
  virtual int SubMarketData(char* ppInstrumentID[], int nCount) = 0;  // 8
  virtual int UnSubMarketData(char* ppInstrumentID[], int nCount) = 0;  // 9
  virtual int ReservedCallB() = 0;  // 10: no effect, 0
  virtual int ReservedCallC() = 0;  // 11: no effect, 0
  virtual int ReqUserLogin(CMorixFtdcReqUserLoginField* pReqUserLogin, int nRequestID) = 0;  // 12
  virtual int ReqUserLogout(CMorixFtdcUserLogoutField* pUserLogout, int nRequestID) = 0;  // 13

 protected:
  ~CMorixFtdcMdApi();
};
