// Engine construction, the flow directory, Init, Join and Release.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ProcessProbe.h"
#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"

namespace {

using namespace enginetest;

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The scheduler's state letter of one of this process's threads ('S': asleep in a wait),
// 0 when unknown.
char ThreadState(long tid) {
  std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  size_t end = text.rfind(')');  // the name may hold spaces and parentheses
  return end != std::string::npos && end + 2 < text.size() ? text[end + 2] : 0;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(FlowPath, CreatesEveryMissingLevel) {
  wuxtest::TempDir dir;
  struct Case {
    std::string path;
    std::string made;  // a directory that exists afterwards
  } cases[] = {
      {dir.Path() + "/a/b", dir.Path() + "/a/b"},
      {dir.Path() + "/c/d/", dir.Path() + "/c/d"},
      {"   " + dir.Path() + "/e/f", dir.Path() + "/e/f"},
      {dir.Path() + "/a/b/g", dir.Path() + "/a/b/g"},  // parents that exist already
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_TRUE(CFtdcUserApiImplBase::CreateFlowPath(c.path.c_str()));
    EXPECT_TRUE(IsDirectory(c.made));
  }
  // Nothing to create.
  EXPECT_TRUE(CFtdcUserApiImplBase::CreateFlowPath(""));
  EXPECT_TRUE(CFtdcUserApiImplBase::CreateFlowPath("    "));
}

// Makes path the working directory for its scope; the old one comes back at scope end,
// a failed test included.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path) {
    char old[PATH_MAX];
    if (getcwd(old, sizeof old) != nullptr) {
      old_ = old;
      entered_ = chdir(path.c_str()) == 0;
    }
  }
  ~WorkingDirectory() {
    if (entered_) {
      EXPECT_EQ(chdir(old_.c_str()), 0);
    }
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;
  bool Entered() const { return entered_; }

 private:
  std::string old_;
  bool entered_ = false;
};

// A relative path is made from its first level, under the working directory.
TEST(FlowPath, CreatesEveryLevelOfARelativePath) {
  wuxtest::TempDir dir;
  WorkingDirectory inDir(dir.Path());
  ASSERT_TRUE(inDir.Entered());
  struct Case {
    const char* path;
    std::vector<const char*> made;  // directories that exist afterwards
  } cases[] = {
      {"flow/", {"flow"}},
      {"a/b/", {"a", "a/b"}},
      {"c/d", {"c", "c/d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_TRUE(CFtdcUserApiImplBase::CreateFlowPath(c.path));
    for (const char* made : c.made) {
      EXPECT_TRUE(IsDirectory(dir.Path() + "/" + made)) << made;
    }
  }
}

// The only limits are the system's: a level longer than a name may be, or a path longer
// than a path may be, is refused; a path of thousands of bytes within them is made whole.
TEST(FlowPath, OnlyPathsTheSystemRefusesFail) {
  wuxtest::TempDir dir;
  std::ofstream(dir.File("file")) << "x";
  EXPECT_FALSE(CFtdcUserApiImplBase::CreateFlowPath((dir.Path() + "/file/sub").c_str()));
  const std::string tooLongName(NAME_MAX + 1, 'n');
  EXPECT_FALSE(CFtdcUserApiImplBase::CreateFlowPath((dir.Path() + "/" + tooLongName + "/sub").c_str()));
  EXPECT_FALSE(IsDirectory(dir.Path() + "/" + tooLongName)) << "no level of it was made";

  const std::string level(200, 'd');
  for (size_t length : {2048, 4000, PATH_MAX + 100}) {
    SCOPED_TRACE(length);
    std::string deep = dir.Path() + "/" + std::to_string(length);
    while (deep.size() < length) deep += "/" + level;
    deep.resize(length);
    if (deep.back() == '/') deep.back() = 'e';
    const bool fits = length < PATH_MAX;
    EXPECT_EQ(CFtdcUserApiImplBase::CreateFlowPath(deep.c_str()), fits);
    EXPECT_EQ(IsDirectory(deep), fits);
  }
}

TEST(EngineLifeCycle, ConstructionKeepsTheFlowPathTextAndCreatesIt) {
  wuxtest::TempDir dir;
  std::string path = "  " + dir.Path() + "/one/two";
  CFtdcUserApiImplBase* engine = MakeEngine(path, "MduserApi");
  EXPECT_EQ(path, engine->GetFlowPath());
  EXPECT_EQ("MduserApi", engine->GetApiKind());
  EXPECT_EQ(10, engine->GetHeartbeatTimeout());
  EXPECT_TRUE(IsDirectory(dir.Path() + "/one/two"));
  ASSERT_NE(nullptr, engine->GetSubscriber(1));
  ASSERT_NE(nullptr, engine->GetSubscriber(4));
  EXPECT_EQ(nullptr, engine->GetSubscriber(2));
  // Never started: Join returns at once, Release frees everything.
  EXPECT_EQ(1, engine->Join());
  engine->Release();
}

TEST(EngineLifeCycle, UncreatableFlowPathStopsTheProcess) {
  wuxtest::TempDir dir;
  std::ofstream(dir.File("file")) << "x";
  std::string path = dir.Path() + "/file/sub/";
  wuxtest::ChildResult child = wuxtest::RunInChild([&] { MakeEngine(path); });
  EXPECT_NE(std::string::npos, child.out.find("create flow path [" + path + "] failed !\n")) << child.out;
  EXPECT_FALSE(child.exited && child.status == 0);
}

TEST(EngineLifeCycle, OnlyTheFirstEngineSwitchesTheConnectReactorOff) {
  wuxtest::TempDir dir;
  wuxtest::ChildResult child = wuxtest::RunInChild([&] {
    StartUp();
    SetStaticConnectReactor(true, false, -1);
    printf("engines:\n");
    fflush(stdout);
    CZenqFtdcUserApi::CreateFtdcUserApi((dir.Path() + "/").c_str(), "TraderApi", false)->Release();
    CZenqFtdcUserApi::CreateFtdcUserApi((dir.Path() + "/").c_str(), "QryApi", false)->Release();
    fflush(stdout);
  });
  size_t engines = child.out.find("engines:\n");
  ASSERT_NE(std::string::npos, engines) << child.out;
  EXPECT_EQ(1u, Count(child.out.substr(engines), "Info: using static connect reactor=[0]. \n")) << child.out;
}

TEST(EngineLifeCycle, SecondInitStartsNothingAndJoinReturnsAfterRelease) {
  wuxtest::TempDir dir;
  CTestFront front;
  RecordingSpi spi;
  CFtdcUserApiImplBase* engine = MakeEngine(dir.Path() + "/");
  engine->RegisterSpi(&spi);
  engine->RegisterFront(front.Location().c_str());
  int before = wuxtest::CountThreadsNamed(".api");
  engine->Init();
  engine->Init();
  ASSERT_TRUE(spi.WaitForEvents(1));
  EXPECT_EQ(before + 1, wuxtest::CountThreadsNamed(".api"));
  EXPECT_TRUE(front.WaitForConnections(1));
  EXPECT_EQ(1, front.ConnectionCount());
  // Release only once the joiner waits inside Join: a joiner that came after the reactor
  // thread ended would find none to wait for (and one after Release, no engine).
  std::atomic<int> joined{-1};
  std::atomic<long> joinerId{0};
  std::thread joiner([&] {
    joinerId = static_cast<long>(syscall(SYS_gettid));
    joined = engine->Join();
  });
  bool waiting = false;
  for (int i = 0; i < 5000 && !waiting; ++i) {
    waiting = joinerId.load() != 0 && ThreadState(joinerId.load()) == 'S';
    if (!waiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(waiting);
  engine->Release();
  joiner.join();
  EXPECT_EQ(0, joined.load());
  EXPECT_EQ((std::vector<std::string>{"connected"}), spi.Events()) << "no callback after Release";
}

// Release with a live session sends what was queued (one last publish pass) and closes the
// connection.
TEST(EngineLifeCycle, ReleaseWithALiveSessionSendsWhatWasQueued) {
  wuxtest::TempDir dir;
  CTestFront front;
  RecordingSpi spi;
  CFtdcUserApiImplBase* engine = MakeEngine(dir.Path() + "/");
  engine->RegisterSpi(&spi);
  engine->RegisterFront(front.Location().c_str());
  engine->Init();
  ASSERT_TRUE(spi.WaitForEvents(1));
  // The last publish pass sends at most 40 packages of a flow.
  for (int i = 1; i <= 40; ++i) ASSERT_EQ(0, RequestPath::Send(engine, Flow::Dialog, 0x3001, i));
  engine->Release();
  EXPECT_TRUE(front.WaitForRequests(40));
  EXPECT_TRUE(front.WaitForLive(0));
}

// Release from a callback would wait for its own thread: it warns and returns, and the
// engine goes on until released from another thread.
TEST(EngineLifeCycle, ReleaseFromACallbackWarnsAndReturns) {
  wuxtest::TempDir dir;
  wuxtest::ChildResult child = wuxtest::RunInChild(
      [&] {
        CTestFront front;
        RecordingSpi spi;
        CFtdcUserApiImplBase* engine = MakeEngine(dir.Path() + "/");
        spi.onConnected = [&] { engine->Release(); };
        engine->RegisterSpi(&spi);
        engine->RegisterFront(front.Location().c_str());
        engine->Init();
        bool connected = spi.WaitForEvents(1);
        int queued = RequestPath::Send(engine, Flow::Dialog, 0x3001, 1);
        engine->Release();
        printf("connected %d queued %d\n", connected ? 1 : 0, queued);
        fflush(stdout);
      },
      20000);
  EXPECT_TRUE(child.exited && child.status == 0) << child.status << child.err;
  EXPECT_NE(std::string::npos,
            child.out.find("Warning: Release called from a callback is ignored; call it from another thread.\n"))
      << child.out;
  EXPECT_NE(std::string::npos, child.out.find("connected 1 queued 0\n")) << child.out;
}

// A request log that cannot be opened says so on standard output; the engine then keeps
// no log. The response log fails without a line.
TEST(EngineLifeCycle, UnopenableLogsFailAndOnlyTheRequestLogSaysSo) {
  wuxtest::TempDir dir;
  const std::string missing = dir.Path() + "/missing/req.log";
  wuxtest::ChildResult child = wuxtest::RunInChild([&] {
    CFtdcUserApiImplBase* engine = MakeEngine(dir.Path() + "/");
    printf("logs:\n");
    fflush(stdout);
    int request = engine->OpenRequestLog(missing.c_str());
    int response = engine->OpenResponseLog((dir.Path() + "/missing/rsp.log").c_str());
    engine->Release();
    printf("results %d %d\n", request, response);
    fflush(stdout);
  });
  EXPECT_TRUE(child.exited && child.status == 0) << child.status << child.err;
  size_t logs = child.out.find("logs:\n");
  ASSERT_NE(std::string::npos, logs) << child.out;
  EXPECT_EQ("logs:\nCan't open request log file [" + missing + "]\nresults -1 -1\n", child.out.substr(logs));
}

}  // namespace
