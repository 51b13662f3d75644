// Public. The market-data library's interface. An application creates the market-data API
// object with CZenqFtdcMduserApi::CreateFtdcMduserApi, registers its CZenqFtdcMduserSpi,
// fronts (or name servers), multicast addresses and topics, calls Init, logs in and
// subscribes instruments (from any thread), and ends the object with Release, never with
// delete. Callbacks arrive on the object's one connection thread, multicast market data
// included. Records passed to a callback live only for the call. A null text argument is
// taken as the empty text.
#pragma once

#include "ZenqFtdcUserApiStruct.h"

#ifndef WUX_EXPORT
#define WUX_EXPORT __attribute__((visibility("default")))
#endif

// Resume type of a topic subscription: 0 restart, 1 resume, 2 quick.
typedef int TResumeType;

// The application's callback object. Every callback does nothing unless overridden.
// The library never deletes it; it must outlive the market-data API object's Release.
class CZenqFtdcMduserSpi {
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
  // or the previous warning (see SetHeartbeatTimeout); the connection stays. With
  // multicast (RegisterMultiChannelFront), 60000 when nothing came from the group for 60
  // seconds.
  virtual void OnHeartBeatWarning(int /*nTimeLapse*/) {}  // 2
  virtual void OnPackageStart(int /*nTopicID*/, int /*nSequenceNo*/) {}  // 3
  virtual void OnPackageEnd(int /*nTopicID*/, int /*nSequenceNo*/) {}  // 4
  virtual void OnRspError(CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 5
  virtual void OnRspUserLogin(CFTDZenqRspUserLoginField* /*pRspUserLogin*/, CFTDZenqRspInfoField* /*pRspInfo*/,
                              int /*nRequestID*/, bool /*bIsLast*/) {}  // 6
  virtual void OnRspUserLogout(CFTDZenqRspUserLogoutField* /*pRspUserLogout*/, CFTDZenqRspInfoField* /*pRspInfo*/,
                               int /*nRequestID*/, bool /*bIsLast*/) {}  // 7
  virtual void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* /*pDepthMarketData*/) {}  // 8
  virtual void OnRspSubMarketData(CFTDZenqSpecificInstrumentField* /*pSpecificInstrument*/,
                                  CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 9
  virtual void OnRspUnSubMarketData(CFTDZenqSpecificInstrumentField* /*pSpecificInstrument*/,
                                    CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 10
  virtual void OnRspGetMarketTopic(CFTDZenqRspMarketTopicField* /*pRspMarketTopic*/, CFTDZenqRspInfoField* /*pRspInfo*/,
                                   int /*nRequestID*/, bool /*bIsLast*/) {}  // 11

 protected:
  ~CZenqFtdcMduserSpi() = default;
};

class WUX_EXPORT CZenqFtdcMduserApi {
 public:
  // Creates the market-data API object, which keeps its files (resume record, topic
  // sequence files) in the flow directory pszFlowPath (null or empty: the current
  // directory). End the path with '/' ("flow/"): the directory is created and every file
  // goes inside it. Without the '/' ("flow") the directory is created and the resume
  // record goes inside it, but the topic sequence files go beside it, named with its last
  // part as a prefix ("flow00000064.con"), as earlier runs stored them: clearing the
  // directory leaves them and their counts. A flow path that cannot be created stops the
  // process, by design.
  static CZenqFtdcMduserApi* CreateFtdcMduserApi(const char* pszFlowPath);
  // "Win Vimbo_Allsegment_V1.12.r1", the same text on every call; major 1, minor 12.
  static const char* GetVersion(int& nMajorVersion, int& nMinorVersion);

  CZenqFtdcMduserApi();
  CZenqFtdcMduserApi(const CZenqFtdcMduserApi& other);
  CZenqFtdcMduserApi& operator=(const CZenqFtdcMduserApi& other);

  // Ends the object. Made in a callback it is refused with a warning and does nothing:
  // call it from another thread.
  virtual void Release() = 0;  // 0
  virtual void Init() = 0;  // 1
  // Waits until the object's thread ends, which only a Release from another thread does,
  // and returns 0; before Init, or in a callback, it returns 1 at once.
  virtual int Join() = 0;  // 2
  // Snapshots arrive by multicast as well once enabled and given an address
  // ("multi://interface@group:port"); an address given before enabling has no effect.
  virtual void EnableMultiChannel(int bEnable) = 0;  // 3
  // An empty or malformed address, or a multicast socket that cannot be set up, stops the
  // process, by design.
  virtual void RegisterMultiChannelFront(const char* pszFrontAddress) = 0;  // 4
  virtual const char* GetTradingDay() = 0;  // 5
  // A location names its host by a numeric address, "tcp://127.0.0.1:17001" (IPv6
  // without brackets: "tcp://::1:17001"), and a port of 1-65535. A host name
  // ("localhost", a DNS name) or an empty host never connects: the library tries again
  // every 5 seconds and no callback comes. By design, an empty or malformed location
  // stops the process here, and an unknown channel or a port that is missing, 0 or outside
  // 1-65535 (announced by an "Invalid port" line when registered) when the library
  // connects to it. All of this holds for RegisterNameServer too.
  virtual void RegisterFront(const char* pszFrontAddress) = 0;  // 6
  virtual void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) = 0;  // 7
  // Register before Init; the object never deletes it.
  virtual void RegisterSpi(CZenqFtdcMduserSpi* pSpi) = 0;  // 8
  // A topic sequence file that cannot be opened in the flow directory stops the process,
  // by design.
  virtual void SubscribeTopic(unsigned int nTopicID, TResumeType nResumeType) = 0;  // 9
  // The requests (SubMarketData to ReqUserLogout, SetHeartbeatTimeout aside) return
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
  // ppInstrumentID holds at least nCount entries, of which any may be null; a null array
  // with a positive count returns -1 and sends nothing. A null or empty entry goes out as
  // an empty id, which the front may answer. An nCount of 0 or less sends a request that
  // holds no instrument, with the result of any request (0 when sent), and the front may
  // answer it too.
  // An id of more than 40 bytes returns -1 and sends nothing of the call: the limit counts
  // bytes, not characters, and a UTF-8 character takes up to 4.
  virtual int SubMarketData(char* ppInstrumentID[], int nCount) = 0;  // 10
  virtual int UnSubMarketData(char* ppInstrumentID[], int nCount) = 0;  // 11
  // An exchange id of more than 10 bytes (not characters, as above) returns -1 and sends
  // nothing.
  virtual int GetMarketTopic(const char* pszExchangeID) = 0;  // 12
  // The heartbeat time-out in seconds (10 by default) for each connection made after the
  // call; a connection already made keeps its own. A connection from which nothing came
  // for longer is ended (OnFrontDisconnected with 0x2001). Below 4 the time-out is 4, and
  // the keep-alives asked of the front follow the raised value. OnHeartBeatWarning comes
  // once nothing came for more than half the value given (rounded down, taken before the
  // raise to 4), and again after each further such stretch: 1 gives a warning after every
  // silent second, even on a healthy connection; 2 and 3 give one after more than 1 second.
  // 0 leaves a connection its framing's own: 120 seconds, a warning after 80, and the
  // front is not asked for keep-alives.
  virtual void SetHeartbeatTimeout(unsigned int timeout) = 0;  // 13
  // Converts the password before sending, and returns -1 and sends nothing for an empty
  // user id and for a password that is empty, longer than 30 characters or holds anything
  // but the 94 printable ASCII characters '!' to '~': a space, a control character or a
  // byte of another encoding gives -1.
  virtual int ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) = 0;  // 14
  virtual int ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) = 0;  // 15

 protected:
  ~CZenqFtdcMduserApi();
};
