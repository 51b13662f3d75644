/*
 * Tests for CCachedFlow, an in-memory flow that numbers appended nodes from zero, stores them in
 * fixed-size blocks and serves them back by id. The constructor arguments, as the tests use them,
 * are a write-through flag, a cap on nodes kept in memory (0 keeps all), the block length, and a
 * value that seeds the memory counter. Later tests attach an underlying CFlow: the cached flow
 * takes its phase, count and nodes, reads dropped ids through it, and sends truncation and phase
 * changes down to it. Other tests cover truncation, phase changes, observer notification, and the
 * process exit on a short read buffer.
 */
#include "flow/CachedFlow.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "event/EventMonitor.h"
#include "flow/QueueCachedFlow.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"
#include "flow/FlowTestSupport.h"

using namespace tavir_wux;
using flowtest::Append;
using flowtest::Node;

TEST(CachedFlow, AppendsAreNumberedFromZeroAndReadBackById) {
  // With no node cap and 64-byte blocks, ids follow append order, and an empty string still takes
  // an id.
  CCachedFlow flow(false, 0, 64, 0);
  EXPECT_EQ(flow.GetCount(), 0);
  EXPECT_EQ(Append(flow, "first"), 0);
  EXPECT_EQ(Append(flow, ""), 1);
  EXPECT_EQ(Append(flow, "third"), 2);
  EXPECT_EQ(flow.GetCount(), 3);
  EXPECT_EQ(*flow.GetCountPointer(), 3);
  EXPECT_EQ(Node(flow, 0), "first");
  EXPECT_EQ(Node(flow, 1), "");
  EXPECT_EQ(Node(flow, 2), "third");
  for (int id : {-1, 3, 1000}) EXPECT_EQ(Node(flow, id), "<none>") << id;

  char buffer[8];
  EXPECT_EQ(flow.Get(2, buffer, sizeof buffer), 5);
  EXPECT_EQ(std::string(buffer, 5), "third");
  // Failed reads and refused appends return -1, and a refused append uses no id, so the count
  // stays at 3.
  EXPECT_EQ(flow.Get(5, buffer, sizeof buffer), -1);
  EXPECT_EQ(flow.Append(nullptr, 1), -1);
  EXPECT_EQ(flow.Append("x", -1), -1);
  EXPECT_EQ(flow.GetCount(), 3);
}

TEST(CachedFlow, NodesAcrossAPageBoundaryStayApart) {
  CCachedFlow flow(false, 0, 4096, 0);
  // Each node stores its own index, so a read served from the wrong page would return a different
  // value than the id asked for.
  const int n = CCachedFlow::NODES_PER_PAGE + 2;
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(flow.Append(&i, sizeof i), i);
  }
  for (int id : {0, 65534, 65535, 65536, 65537}) {
    int value = -1;
    ASSERT_EQ(flow.Get(id, &value, sizeof value), static_cast<int>(sizeof value)) << id;
    EXPECT_EQ(value, id);
  }
}

TEST(CachedFlow, AMessageLongerThanABlockIsRefusedAndTheFlowGoesOn) {
  wuxtest::ReportRecorder sink;
  // A 65-byte message cannot fit a 64-byte block. The block list reports first, then the flow
  // reports that it got no node address.
  CCachedFlow flow(false, 0, 64, 1);
  EXPECT_EQ(Append(flow, "a"), 0);
  std::string tooLong(65, 'x');
  EXPECT_EQ(Append(flow, tooLong), -1);
  EXPECT_EQ(flow.GetCount(), 1);
  ASSERT_EQ(sink.Texts().size(), 2u);
  EXPECT_EQ(sink.Texts()[0], "wux_frame 3 CacheList:PushBack, Data lost as it is too big, dataLen[65], bufferLen[64]!!!");
  EXPECT_EQ(sink.Texts()[1], "CCachedFlow 2 Append node address is NULL, length[65]!");

  // The next message takes the id the refused one would have had, and every id up to
  // the count can be read: nothing holds a reader up.
  EXPECT_EQ(Append(flow, std::string(64, 'y')), 1);
  // The loop bound is read from GetCount on each pass, so it covers the id taken by the 64-byte
  // message, which exactly fills a block.
  for (int id = 0; id < flow.GetCount(); ++id) EXPECT_NE(Node(flow, id), "<none>") << id;
}

TEST(CachedFlow, NodeLimitDropsTheOldestFromMemory) {
  // With a cap of 3, the fourth append drops node 0 from memory. The count still includes it, but
  // reading it by address or by copy fails.
  CCachedFlow flow(false, 3, 64, 0);
  for (const char* s : {"n0", "n1", "n2"}) Append(flow, s);
  EXPECT_EQ(flow.GetFirstKeptId(), 0);
  EXPECT_EQ(Append(flow, "n3"), 3);
  EXPECT_EQ(flow.GetFirstKeptId(), 1);
  EXPECT_EQ(Node(flow, 0), "<none>");
  char buffer[8];
  EXPECT_EQ(flow.Get(0, buffer, sizeof buffer), -1);
  EXPECT_EQ(Node(flow, 1), "n1");
  EXPECT_EQ(Node(flow, 3), "n3");
  EXPECT_EQ(flow.GetCount(), 4);
}

TEST(CachedFlow, NodeLimitRefusesWhileTheUnderlyingFlowLagsBehind) {
  // The test frees an underlying flow itself only after DetachUnderFlow, as in the next test.
  auto* under = new flowtest::VectorFlow;
  CCachedFlow flow(false, 2, 64, 0);
  flow.AttachUnderFlow(under);
  EXPECT_EQ(Append(flow, "a"), 0);
  EXPECT_EQ(Append(flow, "b"), 1);
  EXPECT_EQ(Append(flow, "c"), 2);  // drops node 0: the underlying flow's 0 >= first kept 0
  EXPECT_EQ(Append(flow, "d"), -1);  // node 1 would go while the underlying flow holds nothing
  // The refused append leaves the count and the kept nodes as they were.
  EXPECT_EQ(flow.GetCount(), 3);
  EXPECT_EQ(Node(flow, 1), "b");
  Append(*under, "a");
  Append(*under, "b");
  // Once the underlying flow holds nodes 0 and 1, dropping node 1 no longer loses anything, and
  // the append goes through with id 3.
  EXPECT_EQ(Append(flow, "d"), 3);
}

TEST(CachedFlow, WriteThroughOnlyWhileTheUnderlyingFlowIsInStep) {
  auto* under = new flowtest::VectorFlow;
  // The first argument true turns on write-through. While the underlying flow's count equals the
  // cached flow's next id, each append is copied down.
  CCachedFlow flow(true, 0, 64, 0);
  flow.AttachUnderFlow(under);
  Append(flow, "a");
  Append(flow, "b");
  EXPECT_EQ(under->nodes, (std::vector<std::string>{"a", "b"}));
  // While a flow is attached, the count pointer handed out is the underlying flow's own counter.
  EXPECT_EQ(flow.GetCountPointer(), &under->count);

  Append(*under, "extra");  // out of step: the cached flow's next id is 2, the underlying flow's 3
  Append(flow, "c");
  EXPECT_EQ(under->nodes, (std::vector<std::string>{"a", "b", "extra"}));
  EXPECT_EQ(Node(flow, 2), "c");

  EXPECT_EQ(flow.DetachUnderFlow(), under);
  EXPECT_NE(flow.GetCountPointer(), &under->count);
  // After detaching, the flow reports its own count: a, b and c.
  EXPECT_EQ(*flow.GetCountPointer(), 3);
  delete under;
}

TEST(CachedFlow, AttachingAnUnderlyingFlowTakesItsPhaseAndNodes) {
  auto* under = new flowtest::VectorFlow;
  under->phase = 7;
  for (const char* s : {"u0", "u1", "u2", "u3", "u4"}) Append(*under, s);
  // The flow already holds "old". Attaching replaces it with the underlying flow's five nodes, as
  // the reads of ids 0 to 4 show.
  CCachedFlow flow(false, 2, 64, 0);
  Append(flow, "old");
  EXPECT_EQ(flow.AttachUnderFlow(under), 0);
  EXPECT_EQ(flow.GetCommPhaseNo(), 7);
  EXPECT_EQ(flow.GetCount(), 5);
  EXPECT_EQ(flow.GetFirstKeptId(), 3);  // only the last two in memory
  for (int id = 0; id < 5; ++id) EXPECT_EQ(Node(flow, id), "u" + std::to_string(id));  // 0..2 read through

  // A phase change goes down to the underlying flow and clears both.
  flow.SetCommPhaseNo(8);
  EXPECT_EQ(under->phase, 8);
  EXPECT_EQ(under->count, 0);
  EXPECT_EQ(flow.GetCount(), 0);
}

TEST(CachedFlow, AnUnderlyingNodeTooLongToCacheKeepsTheIdsInStep) {
  auto* under = new flowtest::VectorFlow;
  const std::string longNode(100, 'L');  // longer than a block: cannot be cached
  for (const std::string& s : {std::string("u0"), longNode, std::string("u2")}) Append(*under, s);
  CCachedFlow flow(true, 0, 64, 0);
  flow.AttachUnderFlow(under);
  EXPECT_EQ(flow.GetCount(), 3);
  // Each id, including the 100-byte one that could not be cached, reads back the same bytes as the
  // underlying flow.
  for (int id = 0; id < 3; ++id) EXPECT_EQ(Node(flow, id), under->nodes[static_cast<size_t>(id)]) << id;
  // The next append follows the underlying flow's last id and is written through.
  EXPECT_EQ(Append(flow, "x"), 3);
  EXPECT_EQ(under->nodes.back(), "x");
  EXPECT_EQ(Node(flow, 3), "x");
  EXPECT_EQ(Node(flow, 1), longNode);

  // The same on the reload after a truncation.
  EXPECT_TRUE(flow.Truncate(3));
  EXPECT_EQ(flow.GetCount(), 3);
  // Truncate(3) at the current count succeeds here, because a flow is attached, and the reload
  // leaves the next append in step, so it is written through.
  EXPECT_EQ(Append(flow, "y"), 3);
  EXPECT_EQ(under->nodes.back(), "y");
}

TEST(CachedFlow, TruncationWithAnUnderlyingFlowReloadsFromIt) {
  auto* under = new flowtest::VectorFlow;
  for (const char* s : {"u0", "u1", "u2", "u3"}) Append(*under, s);
  CCachedFlow flow(true, 0, 64, 0);
  flow.AttachUnderFlow(under);
  // The truncation goes down to the underlying flow first. The cached flow then holds u0 and u1,
  // and id 2 is free again.
  EXPECT_TRUE(flow.Truncate(2));
  EXPECT_EQ(under->count, 2);
  EXPECT_EQ(flow.GetCount(), 2);
  EXPECT_EQ(Node(flow, 1), "u1");
  EXPECT_EQ(Node(flow, 2), "<none>");
  EXPECT_EQ(Append(flow, "new2"), 2);
  EXPECT_EQ(under->nodes.back(), "new2");

  // When the underlying flow refuses, the cached truncation fails and the count stays at 3.
  under->refuseTruncate = true;
  EXPECT_FALSE(flow.Truncate(1));
  EXPECT_EQ(flow.GetCount(), 3);
}

TEST(CachedFlow, TruncationWithoutAnUnderlyingFlow) {
  struct Case {
    int to;
    bool ok;
    int count;
  };
  // Without an underlying flow, only 0 <= to < count succeeds: to equal to the count of 5 is
  // refused just like 6 or -1. In each case, the next append takes id count.
  const Case cases[] = {{5, false, 5}, {6, false, 5}, {-1, false, 5}, {0, true, 0}, {3, true, 3}, {4, true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    CCachedFlow flow(false, 0, 64, 0);
    for (int i = 0; i < 5; ++i) Append(flow, "n" + std::to_string(i));
    EXPECT_EQ(flow.Truncate(c.to), c.ok);
    EXPECT_EQ(flow.GetCount(), c.count);
    for (int id = 0; id < c.count; ++id) EXPECT_EQ(Node(flow, id), "n" + std::to_string(id));
    EXPECT_EQ(Node(flow, c.count), "<none>");
    EXPECT_EQ(Append(flow, "next"), c.count);
    EXPECT_EQ(Node(flow, c.count), "next");
  }
}

TEST(CachedFlow, TruncatingBelowTheKeptNodesKeepsNewAppendsReadable) {
  CCachedFlow flow(false, 2, 64, 0);
  for (int i = 0; i < 6; ++i) Append(flow, "n" + std::to_string(i));  // keeps 4 and 5
  // The target 1 lies below the first kept id 4. Later appends still take ids from 1, and the cap
  // of 2 goes on dropping: after again3, id 1 is gone.
  EXPECT_TRUE(flow.Truncate(1));
  EXPECT_EQ(Append(flow, "again1"), 1);
  EXPECT_EQ(Node(flow, 1), "again1");
  EXPECT_EQ(Append(flow, "again2"), 2);
  EXPECT_EQ(Append(flow, "again3"), 3);  // drops 1
  EXPECT_EQ(Node(flow, 1), "<none>");
  EXPECT_EQ(Node(flow, 2), "again2");
  EXPECT_EQ(Node(flow, 3), "again3");
}

TEST(CachedFlow, KeptNodesStayIntactThroughTruncationsAndDrops) {
  // Reference model of the kept nodes; blocks small enough that nodes of several blocks
  // are dropped, truncated and re-appended, with release on and off.
  std::mt19937 rng(99);
  for (bool queue : {false, true}) {
    SCOPED_TRACE(queue ? "queue flow" : "cached flow");
    // Both flows use 48-byte blocks. Only the plain cached flow has a cap (7), so its drops come
    // from both the cap and PopFront.
    CQueueCachedFlow queueFlow(false, 0, 48, 1);
    CCachedFlow cachedFlow(false, 7, 48, 1);
    CCachedFlow& flow = queue ? static_cast<CCachedFlow&>(queueFlow) : cachedFlow;
    std::map<int, std::string> model;
    int serial = 0;
    for (int step = 0; step < 6000; ++step) {
      // Ops 0 to 5 append (60%), 6 and 7 pop the front with release off and on, 8 truncates, and 9
      // only re-checks.
      int op = static_cast<int>(rng() % 10);
      if (op < 6) {
        // Lengths run from 0 to 48, so every message fits a 48-byte block and no append is
        // refused.
        std::string msg(rng() % 49, '\0');
        // Seeding bytes from the serial number makes each message differ, so a node read from the
        // wrong place shows up.
        for (size_t i = 0; i < msg.size(); ++i) msg[i] = static_cast<char>(serial * 13 + i);
        ++serial;
        int id = Append(flow, msg);
        ASSERT_EQ(id, flow.GetCount() - 1);
        model[id] = msg;
      } else if (op < 8) {
        if (flow.PopFront(op == 7)) model.erase(model.begin());
      } else if (op == 8 && flow.GetCount() > 0) {
        // The target is drawn from [0, count), so Truncate can only succeed, as the assertion
        // below requires.
        int to = static_cast<int>(rng() % flow.GetCount());
        if (to == 0) continue;  // clearing is covered elsewhere; keep the history long
        ASSERT_TRUE(flow.Truncate(to));
        // lower_bound(to) removes every model id at or above the new count.
        model.erase(model.lower_bound(to), model.end());
      }
      // Whatever the model keeps reads back unchanged; dropped ids give nothing.
      while (!model.empty() && model.begin()->first < flow.GetFirstKeptId()) model.erase(model.begin());
      // The kept ids form one contiguous range from the first kept id to count - 1, so the model
      // must have exactly that many entries.
      ASSERT_EQ(static_cast<int>(model.size()), flow.GetCount() - flow.GetFirstKeptId()) << "step " << step;
      for (const auto& kv : model) ASSERT_EQ(Node(flow, kv.first), kv.second) << "step " << step << " id " << kv.first;
    }
  }
}

TEST(CachedFlow, APhaseChangeClearsTheFlow) {
  CCachedFlow flow(false, 0, 64, 0);
  Append(flow, "a");
  flow.SetCommPhaseNo(0);  // same phase: nothing happens
  EXPECT_EQ(flow.GetCount(), 1);
  flow.SetCommPhaseNo(1);
  EXPECT_EQ(flow.GetCommPhaseNo(), 1);
  EXPECT_EQ(flow.GetCount(), 0);
  EXPECT_EQ(Node(flow, 0), "<none>");
  // After a phase change, ids start again at 0.
  EXPECT_EQ(Append(flow, "b"), 0);
}

TEST(CachedFlow, CopyingIntoAShortBufferStopsTheProcess) {
  // RunInChild runs the body in a child process, so its exit does not end the test binary. The
  // result holds the exit status and both outputs.
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    wuxtest::ReportRecorder sink;
    CCachedFlow flow(false, 0, 64, 0);
    Append(flow, "0123456789");
    char buffer[10];
    // A buffer exactly the node's length is enough.
    flow.Get(0, buffer, 10);  // exactly fits
    fprintf(stderr, "fits\n");
    struct Printer : CEventSink {
      Printer() : CEventSink("p", 0) {}
      int Deliver(const char*, int, const char*, int, const char* text, bool) override {
        printf("%s", text);
        return 0;
      }
    } printer;
    // Routing reports to a sink that prints them makes the exit message visible on stdout.
    g_ReportSink = &printer;
    // A 9-byte buffer for a 10-byte node ends the process with status 1, so "not reached" never
    // prints.
    flow.Get(0, buffer, 9);
    printf("not reached\n");
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "fits\n");
  EXPECT_EQ(r.out,
            "EmergencyExit 1 :Insufficient buffer length while reading CFlow in line 137 of file "
            "source/flow/CachedFlow\n");
}

TEST(CachedFlow, ObserversAreToldOfEveryAppendInAttachOrder) {
  CSelectReactor reactor(true);
  flowtest::CountingPipe once(&reactor), twice(&reactor);
  CCachedFlow flow(false, 0, 64, 0);
  flow.AttachObserver(&twice);
  flow.AttachObserver(&once);
  // Attaching the same pipe twice adds two entries, so each append notifies it twice.
  flow.AttachObserver(&twice);
  Append(flow, "a");
  EXPECT_EQ(once.notified, 1);
  EXPECT_EQ(twice.notified, 2);

  // Detaching removes only one of the two entries: twice goes from 2 to 3 on the next append.
  flow.DetachObserver(&twice);
  Append(flow, "b");
  EXPECT_EQ(once.notified, 2);
  EXPECT_EQ(twice.notified, 3);

  // Observers are notified only after a node is stored.
  Append(flow, std::string(65, 'x'));  // refused: nobody is woken for nothing
  EXPECT_EQ(once.notified, 2);

  flow.ClearObservers();
  Append(flow, "c");
  EXPECT_EQ(once.notified, 2);
  EXPECT_EQ(twice.notified, 3);
}

TEST(CachedFlow, AnAppendWakesARealPipe) {
  CSelectReactor reactor(true);
  CPipeEventHandler pipe(&reactor, false);
  ASSERT_TRUE(pipe.Init());
  int readId = 0, writeId = 0;
  pipe.GetIds(&readId, &writeId);
  ASSERT_GT(readId, 0);
  // A timeout of 0 makes poll check the read end without waiting.
  pollfd pfd{readId, POLLIN, 0};
  ASSERT_EQ(poll(&pfd, 1, 0), 0);  // nothing to read yet

  CCachedFlow flow(false, 0, 64, 0);
  flow.AttachObserver(&pipe);
  Append(flow, "request");
  // The byte is on its way over loopback; the time-out only bounds a broken run.
  ASSERT_EQ(poll(&pfd, 1, 10000), 1);
  EXPECT_TRUE(pfd.revents & POLLIN);
}

TEST(CachedFlow, MemoryCounterFollowsTheCacheBlocks) {
  // With 1 MiB blocks, each of the five appends fills a block on its own.
  CCachedFlow flow(false, 0, 1048576, 2);
  // The counter is read through the returned pointer, so it follows later appends without another
  // call.
  const int* memory = flow.GetMemoryCounter();
  EXPECT_EQ(*memory, 2);
  std::string big(1048576, 'b');
  for (int i = 0; i < 5; ++i) Append(flow, big);
  EXPECT_EQ(*memory, 4);

  flowtest::VectorFlow plain;  // a flow without a cache reports none
  EXPECT_EQ(*plain.GetMemoryCounter(), 0);
}
