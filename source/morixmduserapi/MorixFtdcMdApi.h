// Public. The alternate market-data interface: the market-data service (login, instrument
// subscription, depth market data) with the records of MorixFtdcUserApiStruct.h. An
// application creates the object with CMorixFtdcMdApi::CreateFtdcMdApi, registers its
// CMorixFtdcMdSpi and fronts (or name servers), calls Init, logs in and subscribes
// instruments (from any thread), and ends the object with Release, never with delete.
// Callbacks arrive on the object's one connection thread. Records passed to a callback
// live only for the call. A null text argument is taken as the empty text. The records
// have no constructor: clear each one before filling it in (see MorixFtdcUserApiStruct.h).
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
  // The connection ended; the library connects again by itself, and after
  // OnFrontConnected the application logs in again. nReason says why:
  //   0x1001  reading failed: the front closed or reset the connection;
  //   0x1002  writing to the connection failed;
  //   0x2001  nothing came from the front for the heartbeat time-out;
  //   0x2002  a keep-alive could not be sent; not given by this library, where a
  //           failed send ends as 0x1002;
  //   0x2003  malformed XMP framing from the front;
  //   0xA001  a malformed FTDC package, or a gap in a topic's sequence numbers.
  // No other reason comes; Release ends the connection without this callback. Requests
  // not yet taken by the front are lost (see the requests below).
  virtual void OnFrontDisconnected(int /*nReason*/) {}  // 1
  // nTimeLapse: the seconds nothing came from the front, counted since the last package
  // or the previous warning: more than 5 of the connection's 10-second heartbeat time-out,
  // after which it is ended (OnFrontDisconnected with 0x2001); the connection stays.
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
  // Creates the object, which keeps its one file, the resume record, in the flow directory
  // pszFlowPath (null or empty: the current directory); the directory is created, and the
  // file goes inside it whether or not the path ends with '/' (end it with '/', "flow/",
  // as the other libraries need). The two flags have no effect. A flow path that cannot be
  // created stops the process, by design.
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
  // A location names its host by a numeric address, "tcp://127.0.0.1:17001" (IPv6
  // without brackets: "tcp://::1:17001"), and a port of 1-65535. A host name
  // ("localhost", a DNS name) or an empty host never connects: the library tries again
  // every 5 seconds and no callback comes. By design, an empty or malformed location
  // stops the process here, and an unknown channel or a port that is missing, 0 or outside
  // 1-65535 (announced by an "Invalid port" line when registered) when the library
  // connects to it. All of this holds for RegisterNameServer too.
  virtual void RegisterFront(const char* pszFrontAddress) = 0;  // 4
  virtual void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) = 0;  // 5
  virtual void ReservedCallA() = 0;  // 6: no effect
  // Register before Init; the object never deletes it.
  virtual void RegisterSpi(CMorixFtdcMdSpi* pSpi) = 0;  // 7
  // The requests (SubMarketData, UnSubMarketData, ReqUserLogin, ReqUserLogout) return
  // 0: sent (queued for the front); -1: not sent, for want of a session (before the first
  // connection, between connections), on a null record, when the flow refused it (it holds
  // at most 10,000 packages not yet sent: a call that needs more, about 880,000
  // instruments in one subscription, is refused every time) or when the password could
  // not be converted; -2: too many requests unanswered; -3: the per-second limit reached.
  // -2 and -3 come only once the front has announced its request limits and the start
  // period it gives has passed. A call sent in several packages is one request: queued
  // whole, or refused whole with one result.
  // A request that returned 0 waits in its connection's queue: if the connection drops
  // before the front has taken it, it is lost with the connection, never sent again and
  // never answered, and OnFrontDisconnected is all the application learns of it. After
  // logging in again, send again what is still wanted (subscriptions included).
  // Clear a record before filling it in: a local one declared without an initialiser
  // ("CMorixFtdcReqUserLoginField login;") holds whatever bytes were there, and the
  // library sends them, which valgrind reports. Value-initialise it
  // ("CMorixFtdcReqUserLoginField login{};" or "= {}") or memset it to 0.
  // ppInstrumentID holds at least nCount entries, of which any may be null; a null array
  // with a positive count returns -1 and sends nothing. A null or empty entry goes out as
  // an empty id, which the front may answer. An nCount of 0 or less sends a request that
  // holds no instrument, with the result of any request (0 when sent), and the front may
  // answer it too.
  // An id of more than 30 bytes returns -1 and sends nothing of the call: the limit counts
  // bytes, not characters, and a UTF-8 character takes up to 4.
  virtual int SubMarketData(char* ppInstrumentID[], int nCount) = 0;  // 8
  virtual int UnSubMarketData(char* ppInstrumentID[], int nCount) = 0;  // 9
  virtual int ReservedCallB() = 0;  // 10: no effect, 0
  virtual int ReservedCallC() = 0;  // 11: no effect, 0
  // Converts the password before sending, and returns -1 and sends nothing for an empty
  // user id and for a password that is empty, longer than 30 characters or holds anything
  // but the 94 printable ASCII characters '!' to '~': a space, a control character or a
  // byte of another encoding gives -1.
  virtual int ReqUserLogin(CMorixFtdcReqUserLoginField* pReqUserLogin, int nRequestID) = 0;  // 12
  virtual int ReqUserLogout(CMorixFtdcUserLogoutField* pUserLogout, int nRequestID) = 0;  // 13

 protected:
  ~CMorixFtdcMdApi();
};
