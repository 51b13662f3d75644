// Certification and the terminal-information requests of a whole engine against the
// loopback test front, which plays the certification service: it answers a certificate
// request with a certificate made by the terminal-information component itself for a key
// made at test time.
#include <gtest/gtest.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "deepsupervise/CryptoPrimitives.h"
#include "deepsupervise/TestKeys.h"
#include "startup/DSUserApiAdapter.h"
#include "startup/ScriptedDSApi.h"
#include "support/CallbackLog.h"
#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"

namespace {

using namespace enginetest;
using tavir_deep_supervise::CDeepSuperviseUserApi;
using tavir_deep_supervise::DS_APP_INFO;
using tavir_deep_supervise::DS_SOURCE_PUB_KEY;

const uint32_t kTidCertification = 0x5090;
const uint32_t kTidRspCertification = 0x5091;
const uint32_t kTidSubmitLocalInfo = 0x5092;
const uint32_t kTidProxySubmit = 0x5093;
const uint32_t kTidOfflineInfo = 0x5096;
const uint32_t kTidUserLogin = 0x5001;
const char kAppId[] = "zenq_app_1.0";
const char kAuthCode[] = "AUTH0123456789";
// The application type the service grants.
const char kGrantedMode = '2';

CFTDZenqDSUserInfoField UserInfo(const char* appId = kAppId, const char* authCode = kAuthCode) {
  CFTDZenqDSUserInfoField info;
  memcpy(info.AppID, appId, strnlen(appId, sizeof info.AppID));
  memcpy(info.AuthCode, authCode, strnlen(authCode, sizeof info.AuthCode));
  info.EncryptType = '1';
  return info;
}

DS_APP_INFO AppOf(const CFTDZenqDSUserInfoField& info) {
  DS_APP_INFO app;
  memset(&app, 0, sizeof app);
  // Both texts are cut to their member; the last byte stays the terminator.
  memcpy(app.AppID, info.AppID, std::min(sizeof app.AppID - 1, strnlen(info.AppID, sizeof info.AppID)));
  memcpy(app.AuthCode, info.AuthCode, std::min(sizeof app.AuthCode - 1, strnlen(info.AuthCode, sizeof info.AuthCode)));
  app.EncryptType = info.EncryptType;
  return app;
}

std::string Text(const char* member, size_t width) { return std::string(member, strnlen(member, width)); }

// The certification service: joins the request pieces of a connection and answers the
// last one with the certificate, in pieces of 800 bytes; answers the short request with
// a piece-less answer that carries the application record.
class CertificationService {
 public:
  CertificationService() : m_pApi(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi()) {
    DS_SOURCE_PUB_KEY key;
    memset(&key, 0, sizeof key);
    strncpy(key.PubKey, dstest::KeyNo(1).spkiPublic.c_str(), sizeof key.PubKey - 1);
    key.KeyType = '1';
    strcpy(key.KeyID, "K1");
    EXPECT_EQ(m_pApi->RegisterSourcePubKey(&key), 0);
  }

  void Serve(CTestFront& front, const CFTDZenqDSUserInfoField& user) {
    const DS_APP_INFO app = AppOf(user);
    front.AnswerWith(kTidCertification, [this, app](const TReceivedPackage& request) {
      std::vector<TTestPackage> answers;
      CFTDZenqDSUserCertReqDataField piece;
      CFTDZenqDSAppInfoField shortForm;
      if (request.Get(&shortForm)) {
        CFTDZenqDSUserCertRspDataField empty;
        shortForm.IsToSubmitProxyDSLocalInfo = 1;
        answers.push_back(TTestPackage(kTidRspCertification, 0).Add(empty).Add(shortForm).Add(CFTDZenqRspInfoField()));
        return answers;
      }
      if (!request.Get(&piece)) return answers;
      if (piece.CurrentNum == 1) m_Request.clear();
      m_Request += Text(piece.UserCertReqData, sizeof piece.UserCertReqData);
      if (piece.CurrentNum != piece.TotalNum) return answers;
      std::vector<char> certificate(16384, '\0');
      int length = 0;
      if (m_pApi->CheckProxyUserCertificate(&app, m_Request.c_str(), certificate.data(),
                                            static_cast<int>(certificate.size()), &length) != 0) {
        return answers;
      }
      const int total = (length + 799) / 800;
      for (int i = 1; i <= total; ++i) {
        CFTDZenqDSUserCertRspDataField answer;
        memcpy(answer.AppID, app.AppID, sizeof answer.AppID);
        answer.AppIDType = kGrantedMode;
        const int size = std::min(800, length - (i - 1) * 800);
        memcpy(answer.UserCertRspData, certificate.data() + (i - 1) * 800, static_cast<size_t>(size));
        answer.TotalNum = total;
        answer.CurrentNum = i;
        answers.push_back(TTestPackage(kTidRspCertification, 0, i == total ? FTDC_CHAIN_LAST : FTDC_CHAIN_CONTINUE)
                              .Add(answer)
                              .Add(CFTDZenqRspInfoField()));
      }
      return answers;
    });
  }

 private:
  std::unique_ptr<CDeepSuperviseUserApi> m_pApi;
  std::string m_Request;  // reactor thread of the front
};

class CertificationSpi : public CZenqFtdcUserSpi {
 public:
  void OnFrontConnected() override { Record("connected"); }
  void OnRspDSUserCertification(CFTDZenqDSUserCertRspDataField* piece, CFTDZenqRspInfoField* info, int requestId,
                                bool last) override {
    std::ostringstream text;
    text << "certification " << requestId << (last ? " last" : "") << " error="
         << (info != nullptr ? info->ErrorID : 99) << " total=" << (piece != nullptr ? piece->TotalNum : -1);
    Record(text.str());
  }
  bool WaitForEvents(size_t count, int timeoutMs = 5000) { return m_Log.WaitFor("", count, timeoutMs); }
  std::vector<std::string> Events() { return m_Log.Lines(); }

 private:
  void Record(const std::string& event) { m_Log.Add(event); }
  wuxtest::CallbackLog m_Log;
};

// What the test thread printed since CaptureStdout, without the start-up lines of other
// threads (the fixture's front starts its thread in the background and may print its
// line at any moment).
std::string CapturedEngineOutput() {
  std::istringstream captured(testing::internal::GetCapturedStdout());
  std::string out;
  for (std::string line; std::getline(captured, line);) {
    if (line.rfind("ThreadId[", 0) != 0) out += line + "\n";
  }
  return out;
}

// Reaches the engine member that names the application.
struct UserInfoAccess : CFtdcUserApiImplBase {
  static std::string Bytes(CFtdcUserApiImplBase* engine) {
    const char(&member)[64] = engine->*(&UserInfoAccess::m_DSUserInfo);
    return std::string(member, sizeof member);
  }
};

class Certification : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    adapter_ = CDSUserApiAdapter::GetInstance();
    api_ = new dstest::ScriptedDSApi();
    adapter_->ReplaceDSApi(api_);
  }
  void TearDown() override {
    for (CFtdcUserApiImplBase* engine : engines_) engine->Release();
    engines_.clear();
    // Later tests of the process start uncertified.
    adapter_->ReplaceDSApi(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi());
  }
  // A trade engine submits the local information before its logins; others do not.
  CFtdcUserApiImplBase* AddEngine(const char* kind = "TraderApi", bool submit = true) {
    auto* engine = static_cast<CFtdcUserApiImplBase*>(
        CZenqFtdcUserApi::CreateFtdcUserApi((dir_.Path() + "/").c_str(), kind, submit));
    engines_.push_back(engine);
    engine->SetReconnectDelay(20);
    return engine;
  }
  CFtdcUserApiImplBase* Connected() {
    CFtdcUserApiImplBase* engine = AddEngine();
    engine->RegisterSpi(&spi_);
    engine->RegisterFront(front_.Location().c_str());
    engine->Init();
    EXPECT_TRUE(front_.WaitForLive(1));
    EXPECT_TRUE(spi_.WaitForEvents(1));
    return engine;
  }
  // Certified as by an accepted answer, without a service.
  void CertifyDirectly() {
    api_->registerResult = 0;
    ASSERT_EQ(adapter_->RegisterRspUserCertificate("accepted"), 0);
  }
  std::vector<TReceivedPackage> Received(uint32_t tid) {
    std::vector<TReceivedPackage> found;
    for (const TReceivedPackage& p : front_.Requests()) {
      if (p.tid == tid) found.push_back(p);
    }
    return found;
  }
  static CFTDZenqReqUserLoginField Login() {
    CFTDZenqReqUserLoginField login;
    strcpy(login.UserID, "u1");
    strcpy(login.BrokerID, "b1");
    strcpy(login.Password, "pw12");
    return login;
  }

  wuxtest::TempDir dir_;
  CTestFront front_;
  CertificationSpi spi_;
  std::vector<CFtdcUserApiImplBase*> engines_;
  CDSUserApiAdapter* adapter_ = nullptr;
  dstest::ScriptedDSApi* api_ = nullptr;  // owned by the adapter
};

// The whole life of a certification: the certificate request and the service's answer,
// the relay check that certification unlocks in another engine, the short form, the
// login preceded by the encrypted terminal record, and the short form with its digest.
TEST_F(Certification, RoundTripThenShortFormsAndTheLogin) {
  CertificationService service;
  const CFTDZenqDSUserInfoField user = UserInfo();
  service.Serve(front_, user);
  CFtdcUserApiImplBase* engine = Connected();
  CFTDZenqDSUserInfoField request = user;
  ASSERT_EQ(engine->ReqDSUserCertification(&request, 11), 0);
  ASSERT_TRUE(spi_.WaitForEvents(2));
  // The front records a request after sending its answers: wait for the last piece.
  std::vector<TReceivedPackage> pieces;
  for (int i = 0; i < 5000; ++i) {
    pieces = Received(kTidCertification);
    CFTDZenqDSUserCertReqDataField piece;
    if (!pieces.empty() && pieces.back().Get(&piece) && piece.CurrentNum == piece.TotalNum) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(pieces.empty());
  for (size_t i = 0; i < pieces.size(); ++i) {
    CFTDZenqDSUserCertReqDataField piece;
    ASSERT_TRUE(pieces[i].Get(&piece));
    EXPECT_EQ(pieces[i].requestId, 11u);
    EXPECT_EQ(piece.CurrentNum, static_cast<int32_t>(i + 1));
    EXPECT_EQ(piece.TotalNum, static_cast<int32_t>(pieces.size()));
    EXPECT_STREQ(piece.AppID, kAppId);
  }
  EXPECT_EQ(spi_.Events()[1].rfind("certification 11 last error=0 total=", 0), 0u) << spi_.Events()[1];
  EXPECT_TRUE(adapter_->IsCertified());
  EXPECT_EQ(adapter_->GetCertificationMode(), kGrantedMode);

  // Another engine of the process is certified too: as a relay it answers a terminal's
  // certificate request with the key the service delivered.
  CFtdcUserApiImplBase* relay = AddEngine("QryApi", false);
  std::unique_ptr<CDeepSuperviseUserApi> terminal(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi());
  const DS_APP_INFO app = AppOf(user);
  CFTDZenqDSProxyUserCertInField in;
  int inLength = 0;
  ASSERT_EQ(terminal->PrepareUserCertificate(&app, in.UserCertReqInfo, sizeof in.UserCertReqInfo, &inLength), 0);
  CFTDZenqDSProxyCheckUserInfoField check;
  memcpy(check.AppID, user.AppID, sizeof check.AppID);
  memcpy(check.AuthCode, user.AuthCode, sizeof check.AuthCode);
  check.EncryptType = user.EncryptType;
  CFTDZenqDSProxyUserCertOutField out;
  EXPECT_EQ(relay->RegisterDSProxyUserCert(&check, &in, &out), 0);
  EXPECT_EQ(out.UserCertRspInfoLen, static_cast<int32_t>(strlen(out.UserCertRspInfo)));
  EXPECT_EQ(terminal->RegisterRspUserCertificate(out.UserCertRspInfo), 0);

  // The short form: one package naming the application and the granted mode, no digest
  // yet.
  front_.ClearRequests();
  ASSERT_EQ(engine->ReqDSUserCertification(&request, 12), 0);
  ASSERT_TRUE(front_.WaitForTid(kTidCertification));
  CFTDZenqDSAppInfoField shortForm;
  ASSERT_TRUE(Received(kTidCertification).at(0).Get(&shortForm));
  EXPECT_EQ(Received(kTidCertification).at(0).chain, FTDC_CHAIN_LAST);
  EXPECT_STREQ(shortForm.AppID, kAppId);
  EXPECT_EQ(shortForm.AppIDType, kGrantedMode);
  EXPECT_STREQ(shortForm.LocalInfoHash, "");
  EXPECT_EQ(shortForm.IsToSubmitProxyDSLocalInfo, 0);
  ASSERT_TRUE(spi_.WaitForEvents(3));

  // The login goes out right behind the encrypted terminal record.
  front_.ClearRequests();
  CFTDZenqReqUserLoginField login = Login();
  ASSERT_EQ(engine->ReqUserLogin(&login, 13), 0);
  ASSERT_TRUE(front_.WaitForRequests(2));
  const std::vector<TReceivedPackage> sent = front_.Requests();
  ASSERT_EQ(sent[0].tid, kTidSubmitLocalInfo);
  EXPECT_EQ(sent[0].requestId, 13u);
  EXPECT_EQ(sent[1].tid, kTidUserLogin);
  CFTDZenqDSLocalSystemDataField record;
  ASSERT_TRUE(sent[0].Get(&record));
  EXPECT_STREQ(record.AppID, kAppId);
  EXPECT_EQ(record.ExceptionFlag, '0');
  const std::string data = Text(record.LocalSystemData, sizeof record.LocalSystemData);
  std::string cipherText = data;
  int remaining = static_cast<int>(cipherText.size());
  ASSERT_TRUE(terminal->VerifyAdditionalEncryptedInfo(&cipherText[0], &remaining, nullptr));
  std::vector<unsigned char> cipher;
  ASSERT_TRUE(tavir_deep_supervise::Base64Decode(cipherText.c_str(), remaining, &cipher));
  ASSERT_FALSE(cipher.empty());
  std::string plain;
  for (size_t i = 0; i < cipher.size() / 256; ++i) {
    const std::vector<unsigned char> block = dstest::OracleDecrypt(dstest::KeyNo(1), &cipher[256 * i], RSA_PKCS1_PADDING);
    plain.append(block.begin(), block.end());
  }
  EXPECT_NE(plain.find("host01"), std::string::npos) << "the fake terminal's record, for the service's key";

  // Now the short form carries the digest of what was submitted.
  front_.ClearRequests();
  ASSERT_EQ(engine->ReqDSUserCertification(&request, 14), 0);
  ASSERT_TRUE(front_.WaitForTid(kTidCertification));
  ASSERT_TRUE(Received(kTidCertification).at(0).Get(&shortForm));
  EXPECT_EQ(std::string(shortForm.LocalInfoHash), dstest::Md5Hex(data.data(), data.size()));
  EXPECT_EQ(api_->prepareCalls.load(), 1);
  EXPECT_EQ(api_->collectCalls.load(), 1);
  front_.ClearScript();  // the service goes before the front
}

// The request is cut into pieces of 800 bytes, the last one padded with zeros; a second
// request with the same record sends the same, prepared once.
TEST_F(Certification, CertificateRequestPieces) {
  const struct {
    int length;
    std::vector<int> sizes;
  } cases[] = {{1700, {800, 800, 100}}, {800, {800}}, {1, {1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    adapter_->ReplaceDSApi(api_ = new dstest::ScriptedDSApi());
    api_->requestLength = c.length;
    CFtdcUserApiImplBase* engine = engines_.empty() ? Connected() : engines_[0];
    CFTDZenqDSUserInfoField user = UserInfo();
    for (int round = 0; round < 2; ++round) {
      front_.ClearRequests();
      ASSERT_EQ(engine->ReqDSUserCertification(&user, 21 + round), 0);
      ASSERT_TRUE(front_.WaitForRequests(c.sizes.size()));
      const std::vector<TReceivedPackage> pieces = Received(kTidCertification);
      ASSERT_EQ(pieces.size(), c.sizes.size());
      std::string joined;
      for (size_t i = 0; i < pieces.size(); ++i) {
        const TReceivedPackage& p = pieces[i];
        EXPECT_EQ(p.requestId, static_cast<uint32_t>(21 + round));
        EXPECT_EQ(p.chain, i + 1 == pieces.size() ? FTDC_CHAIN_LAST : FTDC_CHAIN_CONTINUE);
        ASSERT_EQ(p.fields.size(), 1u);
        // The wire body: AppID[31], UserCertReqData[801], TotalNum, CurrentNum big-endian.
        const std::string& body = p.fields[0].body;
        ASSERT_EQ(body.size(), 31u + 801u + 8u);
        EXPECT_EQ(Text(body.data(), 31), kAppId);
        const std::string data = body.substr(31, 801);
        EXPECT_EQ(data.find_first_not_of('\0', static_cast<size_t>(c.sizes[i])), std::string::npos)
            << "zeros behind the piece";
        joined += data.substr(0, static_cast<size_t>(c.sizes[i]));
        EXPECT_EQ(body.substr(832, 4), std::string("\0\0\0", 3) + static_cast<char>(pieces.size()));
        EXPECT_EQ(body.substr(836, 4), std::string("\0\0\0", 3) + static_cast<char>(i + 1));
      }
      EXPECT_EQ(joined, dstest::PatternText(c.length, 'b'));
    }
    EXPECT_EQ(api_->prepareCalls.load(), 1);
  }
}

TEST_F(Certification, UncertifiedProcess) {
  CFtdcUserApiImplBase* engine = Connected();
  CFTDZenqDSProxySubmitDataField submit;
  strcpy(submit.AppID, kAppId);
  CFTDZenqDSProxyCheckUserInfoField check;
  CFTDZenqDSProxyUserCertInField in;
  CFTDZenqDSProxyUserCertOutField out;
  CFTDZenqDSOfflineInfoField offline;
  strcpy(offline.AppID, kAppId);
  strcpy(offline.InvestorID, "inv-7");
  strcpy(offline.InvestorTel, "555-0101");
  CFTDZenqReqUserLoginField login = Login();

  testing::internal::CaptureStdout();
  EXPECT_EQ(engine->ReqDSProxySubmitInfo(&submit, 1), -4);
  EXPECT_EQ(engine->RegisterDSProxyUserCert(&check, &in, &out), -4);
  EXPECT_FALSE(engine->ReqDSSubmitLocalSystemInfo(2));
  EXPECT_EQ(engine->ReqDSOfflineInfo(&offline, 3), 0);
  EXPECT_EQ(engine->ReqUserLogin(&login, 4), 0);
  const std::string out1 = CapturedEngineOutput();
  const std::string collectFailed =
      "ReqDSSubmitLocalSystemInfo, \xbf\xb4\xb4\xa9\xbc\xe0\xb9\xdc\xd0\xc5\xcf\xa2\xb2\xc9\xbc\xaf\xca\xa7\xb0\xdc. "
      "\xb7\xb5\xbb\xd8\xd6\xb5 -2\n";
  EXPECT_EQ(out1,
            "CFtdcUserApiImpl::ReqDSProxySubmitInfo, local Api not certficate.\n"
            "CFtdcUserApiImpl::RegisterDSProxyUserCert, local Api not certficate.\n" +
                collectFailed + collectFailed + "Error: ReqDSSubmitLocalSystemInfo failed. \n");

  // The offline information and the login still went out; nothing else did.
  ASSERT_TRUE(front_.WaitForRequests(2));
  const std::vector<TReceivedPackage> sent = front_.Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].tid, kTidOfflineInfo);
  CFTDZenqDSOfflineInfoField received;
  ASSERT_TRUE(sent[0].Get(&received));
  EXPECT_EQ(memcmp(&received, &offline, sizeof offline), 0);
  EXPECT_EQ(sent[1].tid, kTidUserLogin);
  EXPECT_EQ(api_->collectCalls.load(), 0);
}

// Without a session every send is refused (-1): the long form stops at its first piece,
// the short form reports its own line; a request that cannot be prepared gives -4.
TEST_F(Certification, FailuresOfTheCertificationRequest) {
  CFtdcUserApiImplBase* engine = AddEngine();
  CFTDZenqDSUserInfoField user = UserInfo();
  const struct {
    int requestLength;  // of the prepared request; beyond the request buffer: none
    bool certified;
    int result;
    const char* line;
  } cases[] = {
      {1700, false, -1,
       "UserApiImpl::ReqDSUserCertification,  SendToDiaglogFlow failed. Total Split[3], current split[1]. "
       "retVal[-1]\n"},
      {10240, false, -4, "UserApiImpl, call DS::PrepareUserCertificate failed. retVal[-2]\n"},
      {100, true, -1, "UserApiImpl::ReqDSUserCertification, simple way, SendToDiaglogFlow failed. retVal[-1]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    adapter_->ReplaceDSApi(api_ = new dstest::ScriptedDSApi());
    api_->requestLength = c.requestLength;
    if (c.certified) CertifyDirectly();
    testing::internal::CaptureStdout();
    EXPECT_EQ(engine->ReqDSUserCertification(&user, 17), c.result);
    EXPECT_EQ(CapturedEngineOutput(), c.line);
  }
}

// Once certified, a relay's submission goes out unchanged.
TEST_F(Certification, ProxySubmissionOnceCertified) {
  CFtdcUserApiImplBase* engine = Connected();
  CertifyDirectly();
  CFTDZenqDSProxySubmitDataField submit;
  strcpy(submit.AppID, kAppId);
  strcpy(submit.TerminalPubNetIP, "203.0.113.9");
  strcpy(submit.TerminalPubNetPort, "40001");
  strcpy(submit.RelayID, "relay-1");
  strcpy(submit.TerminalSystemData, "terminal-data");
  submit.ExceptionFlag = '3';
  EXPECT_EQ(engine->ReqDSProxySubmitInfo(&submit, 5), 0);
  TReceivedPackage package;
  ASSERT_TRUE(front_.WaitForTid(kTidProxySubmit, &package));
  CFTDZenqDSProxySubmitDataField received;
  ASSERT_TRUE(package.Get(&received));
  EXPECT_EQ(memcmp(&received, &submit, sizeof submit), 0);
  EXPECT_EQ(package.requestId, 5u);
}

// Information of 800 bytes goes out whole; 801 bytes are refused before anything is sent.
TEST_F(Certification, LocalInformationOf800BytesAtMost) {
  CFtdcUserApiImplBase* engine = Connected();
  const struct {
    int length;
    bool sent;
  } cases[] = {{800, true}, {801, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    adapter_->ReplaceDSApi(api_ = new dstest::ScriptedDSApi());
    api_->localInfoLength = c.length;
    CertifyDirectly();
    front_.ClearRequests();
    testing::internal::CaptureStdout();
    EXPECT_EQ(engine->ReqDSSubmitLocalSystemInfo(6), c.sent);
    EXPECT_EQ(engine->ReqDSSubmitLocalSystemInfo(7), c.sent) << "the cached information, the same answer";
    const std::string out = CapturedEngineOutput();
    EXPECT_EQ(api_->collectCalls.load(), 1);
    if (c.sent) {
      EXPECT_EQ(out, "");
      ASSERT_TRUE(front_.WaitForRequests(2));
      CFTDZenqDSLocalSystemDataField record;
      ASSERT_TRUE(Received(kTidSubmitLocalInfo).at(1).Get(&record));
      EXPECT_EQ(Text(record.LocalSystemData, sizeof record.LocalSystemData), dstest::PatternText(800, 'k'));
    } else {
      const std::string tooLarge =
          "ReqDSSubmitLocalSystemInfo, \xbf\xb4\xb4\xa9\xbc\xe0\xb9\xdc\xb2\xc9\xbc\xaf\xd0\xc5\xcf\xa2\xb9\xfd\xb4\xf3"
          "\xa1\xa3\xb3\xa4\xb6\xc8 801\n";
      EXPECT_EQ(out, tooLarge + tooLarge);
      // A request sent behind shows that nothing went before it.
      RequestPath::Send(engine, Flow::Dialog, 0x5003, 8);
      ASSERT_TRUE(front_.WaitForRequests(1));
      EXPECT_EQ(front_.Requests().at(0).tid, 0x5003u);
    }
  }
}

// A submission that the dialog flow refuses (no session) is a failure, and its log line
// carries the refusal. The information is still collected only once for every engine.
TEST_F(Certification, RefusedSubmissionReturnsFalse) {
  CertifyDirectly();
  api_->localInfoLength = 300;
  CFtdcUserApiImplBase* first = AddEngine();
  CFtdcUserApiImplBase* second = AddEngine("QryApi", false);
  ASSERT_EQ(first->OpenRequestLog(dir_.File("req.log").c_str()), 0);
  EXPECT_FALSE(first->ReqDSSubmitLocalSystemInfo(9));
  EXPECT_FALSE(second->ReqDSSubmitLocalSystemInfo(10));
  EXPECT_EQ(api_->collectCalls.load(), 1);
  first->Release();
  engines_.erase(engines_.begin());
  std::ifstream log(dir_.File("req.log"));
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("CFtdcUserApiImplBase::ReqDSSubmitLocalSystemInfo,9,-1,"), std::string::npos)
      << text.str();
}

// The application's record names the application with its AppID member only: a full
// AppID does not carry the authorisation code behind it into the engine or the wire.
TEST_F(Certification, FullAppIdStaysWithinItsMember) {
  CFtdcUserApiImplBase* engine = Connected();
  api_->requestLength = 10;
  const std::string fullId(30, 'A');
  CFTDZenqDSUserInfoField user = UserInfo("", "SECRET-AUTH-CODE");
  memset(user.AppID, 'A', sizeof user.AppID);  // no terminator at all
  ASSERT_EQ(engine->ReqDSUserCertification(&user, 15), 0);
  EXPECT_EQ(UserInfoAccess::Bytes(engine), std::string(31, 'A') + std::string(33, '\0'));

  TReceivedPackage package;
  ASSERT_TRUE(front_.WaitForTid(kTidCertification, &package));
  EXPECT_EQ(package.raw.find("SECRET"), std::string::npos);
  CFTDZenqDSUserCertReqDataField piece;
  ASSERT_TRUE(package.Get(&piece));
  EXPECT_EQ(Text(piece.AppID, sizeof piece.AppID), fullId);

  // The short form names it from the engine's copy, also within 30 characters.
  CertifyDirectly();
  front_.ClearRequests();
  ASSERT_EQ(engine->ReqDSUserCertification(&user, 16), 0);
  ASSERT_TRUE(front_.WaitForTid(kTidCertification, &package));
  EXPECT_EQ(package.raw.find("SECRET"), std::string::npos);
  CFTDZenqDSAppInfoField shortForm;
  ASSERT_TRUE(package.Get(&shortForm));
  EXPECT_EQ(Text(shortForm.AppID, sizeof shortForm.AppID), fullId);
}

}  // namespace
