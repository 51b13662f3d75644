/*
 * Tests for CFlowReader, which is attached to a flow at a start id and on each GetNext fills a
 * CPackage with the next node. The node is either copied into the package's own room or viewed in
 * place. Each filled package goes through ValidPackage, and the reader's id then names the
 * following node. The tests check that a phase change restarts the reader at zero, that a dropped
 * node is reported once while the reader stays put, and that a node longer than the package's room
 * ends the process.
 */
#include "flow/FlowReader.h"

#include <gtest/gtest.h>

#include <string>

#include "channelprotocol/Package.h"
#include "flow/CachedFlow.h"
#include "flow/QueueCachedFlow.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"
#include "flow/FlowTestSupport.h"

using namespace tavir_wux;
using flowtest::Append;

namespace {

// Takes its first byte as header length, the way a protocol package decodes its header.
class HeaderedPackage : public CPackage {
 public:
  // Called once for each node the reader fills, as the validated count checks.
  int ValidPackage() override {
    ++validated;
    // A leading digit '0' to '9' gives a header length of 0 to 9, and an empty package gets 0.
    m_nHeaderLength = Length() > 0 ? Address()[0] - '0' : 0;
    return Length();
  }
  int validated = 0;
};

// Reads the next node the way the publishing end point does: re-open, then copy.
bool ReadCopy(CFlowReader& reader, CPackage& package, std::string* out) {
  package.AllocateMax();
  // AllocateMax first restores the full room, because the previous copy cut the package to that
  // node's length.
  if (!reader.GetNext(&package, false)) return false;
  *out = std::string(package.Address(), package.Length());
  return true;
}

}  // namespace

TEST(FlowReader, CopiesNodesInOrderAndCutsThePackageToEach) {
  CCachedFlow flow(false, 0, 64, 0);
  // The first bytes give header lengths of 2, 0 and 3, and the first node's body is longer than
  // its header.
  for (const char* s : {"2ab-long-node", "0", "3xyz"}) Append(flow, s);
  CFlowReader reader;
  reader.AttachFlow(&flow, 0);
  HeaderedPackage package;
  package.ConstructAllocate(32, 8);

  std::string got;
  const char* want[] = {"2ab-long-node", "0", "3xyz"};
  const int headers[] = {2, 0, 3};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ReadCopy(reader, package, &got)) << i;
    EXPECT_EQ(got, want[i]);
    EXPECT_EQ(package.GetHeaderLength(), headers[i]);
    EXPECT_EQ(reader.GetId(), i + 1);  // the sequence number the publisher stamps
    EXPECT_NE(package.Push(8), nullptr);  // the copy keeps the room for lower headers
  }
  EXPECT_EQ(package.validated, 3);
  EXPECT_FALSE(ReadCopy(reader, package, &got));  // nothing new
  Append(flow, "1new");
  // The reader picks up at id 3 as soon as a node is appended there.
  ASSERT_TRUE(ReadCopy(reader, package, &got));
  EXPECT_EQ(got, "1new");
}

TEST(FlowReader, ZeroCopyViewsTheNodeInPlace) {
  CCachedFlow flow(false, 0, 64, 0);
  Append(flow, "1abc");
  CFlowReader reader;
  reader.AttachFlow(&flow, 0);
  HeaderedPackage package;
  // No room was allocated, yet zero-copy succeeds, because the package only points at the node
  // inside the flow.
  ASSERT_TRUE(reader.GetNext(&package, true));
  void* node = nullptr;
  flow.GetNodeAddress(0, &node);
  EXPECT_EQ(package.Address(), node);
  EXPECT_EQ(package.Length(), 4);
  EXPECT_EQ(package.GetHeaderLength(), 1);
  EXPECT_EQ(package.Push(1), nullptr);  // the flow's bytes are not the package's
  EXPECT_FALSE(reader.GetNext(&package, true));
}

TEST(FlowReader, StartsAtTheGivenIdAndCanBeMoved) {
  CCachedFlow flow(false, 0, 64, 0);
  for (int i = 0; i < 12; ++i) Append(flow, "n" + std::to_string(i));
  CFlowReader reader;
  // With no flow attached, GetNext fails before it touches the package, so null is accepted here.
  EXPECT_FALSE(reader.GetNext(nullptr, true));  // no flow attached
  reader.AttachFlow(&flow, 10);
  CPackage package;
  package.ConstructAllocate(16, 0);
  std::string got;
  ASSERT_TRUE(ReadCopy(reader, package, &got));
  EXPECT_EQ(got, "n10");
  EXPECT_EQ(reader.GetId(), 11);
  // SetId moves the reader back, and the next read returns that node.
  reader.SetId(3);
  ASSERT_TRUE(ReadCopy(reader, package, &got));
  EXPECT_EQ(got, "n3");
}

TEST(FlowReader, RestartsAtZeroWhenThePhaseChanges) {
  CCachedFlow flow(false, 0, 64, 0);
  for (const char* s : {"a", "b", "c"}) Append(flow, s);
  CFlowReader reader;
  reader.AttachFlow(&flow, 0);
  CPackage package;
  package.ConstructAllocate(16, 0);
  std::string got;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ReadCopy(reader, package, &got));
  EXPECT_EQ(reader.GetId(), 3);

  // After the phase change, the next GetNext resets the reader's id to 0 and finds the new phase
  // empty.
  flow.SetCommPhaseNo(1);
  EXPECT_FALSE(ReadCopy(reader, package, &got));  // empty new phase
  EXPECT_EQ(reader.GetId(), 0);
  Append(flow, "fresh");
  ASSERT_TRUE(ReadCopy(reader, package, &got));
  EXPECT_EQ(got, "fresh");
  EXPECT_EQ(reader.GetId(), 1);
}

TEST(FlowReader, ADroppedNodeIsReportedOnceAndTheReaderStays) {
  // Run in a child process so the report written to stdout can be captured and checked.
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    wuxtest::ReportRecorder sink;
    CCachedFlow flow(false, 3, 64, 0);
    CFlowReader reader;
    reader.AttachFlow(&flow, 0);
    // With a cap of 3, the fourth append drops node 0, the very node the reader is waiting for.
    for (const char* s : {"n0", "n1", "n2", "n3"}) Append(flow, s);  // node 0 leaves memory
    CPackage package;
    package.ConstructAllocate(16, 0);
    std::string got;
    for (int i = 0; i < 3; ++i) {
      // Each of the three tries must fail and leave the id at 0; otherwise "moved" is printed and
      // the expected stderr no longer matches.
      if (ReadCopy(reader, package, &got) || reader.GetId() != 0) fprintf(stderr, "moved\n");
    }
    fprintf(stderr, "reports=%zu\n", sink.Texts().size());
    for (const std::string& t : sink.Texts()) fprintf(stderr, "[%s]", t.c_str());
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  // Three failed reads produce one stdout line and one report, so the failure is reported only the
  // first time.
  EXPECT_EQ(r.out, "Error, CFlowReader::tavir_wux::CFlowReader::GetNext, get nextID[0] failed. maybe node was popped\n");
  EXPECT_EQ(r.err,
            "reports=1\n[wux_frame 3 CFlowReader::tavir_wux::CFlowReader::GetNext, get nextID[0] failed. maybe node "
            "was popped\n]");
}

TEST(FlowReader, ReadsAUserFlowAndRecordsReadsOfAQueueFlow) {
  flowtest::VectorFlow user;
  Append(user, "u0");
  CQueueCachedFlow queue(true, 0, 64, 0);
  Append(queue, "q0");
  Append(queue, "q1");
  CPackage package;
  package.ConstructAllocate(16, 0);
  std::string got;

  CFlowReader fromUser;
  fromUser.AttachFlow(&user, 0);
  ASSERT_TRUE(ReadCopy(fromUser, package, &got));
  EXPECT_EQ(got, "u0");

  CFlowReader fromQueue;
  fromQueue.AttachFlow(&queue, 0);
  ASSERT_TRUE(ReadCopy(fromQueue, package, &got));
  ASSERT_TRUE(ReadCopy(fromQueue, package, &got));
  EXPECT_EQ(got, "q1");
  // Both reads were recorded, so the queue's last read id is 1.
  EXPECT_EQ(queue.GetLastReadId(), 1);
}

TEST(FlowReader, ANodeLongerThanThePackageRoomStopsTheProcess) {
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    CCachedFlow flow(false, 0, 64, 0);
    Append(flow, std::string(20, 'x'));
    CFlowReader reader;
    reader.AttachFlow(&flow, 0);
    CPackage package;
    package.ConstructAllocate(19, 100);
    package.AllocateMax();
    // The package has 19 bytes of room for a 20-byte node. The process exits with status 1 and
    // nothing on stdout, because no report sink prints there.
    reader.GetNext(&package, false);
    printf("not reached\n");
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
}
